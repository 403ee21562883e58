// The program's start under a file size limit, run by FileSizeLimitTest as a
// child: the real RunApplication, with SIGXFSZ at the default action that
// would end the process, and the real main dialog driven through LZ77 with
// both outputs and "Do kraja" on the input file argv[1], the outputs in the
// folder argv[2] (ending in '/'). Prints every message box, "caption: text"
// one to a line, and exits with the program's exit code when it lives to
// its end.

#include "Application.h"
#include "GuiTest.h"
#include "KompresijaDlg.h"
#include "Resource.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

using guitest::Click;
using toolkit::Dialog;

class ScriptedRun : public toolkit::Application {
public:
    ScriptedRun(std::string input, std::string outputFolder)
        : m_input(std::move(input)), m_outputFolder(std::move(outputFolder)) {}

    bool InitInstance() override {
        guitest::MessageBoxRecorder boxes;
        guitest::ScriptedFileOpen files;
        guitest::ModalScripts scripts;
        files.Pick(m_input).Pick(m_outputFolder + "bilo.bin");
        scripts.When(resource::IDD_KOMPRESIJA_DIALOG, [](Dialog& running) {
            Click(running, resource::IDC_KOMPRESIJA_LZ77);
            Click(running, resource::IDC_KOMPRESIJA_ULAZNA_DATOTEKA);
            Click(running, resource::IDC_KOMPRESIJA_STVARANJE_KOMPRESIRANE);
            Click(running, resource::IDC_KOMPRESIJA_ISPIS_U_TEKST);
            Click(running, resource::IDC_KOMPRESIJA_RAZIVUVUDU);
            Click(running, toolkit::IDCANCEL);
        });
        scripts.When(resource::IDD_DATOTEKE, [](Dialog& running) {
            Click(running, resource::IDC_DATOTEKE_NADJI_DATOTEKU);
            Click(running, resource::IDC_DATOTEKE_NADJI_DIREKTORIJ);
            Click(running, toolkit::IDOK);
        });
        scripts.When(resource::IDD_LZ77K, [](Dialog& running) {
            Click(running, resource::IDC_LZ77K_DO_KRAJA);
            if (running.GetResult() == 0) guitest::PressEscape(running);
        });
        {
            CKompresijaDlg dialog;
            m_pMainWnd = &dialog;
            dialog.DoModal();
            m_pMainWnd = nullptr;
        }
        for (const std::string& line : boxes.Shown()) std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        return false;
    }

private:
    std::string m_input;
    std::string m_outputFolder;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::signal(SIGXFSZ, SIG_DFL);
    ScriptedRun run(argv[1], argv[2]);
    return toolkit::RunApplication(run, argc, argv);
}
