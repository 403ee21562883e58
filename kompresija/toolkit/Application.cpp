#include "Application.h"

#include "QtSeams.h"

#include <QApplication>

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
