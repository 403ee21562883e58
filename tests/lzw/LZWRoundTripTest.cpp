// Generated strings coded into a compressed file and decoded from it again:
// the decoder rebuilds the string, and the entries it creates are the coder's
// own, in the same order, all but the coder's repeated last one.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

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
        coder.PrepareFiles("", true, true);
        coder.m_strInput = text;
        coder.m_nLength = static_cast<int>(text.size());
        while (!coder.m_bEnd) {
            char next = 0;
            const int code = coder.NextCode(next);
            coder.AddPrefix();
            coder.WriteCode(code);
            trace += std::to_string(code) + " \n";
            coder.m_strPrefix = std::string(1, next);
        }
        coder.CloseFiles();
        // Every entry but the last, which repeats an earlier one.
        for (int code = 256; code + 1 < coder.m_dictionary.Size(); ++code)
            coderLines.push_back(std::to_string(code) + "        " + coder.m_dictionary[code]);
    }
    EXPECT_EQ(dir.read("LZWOutput.txt"), trace);

    LZWDecoder decoder;
    decoder.m_strFile = "LZWOutput.zix";
    ASSERT_TRUE(decoder.LoadFile());
    std::vector<std::string> decoderLines;
    bool finished = false;
    // Each press reads one 4-byte code, so the file's size bounds the presses.
    const std::size_t presses = (dir.read("LZWOutput.zix").size() - 4) / 4;
    for (std::size_t i = 0; i < presses && !finished; ++i) {
        const DecodeResult step = decoder.Step();
        if (step.listLine) decoderLines.push_back(*step.listLine);
        finished = step.ended;
        if (finished) {
            ASSERT_TRUE(step.message);
            EXPECT_EQ(step.message->text, "Kraj kompresirane datoteke");
        }
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(decoder.m_strGenerated, text);
    EXPECT_EQ(decoderLines, coderLines);
    EXPECT_TRUE(seams.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Generated, LZWRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
