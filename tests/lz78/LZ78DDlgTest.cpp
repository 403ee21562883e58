// The LZ78 decompression dialog driven like a user drives it: the pair, the
// list and its selection, the generated text and the state of "Korak" after
// every press, damaged files, and the coder's files expanded back to their
// texts through both dialogs.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "GuiTest.h"
#include "RecordBytes.h"
#include "Resource.h"
#include "LZ78DDlg.h"
#include "LZ78KDlg.h"
#include "TempDir.h"

namespace {

using testsupport::TempDir;

constexpr int kTemplate = resource::IDD_LZ78D;
constexpr int kKorak = CLZ78DDlg::IDC_KORAK;
constexpr int kList = CLZ78DDlg::IDC_DICTIONARY;
constexpr int kGenerated = CLZ78DDlg::IDC_GENERATED;
constexpr int kPair = CLZ78DDlg::IDC_PAIR;

// Expected boxes have the form "caption: text" that Boxes builds.
const std::string kEndBox = "LZ78 Dekompresija: Kraj kompresirane datoteke";
const std::string kDamagedBox = "LZ78 Dekompresija: Kompresirana datoteka je ostecena!";

constexpr auto Record = testsupport::LZ78Record;

// Joins caption and text in the order shown; the icon is left out of the comparison.
std::vector<std::string> Boxes(const guitest::MessageBoxRecorder& boxes) {
    std::vector<std::string> shown;
    for (const auto& call : boxes.Calls()) shown.push_back(call.caption + ": " + call.text);
    return shown;
}

// The state expected after one press. The selection is a zero-based line of the list, -1 when
// nothing is selected, and boxes holds only those shown by that press.
struct AfterPress {
    std::string pair;
    std::vector<std::string> lines;
    int selection;
    std::string generated;
    bool korakEnabled;
    std::vector<std::string> boxes;
};

const std::vector<AfterPress> kAbaabPresses = {
    {"0   a", {"1        a"}, -1, "a", true, {}},
    {"0   b", {"1        a", "2        b"}, -1, "ab", true, {}},
    {"1   a", {"1        a", "2        b", "3        aa"}, 0, "abaa", true, {}},
    {"0   b", {"1        a", "2        b", "3        aa", "4        b"}, -1, "abaab", false, {kEndBox}},
};

TEST(LZ78DecompressionDialog, AbaabFilePressedThroughToTheEnd) {
    TempDir dir;
    dir.write("abaab.zix", "LZ78" + Record(0, 'a') + Record(0, 'b') + Record(1, 'a') + Record(0, 'b'));
    guitest::MessageBoxRecorder boxes;
    CLZ78DDlg dialog;
    dialog.m_strFile = dir.file("abaab.zix");
    // The file is loaded before the dialog is shown; without it the presses below would have no
    // records to read.
    ASSERT_TRUE(dialog.LoadFile());
    guitest::ModalScripts scripts;
    // The script is registered before DoModal, which runs it once the dialog with this template is
    // up. The script has to close the dialog itself for DoModal to return.
    scripts.When(kTemplate, [&](toolkit::Dialog& running) {
        EXPECT_EQ(guitest::Text(running, kPair), "");
        EXPECT_EQ(guitest::Text(running, kGenerated), "");
        EXPECT_TRUE(guitest::ListLines(running, kList).empty());
        EXPECT_EQ(guitest::FocusedControl(running), kKorak);
        for (std::size_t press = 0; press < kAbaabPresses.size(); ++press) {
            SCOPED_TRACE("press " + std::to_string(press + 1));
            const AfterPress& expected = kAbaabPresses[press];
            // Boxes of earlier presses are dropped, so each expectation covers a single press.
            boxes.Clear();
            // What the user types into the generated text is replaced by the next press.
            guitest::TypeText(running, kGenerated, "xyz");
            guitest::Click(running, kKorak);
            EXPECT_EQ(guitest::Text(running, kPair), expected.pair);
            EXPECT_EQ(guitest::ListLines(running, kList), expected.lines);
            EXPECT_EQ(guitest::ListSelection(running, kList), expected.selection);
            EXPECT_EQ(guitest::Text(running, kGenerated), expected.generated);
            EXPECT_EQ(guitest::IsEnabled(running, kKorak), expected.korakEnabled);
            EXPECT_EQ(Boxes(boxes), expected.boxes);
        }
        // File and dictionary are released as soon as the end is reported, while the dialog is
        // still open and its list still shows the four lines.
        EXPECT_FALSE(dialog.m_file.IsOpen());
        EXPECT_TRUE(dialog.m_dictionary.empty());
        guitest::PressEscape(running);
    });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDCANCEL);
}

