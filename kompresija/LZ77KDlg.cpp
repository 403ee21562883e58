/*
 * Puts a face on the inherited coder: a press runs one step, all remaining steps or a step back,
 * and ShowStep then splits the coder's buffer into the strings that DoDataExchange ties to the
 * controls. The coder holds the real state; the strings here are copies made anew after a press.
 * The number of triples made tells both the step back and the exercise where the run stands.
 */
#include "LZ77KDlg.h"

#include <algorithm>

#include "CostExplanation.h"
#include "MessageBox.h"
#include "Resource.h"

CLZ77KDlg::CLZ77KDlg() : Dialog(resource::IDD_LZ77K) {
    OnClicked(IDC_KORAK, &CLZ77KDlg::OnKorak);
    OnClicked(IDC_OUTPUT, &CLZ77KDlg::OnOutputClicked);
    OnClicked(IDC_KORAK_NATRAG, &CLZ77KDlg::OnKorakNatrag);
    OnClicked(IDC_DO_KRAJA, &CLZ77KDlg::OnDoKraja);
    OnClicked(IDC_TROSAK, &CLZ77KDlg::OnTrosakClicked);
    OnClicked(IDC_OBJASNI, &CLZ77KDlg::OnTrosakClicked);
    OnClicked(IDC_TROSAK_LABEL, &CLZ77KDlg::OnTrosakClicked);
    BindExercise();
}

bool CLZ77KDlg::OnInitDialog() {
    const bool focusFirst = Dialog::OnInitDialog();
    // Nothing can be taken back yet; ShowStep sets this button after each coded step.
    GetDlgItem(IDC_KORAK_NATRAG).EnableWindow(false);
    m_exercise.Init(*this);
    RefreshExercise();
    return focusFirst;
}

void CLZ77KDlg::DoDataExchange(toolkit::DataExchange& dx) {
    // A triple's format has no blanks: a blank in it is its character.
    toolkit::DDX_RecordText(dx, IDC_OUTPUT, m_strOutput, 0);
    toolkit::DDX_Text(dx, IDC_INPUT, m_strInput);
    toolkit::DDX_Text(dx, IDC_LOOKAHEAD, m_strLookahead);
    toolkit::DDX_Text(dx, IDC_CODED, m_strCoded);
    toolkit::DDX_Text(dx, IDC_TROSAK, m_strCost);
}

void CLZ77KDlg::OnKorak() {
    const LZ77Step step = CodeNextStep();
    // The final press can be both coded and ended, so its triple is shown before the closing
    // message. An empty input gives only the message.
    if (step.coded) ShowStep();
    if (step.ended) FinishCoding();
}

void CLZ77KDlg::OnDoKraja() {
    // Every press Korak would make; only the last one is shown.
    const LZ77Step step = CodeToEnd();
    if (step.coded) ShowStep();
    if (step.ended) FinishCoding();
}

void CLZ77KDlg::OnKorakNatrag() {
    if (!StepBack()) return;
    // Handled apart from ShowStep, which would show the first buffer although no triple has been
    // made.
    if (Records() == 0) {
        // Back at the start, where the fields are empty.
        m_strCoded.clear();
        m_strLookahead.clear();
        m_strInput.clear();
        m_strCost.clear();
        GetDlgItem(IDC_KORAK_NATRAG).EnableWindow(false);
        UpdateData(false);
        return;
    }
    ShowStep();
    // A start of -1 removes the selection, so no mark of the undone step stays.
    if (!LastStep().showsMatch) GetDlgItem(IDC_CODED).SetSel(-1, 0);
}

void CLZ77KDlg::ShowStep() {
    m_strCoded = m_strBuffer.substr(0, static_cast<std::size_t>(m_nPos));
    // At the end of the input m_nPos can equal the buffer's size; substr then gives an empty
    // look-ahead.
    m_strLookahead = m_strBuffer.substr(static_cast<std::size_t>(m_nPos));
    m_strInput = m_strBuffer;
    m_strCost = fileformat::CostLine(Cost());
    GetDlgItem(IDC_KORAK_NATRAG).EnableWindow(CanStepBack());
    UpdateData(false);
    // The match stays marked where it stands after the slide, so that it
    // is visible until the next press.
    const LZ77Step step = LastStep();
    // Must follow UpdateData, because setting an edit control's text drops its selection.
    if (step.showsMatch) SelectInCoded(step.matchStart, m_triple.length);
}

void CLZ77KDlg::OnTrosakClicked() { dialogbase::MessageBox(costtext::CostExplanation(fileformat::kLZ77, costtext::CostSide::Coding), costtext::kCostExplanationCaption); }

void CLZ77KDlg::SelectInCoded(int start, int length) {
    const int end = start + length;
    // The slide may have pushed the match out of the buffer. Start -2 with length 5 selects 0 to
    // 3; start -5 with length 5 leaves nothing to select.
    if (end <= 0) return;
    GetDlgItem(IDC_CODED).SetSel(std::max(start, 0), end);
}

void CLZ77KDlg::FinishCoding() {
    dialogbase::MessageBox("Kraj datoteke", "LZ77", dialogbase::MessageIcon::Information);
    EndDialog(toolkit::IDOK);
}

void CLZ77KDlg::OnOutputClicked() {
    dialogbase::MessageBox(
        "Prvi broj je relativna udaljenost pronadjenog uzorka\n"
        "Drugi broj je duljina pronadjenog uzorka\n"
        "Znak je znak koji slijedi nakon nadjenog matcha",
        "LZ77");
}

void CLZ77KDlg::BindExercise() {
    ExercisePresses presses;
    presses.bind = [this](int id, std::function<void()> handler) { BindCommand(id, std::move(handler)); };
    // Counts triples, not presses, so a press that only finds the end does not count.
    presses.taken = [this] { return static_cast<std::size_t>(Records()); };
    presses.korakNatragId = IDC_KORAK_NATRAG;
    presses.doKrajaId = IDC_DO_KRAJA;
    presses.korak = [this] { OnKorak(); };
    presses.korakNatrag = [this] { OnKorakNatrag(); };
    presses.doKraja = [this] { OnDoKraja(); };
    // Takes the N the run was set up with, since m_nBufferSize shrinks when the input runs out. It
    // is read at the call, as the run is not yet set up when the constructor binds this.
    presses.makeKey = [this] { return CompressionExerciseKey(kMethodLZ77, InputPath(), {}, RunBufferSize(), m_nWindowSize); };
    presses.noSteps = "Nema koraka za vjezbu";
    presses.refresh = [this] { RefreshExercise(); };
    m_exercise.BindPresses(*this, std::move(presses));
}

void CLZ77KDlg::RefreshExercise() { m_exercise.Refresh(*this, static_cast<std::size_t>(Records()), true); }
