// zix's decoders against the step decoders run to their end: on files that
// are whole, damaged, cut short or foreign, zix accepts exactly the files
// the step decoders accept and gives the same text, and refuses exactly the
// ones they call damaged (or cannot load), saying what is wrong.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Codec.h"
#include "Inputs.h"
#include "RecordBytes.h"
#include "SeamRecorder.h"
#include "ZixBombs.h"

namespace {

// The tables' short names for the record and file builders.
constexpr auto Triple = testsupport::LZ77Record;
constexpr auto Pair = testsupport::LZ78Record;
constexpr auto Code = testsupport::LZWRecord;
constexpr auto LZ77 = testsupport::LZ77File;
constexpr auto LZ78 = testsupport::LZ78File;
std::string LZW(std::initializer_list<std::int64_t> codes) { return testsupport::LZWFile(codes); }

// One row judges both decoders. accepted decides which of the last two fields is read: text for a
// whole file, problem for a refused one; the other stays empty.
struct DecodeCase {
    const char* name;
    std::string file;
    bool accepted;
    std::string text;      // when accepted
    // Looked for anywhere in zix's message, not compared whole. An empty string is found in every
    // message, so a refused row needs words here to check anything beyond the verdict.
    std::string problem;   // when refused: words of the message
};

// gtest finds this by argument-dependent lookup, so it has to sit in the namespace of DecodeCase.
// Without it a failing case is shown as the raw bytes of the object.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

// Has to stay above kDecodeCases, whose rows copy and cut it: objects of one file that are built
// at run time are built in the order of their definitions.
const std::string kAbracadabra = testsupport::LZ77Abracadabra();

// Messages count records from 1 and bytes from 0, the 4-byte tag included. LZ77 records take 6
// bytes, so record 6 starts at 4 + 5 * 6 = 34; LZ78 records take 8 and LZW codes 4, so record 2
// and code 3 both start at 12. An LZW code may name the entry just being made: in 65, 66, 256, 258
// the first three give A, B, AB and make 256 = AB and 257 = BA, so 258 is AB plus its own first
// letter, and the text is ABABABA.
const std::vector<DecodeCase> kDecodeCases = {
    // Recognition of the method.
    {"empty_file", "", false, "", "not a compressed file"},
    {"three_bytes_of_a_tag", "LZ7", false, "", "not a compressed file"},
    {"lower_case_tag", "lz77" + Triple(0, 0, 'a'), false, "", "not a compressed file"},
    {"lzw_tag_with_zero", std::string("LZW\0", 4) + Code(65), false, "", "not a compressed file"},
    {"lzw_tag_without_blank", "LZWX" + Code(65), false, "", "not a compressed file"},
    {"ulvent_like_bytes", "\x02\x00\x61\x62", false, "", "not a compressed file"},
    {"lz77_tag_only", "LZ77", true, "", ""},
    {"lz78_tag_only", "LZ78", true, "", ""},
    {"lzw_tag_only", "LZW ", true, "", ""},
    // LZ77.
    {"lz77_abracadabra", kAbracadabra, true, "abracadabra", ""},
    {"lz77_copy_into_itself", LZ77({Triple(0, 0, 'a'), Triple(0, 0, 'b'), Triple(1, 4, 'x')}), true, "abbbbbx", ""},
    {"lz77_offset_the_whole_text", LZ77({Triple(0, 0, 'a'), Triple(0, 0, 'b'), Triple(2, 3, 'c')}), true, "ababac", ""},
    {"lz77_longest_copy", LZ77({Triple(0, 0, 'a'), Triple(1, 32767, 'b')}), true, std::string(32768, 'a') + "b", ""},
    {"lz77_farthest_offset",
     LZ77({Triple(0, 0, 'a'), Triple(0, 0, 'b'), Triple(1, 32767, 'c'), Triple(32767, 3, 'd')}), true,
     "a" + std::string(32768, 'b') + "c" + "bbbd", ""},
    {"lz77_zero_length_any_offset", LZ77({Triple(0, 0, 'a'), Triple(1, 0, 'b')}), true, "ab", ""},
    {"lz77_zero_byte_next", LZ77({Triple(0, 0, '\0'), Triple(1, 2, '\0')}), true, std::string(4, '\0'), ""},
    {"lz77_record_cut_short", kAbracadabra.substr(0, kAbracadabra.size() - 1), false, "", "record 6 (at byte 34) is cut short"},
    {"lz77_one_byte_too_many", kAbracadabra + "x", false, "", "record 7 (at byte 40) is cut short"},
    {"lz77_only_part_of_a_record", "LZ77\x01\x02", false, "", "cut short"},
    {"lz77_negative_offset", LZ77({Triple(0, 0, 'a'), Triple(-1, 0, 'b')}), false, "", "negative"},
    {"lz77_negative_length", LZ77({Triple(0, 0, 'a'), Triple(1, -1, 'b')}), false, "", "negative"},
    {"lz77_offset_before_the_text", LZ77({Triple(0, 0, 'a'), Triple(2, 1, 'b')}), false, "", "before the start"},
    {"lz77_first_record_with_offset", LZ77({Triple(1, 0, 'a')}), false, "", "record 1 (at byte 4) points before"},
    {"lz77_length_with_offset_zero", LZ77({Triple(0, 0, 'a'), Triple(0, 1, 'b')}), false, "", "offset 0"},
    {"lz77_damage_after_good_records", kAbracadabra + Triple(100, 2, 'z') + Triple(0, 0, 'q'), false, "", "record 7"},
    // LZ78.
    {"lz78_abaab", LZ78({Pair(0, 'a'), Pair(0, 'b'), Pair(1, 'a'), Pair(0, 'b')}), true, "abaab", ""},
    {"lz78_repeated_last_entry", LZ78({Pair(0, 'a'), Pair(1, 'a'), Pair(0, 'a')}), true, "aaaa", ""},
    {"lz78_index_of_the_last_entry", LZ78({Pair(0, 'a'), Pair(1, 'b'), Pair(2, 'c'), Pair(3, '\0')}), true,
     std::string("aababcabc\0", 10), ""},
    {"lz78_index_beyond", LZ78({Pair(0, 'a'), Pair(2, 'b')}), false, "", "names entry 2, outside the dictionary of 1"},
    {"lz78_first_index_not_zero", LZ78({Pair(1, 'a')}), false, "", "record 1"},
    {"lz78_negative_index", LZ78({Pair(0, 'a'), Pair(-1, 'b')}), false, "", "entry -1"},
    {"lz78_largest_index", LZ78({Pair(0, 'a'), Pair(0x7FFFFFFF, 'b')}), false, "", "outside"},
    {"lz78_record_cut_short", LZ78({Pair(0, 'a')}) + std::string(3, '\0'), false, "", "record 2 (at byte 12) is cut short"},
    // LZW.
    {"lzw_ABAB", LZW({65, 66, 256}), true, "ABAB", ""},
    {"lzw_code_equal_to_the_size", LZW({65, 256, 65}), true, "AAAA", ""},
    {"lzw_code_of_the_latest_entry", LZW({65, 66, 256, 258}), true, "ABABABA", ""},
    {"lzw_zero_bytes", LZW({0, 256, 0}), true, std::string(4, '\0'), ""},
    {"lzw_first_code_255", LZW({255}), true, "\xff", ""},
    {"lzw_first_code_256", LZW({256}), false, "", "first code must be a byte"},
    {"lzw_code_above_the_size", LZW({65, 66, 258}), false, "", "code 3 (at byte 12) is 258, above the highest code possible there (257)"},
    {"lzw_negative_code", LZW({65, -1}), false, "", "negative (-1)"},
    {"lzw_negative_first_code", LZW({-2}), false, "", "negative"},
    {"lzw_code_cut_short", LZW({65, 66}) + "\x01\x01", false, "", "code 3 (at byte 12) is cut short"},
};

class DecodesAsTheStepDecoders : public ::testing::TestWithParam<DecodeCase> {};

// The file reaches the step decoders by way of the disk and zix as bytes in memory. Both are held
// against the table, not against each other, so a mistake they share shows too.
TEST_P(DecodesAsTheStepDecoders, VerdictAndText) {
    const DecodeCase& c = GetParam();
    // Needs a name to live until the test ends; an unnamed temporary would be gone before the
    // decoders run.
    const testsupport::SeamRecorder quiet;  // the step decoders report in boxes
    testsupport::TempDir dir;
    dir.write("file.zix", c.file);
    const DecodeRun step = DecodeWithMethod(fileformat::MethodOfTag(c.file), dir.file("file.zix"));
    // The step decoders can refuse in two ways, by not loading the file or by meeting damage while
    // they run. zix has one verdict for both.
    const bool stepAccepts = step.loaded && !step.damaged;
    const wholefile::RestoredBytes ours = wholefile::DecompressBytes(c.file);

    // Neither check stops the test, so a failure shows whether one decoder strayed from the table
    // or both did.
    EXPECT_EQ(stepAccepts, c.accepted) << "the step decoders' verdict";
    EXPECT_EQ(ours.report.ok(), c.accepted) << ours.report.problem;
    // Text restored ahead of the damage is not compared: a refused file is judged by its verdict
    // and zix's message alone.
    if (c.accepted) {
        EXPECT_EQ(ours.text, c.text);
        EXPECT_EQ(step.text, c.text);
    } else {
        EXPECT_NE(ours.report.problem.find(c.problem), std::string::npos) << ours.report.problem;
    }
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores; gtest stops the program on any other.
INSTANTIATE_TEST_SUITE_P(Files, DecodesAsTheStepDecoders, ::testing::ValuesIn(kDecodeCases),
                         [](const ::testing::TestParamInfo<DecodeCase>& testInfo) { return std::string(testInfo.param.name); });

// ---- A window smaller than the text ------------------------------------------

// The dictionary decoders keep only a window of the latest text; entries
// older than the window are spelled out along the entries they extend.
// With windows of a few bytes every way of making an entry is taken, and
// the text must be the one the whole text in memory gives.
struct WindowCase {
    // Not unique by itself: each generated input appears once as LZ78 and once as LZW under the
    // same name, and the suite below puts the method in front.
    const char* name;
    std::string file;
    std::string text;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

// The generated inputs make a round trip: zix compresses them, and the input itself is the text
// expected back. The two bombs are built by hand instead, so they do not lean on the compressor.
std::vector<WindowCase> WindowCases() {
    std::vector<WindowCase> cases;
    const std::pair<const char*, std::string> inputs[] = {
        {"english", zixtest::EnglishLikeText(60000)},
        {"random", zixtest::RandomBytes(30000, 3)},
        {"two_letters", zixtest::RandomBytes(40000, 4, 'a', 'b')},
        {"one_letter", std::string(50000, 'x')},
    };
    for (const auto& [name, input] : inputs) {
        cases.push_back({name, wholefile::CompressBytes(fileformat::kLZ78, input).file, input});
        cases.push_back({name, wholefile::CompressBytes(fileformat::kLZW, input).file, input});
    }
    cases.push_back({"lz78_bomb", testsupport::LZ78Bomb(600), std::string(testsupport::BombTextSize(600), 'a')});
    cases.push_back({"lzw_bomb", testsupport::LZWBomb(600), std::string(testsupport::BombTextSize(600), 'a')});
    return cases;
}

class SmallWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(SmallWindow, RestoresTheWholeText) {
    const WindowCase& c = GetParam();
    // At 1 byte nearly every entry is older than the window; at 5000 many entries still lie inside
    // it. All three are smaller than the shortest generated input, 30000 bytes, so the window has
    // to slide.
    for (const std::size_t window : {std::size_t{1}, std::size_t{100}, std::size_t{5000}}) {
        SCOPED_TRACE("window " + std::to_string(window));
        wholefile::MemorySource source(c.file);
        // A new sink for each window, since it gathers all that is written to it and would
        // otherwise still hold the text of the round before.
        wholefile::StringSink text;
        const wholefile::DecodeReport report = wholefile::Decompress(source, text, c.file.size(), wholefile::DecodeWindow{window, 0});
        ASSERT_TRUE(report.ok()) << report.problem;
        EXPECT_EQ(report.restoredBytes, c.text.size());
        // Compared inside EXPECT_TRUE so that a mismatch does not print both texts, which are tens
        // of thousands of bytes long and partly binary.
        EXPECT_TRUE(text.bytes() == c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SmallWindow, ::testing::ValuesIn(WindowCases()),
                         [](const ::testing::TestParamInfo<WindowCase>& test) {
                             // The method is read from the file's own tag. The two cases named
                             // english become lz78_english and lzw_english; the LZ78 bomb becomes
                             // lz78_lz78_bomb.
                             return std::string(test.param.file.substr(0, 4) == "LZ78" ? "lz78_" : "lzw_") +
                                    test.param.name;
                         });

// A damaged record after the window has slid is still refused.
TEST(SmallWindowDamage, IsRefusedAfterASlide) {
    std::string lz78 = testsupport::LZ78Bomb(300);
    // Record 301 names entry 1000 while the dictionary holds only the 300 entries of the records
    // before it.
    testsupport::AppendLE32(lz78, 1000);
    // The letter and three filler bytes complete the 8-byte record. Without them it would be
    // refused as cut short, also as record 301, and the index would go untested.
    lz78 += "b\xCC\xCC\xCC";
    std::string lzw = testsupport::LZWBomb(300);
    // The first code makes no entry and each later one makes one, so at code 301 the highest code
    // possible is 256 + 299 = 555, and 1000 lies above it.
    testsupport::AppendLE32(lzw, 1000);
    for (const std::string& file : {lz78, lzw}) {
        wholefile::MemorySource source(file);
        wholefile::StringSink text;
        const wholefile::DecodeReport report = wholefile::Decompress(source, text, file.size(), wholefile::DecodeWindow{64, 0});
        EXPECT_FALSE(report.ok());
        // The number shows that the 300 good records were decoded first, which gives far more text
        // than the 64-byte window holds.
        EXPECT_NE(report.problem.find("301"), std::string::npos) << report.problem;
    }
}

// ---- Progress ------------------------------------------------------------------

// The text passes unchanged; with no time between lines each write gets its
// line with the total so far, with a long time none does.
TEST(Progress, TellsTheBytesRestoredSoFar) {
    const std::string file = testsupport::LZ78Bomb(3000);
    for (const bool often : {true, false}) {
        SCOPED_TRACE(often ? "a line at every write" : "a line an hour");
        wholefile::StringSink text;
        std::ostringstream err;
        // Stands between the decoder and the text's sink: it passes the bytes on and writes its
        // lines to err, so the two can be checked apart.
        wholefile::ProgressSink progress(text, &err, "bomb.zix",
                                   often ? wholefile::ProgressSink::Clock::duration::zero() : std::chrono::hours(1));
        wholefile::MemorySource source(file);
        const wholefile::DecodeReport report =
            wholefile::Decompress(source, progress, file.size(), wholefile::DecodeWindow{std::size_t{1} << 20, 0});
        ASSERT_TRUE(report.ok()) << report.problem;
        EXPECT_EQ(text.bytes(), std::string(testsupport::BombTextSize(3000), 'a'));
        if (!often) {
            EXPECT_EQ(err.str(), "");
            continue;
        }
        // The window of 1 MiB slides every 512 KiB of the text's 4.5 MB.
        std::istringstream lines(err.str());
        std::string line;
        // Starting from 0 with a strict comparison below, a line that tells of no new bytes fails,
        // the first one included.
        std::uint64_t previous = 0;
        int count = 0;
        while (std::getline(lines, line)) {
            const std::string prefix = "zix: bomb.zix: ";
            // rfind from position 0 can match only at the start of the line. It has to stop the
            // test, because substr and stoull below throw on a line without the prefix and a
            // number.
            ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
            const std::uint64_t total = std::stoull(line.substr(prefix.size()));
            // stoull stops at the first character that is no digit, so the line is built again
            // from the number to check the words after it.
            EXPECT_EQ(line, prefix + std::to_string(total) + " bytes restored so far");
            EXPECT_GT(total, previous);
            previous = total;
            ++count;
        }
        EXPECT_GE(count, 2);
        // The last line must carry the full size, so the final write, shorter than a slide or not,
        // is told as well.
        EXPECT_EQ(previous, testsupport::BombTextSize(3000));
    }
}

// ---- The figures of zix -l --------------------------------------------------

TEST(FileFigures, OfTheAbracadabraFile) {
    wholefile::MemorySource file(kAbracadabra);
    const wholefile::FileFigures figures = wholefile::FiguresOf(file);
    ASSERT_TRUE(figures.report.ok());
    EXPECT_EQ(figures.report.method, kMethodLZ77);
    EXPECT_EQ(figures.report.records, 6u);
    // The tag counts too: 4 + 6 records * 6 bytes = 40.
    EXPECT_EQ(figures.report.compressedBytes, 40u);
    EXPECT_EQ(figures.report.restoredBytes, 11u);
    // a 5, b 2, r 2, c 1, d 1 of 11.
    EXPECT_NEAR(figures.entropy, 2.0403733936, 1e-9);
}

// zix -l counts a restored text in long writes, four tables at a time.
TEST(FileFigures, EntropyOfKnownCounts) {
    wholefile::ByteCounter counter;
    // With nothing counted the total is 0; the entropy must be a plain 0, not the NaN of a
    // division by it.
    EXPECT_EQ(counter.counts().Entropy(), 0.0);
    // Holds counter by reference, so after the assignment of a new counter below it writes to that
    // one.
    const auto write = [&](const std::string& bytes) {
        counter.Write(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    };
    write(std::string(7, 'a'));
    EXPECT_EQ(counter.counts().Entropy(), 0.0);
    // Counts add up over writes: 7 of 14 bytes each, so one bit per byte.
    write(std::string(7, 'b'));
    EXPECT_DOUBLE_EQ(counter.counts().Entropy(), 1.0);
    std::string every;
    // Each of the 256 values comes 24 times, so each has the share 1/256 and the entropy is
    // log2(256) = 8 bits, the highest a byte can have.
    for (int round = 0; round < 24; ++round) {
        for (int value = 0; value < 256; ++value) every += static_cast<char>(value);
    }
    // Without a new counter the 14 bytes from above would stay in: a total of 6158 and 31 times a.
    counter = wholefile::ByteCounter();
    write(every);  // 6144 bytes in one write
    EXPECT_EQ(counter.total(), 6144u);
    EXPECT_EQ(counter.counts().Count('a'), 24u);
    EXPECT_DOUBLE_EQ(counter.counts().Entropy(), 8.0);
    // 4097 is 4 * 1024 + 1, so one byte is left over after the groups of four and must be counted
    // as well.
    write(std::string(4097, 'z'));
    EXPECT_EQ(counter.counts().Count('z'), 24u + 4097u);
}

}  // namespace
