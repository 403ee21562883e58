// The file input of the two methods that code the first bytes of a file
// (LZ78 and LZW): which bytes become the text, and a file that cannot be
// read. The rule is one for both, so every case runs for each of them.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "LZ78Coder.h"
#include "LZWCoder.h"
#include "SeamRecorder.h"
#include "TempDir.h"
#include "ZixFormat.h"

namespace {

using testsupport::SeamRecorder;
using testsupport::TempDir;

// What PrepareFiles left in a coder handed the input file `name` of
// `folder`, with only the compressed file asked for.
struct Prepared {
    std::string text;
    bool inputOpen = false;
    int dictionarySize = 0;
    bool traceOn = false;
};

// Works for both coder classes because they share these member names and the same PrepareFiles
// signature. The folder serves as input and output directory alike, and writeTrace alone decides
// whether a trace is asked for as well.
template <typename Coder>
Prepared Prepare(const std::string& folder, const std::string& name, bool writeTrace) {
    Coder coder;
    coder.m_strInFolder = folder;
    coder.m_strInFile = name;
    coder.PrepareFiles(folder, true, writeTrace);
    // The state is copied out while the coder still exists. The coder is destroyed on return, so
    // the tests read the output files after its lifetime has ended.
    return {coder.m_strInput, coder.m_inFile.IsOpen(), coder.m_dictionary.Size(), coder.m_bTxt};
}

struct TextMethod {
    const char* name;
    const fileformat::MethodFormat* format;
    int initialDictionary;  // entries before the first step
    Prepared (*prepare)(const std::string&, const std::string&, bool);
};

void PrintTo(const TextMethod& method, std::ostream* os) { *os << method.name; }

const TextMethod kTextMethods[] = {
    {"LZ78", &fileformat::kLZ78, 0, &Prepare<LZ78Coder>},
    {"LZW", &fileformat::kLZW, fileformat::kLZWFirstFreeCode, &Prepare<LZWCoder>},
};

// Builds test bytes without a zero, since a zero would end the text early. The remainder lies in
// 0..254, so adding 1 gives 1..255: i = 0 gives 1, i = 1 gives 38, i = 7 gives 5. As 37 and 255
// share no factor, the first 255 bytes are all different, and a shifted or misplaced byte shows up
// in the comparison.
std::string NoZeroBytes(std::size_t size) {
    std::string bytes(size, 'x');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(1 + (i * 37) % 255);
    return bytes;
}

// Pairs the bytes written to the input file with the text the coder must take from them.
struct InputCase {
    const char* name;
    std::string bytes;
    std::string text;
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

const InputCase kInputCases[] = {
    {"short_text", "abaab", "abaab"},
    {"empty_file", "", ""},
    {"exactly_the_limit", NoZeroBytes(fileformat::kFileInputLimit), NoZeroBytes(fileformat::kFileInputLimit)},
    {"longer_than_the_limit", NoZeroBytes(1000), NoZeroBytes(fileformat::kFileInputLimit)},
    {"zero_byte_ends_the_text", std::string("ab\0cd", 5), "ab"},
    {"starts_with_zero_byte", std::string("\0abc", 4), ""},
    {"zero_byte_after_the_limit_is_never_read", NoZeroBytes(fileformat::kFileInputLimit) + std::string("\0", 1),
     NoZeroBytes(fileformat::kFileInputLimit)},
    {"high_bytes_and_line_ends_kept", "\xE8\xE6\r\n\x9A", "\xE8\xE6\r\n\x9A"},
};

class FileInput : public ::testing::TestWithParam<std::tuple<TextMethod, InputCase>> {
protected:
    const TextMethod& Method() const { return std::get<0>(GetParam()); }
    const InputCase& Case() const { return std::get<1>(GetParam()); }
};

TEST_P(FileInput, TheTextIsTheFirstBytesUpToAZero) {
    TempDir dir;
    dir.write("tekst.txt", Case().bytes);
    SeamRecorder recorder;

    const Prepared prepared = Method().prepare(dir.path().string() + "/", "tekst.txt", false);

    EXPECT_EQ(prepared.text, Case().text);
    // The input must already be closed when PrepareFiles returns, also for the empty file.
    EXPECT_FALSE(prepared.inputOpen);
    // Preparing must not code anything yet: LZ78 still has 0 entries and LZW has just its initial
    // table.
    EXPECT_EQ(prepared.dictionarySize, Method().initialDictionary);
    EXPECT_EQ(dir.read("tekst.txt"), Case().bytes);
    // Before the first step the compressed file holds the tag and no record.
    EXPECT_EQ(dir.read("tekst.zix"), Method().format->tag);
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(recorder.trace, "");
}

// Combine runs 2 methods against 8 inputs, 16 tests in all, with names such as LZ78_short_text.
INSTANTIATE_TEST_SUITE_P(LZ78AndLZW, FileInput,
                         ::testing::Combine(::testing::ValuesIn(kTextMethods), ::testing::ValuesIn(kInputCases)),
                         [](const auto& testInfo) {
                             return std::string(std::get<0>(testInfo.param).name) + "_" + std::get<1>(testInfo.param).name;
                         });

class MissingFileInput : public ::testing::TestWithParam<TextMethod> {};

// Nothing is created or cut: an earlier run's compressed file stays, no
// trace appears, and a text typed later is coded without files.
TEST_P(MissingFileInput, IsReportedAndLeavesTheOlderOutputsAsTheyWere) {
    TempDir dir;
    const std::string older = std::string(GetParam().format->tag, fileformat::kTagSize) + "older records";
    dir.write("nema.zix", older);
    SeamRecorder recorder;

    const Prepared prepared = GetParam().prepare(dir.path().string() + "/", "nema.txt", true);

    EXPECT_EQ(recorder.boxes,
              (std::vector<dialogbase::MessageBoxCall>{{"Ne mogu otvoriti datoteku " + dir.file("nema.txt"), "PROBLEM"}}));
    EXPECT_EQ(recorder.trace, "");
    EXPECT_EQ(prepared.text, "");
    EXPECT_EQ(dir.read("nema.zix"), older);
    EXPECT_FALSE(dir.exists(GetParam().format->traceName));
    EXPECT_FALSE(prepared.traceOn);
}

INSTANTIATE_TEST_SUITE_P(LZ78AndLZW, MissingFileInput, ::testing::ValuesIn(kTextMethods),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
