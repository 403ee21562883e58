#pragma once
// The LZW step compression dialog: each press of "Korak" codes one step of
// the string, shows the code, lists the new dictionary entry, shows what is
// left to code and writes the code to the files that were asked for.
// "Korak natrag" takes the last press back (files included), "Do kraja"
// makes every press up to the end, and the cost line shows what the codes
// so far cost.

#include <string>

#include "Dialog.h"
#include "DictionaryStepPress.h"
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
        IDC_KORAK_NATRAG = resource::IDC_LZW_KORAK_NATRAG,
        IDC_DO_KRAJA = resource::IDC_LZW_DO_KRAJA,
        IDC_TROSAK = resource::IDC_LZW_TROSAK,
        IDC_TROSAK_LABEL = resource::IDC_LZW_TROSAK_LABEL,
        IDC_OBJASNI = resource::IDC_LZW_OBJASNI,
    };

    CLZWDlg();

    std::string m_strRemaining;
    std::string m_strOutput;
    std::string m_strCost;  // the cost line, empty before the first step

protected:
    void DoDataExchange(toolkit::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    void OnKorak();
    void OnKorakNatrag();
    void OnDoKraja();
    void OnTrosakClicked();
    // Shows the code of a step just taken; answers the rest to show.
    ShownStep ShowCode(const LZWStep& step, int lines);
    void OnObrisiTablicu();
    void OnInicijalnaTablica();
    void OnOutputClicked();

    DictionaryPresses m_presses;
};
