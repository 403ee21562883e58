#pragma once
// The LZ78 step compression dialog: every press of "Korak" codes one phrase
// with the coder it inherits, shows the pair, the dictionary (with the entry
// just matched selected) and the text still to code, and appends the pair to
// the output files that PrepareFiles opened. "Korak natrag" takes the last
// press back (files included), "Do kraja" makes every press up to the end,
// and the cost line shows what the pairs so far cost.

#include <string>

#include "Dialog.h"
#include "DictionaryStepPress.h"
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
        IDC_KORAK_NATRAG = resource::IDC_LZ78K_KORAK_NATRAG,
        IDC_DO_KRAJA = resource::IDC_LZ78K_DO_KRAJA,
        IDC_TROSAK = resource::IDC_LZ78K_TROSAK,
        IDC_TROSAK_LABEL = resource::IDC_LZ78K_TROSAK_LABEL,
        IDC_OBJASNI = resource::IDC_LZ78K_OBJASNI,
    };

    CLZ78KDlg();

    std::string m_strRemaining;  // the text from the next step's position to its end
    std::string m_strOutput;     // the last pair, "%d  %c"
    std::string m_strCost;       // the cost line, empty before the first step

protected:
    bool OnInitDialog() override;
    void OnCancel() override;
    void DoDataExchange(toolkit::DataExchange& dx) override;

private:
    void OnKorak();
    void OnObrisiTablicu();
    void OnOutputClicked();
    void OnRijecnikClicked();
    void OnKorakNatrag();
    void OnDoKraja();
    void OnTrosakClicked();

    // Shows the pair of a phrase just coded; answers the rest to show.
    ShownStep ShowPhrase(const LZ78Pair& pair, int lines);

    DictionaryPresses m_presses;
};
