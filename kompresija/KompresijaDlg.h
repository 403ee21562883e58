#pragma once
// The main dialog (template 102): the choice of method, input source and
// outputs, and the two commands; and the About box (template 100), reached
// from the system menu.

#include "BinaryFile.h"
#include "Dialog.h"
#include "Resource.h"

#include <string>

class CAboutDlg : public toolkit::Dialog {
public:
    CAboutDlg();
};

class CKompresijaDlg : public toolkit::Dialog {
public:
    // Control ids of template 102.
    enum : int {
        IDC_METODA = resource::IDC_KOMPRESIJA_METODA,
        IDC_ULAZNA_STRUJA = resource::IDC_KOMPRESIJA_ULAZNA_STRUJA,
        IDC_LZ77 = resource::IDC_KOMPRESIJA_LZ77,
        IDC_ISPIS_U_TEKST = resource::IDC_KOMPRESIJA_ISPIS_U_TEKST,
        IDC_LZ78 = resource::IDC_KOMPRESIJA_LZ78,
        IDC_LZW = resource::IDC_KOMPRESIJA_LZW,
        IDC_EDITBOX = resource::IDC_KOMPRESIJA_EDITBOX,
        IDC_ULAZNA_DATOTEKA = resource::IDC_KOMPRESIJA_ULAZNA_DATOTEKA,
        IDC_RAZIVUVUDU = resource::IDC_KOMPRESIJA_RAZIVUVUDU,
        IDC_STVARANJE_KOMPRESIRANE = resource::IDC_KOMPRESIJA_STVARANJE_KOMPRESIRANE,
        IDC_DEKOMPRESIJA = resource::IDC_KOMPRESIJA_DEKOMPRESIJA,
        IDC_USPOREDI = resource::IDC_KOMPRESIJA_USPOREDI,
        IDC_SHANNON_FANO = resource::IDC_KOMPRESIJA_SHANNON_FANO,
    };

    CKompresijaDlg();

    bool m_ulazIzDatoteke = false;
    int m_stvaranjeKompresirane = 0;
    int m_ispisUTekst = 0;
    dialogbase::BinaryFile m_datoteka;

    void OnSysCommand(unsigned command, long parameter) override;

    // The method code of the compressed file `name`, from its first four
    // bytes; 0 when it is not recognised, kFileNotOpened when it cannot be
    // opened (reported).
    int DetectMethod(const std::string& name);

protected:
    void DoDataExchange(toolkit::DataExchange& dx) override;
    bool OnInitDialog() override;

    void OnKompresija();
    void OnDekompresija();
    // The comparison of the methods on the chosen input: the file picked in
    // the input dialog, or a text typed in a small dialog.
    void OnUsporedi();
    // Shannon-Fano and Huffman step by step on the chosen input: a text
    // typed in the dialog, or what ulvent would code of the file picked in
    // the input dialog (a file it cannot code is refused with the reason).
    void OnShannonFano();

    // The method code of the checked method button (1 LZ77, 2 LZ78, 3 LZW),
    // 0 when none is checked.
    int ChosenMethod() const;

private:
    int m_hIcon;
};
