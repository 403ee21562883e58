// zix's .Z writer and reader in process and as the program: the clears of
// block mode, and a damaged or cut .Z file refused with one message and
// exit 1, without an output file, or restored only up to where it ends.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Codec.h"
#include "Inputs.h"
#include "UnixCompress.h"

namespace {

using testsupport::ProcessResult;
using testsupport::TempDir;
using zixtest::Zix;

// Runs the writer in memory for its report alone: the compressed bytes go into a local sink and
// are dropped. Options are given as {largest code width, block mode}.
wholefile::UnixCompressReport ReportOf(const std::string& input, wholefile::UnixCompressOptions options) {
    wholefile::MemorySource source(input);
    wholefile::StringSink sink;
    return wholefile::CompressUnix(source, sink, options);
}

// Codes of `bits` bits each, least significant bit first, after a header.
std::string FileOfCodes(unsigned flags, const std::vector<std::pair<std::uint32_t, int>>& codes) {
    // The header is the two magic bytes and the flags byte: 0x80 for block mode, with the largest
    // width in the low five bits. The cast is needed because a braced list takes no narrowing from
    // unsigned to char.
    std::string file = {'\x1f', '\x9d', static_cast<char>(flags)};
    std::uint64_t pending = 0;
    int pendingBits = 0;
    for (const auto& [code, bits] : codes) {
        // Each code must fit in its stated width, since nothing masks it and a larger one would
        // run into the bits of the next. At most 7 bits wait here between codes. For 'a' and 'b'
        // of 9 bits, 0x61 goes out and one zero bit waits; 0x62 shifted by 1 then gives 0xC4, and
        // two bits wait.
        pending |= std::uint64_t{code} << pendingBits;
        pendingBits += bits;
        for (; pendingBits >= 8; pendingBits -= 8, pending >>= 8) file += static_cast<char>(pending & 0xFF);
    }
    // A last partial byte is filled up with zero bits at its high end.
    if (pendingBits > 0) file += static_cast<char>(pending & 0xFF);
    return file;
}

TEST(UnixCompressWriter, ClearsInBlockModeWhereTheInputStopsCodingWell) {
    const std::string input = zixtest::EnglishLikeText(400000) + zixtest::RandomBytes(400000, 3);
    // Without block mode there is no clear code, so the same input has to report exactly 0 clears;
    // with it, the change from text to random bytes has to cause at least one.
    EXPECT_GE(ReportOf(input, {16, true}).clears, 1u);
    EXPECT_EQ(ReportOf(input, {16, false}).clears, 0u);
    // Text alone keeps its dictionary: clearing it would only cost.
    EXPECT_EQ(ReportOf(zixtest::EnglishLikeText(1000000), {16, true}).clears, 0u);
    // At 12 bits the dictionary holds at most 4096 codes and fills early in this input, so the
    // round trip covers a full dictionary in both modes.
    for (const bool blockMode : {true, false}) {
        const wholefile::RestoredBytes restored = wholefile::DecompressBytes(wholefile::CompressUnixBytes(input, {12, blockMode}));
        ASSERT_TRUE(restored.report.ok()) << restored.report.problem;
        EXPECT_TRUE(restored.text == input);
    }
}

TEST(UnixCompressWriter, EmptyInputIsTheHeaderAlone) {
    // 0x90 is the block mode flag 0x80 with width 16; 0x09 is width 9 with no flag. No code
    // follows either header.
    EXPECT_EQ(wholefile::CompressUnixBytes("", {16, true}), std::string("\x1f\x9d\x90", 3));
    EXPECT_EQ(wholefile::CompressUnixBytes("", {9, false}), std::string("\x1f\x9d\x09", 3));
}

// The name becomes part of the test's name, so it holds only letters, digits and underscores. The
// problem is the bare message; the test adds the file name before it and the newline after it.
struct DamagedCase {
    const char* name;
    std::string file;
    std::string problem;
};

class DamagedUnixFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedUnixFile, IsRefusedWithOneMessageAndNoOutput) {
    const DamagedCase& c = GetParam();
    TempDir dir;
    dir.write("f.Z", c.file);
    const ProcessResult run = Zix(dir, {"-d", "f.Z", "out"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "zix: f.Z: " + c.problem + "\n");
    EXPECT_FALSE(dir.exists("out"));
    // Listing must find the same damage as restoring, also where it lies in the codes and not in
    // the header.
    const ProcessResult list = Zix(dir, {"-l", "f.Z"});
    EXPECT_EQ(list.exitCode, 1);
    EXPECT_EQ(list.err, "zix: f.Z: " + c.problem + "\n");
}

// Byte positions in the messages count from 0, codes from 1: after two 9-bit codes, code 3 starts
// at bit 18, in byte 3 + 2 = 5. Codes come in groups of eight, and a clear ends its group early:
// the six zeros after 256 fill up 8 * 9 bits = 9 bytes, so the next code is code 3 at byte 3 + 9 =
// 12. After 'a' and 'b' in block mode the only entry is 257, so 258 would still be allowed and 259
// is not. In the last case 9 + 9 + 6 bits make three whole bytes, and the set bit in the six
// cannot be padding.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedUnixFile,
    ::testing::Values(
        DamagedCase{"header_cut", std::string("\x1f\x9d", 2), "cut .Z file: it ends inside its 3-byte header"},
        DamagedCase{"width_8", std::string("\x1f\x9d\x88", 3),
                    "damaged .Z file: byte 3 gives codes of up to 8 bits (a .Z file has 9 to 16)"},
        DamagedCase{"width_17", std::string("\x1f\x9d\x91", 3),
                    "damaged .Z file: byte 3 gives codes of up to 17 bits (a .Z file has 9 to 16)"},
        DamagedCase{"unused_flags", std::string("\x1f\x9d\xf0", 3),
                    "damaged .Z file: byte 3 sets flags the format does not use"},
        DamagedCase{"first_code_not_a_byte", FileOfCodes(0x90, {{300, 9}}),
                    "damaged .Z file: code 1 (at byte 3) is 300, but the first code of the file must be a byte (below "
                    "256)"},
        DamagedCase{"code_after_clear_not_a_byte", FileOfCodes(0x90, {{'a', 9}, {256, 9}, {0, 9}, {0, 9}, {0, 9},
                                                                       {0, 9}, {0, 9}, {0, 9}, {257, 9}}),
                    "damaged .Z file: code 3 (at byte 12) is 257, but the first code after a clear must be a byte "
                    "(below 256)"},
        DamagedCase{"code_beyond_the_dictionary", FileOfCodes(0x90, {{'a', 9}, {'b', 9}, {259, 9}}),
                    "damaged .Z file: code 3 (at byte 5) is 259, beyond the dictionary (its next free code is 258)"},
        DamagedCase{"plain_mode_code_beyond", FileOfCodes(0x10, {{'a', 9}, {258, 9}}),
                    "damaged .Z file: code 2 (at byte 4) is 258, beyond the dictionary (its next free code is 256)"},
        DamagedCase{"bits_after_the_last_code", FileOfCodes(0x90, {{'a', 9}, {'b', 9}, {0x20, 6}}),
                    "cut .Z file: it ends inside code 3 (at byte 5)"}),
    [](const ::testing::TestParamInfo<DamagedCase>& param) { return std::string(param.param.name); });

