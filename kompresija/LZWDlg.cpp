#include "LZWDlg.h"

#include <algorithm>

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
    DDX_Text(dx, IDC_OUTPUT, m_strOutput);
}

void CLZWDlg::OnKorak() {
    UpdateData(true);
    m_nLength = static_cast<int>(m_strInput.size());
    if (m_strInput.empty()) {
        toolkit::MessageBox("Upisi neki niz za kompresiju");
        return;
    }
    GetDlgItem(IDC_OBRISI_TABLICU).EnableWindow(false);
    if (m_strRemaining.empty()) m_strRemaining = m_strInput;
    GetDlgItem(IDC_INPUT).SetReadOnly(true);
    if (m_bEnd) {
        EndRun();
    } else {
        CodeOneStep();
    }
    UpdateData(false);
}

// The press after the last code: the dictionary, its list and the last
// output stay to be looked at; a new string needs a new dialog.
void CLZWDlg::EndRun() {
    toolkit::MessageBox("Kraj kompresije upisanog niza");
    GetDlgItem(IDC_OBRISI_TABLICU).EnableWindow(true);
    m_bEnd = false;
    m_nPos = 0;
    GetDlgItem(IDC_INPUT).SetReadOnly(false);
    m_strRemaining.clear();
    CloseFiles();
    GetDlgItem(IDC_KORAK).EnableWindow(false);
}

void CLZWDlg::CodeOneStep() {
    char next = 0;
    const int code = NextCode(next);
    AddPrefix();
    m_strOutput = toolkit::Format("\t%d   ", code);
    const int entryCode = m_dictionary.Size() - 1;
    const std::string line = toolkit::Format("%d             %s", entryCode, m_dictionary[entryCode].c_str());
    if (m_bTxt || m_bZix) WriteCode(code);
    toolkit::Control list = GetDlgItem(IDC_DICTIONARY);
    list.AddString(line);
    // Highlights the entry whose code was just produced; the list's line k
    // shows entry 256 + k.
    if (code >= kInitialTableSize) list.SetCurSel(code - kInitialTableSize);
    // The new entry is the match plus the breaking character, which stays
    // pending: all but that last character has been coded.
    if (!m_strPrefix.empty()) m_strRemaining.erase(0, std::min(m_strPrefix.size() - 1, m_strRemaining.size()));
    m_strPrefix = std::string(1, next);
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
