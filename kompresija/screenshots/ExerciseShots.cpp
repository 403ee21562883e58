// The exercise ("Vjezba") in the step dialogs: an LZ78 task answered wrong
// and then right (the pictures of the README), and each of the other
// dialogs with its exercise on, a step answered and one answer wrong.

#include "Screenshots.h"

#include "ExercisePanel.h"
#include "ExpectedSteps.h"
#include "LZ77DdLG.h"
#include "LZ77KDlg.h"
#include "LZ78DDlg.h"
#include "LZ78KDlg.h"
#include "LZWDDlg.h"
#include "LZWDlg.h"
#include "Resource.h"
#include "TaskGenerator.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Every task comes from this one number: the dialogs get it through the task number source, and
// the answer keys are computed separately with GenerateTask from the same number, so what is typed
// fits the task on screen. The typed-text dialogs are shot first, then LZ77 on a file. That LZ77
// run and two plain coder runs leave compressed files in a temporary folder, which the
// decompression shots read last, so the order of the blocks matters.
constexpr std::uint64_t kTask = 4711;

// What a student types for `step`: the record as the dialog shows it, or the
// characters a decoding step adds (the new entry).
std::string TypedAnswer(const exercise::ExpectedStep& step) {
    return step.direction == exercise::Direction::Compression ? step.record : step.answer();
}

// Answers `count` steps right, by keyboard: the answer typed, Enter.
void AnswerRight(toolkit::Dialog& dialog, const exercise::StepKey& key, std::size_t from, std::size_t count, int answerId) {
    // `from` has to be the step the dialog is waiting on, as the keys are typed blind. From 0 with
    // count 3 answers steps 0, 1 and 2; a key with fewer steps ends the loop early.
    for (std::size_t step = from; step < from + count && step < key.steps.size(); ++step) {
        guitest::TypeText(dialog, answerId, TypedAnswer(key.steps[step]));
        // PressEnter is given no control, so the answer field must hold the focus first.
        guitest::FocusControl(dialog, answerId);
        guitest::PressEnter(dialog);
    }
}

