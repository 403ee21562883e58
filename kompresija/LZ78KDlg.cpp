#include "LZ78KDlg.h"

#include "DictionaryStepPress.h"
#include "Format.h"
#include "MessageBox.h"
#include "Resource.h"
#include "TraceLines.h"

CLZ78KDlg::CLZ78KDlg() : Dialog(resource::IDD_LZ78K) {
    OnClicked(IDC_KORAK, &CLZ78KDlg::OnKorak);
    OnClicked(IDC_OBRISI_TABLICU, &CLZ78KDlg::OnObrisiTablicu);
    OnClicked(IDC_OUTPUT, &CLZ78KDlg::OnOutputClicked);
    OnClicked(IDC_RIJECNIK, &CLZ78KDlg::OnRijecnikClicked);
}

void CLZ78KDlg::DoDataExchange(toolkit::DataExchange& dx) {
    DDX_Text(dx, IDC_INPUT, m_strInput);
    DDX_Text(dx, IDC_REMAINING, m_strRemaining);
    DDX_Text(dx, IDC_OUTPUT, m_strOutput);
}

void CLZ78KDlg::OnKorak() {
    PressDictionaryKorak(*this, [this] { CodeOnePhrase(); });
}

void CLZ78KDlg::CodeOnePhrase() {
    const LZ78Pair pair = CodeNextPhrase();
    m_strOutput = zix::LZ78PairText(pair.index, static_cast<unsigned char>(pair.character));

    toolkit::Control list = GetDlgItem(IDC_DICTIONARY);
    // The phrase's blanks are drawn so that they can be seen.
    const std::string number = toolkit::Format("%d             ", list.GetCount() + 1);
    list.AddString(number + pair.phrase.c_str(), number.size());
    // Line n-1 shows entry n; an empty match leaves the selection as it was.
    if (pair.index > 0) list.SetCurSel(pair.index - 1);
    m_strRemaining.erase(0, pair.phrase.size());
}

void CLZ78KDlg::OnObrisiTablicu() {
    ClearDictionary();
    GetDlgItem(IDC_DICTIONARY).ResetContent();
}

void CLZ78KDlg::OnOutputClicked() {
    toolkit::MessageBox("Znamenka je index retka u rijecniku \nSlovo je prvi znak poslije matcha", "Objasnjenje Outputa");
}

void CLZ78KDlg::OnRijecnikClicked() {
    toolkit::MessageBox(
        "Broj je redni broj niza u rijecniku\nSlijedi niz zapisan u rijecniku\nSelektiran je trenutno pronadjeni match",
        "Objasnjenje rijecnika");
}

void CLZ78KDlg::OnCancel() {
    ClearDictionary();
    Dialog::OnCancel();
}
