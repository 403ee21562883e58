#pragma once
// The press of "Korak" that the LZ78 and LZW step dialogs share. It reads
// the typed text from its field and refuses an empty one; while a text is
// coded the table cannot be cleared and the text cannot be edited; each
// press codes and shows one step, and the press after the last one reports
// the end, makes the text editable again and disables "Korak". The members
// are then copied back into the controls.

#include "MessageBox.h"

template <typename StepDialog, typename ShowOneStep>
void PressDictionaryKorak(StepDialog& dialog, ShowOneStep codeAndShowOneStep) {
    dialog.UpdateData(true);
    dialog.m_nLength = static_cast<int>(dialog.m_strInput.size());
    if (dialog.m_strInput.empty()) {
        toolkit::MessageBox("Upisi neki niz za kompresiju");
        return;
    }
    dialog.GetDlgItem(StepDialog::IDC_OBRISI_TABLICU).EnableWindow(false);
    if (dialog.m_strRemaining.empty()) dialog.m_strRemaining = dialog.m_strInput;
    dialog.GetDlgItem(StepDialog::IDC_INPUT).SetReadOnly(true);

    if (dialog.m_bEnd) {
        // The dictionary, its list and the last output stay to be looked at;
        // a new text needs a new dialog.
        toolkit::MessageBox("Kraj kompresije upisanog niza");
        dialog.EndRun();
        dialog.GetDlgItem(StepDialog::IDC_OBRISI_TABLICU).EnableWindow(true);
        dialog.GetDlgItem(StepDialog::IDC_INPUT).SetReadOnly(false);
        dialog.m_strRemaining.clear();
        dialog.GetDlgItem(StepDialog::IDC_KORAK).EnableWindow(false);
    } else {
        codeAndShowOneStep();
    }
    dialog.UpdateData(false);
}
