// The dialog "Shannon-Fano i Huffman" on a short typed text: as it opens,
// half way on both sides, with both codes finished, and in the exercise;
// and on the sample
// text, whose trees are too wide for the view and scroll.

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Screenshots.h"
#include "ShannonFanoDlg.h"

namespace {

const char kText[] = "ABRACADABRA KOKOS I KAKAO";

void TypedTextShots() {
    CShannonFanoDlg dialog;
    guitest::ModalScripts scripts;
    scripts.When(resource::IDD_SHANNON_FANO, [](toolkit::Dialog& running) {
        screenshots::Snap(running, "shannon-fano-ready");
        guitest::TypeText(running, CShannonFanoDlg::IDC_NIZ, kText);
        for (int i = 0; i < 2; ++i) guitest::Click(running, CShannonFanoDlg::IDC_SF_KORAK);
        for (int i = 0; i < 5; ++i) guitest::Click(running, CShannonFanoDlg::IDC_HUFFMAN_KORAK);
        screenshots::Snap(running, "shannon-fano-steps");
        guitest::Click(running, CShannonFanoDlg::IDC_SF_DO_KRAJA);
        guitest::Click(running, CShannonFanoDlg::IDC_HUFFMAN_DO_KRAJA);
        screenshots::Snap(running, "shannon-fano-ended");
        running.EndDialog(toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

// The exercise after a wrong split of the second pass.
void ExerciseShot() {
    CShannonFanoDlg dialog;
    guitest::ModalScripts scripts;
    scripts.When(resource::IDD_SHANNON_FANO, [](toolkit::Dialog& running) {
        guitest::TypeText(running, CShannonFanoDlg::IDC_NIZ, kText);
        guitest::Click(running, CShannonFanoDlg::IDC_VJEZBA);
        guitest::Click(running, CShannonFanoDlg::IDC_POKAZI);
        guitest::TypeText(running, CShannonFanoDlg::IDC_ODGOVOR, "1 2");
        guitest::Click(running, CShannonFanoDlg::IDC_PROVJERI);
        screenshots::Snap(running, "shannon-fano-exercise");
        running.EndDialog(toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

void SampleFileShot() {
    std::ifstream file(SAMPLE_TEXT, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    CShannonFanoDlg dialog;
    dialog.SetSourceFromFile(std::move(bytes));
    guitest::ModalScripts scripts;
    scripts.When(resource::IDD_SHANNON_FANO, [](toolkit::Dialog& running) {
        for (int i = 0; i < 3; ++i) guitest::Click(running, CShannonFanoDlg::IDC_SF_KORAK);
        guitest::Click(running, CShannonFanoDlg::IDC_HUFFMAN_DO_KRAJA);
        screenshots::Snap(running, "shannon-fano-file");
        running.EndDialog(toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

const bool registered = screenshots::Register("shannon-fano dialog", [] {
    TypedTextShots();
    ExerciseShot();
    SampleFileShot();
});

}  // namespace
