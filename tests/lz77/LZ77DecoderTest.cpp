// Reading LZ77 compressed files back without a window: the tag check, every
// record shown with the text so far, the two ends of a file, and records that
// point outside the text.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "Hex.h"
#include "CoderRuns.h"
#include "LZ77Decoder.h"
#include "RecordBytes.h"
#include "SeamRecorder.h"
#include "TempDir.h"

namespace {

using lz77test::Hex;
using testsupport::SeamRecorder;
using dialogbase::MessageBoxCall;
using dialogbase::MessageIcon;
// How a decoding ends: with its last record, at a short record, at a damaged one.
enum class Outcome { Completed, Unreadable, Damaged };

// Record gives the six bytes of one record from offset, length and character; File puts the tag
// before a list of them. Negative numbers are accepted, which the damaged cases need.
constexpr auto Record = testsupport::LZ77Record;
constexpr auto File = testsupport::LZ77File;

// What the decoder displays after one record: the triple's text and all the text generated so far.
// The defaulted comparison lets whole vectors of these be compared.
struct Shown {
    std::string triple;
    std::string generated;
    bool operator==(const Shown&) const = default;
};

// PrintToString quotes the text and escapes unprintable bytes, so a zero byte is visible in a
// failure message.
void PrintTo(const Shown& s, std::ostream* os) { *os << "{" << testing::PrintToString(s.triple) << ", " << testing::PrintToString(s.generated) << "}"; }

// The list holds only records that were decoded; the one that ends a decoding as unreadable or
// damaged is not in it.
struct DecodeCase {
    const char* name;
    std::string file;
    std::vector<Shown> shown;  // what each decoded record put on display
    Outcome end;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

const char* const kUnreadable = "Ne cita dobro iz kompresirane datoteke ili je datoteka prazna!";
const char* const kDamaged = "Kompresirana datoteka je ostecena!";
const char* const kCompleted = "Zadana datoteka je dekompresirana";

// Must stand above kDecodeCases: both are built at start-up in the order they appear in this file,
// and the table copies this string.
const std::string kAbracadabra = Hex(lz77test::kAbracadabraFile);

// A copy may read characters it has just written: after "ab", (1,4,x) repeats the b four times and
// gives abbbbbx. An offset may equal the text's length, as (2,2,c) after "ab", but not exceed it,
// even when the length is 0. A length with offset 0 is damaged too, while (0,0,c) is a plain
// character. The cut file lacks 2 bytes, so 4 of its last record's 6 remain. Strings with a zero
// byte carry an explicit size, or they would end at it.
const std::vector<DecodeCase> kDecodeCases = {
    {"abracadabra",
     kAbracadabra,
     {{"(0,0,a)", "a"},
      {"(0,0,b)", "ab"},
      {"(0,0,r)", "abr"},
      {"(3,1,c)", "abrac"},
      {"(2,1,d)", "abracad"},
      {"(7,3,a)", "abracadabra"}},
     Outcome::Completed},
    {"copy_runs_into_itself", File({Record(0, 0, 'a'), Record(1, 2, 'a')}), {{"(0,0,a)", "a"}, {"(1,2,a)", "aaaa"}},
     Outcome::Completed},
    {"copy_repeats_the_last_offset_characters", File({Record(0, 0, 'a'), Record(0, 0, 'b'), Record(1, 4, 'x')}),
     {{"(0,0,a)", "a"}, {"(0,0,b)", "ab"}, {"(1,4,x)", "abbbbbx"}},
     Outcome::Completed},
    {"copy_from_the_very_start", File({Record(0, 0, 'a'), Record(0, 0, 'b'), Record(2, 2, 'c')}),
     {{"(0,0,a)", "a"}, {"(0,0,b)", "ab"}, {"(2,2,c)", "ababc"}},
     Outcome::Completed},
    {"offset_without_length_copies_nothing", File({Record(0, 0, 'a'), Record(1, 0, 'b')}),
     {{"(0,0,a)", "a"}, {"(1,0,b)", "ab"}},
     Outcome::Completed},
    {"zero_byte_is_a_character", File({Record(0, 0, '\0'), Record(1, 1, 'z')}),
     {{std::string("(0,0,\0)", 7), std::string(1, '\0')}, {"(1,1,z)", std::string("\0\0z", 3)}},
     Outcome::Completed},
    {"tag_alone", "LZ77", {}, Outcome::Unreadable},
    {"cut_inside_the_last_record", kAbracadabra.substr(0, kAbracadabra.size() - 2),
     {{"(0,0,a)", "a"}, {"(0,0,b)", "ab"}, {"(0,0,r)", "abr"}, {"(3,1,c)", "abrac"}, {"(2,1,d)", "abracad"}},
     Outcome::Unreadable},
    {"offset_above_the_text", File({Record(0, 0, 'a'), Record(2, 1, 'b'), Record(0, 0, 'c')}), {{"(0,0,a)", "a"}},
     Outcome::Damaged},
    {"offset_above_the_text_without_length", File({Record(0, 0, 'a'), Record(2, 0, 'b')}), {{"(0,0,a)", "a"}},
     Outcome::Damaged},
    {"length_with_offset_zero", File({Record(0, 0, 'a'), Record(0, 1, 'b')}), {{"(0,0,a)", "a"}}, Outcome::Damaged},
    {"first_record_copies", File({Record(1, 1, 'a')}), {}, Outcome::Damaged},
    {"negative_offset", File({Record(0, 0, 'a'), Record(-1, 0, 'b')}), {{"(0,0,a)", "a"}}, Outcome::Damaged},
    {"negative_length", File({Record(0, 0, 'a'), Record(1, -1, 'b')}), {{"(0,0,a)", "a"}}, Outcome::Damaged},
    {"largest_negative_values", File({Record(0, 0, 'a'), Record(-32768, -32768, 'b')}), {{"(0,0,a)", "a"}},
     Outcome::Damaged},
};

class LZ77Decoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(LZ77Decoding, ShowsEachRecordAndEndsWithItsMessage) {
    const DecodeCase& c = GetParam();
    testsupport::TempDir dir;
    dir.write("input.zix", c.file);
    SeamRecorder boxes;
    LZ77Decoder decoder;
    std::vector<Shown> shown;
    DecodeResult result;
    // Called after each step. Fields are collected only when the step asks for a refresh, and a
    // message may come only with the step that ends the decoding. The last result is kept for the
    // checks after the run.
    const DecodeRun run = DecodeToEnd(decoder, dir.file("input.zix"), [&](const DecodeResult& step) {
        if (step.refreshFields) shown.push_back({decoder.m_strTriple, decoder.m_strGenerated});
        if (!step.ended) {
            EXPECT_FALSE(step.message.has_value());
        }
        result = step;
    });
    ASSERT_TRUE(run.loaded);
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(result.ended);
    // All three endings must close the file, not just the successful one.
    EXPECT_FALSE(decoder.m_file.IsOpen());
    if (c.end != Outcome::Unreadable) {
        EXPECT_EQ(result.damaged, c.end == Outcome::Damaged);
    }
    const char* text = c.end == Outcome::Completed ? kCompleted : c.end == Outcome::Damaged ? kDamaged : kUnreadable;
    ASSERT_TRUE(result.message.has_value());
    EXPECT_EQ(*result.message, (MessageBoxCall{text, "LZ77  Dekompresija", MessageIcon::Exclamation}));
    // A record that was not decoded leaves the display and the text as they were.
    const std::string last = c.shown.empty() ? std::string() : c.shown.back().generated;
    EXPECT_EQ(decoder.m_strText, last);
    EXPECT_EQ(decoder.m_nTextLength, static_cast<long long>(last.size()));
    // A damaged record is read whole before it is refused, and nothing after it is read: with one
    // record shown, 4 + 6 * 2 = 16 bytes are consumed although a third record follows. In the
    // other endings the whole file counts, including the bytes of a short last record, 38 for the
    // cut file.
    const std::size_t consumed = c.end == Outcome::Damaged ? 4 + 6 * (c.shown.size() + 1) : c.file.size();
    EXPECT_EQ(decoder.m_nBytesRead, static_cast<long long>(consumed));
    // The decoder hands its closing message back in the result and shows nothing itself;
    // displaying it is up to the caller.
    EXPECT_TRUE(boxes.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, LZ77Decoding, testing::ValuesIn(kDecodeCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct TagCase {
    const char* name;
    std::string file;
};

void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }

class LZ77ForeignFile : public testing::TestWithParam<TagCase> {};

// Unlike the endings of a decoding, a wrong tag is reported by LoadFile itself in a message box,
// and the file is closed again.
TEST_P(LZ77ForeignFile, IsRefusedWithTheFormatMessage) {
    testsupport::TempDir dir;
    dir.write("file.zix", GetParam().file);
    SeamRecorder boxes;
    LZ77Decoder decoder;
    decoder.m_strFile = dir.file("file.zix");
    EXPECT_FALSE(decoder.LoadFile());
    EXPECT_EQ(boxes.boxes, (std::vector<MessageBoxCall>{
                               {"Izabrana datoteka nije kompresirana LZ77 metodom", "LZ77 Format", MessageIcon::None}}));
    EXPECT_FALSE(decoder.m_file.IsOpen());
}

// The first two files are too short to hold a tag. The others have a valid record after the wrong
// tag, so the tag alone must cause the refusal. The explicit size of 4 keeps the zero byte in the
// string.
INSTANTIATE_TEST_SUITE_P(Tags, LZ77ForeignFile,
                         testing::Values(TagCase{"empty", ""}, TagCase{"three_letters", "LZ7"},
                                         TagCase{"zero_in_the_tag", std::string("LZ7\0", 4) + Record(0, 0, 'a')},
                                         TagCase{"lower_case", "lz77" + Record(0, 0, 'a')},
                                         TagCase{"other_method", "LZ78" + Record(0, 0, 'a')}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The failure shows only in the return value and the trace. The coder, by contrast, also shows a
// message box for a missing input.
TEST(LZ77DecoderLoad, MissingFileIsTracedWithoutAMessage) {
    testsupport::TempDir dir;
    SeamRecorder boxes;
    LZ77Decoder decoder;
    decoder.m_strFile = dir.file("gone.zix");
    EXPECT_FALSE(decoder.LoadFile());
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(boxes.trace, "File could not be opened " + std::to_string(ENOENT) + "\n");
}

// LoadFile consumes the tag, so the first step starts at the first record. The count of bytes read
// and the real file position must agree at 4 of the 40 bytes, with no text generated yet.
TEST(LZ77DecoderLoad, AcceptsTheTagAndStandsAfterIt) {
    testsupport::TempDir dir;
    dir.write("abra.zix", kAbracadabra);
    LZ77Decoder decoder;
    decoder.m_strFile = dir.file("abra.zix");
    ASSERT_TRUE(decoder.LoadFile());
    EXPECT_EQ(decoder.m_nBytesRead, 4);
    EXPECT_EQ(decoder.m_nFileLength, 40);
    EXPECT_EQ(decoder.m_file.GetPosition(), 4);
    EXPECT_EQ(decoder.m_nTextLength, 0);
}

}  // namespace
