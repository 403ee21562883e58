// Generated inputs through the coder into a compressed file and back through
// the decoder: the text restored is the input, for the program's sizes and a
// few others that make the buffer slide more often.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "CoderRun.h"
#include "CoderRuns.h"
#include "LZ77Coder.h"
#include "LZ77Decoder.h"
#include "SeamRecorder.h"
#include "TempDir.h"

namespace {

// The generator's sequence is fixed by the C++ standard, so one seed gives the same bytes on every
// platform. The modulo needs an alphabet above zero; 256 can produce every byte value, while 4
// yields only bytes 0 to 3, zeros included.
std::string RandomBytes(std::size_t size, unsigned alphabet, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (auto& byte : bytes) byte = static_cast<char>(random() % alphabet);
    return bytes;
}

// Shifts the values 0 to alphabet - 1 up to start at 'a', so an alphabet of 3 gives a, b and c.
// Above 26 the result would leave the lower-case letters.
std::string Letters(std::size_t size, unsigned alphabet, std::uint32_t seed) {
    std::string bytes = RandomBytes(size, alphabet, seed);
    for (auto& byte : bytes) byte = static_cast<char>('a' + byte);
    return bytes;
}

// The loop may overshoot by part of a word; the resize then cuts the last word, so the length is
// exactly the requested one.
std::string Words(std::size_t size, std::uint32_t seed) {
    static const char* const kWords[] = {"kompresija ", "rijecnik ", "niz ", "prozor ", "buffer ", "\n", "LZ77 "};
    std::mt19937 random(seed);
    std::string text;
    while (text.size() < size) text += kWords[random() % std::size(kWords)];
    text.resize(size);
    return text;
}

struct RoundTripCase {
    std::string name;
    std::string input;
    int bufferSize;
    int windowSize;
};

// GoogleTest prints a failing parameter through this overload, which keeps thousands of input
// bytes out of the report.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

std::vector<RoundTripCase> MakeCases() {
    // The fixed lengths sit around sums of the first size pair: 255 to 257 around the buffer of
    // 256, 384 is 256 + 128, 385 is one more, and 513 is two buffers and one byte.
    const std::vector<std::pair<std::string, std::string>> inputs = {
        {"three_letters_5000", Letters(5000, 3, 1)},
        {"all_byte_values_4096", RandomBytes(4096, 256, 2)},
        {"few_byte_values_with_zeros_6000", RandomBytes(6000, 4, 3)},
        {"words_8000", Words(8000, 4)},
        {"long_run_then_tail", std::string(3000, 'q') + Letters(700, 5, 5)},
        {"length_255", Letters(255, 2, 6)},
        {"length_256", Letters(256, 2, 7)},
        {"length_257", Letters(257, 2, 8)},
        {"length_384", Letters(384, 2, 9)},
        {"length_385", Letters(385, 2, 10)},
        {"length_513", Letters(513, 2, 11)},
    };
    // Buffer first, window second, the window being half the buffer. Eleven inputs with four pairs
    // make 44 cases.
    const std::vector<std::pair<int, int>> sizes = {{256, 128}, {1024, 512}, {16, 8}, {2, 1}};
    std::vector<RoundTripCase> cases;
    for (const auto& [name, input] : inputs) {
        for (const auto& [buffer, window] : sizes) {
            cases.push_back({name + "_N" + std::to_string(buffer) + "_W" + std::to_string(window), input, buffer, window});
        }
    }
    return cases;
}

class LZ77RoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(LZ77RoundTrip, RestoresTheInput) {
    const RoundTripCase& c = GetParam();
    testsupport::TempDir dir;
    dir.write("input.bin", c.input);
    testsupport::SeamRecorder boxes;

    LZ77Coder coder;
    coder.m_strInFile = "input.bin";
    coder.m_strInFolder = dir.path().string() + "/";
    coder.m_nBufferSize = c.bufferSize;
    coder.m_nWindowSize = c.windowSize;
    // The names and sizes are set before this call, and a failure ends the test because everything
    // below reads the compressed file.
    ASSERT_TRUE(coder.PrepareFiles(false, true, coder.m_strInFolder));
    const std::size_t steps = lz77test::CodeWholeInput(coder).size();
    // Four bytes precede the records and each coding step adds six, so 10 steps would give 64
    // bytes.
    EXPECT_EQ(dir.read("input.zix").size(), 4 + 6 * steps);

    LZ77Decoder decoder;
    std::size_t step = 0;
    const DecodeRun run = DecodeToEnd(decoder, dir.file("input.zix"), [&](const DecodeResult& result) {
        ++step;
        EXPECT_TRUE(result.decoded) << "record " << step;
        // The end must be reported together with the last record, neither earlier nor by an extra
        // step.
        EXPECT_EQ(result.ended, step == steps) << "record " << step;
        EXPECT_FALSE(result.damaged) << "record " << step;
    });
    ASSERT_TRUE(run.loaded);
    EXPECT_EQ(run.steps, steps);
    EXPECT_TRUE(decoder.m_strText == c.input);
    EXPECT_EQ(decoder.m_strGenerated.size(), c.input.size());
    EXPECT_TRUE(boxes.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Generated, LZ77RoundTrip, testing::ValuesIn(MakeCases()),
                         [](const auto& testInfo) { return testInfo.param.name; });

}  // namespace
