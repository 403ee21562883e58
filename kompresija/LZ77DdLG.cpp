/*
 * Turns button presses into decoder calls: each handler takes a step forward, a step back or the
 * whole run and passes the DecodeResult to Show, which fills the fields, sets the buttons and
 * closes the dialog once the decoding has ended. Step count and end flag live in the inherited
 * decoder, so the buttons and the exercise read them there.
 */
#include "LZ77DdLG.h"

#include "DecodeView.h"
#include "Resource.h"

CLZ77DdLG::CLZ77DdLG() : Dialog(resource::IDD_LZ77D) {
    OnClicked(IDC_KORAK, &CLZ77DdLG::OnKorak);
    OnClicked(IDC_KORAK_NATRAG, &CLZ77DdLG::OnKorakNatrag);
    OnClicked(IDC_DO_KRAJA, &CLZ77DdLG::OnDoKraja);
    OnClicked(IDC_TROSAK, &CLZ77DdLG::OnTrosak);
    OnClicked(IDC_OBJASNI, &CLZ77DdLG::OnTrosak);
    BindExercise();
}

bool CLZ77DdLG::OnInitDialog() {
    const bool focusDefault = Dialog::OnInitDialog();
    // Nothing here loads the file. LoadFile must have succeeded before, or the first Korak answers
    // "ended" and closes the dialog.
    ShowDecodeButtons(*this, {IDC_KORAK, IDC_KORAK_NATRAG, IDC_DO_KRAJA}, HasEnded(), StepsTaken());
    m_exercise.Init(*this);
    RefreshExercise();
    return focusDefault;
}

void CLZ77DdLG::DoDataExchange(toolkit::DataExchange& dx) {
    // A triple's format has no blanks: a blank in it is its character.
    toolkit::DDX_RecordText(dx, IDC_TRIPLE, m_strTriple, 0);
    toolkit::DDX_Text(dx, IDC_GENERATED, m_strGenerated);
    toolkit::DDX_Text(dx, IDC_TROSAK, m_strCost);
}

void CLZ77DdLG::Show(const DecodeResult& result) {
    ShowDecodeResult(*this, result, {IDC_GENERATED});
    ShowDecodeButtons(*this, {IDC_KORAK, IDC_KORAK_NATRAG, IDC_DO_KRAJA}, HasEnded(), StepsTaken());
    // Comes last, as Finish ends the dialog; a step back leaves `ended` false and keeps it open.
    if (result.ended) Finish();
}

void CLZ77DdLG::OnKorak() { Show(Step()); }

void CLZ77DdLG::OnKorakNatrag() { Show(Back()); }

void CLZ77DdLG::OnDoKraja() { Show(ToEnd()); }

void CLZ77DdLG::OnTrosak() {
    ExplainDecodeCost(fileformat::kLZ77);
}

void CLZ77DdLG::Finish() {
    CloseFile();
    EndDialog(toolkit::IDOK);
}

void CLZ77DdLG::BindExercise() {
    ExercisePresses presses;
    presses.bind = [this](int id, std::function<void()> handler) { BindCommand(id, std::move(handler)); };
    presses.taken = [this] { return StepsTaken(); };
    presses.korakNatragId = IDC_KORAK_NATRAG;
    presses.doKrajaId = IDC_DO_KRAJA;
    presses.korak = [this] { OnKorak(); };
    presses.korakNatrag = [this] { OnKorakNatrag(); };
    presses.doKraja = [this] { OnDoKraja(); };
    // Made when called, because m_strFile is still empty while the constructor binds this.
    presses.makeKey = [this] { return DecompressionExerciseKey(kMethodLZ77, m_strFile); };
    presses.noSteps = "Nema koraka za vjezbu";
    presses.refresh = [this] { RefreshExercise(); };
    m_exercise.BindPresses(*this, std::move(presses));
}

void CLZ77DdLG::RefreshExercise() { m_exercise.Refresh(*this, StepsTaken(), !HasEnded()); }
