#include "Razivuvudu.h"

#include "KompresijaDlg.h"

CKompresijaApp theApp;

bool CKompresijaApp::InitInstance() {
    CKompresijaDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    // No event loop of our own: the program ends with its main dialog.
    return false;
}