struct DamagedCase {
    const char* name;
    std::string bytes;
    int presses;  // the last one reports and stops
    std::string lastBox;
    std::string pair;
    std::string generated;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

// A tag with no records counts as a normal end, not as damage. A record cut short leaves the
// previous pair on display, while a complete record with a bad index is shown before it is
// refused. Index 5 with a single entry therefore gives "5   b", the text stays "a", and the third
// record is never reached.
const std::vector<DamagedCase> kDamagedCases = {
    {"tag_alone", "LZ78", 1, kEndBox, "", ""},
    {"record_cut_short", "LZ78" + Record(0, 'a').substr(0, 3), 1, kDamagedBox, "", ""},
    {"last_record_cut_short", "LZ78" + Record(0, 'a') + Record(1, 'a').substr(0, 7), 2, kDamagedBox, "0   a", "a"},
    {"index_above_entries", "LZ78" + Record(0, 'a') + Record(5, 'b') + Record(0, 'c'), 2, kDamagedBox, "5   b", "a"},
    {"negative_index", "LZ78" + Record(-3, 'a'), 1, kDamagedBox, "-3   a", ""},
};

class LZ78DecompressionDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(LZ78DecompressionDamaged, ReportsAndDisablesKorak) {
    const DamagedCase& c = GetParam();
    TempDir dir;
    dir.write("ulaz.zix", c.bytes);
    guitest::MessageBoxRecorder boxes;
    CLZ78DDlg dialog;
    dialog.m_strFile = dir.file("ulaz.zix");
    ASSERT_TRUE(dialog.LoadFile());
    guitest::ModalScripts scripts;
    scripts.When(kTemplate, [&](toolkit::Dialog& running) {
        for (int press = 0; press < c.presses; ++press) guitest::Click(running, kKorak);
        // The list covers all presses together, so the earlier ones must have shown nothing.
        EXPECT_EQ(Boxes(boxes), std::vector<std::string>{c.lastBox});
        EXPECT_FALSE(guitest::IsEnabled(running, kKorak));
        EXPECT_EQ(guitest::Text(running, kPair), c.pair);
        EXPECT_EQ(guitest::Text(running, kGenerated), c.generated);
        // The records accepted in these cases all have index 0 and yield one character each, which
        // makes the number of list lines equal to the length of the text.
        EXPECT_EQ(guitest::ListLines(running, kList).size(), c.generated.size());
        EXPECT_FALSE(dialog.m_file.IsOpen());
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

INSTANTIATE_TEST_SUITE_P(Files, LZ78DecompressionDamaged, ::testing::ValuesIn(kDamagedCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The tag is four bytes, so "LZW " includes a space. The refusal comes from LoadFile itself,
// before any dialog is shown.
TEST(LZ78DecompressionDialog, LoadFileRefusesAnotherMethodsFile) {
    TempDir dir;
    dir.write("ulaz.zix", "LZW " + std::string(4, '\0'));
    guitest::MessageBoxRecorder boxes;
    CLZ78DDlg dialog;
    dialog.m_strFile = dir.file("ulaz.zix");
    EXPECT_FALSE(dialog.LoadFile());
    EXPECT_EQ(Boxes(boxes), std::vector<std::string>{"LZ78 Format: Izabrana datoteka nije kompresirana LZ78 metodom"});
}

// One press leaves the second record unread, so the dictionary is freed by closing the dialog and
// not by reaching the end of the file.
TEST(LZ78DecompressionDialog, CancelMidFileFreesTheDictionary) {
    TempDir dir;
    dir.write("ulaz.zix", "LZ78" + Record(0, 'a') + Record(1, 'b'));
    CLZ78DDlg dialog;
    dialog.m_strFile = dir.file("ulaz.zix");
    ASSERT_TRUE(dialog.LoadFile());
    guitest::ModalScripts scripts;
    scripts.When(kTemplate, [&](toolkit::Dialog& running) {
        guitest::Click(running, kKorak);
        guitest::PressCloseBox(running);
    });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDCANCEL);
    EXPECT_TRUE(dialog.m_dictionary.empty());
}

// A text typed into the step dialog, coded to the end, and its compressed
// file expanded in the decompression dialog.
struct RoundTripCase {
    const char* name;
    std::string text;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

// The distribution's results may differ between standard libraries, so the text for a seed is not
// the same everywhere. The test only compares it with itself after the round trip.
std::string RandomLetters(unsigned seed, std::size_t size, int letters) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> pick(0, letters - 1);
    std::string text;
    for (std::size_t i = 0; i < size; ++i) text += static_cast<char>('a' + pick(generator));
    return text;
}

// "aaaa" and "aaaaa" end with phrases the dictionary already holds, so the decoder has to accept
// duplicates. The Croatian letters are single bytes above 0x7F, which are negative where char is
// signed.
const std::vector<RoundTripCase> kRoundTripCases = {
    {"abaab", "abaab"},
    {"repeated_last_entry", "aaaa"},
    {"repeated_longer_last_entry", "aaaaa"},
    {"one_character", "x"},
    {"croatian_letters", "\xE8\xE6\xF0\x9A\x9E \xC8\xC6\xD0\x8A\x8E \xE8\xE8"},
    {"two_letters", RandomLetters(7, 120, 2)},
    {"sentence", "Ana voli Milovana, a Milovan voli Anu."},
};

class LZ78DialogRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(LZ78DialogRoundTrip, DecompressionShowsTheTypedText) {
    const std::string& text = GetParam().text;
    TempDir dir;
    guitest::MessageBoxRecorder boxes;
    {
        CLZ78KDlg coder;
        // Called before the text is typed and without an input name, so the compressed file is
        // named LZ78Output.zix, the name opened below.
        coder.PrepareFiles(dir.path().string() + "/", true, false);
        guitest::ModalScripts scripts;
        scripts.When(resource::IDD_LZ78K, [&](toolkit::Dialog& running) {
            guitest::TypeText(running, CLZ78KDlg::IDC_INPUT, text);
            // Each step takes at least one character, so the press count is bounded by the text
            // length plus one. The bound ends the loop even if the button never becomes disabled.
            for (std::size_t press = 0; press <= text.size() && guitest::IsEnabled(running, CLZ78KDlg::IDC_KORAK); ++press) {
                guitest::Click(running, CLZ78KDlg::IDC_KORAK);
            }
            EXPECT_FALSE(guitest::IsEnabled(running, CLZ78KDlg::IDC_KORAK));
            guitest::Click(running, toolkit::IDCANCEL);
        });
        coder.DoModal();
    }

    // The coder's dialog has already been destroyed by the end of the block above when this one
    // opens the compressed file.
    CLZ78DDlg decoder;
    decoder.m_strFile = dir.file("LZ78Output.zix");
    ASSERT_TRUE(decoder.LoadFile());
    guitest::ModalScripts scripts;
    scripts.When(kTemplate, [&](toolkit::Dialog& running) {
        // Each record restores at least one character and the end comes with the last record, so
        // presses up to the text length are enough.
        for (std::size_t press = 0; press < text.size() && guitest::IsEnabled(running, kKorak); ++press) {
            guitest::Click(running, kKorak);
        }
        EXPECT_FALSE(guitest::IsEnabled(running, kKorak));
        EXPECT_EQ(guitest::Text(running, kGenerated), text);
        guitest::Click(running, toolkit::IDCANCEL);
    });
    decoder.DoModal();
    // The recorder spans both dialogs: one end message from the coder, then one from the decoder,
    // and nothing else.
    EXPECT_EQ(Boxes(boxes), (std::vector<std::string>{"Razivuvudu: Kraj kompresije upisanog niza", kEndBox}));
}

INSTANTIATE_TEST_SUITE_P(Texts, LZ78DialogRoundTrip, ::testing::ValuesIn(kRoundTripCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
