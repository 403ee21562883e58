/*
 * Turns button presses into decoder steps and copies their results to the controls. Step, ToEnd
 * and Back each return a DecodeResult, which Show passes to the view helpers along with m_bEnd and
 * StepsTaken. LoadFile is not called here; without a loaded file the first step just ends the
 * decoding.
 */
#include "LZWDDlg.h"

#include "DecodeView.h"
#include "Resource.h"

CLZWDDlg::CLZWDDlg() : Dialog(resource::IDD_LZWD) {
    OnClicked(IDC_KORAK, &CLZWDDlg::OnKorak);
    OnClicked(IDC_CANCEL_BUTTON, &CLZWDDlg::OnCancelButton);
    OnClicked(IDC_KORAK_NATRAG, &CLZWDDlg::OnKorakNatrag);
    OnClicked(IDC_DO_KRAJA, &CLZWDDlg::OnDoKraja);
    OnClicked(IDC_TROSAK, &CLZWDDlg::OnTrosak);
    OnClicked(IDC_OBJASNI, &CLZWDDlg::OnTrosak);
    BindExercise();
}

bool CLZWDDlg::OnInitDialog() {
    const bool focusDefault = Dialog::OnInitDialog();
    ShowDecodeButtons(*this, {IDC_KORAK, IDC_KORAK_NATRAG, IDC_DO_KRAJA}, m_bEnd, StepsTaken());
    m_exercise.Init(*this);
    RefreshExercise();
    return focusDefault;
}

void CLZWDDlg::DoDataExchange(toolkit::DataExchange& dx) {
    if (dx.m_bSaveAndValidate) return;
    DDX_Text(dx, IDC_CODE, m_strCode);
    DDX_Text(dx, IDC_GENERATED, m_strGenerated);
    DDX_Text(dx, IDC_TROSAK, m_strCost);
}

void CLZWDDlg::Show(const DecodeResult& result) {
    ShowDecodeResult(*this, result, {IDC_GENERATED, IDC_TABLE});
    ShowDecodeButtons(*this, {IDC_KORAK, IDC_KORAK_NATRAG, IDC_DO_KRAJA}, m_bEnd, StepsTaken());
}

void CLZWDDlg::OnKorak() {
    if (m_bEnd) return;
    Show(Step());
}

// Needs no m_bEnd check: Back also leaves the end, and with no steps taken it returns an empty
// result.
void CLZWDDlg::OnKorakNatrag() { Show(Back()); }

void CLZWDDlg::OnDoKraja() {
    if (m_bEnd) return;
    Show(ToEnd());
}

void CLZWDDlg::OnTrosak() {
    ExplainDecodeCost(fileformat::kLZW);
}

void CLZWDDlg::OnCancelButton() {
    // Frees the set-aside dictionary too, so no step may follow.
    ClearDictionary();
    EndDialog(toolkit::IDCANCEL);
}

void CLZWDDlg::BindExercise() {
    ExercisePresses presses;
    presses.bind = [this](int id, std::function<void()> handler) { BindCommand(id, std::move(handler)); };
    presses.taken = [this] { return StepsTaken(); };
    presses.korakNatragId = IDC_KORAK_NATRAG;
    presses.doKrajaId = IDC_DO_KRAJA;
    presses.korak = [this] { OnKorak(); };
    presses.korakNatrag = [this] { OnKorakNatrag(); };
    presses.doKraja = [this] { OnDoKraja(); };
    // Runs when called, so m_strFile may be set after construction.
    presses.makeKey = [this] { return DecompressionExerciseKey(kMethodLZW, m_strFile); };
    presses.noSteps = "Nema koraka za vjezbu";
    presses.refresh = [this] { RefreshExercise(); };
    m_exercise.BindPresses(*this, std::move(presses));
}

// With two valid codes the second press already sets m_bEnd, so this passes 2 and false.
void CLZWDDlg::RefreshExercise() { m_exercise.Refresh(*this, StepsTaken(), !m_bEnd); }
