/*
 * Shows how far a survey has got and passes the user's cancel back to it. The constructor prepares
 * the dialog and starts the clock, and Tell then maps each report onto one bar shared by the
 * passes. The clock limits how often the label, bar and event loop are touched, while the cancel
 * state is read on each call.
 */
#include "SurveyProgressDialog.h"

#include <QApplication>
#include <QProgressDialog>
#include <algorithm>

namespace usporedba {
namespace {

constexpr int kSteps = 1000;
constexpr int kShowAfterMs = 500;
constexpr qint64 kEventsEveryMs = 30;

const char* const kPassNames[survey::kSurveyPasses] = {"brojenje bajtova", "kodovi pojedinacnih znakova", "LZ77", "LZ78",
                                                    "LZW"};

}  // namespace

SurveyProgressDialog::SurveyProgressDialog(QWidget* parent, const QString& name, std::uint64_t expectedBytes)
    : m_dialog(new QProgressDialog(QStringLiteral("Usporedba u tijeku: %1").arg(name), QStringLiteral("&Odustani"), 0,
                                   kSteps, parent)),
      m_expectedBytes(expectedBytes) {
    m_dialog->setWindowTitle(QStringLiteral("Usporedba"));
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(kShowAfterMs);
    // With auto close or auto reset on, reaching kSteps would reset and hide the dialog; here it
    // lasts until the destructor.
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setValue(0);
    m_sinceEvents.start();
}

SurveyProgressDialog::~SurveyProgressDialog() { delete m_dialog; }

// Each pass gets an equal fifth of the bar: pass 2 (counted from 0) at half its bytes gives (2 +
// 0.5) / 5 = 0.5, so value 500. progress.pass also indexes kPassNames, so it must stay below
// kSurveyPasses.
bool SurveyProgressDialog::Tell(const survey::SurveyProgress& progress) {
    if (m_sinceEvents.elapsed() < kEventsEveryMs) return !m_dialog->wasCanceled();
    m_sinceEvents.restart();
    // The floor of 1 avoids dividing by zero for an empty input; the cap below holds the bar
    // within its pass when the expected size was too small.
    const std::uint64_t size = std::max<std::uint64_t>(1, progress.inputBytes > 0 ? progress.inputBytes : m_expectedBytes);
    const double withinPass = std::min(1.0, static_cast<double>(progress.bytes) / static_cast<double>(size));
    const double done = (progress.pass + withinPass) / survey::kSurveyPasses;
    m_dialog->setLabelText(QStringLiteral("Usporedba u tijeku: korak %1 od %2 (%3)")
                               .arg(progress.pass + 1)
                               .arg(survey::kSurveyPasses)
                               .arg(QString::fromLatin1(kPassNames[progress.pass])));
    m_dialog->setValue(static_cast<int>(done * kSteps));
    // Until the modal dialog shows, the windows behind it would take the
    // user's clicks (a second "Usporedi" within this one): only the other
    // events go through then, painting and the timer that shows the dialog.
    QApplication::processEvents(m_dialog->isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return !m_dialog->wasCanceled();
}

}  // namespace usporedba
