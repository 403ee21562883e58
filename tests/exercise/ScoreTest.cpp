// The score line through tries, shown steps and steps taken back.
#include <gtest/gtest.h>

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

}  // namespace
