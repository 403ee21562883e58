#include "LZWDDlg.h"

#include "Resource.h"

CLZWDDlg::CLZWDDlg() : Dialog(resource::IDD_LZWD) {
    OnClicked(IDC_KORAK, &CLZWDDlg::OnKorak);
    OnClicked(IDC_CANCEL_BUTTON, &CLZWDDlg::OnCancelButton);
}

void CLZWDDlg::DoDataExchange(toolkit::DataExchange& dx) {
    if (dx.m_bSaveAndValidate) return;
    DDX_Text(dx, IDC_CODE, m_strCode);
    DDX_Text(dx, IDC_GENERATED, m_strGenerated);
}

void CLZWDDlg::OnKorak() {
    if (m_bEnd) return;
    const LZWDecodeStep step = DecodeNext();
    toolkit::Control list = GetDlgItem(IDC_TABLE);
    if (step.clearSelection) list.SetCurSel(-1);
    if (step.selectLine >= 0) list.SetCurSel(step.selectLine);
    if (step.listLine) list.AddString(*step.listLine);
    UpdateData(false);
    if (step.message) toolkit::MessageBox(step.message->text, step.message->caption, step.message->icon);
    if (step.finished) GetDlgItem(IDC_KORAK).EnableWindow(false);
}

void CLZWDDlg::OnCancelButton() {
    ClearDictionary();
    EndDialog(toolkit::IDCANCEL);
}
