#pragma once
// The survey of a large input takes a while: it runs with a progress dialog
// "Usporedba u tijeku" whose "Odustani" cancels it. The survey calls back
// between blocks of its input (survey/Survey.h), and each call lets the window
// system's events through at most every few tens of milliseconds, so that
// every window keeps answering while it runs on the GUI thread. The dialog
// shows itself only when the survey takes longer than half a second.

#include <QElapsedTimer>
#include <QString>
#include <cstdint>

#include "Survey.h"

class QProgressDialog;
class QWidget;

namespace usporedba {

class SurveyProgressDialog {
public:
    // `expectedBytes` is the input's size as far as it is known beforehand
    // (the first pass counts it; until then the bar needs a guess).
    SurveyProgressDialog(QWidget* parent, const QString& name, std::uint64_t expectedBytes);
    ~SurveyProgressDialog();
    SurveyProgressDialog(const SurveyProgressDialog&) = delete;
    SurveyProgressDialog& operator=(const SurveyProgressDialog&) = delete;

    // False when the user cancelled; for survey::SurveyInput.
    bool Tell(const survey::SurveyProgress& progress);
    survey::SurveyProgressCallback Callback() {
        return [this](const survey::SurveyProgress& progress) { return Tell(progress); };
    }

private:
    QProgressDialog* m_dialog;
    std::uint64_t m_expectedBytes;
    QElapsedTimer m_sinceEvents;
};

}  // namespace usporedba
