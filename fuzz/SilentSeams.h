#pragma once
// The Razivuvudu targets run the coders without a window: every message box
// and diagnostic line is dropped, once per process.

#include "MessageBox.h"
#include "Trace.h"

namespace fuzzsupport {

inline void SilenceDialogSeams() {
    static const bool installed = [] {
        dialogbase::SetMessageBoxHandler([](const dialogbase::MessageBoxCall&) {});
        dialogbase::SetTraceHandler([](const std::string&) {});
        return true;
    }();
    (void)installed;
}

}  // namespace fuzzsupport
