#include "InitTableDlg.h"

#include <string>

#include "Format.h"
#include "LZWCoder.h"
#include "Resource.h"

CInitTableDlg::CInitTableDlg() : Dialog(resource::IDD_INIT_TABLE) { OnClicked(IDC_PREGLEDAJ, &CInitTableDlg::OnPregledaj); }

void CInitTableDlg::OnPregledaj() {
    toolkit::Control list = GetDlgItem(IDC_TABLE);
    for (int byte = 0; byte < LZWCoder::kInitialTableSize; ++byte) {
        const std::string entry(1, static_cast<char>(byte));
        // "%s" ends at the zero byte, so entry 0 shows no character at all;
        // the blank of entry 32 is drawn so that it can be seen.
        const std::string number = dialogbase::Format("%d      ", byte);
        list.AddString(number + entry.c_str(), number.size());
    }
}
