#include "Score.h"

namespace exercise {

void Score::Wrong() { ++m_pendingTries; }

void Score::Right() {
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
    const Step last = m_steps.back();
    m_steps.pop_back();
    m_tries -= last.tries;
    if (last.rightAtFirst) --m_rightAtFirst;
    if (last.shown) --m_shown;
    // The tries at the step that was next belong to a moment that is gone.
    m_pendingTries = 0;
    return true;
}

void Score::Clear() { *this = Score(); }

std::string Score::Text() const {
    return "Tocno: " + std::to_string(m_rightAtFirst) + " od " + std::to_string(Taken()) +
           "; pokazano: " + std::to_string(m_shown) + "; pokusaja: " + std::to_string(Tries());
}

}  // namespace exercise
