#pragma once
// The main dialog (template 102): the choice of method, input source and
// outputs, and the two commands; and the About box (template 100), reached
// from the system menu.

#include "BinaryFile.h"
#include "Dialog.h"

#include <string>

class CAboutDlg : public toolkit::Dialog {
public:
    CAboutDlg();
};

class CKompresijaDlg : public toolkit::Dialog {
public:
    // Control ids of template 102.
    enum : int {
        IDC_METODA = 1000,
        IDC_ULAZNA_STRUJA = 1001,
        IDC_LZ77 = 1002,
        IDC_ISPIS_U_TEKST = 1003,
        IDC_LZ78 = 1004,
        IDC_LZW = 1005,
        IDC_EDITBOX = 1006,
        IDC_ULAZNA_DATOTEKA = 1007,
        IDC_RAZIVUVUDU = 1008,
        IDC_STVARANJE_KOMPRESIRANE = 1009,
        IDC_DEKOMPRESIJA = 3,
    };

    CKompresijaDlg();

    bool m_ulazIzDatoteke = false;
    int m_stvaranjeKompresirane = 0;
    int m_ispisUTekst = 0;
    toolkit::BinaryFile m_datoteka;

    void OnSysCommand(unsigned command, long parameter) override;

    // The method code of the compressed file `name`, from its first four
    // bytes; 0 when it cannot be opened (reported) or is not recognised.
    int DetectMethod(std::string name);

protected:
    void DoDataExchange(toolkit::DataExchange& dx) override;
    bool OnInitDialog() override;

    void OnKompresija();
    void OnDekompresija();

    // The method code of the checked method button (1 LZ77, 2 LZ78, 3 LZW),
    // 0 when none is checked.
    int ChosenMethod() const;

private:
    int m_hIcon;
};
