// The LZW decompression dialog driven through its real controls, and round
// trips from a string typed into the step dialog, through its compressed
// file, to the text the decompression dialog rebuilds.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "GuiTest.h"
#include "RecordBytes.h"
#include "Resource.h"
#include "LZWDDlg.h"
#include "LZWDlg.h"
#include "CurrentDirectory.h"
#include "TempDir.h"

namespace {

using testsupport::LZWFile;
using testsupport::CurrentDirectory;
using testsupport::TempDir;

// Drives CLZWDDlg press by press against tables of expected control contents, then decodes what
// the coder's own dialog has written. A test loads a file from a temporary directory, registers a
// script under the dialog's id and calls DoModal, which runs the script while the dialog is open.
// LoadFile has to come before DoModal, and the script has to end with the cancel button so that
// DoModal returns.
enum {
    KORAK = resource::IDC_LZWD_KORAK,
    CANCEL_BUTTON = resource::IDC_LZWD_CANCEL_BUTTON,
    CODE = resource::IDC_LZWD_CODE,
    LIST = resource::IDC_LZWD_TABLE,
    GENERATED = resource::IDC_LZWD_GENERATED,
};

// Caption and text are joined in the form Texts builds. Both strings must stay above kFiles, which
// copies them: namespace-scope objects in one file are initialized in the order of their
// definitions.
const std::string kEnd = "LZW Dekompresija: Kraj kompresirane datoteke";
const std::string kDamaged = "LZW Dekompresija: Kompresirana datoteka je ostecena!";

std::vector<std::string> Texts(const guitest::MessageBoxRecorder& boxes) {
    std::vector<std::string> texts;
    for (const auto& call : boxes.Calls()) texts.push_back(call.caption + ": " + call.text);
    return texts;
}

// `lines` is the whole table after the press, not just the new line, and `selection` is a
// zero-based row, -1 when none is selected.
struct DPress {
    std::string code;
    std::string generated;
    std::vector<std::string> lines;
    int selection;
    std::string message;  // empty: none
};

// The last entry of `presses` must carry the message; in earlier entries the test ignores that
// field and expects no message box.
struct DCase {
    const char* name;
    std::string file;
    std::vector<DPress> presses;
};

void PrintTo(const DCase& c, std::ostream* os) { *os << c.name; }

// A new entry is the previous phrase plus the first character of the current one. In ABAB the
// third code, 256, selects row 256 - 256 = 0 and creates 257 as B + A. In AAAA code 256 comes
// before its entry exists, so it becomes A + A and no row is selected. A bad code that was read
// whole is shown (300), but a single byte of a code leaves 65 in the field.
const std::vector<DCase> kFiles = {
    {"ABAB",
     LZWFile({65, 66, 256}),
     {{"65", "A", {}, -1, ""},
      {"66", "AB", {"256        AB"}, -1, ""},
      {"256", "ABAB", {"256        AB", "257        BA"}, 0, kEnd}}},
    // Code 256 equals the dictionary size at the second press.
    {"AAAA",
     LZWFile({65, 256, 65}),
     {{"65", "A", {}, -1, ""},
      {"256", "AAA", {"256        AA"}, -1, ""},
      {"65", "AAAA", {"256        AA", "257        AAA"}, -1, kEnd}}},
    {"single_code", LZWFile({65}), {{"65", "A", {}, -1, kEnd}}},
    {"header_alone", "LZW ", {{"", "", {}, -1, kEnd}}},
    {"code_beyond_dictionary", LZWFile({65, 300}), {{"65", "A", {}, -1, ""}, {"300", "A", {}, -1, kDamaged}}},
    {"partial_code", LZWFile({65}) + "\x42", {{"65", "A", {}, -1, ""}, {"65", "A", {}, -1, kDamaged}}},
};

class LZWDecompressionDialog : public ::testing::TestWithParam<DCase> {};

// As the main dialog runs it: the file name, LoadFile, then the modal run.
TEST_P(LZWDecompressionDialog, EachPressShowsCodeTextAndTable) {
    const DCase& c = GetParam();
    TempDir dir;
    dir.write("in.zix", c.file);
    guitest::MessageBoxRecorder boxes;
    CLZWDDlg dialog;
    dialog.m_strFile = dir.file("in.zix");
    ASSERT_TRUE(dialog.LoadFile());
    guitest::ModalScripts scripts;
    scripts.When(resource::IDD_LZWD, [&](toolkit::Dialog& running) {
        EXPECT_EQ(guitest::Caption(running), "LZW Dekompresija");
        EXPECT_EQ(guitest::Text(running, CODE), "");
        EXPECT_EQ(guitest::Text(running, GENERATED), "");
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            SCOPED_TRACE("press " + std::to_string(i + 1));
            const DPress& press = c.presses[i];
            // Whatever is typed into the text field is overwritten.
            guitest::TypeText(running, GENERATED, "typed");
            boxes.Clear();
            guitest::Click(running, KORAK);
            EXPECT_EQ(guitest::Text(running, CODE), press.code);
            EXPECT_EQ(guitest::Text(running, GENERATED), press.generated);
            EXPECT_EQ(guitest::ListLines(running, LIST), press.lines);
            EXPECT_EQ(guitest::ListSelection(running, LIST), press.selection);
            // The press that shows the last code also brings the message and disables the button;
            // the end takes no press of its own.
            const bool last = i + 1 == c.presses.size();
            EXPECT_EQ(Texts(boxes), last ? std::vector<std::string>{press.message} : std::vector<std::string>{});
            EXPECT_EQ(guitest::IsEnabled(running, KORAK), !last);
        }
        guitest::Click(running, CANCEL_BUTTON);
    });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDCANCEL);
    EXPECT_FALSE(dialog.m_file.IsOpen());
    EXPECT_TRUE(dialog.m_dictionary.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, LZWDecompressionDialog, ::testing::ValuesIn(kFiles),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// One press of three leaves the decoder short of the end, where it would empty the dictionary
// itself, so closing the dialog has to do it.
TEST(LZWDecompressionDialogClose, CancelButtonFreesTheDictionaryMidWay) {
    TempDir dir;
    dir.write("in.zix", LZWFile({65, 66, 256}));
    CLZWDDlg dialog;
    dialog.m_strFile = dir.file("in.zix");
    ASSERT_TRUE(dialog.LoadFile());
    guitest::ModalScripts scripts;
    scripts.When(resource::IDD_LZWD, [&](toolkit::Dialog& running) {
        guitest::Click(running, KORAK);
        guitest::Click(running, CANCEL_BUTTON);
    });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDCANCEL);
    EXPECT_TRUE(dialog.m_dictionary.empty());
}

