#include "LZ78DDlg.h"

#include "DecodeView.h"
#include "Resource.h"

CLZ78DDlg::CLZ78DDlg() : Dialog(resource::IDD_LZ78D) { OnClicked(IDC_KORAK, &CLZ78DDlg::OnKorak); }

void CLZ78DDlg::DoDataExchange(toolkit::DataExchange& dx) {
    DDX_Text(dx, IDC_GENERATED, m_strGenerated);
    DDX_Text(dx, IDC_PAIR, m_strPair);
}

void CLZ78DDlg::OnKorak() {
    // Only ever members into controls: text typed into the generated field is replaced.
    const DecodeResult result = Step();
    ShowDecodeResult(*this, result, {IDC_GENERATED, IDC_DICTIONARY});
    if (result.ended) GetDlgItem(IDC_KORAK).EnableWindow(false);
}

void CLZ78DDlg::OnCancel() {
    ClearDictionary();
    Dialog::OnCancel();
}
