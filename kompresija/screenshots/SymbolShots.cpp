// The symbols of the displays: a text of control bytes, the five bytes that
// Windows-1250 leaves undefined and blanks, coded step by step by LZ78 (the
// fields, the dictionary and a pair whose character is a blank) and by LZ77
// (a triple whose character is a blank). The same pictures at twice the
// size come from running the renderer with QT_SCALE_FACTOR=2.

#include "Screenshots.h"

#include "LZ77KDlg.h"
#include "LZ78KDlg.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// LZ78 codes "a", "b", " " and then "a " into the pair (1, blank); the part
// still to code then starts with a blank, and the text ends with one.
const std::string kSymbolText = std::string("ab a  c\x01", 8) + "\x1b\x7f\x81\x83\x88\x90\x98\t\n\r" +
                                std::string("\x02\x03\x04\x1f", 4) + " a\x01" + "b ";

const bool registered = screenshots::Register("symbols", [] {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("razivuvudu-symbol-shots-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    guitest::MessageBoxRecorder boxes;
    {
        CLZ78KDlg dialog;
        dialog.PrepareFiles(folder.string() + "/", false, false);
        dialog.m_strInput = kSymbolText;
        guitest::ModalScripts scripts;
        scripts.When(resource::IDD_LZ78K, [](toolkit::Dialog& running) {
            for (int press = 0; press < 4; ++press) guitest::Click(running, CLZ78KDlg::IDC_KORAK);
            screenshots::Snap(running, "symbols-lz78-blank-pair");
            for (int press = 0; press < 10; ++press) guitest::Click(running, CLZ78KDlg::IDC_KORAK);
            screenshots::Snap(running, "symbols-lz78-dictionary");
            running.EndDialog(toolkit::IDCANCEL);
        });
        dialog.DoModal();
    }
    {
        std::ofstream(folder / "simboli.txt", std::ios::binary) << kSymbolText;
        CLZ77KDlg dialog;
        dialog.m_strInFile = "simboli.txt";
        dialog.m_strInFolder = folder.string() + "/";
        dialog.m_nWindowSize = zix::kLZ77DefaultWindowSize;
        dialog.m_nBufferSize = zix::kLZ77DefaultBufferSize;
        if (dialog.PrepareFiles(false, false, folder.string() + "/")) {
            guitest::ModalScripts scripts;
            scripts.When(resource::IDD_LZ77K, [](toolkit::Dialog& running) {
                for (int press = 0; press < 4; ++press) guitest::Click(running, CLZ77KDlg::IDC_KORAK);
                screenshots::Snap(running, "symbols-lz77-blank-triple");
                running.EndDialog(toolkit::IDCANCEL);
            });
            dialog.DoModal();
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
});

}  // namespace
