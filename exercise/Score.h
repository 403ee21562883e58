#pragma once
// The score of an exercise: "Tocno: R od N; pokazano: S; pokusaja: A" -
// R steps answered right at the first try, N steps taken, S of them shown
// ("Pokazi"), A tries in all (an unreadable answer is no try). A step taken
// back ("Korak natrag") takes its score with it: the score is again what it
// was before that step was first tried.

#include <cstddef>
#include <string>
#include <vector>

namespace exercise {

class Score {
public:
    // A readable answer for the step not yet taken: a wrong one is a try
    // that leaves the step where it is; a right one takes the step.
    void Wrong();
    void Right();
    // "Pokazi": the step is taken and counted shown.
    void Shown();
    // "Korak natrag": the newest step's score goes; false at the start.
    bool Undo();
    // "Korak natrag" on one side of a dialog whose sides step on their own:
    // the step taken `index`-th (0 the first) goes with its score, and the
    // steps taken after it keep theirs. The tries at the step not yet taken
    // stay: that step may be the other side's. False past the steps taken.
    bool Undo(std::size_t index);
    // The step not yet taken is another one now (a step of the other side
    // was taken back): the tries at the one that was asked are forgotten.
    void ForgetPendingTries() { m_pendingTries = 0; }
    // A new task: everything from zero.
    void Clear();

    std::size_t RightAtFirstTry() const { return m_rightAtFirst; }
    std::size_t Taken() const { return m_steps.size(); }
    std::size_t ShownSteps() const { return m_shown; }
    std::size_t Tries() const { return m_tries + m_pendingTries; }

    std::string Text() const;

private:
    struct Step {
        std::size_t tries = 0;
        bool rightAtFirst = false;
        bool shown = false;
    };
    void Take(bool shown, bool right);

    std::vector<Step> m_steps;
    std::size_t m_rightAtFirst = 0;
    std::size_t m_shown = 0;
    std::size_t m_tries = 0;         // of the steps taken
    std::size_t m_pendingTries = 0;  // wrong tries at the step not yet taken
};

}  // namespace exercise
