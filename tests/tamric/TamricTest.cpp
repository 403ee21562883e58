// tamric run as a process: the verdict lines, the usage lines and the exit
// codes, over the cases where a byte-wise comparison can go wrong.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Process.h"
#include "TempDir.h"

namespace {

using testsupport::RunProcess;
using testsupport::TempDir;

const std::string kSame = " RESULT: Files are the same! \n";
const std::string kDifferent = " RESULT: Files are not the same! \n";
const std::string kUsage = " Bad arguments !!! \n Usage: \n tamric infile outfile \n";

struct CompareCase {
    const char* name;
    std::optional<std::string> first;   // nullopt: the file does not exist
    std::optional<std::string> second;
    bool same;
};

std::string Bytes(std::initializer_list<unsigned char> values) { return std::string(values.begin(), values.end()); }

std::string Large(std::size_t size, std::size_t changeAt = std::string::npos) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + 7) % 256);
    if (changeAt < size) bytes[changeAt] = static_cast<char>(bytes[changeAt] ^ 0x01);
    return bytes;
}

const std::vector<CompareCase> kCases = {
    {"two_empty_files", std::string(), std::string(), true},
    {"equal_text", std::string("abracadabra"), std::string("abracadabra"), true},
    {"first_is_prefix", std::string("abc"), std::string("abcd"), false},
    {"second_is_prefix", std::string("abcd"), std::string("abc"), false},
    {"last_byte_differs", std::string("abcd"), std::string("abce"), false},
    {"first_byte_differs", std::string("xbcd"), std::string("abcd"), false},
    {"ff_bytes_at_same_places", Bytes({0xFF, 'a', 0xFF, 0x00, 0xFF}), Bytes({0xFF, 'a', 0xFF, 0x00, 0xFF}), true},
    {"trailing_ff_is_a_byte", Bytes({'a', 'b', 0xFF}), Bytes({'a', 'b'}), false},
    {"ff_against_missing_end", Bytes({'a', 'b'}), Bytes({'a', 'b', 0xFF}), false},
    {"crlf_against_lf", std::string("one\r\ntwo\r\n"), std::string("one\ntwo\n"), false},
    {"zero_bytes_compared", Bytes({0x00, 0x00, 0x01}), Bytes({0x00, 0x00, 0x02}), false},
    {"missing_against_empty", std::nullopt, std::string(), true},
    {"missing_against_text", std::nullopt, std::string("a"), false},
    {"text_against_missing", std::string("a"), std::nullopt, false},
    {"both_missing", std::nullopt, std::nullopt, true},
    {"large_equal", Large(1'000'003), Large(1'000'003), true},
    {"large_differs_past_first_block", Large(1'000'003), Large(1'000'003, 700'001), false},
    {"large_differs_in_last_byte", Large(1'000'003), Large(1'000'003, 1'000'002), false},
    {"exact_block_then_one_more", Large(262'144), Large(262'145), false},
};

void PrintTo(const CompareCase& c, std::ostream* os) { *os << c.name; }

class TamricCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(TamricCompare, PrintsVerdict) {
    const CompareCase& c = GetParam();
    TempDir dir;
    if (c.first) dir.write("in", *c.first);
    if (c.second) dir.write("out", *c.second);

    const auto result = RunProcess(TAMRIC_BINARY, {dir.file("in"), dir.file("out")});

    EXPECT_EQ(result.out, c.same ? kSame : kDifferent);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TamricCompare, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TamricArguments, WrongCountPrintsUsageAndFails) {
    TempDir dir;
    dir.write("a", "x");
    const std::vector<std::vector<std::string>> argumentLists = {
        {}, {dir.file("a")}, {dir.file("a"), dir.file("a"), dir.file("a")}};
    for (const auto& arguments : argumentLists) {
        const auto result = RunProcess(TAMRIC_BINARY, arguments);
        EXPECT_EQ(result.out, kUsage) << arguments.size() << " arguments";
        EXPECT_EQ(result.exitCode, 1) << arguments.size() << " arguments";
    }
}

TEST(TamricArguments, SameFileTwiceIsSame) {
    TempDir dir;
    dir.write("a", Large(5000));
    const auto result = RunProcess(TAMRIC_BINARY, {dir.file("a"), dir.file("a")});
    EXPECT_EQ(result.out, kSame);
}

}  // namespace