// The stream is a temporary, closed at the end of the statement, so the bytes are written out
// before a dialog opens the file. Binary mode keeps line ends as given.
void Write(const std::filesystem::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Takes three pictures: the fresh task, a wrong answer to the fourth step, and the same step then
// answered right. `Dialog` must declare the control ids used here, and `method` must match it,
// since any value but kMethodLZ78 gets the LZW key.
template <typename Dialog>
void ShootTypedText(int templateId, int method, const std::string& prefix, const std::string& wrong) {
    Dialog dialog;
    dialog.PrepareFiles("", false, false);
    guitest::ModalScripts scripts;
    scripts.When(templateId, [&](toolkit::Dialog& running) {
        guitest::Click(running, Dialog::IDC_NOVI_ZADATAK);
        const exercise::StepKey key = method == kMethodLZ78 ? exercise::LZ78CompressionKey(exercise::GenerateTask(method, kTask))
                                                           : exercise::LZWCompressionKey(exercise::GenerateTask(method, kTask));
        screenshots::Snap(running, prefix + "-task");
        AnswerRight(running, key, 0, 3, Dialog::IDC_ODGOVOR);
        guitest::TypeText(running, Dialog::IDC_ODGOVOR, wrong);
        guitest::Click(running, Dialog::IDC_PROVJERI);
        screenshots::Snap(running, prefix + "-wrong");
        // Starts again at index 3, the step just answered wrong: the script counts on a wrong
        // answer leaving the dialog on that step.
        AnswerRight(running, key, 3, 1, Dialog::IDC_ODGOVOR);
        screenshots::Snap(running, prefix + "-right");
        running.EndDialog(toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

// Needs a compressed file that already exists; if it cannot be loaded, no picture is taken. The
// key is worked out from that same file, four steps are answered right, and `wrong` goes to the
// fifth.
template <typename Dialog>
void ShootDecompression(int templateId, int method, const std::string& file, const std::string& prefix, const std::string& wrong) {
    Dialog dialog;
    dialog.m_strFile = file;
    if (!dialog.LoadFile()) return;
    const exercise::StepKey key = exercise::DecompressionKey(method, file);
    guitest::ModalScripts scripts;
    scripts.When(templateId, [&](toolkit::Dialog& running) {
        guitest::Click(running, Dialog::IDC_VJEZBA);
        AnswerRight(running, key, 0, 4, Dialog::IDC_ODGOVOR);
        guitest::TypeText(running, Dialog::IDC_ODGOVOR, wrong);
        guitest::Click(running, Dialog::IDC_PROVJERI);
        screenshots::Snap(running, prefix + "-wrong");
        running.EndDialog(toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

const bool registered = screenshots::Register("exercise", [] {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("razivuvudu-exercise-shots-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // LZW writes the file of a typed text into the current directory.
    const std::filesystem::path here = std::filesystem::current_path();
    // The old directory is read before this change, so that it can be restored at the end.
    std::filesystem::current_path(folder);
    guitest::MessageBoxRecorder boxes;
    // The replaced source is kept and put back below, so that later shots do not inherit the fixed
    // number.
    const TaskNumberSource before = SetTaskNumberSource([] { return kTask; });

    ShootTypedText<CLZ78KDlg>(resource::IDD_LZ78K, kMethodLZ78, "exercise-lz78", "(1,d)");
    ShootTypedText<CLZWDlg>(resource::IDD_LZW, kMethodLZW, "exercise-lzw", "97");

    const std::string text = exercise::GenerateTask(kMethodLZ77, kTask);
    Write(folder / "zadatak.txt", text);
    {
        CLZ77KDlg dialog;
        dialog.m_strInFile = "zadatak.txt";
        dialog.m_strInFolder = folder.string() + "/";
        dialog.m_nWindowSize = fileformat::kLZ77DefaultWindowSize;
        dialog.m_nBufferSize = fileformat::kLZ77DefaultBufferSize;
        // The key is built and the dialog run only once the files are prepared; the decompression
        // below relies on the zadatak.zix this run leaves.
        if (dialog.PrepareFiles(false, true, folder.string() + "/")) {
            const exercise::StepKey key = exercise::LZ77CompressionKey((folder / "zadatak.txt").string());
            guitest::ModalScripts scripts;
            scripts.When(resource::IDD_LZ77K, [&](toolkit::Dialog& running) {
                guitest::Click(running, CLZ77KDlg::IDC_VJEZBA);
                AnswerRight(running, key, 0, 3, CLZ77KDlg::IDC_ODGOVOR);
                guitest::TypeText(running, CLZ77KDlg::IDC_ODGOVOR, "(1,1,a)");
                guitest::Click(running, CLZ77KDlg::IDC_PROVJERI);
                screenshots::Snap(running, "exercise-lz77-wrong");
                // The rest, so that the compressed file is whole; the end
                // closes the dialog.
                guitest::Click(running, CLZ77KDlg::IDC_DO_KRAJA);
            });
            dialog.DoModal();
        }
    }
    // The compressed files of the three tasks, for their decompression.
    for (const int method : {kMethodLZ78, kMethodLZW}) {
        const std::string task = exercise::GenerateTask(method, kTask);
        if (method == kMethodLZ78) {
            CLZ78KDlg coder;
            coder.PrepareFiles(folder.string() + "/", true, false);
            guitest::ModalScripts scripts;
            scripts.When(resource::IDD_LZ78K, [&](toolkit::Dialog& running) {
                guitest::TypeText(running, CLZ78KDlg::IDC_INPUT, task);
                // The coding runs to its end before the dialog is cancelled, so that
                // LZ78Output.zix holds the whole task.
                guitest::Click(running, CLZ78KDlg::IDC_DO_KRAJA);
                running.EndDialog(toolkit::IDCANCEL);
            });
            coder.DoModal();
        } else {
            CLZWDlg coder;
            coder.PrepareFiles(folder.string() + "/", true, false);
            guitest::ModalScripts scripts;
            scripts.When(resource::IDD_LZW, [&](toolkit::Dialog& running) {
                guitest::TypeText(running, CLZWDlg::IDC_INPUT, task);
                guitest::Click(running, CLZWDlg::IDC_DO_KRAJA);
                running.EndDialog(toolkit::IDCANCEL);
            });
            coder.DoModal();
        }
    }
    ShootDecompression<CLZ77DdLG>(resource::IDD_LZ77D, kMethodLZ77, (folder / "zadatak.zix").string(), "exercise-lz77-decompression",
                                  "ab");
    ShootDecompression<CLZ78DDlg>(resource::IDD_LZ78D, kMethodLZ78, (folder / "LZ78Output.zix").string(),
                                  "exercise-lz78-decompression", "ab");
    ShootDecompression<CLZWDDlg>(resource::IDD_LZWD, kMethodLZW, (folder / "LZWOutput.zix").string(), "exercise-lzw-decompression",
                                 "ab");
    // Left before the folder is removed, as relative paths in later shots would otherwise resolve
    // against a deleted directory.
    std::filesystem::current_path(here);

    SetTaskNumberSource(before);
    std::error_code ignored;
    // With the error_code overload a failed removal does not throw, so leftover files cannot fail
    // the shots.
    std::filesystem::remove_all(folder, ignored);
});

}  // namespace
