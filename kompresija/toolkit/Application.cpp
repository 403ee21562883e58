#include "Application.h"

#include "QtSeams.h"

#include <QApplication>

#include <csignal>

namespace toolkit {
namespace {

Application* g_current = nullptr;

}  // namespace

Application::Application() { g_current = this; }

Application::~Application() {
    if (g_current == this) g_current = nullptr;
}

Application* Application::Current() { return g_current; }

int RunApplication(Application& application, int argc, char** argv) {
    // A write past the file size limit (ulimit -f) then fails with EFBIG and
    // is reported like a full disk, instead of killing the program with its
    // dialogs open.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication windowing(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Razivuvudu"));
    QApplication::setDesktopFileName(QStringLiteral("razivuvudu"));
    // The program ends when its main dialog closes, not when its last
    // window does (a message box may be the last one for a moment).
    QApplication::setQuitOnLastWindowClosed(false);
    InstallQtSeams();
    if (application.InitInstance()) QApplication::exec();
    return application.ExitInstance();
}

}  // namespace toolkit
