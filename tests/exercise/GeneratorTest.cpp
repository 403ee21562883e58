// Generated tasks: their size and letters, their instructive case as the
// real coder and decoder take the text, and the same text for a number.
#include <gtest/gtest.h>

#include <set>

#include "ExerciseKeys.h"
#include "TaskGenerator.h"

namespace {

class GeneratedTask : public ::testing::TestWithParam<int> {};

// The case seen by the real steps, apart from the generator's own check.
bool RealStepsHoldTheCase(int method, const std::string& text, const testsupport::TempDir& dir) {
    if (method == kMethodLZ77) {
        for (const exercise::ExpectedStep& step : exercisetest::CodingKey(method, text, dir).steps) {
            if (step.length > step.offset) return true;
        }
        return false;
    }
    if (method == kMethodLZ78) {
        const exercise::StepKey key = exercisetest::CodingKey(method, text, dir);
        const std::set<std::string> before(key.steps.back().dictionary.begin(), key.steps.back().dictionary.end());
        return before.count(key.steps.back().entry) != 0;
    }
    for (const exercise::ExpectedStep& step : exercisetest::DecodingKey(method, text, dir).steps) {
        if (static_cast<std::size_t>(step.code) == step.dictionary.size()) return true;
    }
    return false;
}

TEST_P(GeneratedTask, HoldsItsCaseForManyNumbers) {
    const int method = GetParam();
    const testsupport::TempDir dir;
    std::set<std::string> texts;
    for (std::uint64_t number = 0; number < 150; ++number) {
        const std::string text = exercise::GenerateTask(method, number);
        ASSERT_GE(text.size(), exercise::kShortestTask) << number;
        ASSERT_LE(text.size(), exercise::kLongestTask) << number;
        const std::set<char> letters(text.begin(), text.end());
        EXPECT_GE(letters.size(), 2U) << text;
        EXPECT_LE(letters.size(), 4U) << text;
        for (const char letter : letters) EXPECT_TRUE(letter >= 'a' && letter <= 'd') << text;
        EXPECT_TRUE(RealStepsHoldTheCase(method, text, dir)) << number << ": " << text;
        EXPECT_EQ(exercise::GenerateTask(method, number), text) << number;
        texts.insert(text);
    }
    EXPECT_GT(texts.size(), 140U);  // numbers give tasks of their own
    EXPECT_TRUE(RealStepsHoldTheCase(method, exercise::FallbackTask(method), dir));
}

INSTANTIATE_TEST_SUITE_P(Methods, GeneratedTask, ::testing::Values(kMethodLZ77, kMethodLZ78, kMethodLZW),
                         [](const ::testing::TestParamInfo<int>& testInfo) {
                             return std::string(exercisetest::FormatOf(testInfo.param).commandName);
                         });

// The texts are fixed for good: a task number handed out in a class gives
// the same text on every machine and in every later version.
TEST(GeneratedTask, IsTheSameEverywhere) {
    EXPECT_EQ(exercise::GenerateTask(kMethodLZ77, 4711), "dcbbbcddbdbcbbdbacabaabddcd");
    EXPECT_EQ(exercise::GenerateTask(kMethodLZ78, 4711), "baaabcacacdbbb");
    EXPECT_EQ(exercise::GenerateTask(kMethodLZW, 4711), "caccabbbcaccbcbbcbcbcbccaacacbcbbaac");
}

}  // namespace
