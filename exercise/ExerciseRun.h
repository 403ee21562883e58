#pragma once
// One exercise in a step dialog, without the window: the steps expected
// (ExpectedSteps.h), the check of each answer and the score. The dialog
// hands over how many steps its coder or decoder has taken, so that a step
// taken with "Korak" or "Do kraja" outside the exercise keeps the two in
// line:
//   "Provjeri"      Check(taken, typed); on Right the dialog takes the step
//   "Pokazi"        Show(taken); the dialog takes the step
//   "Korak natrag"  StepBack(); the dialog takes its step back
//   "Novi zadatak"  a new ExerciseRun for the new text

#include <cstddef>
#include <string>
#include <utility>

#include "Checker.h"
#include "ExpectedSteps.h"
#include "Score.h"

namespace exercise {

class ExerciseRun {
public:
    explicit ExerciseRun(StepKey key) : m_key(std::move(key)) {}

    // The step that comes after `taken` steps; null once every step is taken.
    const ExpectedStep* StepAfter(std::size_t taken) const {
        return taken < m_key.steps.size() ? &m_key.steps[taken] : nullptr;
    }
    std::size_t Steps() const { return m_key.steps.size(); }

    // Checks `typed` against the step after `taken` and scores it (an
    // unreadable answer is no try). Past the last step nothing is scored and
    // the verdict is Unreadable with an empty form.
    Verdict Check(std::size_t taken, const std::string& typed);
    // Counts the step after `taken` shown; false when there is none.
    bool Show(std::size_t taken);
    // The newest step's score goes with it.
    bool StepBack() { return m_score.Undo(); }

    const Score& score() const { return m_score; }

private:
    StepKey m_key;
    Score m_score;
};

}  // namespace exercise
