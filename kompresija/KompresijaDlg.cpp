#include "KompresijaDlg.h"

#include "DialogTemplate.h"
#include "MessageBox.h"
#include "MethodDetector.h"
#include "Resource.h"

CAboutDlg::CAboutDlg() : Dialog(resource::IDD_ABOUTBOX) {}

CKompresijaDlg::CKompresijaDlg() : Dialog(resource::IDD_KOMPRESIJA_DIALOG), m_hIcon(resource::IDR_MAINFRAME) {
    OnClicked(IDC_RAZIVUVUDU, &CKompresijaDlg::OnKompresija);
    OnClicked(IDC_DEKOMPRESIJA, &CKompresijaDlg::OnDekompresija);
}

void CKompresijaDlg::DoDataExchange(toolkit::DataExchange& dx) {
    DDX_Check(dx, IDC_STVARANJE_KOMPRESIRANE, m_stvaranjeKompresirane);
    DDX_Check(dx, IDC_ISPIS_U_TEKST, m_ispisUTekst);
}

bool CKompresijaDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    const std::string aboutEntry = toolkit::LoadString(resource::IDS_ABOUTBOX);
    if (!aboutEntry.empty()) {
        GetSystemMenu().AppendSeparator();
        GetSystemMenu().AppendItem(resource::IDM_ABOUTBOX, aboutEntry);
    }
    SetIcon(m_hIcon);
    return true;
}

void CKompresijaDlg::OnSysCommand(unsigned command, long parameter) {
    if ((command & 0xFFF0u) == resource::IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
    } else {
        Dialog::OnSysCommand(command, parameter);
    }
}

int CKompresijaDlg::ChosenMethod() const {
    if (IsDlgButtonChecked(IDC_LZ77)) return kMethodLZ77;
    if (IsDlgButtonChecked(IDC_LZ78)) return kMethodLZ78;
    if (IsDlgButtonChecked(IDC_LZW)) return kMethodLZW;
    return kNoMethod;
}

namespace {

const char* MethodName(int method) {
    switch (method) {
    case kMethodLZ77: return "LZ77";
    case kMethodLZ78: return "LZ78";
    case kMethodLZW: return "LZW";
    default: return "";
    }
}

}  // namespace

// Until the compression command is built: names the chosen method.
void CKompresijaDlg::OnKompresija() {
    const int method = ChosenMethod();
    if (method == kNoMethod) {
        toolkit::MessageBox("Odaberi metodu kompresije!", "Algoritmi rijecnika");
        return;
    }
    toolkit::MessageBox(MethodName(method));
}

// Until the decompression command is built: names the chosen method.
void CKompresijaDlg::OnDekompresija() {
    const int method = ChosenMethod();
    toolkit::MessageBox(method == kNoMethod ? "Dekompresija" : MethodName(method));
}
