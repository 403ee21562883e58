// The LZ78 dialogs in the states worth a look: coding with a matched entry
// selected, coding ended, and the decompression of the same text half-way
// and at its end.

#include "Screenshots.h"

#include "LZ78DDlg.h"
#include "LZ78KDlg.h"

#include <filesystem>
#include <string>

namespace {

// Drives the LZ78 coding dialog twice, by single steps and then to the end at once, and afterwards
// steps the decompression dialog through LZ78Output.zix. That file is not written directly here,
// so the coding blocks have to run first. Each script is set before DoModal and must end its
// dialog, or the next block would not be reached.
const std::string kText = "abracadabrabarabacadabra";

void PressKorak(toolkit::Dialog& dialog, int id, int times) {
    for (int press = 0; press < times; ++press) guitest::Click(dialog, id);
}

const bool registered = screenshots::Register("LZ78 dialogs", [] {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "razivuvudu-lz78-shots";
    std::filesystem::create_directories(folder);
    guitest::MessageBoxRecorder boxes;
    {
        CLZ78KDlg dialog;
        dialog.PrepareFiles(folder.string() + "/", true, false);
        guitest::ModalScripts scripts;
        scripts.When(resource::IDD_LZ78K, [](toolkit::Dialog& running) {
            screenshots::Snap(running, "lz78-step-ready");
            guitest::TypeText(running, CLZ78KDlg::IDC_INPUT, kText);
            // Each press codes one phrase: a, b, r, ac, ad, ab, ra, ba, rab. The ninth extends the
            // seventh entry, "ra", by "b", so the picture has a matched entry to select, with 16
            // of the 24 characters coded.
            PressKorak(running, CLZ78KDlg::IDC_KORAK, 9);
            screenshots::Snap(running, "lz78-step-coding");
            // Two steps taken back and made again: the cost line follows.
            PressKorak(running, CLZ78KDlg::IDC_KORAK_NATRAG, 2);
            screenshots::Snap(running, "lz78-step-back");
            PressKorak(running, CLZ78KDlg::IDC_KORAK, 2);
            // Four phrases remain after the ninth (aca, d, abr and the final a), so 20 presses are
            // more than enough to reach the end.
            PressKorak(running, CLZ78KDlg::IDC_KORAK, 20);
            screenshots::Snap(running, "lz78-step-ended");
            running.EndDialog(toolkit::IDCANCEL);
        });
        dialog.DoModal();
    }
    {
        // "Do kraja" on a longer text: its lines come at once, in columns.
        CLZ78KDlg dialog;
        dialog.PrepareFiles(folder.string() + "/", false, false);
        guitest::ModalScripts scripts;
        scripts.When(resource::IDD_LZ78K, [](toolkit::Dialog& running) {
            std::string text;
            // Twelve copies of 24 characters and a blank make 300 characters.
            for (int copy = 0; copy < 12; ++copy) text += kText + " ";
            guitest::TypeText(running, CLZ78KDlg::IDC_INPUT, text);
            guitest::Click(running, CLZ78KDlg::IDC_DO_KRAJA);
            screenshots::Snap(running, "lz78-step-to-end");
            running.EndDialog(toolkit::IDCANCEL);
        });
        dialog.DoModal();
    }
    {
        CLZ78DDlg dialog;
        dialog.m_strFile = (folder / "LZ78Output.zix").string();
        if (!dialog.LoadFile()) return;
        guitest::ModalScripts scripts;
        scripts.When(resource::IDD_LZ78D, [](toolkit::Dialog& running) {
            // Nine steps match the coding picture above: the same nine phrases give back
            // "abracadabrabarab".
            PressKorak(running, CLZ78DDlg::IDC_KORAK, 9);
            screenshots::Snap(running, "lz78-decompression-stepping");
            PressKorak(running, CLZ78DDlg::IDC_KORAK, 20);
            screenshots::Snap(running, "lz78-decompression-ended");
            PressKorak(running, CLZ78DDlg::IDC_KORAK_NATRAG, 4);
            screenshots::Snap(running, "lz78-decompression-back");
            running.EndDialog(toolkit::IDCANCEL);
        });
        dialog.DoModal();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
});

}  // namespace
