// The two LZ77 dialogs driven as the main dialog runs them: members set,
// PrepareFiles / LoadFile called, then the modal run, with "Korak" pressed
// through whole files and the fields, the selection and the message boxes
// read back after each press.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "GuiTest.h"
#include "RecordBytes.h"
#include "Resource.h"
#include "Hex.h"
#include "LZ77DdLG.h"
#include "LZ77KDlg.h"
#include "CurrentDirectory.h"
#include "SeamRecorder.h"
#include "TempDir.h"

namespace {

using guitest::Click;
using guitest::Selection;
using guitest::Text;
using dialogbase::MessageBoxCall;
using dialogbase::MessageIcon;

constexpr int kStepDialog = resource::IDD_LZ77K;
constexpr int kDecompressionDialog = resource::IDD_LZ77D;
// Compared as a whole, so text, title and icon must all match. The step dialog shows it when the
// input has run out, and it is the only box a normal coding run leaves.
const MessageBoxCall kCodingEnd{"Kraj datoteke", "LZ77", MessageIcon::Information};

// One input file in a folder of its own; outputs go to a second folder.
class StepDialogFixture : public testing::Test {
protected:
    // Sets the members the main dialog would set and then opens the files, so a test only has to
    // register its script and call DoModal. The dialog is passed in because several tests need it
    // to outlive the modal run or to end before the files are read.
    void Prepare(CLZ77KDlg& dialog, const std::string& input, bool outputs = true) {
        // Both folders must exist before PrepareFiles runs. Keeping them apart means that an
        // output can't land on the input.
        std::filesystem::create_directory(dir.path() / "in");
        std::filesystem::create_directory(dir.path() / "out");
        testsupport::WriteFileBytes(dir.file("in/ulaz.txt"), input);
        dialog.m_strInFile = "ulaz.txt";
        dialog.m_strInFolder = dir.file("in") + "/";
        // The long-input test depends on these two sizes: at most 128 coded characters stay
        // visible while the whole buffer holds 256.
        dialog.m_nWindowSize = 128;
        dialog.m_nBufferSize = 256;
        // One flag switches both the compressed file and the trace. ASSERT_TRUE needs a void
        // function, and on failure it leaves Prepare, not the calling test.
        ASSERT_TRUE(dialog.PrepareFiles(outputs, outputs, dir.file("out") + "/"));
    }
    std::string Out(const std::string& name) const { return testsupport::ReadFileBytes(dir.file("out/" + name)); }

