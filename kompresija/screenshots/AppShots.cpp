// The main dialog, its About box and the input dialog.

#include "Screenshots.h"

#include "DatotekeDlg.h"
#include "KompresijaDlg.h"

#include <QDir>

#include <string>

namespace {

const bool mainDialog = screenshots::Register("main dialog and About box", [] {
    CKompresijaDlg dialog;
    guitest::ModalScripts scripts;
    scripts.When(102, [](toolkit::Dialog& running) {
        screenshots::Snap(running, "main-dialog");
        guitest::Click(running, 1004);
        guitest::Click(running, 1007);
        guitest::Click(running, 1009);
        screenshots::Snap(running, "main-dialog-lz78-from-file");
        guitest::ChooseSystemMenuEntry(running, "&About Razivuvudu...");
        running.EndDialog(toolkit::IDCANCEL);
    });
    scripts.When(100, [](toolkit::Dialog& about) {
        screenshots::Snap(about, "about-box");
        about.EndDialog(toolkit::IDOK);
    });
    dialog.DoModal();
});

const bool inputDialog = screenshots::Register("input dialog", [] {
    const std::string home = "/home/student";
    CDatotekeDlg dialog;
    guitest::ScriptedFileOpen files;
    files.Pick(home + "/tekstovi/abracadabra.txt").Pick(home + "/tekstovi/izlaz/bilo.txt");
    guitest::ModalScripts scripts;
    scripts.When(104, [](toolkit::Dialog& running) {
        screenshots::Snap(running, "input-dialog-empty");
        guitest::Click(running, 3);
        screenshots::Snap(running, "input-dialog-file-picked");
        guitest::Click(running, 4);
        screenshots::Snap(running, "input-dialog-file-and-folder-picked");
        running.EndDialog(toolkit::IDCANCEL);
    });
    const std::string before = QDir::currentPath().toStdString();
    dialog.DoModal();
    QDir::setCurrent(QString::fromStdString(before));
});

}  // namespace
