// zix -k's step table against the real step dialogs: pressed on the same
// file, each dialog shows after every press of "Korak" the record of the
// table's row of that step, and shows it as many times as the table has
// rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CurrentDirectory.h"
#include "GuiTest.h"
#include "LZ77KDlg.h"
#include "LZ78KDlg.h"
#include "LZWDlg.h"
#include "Resource.h"
#include "StepTable.h"
#include "TempDir.h"

namespace {

using guitest::Click;
using testsupport::TempDir;

struct StepDialogCase {
    const char* name;
    const fileformat::MethodFormat* format;
    int templateId;
    int korak;
    int output;
    bool closesItself;  // LZ77's dialog codes its last triple and closes in one press
    std::vector<std::string> (*press)(const StepDialogCase&, const std::string& folder);
};

void PrintTo(const StepDialogCase& c, std::ostream* os) { *os << c.name; }

void HandOver(CLZ77KDlg& dialog, const std::string& folder) {
    dialog.m_strInFolder = folder;
    dialog.m_strInFile = "in.txt";
    dialog.m_nBufferSize = 256;
    dialog.m_nWindowSize = 128;
    ASSERT_TRUE(dialog.PrepareFiles(false, false, folder));
}

template <typename Dictionary>
void HandOver(Dictionary& dialog, const std::string& folder) {
    dialog.m_strInFolder = folder;
    dialog.m_strInFile = "in.txt";
    dialog.PrepareFiles(folder, false, false);
}

// The output control's text after every press that coded a step; the trim
// takes off the layout of the dialog's format (LZW's tab and blanks).
template <typename StepDialog>
std::vector<std::string> PressToTheEnd(const StepDialogCase& c, const std::string& folder) {
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
    StepDialog dialog;
    HandOver(dialog, folder);
    std::vector<std::string> outputs;
    scripts.When(c.templateId, [&](toolkit::Dialog& running) {
        for (int press = 0; press < 1000 && boxes.Calls().empty(); ++press) {
            Click(running, c.korak);
            if (!boxes.Calls().empty() && !c.closesItself) break;  // the press after the last step
            std::string shown = guitest::Text(running, c.output);
            shown.erase(0, shown.find_first_not_of('\t'));
            shown.erase(shown.find_last_not_of(' ') + 1);
            outputs.push_back(shown);
        }
        if (!c.closesItself) Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
    return outputs;
}

class StepTableMatchesDialog : public testing::TestWithParam<StepDialogCase> {};

TEST_P(StepTableMatchesDialog, RecordForRecord) {
    const StepDialogCase& c = GetParam();
    TempDir dir;
    testsupport::CurrentDirectory restore;
    const std::string text = "abracadabracadabraTOBEORNOTTOBEORTOBEORNOTabracadabra";
    dir.write("in.txt", text);
    const std::string folder = dir.path().string() + "/";

    const std::vector<std::string> shown = c.press(c, folder);
    const std::vector<survey::StepRow> rows = survey::StepRows(*c.format, folder + "in.txt", text);
    ASSERT_GT(rows.size(), 10U);
    ASSERT_EQ(shown.size(), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k].record, shown[k]) << "step " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Methods, StepTableMatchesDialog,
    testing::Values(StepDialogCase{"LZ77", &fileformat::kLZ77, resource::IDD_LZ77K, resource::IDC_LZ77K_KORAK,
                                   resource::IDC_LZ77K_OUTPUT, true, &PressToTheEnd<CLZ77KDlg>},
                    StepDialogCase{"LZ78", &fileformat::kLZ78, resource::IDD_LZ78K, resource::IDC_LZ78K_KORAK,
                                   resource::IDC_LZ78K_OUTPUT, false, &PressToTheEnd<CLZ78KDlg>},
                    StepDialogCase{"LZW", &fileformat::kLZW, resource::IDD_LZW, resource::IDC_LZW_KORAK,
                                   resource::IDC_LZW_OUTPUT, false, &PressToTheEnd<CLZWDlg>}),
    [](const testing::TestParamInfo<StepDialogCase>& row) { return std::string(row.param.name); });

}  // namespace
