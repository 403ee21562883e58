// The end message of the six step dialogs comes over the finished state:
// when the message box opens, the dialog shows the last list line, the last
// output, the rest of the text and the cost line as the press that ends a
// run of "Korak" shows them, whether the run ends by "Korak" or by "Do
// kraja".

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CoderRuns.h"
#include "GuiTest.h"
#include "LZ77DdLG.h"
#include "LZ77KDlg.h"
#include "LZ78DDlg.h"
#include "LZ78KDlg.h"
#include "LZWDDlg.h"
#include "LZWDlg.h"
#include "MessageBox.h"
#include "RecordBytes.h"
#include "TempDir.h"

namespace {

using testsupport::TempDir;

// Everything a dialog shows of its run: the fields' texts, and the list's
// lines with its selection.
std::string ShownState(const toolkit::Dialog& dialog, const std::vector<int>& fields, int list) {
    std::ostringstream shown;
    for (const int id : fields) shown << id << " [" << guitest::Text(dialog, id) << "]\n";
    if (list != 0) {
        const std::vector<std::string> lines = guitest::ListLines(dialog, list);
        shown << lines.size() << " lines, the last [" << (lines.empty() ? "" : lines.back()) << "], selected "
              << guitest::ListSelection(dialog, list) << "\n";
        for (const std::string& line : lines) shown << line << "\n";
    }
    return shown.str();
}

struct EndCase {
    const char* name;
    int korak;
    int doKraja;
    std::vector<int> fields;
    int list;  // 0: none
    // Makes the dialog with its input in `folder`, ready to be shown.
    std::function<std::unique_ptr<toolkit::Dialog>(TempDir& folder)> make;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

std::string Text() {
    std::string text;
    for (int i = 0; i < 30; ++i) text += "abracadabra " + std::to_string(i % 7) + " ";
    return text;
}

template <class StepDialog>
std::unique_ptr<toolkit::Dialog> Typed(TempDir&) {
    auto dialog = std::make_unique<StepDialog>();
    PrepareCoder(*dialog, CodingRequest{});
    dialog->m_strInput = Text();  // as typed into the text field
    return dialog;
}

std::unique_ptr<toolkit::Dialog> LZ77File(TempDir& folder) {
    folder.write("ulaz.txt", Text());
    auto dialog = std::make_unique<CLZ77KDlg>();
    CodingRequest request;
    request.inputFolder = folder.path().string() + "/";
    request.inputName = "ulaz.txt";
    EXPECT_TRUE(PrepareCoder(*dialog, request));
    return dialog;
}

template <class Decoder>
std::unique_ptr<toolkit::Dialog> Loaded(TempDir& folder, const std::string& bytes) {
    folder.write("file.zix", bytes);
    auto dialog = std::make_unique<Decoder>();
    dialog->m_strFile = folder.file("file.zix");
    EXPECT_TRUE(dialog->LoadFile());
    return dialog;
}

std::string LZ77Records() {
    std::string file = "LZ77" + testsupport::LZ77Record(0, 0, 'a');
    for (int k = 0; k < 40; ++k) file += testsupport::LZ77Record(1, 3, static_cast<char>('b' + k % 20));
    return file;
}

std::string LZ78Records() {
    std::string file = "LZ78";
    for (int k = 0; k < 40; ++k) file += testsupport::LZ78Record(k / 2, static_cast<char>('a' + k % 26));
    return file;
}

std::string LZWCodes() {
    std::string file = "LZW ";
    for (int k = 0; k < 40; ++k) file += testsupport::LZWRecord(k % 3 == 2 ? 256 + k / 3 : 'a' + k % 5);
    return file;
}

const std::vector<EndCase> kCases = {
    {"LZ78KDlg", CLZ78KDlg::IDC_KORAK, CLZ78KDlg::IDC_DO_KRAJA,
     {CLZ78KDlg::IDC_REMAINING, CLZ78KDlg::IDC_OUTPUT, CLZ78KDlg::IDC_TROSAK}, CLZ78KDlg::IDC_DICTIONARY,
     Typed<CLZ78KDlg>},
    {"LZWDlg", CLZWDlg::IDC_KORAK, CLZWDlg::IDC_DO_KRAJA,
     {CLZWDlg::IDC_REMAINING, CLZWDlg::IDC_OUTPUT, CLZWDlg::IDC_TROSAK}, CLZWDlg::IDC_DICTIONARY, Typed<CLZWDlg>},
    {"LZ77KDlg", CLZ77KDlg::IDC_KORAK, CLZ77KDlg::IDC_DO_KRAJA,
     {CLZ77KDlg::IDC_CODED, CLZ77KDlg::IDC_LOOKAHEAD, CLZ77KDlg::IDC_INPUT, CLZ77KDlg::IDC_OUTPUT, CLZ77KDlg::IDC_TROSAK},
     0, LZ77File},
    {"LZ77DdLG", CLZ77DdLG::IDC_KORAK, CLZ77DdLG::IDC_DO_KRAJA,
     {CLZ77DdLG::IDC_TRIPLE, CLZ77DdLG::IDC_GENERATED, CLZ77DdLG::IDC_TROSAK}, 0,
     [](TempDir& folder) { return Loaded<CLZ77DdLG>(folder, LZ77Records()); }},
    {"LZ78DDlg", CLZ78DDlg::IDC_KORAK, CLZ78DDlg::IDC_DO_KRAJA,
     {CLZ78DDlg::IDC_PAIR, CLZ78DDlg::IDC_GENERATED, CLZ78DDlg::IDC_TROSAK}, CLZ78DDlg::IDC_DICTIONARY,
     [](TempDir& folder) { return Loaded<CLZ78DDlg>(folder, LZ78Records()); }},
    {"LZWDDlg", CLZWDDlg::IDC_KORAK, CLZWDDlg::IDC_DO_KRAJA,
     {CLZWDDlg::IDC_CODE, CLZWDDlg::IDC_GENERATED, CLZWDDlg::IDC_TROSAK}, CLZWDDlg::IDC_TABLE,
     [](TempDir& folder) { return Loaded<CLZWDDlg>(folder, LZWCodes()); }},
};

// A fresh dialog of the case pressed by `press` until the end message; what
// the dialog showed when the message box opened, and the message.
struct AtTheMessage {
    std::string shown;
    std::string message;
    std::size_t presses = 0;
};

AtTheMessage RunToTheMessage(const EndCase& c, int button) {
    TempDir folder;
    std::unique_ptr<toolkit::Dialog> dialog = c.make(folder);
    guitest::ModelessDialog open(*dialog);
    std::optional<AtTheMessage> seen;
    const dialogbase::MessageBoxHandler previous = dialogbase::SetMessageBoxHandler([&](const dialogbase::MessageBoxCall& call) {
        if (!seen) seen = AtTheMessage{ShownState(*dialog, c.fields, c.list), call.text};
    });
    std::size_t presses = 0;
    for (; !seen && presses < 10000; ++presses) guitest::Click(*dialog, button);
    dialogbase::SetMessageBoxHandler(previous);
    EXPECT_TRUE(seen.has_value()) << "no end message";
    AtTheMessage result = seen.value_or(AtTheMessage{});
    result.presses = presses;
    return result;
}

class EndMessage : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndMessage, ComesOverTheFinishedStateAfterKorakAndAfterDoKraja) {
    const EndCase& c = GetParam();
    const AtTheMessage byKorak = RunToTheMessage(c, c.korak);
    const AtTheMessage byDoKraja = RunToTheMessage(c, c.doKraja);
    ASSERT_GT(byKorak.presses, 10U);  // a run of many steps
    EXPECT_EQ(byDoKraja.presses, 1U);
    EXPECT_EQ(byDoKraja.message, byKorak.message);
    EXPECT_EQ(byDoKraja.shown, byKorak.shown);
}

INSTANTIATE_TEST_SUITE_P(StepDialogs, EndMessage, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
