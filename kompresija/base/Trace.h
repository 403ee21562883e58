#pragma once
// The developers' diagnostic trace. The windowed program routes it to a Qt
// logging category ("razivuvudu.trace"); tests can record it.

#include <functional>
#include <string>

namespace dialogbase {

// Writes `text` as it stands (the caller puts the line feed in).
void DiagnosticTrace(const std::string& text);

using TraceHandler = std::function<void(const std::string&)>;
TraceHandler SetTraceHandler(TraceHandler handler);

}  // namespace dialogbase