struct RoundTripCase {
    const char* name;
    std::string alphabet;
    int length;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

// one_character gives a single code and no table entry, same_letter keeps meeting codes whose
// entry is just being created, and the bytes of croatian_letters lie above 127, where a signed
// char is negative.
const std::vector<RoundTripCase> kRoundTrips = {
    {"one_character", "x", 1},
    {"two_letters", "ab", 120},
    {"same_letter", "a", 80},
    {"printable", " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~",
     256},
    {"croatian_letters", "\x8A\x9A\x8E\x9E\xC8\xE8\xC6\xE6\xD0\xF0", 60},
};

// The length doubles as the seed, so a case repeats its string from run to run. The distribution
// includes both ends, hence size() - 1; an empty alphabet would wrap that round to a huge index.
std::string Generate(const RoundTripCase& c) {
    std::mt19937 random(static_cast<unsigned>(c.length));
    std::uniform_int_distribution<std::size_t> pick(0, c.alphabet.size() - 1);
    std::string text;
    for (int i = 0; i < c.length; ++i) text += c.alphabet[pick(random)];
    return text;
}

class LZWDialogRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(LZWDialogRoundTrip, DecompressionRebuildsTheTypedString) {
    const std::string text = Generate(GetParam());
    TempDir dir;
    CurrentDirectory cwd(dir.path());
    guitest::MessageBoxRecorder boxes;
    {
        CLZWDlg coder;
        coder.PrepareFiles("", true, false);
        guitest::ModalScripts scripts;
        scripts.When(resource::IDD_LZW, [&](toolkit::Dialog& running) {
            guitest::TypeText(running, resource::IDC_LZW_INPUT, text);
            // n characters take at most n codes and one more press for the end. The limit of n + 2
            // keeps a button that is never disabled from looping for ever.
            for (std::size_t press = 0; press <= text.size() + 1 && guitest::IsEnabled(running, resource::IDC_LZW_KORAK); ++press)
                guitest::Click(running, resource::IDC_LZW_KORAK);
            EXPECT_FALSE(guitest::IsEnabled(running, resource::IDC_LZW_KORAK));
            guitest::Click(running, toolkit::IDCANCEL);
        });
        coder.DoModal();
    }
    // A 4-byte header, then 4 bytes a code: 16 bytes hold (16 - 4) / 4 = 3 codes.
    const std::size_t codes = (dir.read("LZWOutput.zix").size() - 4) / 4;

    CLZWDDlg decoder;
    decoder.m_strFile = "LZWOutput.zix";
    ASSERT_TRUE(decoder.LoadFile());
    guitest::ModalScripts scripts;
    scripts.When(resource::IDD_LZWD, [&](toolkit::Dialog& running) {
        for (std::size_t press = 0; press < codes && guitest::IsEnabled(running, KORAK); ++press)
            guitest::Click(running, KORAK);
        EXPECT_FALSE(guitest::IsEnabled(running, KORAK));
        EXPECT_EQ(guitest::Text(running, GENERATED), text);
        // The first code has no phrase before it and creates no entry, so a file of one code
        // leaves the list empty.
        EXPECT_EQ(guitest::ListLines(running, LIST).size(), codes - 1);
        guitest::Click(running, CANCEL_BUTTON);
    });
    decoder.DoModal();
    EXPECT_EQ(Texts(boxes), (std::vector<std::string>{"Razivuvudu: Kraj kompresije upisanog niza", kEnd}));
}

INSTANTIATE_TEST_SUITE_P(Strings, LZWDialogRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
