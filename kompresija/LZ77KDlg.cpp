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
    // An empty input leaves nothing to code: the first press ends at once.
    if (!HasInputToCode()) {
        FinishCoding();
        return;
    }
    const int matchFrom = m_nPos;
    CodeStep();
    const int offset = m_triple.offset;
    const int length = m_triple.length;
    // A match that runs into the look-ahead is not wholly on display.
    const bool showsMatch = length >= 1 && length <= offset;
    const int matchStart = matchFrom - offset;  // in the buffer as it was before the step
    if (showsMatch) {
        UpdateData(false);
        SelectInCoded(static_cast<int>(m_strCoded.size()) - offset, length);
    }

    const int posAfterStep = m_nPos;
    const bool finished = AdvanceWindow();
    const int slid = posAfterStep - m_nPos;
    m_strCoded = m_strBuffer.substr(0, static_cast<std::size_t>(m_nPos));
    m_strLookahead = m_strBuffer.substr(static_cast<std::size_t>(m_nPos));
    m_strInput = m_strBuffer;
    WriteTriple();
    UpdateData(false);
    // The refresh replaced the coded part's text; mark the match again where
    // it stands now, so that it stays visible until the next press.
    if (showsMatch) SelectInCoded(matchStart - slid, length);

    if (finished) FinishCoding();
}

void CLZ77KDlg::SelectInCoded(int start, int length) {
    const int end = start + length;
    if (end <= 0) return;
    GetDlgItem(IDC_CODED).SetSel(std::max(start, 0), end);
}

void CLZ77KDlg::FinishCoding() {
    CloseFiles();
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
