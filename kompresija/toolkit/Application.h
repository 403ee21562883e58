#pragma once
// The application object: one global instance of a class derived from
// Application exists before main() runs; RunApplication() starts the
// windowing system and hands over to its InitInstance().

namespace toolkit {

class Dialog;

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Answers whether the application goes on into an event loop of its
    // own; a dialog-based program runs its main dialog here and answers false.
    virtual bool InitInstance() { return false; }
    // The program's exit code.
    virtual int ExitInstance() { return 0; }

    Dialog* m_pMainWnd = nullptr;

    static Application* Current();
};

// main() of the windowed program. SIGXFSZ is ignored from here on, so that a
// write past the file size limit fails like any other write.
int RunApplication(Application& application, int argc, char** argv);

}  // namespace toolkit
