// Generated strings coded into a compressed file and decoded from it again:
// the decoder rebuilds the string, and the entries it creates are the coder's
// own, in the same order, all but the coder's repeated last one.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "CoderRuns.h"
#include "LZWCoder.h"
#include "LZWDecoder.h"
#include "CurrentDirectory.h"
#include "SeamRecorder.h"
#include "TempDir.h"

namespace {

using testsupport::CurrentDirectory;
using testsupport::SeamRecorder;
using testsupport::TempDir;

struct RoundTripCase {
    const char* name;
    int alphabet;     // the bytes 1 .. alphabet (a typed string never holds a zero)
    int length;
    unsigned seed;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

const std::vector<RoundTripCase> kRoundTrips = {
    {"one_symbol_long", 1, 300, 1},   {"two_symbols", 2, 256, 2},    {"three_symbols", 3, 200, 3},
    {"letters", 26, 256, 4},          {"all_bytes", 255, 256, 5},    {"all_bytes_long", 255, 2000, 6},
    {"two_symbols_long", 2, 3000, 7}, {"one_character", 255, 1, 8},  {"two_characters", 2, 2, 9},
};

std::string Generate(const RoundTripCase& c) {
    std::mt19937 random(c.seed);
    std::uniform_int_distribution<int> byte(1, c.alphabet);
    std::string text;
    for (int i = 0; i < c.length; ++i) text += static_cast<char>(byte(random));
    return text;
}

class LZWRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(LZWRoundTrip, DecoderRebuildsTheStringAndTheEntries) {
    const RoundTripCase& c = GetParam();
    const std::string text = Generate(c);
    TempDir dir;
    CurrentDirectory cwd(dir.path());
    SeamRecorder seams;

    std::vector<std::string> coderLines;
    std::string trace;
    {
        LZWCoder coder;
        CodingRequest request;
        request.typedText = text;
        request.createCompressed = request.writeTrace = true;
        PrepareCoder(coder, request);
        CodeToEnd(coder, [&](const LZWStep& step) { trace += std::to_string(step.code) + " \n"; });
        // Every entry but the last, which repeats an earlier one.
        for (int code = 256; code + 1 < coder.m_dictionary.Size(); ++code)
            coderLines.push_back(std::to_string(code) + "        " + coder.m_dictionary[code]);
    }
    EXPECT_EQ(dir.read("LZWOutput.txt"), trace);

    LZWDecoder decoder;
    std::vector<std::string> decoderLines;
    DecodeResult last;
    const DecodeRun run = DecodeToEnd(decoder, "LZWOutput.zix", [&](const DecodeResult& step) {
        if (step.listLine) decoderLines.push_back(*step.listLine);
        last = step;
    });
    ASSERT_TRUE(run.loaded);
    // Each press reads one 4-byte code, and the last one ends the decoding.
    EXPECT_EQ(run.steps, (dir.read("LZWOutput.zix").size() - 4) / 4);
    EXPECT_TRUE(last.ended);
    ASSERT_TRUE(last.message);
    EXPECT_EQ(last.message->text, "Kraj kompresirane datoteke");
    EXPECT_FALSE(run.damaged);
    EXPECT_EQ(run.text, text);
    EXPECT_EQ(decoderLines, coderLines);
    EXPECT_TRUE(seams.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Generated, LZWRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
