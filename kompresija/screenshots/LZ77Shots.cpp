// The LZ77 dialogs while they work: the step dialog with a match selected in
// the coded part, the same once the buffer slides over a longer text, and the
// decompression of that text half-way.

#include "Screenshots.h"

#include "LZ77DdLG.h"
#include "LZ77KDlg.h"
#include "Resource.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Steps the LZ77 coding dialog through two texts written to a temporary folder, then steps the
// decompression dialog through the compressed file of the longer one. The work is registered
// during static initialisation and runs when the renderer calls it. Each dialog is driven by a
// script that acts while DoModal runs, takes pictures between presses and ends the dialog. The
// coding runs must come first, because nothing here writes dugi.zix directly.
const std::string kShortText = "ako bude kako bude, bit ce kako bude";
const std::string kLongText =
    "Kompresija rijecnikom trazi u vec kodiranom dijelu niza najdulji uzorak koji se ponavlja, "
    "zamjenjuje ga udaljenoscu i duljinom i nastavlja iza uzorka. Prozor klizi dalje, prozor klizi dalje, "
    "a uzorak se trazi u prozoru: uzorak se trazi u prozoru, uzorak se trazi u prozoru koji klizi dalje. "
    "Tako se kodira cijela datoteka, tako se kodira cijela datoteka, znak po znak i uzorak po uzorak.";

// Presses "Korak" until the triple shown copies at least `length` characters
// that stand wholly in the coded part, near enough to its end to be seen in
// the field, and the coded part has at least `coded` characters.
void PressUntilMatch(toolkit::Dialog& dialog, int length, std::size_t coded) {
    constexpr int kVisibleCharacters = 40;
    // When no triple qualifies, the limit ends the loop and the caller still takes its picture, of
    // whatever state was reached.
    for (int press = 0; press < 400; ++press) {
        guitest::Click(dialog, CLZ77KDlg::IDC_KORAK);
        guitest::ProcessEvents();
        int offset = 0;
        int matched = 0;
        char next = 0;
        const std::string triple = guitest::Text(dialog, CLZ77KDlg::IDC_OUTPUT);
        // %c does not skip white space, so a triple whose character is a blank still gives three
        // conversions.
        if (std::sscanf(triple.c_str(), "(%d,%d,%c)", &offset, &matched, &next) != 3) continue;
        // The step has added the copied characters and one more to the coded part, so the source
        // now starts offset + matched + 1 places before its end. For (12,6,x) that is 19, within
        // 40; (3,6,x) is passed over because the copy runs into itself.
        const bool seen = matched >= length && matched <= offset && offset + matched + 1 <= kVisibleCharacters;
        if (seen && guitest::Text(dialog, CLZ77KDlg::IDC_CODED).size() >= coded) return;
    }
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a dialog opens the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

void ShootStepDialog(const std::filesystem::path& folder, const std::string& name, int matchLength,
                     std::size_t coded, const std::string& shot) {
    CLZ77KDlg dialog;
    dialog.m_strInFile = name;
    dialog.m_strInFolder = folder.string() + "/";
    dialog.m_nWindowSize = fileformat::kLZ77DefaultWindowSize;
    dialog.m_nBufferSize = fileformat::kLZ77DefaultBufferSize;
    if (!dialog.PrepareFiles(false, true, folder.string() + "/")) return;
    guitest::ModalScripts scripts;
    scripts.When(resource::IDD_LZ77K, [&](toolkit::Dialog& running) {
        if (shot == "lz77-step-match-selected") screenshots::Snap(running, "lz77-step-ready");
        PressUntilMatch(running, matchLength, coded);
        screenshots::Snap(running, shot);
        if (shot == "lz77-step-match-selected") {
            guitest::Click(running, CLZ77KDlg::IDC_KORAK_NATRAG);
            screenshots::Snap(running, "lz77-step-back");
        }
        running.EndDialog(toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

const bool registered = screenshots::Register("LZ77 dialogs", [] {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("razivuvudu-lz77-shots-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Write(folder / "kratki.txt", kShortText);
    Write(folder / "dugi.txt", kLongText);
    guitest::MessageBoxRecorder boxes;

    // A minimum of 0 accepts the first match that is long enough; the 128 below waits for a fuller
    // coded field.
    ShootStepDialog(folder, "kratki.txt", 4, 0, "lz77-step-match-selected");
    ShootStepDialog(folder, "dugi.txt", 6, 128, "lz77-step-buffer-sliding");

    {
        CLZ77DdLG dialog;
        dialog.m_strFile = (folder / "dugi.zix").string();
        if (dialog.LoadFile()) {
            guitest::ModalScripts scripts;
            scripts.When(resource::IDD_LZ77D, [](toolkit::Dialog& running) {
                for (int press = 0; press < 40; ++press) guitest::Click(running, CLZ77DdLG::IDC_KORAK);
                screenshots::Snap(running, "lz77-decompression-stepping");
                for (int press = 0; press < 3; ++press) guitest::Click(running, CLZ77DdLG::IDC_KORAK_NATRAG);
                screenshots::Snap(running, "lz77-decompression-back");
                running.EndDialog(toolkit::IDCANCEL);
            });
            dialog.DoModal();
        }
    }
    // With an error_code, a failed removal does not throw and the remaining shots still run.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
});

}  // namespace
