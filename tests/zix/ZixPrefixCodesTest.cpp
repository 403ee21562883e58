// The two codes of single bytes beside the dictionary methods: Huffman's
// lengths against payloads worked out by hand, and the Shannon-Fano figures
// that ulvent's own construction gives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PrefixCodes.h"

namespace {

struct HuffmanCase {
    const char* name;
    std::vector<std::uint64_t> counts;  // of the byte values 0, 1, 2, ...
    std::uint64_t payloadBits;
};

void PrintTo(const HuffmanCase& c, std::ostream* os) { *os << c.name; }

survey::ByteTable Table(const std::vector<std::uint64_t>& counts) {
    survey::ByteTable table{};
    for (std::size_t i = 0; i < counts.size() && i < table.size(); ++i) table[i] = counts[i];
    return table;
}

class Huffman : public ::testing::TestWithParam<HuffmanCase> {};

// The payload is the hand-worked optimum, and with two or more values the
// lengths fill the code exactly (Kraft's sum is 1).
TEST_P(Huffman, GivesTheLeastPayloadWithACompleteCode) {
    const HuffmanCase& c = GetParam();
    const survey::ByteTable counts = Table(c.counts);
    const std::array<unsigned, 256> lengths = survey::HuffmanLengths(counts);
    EXPECT_EQ(survey::PayloadBits(counts, lengths), c.payloadBits);
    std::size_t used = 0;
    double kraft = 0;
    for (std::size_t value = 0; value < 256; ++value) {
        EXPECT_EQ(lengths[value] == 0, counts[value] == 0) << "value " << value;
        if (lengths[value] == 0) continue;
        ++used;
        kraft += 1.0 / static_cast<double>(std::uint64_t{1} << lengths[value]);
    }
    if (used >= 2) {
        EXPECT_DOUBLE_EQ(kraft, 1.0);
    }
}

// abracadabra: a 1, b 2, r 3, c and d 4 bits (or b, r, c, d 3 bits): 23.
// Fibonacci counts 1 1 2 3 5 8: lengths 5 5 4 3 2 1.
INSTANTIATE_TEST_SUITE_P(Counts, Huffman,
                         ::testing::Values(HuffmanCase{"no_bytes", {}, 0}, HuffmanCase{"one_value", {7}, 7},
                                           HuffmanCase{"two_values", {3, 1}, 4},
                                           HuffmanCase{"abracadabra", {5, 2, 2, 1, 1}, 23},
                                           HuffmanCase{"fibonacci", {1, 1, 2, 3, 5, 8}, 45},
                                           HuffmanCase{"every_value_once", std::vector<std::uint64_t>(256, 1), 2048}),
                         [](const ::testing::TestParamInfo<HuffmanCase>& row) { return row.param.name; });

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// abracadabra by ulvent's construction: a b r take 2 bits, c and d 3: 24.
TEST(ShannonFano, TheCodeOfUlventAndItsFile) {
    const survey::ShannonFanoFigures figures = survey::ShannonFanoOf(Bytes("abracadabra"));
    ASSERT_TRUE(figures.lengths.has_value());
    EXPECT_EQ(figures.payloadBits, 24U);
    EXPECT_EQ((*figures.lengths)['a'], 2U);
    EXPECT_EQ((*figures.lengths)['d'], 3U);
    EXPECT_EQ(figures.codedBytes, 11U);
    EXPECT_TRUE(figures.fileBytes.has_value());
    EXPECT_EQ(figures.refusal, "");
}

TEST(ShannonFano, ALoneValueGetsOneBit) {
    const survey::ShannonFanoFigures figures = survey::ShannonFanoOf(Bytes("zzzz"));
    ASSERT_TRUE(figures.lengths.has_value());
    EXPECT_EQ(figures.payloadBits, 4U);
}

TEST(ShannonFano, AByteZeroHasNoCodewordAndIsRefused) {
    const survey::ShannonFanoFigures figures = survey::ShannonFanoOf(Bytes(std::string("ab\0c", 4)));
    EXPECT_FALSE(figures.lengths.has_value());
    EXPECT_FALSE(figures.fileBytes.has_value());
    EXPECT_EQ(figures.refusal, "byte 0 at offset 2; bytes of value 0 cannot be coded");
}

TEST(ShannonFano, CodingStopsAtAByte255) {
    const survey::ShannonFanoFigures figures = survey::ShannonFanoOf(Bytes("ab\xff" "cd"));
    EXPECT_EQ(figures.codedBytes, 2U);
    ASSERT_TRUE(figures.lengths.has_value());
    EXPECT_EQ(figures.payloadBits, 2U);
    EXPECT_EQ((*figures.lengths)['c'], 0U);
}

}  // namespace
