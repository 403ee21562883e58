// LZ78Decoder without a window (the tag check: tests/methods): the steps through a file with
// what each one shows, every kind of damaged file, and round trips from the
// coder's file back to its text.

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Format.h"
#include "LZ78Coder.h"
#include "CoderRuns.h"
#include "LZ78Decoder.h"
#include "RecordBytes.h"
#include "SeamRecorder.h"
#include "TempDir.h"

namespace {

using testsupport::SeamRecorder;
using testsupport::TempDir;

// Feeds hand-made compressed files to the decoder and checks what each step leaves behind, then
// sends texts through coder and decoder and compares both ends. The first suite writes the bytes
// of a case to a temporary folder, loads them and calls Step once per expected row, ending with
// one extra call that has to stay silent. The second suite lets the coder write its files, reads
// them back as raw bytes, and only then decodes the compressed one. Both watch the message boxes
// through a recorder, because the decoder hands its messages back in the step result and opens no
// box itself.
constexpr auto Record = testsupport::LZ78Record;

// The records spell a, b, aa, b: index 0 adds a lone character, and (1, a) means entry 1, "a",
// followed by a. The last b repeats entry 2, because the text ends there.
const std::string kAbaabFile = "LZ78" + Record(0, 'a') + Record(0, 'b') + Record(1, 'a') + Record(0, 'b');
const std::string kEnd = "LZ78 Dekompresija: Kraj kompresirane datoteke";
const std::string kDamaged = "LZ78 Dekompresija: Kompresirana datoteka je ostecena!";

// Turns the optional message into a list of zero or one line, so an empty list in a table row
// means that the step must report nothing.
std::vector<std::string> Shown(const DecodeResult& step) {
    std::vector<std::string> lines;
    if (step.message) lines.push_back(step.message->caption + ": " + step.message->text);
    return lines;
}

// What the dialog shows after each step.
struct Shows {
    // A record cut short leaves the pair of the step before it here, while a complete record with
    // a bad index does show its own pair.
    std::string pair;
    std::string listLine;  // empty: no line added
    // Row of the entry that the index refers to, counted from zero: index 1 selects row 0. Index 0
    // refers to no entry and gives -1.
    int selectLine;
    // The whole text so far, not just the part this step added.
    std::string generated;
    std::vector<std::string> messages;
    // Also true on the last good record, since the end is reported together with it and not by a
    // further step.
    bool ended;
    bool damaged;
};

struct StepCase {
    const char* name;
    std::string bytes;
    std::vector<Shows> steps;
};

// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// dumping the object's bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// An index may run from 0 to the number of entries made so far. In index_of_the_newest_entry,
// (0,a), (1,b), (2,c) make a, ab, abc, and the text is their sum, "aababc". With one entry
// present, index 2 is already damage. The filler case passes its length, 12, because the literal
// holds zero bytes that would otherwise end the string early. The smallest index is written as a
// subtraction because 0x80000000 does not fit a signed int.
const std::vector<StepCase> kStepCases = {
    {"abaab",
     kAbaabFile,
     {
         {"0   a", "1        a", -1, "a", {}, false, false},
         {"0   b", "2        b", -1, "ab", {}, false, false},
         {"1   a", "3        aa", 0, "abaa", {}, false, false},
         {"0   b", "4        b", -1, "abaab", {kEnd}, true, false},
     }},
    {"single_record", "LZ78" + Record(0, 'x'), {{"0   x", "1        x", -1, "x", {kEnd}, true, false}}},
    {"repeated_last_entry",
     "LZ78" + Record(0, 'a') + Record(1, 'a') + Record(1, 'a'),
     {
         {"0   a", "1        a", -1, "a", {}, false, false},
         {"1   a", "2        aa", 0, "aaa", {}, false, false},
         {"1   a", "3        aa", 0, "aaaaa", {kEnd}, true, false},
     }},
    {"index_of_the_newest_entry",
     "LZ78" + Record(0, 'a') + Record(1, 'b') + Record(2, 'c'),
     {
         {"0   a", "1        a", -1, "a", {}, false, false},
         {"1   b", "2        ab", 0, "aab", {}, false, false},
         {"2   c", "3        abc", 1, "aababc", {kEnd}, true, false},
     }},
    {"filler_bytes_ignored", std::string("LZ78\0\0\0\0q\0\xFF\x01", 12), {{"0   q", "1        q", -1, "q", {kEnd}, true, false}}},
    {"tag_alone_ends_without_decoding", "LZ78", {{"", "", -1, "", {kEnd}, true, false}}},
    {"record_cut_short", "LZ78" + Record(0, 'a').substr(0, 5), {{"", "", -1, "", {kDamaged}, true, true}}},
    {"last_record_cut_short",
     "LZ78" + Record(0, 'a') + Record(1, 'b').substr(0, 7),
     {
         {"0   a", "1        a", -1, "a", {}, false, false},
         {"0   a", "", -1, "a", {kDamaged}, true, true},
     }},
    {"index_above_the_entries_so_far",
     "LZ78" + Record(0, 'a') + Record(2, 'b') + Record(0, 'c'),
     {
         {"0   a", "1        a", -1, "a", {}, false, false},
         {"2   b", "", -1, "a", {kDamaged}, true, true},
     }},
    {"first_index_not_zero", "LZ78" + Record(1, 'a'), {{"1   a", "", -1, "", {kDamaged}, true, true}}},
    {"negative_index", "LZ78" + Record(0, 'a') + Record(-1, 'b'),
     {
         {"0   a", "1        a", -1, "a", {}, false, false},
         {"-1   b", "", -1, "a", {kDamaged}, true, true},
     }},
    {"largest_index", "LZ78" + Record(0x7FFFFFFF, 'a'), {{"2147483647   a", "", -1, "", {kDamaged}, true, true}}},
    {"smallest_index", "LZ78" + Record(-0x7FFFFFFF - 1, 'a'), {{"-2147483648   a", "", -1, "", {kDamaged}, true, true}}},
};

class LZ78DecodeSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(LZ78DecodeSteps, ShowEachStepThenStop) {
    const StepCase& c = GetParam();
    TempDir dir;
    dir.write("ulaz.zix", c.bytes);
    SeamRecorder recorder;
    LZ78Decoder decoder;
    decoder.m_strFile = dir.file("ulaz.zix");
    // An assertion, not an expectation: without a loaded file the step rows below would mean
    // nothing.
    ASSERT_TRUE(decoder.LoadFile());

    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const Shows& expected = c.steps[i];
        const DecodeResult step = decoder.Step();
        EXPECT_EQ(decoder.m_strPair, expected.pair);
        // An empty expected line doubles as "nothing was decoded", so a row needs no separate flag
        // for it.
        EXPECT_EQ(step.decoded, !expected.listLine.empty());
        EXPECT_EQ(step.listLine.value_or(""), expected.listLine);
        // The -1 in rows that decode nothing is only a placeholder and is not compared.
        if (step.decoded) {
            EXPECT_EQ(step.selectLine, expected.selectLine);
        }
        EXPECT_EQ(decoder.m_strGenerated, expected.generated);
        EXPECT_EQ(Shown(step), expected.messages);
        EXPECT_EQ(step.ended, expected.ended);
        EXPECT_EQ(step.damaged, expected.damaged);
    }
    // Every row list ends with a finishing step, so the file must be closed and the dictionary
    // emptied after damage just as after a normal end.
    EXPECT_FALSE(decoder.m_file.IsOpen());
    EXPECT_TRUE(decoder.m_dictionary.empty());

