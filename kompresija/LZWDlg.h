#pragma once
// The LZW step compression dialog: each press of "Korak" codes one step of
// the string, shows the code, lists the new dictionary entry, shows what is
// left to code and writes the code to the files that were asked for.

#include <string>

#include "Dialog.h"
#include "Resource.h"
#include "LZWCoder.h"

class CLZWDlg : public toolkit::Dialog, public LZWCoder {
public:
    enum ControlId {
        IDC_OBRISI_TABLICU = resource::IDC_LZW_OBRISI_TABLICU,
        IDC_INICIJALNA_TABLICA = resource::IDC_LZW_INICIJALNA_TABLICA,
        IDC_DICTIONARY = resource::IDC_LZW_DICTIONARY,
        IDC_INPUT = resource::IDC_LZW_INPUT,
        IDC_REMAINING = resource::IDC_LZW_REMAINING,
        IDC_OUTPUT = resource::IDC_LZW_OUTPUT,
        IDC_KORAK = resource::IDC_LZW_KORAK,
    };

    CLZWDlg();

    std::string m_strRemaining;
    std::string m_strOutput;

protected:
    void DoDataExchange(toolkit::DataExchange& dx) override;
    void OnCancel() override;

private:
    void OnKorak();
    void CodeOneStep();
    void OnObrisiTablicu();
    void OnInicijalnaTablica();
    void OnOutputClicked();
};
