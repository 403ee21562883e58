// The LZW decoder without a window: what each step shows for the worked
// files, and every kind of damaged file (the checks of LoadFile: tests/methods), which must
// end the decoding with a message and never use a partly read code.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LZWDecoder.h"
#include "RecordBytes.h"
#include "SeamRecorder.h"
#include "TempDir.h"

namespace {

using Box = dialogbase::MessageBoxCall;
using testsupport::LZWFile;
using testsupport::SeamRecorder;
using testsupport::TempDir;

// Plays compressed files through the decoder one step at a time and compares the code shown, the
// text so far, the new list line and the selected row. Good files must report their end together
// with the last code; damaged ones must stop at the faulty code with the text unchanged. Either
// way the decoder closes its file, drops its dictionary and stays silent on further steps.
// Messages come back inside the step result, and MessageOf turns them into boxes so that they can
// be compared whole.
const Box kEnd{"Kraj kompresirane datoteke", "LZW Dekompresija"};
const Box kDamagedBox{"Kompresirana datoteka je ostecena!", "LZW Dekompresija"};

// A box lists the text before the caption, so the two are placed in that order. No message gives
// an empty optional, which lets one comparison cover both presence and content.
std::optional<Box> MessageOf(const DecodeResult& step) {
    if (!step.message) return std::nullopt;
    return Box{step.message->text, step.message->caption};
}

struct Press {
    std::string code;
    std::string generated;
    // Empty on the first press, because an entry needs a phrase before it to extend.
    std::optional<std::string> listLine;
    // The list starts at code 256, so the row is the code minus 256: code 265 selects row 9. It is
    // -1 for codes of the initial table, and for a code that is only now creating its entry.
    int selectLine;
    std::optional<Box> message;
};

struct StepsCase {
    const char* name;
    std::vector<int> codes;
    std::vector<Press> presses;
};

void PrintTo(const StepsCase& c, std::ostream* os) { *os << c.name; }

// Each entry is the previous phrase plus the first character of the current one: in "ABAB", code
// 256 decodes to AB after B and so adds BA as 257. In "AAAA", code 256 is not there yet, so its
// phrase is the previous A plus that same A.
const std::vector<StepsCase> kSteps = {
    {"ABAB",
     {65, 66, 256},
     {{"65", "A", std::nullopt, -1, std::nullopt},
      {"66", "AB", "256        AB", -1, std::nullopt},
      {"256", "ABAB", "257        BA", 0, kEnd}}},
    // Code 256 arrives while the dictionary has 256 entries: it names the
    // entry that this code creates.
    {"AAAA",
     {65, 256, 65},
     {{"65", "A", std::nullopt, -1, std::nullopt},
      {"256", "AAA", "256        AA", -1, std::nullopt},
      {"65", "AAAA", "257        AAA", -1, kEnd}}},
    {"single_code", {65}, {{"65", "A", std::nullopt, -1, kEnd}}},
    {"TOBEORNOT",
     {84, 79, 66, 69, 79, 82, 78, 79, 84, 256, 258, 260, 265, 259, 261, 263},
     {{"84", "T", std::nullopt, -1, std::nullopt},
      {"79", "TO", "256        TO", -1, std::nullopt},
      {"66", "TOB", "257        OB", -1, std::nullopt},
      {"69", "TOBE", "258        BE", -1, std::nullopt},
      {"79", "TOBEO", "259        EO", -1, std::nullopt},
      {"82", "TOBEOR", "260        OR", -1, std::nullopt},
      {"78", "TOBEORN", "261        RN", -1, std::nullopt},
      {"79", "TOBEORNO", "262        NO", -1, std::nullopt},
      {"84", "TOBEORNOT", "263        OT", -1, std::nullopt},
      {"256", "TOBEORNOTTO", "264        TT", 0, std::nullopt},
      {"258", "TOBEORNOTTOBE", "265        TOB", 2, std::nullopt},
      {"260", "TOBEORNOTTOBEOR", "266        BEO", 4, std::nullopt},
      {"265", "TOBEORNOTTOBEORTOB", "267        ORT", 9, std::nullopt},
      {"259", "TOBEORNOTTOBEORTOBEO", "268        TOBE", 3, std::nullopt},
      {"261", "TOBEORNOTTOBEORTOBEORN", "269        EOR", 5, std::nullopt},
      {"263", "TOBEORNOTTOBEORTOBEORNOT", "270        RNO", 7, kEnd}}},
};

class LZWDecoderSteps : public ::testing::TestWithParam<StepsCase> {};

TEST_P(LZWDecoderSteps, EachPressShowsCodeTextEntryAndSelection) {
    const StepsCase& c = GetParam();
    TempDir dir;
    dir.write("in.zix", LZWFile(c.codes));
    SeamRecorder seams;
    LZWDecoder decoder;
    decoder.m_strFile = dir.file("in.zix");
    ASSERT_TRUE(decoder.LoadFile());

    for (std::size_t i = 0; i < c.presses.size(); ++i) {
        SCOPED_TRACE("press " + std::to_string(i + 1));
        const Press& expected = c.presses[i];
        const DecodeResult step = decoder.Step();
        EXPECT_EQ(decoder.m_strCode, expected.code);
        EXPECT_EQ(decoder.m_strGenerated, expected.generated);
        EXPECT_EQ(step.listLine, expected.listLine);
        EXPECT_EQ(step.selectLine, expected.selectLine);
        // Only the first press leaves the list selection alone; later ones set or clear it, even
        // when the row is -1.
        EXPECT_EQ(step.changeSelection, i > 0);
        EXPECT_EQ(MessageOf(step), expected.message);
        // The end and its message always arrive in the same step, so one expectation decides both.
        EXPECT_EQ(step.ended, expected.message.has_value());
    }
    EXPECT_TRUE(decoder.m_bEnd);
    EXPECT_FALSE(decoder.m_file.IsOpen());
    EXPECT_TRUE(decoder.m_dictionary.empty());

    // After the end a press does nothing.
    const DecodeResult after = decoder.Step();
    EXPECT_FALSE(after.message);
    EXPECT_FALSE(after.listLine);
    // Dropping the dictionary must not touch the decoded text, which stays for display.
    EXPECT_EQ(decoder.m_strGenerated, c.presses.back().generated);
    EXPECT_TRUE(seams.boxes.empty());  // the decoder leaves showing them to the dialog
}

INSTANTIATE_TEST_SUITE_P(Files, LZWDecoderSteps, ::testing::ValuesIn(kSteps),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct DamagedCase {
    const char* name;
    std::string content;
    int goodPresses;          // presses that decode normally before the fault
    std::string code;         // the code shown when the fault is reported
    Box box;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

// Appends raw bytes after whole codes; a tail shorter than four bytes makes a code that is cut
// short.
std::string WithTail(const std::vector<int>& codes, const std::string& tail) { return LZWFile(codes) + tail; }

// The first code must lie in the initial table, 0 to 255. Later ones may go up to the current
// dictionary size: after 65 and 66 there are 257 entries, so 257 would still be legal and 258 is
// damage. A rejected code is shown, but a partly read one is not, so the display keeps "66" or
// stays empty. One tail passes its length because it contains zero bytes.
const std::vector<DamagedCase> kDamaged = {
    // A file with no code at all ends at the first press, decoding nothing.
    {"header_alone", "LZW ", 0, "", kEnd},
    {"partial_first_code", WithTail({}, "\x41"), 0, "", kDamagedBox},
    {"partial_code_after_good_ones", WithTail({65, 66}, std::string("\x42\0\0", 3)), 2, "66", kDamagedBox},
    {"first_code_outside_initial_table", LZWFile({256, 65}), 0, "256", kDamagedBox},
    {"first_code_negative", LZWFile({-1}), 0, "-1", kDamagedBox},
    {"code_beyond_dictionary", LZWFile({65, 257}), 1, "257", kDamagedBox},
    {"code_beyond_grown_dictionary", LZWFile({65, 66, 258}), 2, "258", kDamagedBox},
    {"largest_code", LZWFile({65, 0x7FFFFFFF}), 1, "2147483647", kDamagedBox},
    {"negative_code", LZWFile({65, -2147483647 - 1}), 1, "-2147483648", kDamagedBox},
};

class LZWDecoderDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(LZWDecoderDamaged, EndsWithAMessageAndKeepsTheTextSoFar) {
    const DamagedCase& c = GetParam();
    TempDir dir;
    dir.write("in.zix", c.content);
    SeamRecorder seams;
    LZWDecoder decoder;
    decoder.m_strFile = dir.file("in.zix");
    ASSERT_TRUE(decoder.LoadFile());

    for (int i = 0; i < c.goodPresses; ++i) {
        const DecodeResult step = decoder.Step();
        // Stops the test at once, since a message this early would mean that the fault was met
        // before the press meant to find it.
        ASSERT_FALSE(step.message) << "press " << i + 1;
    }
    // Text and entry count are taken before the faulty press, because that press empties the
    // dictionary.
    const std::string textBefore = decoder.m_strGenerated;
    const std::size_t entriesBefore = decoder.m_dictionary.size();

    const DecodeResult step = decoder.Step();

    EXPECT_EQ(MessageOf(step), c.box);
    EXPECT_TRUE(step.ended);
    EXPECT_FALSE(step.listLine);
    EXPECT_EQ(decoder.m_strCode, c.code);
    EXPECT_EQ(decoder.m_strGenerated, textBefore);
    // Holds even with no good press, so loading alone has filled the initial table. That makes the
    // emptiness checked next the work of the faulty press.
    EXPECT_GE(entriesBefore, 256u);
    EXPECT_TRUE(decoder.m_dictionary.empty());
    EXPECT_FALSE(decoder.m_file.IsOpen());
    EXPECT_TRUE(decoder.m_bEnd);
    // The fault is reported once; another press must not repeat the message.
    EXPECT_FALSE(decoder.Step().message);
}

INSTANTIATE_TEST_SUITE_P(Files, LZWDecoderDamaged, ::testing::ValuesIn(kDamaged),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The dialog is only run after a successful LoadFile; a step without one
// must still do nothing harmful.
TEST(LZWDecoderUnloaded, StepWithoutAFileEndsQuietly) {
    LZWDecoder decoder;
    const DecodeResult step = decoder.Step();
    EXPECT_TRUE(step.ended);
    // Differs from a loaded file without codes, which does report its end on the first press.
    EXPECT_FALSE(step.message);
    EXPECT_TRUE(decoder.m_bEnd);
}

}  // namespace
