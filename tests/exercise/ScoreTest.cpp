// The score line through tries, shown steps and steps taken back.
#include <gtest/gtest.h>

#include "ExerciseRun.h"
#include "Score.h"

namespace {

TEST(Score, CountsRightAtTheFirstTryShownAndTries) {
    exercise::Score score;
    EXPECT_EQ(score.Text(), "Tocno: 0 od 0; pokazano: 0; pokusaja: 0");
    score.Right();                           // step 1 at once
    score.Wrong();
    score.Right();                           // step 2 at the second try
    score.Wrong();
    score.Shown();                           // step 3 shown after a wrong try
    score.Shown();                           // step 4 shown untried
    EXPECT_EQ(score.Text(), "Tocno: 1 od 4; pokazano: 2; pokusaja: 4");
    score.Wrong();                           // a try at step 5, not yet taken
    EXPECT_EQ(score.Text(), "Tocno: 1 od 4; pokazano: 2; pokusaja: 5");
}

TEST(Score, AStepTakenBackTakesItsScoreWithIt) {
    exercise::Score score;
    score.Right();
    score.Wrong();
    score.Wrong();
    score.Right();
    score.Shown();
    score.Wrong();  // pending at step 4
    ASSERT_TRUE(score.Undo());  // step 3 (shown) and the pending try go
    EXPECT_EQ(score.Text(), "Tocno: 1 od 2; pokazano: 0; pokusaja: 4");
    ASSERT_TRUE(score.Undo());  // step 2 with its three tries
    EXPECT_EQ(score.Text(), "Tocno: 1 od 1; pokazano: 0; pokusaja: 1");
    ASSERT_TRUE(score.Undo());
    EXPECT_FALSE(score.Undo());
    EXPECT_EQ(score.Text(), "Tocno: 0 od 0; pokazano: 0; pokusaja: 0");
    score.Right();  // the step taken again at once counts right
    EXPECT_EQ(score.Text(), "Tocno: 1 od 1; pokazano: 0; pokusaja: 1");
    score.Clear();
    EXPECT_EQ(score.Text(), "Tocno: 0 od 0; pokazano: 0; pokusaja: 0");
}

// Two sides that step on their own: taking back the older step of one side
// leaves the newer step of the other, and the try at the step asked now.
TEST(Score, AStepTakenBackByItsPlaceTakesOnlyItsOwnScore) {
    exercise::Score score;
    score.Wrong();
    score.Right();  // 0: one side, at the second try
    score.Right();  // 1: the other side, at once
    score.Shown();  // 2: the other side, shown
    score.Wrong();  // a try at the step asked now
    EXPECT_EQ(score.Text(), "Tocno: 1 od 3; pokazano: 1; pokusaja: 4");
    ASSERT_TRUE(score.Undo(0));
    EXPECT_EQ(score.Text(), "Tocno: 1 od 2; pokazano: 1; pokusaja: 2");
    EXPECT_FALSE(score.Undo(2));  // past the steps taken: nothing changes
    EXPECT_EQ(score.Text(), "Tocno: 1 od 2; pokazano: 1; pokusaja: 2");
    ASSERT_TRUE(score.Undo(0));  // the first of what is left: right at once
    EXPECT_EQ(score.Text(), "Tocno: 0 od 1; pokazano: 1; pokusaja: 1");
    score.Right();  // the try before counts: not right at the first try
    EXPECT_EQ(score.Text(), "Tocno: 0 od 2; pokazano: 1; pokusaja: 2");
    ASSERT_TRUE(score.Undo());
    ASSERT_TRUE(score.Undo());
    EXPECT_FALSE(score.Undo(0));
    EXPECT_EQ(score.Text(), "Tocno: 0 od 0; pokazano: 0; pokusaja: 0");
}

}  // namespace

namespace {

// An exercise as a dialog drives it: the steps come from the real coder.
TEST(ExerciseRun, ScoresTheAnswersOfTheStepsTaken) {
    exercise::ExerciseRun run(exercise::LZWCompressionKey("abababbbaaab"));
    ASSERT_EQ(run.Steps(), 8U);
    EXPECT_EQ(run.Check(0, "97").outcome, exercise::Outcome::Right);
    EXPECT_EQ(run.Check(1, "x").outcome, exercise::Outcome::Unreadable);  // no try
    EXPECT_EQ(run.Check(1, "97").outcome, exercise::Outcome::Wrong);
    EXPECT_EQ(run.Check(1, "98").outcome, exercise::Outcome::Right);
    EXPECT_TRUE(run.Show(2));
    EXPECT_EQ(run.score().Text(), "Tocno: 1 od 3; pokazano: 1; pokusaja: 3");
    EXPECT_TRUE(run.StepBack());
    EXPECT_EQ(run.StepAfter(2)->code, 256);
    EXPECT_EQ(run.score().Text(), "Tocno: 1 od 2; pokazano: 0; pokusaja: 3");
    EXPECT_EQ(run.StepAfter(8), nullptr);
    EXPECT_FALSE(run.Show(8));
    EXPECT_EQ(run.Check(8, "1").outcome, exercise::Outcome::Unreadable);
}

}  // namespace
