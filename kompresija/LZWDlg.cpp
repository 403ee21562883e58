#include "LZWDlg.h"

#include <algorithm>

#include "DictionaryStepPress.h"
#include "Format.h"
#include "InitTableDlg.h"
#include "MessageBox.h"
#include "Resource.h"

CLZWDlg::CLZWDlg() : Dialog(resource::IDD_LZW) {
    OnClicked(IDC_KORAK, &CLZWDlg::OnKorak);
    OnClicked(IDC_OBRISI_TABLICU, &CLZWDlg::OnObrisiTablicu);
    OnClicked(IDC_INICIJALNA_TABLICA, &CLZWDlg::OnInicijalnaTablica);
    OnClicked(IDC_OUTPUT, &CLZWDlg::OnOutputClicked);
}

void CLZWDlg::DoDataExchange(toolkit::DataExchange& dx) {
    DDX_Text(dx, IDC_INPUT, m_strInput);
    DDX_Text(dx, IDC_REMAINING, m_strRemaining);
    // The output is a code laid out by the format's own tab: no data bytes.
    DDX_LayoutText(dx, IDC_OUTPUT, m_strOutput);
}

void CLZWDlg::OnKorak() {
    PressDictionaryKorak(*this, [this] { CodeOneStep(); });
}

void CLZWDlg::CodeOneStep() {
    const LZWStep step = CodeNextStep();
    m_strOutput = toolkit::Format("\t%d   ", step.code);
    const int entryCode = m_dictionary.Size() - 1;
    toolkit::Control list = GetDlgItem(IDC_DICTIONARY);
    // The entry's blanks are drawn so that they can be seen.
    const std::string number = toolkit::Format("%d             ", entryCode);
    list.AddString(number + m_dictionary[entryCode].c_str(), number.size());
    // Highlights the entry whose code was just produced; the list's line k
    // shows entry 256 + k.
    if (step.code >= kInitialTableSize) list.SetCurSel(step.code - kInitialTableSize);
    m_strRemaining.erase(0, std::min(static_cast<std::size_t>(step.codedLength), m_strRemaining.size()));
}

// Drops the entries made by coding with their lines, and keeps the initial
// table, which every run needs.
void CLZWDlg::OnObrisiTablicu() {
    ClearCodedEntries();
    GetDlgItem(IDC_DICTIONARY).ResetContent();
}

void CLZWDlg::OnInicijalnaTablica() {
    CInitTableDlg table;
    table.DoModal();
}

void CLZWDlg::OnOutputClicked() { toolkit::MessageBox("Output je samo index pronadjenog uzorka u rijecniku", "LZW"); }

void CLZWDlg::OnCancel() {
    ClearDictionary();
    Dialog::OnCancel();
}
