/*
 * Passes each box, with the application's title for an empty caption, to one replaceable handler,
 * or prints it to standard error when none is installed.
 */
#include "MessageBox.h"

#include <cstdio>
#include <utility>

namespace dialogbase {
namespace {

MessageBoxHandler& CurrentHandler() {
    static MessageBoxHandler handler;
    return handler;
}

}  // namespace

void MessageBox(const std::string& text, const std::string& caption, MessageIcon icon) {
    MessageBoxCall call{text, caption.empty() ? std::string(kApplicationTitle) : caption, icon};
    if (CurrentHandler()) {
        CurrentHandler()(call);
    } else {
        std::fprintf(stderr, "%s: %s: %s\n", kApplicationTitle, call.caption.c_str(), call.text.c_str());
    }
}

// Installing an empty handler brings the standard error output back.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    return std::exchange(CurrentHandler(), std::move(handler));
}

}  // namespace dialogbase