    // Declared first and so destroyed last: the folder outlives the recorder and the scripts.
    testsupport::TempDir dir;
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
};

// What the step dialog shows after one press.
struct StepView {
    std::string output;     // the output
    std::string coded;      // the coded part
    std::string lookahead;  // the look-ahead buffer
    std::optional<std::pair<int, int>> selected;  // in the coded part
};

// Reads the fields of the running dialog, so it is called inside a modal script. An empty
// selection becomes nullopt, which keeps the caret position out of the comparison.
StepView ViewOf(const toolkit::Dialog& dialog) {
    StepView view{Text(dialog, resource::IDC_LZ77K_OUTPUT), Text(dialog, resource::IDC_LZ77K_CODED), Text(dialog, resource::IDC_LZ77K_LOOKAHEAD), std::nullopt};
    const auto [start, end] = Selection(dialog, resource::IDC_LZ77K_CODED);
    // A selection of (3,4) is kept as a pair, while a bare caret such as (4,4) counts as nothing
    // selected.
    if (start != end) view.selected = std::make_pair(start, end);
    return view;
}

// Compares field by field, so that a failure names the field that differs, and the trace adds
// which press it was.
void ExpectView(const StepView& seen, const StepView& expected, int press) {
    SCOPED_TRACE("press " + std::to_string(press));
    EXPECT_EQ(seen.output, expected.output);
    EXPECT_EQ(seen.coded, expected.coded);
    EXPECT_EQ(seen.lookahead, expected.lookahead);
    EXPECT_EQ(seen.selected, expected.selected);
}

TEST_F(StepDialogFixture, AbracadabraShowsEachTripleWithItsMatchSelected) {
    // The selection follows from the triple. For (2,1,d), "abrac" is already coded, so the match
    // starts at 5 - 2 = 3 and covers 3 to 4. For (7,3,a), 7 - 7 = 0 gives 0 to 3, and 7 + 3 + 1 =
    // 11 uses up the input.
    const std::vector<StepView> expected = {
        {"(0,0,a)", "a", "bracadabra", std::nullopt},
        {"(0,0,b)", "ab", "racadabra", std::nullopt},
        {"(0,0,r)", "abr", "acadabra", std::nullopt},
        {"(3,1,c)", "abrac", "adabra", std::make_pair(0, 1)},
        {"(2,1,d)", "abracad", "abra", std::make_pair(3, 4)},
        {"(7,3,a)", "abracadabra", "", std::make_pair(0, 3)},
    };
    CLZ77KDlg dialog;
    Prepare(dialog, "abracadabra");
    scripts.When(kStepDialog, [&](toolkit::Dialog& running) {
        EXPECT_EQ(Text(running, resource::IDC_LZ77K_OUTPUT), "");
        EXPECT_EQ(Text(running, resource::IDC_LZ77K_CODED), "");
        for (std::size_t press = 0; press < expected.size(); ++press) {
            // Checked before each press, so a box that came too early fails here. The sixth press
            // codes the last character and brings up the end box itself; no seventh press is
            // needed.
            EXPECT_TRUE(boxes.Calls().empty());
            Click(running, resource::IDC_LZ77K_KORAK);
            guitest::ProcessEvents();  // as the event loop would before the user looks
            ExpectView(ViewOf(running), expected[press], static_cast<int>(press) + 1);
            // Eleven characters fit into the 256-character buffer, so nothing slides and the field
            // keeps the whole input.
            EXPECT_EQ(Text(running, resource::IDC_LZ77K_INPUT), "abracadabra");
        }
    });
    // Nobody clicks OK: the dialog ends itself with IDOK once the input is used up.
    EXPECT_EQ(dialog.DoModal(), toolkit::IDOK);
    EXPECT_EQ(boxes.Calls(), std::vector<MessageBoxCall>{kCodingEnd});
    EXPECT_EQ(Out("ulaz.zix"), lz77test::Hex(lz77test::kAbracadabraFile));
    EXPECT_EQ(Out("LZ77Output.txt"), "(0,0,a)\n(0,0,b)\n(0,0,r)\n(3,1,c)\n(2,1,d)\n(7,3,a)\n");
}

// After "a" is coded, the match for the rest goes back 1 and runs for 2, so its second character
// lies in the look-ahead and not in the coded part. Such a match can't be shown there, and no part
// of it is selected. The count works out as 1 + 2 + 1 = 4 characters.
TEST_F(StepDialogFixture, MatchRunningIntoTheLookaheadSelectsNothing) {
    CLZ77KDlg dialog;
    Prepare(dialog, "aaaa");
    scripts.When(kStepDialog, [&](toolkit::Dialog& running) {
        Click(running, resource::IDC_LZ77K_KORAK);
        Click(running, resource::IDC_LZ77K_KORAK);
        ExpectView(ViewOf(running), {"(1,2,a)", "aaaa", "", std::nullopt}, 2);
    });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDOK);
    EXPECT_EQ(boxes.Calls(), std::vector<MessageBoxCall>{kCodingEnd});
}

// Letters only, so that every field shows its whole text.
std::string RandomLetters(std::size_t size, unsigned alphabet, std::uint32_t seed) {
    // The output of mt19937 is fixed by the standard, so a seed gives the same text on each run
    // and platform. A distribution object would not promise that, hence the plain remainder below.
    std::mt19937 random(seed);
    std::string text(size, 'a');
    // An alphabet of 6 gives 'a' to 'f'. It must be at least 1 and at most 26 for the result to
    // stay within the letters.
    for (auto& c : text) c = static_cast<char>('a' + random() % alphabet);
    return text;
}

