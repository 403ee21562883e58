#pragma once
// Shows what a decoding step did in a decompression dialog, the same way
// for the three methods: the list's selection and its new line (when the
// dialog has a list), the members copied into the controls, the message.
//
// The generated text only grows, so its field is extended by what the step
// appended instead of being given the whole text again; the refresh that
// follows then finds the field up to date. After every step the field shows
// its newest characters.

#include <string>

#include "DecodeStep.h"
#include "Dialog.h"
#include "MessageBox.h"

// The controls of a decompression dialog that a step changes.
struct DecodeView {
    int generatedId = 0;  // the field of the generated text
    int listId = 0;       // the dictionary's list, 0 when the dialog has none
};

// The decoders' list lines put eight blanks between the entry's number and
// the entry.
inline constexpr std::size_t kDecodedEntryGap = 8;

inline void ShowDecodeResult(toolkit::Dialog& dialog, const DecodeResult& result, const DecodeView& view) {
    if (view.listId != 0 && (result.changeSelection || result.listLine)) {
        toolkit::Control list = dialog.GetDlgItem(view.listId);
        if (result.changeSelection) list.SetCurSel(result.selectLine);
        if (result.listLine) {
            const std::string& line = *result.listLine;
            // The entry's blanks are drawn so that they can be seen.
            list.AddString(line, line.find(' ') + kDecodedEntryGap);
        }
    }
    if (result.refreshFields) {
        toolkit::Control generated = dialog.GetDlgItem(view.generatedId);
        generated.AppendText(result.appended);
        dialog.UpdateData(false);
        generated.ShowEnd();
    }
    if (result.message) toolkit::MessageBox(result.message->text, result.message->caption, result.message->icon);
}
