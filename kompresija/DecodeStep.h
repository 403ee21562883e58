#pragma once
// What one decoding step did. The three decoders answer every press of
// "Korak" with it, and their dialogs show it in this order: the list's
// selection, the new list line, the members copied into the controls, then
// the message. Once a step has ended the decoding, the decoder has closed
// its file; further steps do nothing.

#include <optional>
#include <string>

#include "MessageBox.h"

struct DecodeResult {
    bool decoded = false;        // a record was read and applied to the text
    bool refreshFields = false;  // copy the shown members into the controls
    std::string appended;        // what this step added to the generated text
    bool changeSelection = false;
    int selectLine = -1;                  // with changeSelection: the line to select, -1 for none
    std::optional<std::string> listLine;  // the line of a dictionary entry just made
    bool ended = false;    // no further step: the file is closed
    bool damaged = false;  // the file breaks off inside a record or holds one that no coder writes
    std::optional<toolkit::MessageBoxCall> message;
};
