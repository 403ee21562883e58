#pragma once
// Shows what a decoding step did in a decompression dialog, the same way
// for the three methods: the list's selection and its new line (when the
// dialog has a list), the members copied into the controls, the message.

#include "DecodeStep.h"
#include "Dialog.h"
#include "MessageBox.h"

inline void ShowDecodeResult(toolkit::Dialog& dialog, const DecodeResult& result, int listId = 0) {
    if (listId != 0 && (result.changeSelection || result.listLine)) {
        toolkit::Control list = dialog.GetDlgItem(listId);
        if (result.changeSelection) list.SetCurSel(result.selectLine);
        if (result.listLine) list.AddString(*result.listLine);
    }
    if (result.refreshFields) dialog.UpdateData(false);
    if (result.message) toolkit::MessageBox(result.message->text, result.message->caption, result.message->icon);
}
