#pragma once
// The LZ78 step compression dialog: every press of "Korak" codes one phrase
// with the coder it inherits, shows the pair, the dictionary (with the entry
// just matched selected) and the text still to code, and appends the pair to
// the output files that PrepareFiles opened. "Korak natrag" takes the last
// press back (files included), "Do kraja" makes every press up to the end,
// and the cost line shows what the pairs so far cost.

#include <string>

#include "Dialog.h"
#include "ExercisePanel.h"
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
        IDC_VJEZBA = resource::IDC_LZ78K_VJEZBA,
        IDC_ODGOVOR = resource::IDC_LZ78K_ODGOVOR,
        IDC_PROVJERI = resource::IDC_LZ78K_PROVJERI,
        IDC_POKAZI = resource::IDC_LZ78K_POKAZI,
        IDC_REZULTAT = resource::IDC_LZ78K_REZULTAT,
        IDC_BODOVI = resource::IDC_LZ78K_BODOVI,
        IDC_NOVI_ZADATAK = resource::IDC_LZ78K_NOVI_ZADATAK,
        IDC_ZADATAK = resource::IDC_LZ78K_ZADATAK,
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

    // The exercise ("Vjezba"): its controls' handlers, and Korak, Korak
    // natrag and Do kraja bound again so that the exercise follows them.
    void BindExercise();
    void RefreshExercise();
    // "Novi zadatak": a generated text in the input, and an exercise on it.
    void OnNoviZadatak();

    ExercisePanel m_exercise{{IDC_VJEZBA, IDC_ODGOVOR, IDC_PROVJERI, IDC_POKAZI, IDC_REZULTAT, IDC_BODOVI, IDC_KORAK,
                              kMethodLZ78, exercise::Direction::Compression}};
};
