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
    OnClicked(IDC_VJEZBA, &CLZ77DdLG::OnVjezba);
    OnClicked(IDC_PROVJERI, &CLZ77DdLG::OnProvjeri);
    OnClicked(IDC_POKAZI, &CLZ77DdLG::OnPokazi);
    BindCommand(IDC_KORAK, [this] {
        OnKorak();
        RefreshExercise();
    });
    BindCommand(IDC_KORAK_NATRAG, [this] {
        OnKorakNatrag();
        m_exercise.SteppedBack(*this, StepsTaken());
        RefreshExercise();
    });
    BindCommand(IDC_DO_KRAJA, [this] {
        m_exercise.Stop(*this);
        OnDoKraja();
        RefreshExercise();
    });
}

void CLZ77DdLG::OnVjezba() {
    const auto key = [this] { return DecompressionExerciseKey(kMethodLZ77, m_strFile); };
    m_exercise.Toggle(*this, StepsTaken(), key, "Nema koraka za vjezbu");
    RefreshExercise();
}

void CLZ77DdLG::OnProvjeri() {
    m_exercise.Check(*this, StepsTaken(), [this] { OnKorak(); });
    RefreshExercise();
}

void CLZ77DdLG::OnPokazi() {
    m_exercise.Show(*this, StepsTaken(), [this] { OnKorak(); });
    RefreshExercise();
}

void CLZ77DdLG::RefreshExercise() { m_exercise.Refresh(*this, StepsTaken(), !HasEnded()); }