// Checks each press against the input alone: the fields are a window of the
// input at the position that the triples so far have reached.
TEST_F(StepDialogFixture, LongInputSlidesTheBufferAndSelectsEachMatch) {
    // Far longer than the 256-character buffer, so the buffer has to slide, and with only six
    // letters matches are frequent.
    const std::string input = RandomLetters(1500, 6, 7);
    CLZ77KDlg dialog;
    Prepare(dialog, input);
    // This flag and the counter live outside the script so that the test can prove afterwards that
    // sliding and selecting really happened.
    bool slid = false;
    int selections = 0;
    scripts.When(kStepDialog, [&](toolkit::Dialog& running) {
        std::size_t coded = 0;  // input characters coded so far
        // Each press codes at least the one literal character, so 1500 presses are enough for 1500
        // characters.
        for (int press = 1; coded < input.size() && press <= 1500; ++press) {
            SCOPED_TRACE("press " + std::to_string(press));
            Click(running, resource::IDC_LZ77K_KORAK);
            guitest::ProcessEvents();
            int offset = 0;
            int length = 0;
            char next = 0;
            // The fields of the triple are read back from the screen text. ASSERT leaves only the
            // script lambda, after which the modal run and the checks below it go on.
            ASSERT_EQ(std::sscanf(Text(running, resource::IDC_LZ77K_OUTPUT).c_str(), "(%d,%d,%c)", &offset, &length, &next), 3);
            const std::size_t before = coded;
            // A triple covers its match and the character after it: (7,3,a) moves the position
            // from 7 to 11.
            coded += static_cast<std::size_t>(length) + 1;
            // Must hold before the lines below index the input with this position.
            ASSERT_LE(coded, input.size());
            // Compares the input with itself, so a match that overlaps its own start is checked
            // too: in "aaaa" at position 1 with (1,2), characters 1 to 2 are compared with 0 to 1.
            EXPECT_EQ(input.substr(before, static_cast<std::size_t>(length)),
                      input.substr(before - static_cast<std::size_t>(offset), static_cast<std::size_t>(length)));
            EXPECT_EQ(input[coded - 1], next);

            const std::string codedPart = Text(running, resource::IDC_LZ77K_CODED);
            const std::string lookahead = Text(running, resource::IDC_LZ77K_LOOKAHEAD);
            const std::string buffer = Text(running, resource::IDC_LZ77K_INPUT);
            EXPECT_EQ(buffer, codedPart + lookahead);
            // Guards the unsigned subtraction in the next line, which would wrap if the field
            // showed more than has been coded.
            ASSERT_LE(codedPart.size(), coded);
            // The coded field is the tail of what has been coded so far: it ends at the current
            // position, and only its front may be missing.
            EXPECT_EQ(codedPart, input.substr(coded - codedPart.size(), codedPart.size()));
            EXPECT_EQ(lookahead, input.substr(coded, lookahead.size()));
            // The size rules apply only while input is still waiting outside the buffer. Once the
            // last of it is loaded, the buffer is no longer refilled and the coded part may grow
            // past 128 as it takes over the look-ahead.
            const bool inputLeft = coded + lookahead.size() < input.size();
            if (inputLeft) {
                EXPECT_LE(codedPart.size(), 128u);
                EXPECT_EQ(buffer.size(), 256u);
            }
            // Fewer characters shown than coded means that the front has dropped out of the
            // buffer.
            if (codedPart.size() < coded) slid = true;

            const auto [start, end] = Selection(running, resource::IDC_LZ77K_CODED);
            // Turns the match's position in the input into one in the field. With before 300,
            // offset 40, length 3 and 100 characters shown, the field starts at 304 - 100 = 204
            // and the match at 260, which gives 56. It is signed because a match can start before
            // the visible part after a slide.
            const long long matchInCoded = static_cast<long long>(before) - offset -
                                           static_cast<long long>(coded - codedPart.size());
            // Three outcomes: a match that lies wholly in the visible coded part must be selected
            // exactly, one that runs into the look-ahead must select nothing, and a match of
            // length 0 or one whose start has slid out is not checked.
            if (length >= 1 && length <= offset && matchInCoded >= 0) {
                ++selections;
                EXPECT_EQ(start, matchInCoded);
                EXPECT_EQ(end - start, length);
            } else if (length > offset) {
                EXPECT_EQ(start, end);
            }
        }
        EXPECT_EQ(coded, input.size());
    });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDOK);
    // These two keep the test from passing without having exercised the slide or the selection
    // branch above.
    EXPECT_TRUE(slid);
    EXPECT_GT(selections, 100);
    EXPECT_EQ(boxes.Calls(), std::vector<MessageBoxCall>{kCodingEnd});
}

