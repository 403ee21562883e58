// The LZW dialogs in the states a student sees most: the step dialog in the
// middle of a run and at its end, the initial table after one "Pregledaj"
// (its start, and the bytes that the code page leaves undefined), and the
// decompression dialog half way and at the end of a file.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "CoderRuns.h"
#include "InitTableDlg.h"
#include "LZWDDlg.h"
#include "LZWDlg.h"
#include "Screenshots.h"

namespace {

const char kSample[] = "TOBEORNOTTOBEORTOBEORNOT";

void StepDialogShots() {
    guitest::MessageBoxRecorder boxes;
    CLZWDlg dialog;
    dialog.PrepareFiles("", false, false);
    guitest::ModalScripts scripts;
    scripts.When(resource::IDD_LZW, [](toolkit::Dialog& running) {
        screenshots::Snap(running, "lzw-step-ready");
        guitest::TypeText(running, CLZWDlg::IDC_INPUT, kSample);
        for (int i = 0; i < 12; ++i) guitest::Click(running, CLZWDlg::IDC_KORAK);
        screenshots::Snap(running, "lzw-step-12");
        // Two steps taken back and made again: the cost line follows.
        for (int i = 0; i < 2; ++i) guitest::Click(running, CLZWDlg::IDC_KORAK_NATRAG);
        screenshots::Snap(running, "lzw-step-back");
        for (int i = 0; i < 2; ++i) guitest::Click(running, CLZWDlg::IDC_KORAK);
        for (int i = 0; i < 5; ++i) guitest::Click(running, CLZWDlg::IDC_KORAK);
        screenshots::Snap(running, "lzw-step-ended");
        running.EndDialog(toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

void InitialTableShot() {
    CInitTableDlg dialog;
    guitest::ModalScripts scripts;
    scripts.When(resource::IDD_INIT_TABLE, [](toolkit::Dialog& running) {
        guitest::Click(running, CInitTableDlg::IDC_PREGLEDAJ);
        screenshots::Snap(running, "lzw-initial-table");
        // The bytes that Windows-1250 leaves undefined, from line 129 on.
        running.GetDlgItem(CInitTableDlg::IDC_TABLE).SetCurSel(129);
        screenshots::Snap(running, "lzw-initial-table-undefined-bytes");
        running.EndDialog(toolkit::IDOK);
    });
    dialog.DoModal();
}

void DecompressionShots() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("razivuvudu-lzw-shots-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    guitest::MessageBoxRecorder boxes;
    {
        dialogbase::BinaryFile input;
        input.Open((folder / "sample.txt").string(), dialogbase::BinaryFile::Mode::CreateWrite);
        input.Write(kSample, sizeof kSample - 1);
    }
    CodingRequest request;
    request.inputFolder = folder.string() + "/";
    request.inputName = "sample.txt";
    request.outputDirectory = request.inputFolder;
    request.createCompressed = true;
    CodeWithMethod(kMethodLZW, request);
    CLZWDDlg dialog;
    dialog.m_strFile = (folder / "sample.zix").string();
    if (dialog.LoadFile()) {
        guitest::ModalScripts scripts;
        scripts.When(resource::IDD_LZWD, [](toolkit::Dialog& running) {
            for (int i = 0; i < 11; ++i) guitest::Click(running, CLZWDDlg::IDC_KORAK);
            screenshots::Snap(running, "lzw-decompression-11");
            for (int i = 0; i < 5; ++i) guitest::Click(running, CLZWDDlg::IDC_KORAK);
            screenshots::Snap(running, "lzw-decompression-ended");
            for (int i = 0; i < 3; ++i) guitest::Click(running, CLZWDDlg::IDC_KORAK_NATRAG);
            screenshots::Snap(running, "lzw-decompression-back");
            running.EndDialog(toolkit::IDCANCEL);
        });
        dialog.DoModal();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

const bool registered = screenshots::Register("LZW step dialog", StepDialogShots) &&
                        screenshots::Register("LZW initial table", InitialTableShot) &&
                        screenshots::Register("LZW decompression dialog", DecompressionShots);

}  // namespace
