// The comparison window on the sample text, and the dialog in which a text
// is typed for it. The window is fitted to the screen as ShowComparison fits
// it, and its layout checked: the window within the screen's room, every
// part of it shown whole and at least at its least size. The target renders
// the window at 1x, at a scale factor of 2 and at a font DPI of 144 on a
// screen of 1366 x 768 pixels.

#include "Screenshots.h"

#include "ComparisonWindow.h"
#include "InputFile.h"
#include "Survey.h"
#include "UsporedbaNizDlg.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QtCharts/QChartView>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Every visible part of the window lies within it and has at least the
// room it asks for at the least.
void CheckLayout(const QWidget& window, const QRect& available, const std::string& shot) {
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << shot << ": the window " << frame.width() << " x " << frame.height()
                                           << " does not fit the screen's " << available.width() << " x "
                                           << available.height();
    const QRect inside = window.rect();
    const auto parts = window.findChildren<QWidget*>();
    for (const QWidget* part : parts) {
        const bool checked = qobject_cast<const QAbstractButton*>(part) != nullptr ||
                             qobject_cast<const QTableWidget*>(part) != nullptr ||
                             qobject_cast<const QChartView*>(part) != nullptr;
        if (!checked || !part->isVisible()) continue;
        const QRect where(part->mapTo(&window, QPoint(0, 0)), part->size());
        const std::string name = part->accessibleName().toStdString();
        EXPECT_TRUE(inside.contains(where)) << shot << ": " << name << " lies partly outside the window";
        const QSize least = part->minimumSizeHint().expandedTo(part->minimumSize());
        EXPECT_GE(part->width(), least.width()) << shot << ": " << name << " is too narrow";
        EXPECT_GE(part->height(), least.height()) << shot << ": " << name << " is too low";
    }
}

const bool comparisonWindow = screenshots::Register("comparison window", [] {
    const survey::Survey survey =
        survey::SurveyInput([] { return std::make_unique<wholefile::InputFile>(SAMPLE_TEXT); }, "sample.txt");
    usporedba::ComparisonWindow window(survey, QStringLiteral("sample.txt"));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    window.Fit(available);
    window.show();
    guitest::ProcessEvents();
    const std::string shot = screenshots::ShotName("comparison-window");
    CheckLayout(window, available, shot);
    screenshots::SnapWindow(window, "comparison-window");
    // The least size the window can be made: everything still in it.
    window.resize(window.minimumSizeHint());
    guitest::ProcessEvents();
    CheckLayout(window, available, shot + "-smallest");
    screenshots::SnapWindow(window, "comparison-window-smallest");
});

const bool typedText = screenshots::Register("text typed for a comparison", [] {
    CUsporedbaNizDlg dialog;
    guitest::ModalScripts scripts;
    scripts.When(resource::IDD_USPOREDBA_NIZ, [](toolkit::Dialog& running) {
        guitest::TypeText(running, CUsporedbaNizDlg::IDC_TEKST, "abracadabra abracadabra");
        screenshots::Snap(running, "comparison-typed-text");
        // Cancelled once the picture is taken; the typed text goes no further.
        running.EndDialog(toolkit::IDCANCEL);
    });
    dialog.DoModal();
});

}  // namespace