TEST_F(StepDialogFixture, ZeroByteEndsTheVisibleTextOnly) {
    CLZ77KDlg dialog;
    // The explicit length is needed, since the string would otherwise end at the zero byte and
    // hold only "ab".
    Prepare(dialog, std::string("ab\0ab", 5));
    scripts.When(kStepDialog, [&](toolkit::Dialog& running) {
        Click(running, resource::IDC_LZ77K_KORAK);
        Click(running, resource::IDC_LZ77K_KORAK);
        Click(running, resource::IDC_LZ77K_KORAK);
        // The zero character is shown in quotes as a backslash and a 0, so the triple stays
        // readable and the field's text isn't cut at it.
        EXPECT_EQ(Text(running, resource::IDC_LZ77K_OUTPUT), "(0,0,'\\0')");
        // Three characters are coded, but the field's text stops before the zero. The look-ahead
        // starts after the zero and shows its "ab" in full.
        EXPECT_EQ(Text(running, resource::IDC_LZ77K_CODED), "ab");
        EXPECT_EQ(Text(running, resource::IDC_LZ77K_INPUT), "ab");
        EXPECT_EQ(Text(running, resource::IDC_LZ77K_LOOKAHEAD), "ab");
        // Codes the last two characters as (3,1,b): the 'a' three back, then 'b' as the literal.
        // That the zero byte lies between them shows that only the display stops there, not the
        // coding.
        Click(running, resource::IDC_LZ77K_KORAK);
    });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDOK);
    EXPECT_EQ(Out("LZ77Output.txt"), "(0,0,a)\n(0,0,b)\n(0,0,'\\0')\n(3,1,b)\n");
}

