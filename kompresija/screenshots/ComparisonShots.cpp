// The comparison window on the sample text, and the dialog in which a text
// is typed for it.

#include "Screenshots.h"

#include "ComparisonWindow.h"
#include "InputFile.h"
#include "Survey.h"
#include "UsporedbaNizDlg.h"

#include <memory>

namespace {

const bool comparisonWindow = screenshots::Register("comparison window", [] {
    const survey::Survey survey =
        survey::SurveyInput([] { return std::make_unique<wholefile::InputFile>(SAMPLE_TEXT); }, "sample.txt");
    usporedba::ComparisonWindow window(survey, QStringLiteral("sample.txt"));
    window.resize(1400, 800);
    window.show();
    screenshots::SnapWindow(window, "comparison-window");
});

const bool typedText = screenshots::Register("text typed for a comparison", [] {
    CUsporedbaNizDlg dialog;
    guitest::ModalScripts scripts;
    scripts.When(resource::IDD_USPOREDBA_NIZ, [](toolkit::Dialog& running) {
        guitest::TypeText(running, CUsporedbaNizDlg::IDC_TEKST, "abracadabra abracadabra");
        screenshots::Snap(running, "comparison-typed-text");
        running.EndDialog(toolkit::IDCANCEL);
    });
    dialog.DoModal();
});

}  // namespace
