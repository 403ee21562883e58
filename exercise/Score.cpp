/*
 * Keeps a list of the steps taken and running totals over it in agreement: tries gather in
 * m_pendingTries until Take moves them into a new step, and taking a step back subtracts just what
 * that step had added.
 */
#include "Score.h"

namespace exercise {

void Score::Wrong() { ++m_pendingTries; }

void Score::Right() {
    // The right answer is a try itself, so a count of 1 means no wrong one came before it.
    ++m_pendingTries;
    Take(false, m_pendingTries == 1);
}

void Score::Shown() { Take(true, false); }

void Score::Take(bool shown, bool right) {
    m_steps.push_back(Step{m_pendingTries, right, shown});
    m_tries += m_pendingTries;
    m_pendingTries = 0;
    if (right) ++m_rightAtFirst;
    if (shown) ++m_shown;
}

bool Score::Undo() {
    if (m_steps.empty()) return false;
    Undo(m_steps.size() - 1);
    // The tries at the step that was next belong to a moment that is gone.
    m_pendingTries = 0;
    return true;
}

bool Score::Undo(std::size_t index) {
    if (index >= m_steps.size()) return false;
    // Copied before the erase, since the totals below still need its fields.
    const Step gone = m_steps[index];
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(index));
    m_tries -= gone.tries;
    if (gone.rightAtFirst) --m_rightAtFirst;
    if (gone.shown) --m_shown;
    return true;
}

void Score::Clear() { *this = Score(); }

std::string Score::Text() const {
    return "Tocno: " + std::to_string(m_rightAtFirst) + " od " + std::to_string(Taken()) +
           "; pokazano: " + std::to_string(m_shown) + "; pokusaja: " + std::to_string(Tries());
}

}  // namespace exercise
