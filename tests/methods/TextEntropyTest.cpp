// The entropies of order 0, 1 and 2 against values worked out by hand.
#include "TextEntropy.h"

#include <gtest/gtest.h>

#include "CodingCost.h"

#include <string>

namespace {

struct EntropyCase {
    const char* name;
    std::string text;
    double h0;
    double h1;
    double h2;
};

void PrintTo(const EntropyCase& c, std::ostream* os) { *os << c.name; }

class Entropies : public ::testing::TestWithParam<EntropyCase> {};

TEST_P(Entropies, OfTheWholeText) {
    const EntropyCase& c = GetParam();
    fileformat::TextEntropy entropy;
    entropy.Add(c.text);
    EXPECT_EQ(entropy.Total(), c.text.size());
    EXPECT_NEAR(entropy.Order0(), c.h0, 1e-9);
    EXPECT_NEAR(entropy.Order1(), c.h1, 1e-9);
    EXPECT_NEAR(entropy.Order2(), c.h2, 1e-9);
}

TEST_P(Entropies, FedOneByteAtATime) {
    const EntropyCase& c = GetParam();
    fileformat::TextEntropy entropy;
    for (const char byte : c.text) entropy.Add(std::string_view(&byte, 1));
    EXPECT_NEAR(entropy.Order1(), c.h1, 1e-9);
    EXPECT_NEAR(entropy.Order2(), c.h2, 1e-9);
}

// The dialogs' cost line counts its text with ByteCounts, the survey with
// TextEntropy: one order-0 entropy for both, also on a text long enough for
// the counters' unrolled loops.
TEST_P(Entropies, OrderZeroIsTheCostLinesEntropy) {
    const EntropyCase& c = GetParam();
    std::string text;
    for (int repeat = 0; repeat < 37; ++repeat) text += c.text;
    for (const std::string& sample : {c.text, text}) {
        fileformat::TextEntropy survey;
        survey.Add(sample);
        fileformat::ByteCounts costLine;
        costLine.Add(sample);
        EXPECT_EQ(survey.Order0(), costLine.Entropy()) << sample.size() << " bytes";
    }
}

// H1: pairs ab ba ab give every context one follower. "abcabd": contexts a
// (ab twice), b (bc, bd), c (ca): (2·1 + 2·1 + 0 − 2·1) / 5. Triples abc bca
// cab abd: context ab has two followers: (2·1 − 0) / 4.
// "abracadabra": pairs from a: ab ab ac ad, so (4·2 + 2 + 2 − 3·2) / 10;
// every two bytes fix the third.
INSTANTIATE_TEST_SUITE_P(
    Texts, Entropies,
    ::testing::Values(EntropyCase{"empty", "", 0, 0, 0}, EntropyCase{"one_byte", "x", 0, 0, 0},
                      EntropyCase{"two_bytes", "xy", 1, 0, 0}, EntropyCase{"all_alike", "aaaaaa", 0, 0, 0},
                      EntropyCase{"alternating", "abab", 1, 0, 0},
                      EntropyCase{"aab", "aab", 0.918295834054490, 1, 0},
                      EntropyCase{"abcabd", "abcabd", 1.918295834054490, 0.4, 0.5},
                      EntropyCase{"abracadabra", "abracadabra", 2.040373393688496, 0.6, 0},
                      EntropyCase{"zero_and_255_bytes", std::string("\0\xff\0\xff\0", 5), 0.970950594454669, 0,
                                  0}),
    [](const ::testing::TestParamInfo<EntropyCase>& row) { return row.param.name; });

}  // namespace
