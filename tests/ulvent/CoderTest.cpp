// ShannonFanoCoder in memory: the code it builds, round trips over generated
// texts, and compressed files with damage of every kind.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "BitStream.h"
#include "Console.h"
#include "ShannonFanoCoder.h"

namespace {

using shannonfano::CodingError;
using ulvent::ShannonFanoCoder;
using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// `k` is a position in the coder's table, not a byte value. The length decides how many entries of
// codeBits[k] are read; a length of 0 gives the empty string.
std::string CodewordOf(const ShannonFanoCoder& coder, std::size_t k) {
    std::string word;
    for (std::size_t b = 0; b < static_cast<std::size_t>(coder.codeLength[k]); ++b) {
        word += coder.codeBits[k][b] ? '1' : '0';
    }
    return word;
}

// ---- The code built from a source --------------------------------------

struct TableRow {
    int symbol;
    int count;
    std::string codeword;
};

// One source and the table expected for it. With addEndSymbol the table gets an extra row for
// symbol 255 with count 1, which also raises totalCount by one: 11 becomes 12 for abracadabra.
struct CodeCase {
    const char* name;
    std::string source;
    bool addEndSymbol;
    std::vector<TableRow> table;  // in table order
    int totalCount;
};

// GoogleTest finds this overload through the namespace of CodeCase and prints the case's name in
// messages instead of the raw bytes of the struct.
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

// Rows go by falling count and, for equal counts, by rising byte value. A symbol alone in the
// table has an empty codeword at this stage. Counting stops at a byte 255, so abca, 255, zzzz
// gives a total of 4. The literal "\xFF" "abc" is split because a, b and c are hex digits and
// would otherwise be read into the escape.
const std::vector<CodeCase> kCodeCases = {
    {"abracadabra",
     "abracadabra",
     false,
     {{'a', 5, "00"}, {'b', 2, "01"}, {'r', 2, "11"}, {'c', 1, "100"}, {'d', 1, "101"}},
     11},
    {"abracadabra_with_end_symbol",
     "abracadabra",
     true,
     {{'a', 5, "00"}, {'b', 2, "01"}, {'r', 2, "100"}, {'c', 1, "101"}, {'d', 1, "110"}, {255, 1, "111"}},
     12},
    {"abc", "abc", false, {{'a', 1, "1"}, {'b', 1, "00"}, {'c', 1, "01"}}, 3},
    {"ab", "ab", false, {{'a', 1, "0"}, {'b', 1, "1"}}, 2},
    {"aaabbc", "aaabbc", false, {{'a', 3, "0"}, {'b', 2, "10"}, {'c', 1, "11"}}, 6},
    {"abcd", "abcd", false, {{'a', 1, "00"}, {'b', 1, "01"}, {'c', 1, "10"}, {'d', 1, "11"}}, 4},
    {"ties_in_byte_order", "dcba", false, {{'a', 1, "00"}, {'b', 1, "01"}, {'c', 1, "10"}, {'d', 1, "11"}}, 4},
    {"one_distinct_byte", "aaaa", false, {{'a', 4, ""}}, 4},
    {"one_distinct_byte_with_end_symbol", "aaaa", true, {{'a', 4, "0"}, {255, 1, "1"}}, 5},
    {"empty_source", "", false, {}, 0},
    {"empty_source_with_end_symbol", "", true, {{255, 1, ""}}, 1},
    {"byte_255_ends_the_input", "abca\xFFzzzz", false, {{'a', 2, "0"}, {'b', 1, "10"}, {'c', 1, "11"}}, 4},
    {"byte_255_first", "\xFF" "abc", true, {{255, 1, ""}}, 1},
};

class CodeConstruction : public ::testing::TestWithParam<CodeCase> {};

// The steps share the coder's state and run in this order: clear it, count the source, sort the
// table, then derive the codewords from the sorted table.
TEST_P(CodeConstruction, GivesTheTable) {
    const CodeCase& c = GetParam();
    ShannonFanoCoder coder;
    coder.reset();
    coder.countSymbolsIn(ToBytes(c.source), c.addEndSymbol);
    coder.sortByProbability();
    coder.buildCodes();

    // An assertion rather than an expectation, because the loop below indexes the coder's table
    // with the expected size.
    ASSERT_EQ(coder.symbolCount, static_cast<int>(c.table.size()));
    EXPECT_EQ(coder.totalCount, c.totalCount);
    for (std::size_t k = 0; k < c.table.size(); ++k) {
        EXPECT_EQ(coder.symbols[k], c.table[k].symbol) << "position " << k;
        EXPECT_EQ(coder.counts[k], c.table[k].count) << "position " << k;
        EXPECT_EQ(CodewordOf(coder, k), c.table[k].codeword) << "position " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CodeConstruction, ::testing::ValuesIn(kCodeCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(EndSymbol, AloneHasProbabilityOne) {
    ShannonFanoCoder coder;
    coder.reset();
    coder.countSymbolsIn({}, true);
    ASSERT_EQ(coder.symbolCount, 1);
    EXPECT_EQ(coder.probability[0], 1.0f);
}

// ---- Generated texts ------------------------------------------------------

// Text whose byte values follow `counts` (value v+1 occurs counts[v] times),
// in a shuffled order.
Bytes TextWithCounts(const std::vector<int>& counts, unsigned seed) {
    Bytes text;
    for (std::size_t v = 0; v < counts.size(); ++v) {
        // Values start at v + 1, so byte 0, which cannot be coded, does not occur. A list of 254
        // counts ends at value 254, just below the end byte 255.
        text.insert(text.end(), static_cast<std::size_t>(counts[v]), static_cast<std::uint8_t>(v + 1));
    }
    std::mt19937 random(seed);
    std::shuffle(text.begin(), text.end(), random);
    return text;
}

// `length` bytes drawn from `alphabetSize` values chosen at random in 1..254.
Bytes RandomText(std::size_t alphabetSize, std::size_t length, unsigned seed) {
    // `alphabetSize` has to be 1 to 254: 0 would divide by zero in the modulo below, and a larger
    // number would make resize() append zero bytes. A short text need not contain all the chosen
    // values.
    std::mt19937 random(seed);
    std::vector<std::uint8_t> values;
    for (int v = 1; v <= 254; ++v) values.push_back(static_cast<std::uint8_t>(v));
    std::shuffle(values.begin(), values.end(), random);
    values.resize(alphabetSize);
    Bytes text(length);
    for (auto& b : text) b = values[random() % alphabetSize];
    return text;
}

// Counts that halve along the table: rare symbols among frequent ones, which
// get codewords longer than 15 bits.
std::vector<int> GeometricCounts(int top, int symbols) {
    std::vector<int> counts;
    // The shift stops at 30, below the width of int, and the maximum keeps each count at 1 or
    // more. From 65535 the counts run 65535, 32767, 16383 and so on, reach 1 at k = 15 and stay
    // there.
    for (int k = 0; k < symbols; ++k) counts.push_back(std::max(1, top >> std::min(k, 30)));
    return counts;
}

Bytes Repeated(const std::string& unit, std::size_t times) {
    Bytes text;
    for (std::size_t i = 0; i < times; ++i) text.insert(text.end(), unit.begin(), unit.end());
    return text;
}

Bytes Join(Bytes first, const Bytes& second, const Bytes& third) {
    first.insert(first.end(), second.begin(), second.end());
    first.insert(first.end(), third.begin(), third.end());
    return first;
}

struct TextCase {
    const char* name;
    // The text is made when the test runs, so the large ones are not all held in memory from
    // program start.
    std::function<Bytes()> make;
    int minLongestCodeword = 0;  // what the case is there to exercise
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// The cases with two values use one bit per letter, so 7, 8 and 9 letters end the code just
// before, on and just after a byte boundary. In the last case 8 + 56 + 174696 = 174760 letters of
// 3 bits make the 524280 bits.
const std::vector<TextCase> kTextCases = {
    {"one_byte", [] { return ToBytes("x"); }},
    {"one_value_many_times", [] { return Bytes(1000, 'q'); }},
    {"one_value_on_a_byte_boundary", [] { return Bytes(16, 'q'); }},
    {"two_values_7_bits", [] { return ToBytes("abababa"); }},
    {"two_values_8_bits", [] { return ToBytes("abababab"); }},
    {"two_values_9_bits", [] { return ToBytes("ababababa"); }},
    {"three_values_random", [] { return RandomText(3, 777, 1); }},
    {"printable_random", [] { return RandomText(95, 5000, 2); }},
    {"all_254_values_random", [] { return RandomText(254, 20000, 3); }},
    {"all_254_values_once", [] { return TextWithCounts(std::vector<int>(254, 1), 4); }},
    {"skewed_two_values", [] { return TextWithCounts({65535, 1}, 5); }},
    {"zero_bytes_in_stream", [] { return Repeated(std::string(40, 'a') + "b", 500); }},
    {"largest_counts", [] { return TextWithCounts({65535, 65535, 65535}, 6); }},
    {"geometric_counts", [] { return TextWithCounts(GeometricCounts(65535, 40), 7); }, 18},
    {"geometric_counts_many_symbols", [] { return TextWithCounts(GeometricCounts(30000, 254), 8); }, 16},
    // 524280 bits: 65536 stream bytes, the last one the extra zero byte.
    // The leading a's (codeword 000) give zero bytes before it.
    {"stream_at_the_limit", [] { return Join(Bytes(8, 'a'), Repeated("bcdefgh", 8), Repeated("abcdefgh", 21837)); }},
};

class RoundTrip : public ::testing::TestWithParam<TextCase> {};

TEST_P(RoundTrip, ExpandsToTheSource) {
    const Bytes text = GetParam().make();

    ShannonFanoCoder compressor;
    compressor.reset();
    compressor.countSymbolsIn(text, false);
    compressor.sortByProbability();
    compressor.buildCodes();
    const int longest = *std::max_element(compressor.codeLength.begin(), compressor.codeLength.end());
    // Checked before the round trip, so that a text which no longer produces long codewords fails
    // here instead of passing without exercising them.
    ASSERT_GE(longest, GetParam().minLongestCodeword);
    const Bytes file = compressor.compressText(text);

    // A second coder, so the expansion can draw on nothing but the file's bytes.
    ShannonFanoCoder expander;
    expander.reset();
    EXPECT_EQ(expander.expandImage(file), text);

    // Both sides must have built the same code from the same counts.
    ASSERT_EQ(expander.symbolCount, compressor.symbolCount);
    for (std::size_t k = 0; k < static_cast<std::size_t>(compressor.symbolCount); ++k) {
        EXPECT_EQ(expander.symbols[k], compressor.symbols[k]);
        // Exact equality is intended: both sides compute from the same counts, and a rounding
        // difference could move a split in the table and with it the codewords.
        EXPECT_EQ(expander.probability[k], compressor.probability[k]);
        EXPECT_EQ(CodewordOf(expander, k), CodewordOf(compressor, k));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, RoundTrip, ::testing::ValuesIn(kTextCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(RandomRoundTrip, ManyAlphabetsAndLengths) {
    std::mt19937 random(2024);
    for (int run = 0; run < 300; ++run) {
        // Adding 1 keeps the alphabet at 1 to 254 values and the length on the next line at 1 to
        // 3000, so neither is empty. The first failing run ends the test and reports both numbers.
        const std::size_t alphabet = 1 + random() % 254;
        const std::size_t length = 1 + random() % 3000;
        const Bytes text = RandomText(alphabet, length, static_cast<unsigned>(random()));
        ShannonFanoCoder compressor;
        compressor.reset();
        compressor.countSymbolsIn(text, false);
        compressor.sortByProbability();
        compressor.buildCodes();
        const Bytes file = compressor.compressText(text);
        ShannonFanoCoder expander;
        expander.reset();
        ASSERT_EQ(expander.expandImage(file), text) << "alphabet " << alphabet << ", length " << length;
    }
}

// The stream layer takes codewords of any length: here a code of lengths 1
// to 40 (0, 10, 110, ...), past the 32-bit pieces of the encoder and the
// 11-bit look-up of the decoder.
TEST(BitStream, CodewordsOfUpTo40Bits) {
    shannonfano::StreamEncoder encoder;
    shannonfano::DecodeTree tree;
    tree.clear();
    for (int length = 1; length <= 40; ++length) {
        std::vector<std::uint8_t> bits(static_cast<std::size_t>(length), 1);
        // Lengths 1 to 39 are ones closed by a zero, and length 40 is all ones. No codeword starts
        // another, and every bit sequence leads to a codeword. The symbol is the length itself, so
        // the text below draws from 1 to 40.
        if (length < 40) bits.back() = 0;
        encoder.setCodeword(static_cast<std::uint8_t>(length), bits);
        tree.addCodeword(bits, static_cast<std::uint8_t>(length));
    }
    Bytes text;
    std::mt19937 random(40);
    for (int i = 0; i < 3000; ++i) text.push_back(static_cast<std::uint8_t>(1 + random() % 40));

    // At 40 bits at most, 3000 symbols need no more than 120000 bits or 15000 bytes, so the limit
    // passed here is not what this test reaches.
    ASSERT_TRUE(encoder.encode(text, 1 << 20));
    const shannonfano::CodedStream stream = encoder.finish();
    // The last byte counts only with its used bits: 20 bits lie in three bytes, (3 - 1) * 8 + 4. A
    // code that ends on a byte boundary has a further byte with 0 bits, which the same formula
    // covers.
    const std::uint64_t codeBits = (stream.bytes.size() - 1) * 8 + static_cast<std::uint64_t>(stream.bitsInLastByte);
    EXPECT_EQ(tree.decode(stream.bytes, codeBits, text.size()).bytes, text);
}

// ---- Sources the format cannot carry -------------------------------------

TEST(StreamLimit, OneRoundPastTheLimit) {
    // Eight equally frequent values get 3 bits each: 21846 rounds need
    // 524304 bits, a stream of 65539 bytes.
    const Bytes text = Repeated("abcdefgh", 21846);
    ShannonFanoCoder coder;
    coder.reset();
    coder.countSymbolsIn(text, false);
    coder.sortByProbability();
    coder.buildCodes();
    // Only this call may throw. Each count is 21846, well within 16 bits, so the length of the
    // stream is the reason for the refusal.
    EXPECT_THROW(coder.compressText(text), CodingError);
}

// The eight codewords 000 to 111 fill three bytes, 05 39 77 in hex, none of them zero. 21845
// rounds give 65535 such bytes, and the extra zero byte is 65536 places from the start, one more
// than a 16-bit gap can hold. The round trip at the limit avoids this with zero bytes near its
// start.
TEST(StreamLimit, GapPastSixteenBits) {
    // 65536 stream bytes of which only the last, the extra one, is zero.
    const Bytes text = Repeated("abcdefgh", 21845);
    ShannonFanoCoder coder;
    coder.reset();
    coder.countSymbolsIn(text, false);
    coder.sortByProbability();
    coder.buildCodes();
    EXPECT_THROW(coder.compressText(text), CodingError);
}

// ---- Damaged files: never out of bounds, never stuck ----------------------

Bytes CompressedFileOf(const Bytes& text) {
    ShannonFanoCoder coder;
    coder.reset();
    coder.countSymbolsIn(text, false);
    coder.sortByProbability();
    coder.buildCodes();
    return coder.compressText(text);
}

// Either refused as invalid, or a text that holds each symbol as often as
// the header says (the expansion checks that, so only the length is left).
void ExpectRefusedOrConsistent(const Bytes& file) {
    // Only CodingError counts as a refusal; another exception leaves the function and fails the
    // test.
    ShannonFanoCoder expander;
    expander.reset();
    try {
        const Bytes text = expander.expandImage(file);
        EXPECT_EQ(static_cast<std::int32_t>(text.size()), expander.totalCount);
    } catch (const CodingError&) {
    }
}

TEST(DamagedImage, EverySingleByteChange) {
    const std::vector<Bytes> texts = {ToBytes("abracadabra"), RandomText(30, 400, 9),
                                      TextWithCounts(GeometricCounts(3000, 20), 10)};
    for (const Bytes& text : texts) {
        const Bytes valid = CompressedFileOf(text);
        for (std::size_t offset = 0; offset < valid.size(); ++offset) {
            // The changes are applied with exclusive or and none is 0, so the byte differs from
            // the valid one in each run. They flip a low bit, a middle bit, the top bit and the
            // whole byte.
            for (const std::uint8_t change :
                 {std::uint8_t{0x01}, std::uint8_t{0x10}, std::uint8_t{0x80}, std::uint8_t{0xFF}}) {
                Bytes damaged = valid;
                damaged[offset] ^= change;
                ExpectRefusedOrConsistent(damaged);
            }
        }
    }
}

TEST(DamagedImage, RandomBytesBehindAPlausibleHeader) {
    std::mt19937 random(77);
    for (int run = 0; run < 2000; ++run) {
        Bytes file(static_cast<std::size_t>(random() % 200));
        for (auto& b : file) b = static_cast<std::uint8_t>(random());
        // The first two bytes are the symbol count, low byte first. Keeping it at 0 to 5 takes the
        // file past the check for counts above 254, so the random bytes reach the later parts of
        // the expansion. Files of 0 or 1 byte stay as they are.
        if (file.size() >= 2) {
            file[0] = static_cast<std::uint8_t>(random() % 6);
            file[1] = 0;
        }
        ExpectRefusedOrConsistent(file);
    }
}

}  // namespace
