/*
 * Turns button presses into decoder calls and their answers into screen updates. Korak, Korak
 * natrag and Do kraja each pass the DecodeResult they get to Show, which updates the text, the
 * list and the buttons from it. The decoder base class holds all decoding state, so the exercise
 * reads its progress from there too.
 */
#include "LZ78DDlg.h"

#include "DecodeView.h"
#include "Resource.h"

CLZ78DDlg::CLZ78DDlg() : Dialog(resource::IDD_LZ78D) {
    OnClicked(IDC_KORAK, &CLZ78DDlg::OnKorak);
    OnClicked(IDC_KORAK_NATRAG, &CLZ78DDlg::OnKorakNatrag);
    OnClicked(IDC_DO_KRAJA, &CLZ78DDlg::OnDoKraja);
    OnClicked(IDC_TROSAK, &CLZ78DDlg::OnTrosak);
    OnClicked(IDC_OBJASNI, &CLZ78DDlg::OnTrosak);
    // Comes after the bindings above, since it binds the three step buttons again.
    BindExercise();
}

bool CLZ78DDlg::OnInitDialog() {
    const bool focusDefault = Dialog::OnInitDialog();
    ShowDecodeButtons(*this, {IDC_KORAK, IDC_KORAK_NATRAG, IDC_DO_KRAJA}, HasEnded(), StepsTaken());
    m_exercise.Init(*this);
    RefreshExercise();
    return focusDefault;
}

void CLZ78DDlg::DoDataExchange(toolkit::DataExchange& dx) {
    DDX_Text(dx, IDC_GENERATED, m_strGenerated);
    // The pair's character is its last byte, after the blanks of the format.
    DDX_RecordText(dx, IDC_PAIR, m_strPair, m_strPair.empty() ? 0 : m_strPair.size() - 1);
    DDX_Text(dx, IDC_TROSAK, m_strCost);
}

// Only ever members into controls: text typed into the generated field is replaced.
void CLZ78DDlg::Show(const DecodeResult& result) {
    ShowDecodeResult(*this, result, {IDC_GENERATED, IDC_DICTIONARY});
    ShowDecodeButtons(*this, {IDC_KORAK, IDC_KORAK_NATRAG, IDC_DO_KRAJA}, HasEnded(), StepsTaken());
}

void CLZ78DDlg::OnKorak() { Show(Step()); }

void CLZ78DDlg::OnKorakNatrag() { Show(Back()); }

void CLZ78DDlg::OnDoKraja() { Show(ToEnd()); }

void CLZ78DDlg::OnTrosak() {
    ExplainDecodeCost(fileformat::kLZ78);
}

void CLZ78DDlg::OnCancel() {
    // Frees the live dictionary and the one set aside; no step may be taken or undone after this.
    ClearDictionary();
    Dialog::OnCancel();
}

void CLZ78DDlg::BindExercise() {
    ExercisePresses presses;
    // The lambdas capture `this`; the panel that keeps them is a member, so the dialog outlives
    // them.
    presses.bind = [this](int id, std::function<void()> handler) { BindCommand(id, std::move(handler)); };
    presses.taken = [this] { return StepsTaken(); };
    presses.korakNatragId = IDC_KORAK_NATRAG;
    presses.doKrajaId = IDC_DO_KRAJA;
    presses.korak = [this] { OnKorak(); };
    presses.korakNatrag = [this] { OnKorakNatrag(); };
    presses.doKraja = [this] { OnDoKraja(); };
    // The key is worked out from the file itself, so it does not depend on how many steps were
    // taken.
    presses.makeKey = [this] { return DecompressionExerciseKey(kMethodLZ78, m_strFile); };
    presses.noSteps = "Nema koraka za vjezbu";
    presses.refresh = [this] { RefreshExercise(); };
    m_exercise.BindPresses(*this, std::move(presses));
}

void CLZ78DDlg::RefreshExercise() { m_exercise.Refresh(*this, StepsTaken(), !HasEnded()); }
