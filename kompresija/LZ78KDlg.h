#pragma once
// The LZ78 step compression dialog: every press of "Korak" codes one phrase
// with the coder it inherits, shows the pair, the dictionary (with the entry
// just matched selected) and the text still to code, and appends the pair to
// the output files that PrepareFiles opened.

#include <string>

#include "Dialog.h"
#include "LZ78Coder.h"

class CLZ78KDlg : public toolkit::Dialog, public LZ78Coder {
public:
    enum ControlId {
        IDC_KORAK = 1016,
        IDC_OBRISI_TABLICU = 3,
        IDC_INPUT = 1010,
        IDC_REMAINING = 1011,
        IDC_DICTIONARY = 1012,
        IDC_RIJECNIK = 1013,
        IDC_OUTPUT = 1015,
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
    void EndCoding();
};
