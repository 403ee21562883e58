#pragma once
// The dialog "Shannon-Fano i Huffman" (template 113): the two codes of
// single bytes built step by step for one text, side by side. Each side
// has its table of symbols in ulvent's order with the codewords so far, its
// tree growing with each step, what the step did and its cost, and steps on
// its own: "Korak" one step, "Korak natrag" one back, "Do kraja" every step
// left. Once both are finished the line below them sets the two codes'
// sizes against each other.
//
// The text is typed into "Niz", or comes from a file (SetSourceFromFile):
// then it stands read-only in the field and both sides start at once.
//
// The exercise ("Vjezba", as in the step dialogs): while it is on, the
// next step is asked for instead of made — each pass of Shannon-Fano (how
// many symbols of each group of more than one get the bit 0), then each
// merge of Huffman (the weights of the two nodes, the one on the 0 branch
// first). "Provjeri" (or Enter in "Odgovor") checks the answer and a right
// one makes the step; "Pokazi" shows the answer and makes it; the result
// and score lines say how it went. The asked side's "Korak" rests; "Do
// kraja" ends the exercise.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CodeSteps.h"
#include "Dialog.h"
#include "Resource.h"
#include "Score.h"

class CShannonFanoDlg : public toolkit::Dialog {
public:
    enum ControlId : int {
        IDC_NIZ = resource::IDC_SF_NIZ,
        IDC_SF_TABLICA = resource::IDC_SF_SF_TABLICA,
        IDC_SF_STABLO = resource::IDC_SF_SF_STABLO,
        IDC_SF_OPIS = resource::IDC_SF_SF_OPIS,
        IDC_SF_KORAK = resource::IDC_SF_SF_KORAK,
        IDC_SF_KORAK_NATRAG = resource::IDC_SF_SF_KORAK_NATRAG,
        IDC_SF_DO_KRAJA = resource::IDC_SF_SF_DO_KRAJA,
        IDC_SF_TROSAK = resource::IDC_SF_SF_TROSAK,
        IDC_HUFFMAN_TABLICA = resource::IDC_SF_HUFFMAN_TABLICA,
        IDC_HUFFMAN_STABLO = resource::IDC_SF_HUFFMAN_STABLO,
        IDC_HUFFMAN_OPIS = resource::IDC_SF_HUFFMAN_OPIS,
        IDC_HUFFMAN_KORAK = resource::IDC_SF_HUFFMAN_KORAK,
        IDC_HUFFMAN_KORAK_NATRAG = resource::IDC_SF_HUFFMAN_KORAK_NATRAG,
        IDC_HUFFMAN_DO_KRAJA = resource::IDC_SF_HUFFMAN_DO_KRAJA,
        IDC_HUFFMAN_TROSAK = resource::IDC_SF_HUFFMAN_TROSAK,
        IDC_RAZLIKA = resource::IDC_SF_RAZLIKA,
        IDC_VJEZBA = resource::IDC_SF_VJEZBA,
        IDC_ODGOVOR = resource::IDC_SF_ODGOVOR,
        IDC_PROVJERI = resource::IDC_SF_PROVJERI,
        IDC_POKAZI = resource::IDC_SF_POKAZI,
        IDC_REZULTAT = resource::IDC_SF_REZULTAT,
        IDC_BODOVI = resource::IDC_SF_BODOVI,
    };

    CShannonFanoDlg();

    // The text of a file that ulvent can code (CodeStepsInput's text).
    void SetSourceFromFile(std::vector<std::uint8_t> coded);

    // Both codes, for tests; null until they are built.
    const shannonfano::CodeSteps* Steps() const { return m_steps ? &*m_steps : nullptr; }
    std::size_t ShannonFanoDone() const { return m_shannonFanoAt.done(); }
    std::size_t HuffmanDone() const { return m_huffmanAt.done(); }

    std::string m_strNiz;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(toolkit::DataExchange& dx) override;

private:
    enum class Side { ShannonFano, Huffman };
    enum class Press { Korak, KorakNatrag, DoKraja };

    void OnPress(Side side, Press press);
    // Builds both codes from the text in "Niz"; false (reported) for a text
    // that cannot be coded.
    bool Start();
    void ShowShannonFano();
    void ShowHuffman();
    void ShowButtonsAndDifference();

    // The exercise.
    enum class Asked { Nothing, Pass, Merge };
    Asked AskedStep() const;
    void OnVjezba();
    void OnProvjeri();
    void OnPokazi();
    void StopExercise();
    // The answer controls and the prompt as the exercise stands.
    void ShowExercise(const std::string& result);
    std::string Prompt() const;

    bool m_fromFile = false;
    std::optional<shannonfano::CodeSteps> m_steps;
    shannonfano::StepCursor m_shannonFanoAt;
    shannonfano::StepCursor m_huffmanAt;
    bool m_exercise = false;
    // The score, and where each step it counts was taken, in the order
    // taken: a step taken back on one side takes exactly its own score.
    exercise::Score m_score;
    struct ScoredStep {
        Asked side = Asked::Nothing;
        std::size_t doneAfter = 0;  // the side's steps once it was made
    };
    std::vector<ScoredStep> m_scored;
    void TakeAskedStep();
    void TakeBackScore(Asked side, std::size_t done);
};
