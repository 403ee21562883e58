#pragma once
// The LZW step compression dialog: each press of "Korak" codes one step of
// the string, shows the code, lists the new dictionary entry, shows what is
// left to code and writes the code to the files that were asked for.

#include <string>

#include "Dialog.h"
#include "LZWCoder.h"

class CLZWDlg : public toolkit::Dialog, public LZWCoder {
public:
    enum ControlId {
        IDC_OBRISI_TABLICU = 3,
        IDC_INICIJALNA_TABLICA = 4,
        IDC_DICTIONARY = 1026,
        IDC_INPUT = 1027,
        IDC_REMAINING = 1028,
        IDC_OUTPUT = 1029,
        IDC_KORAK = 1030,
    };

    CLZWDlg();

    std::string m_strRemaining;
    std::string m_strOutput;

protected:
    void DoDataExchange(toolkit::DataExchange& dx) override;
    void OnCancel() override;

private:
    void OnKorak();
    void EndCoding();
    void CodeOneStep();
    void OnObrisiTablicu();
    void OnInicijalnaTablica();
    void OnOutputClicked();
};
