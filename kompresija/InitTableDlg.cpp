#include "InitTableDlg.h"

#include <cstddef>
#include <string>
#include <vector>

#include "Format.h"
#include "LZWCoder.h"
#include "Resource.h"

CInitTableDlg::CInitTableDlg() : Dialog(resource::IDD_INIT_TABLE) { OnClicked(IDC_PREGLEDAJ, &CInitTableDlg::OnPregledaj); }

void CInitTableDlg::OnPregledaj() {
    // The whole table at once, which assistive tools hear as one change.
    std::vector<std::string> lines;
    std::vector<std::size_t> entryStarts;
    for (int byte = 0; byte < LZWCoder::kInitialTableSize; ++byte) {
        const std::string entry(1, static_cast<char>(byte));
        // "%s" ends at the zero byte, so entry 0 shows no character at all;
        // the blank of entry 32 is drawn so that it can be seen.
        const std::string number = dialogbase::Format("%d      ", byte);
        lines.push_back(number + entry.c_str());
        entryStarts.push_back(number.size());
    }
    GetDlgItem(IDC_TABLE).AddStrings(lines, entryStarts);
}
