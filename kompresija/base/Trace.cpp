/*
 * Hands trace text to one replaceable handler and drops it while none is installed.
 */
#include "Trace.h"

#include <utility>

namespace dialogbase {
namespace {

TraceHandler& CurrentHandler() {
    static TraceHandler handler;
    return handler;
}

}  // namespace

void DiagnosticTrace(const std::string& text) {
    if (CurrentHandler()) CurrentHandler()(text);
}

// Returns the replaced handler, so a caller can restore it.
TraceHandler SetTraceHandler(TraceHandler handler) { return std::exchange(CurrentHandler(), std::move(handler)); }

}  // namespace dialogbase