    // Once finished, a step neither reads nor reports anything.
    const DecodeResult after = decoder.Step();
    EXPECT_TRUE(after.ended);
    EXPECT_FALSE(after.decoded);
    EXPECT_FALSE(after.message.has_value());
    EXPECT_TRUE(recorder.boxes.empty());  // the steps show nothing themselves
}

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Files, LZ78DecodeSteps, ::testing::ValuesIn(kStepCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Coder -> compressed file -> decoder gives the text back, and the file and
// the trace hold one record and one line per step.
struct RoundTripCase {
    const char* name;
    std::string text;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

// `size` characters drawn from the `alphabetSize` bytes that start at `first`.
std::string RandomText(unsigned seed, std::size_t size, int first, int alphabetSize) {
    // A fixed seed makes a failure repeatable with the same standard library; the distribution's
    // results may differ between libraries.
    std::mt19937 generator(seed);
    // Both bounds are inclusive, hence the -1: first 'a' with size 2 draws only a and b.
    std::uniform_int_distribution<int> pick(first, first + alphabetSize - 1);
    std::string text;
    for (std::size_t i = 0; i < size; ++i) text += static_cast<char>(pick(generator));
    return text;
}

// All 255 values appear once, so no phrase ever repeats and bytes above 127 go through as well.
std::string EveryNonZeroByte() {
    std::string text;
    for (int value = 1; value < 256; ++value) text += static_cast<char>(value);
    return text;
}

// "aaaaa" splits into a, aa, aa: the text runs out inside a known phrase, so the last entry
// repeats an earlier one.
const std::vector<RoundTripCase> kRoundTripCases = {
    {"one_character", "a"},
    {"abaab", "abaab"},
    {"aaaa_repeats_last_entry", "aaaa"},
    {"aaaaa_repeats_longer_entry", "aaaaa"},
    {"abab", "abab"},
    {"same_byte_256_times", std::string(256, 'z')},
    {"every_nonzero_byte", EveryNonZeroByte()},
    {"two_letters", RandomText(1, 256, 'a', 2)},
    {"four_letters", RandomText(2, 200, 'a', 4)},
    {"random_nonzero_bytes", RandomText(3, 256, 1, 255)},
    {"long_typed_text", RandomText(4, 3000, 'a', 3)},
};

class LZ78RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(LZ78RoundTrip, DecoderGivesTheTextBack) {
    const std::string& text = GetParam().text;
    TempDir dir;
    SeamRecorder recorder;
    std::size_t steps = 0;
    std::string expectedTrace;
    std::vector<std::string> coderEntries;
    {
        // The coder lives only in this block, so it is gone before its files are read back and
        // nothing can remain unwritten in it.
        LZ78Coder coder;
        CodingRequest request;
        request.typedText = text;
        request.outputDirectory = dir.path().string() + "/";
        request.createCompressed = request.writeTrace = true;
        PrepareCoder(coder, request);
        CodeToEnd(coder, [&](const LZ78Pair& pair) {
            // Built from the pairs the steps return, so the trace file is held against the coder's
            // own answers: (1, a) gives "1  a " and a newline.
            expectedTrace += dialogbase::Format("%d  %c \n", pair.index, pair.character);
            ++steps;
        });
        // Copied here because the dictionary disappears with the coder at the end of the block.
        for (const auto& entry : coder.m_dictionary) coderEntries.push_back(entry);
    }
    const std::string file = dir.read("LZ78Output.zix");
    const std::string trace = dir.read("LZ78Output.txt");
    // Four bytes of tag and eight per record: "abaab" takes four steps and 36 bytes.
    EXPECT_EQ(file.size(), 4 + 8 * steps);
    EXPECT_EQ(trace, expectedTrace);

    LZ78Decoder decoder;
    // Each step extends the text by exactly the entry it makes.
    std::vector<std::string> decoderEntries;
    DecodeResult last;
    const DecodeRun run = DecodeToEnd(decoder, dir.file("LZ78Output.zix"), [&](const DecodeResult& step) {
        decoderEntries.push_back(step.appended);
        last = step;
    });
    ASSERT_TRUE(run.loaded);

    EXPECT_EQ(run.steps, steps);
    // The final step must decode a record as well as end the run; an extra, empty step would fail
    // here.
    EXPECT_TRUE(last.decoded);
    EXPECT_FALSE(run.damaged);
    EXPECT_EQ(run.text, text);
    // Compares the entries in order, including a repeated last one, which the joined text alone
    // would not prove.
    EXPECT_EQ(decoderEntries, coderEntries);
    EXPECT_TRUE(recorder.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, LZ78RoundTrip, ::testing::ValuesIn(kRoundTripCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
