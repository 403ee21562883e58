#pragma once
// The LZ77 step dialog: each press of "Korak" codes one triple and shows the
// buffer split at the current position into the coded part (where the match
// is selected) and the look-ahead, and the triple itself. The press that
// codes the end of the input reports it and closes the dialog. The coding
// lives in LZ77Coder; this class only shows its members. "Korak natrag"
// takes the last press back (files included) while the dialog is open, "Do
// kraja" codes the rest and shows the last step as Korak would, and the cost
// line shows what the triples so far cost.

#include <string>

#include "Dialog.h"
#include "ExercisePanel.h"
#include "LZ77Coder.h"
#include "Resource.h"

class CLZ77KDlg : public toolkit::Dialog, public LZ77Coder {
public:
    enum ControlId {
        IDC_KORAK = resource::IDC_LZ77K_KORAK,
        IDC_INPUT = resource::IDC_LZ77K_INPUT,
        IDC_CODED = resource::IDC_LZ77K_CODED,
        IDC_LOOKAHEAD = resource::IDC_LZ77K_LOOKAHEAD,
        IDC_OUTPUT = resource::IDC_LZ77K_OUTPUT,
        IDC_KORAK_NATRAG = resource::IDC_LZ77K_KORAK_NATRAG,
        IDC_DO_KRAJA = resource::IDC_LZ77K_DO_KRAJA,
        IDC_TROSAK = resource::IDC_LZ77K_TROSAK,
        IDC_TROSAK_LABEL = resource::IDC_LZ77K_TROSAK_LABEL,
        IDC_OBJASNI = resource::IDC_LZ77K_OBJASNI,
        IDC_VJEZBA = resource::IDC_LZ77K_VJEZBA,
        IDC_ODGOVOR = resource::IDC_LZ77K_ODGOVOR,
        IDC_PROVJERI = resource::IDC_LZ77K_PROVJERI,
        IDC_POKAZI = resource::IDC_LZ77K_POKAZI,
        IDC_REZULTAT = resource::IDC_LZ77K_REZULTAT,
        IDC_BODOVI = resource::IDC_LZ77K_BODOVI,
    };

    CLZ77KDlg();

    std::string m_strInput;      // the whole buffer
    std::string m_strLookahead;  // the buffer from the current position on
    std::string m_strCoded;      // the coded part before the current position
    std::string m_strCost;       // the cost line, empty before the first step

protected:
    bool OnInitDialog() override;
    void DoDataExchange(toolkit::DataExchange& dx) override;

private:
    void OnKorak();
    void OnOutputClicked();
    void OnKorakNatrag();
    void OnDoKraja();
    void OnTrosakClicked();
    // Shows the coder's buffer split at the current position, the last
    // step's match selected, the cost line and the buttons.
    void ShowStep();
    // Reports the end of the coding (the files are closed) and closes the dialog.
    void FinishCoding();
    // Selects `length` characters of the coded part from `start`, as far as
    // they are still shown in it.
    void SelectInCoded(int start, int length);

    // The exercise ("Vjezba"): its controls' handlers, and Korak, Korak
    // natrag and Do kraja bound again so that the exercise follows them.
    void BindExercise();
    void RefreshExercise();

    ExercisePanel m_exercise{{IDC_VJEZBA, IDC_ODGOVOR, IDC_PROVJERI, IDC_POKAZI, IDC_REZULTAT, IDC_BODOVI, IDC_KORAK,
                              kMethodLZ77, exercise::Direction::Compression}};
};
