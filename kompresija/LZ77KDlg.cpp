#include "LZ77KDlg.h"

#include <algorithm>

#include "MessageBox.h"
#include "Resource.h"

CLZ77KDlg::CLZ77KDlg() : Dialog(resource::IDD_LZ77K) {
    OnClicked(IDC_KORAK, &CLZ77KDlg::OnKorak);
    OnClicked(IDC_OUTPUT, &CLZ77KDlg::OnOutputClicked);
}

void CLZ77KDlg::DoDataExchange(toolkit::DataExchange& dx) {
    toolkit::DDX_Text(dx, IDC_OUTPUT, m_strOutput);
    toolkit::DDX_Text(dx, IDC_INPUT, m_strInput);
    toolkit::DDX_Text(dx, IDC_LOOKAHEAD, m_strLookahead);
    toolkit::DDX_Text(dx, IDC_CODED, m_strCoded);
}

void CLZ77KDlg::OnKorak() {
    const LZ77Step step = CodeNextStep();
    if (step.coded) {
        m_strCoded = m_strBuffer.substr(0, static_cast<std::size_t>(m_nPos));
        m_strLookahead = m_strBuffer.substr(static_cast<std::size_t>(m_nPos));
        m_strInput = m_strBuffer;
        UpdateData(false);
        // The match stays marked where it stands after the slide, so that it
        // is visible until the next press.
        if (step.showsMatch) SelectInCoded(step.matchStart, m_triple.length);
    }
    if (step.ended) FinishCoding();
}

void CLZ77KDlg::SelectInCoded(int start, int length) {
    const int end = start + length;
    if (end <= 0) return;
    GetDlgItem(IDC_CODED).SetSel(std::max(start, 0), end);
}

void CLZ77KDlg::FinishCoding() {
    toolkit::MessageBox("Kraj datoteke", "LZ77", toolkit::MessageIcon::Information);
    EndDialog(toolkit::IDOK);
}

void CLZ77KDlg::OnOutputClicked() {
    toolkit::MessageBox(
        "Prvi broj je relativna udaljenost pronadjenog uzorka\n"
        "Drugi broj je duljina pronadjenog uzorka\n"
        "Znak je znak koji slijedi nakon nadjenog matcha",
        "LZ77");
}
