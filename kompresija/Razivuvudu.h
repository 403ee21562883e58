#pragma once
// The application: runs the main dialog as the program's main window and
// ends when it closes.

#include "Application.h"

class CKompresijaApp : public toolkit::Application {
public:
    CKompresijaApp() = default;
    bool InitInstance() override;
};

extern CKompresijaApp theApp;
