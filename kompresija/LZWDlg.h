#pragma once
// The LZW step compression dialog: each press of "Korak" codes one step of
// the string, shows the code, lists the new dictionary entry, shows what is
// left to code and writes the code to the files that were asked for.
// "Korak natrag" takes the last press back (files included), "Do kraja"
// makes every press up to the end, and the cost line shows what the codes
// so far cost.

#include <string>

#include "Dialog.h"
#include "ExercisePanel.h"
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
        IDC_VJEZBA = resource::IDC_LZW_VJEZBA,
        IDC_ODGOVOR = resource::IDC_LZW_ODGOVOR,
        IDC_PROVJERI = resource::IDC_LZW_PROVJERI,
        IDC_POKAZI = resource::IDC_LZW_POKAZI,
        IDC_REZULTAT = resource::IDC_LZW_REZULTAT,
        IDC_BODOVI = resource::IDC_LZW_BODOVI,
        IDC_NOVI_ZADATAK = resource::IDC_LZW_NOVI_ZADATAK,
        IDC_ZADATAK = resource::IDC_LZW_ZADATAK,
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

    // The exercise ("Vjezba"): its controls' handlers, and Korak, Korak
    // natrag and Do kraja bound again so that the exercise follows them.
    void BindExercise();
    void RefreshExercise();
    // "Novi zadatak": a generated text in the input, and an exercise on it.
    void OnNoviZadatak();

    ExercisePanel m_exercise{{IDC_VJEZBA, IDC_ODGOVOR, IDC_PROVJERI, IDC_POKAZI, IDC_REZULTAT, IDC_BODOVI, IDC_KORAK,
                              kMethodLZW, exercise::Direction::Compression}};
};