TEST_F(StepDialogFixture, OutputClickExplainsTheTripleBeforeAnyStep) {
    CLZ77KDlg dialog;
    Prepare(dialog, "abc");
    scripts.When(kStepDialog, [&](toolkit::Dialog& running) {
        Click(running, resource::IDC_LZ77K_OUTPUT);
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        EXPECT_EQ(boxes.Calls(), (std::vector<MessageBoxCall>{
                                     {"Prvi broj je relativna udaljenost pronadjenog uzorka\n"
                                      "Drugi broj je duljina pronadjenog uzorka\n"
                                      "Znak je znak koji slijedi nakon nadjenog matcha",
                                      "LZ77", MessageIcon::None}}));
        // The explanation takes no step: the field that was clicked is still empty.
        EXPECT_EQ(Text(running, resource::IDC_LZ77K_OUTPUT), "");
        // No input has been used up, so the script has to close the dialog itself.
        Click(running, toolkit::IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDCANCEL);
}

TEST_F(StepDialogFixture, CancelKeepsWhatWasWritten) {
    {
        // The inner block ends the dialog's life before the files are read, so their final content
        // is what gets compared.
        CLZ77KDlg dialog;
        Prepare(dialog, "abracadabra");
        scripts.When(kStepDialog, [&](toolkit::Dialog& running) {
            Click(running, resource::IDC_LZ77K_KORAK);
            Click(running, resource::IDC_LZ77K_KORAK);
            // Escape must give the same result as the cancel button, IDCANCEL.
            guitest::PressEscape(running);
        });
        EXPECT_EQ(dialog.DoModal(), toolkit::IDCANCEL);
    }
    // The tag, then two records of six bytes. In each, the four zero bytes are offset and length,
    // and the character follows: 61 for 'a', 62 for 'b'.
    EXPECT_EQ(Out("ulaz.zix"), lz77test::Hex("4C 5A 37 37  00 00 00 00 61 CC  00 00 00 00 62 CC"));
    EXPECT_EQ(Out("LZ77Output.txt"), "(0,0,a)\n(0,0,b)\n");
    // The end box belongs to used-up input, so a cancelled run shows none.
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(StepDialogFixture, EmptyInputEndsAtTheFirstPress) {
    CLZ77KDlg dialog;
    Prepare(dialog, "");
    // An empty input is reported while the files are prepared, yet PrepareFiles still returns true
    // and the dialog can run.
    ASSERT_EQ(boxes.Calls(), (std::vector<MessageBoxCall>{
                                 {"Ulazna datoteka je prazna!", "LZ77 Razivuvudu", MessageIcon::Exclamation}}));
    // Drops the warning, so that the check after the modal run sees only the boxes of the dialog
    // itself.
    boxes.Clear();
    scripts.When(kStepDialog, [&](toolkit::Dialog& running) {
        Click(running, resource::IDC_LZ77K_KORAK);
        EXPECT_EQ(Text(running, resource::IDC_LZ77K_OUTPUT), "");
        EXPECT_EQ(Text(running, resource::IDC_LZ77K_INPUT), "");
    });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDOK);
    EXPECT_EQ(boxes.Calls(), std::vector<MessageBoxCall>{kCodingEnd});
    // With no triples the compressed file is just its tag and the trace stays empty.
    EXPECT_EQ(Out("ulaz.zix"), "LZ77");
    EXPECT_EQ(Out("LZ77Output.txt"), "");
}

// The main dialog hands over a bare name, resolved in the current folder
// (where the file-open dialog left it), and an empty output folder.
TEST(DialogsAsTheMainDialogRunsThem, BareNamesInTheCurrentFolder) {
    testsupport::TempDir dir;
    dir.write("abra.txt", "abracadabra");
    // Declared after the folder and so destroyed before it.
    testsupport::CurrentDirectory here(dir.path());
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
    {
        // The coder and its files are gone before the second dialog opens the compressed file.
        CLZ77KDlg coding;
        coding.m_strInFile = "abra.txt";
        coding.m_nWindowSize = 128;
        coding.m_nBufferSize = 256;
        ASSERT_TRUE(coding.PrepareFiles(true, true, ""));
        scripts.When(kStepDialog, [&](toolkit::Dialog& running) {
            // "abracadabra" gives six triples, and the sixth press also ends the dialog.
            for (int press = 0; press < 6; ++press) Click(running, resource::IDC_LZ77K_KORAK);
        });
        EXPECT_EQ(coding.DoModal(), toolkit::IDOK);
    }
    EXPECT_EQ(dir.read("abra.zix"), lz77test::Hex(lz77test::kAbracadabraFile));
    // Each line is seven characters such as "(0,0,a)" plus the newline, and there are six triples.
    EXPECT_EQ(dir.read("LZ77Output.txt").size(), 6u * 8);
    {
        CLZ77DdLG decompression;
        decompression.m_strFile = "abra.zix";
        ASSERT_TRUE(decompression.LoadFile());
        scripts.When(kDecompressionDialog, [&](toolkit::Dialog& running) {
            for (int press = 0; press < 6; ++press) Click(running, resource::IDC_LZ77D_KORAK);
            // Read after the sixth press, the one that also brings up the end box: the text is
            // complete by then.
            EXPECT_EQ(Text(running, resource::IDC_LZ77D_GENERATED), "abracadabra");
        });
        EXPECT_EQ(decompression.DoModal(), toolkit::IDOK);
    }
    // One recorder serves both dialogs, so this also checks the order. The two end boxes differ in
    // title and icon as well as in text.
    EXPECT_EQ(boxes.Calls(),
              (std::vector<MessageBoxCall>{kCodingEnd, {"Zadana datoteka je dekompresirana", "LZ77  Dekompresija",
                                                        MessageIcon::Exclamation}}));
}

// Called as Record(offset, length, character); it builds the bytes of one record, including values
// that the coder would not write.
constexpr auto Record = testsupport::LZ77Record;

struct DecompressionCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the list.
    const char* name;
    std::string file;
    std::vector<std::pair<std::string, std::string>> shown;  // the triple and the text after each decoded press
    std::string endMessage;
};

// GoogleTest finds this by the argument's type and prints the name instead of dumping the bytes of
// the case.
void PrintTo(const DecompressionCase& c, std::ostream* os) { *os << c.name; }

// Must stay above the case list, which uses it while it is being initialised; within one source
// file the order of definition decides.
const std::string kAbracadabra = lz77test::Hex(lz77test::kAbracadabraFile);
// Expected when a whole record can't be read: nothing after the tag, or a record that is cut
// short.
const char* const kUnreadable = "Ne cita dobro iz kompresirane datoteke ili je datoteka prazna!";
// Expected when a record is complete but its offset and length don't fit the text decoded so far.
const char* const kDamaged = "Kompresirana datoteka je ostecena!";

// A full "abracadabra" file has 4 + 6 * 6 = 40 bytes, so 37 bytes leave five whole records and
// three bytes of the sixth. In the damaged cases one character, "a", is decoded first, so an
// offset of 5 points before its start. The valid record for 'c' after that one must not be decoded
// any more.
const std::vector<DecompressionCase> kDecompressionCases = {
    {"abracadabra",
     kAbracadabra,
     {{"(0,0,a)", "a"},
      {"(0,0,b)", "ab"},
      {"(0,0,r)", "abr"},
      {"(3,1,c)", "abrac"},
      {"(2,1,d)", "abracad"},
      {"(7,3,a)", "abracadabra"}},
     "Zadana datoteka je dekompresirana"},
    {"aaaa", "LZ77" + Record(0, 0, 'a') + Record(1, 2, 'a'), {{"(0,0,a)", "a"}, {"(1,2,a)", "aaaa"}},
     "Zadana datoteka je dekompresirana"},
    {"tag_alone", "LZ77", {}, kUnreadable},
    {"cut_inside_the_last_record", kAbracadabra.substr(0, 37),
     {{"(0,0,a)", "a"}, {"(0,0,b)", "ab"}, {"(0,0,r)", "abr"}, {"(3,1,c)", "abrac"}, {"(2,1,d)", "abracad"}},
     kUnreadable},
    {"offset_above_the_text", "LZ77" + Record(0, 0, 'a') + Record(5, 1, 'b') + Record(0, 0, 'c'), {{"(0,0,a)", "a"}},
     kDamaged},
    {"length_with_offset_zero", "LZ77" + Record(0, 0, 'a') + Record(0, 3, 'b'), {{"(0,0,a)", "a"}}, kDamaged},
    {"negative_offset", "LZ77" + Record(0, 0, 'a') + Record(-2, 1, 'b'), {{"(0,0,a)", "a"}}, kDamaged},
    {"negative_length", "LZ77" + Record(0, 0, 'a') + Record(1, -3, 'b'), {{"(0,0,a)", "a"}}, kDamaged},
};

class DecompressionDialog : public testing::TestWithParam<DecompressionCase> {};

TEST_P(DecompressionDialog, ShowsEachRecordAndClosesWithItsMessage) {
    const DecompressionCase& c = GetParam();
    testsupport::TempDir dir;
    dir.write("ulaz.zix", c.file);
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
    CLZ77DdLG dialog;
    dialog.m_strFile = dir.file("ulaz.zix");
    // Succeeds even for the file that is only a tag: faults in the records come to light on the
    // presses.
    ASSERT_TRUE(dialog.LoadFile());
    scripts.When(kDecompressionDialog, [&](toolkit::Dialog& running) {
        EXPECT_EQ(Text(running, resource::IDC_LZ77D_TRIPLE), "");
        EXPECT_EQ(Text(running, resource::IDC_LZ77D_GENERATED), "");
        for (std::size_t press = 0; press < c.shown.size(); ++press) {
            SCOPED_TRACE("press " + std::to_string(press + 1));
            EXPECT_TRUE(boxes.Calls().empty());
            Click(running, resource::IDC_LZ77D_KORAK);
            EXPECT_EQ(Text(running, resource::IDC_LZ77D_TRIPLE), c.shown[press].first);
            EXPECT_EQ(Text(running, resource::IDC_LZ77D_GENERATED), c.shown[press].second);
        }
        // In a good file the press that decodes the last record has already shown the end message.
        // A faulty file needs one more press to run into its bad record.
        if (boxes.Calls().empty()) Click(running, resource::IDC_LZ77D_KORAK);  // the press that finds the fault
    });
    // A damaged file ends the dialog with IDOK just as a complete one does; only the message tells
    // them apart.
    EXPECT_EQ(dialog.DoModal(), toolkit::IDOK);
    EXPECT_EQ(boxes.Calls(),
              (std::vector<MessageBoxCall>{{c.endMessage, "LZ77  Dekompresija", MessageIcon::Exclamation}}));
    // The dialog object still exists here, so the file was closed by the end of the modal run and
    // not by a destructor.
    EXPECT_FALSE(dialog.m_file.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Files, DecompressionDialog, testing::ValuesIn(kDecompressionCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(DecompressionDialogLoad, ForeignFileDoesNotOpenTheDialog) {
    testsupport::TempDir dir;
    // The record itself is well formed, so the tag alone decides that the file is refused.
    dir.write("x.zix", "LZ78" + Record(0, 0, 'a'));
    guitest::MessageBoxRecorder boxes;
    CLZ77DdLG dialog;
    dialog.m_strFile = dir.file("x.zix");
    EXPECT_FALSE(dialog.LoadFile());
    EXPECT_EQ(boxes.Calls(), (std::vector<MessageBoxCall>{
                                 {"Izabrana datoteka nije kompresirana LZ77 metodom", "LZ77 Format", MessageIcon::None}}));
}

TEST(DecompressionDialogCancel, ClosesTheFile) {
    testsupport::TempDir dir;
    dir.write("ulaz.zix", kAbracadabra);
    guitest::ModalScripts scripts;
    CLZ77DdLG dialog;
    dialog.m_strFile = dir.file("ulaz.zix");
    ASSERT_TRUE(dialog.LoadFile());
    scripts.When(kDecompressionDialog, [&](toolkit::Dialog& running) {
        Click(running, resource::IDC_LZ77D_KORAK);
        Click(running, toolkit::IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDCANCEL);
    // The text decoded before the cancel stays in the member after the dialog has closed.
    EXPECT_EQ(dialog.m_strGenerated, "a");
}

// Every byte value but 0, so that the text on screen is the whole text.
std::string RandomBytesWithoutZero(std::size_t size, unsigned alphabet, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    // An alphabet of 255 gives the values 1 to 255. With 256 the sum could reach 256, which the
    // cast would turn into the zero that must not occur.
    for (auto& byte : bytes) byte = static_cast<char>(1 + random() % alphabet);
    return bytes;
}

struct RoundTripCase {
    const char* name;
    std::string input;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the fixture's own.
class DialogRoundTrip : public StepDialogFixture, public testing::WithParamInterface<RoundTripCase> {};

// Pressed through both dialogs: the compressed file that the step dialog
// wrote, decompressed in its dialog, shows the whole input again.
TEST_P(DialogRoundTrip, DecompressionShowsTheInput) {
    const std::string& input = GetParam().input;
    CLZ77KDlg coder;
    Prepare(coder, input);
    scripts.When(kStepDialog, [&](toolkit::Dialog& running) {
        // Each press codes at least one character, so the input's size is an upper bound, and the
        // first box ends the loop earlier.
        for (std::size_t press = 0; press < input.size() && !boxes.Calls().size(); ++press) Click(running, resource::IDC_LZ77K_KORAK);
    });
    EXPECT_EQ(coder.DoModal(), toolkit::IDOK);
    ASSERT_EQ(boxes.Calls(), std::vector<MessageBoxCall>{kCodingEnd});
    // Needed for the second script, whose loop runs only while no box has been recorded.
    boxes.Clear();

    CLZ77DdLG decompression;
    decompression.m_strFile = dir.file("out/ulaz.zix");
    ASSERT_TRUE(decompression.LoadFile());
    std::string shown;
    scripts.When(kDecompressionDialog, [&](toolkit::Dialog& running) {
        for (std::size_t press = 0; press < input.size() && boxes.Calls().empty(); ++press) {
            Click(running, resource::IDC_LZ77D_KORAK);
            // Copied after each press, while the dialog runs, so that the text of the last press
            // remains for the comparison.
            shown = Text(running, resource::IDC_LZ77D_GENERATED);
        }
    });
    EXPECT_EQ(decompression.DoModal(), toolkit::IDOK);
    EXPECT_EQ(boxes.Calls(), (std::vector<MessageBoxCall>{{"Zadana datoteka je dekompresirana", "LZ77  Dekompresija",
                                                           MessageIcon::Exclamation}}));
    // EXPECT_TRUE instead of EXPECT_EQ, so that a failure prints two sizes and not thousands of
    // bytes.
    EXPECT_TRUE(shown == input) << "shown " << shown.size() << " of " << input.size() << " bytes";
}

// Few letters give many matches, and 255 byte values give few. The long run of one character
// brings matches that overlap the text they are producing.
INSTANTIATE_TEST_SUITE_P(Generated, DialogRoundTrip,
                         testing::Values(RoundTripCase{"letters_4000", RandomLetters(4000, 4, 11)},
                                         RoundTripCase{"all_bytes_but_zero_3000", RandomBytesWithoutZero(3000, 255, 12)},
                                         RoundTripCase{"runs_5000", std::string(2500, 'x') + RandomLetters(2500, 2, 13)}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
