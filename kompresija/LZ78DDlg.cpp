#include "LZ78DDlg.h"

#include "MessageBox.h"
#include "Resource.h"

CLZ78DDlg::CLZ78DDlg() : Dialog(resource::IDD_LZ78D) { OnClicked(IDC_KORAK, &CLZ78DDlg::OnKorak); }

void CLZ78DDlg::DoDataExchange(toolkit::DataExchange& dx) {
    DDX_Text(dx, IDC_GENERATED, m_strGenerated);
    DDX_Text(dx, IDC_PAIR, m_strPair);
}

void CLZ78DDlg::OnKorak() {
    const LZ78DecodeStep step = DecodeStep();
    if (step.decoded) {
        toolkit::Control list = GetDlgItem(IDC_DICTIONARY);
        list.SetCurSel(step.selectLine);
        list.AddString(step.listLine);
    }
    // Only ever members into controls: text typed into the generated field is replaced.
    UpdateData(false);
    for (const auto& message : step.messages) toolkit::MessageBox(message.text, message.caption, message.icon);
    if (step.finished) GetDlgItem(IDC_KORAK).EnableWindow(false);
}

void CLZ78DDlg::OnCancel() {
    ClearDictionary();
    Dialog::OnCancel();
}
