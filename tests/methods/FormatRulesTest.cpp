// The rules of the format unit that the step decoders and zix's batch loops
// apply in their own shape: the two forms of the LZ77 record test must
// agree, and the trace lines are the bytes the traces hold.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TraceLines.h"
#include "ZixFormat.h"

namespace {

// Two tables of named cases drive the checks here. Each LZ77 row goes through both forms of the
// record test, the one that names a fault and the one that only accepts or refuses, while each
// trace row compares a finished line with its exact bytes. The LZW code limit is checked directly,
// without a table.
struct LZ77Case {
    const char* name;
    std::int16_t offset;
    std::int16_t length;
    std::uint64_t textSize;
    fileformat::LZ77Fault fault;
};

// GoogleTest finds this through the type's namespace and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const LZ77Case& c, std::ostream* os) { *os << c.name; }

// The accepted rows sit on the edges: an offset may equal the text size (3 of 3), and a length may
// exceed its offset, as 32767 from offset 1 does. Offset 4 in a text of 3 starts too early, and
// offset 0 is valid only with length 0.
const LZ77Case kLZ77Cases[] = {
    {"literal_at_start", 0, 0, 0, fileformat::LZ77Fault::None},
    {"copy_of_whole_text", 3, 3, 3, fileformat::LZ77Fault::None},
    {"copy_running_into_itself", 1, 32767, 1, fileformat::LZ77Fault::None},
    {"negative_offset", -1, 0, 10, fileformat::LZ77Fault::Negative},
    {"negative_length", 1, -1, 10, fileformat::LZ77Fault::Negative},
    {"offset_before_text", 4, 1, 3, fileformat::LZ77Fault::BeforeText},
    {"copy_from_offset_zero", 0, 1, 10, fileformat::LZ77Fault::CopyFromOffsetZero},
};

class LZ77RecordRule : public ::testing::TestWithParam<LZ77Case> {};

TEST_P(LZ77RecordRule, BothFormsOfTheTestGiveTheSameVerdict) {
    const LZ77Case& c = GetParam();
    EXPECT_EQ(fileformat::LZ77RecordFault(c.offset, c.length, c.textSize), c.fault);
    // The casts keep the bits, so -1 arrives as 65535 and must still be refused. This form yields
    // no fault kind, so only acceptance is compared.
    EXPECT_EQ(fileformat::LZ77RawRecordFits(static_cast<std::uint16_t>(c.offset), static_cast<std::uint16_t>(c.length),
                                     c.textSize),
              c.fault == fileformat::LZ77Fault::None);
}

// Row names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Records, LZ77RecordRule, ::testing::ValuesIn(kLZ77Cases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct TraceCase {
    const char* name;
    std::string line;
    std::string expected;
};

void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.name; }

// LZ77 spells a zero byte out as '\0' in quotes, while LZ78 writes the byte itself. That expected
// string therefore needs its length of 6, or it would stop at the zero.
const TraceCase kTraceCases[] = {
    {"lz77_literal", fileformat::LZ77TripleText(0, 0, 'a'), "(0,0,a)"},
    {"lz77_zero_byte", fileformat::LZ77TripleText(12, 3, 0), "(12,3,'\\0')"},
    {"lz78_pair", fileformat::LZ78TraceText(2147483647, 'x'), "2147483647  x \n"},
    {"lz78_zero_byte", fileformat::LZ78TraceText(0, 0), std::string("0  \0 \n", 6)},
    {"lzw_code", fileformat::LZWTraceText(256), "256 \n"},
    {"lzw_negative", fileformat::LZWTraceText(-1), "-1 \n"},
};

class TraceLine : public ::testing::TestWithParam<TraceCase> {};

TEST_P(TraceLine, IsTheTracesBytes) { EXPECT_EQ(GetParam().line, GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Lines, TraceLine, ::testing::ValuesIn(kTraceCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The highest valid code is 255 plus the second argument: 256 fails at 0 and passes at 1, where
// 257 still fails. The -1 is far below the limit at 5, so only its sign rules it out.
TEST(LZWCodeRule, TheFirstCodeIsAByteAndEachCodeReadAllowsOneMore) {
    EXPECT_TRUE(fileformat::LZWCodeValid(255, 0));
    EXPECT_FALSE(fileformat::LZWCodeValid(256, 0));
    EXPECT_TRUE(fileformat::LZWCodeValid(256, 1));
    EXPECT_FALSE(fileformat::LZWCodeValid(257, 1));
    EXPECT_FALSE(fileformat::LZWCodeValid(-1, 5));
}

}  // namespace
