#pragma once
// What the benchmarks of the dialogs on a real window share: a press timed
// until the window is repainted, dialogs shown and exposed, percentiles, and
// the reading and writing of their input files.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace windowtiming {

using Clock = std::chrono::steady_clock;

// Counts the update requests that reach any window, so that a press can be
// followed until the window is quiet again.
class UpdateCounter : public QObject {
public:
    int updates = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) ++updates;
        return QObject::eventFilter(watched, event);
    }
};

inline UpdateCounter& Counter() {
    static UpdateCounter counter;
    return counter;
}

// Call once, after the application is made.
inline void WatchRepaints(QApplication& application) { application.installEventFilter(&Counter()); }

// Lets the event loop run until a pass handles no update request: every
// repaint a press caused (also one that a delayed list layout asks for) has
// then been painted and flushed.
inline void WaitForRepaint() {
    do {
        Counter().updates = 0;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } while (Counter().updates > 0);
}

// Shows a dialog's window and waits until it is on the display and painted.
inline void ShowExposed(QDialog* window) {
    window->show();
    while (!window->windowHandle()->isExposed()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    WaitForRepaint();
}

// One click, timed until the window is repainted; what earlier presses left
// to paint is not this one's cost.
inline double TimedClick(QAbstractButton* button) {
    WaitForRepaint();
    const Clock::time_point start = Clock::now();
    button->click();
    WaitForRepaint();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace windowtiming
