// The LZ78 step compression dialog driven like a user drives it: the text,
// the pairs, the list and its selection, the enabled and read-only states
// after every press, the messages, and the files left behind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiTest.h"
#include "Resource.h"
#include "LZ78KDlg.h"
#include "TempDir.h"

namespace {

using testsupport::TempDir;

// Runs the real dialog under a script that types, clicks and presses keys, then compares its
// controls, message boxes and output files with expected values. A script is registered for the
// template before DoModal starts, receives the running dialog, and finishes by cancelling it,
// which gives DoModal its IDCANCEL result. The MessageBoxRecorder collects the boxes across
// presses, so a test clears it when it wants those of one press alone. Coding goes through three
// states seen in the controls: ready, coding with the text locked, and ended with Korak disabled.
constexpr int kTemplate = resource::IDD_LZ78K;
constexpr int kKorak = CLZ78KDlg::IDC_KORAK;
constexpr int kObrisi = CLZ78KDlg::IDC_OBRISI_TABLICU;
constexpr int kInput = CLZ78KDlg::IDC_INPUT;
constexpr int kRemaining = CLZ78KDlg::IDC_REMAINING;
constexpr int kList = CLZ78KDlg::IDC_DICTIONARY;
constexpr int kOutput = CLZ78KDlg::IDC_OUTPUT;

// Caption and text are joined exactly as Boxes joins them, so the comparison covers both.
const std::string kEndBox = "Razivuvudu: Kraj kompresije upisanog niza";
const std::string kEmptyBox = "Razivuvudu: Upisi neki niz za kompresiju";

// Keeps the order of the calls, so a missing, extra or swapped box makes the comparison fail.
std::vector<std::string> Boxes(const guitest::MessageBoxRecorder& boxes) {
    std::vector<std::string> shown;
    for (const auto& call : boxes.Calls()) shown.push_back(call.caption + ": " + call.text);
    return shown;
}

// What the dialog shows after one press of "Korak".
struct AfterPress {
    // The last pair coded; a press that codes nothing leaves it as it was.
    std::string output;
    std::string remaining;
    std::vector<std::string> lines;
    // Zero-based line of the matched entry, or -1 while nothing has been selected. A step without
    // a match does not clear an earlier selection.
    int selection;
    bool korakEnabled;
    // False from the first coded step until the end, so the entries cannot be emptied while later
    // steps still look them up.
    bool obrisiEnabled;
    bool inputReadOnly;
    std::vector<std::string> boxes;
};

// The boxes come in as an argument because they belong to the recorder, not to the dialog; the
// caller decides which presses they cover.
void ExpectShows(const toolkit::Dialog& dialog, const AfterPress& expected, const std::vector<std::string>& boxes) {
    EXPECT_EQ(guitest::Text(dialog, kOutput), expected.output);
    EXPECT_EQ(guitest::Text(dialog, kRemaining), expected.remaining);
    EXPECT_EQ(guitest::ListLines(dialog, kList), expected.lines);
    EXPECT_EQ(guitest::ListSelection(dialog, kList), expected.selection);
    EXPECT_EQ(guitest::IsEnabled(dialog, kKorak), expected.korakEnabled);
    EXPECT_EQ(guitest::IsEnabled(dialog, kObrisi), expected.obrisiEnabled);
    EXPECT_EQ(guitest::IsReadOnly(dialog, kInput), expected.inputReadOnly);
    EXPECT_EQ(boxes, expected.boxes);
}

const std::vector<std::string> kAbaabLines = {"1             a", "2             b", "3             aa", "4             b"};
// The first `count` lines, as the list grows by one line a step: Lines(2) holds the lines of a and
// b. The count must not exceed 4, or the end iterator would pass the end of kAbaabLines.
const std::vector<std::string> Lines(std::size_t count) {
    return std::vector<std::string>(kAbaabLines.begin(), kAbaabLines.begin() + static_cast<long>(count));
}

const std::vector<AfterPress> kAbaabPresses = {
    {"0  a", "baab", Lines(1), -1, true, false, true, {}},
    {"0  b", "aab", Lines(2), -1, true, false, true, {}},
    {"1  a", "b", Lines(3), 0, true, false, true, {}},
    {"0  b", "", Lines(4), 0, true, false, true, {}},
    {"0  b", "", Lines(4), 0, false, true, false, {kEndBox}},
};

TEST(LZ78StepDialog, TypedAbaabPressedThroughToTheEnd) {
    TempDir dir;
    CLZ78KDlg dialog;
    // The folder ends in a slash because file names are put directly behind it. The first flag
    // asks for the compressed file and the second for the trace.
    dialog.PrepareFiles(dir.path().string() + "/", true, true);
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
    scripts.When(kTemplate, [&](toolkit::Dialog& running) {
        // Ready: an empty text field, Korak has the focus.
        EXPECT_EQ(guitest::FocusedControl(running), kKorak);
        EXPECT_EQ(guitest::Text(running, kInput), "");
        EXPECT_EQ(guitest::Text(running, kOutput), "");
        EXPECT_FALSE(guitest::IsReadOnly(running, kInput));
        EXPECT_TRUE(guitest::IsEnabled(running, kObrisi));

        guitest::TypeText(running, kInput, "abaab");
        for (std::size_t press = 0; press < kAbaabPresses.size(); ++press) {
            SCOPED_TRACE("press " + std::to_string(press + 1));
            // Without this the end box would be compared together with whatever earlier presses
            // had shown.
            boxes.Clear();
            guitest::Click(running, kKorak);
            ExpectShows(running, kAbaabPresses[press], Boxes(boxes));
        }
        // Read while the dialog is still open: the fifth press has already completed and closed
        // both files. 36 is the 4-byte tag plus 4 records of 8 bytes.
        EXPECT_EQ(dir.read("LZ78Output.zix").size(), 36u);
        EXPECT_EQ(dir.read("LZ78Output.txt"), "0  a \n0  b \n1  a \n0  b \n");
        EXPECT_FALSE(dialog.m_zixFile.IsOpen());
        EXPECT_FALSE(dialog.m_txtFile.IsOpen());

        // Ended: a disabled Korak ignores the click.
        boxes.Clear();
        guitest::Click(running, kKorak);
        EXPECT_TRUE(boxes.Calls().empty());

        // Obrisi Tablicu empties the list and the dictionary; the last pair stays.
        guitest::Click(running, kObrisi);
        EXPECT_TRUE(guitest::ListLines(running, kList).empty());
        EXPECT_TRUE(dialog.m_dictionary.Empty());
        EXPECT_EQ(guitest::Text(running, kOutput), "0  b");
        EXPECT_EQ(guitest::Text(running, kInput), "abaab");
        // Clearing after the end does not make the dialog ready again, although the input still
        // holds its text.
        EXPECT_FALSE(guitest::IsEnabled(running, kKorak));
        guitest::Click(running, toolkit::IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDCANCEL);
}

TEST(LZ78StepDialog, EnterPressesKorak) {
    CLZ78KDlg dialog;
    dialog.PrepareFiles("", false, false);
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
    scripts.When(kTemplate, [&](toolkit::Dialog& running) {
        guitest::TypeText(running, kInput, "ab");
        // The focus is set explicitly, so the key reaches Korak wherever typing has left the
        // focus.
        guitest::FocusControl(running, kKorak);
        guitest::PressEnter(running);
        EXPECT_EQ(guitest::Text(running, kOutput), "0  a");
        guitest::PressEscape(running);
    });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDCANCEL);
    // Leaving with "b" still uncoded shows no end message, because only a press that finds no text
    // left reports the end.
    EXPECT_TRUE(boxes.Calls().empty());
}

// A press on an empty field must leave the ready state untouched: both buttons enabled, the input
// editable, no pair and no line. The single character "a" then needs two presses, one for its pair
// and one to report the end, even though nothing remains after the first.
TEST(LZ78StepDialog, EmptyTextOnlyAsksForOneThenStartsNormally) {
    CLZ78KDlg dialog;
    dialog.PrepareFiles("", false, false);
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
    scripts.When(kTemplate, [&](toolkit::Dialog& running) {
        guitest::Click(running, kKorak);
        ExpectShows(running, {"", "", {}, -1, true, true, false, {kEmptyBox}}, Boxes(boxes));

        boxes.Clear();
        guitest::TypeText(running, kInput, "a");
        guitest::Click(running, kKorak);
        ExpectShows(running, {"0  a", "", {"1             a"}, -1, true, false, true, {}}, Boxes(boxes));
        guitest::Click(running, kKorak);
        ExpectShows(running, {"0  a", "", {"1             a"}, -1, false, true, false, {kEndBox}}, Boxes(boxes));
        guitest::Click(running, toolkit::IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDCANCEL);
}

TEST(LZ78StepDialog, FileTextIsShownAndMayBeChangedBeforeTheFirstStep) {
    TempDir dir;
    dir.write("tekst.txt", "abaab");
    CLZ78KDlg dialog;
    // Folder and file are set before PrepareFiles, which loads the text and names the compressed
    // file after the input: tekst.txt gives tekst.zix.
    dialog.m_strInFolder = dir.path().string() + "/";
    dialog.m_strInFile = "tekst.txt";
    dialog.PrepareFiles(dir.path().string() + "/", true, false);
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
    scripts.When(kTemplate, [&](toolkit::Dialog& running) {
        EXPECT_EQ(guitest::Text(running, kInput), "abaab");
        guitest::TypeText(running, kInput, "aaaa");
        // "aaaa" is coded as a, aa, a. At the third press one character is left; it must serve as
        // the character of the pair, so it goes out with index 0 instead of matching entry 1.
        for (int press = 0; press < 3; ++press) guitest::Click(running, kKorak);
        EXPECT_EQ(guitest::ListLines(running, kList),
                  (std::vector<std::string>{"1             a", "2             aa", "3             a"}));
        // A read-only field keeps its text while coding.
        guitest::TypeText(running, kInput, "xyz");
        EXPECT_EQ(guitest::Text(running, kInput), "aaaa");
        guitest::Click(running, kKorak);
        // The recorder was not cleared, so this also shows that the first three presses raised no
        // box.
        EXPECT_EQ(Boxes(boxes), std::vector<std::string>{kEndBox});
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
    // The bytes follow the edited text, not the file's. A record is a four-byte index with the
    // lowest byte first, the character and three filler bytes; the length 28, 4 + 3 * 8, is passed
    // because the literal contains zero bytes.
    EXPECT_EQ(dir.read("tekst.zix"), std::string("LZ78\0\0\0\0a\xCC\xCC\xCC\1\0\0\0a\xCC\xCC\xCC\0\0\0\0a\xCC\xCC\xCC", 28));
}

struct CancelCase {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing and
    // convert to one.
    void (*cancel)(toolkit::Dialog&);
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

const std::vector<CancelCase> kCancelCases = {
    {"cancel_button", [](toolkit::Dialog& d) { guitest::Click(d, toolkit::IDCANCEL); }},
    {"escape", [](toolkit::Dialog& d) { guitest::PressEscape(d); }},
    {"close_box", [](toolkit::Dialog& d) { guitest::PressCloseBox(d); }},
};

class LZ78StepDialogCancel : public ::testing::TestWithParam<CancelCase> {};

// Two presses code a and b and leave "aab" uncoded. However the dialog is left, the entries must
// be gone when DoModal returns, and the files must end after a whole record: 4 + 2 * 8 = 20 bytes,
// with nothing written for the rest.
TEST_P(LZ78StepDialogCancel, MidTextFreesTheDictionaryAndLeavesValidFiles) {
    TempDir dir;
    {
        // The dialog is destroyed at the end of this block, before the files are read.
        CLZ78KDlg dialog;
        dialog.PrepareFiles(dir.path().string() + "/", true, true);
        guitest::ModalScripts scripts;
        scripts.When(kTemplate, [&](toolkit::Dialog& running) {
            guitest::TypeText(running, kInput, "abaab");
            guitest::Click(running, kKorak);
            guitest::Click(running, kKorak);
            GetParam().cancel(running);
        });
        EXPECT_EQ(dialog.DoModal(), toolkit::IDCANCEL);
        EXPECT_TRUE(dialog.m_dictionary.Empty());
    }
    EXPECT_EQ(dir.read("LZ78Output.zix"), std::string("LZ78\0\0\0\0a\xCC\xCC\xCC\0\0\0\0b\xCC\xCC\xCC", 20));
    EXPECT_EQ(dir.read("LZ78Output.txt"), "0  a \n0  b \n");
}

INSTANTIATE_TEST_SUITE_P(Ways, LZ78StepDialogCancel, ::testing::ValuesIn(kCancelCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(LZ78StepDialog, ClicksOnOutputAndRijecnikExplainThem) {
    CLZ78KDlg dialog;
    dialog.PrepareFiles("", false, false);
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
    scripts.When(kTemplate, [&](toolkit::Dialog& running) {
        // Both clicks come before any step, so the explanations do not depend on coded text.
        guitest::Click(running, kOutput);
        guitest::Click(running, CLZ78KDlg::IDC_RIJECNIK);
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
    // Two boxes in click order; the neighbouring literals of the second one join into a single
    // text.
    EXPECT_EQ(Boxes(boxes),
              (std::vector<std::string>{
                  "Objasnjenje Outputa: Znamenka je index retka u rijecniku \nSlovo je prvi znak poslije matcha",
                  "Objasnjenje rijecnika: Broj je redni broj niza u rijecniku\nSlijedi niz zapisan u rijecniku\n"
                  "Selektiran je trenutno pronadjeni match",
              }));
}

// In the ready state the clearing button is enabled too. It must neither empty the input nor block
// the start: the next press codes 'a' as the first pair, with index 0.
TEST(LZ78StepDialog, ObrisiTablicuWhenReadyKeepsTheText) {
    CLZ78KDlg dialog;
    dialog.PrepareFiles("", false, false);
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
    scripts.When(kTemplate, [&](toolkit::Dialog& running) {
        guitest::TypeText(running, kInput, "ab");
        guitest::Click(running, kObrisi);
        EXPECT_EQ(guitest::Text(running, kInput), "ab");
        guitest::Click(running, kKorak);
        EXPECT_EQ(guitest::Text(running, kOutput), "0  a");
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_TRUE(boxes.Calls().empty());
}

}  // namespace
