#include "LZWDDlg.h"

#include "DecodeView.h"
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
    const DecodeResult result = Step();
    ShowDecodeResult(*this, result, {IDC_GENERATED, IDC_TABLE});
    if (result.ended) GetDlgItem(IDC_KORAK).EnableWindow(false);
}

void CLZWDDlg::OnCancelButton() {
    ClearDictionary();
    EndDialog(toolkit::IDCANCEL);
}
