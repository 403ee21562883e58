/*
 * Finds the step after those taken and turns its check or its showing into a score; an unreadable
 * answer, or no step left, leaves the score alone.
 */
#include "ExerciseRun.h"

namespace exercise {

Verdict ExerciseRun::Check(std::size_t taken, const std::string& typed) {
    const ExpectedStep* const step = StepAfter(taken);
    if (step == nullptr) return Verdict{};
    Verdict verdict = exercise::Check(*step, typed);
    if (verdict.outcome == Outcome::Right) m_score.Right();
    if (verdict.outcome == Outcome::Wrong) m_score.Wrong();
    return verdict;
}

bool ExerciseRun::Show(std::size_t taken) {
    if (StepAfter(taken) == nullptr) return false;
    m_score.Shown();
    return true;
}

}  // namespace exercise
