#pragma once
// The LZ78 step compression dialog: every press of "Korak" codes one phrase
// with the coder it inherits, shows the pair, the dictionary (with the entry
// just matched selected) and the text still to code, and appends the pair to
// the output files that PrepareFiles opened.

#include <string>

#include "Dialog.h"
#include "Resource.h"
#include "LZ78Coder.h"

class CLZ78KDlg : public toolkit::Dialog, public LZ78Coder {
public:
    enum ControlId {
        IDC_KORAK = resource::IDC_LZ78K_KORAK,
        IDC_OBRISI_TABLICU = resource::IDC_LZ78K_OBRISI_TABLICU,
        IDC_INPUT = resource::IDC_LZ78K_INPUT,
        IDC_REMAINING = resource::IDC_LZ78K_REMAINING,
        IDC_DICTIONARY = resource::IDC_LZ78K_DICTIONARY,
        IDC_RIJECNIK = resource::IDC_LZ78K_RIJECNIK,
        IDC_OUTPUT = resource::IDC_LZ78K_OUTPUT,
    };

    CLZ78KDlg();

    std::string m_strRemaining;  // the text from the next step's position to its end
    std::string m_strOutput;     // the last pair, "%d  %c"

protected:
    void OnCancel() override;
    void DoDataExchange(toolkit::DataExchange& dx) override;

private:
    void OnKorak();
    void OnObrisiTablicu();
    void OnOutputClicked();
    void OnRijecnikClicked();

    void CodeOnePhrase();
};
