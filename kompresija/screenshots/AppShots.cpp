// The main dialog, its About box and the input dialog.

#include "Screenshots.h"

#include "DatotekeDlg.h"
#include "KompresijaDlg.h"

#include <QDir>

#include <string>

namespace {

// The bool exists only so that its initialiser calls Register before main begins; the scene itself
// is the function passed in.
const bool mainDialog = screenshots::Register("main dialog and About box", [] {
    CKompresijaDlg dialog;
    guitest::ModalScripts scripts;
    // Scripts are set before DoModal, which does not return until a script ends the dialog.
    scripts.When(resource::IDD_KOMPRESIJA_DIALOG, [](toolkit::Dialog& running) {
        screenshots::Snap(running, "main-dialog");
        guitest::Click(running, CKompresijaDlg::IDC_LZ78);
        guitest::Click(running, CKompresijaDlg::IDC_ULAZNA_DATOTEKA);
        guitest::Click(running, CKompresijaDlg::IDC_STVARANJE_KOMPRESIRANE);
        screenshots::Snap(running, "main-dialog-lz78-from-file");
        // The About box opens within this call, so its own script has to close it before the main
        // dialog can be ended.
        guitest::ChooseSystemMenuEntry(running, "&About Razivuvudu...");
        running.EndDialog(toolkit::IDCANCEL);
    });
    scripts.When(resource::IDD_ABOUTBOX, [](toolkit::Dialog& about) {
        screenshots::Snap(about, "about-box");
        about.EndDialog(toolkit::IDOK);
    });
    dialog.DoModal();
});

const bool inputDialog = screenshots::Register("input dialog", [] {
    const std::string home = "/home/student";
    CDatotekeDlg dialog;
    guitest::ScriptedFileOpen files;
    // The picks are listed in the order of the clicks below: first the input file, then a file
    // inside the output folder, which stands for the folder.
    files.Pick(home + "/tekstovi/abracadabra.txt").Pick(home + "/tekstovi/izlaz/bilo.txt");
    guitest::ModalScripts scripts;
    scripts.When(resource::IDD_DATOTEKE, [](toolkit::Dialog& running) {
        screenshots::Snap(running, "input-dialog-empty");
        guitest::Click(running, CDatotekeDlg::IDC_NADJI_DATOTEKU);
        screenshots::Snap(running, "input-dialog-file-picked");
        guitest::Click(running, CDatotekeDlg::IDC_NADJI_DIREKTORIJ);
        screenshots::Snap(running, "input-dialog-file-and-folder-picked");
        running.EndDialog(toolkit::IDCANCEL);
    });
    // The current directory is put back afterwards, so that a change made while the dialog ran
    // cannot affect relative paths in later scenes.
    const std::string before = QDir::currentPath().toStdString();
    dialog.DoModal();
    QDir::setCurrent(QString::fromStdString(before));
});

}  // namespace