// A .Z file tells nowhere how long it is: a file cut between its codes is
// a shorter good file. Every cut either is refused or restores the start
// of the text, never other bytes.
TEST(CutUnixFile, IsRefusedOrRestoresOnlyTheTextBeforeTheCut) {
    const std::string text = zixtest::EnglishLikeText(3000) + zixtest::RandomBytes(3000, 9);
    const std::string file = wholefile::CompressUnixBytes(text, {12, true});
    std::size_t refused = 0;
    // Starts at 3, the bare header, which is a good file of an empty text; shorter cuts belong to
    // the header_cut case.
    for (std::size_t length = 3; length < file.size(); ++length) {
        const wholefile::RestoredBytes restored = wholefile::DecompressBytes(std::string_view(file).substr(0, length));
        if (!restored.report.ok()) {
            ++refused;
            continue;
        }
        // Strictly shorter: a cut that is accepted must still have lost text, so a full restore
        // from a cut file fails here too.
        EXPECT_LT(restored.text.size(), text.size()) << length;
        EXPECT_EQ(restored.text, text.substr(0, restored.text.size())) << length;
    }
    // Shows that some cuts fell inside a code and were noticed; otherwise a reader that accepts
    // everything could pass.
    EXPECT_GT(refused, 0u);
}

TEST(UnixCompressCommand, ListsTheCodesWidthsClearsAndTheLzwFileOfTheSameInput) {
    TempDir dir;
    dir.write("in", zixtest::EnglishLikeText(400000) + zixtest::RandomBytes(400000, 3));
    ASSERT_EQ(Zix(dir, {"-c", "lzc", "-b", "12", "in", "in.Z"}).exitCode, 0);
    ASSERT_EQ(Zix(dir, {"-c", "lzw", "in", "in.zix"}).exitCode, 0);
    const ProcessResult list = Zix(dir, {"-l", "in.Z"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_NE(list.out.find("method: lzc (.Z, as compress writes it)\n"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("largest code width: 12 bits, block mode\n"), std::string::npos);
    // With 257 as the first free code, width w lasts up to code 2^w - 256: 512 - 256 = 256, so 10
    // bits start at code 257, then 11 at 769 and 12 at 1793. The return to 9 bits comes from a
    // clear, and its code number is left open because it depends on where the writer clears.
    EXPECT_NE(list.out.find("code widths: 9 bits from code 1, 10 bits from code 257, 11 bits from code 769, 12 bits "
                            "from code 1793, 9 bits from code "),
              std::string::npos)
        << list.out;
    EXPECT_EQ(list.out.find("clears: 0\n"), std::string::npos);
    EXPECT_NE(list.out.find("compressed size: " + std::to_string(dir.read("in.Z").size()) + " bytes\n"),
              std::string::npos);
    EXPECT_NE(list.out.find("restored size: 800000 bytes\n"), std::string::npos);
    EXPECT_NE(list.out.find("32-bit LZW file (zix -c lzw) of the same input: " +
                            std::to_string(dir.read("in.zix").size()) + " bytes\n"),
              std::string::npos);
}

// Wrong arguments end with exit 2, unlike a damaged file, which ends with 1.
TEST(UnixCompressCommand, RefusesOptionsOutsideLzc) {
    TempDir dir;
    dir.write("a", "abc");
    for (const auto& [arguments, problem] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"-c", "lzw", "-b", "12", "a", "b"}, "-b: given only with -c lzc"},
             {{"-c", "lz77", "-C", "a", "b"}, "-C: given only with -c lzc"},
             {{"-c", "lzc", "-b", "8", "a", "b"}, "8: not a code width (choose 9 to 16)"},
             {{"-c", "lzc", "-b", "17", "a", "b"}, "17: not a code width (choose 9 to 16)"},
             {{"-c", "lzc", "-b", "x", "a", "b"}, "x: not a code width (choose 9 to 16)"},
             {{"-c", "lzc", "a", "b", "-b"}, "-b: needs a code width (9 to 16)"},
             {{"-c", "lzc", "-t", "t", "a", "b"}, "-t: lzc writes no trace"}}) {
        const ProcessResult run = Zix(dir, arguments);
        EXPECT_EQ(run.exitCode, 2) << problem;
        // Only the first line of the error output is compared, so more lines may follow the
        // message.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "zix: " + problem);
    }
}

}  // namespace
