#include "LZWDlg.h"

#include <algorithm>

#include <string>

#include "CostExplanation.h"
#include "Format.h"
#include "InitTableDlg.h"
#include "MessageBox.h"
#include "Resource.h"
#include "TaskGenerator.h"

CLZWDlg::CLZWDlg() : Dialog(resource::IDD_LZW) {
    OnClicked(IDC_KORAK, &CLZWDlg::OnKorak);
    OnClicked(IDC_OBRISI_TABLICU, &CLZWDlg::OnObrisiTablicu);
    OnClicked(IDC_INICIJALNA_TABLICA, &CLZWDlg::OnInicijalnaTablica);
    OnClicked(IDC_OUTPUT, &CLZWDlg::OnOutputClicked);
    OnClicked(IDC_KORAK_NATRAG, &CLZWDlg::OnKorakNatrag);
    OnClicked(IDC_DO_KRAJA, &CLZWDlg::OnDoKraja);
    OnClicked(IDC_TROSAK, &CLZWDlg::OnTrosakClicked);
    OnClicked(IDC_OBJASNI, &CLZWDlg::OnTrosakClicked);
    OnClicked(IDC_TROSAK_LABEL, &CLZWDlg::OnTrosakClicked);
    BindExercise();
}

bool CLZWDlg::OnInitDialog() {
    const bool focusFirst = Dialog::OnInitDialog();
    DictionaryPresses::ShowBackAndCost(*this);
    UpdateData(false);
    m_exercise.Init(*this);
    RefreshExercise();
    return focusFirst;
}

void CLZWDlg::DoDataExchange(toolkit::DataExchange& dx) {
    DDX_Text(dx, IDC_INPUT, m_strInput);
    DDX_Text(dx, IDC_REMAINING, m_strRemaining);
    // The output is a code laid out by the format's own tab: no data bytes.
    DDX_LayoutText(dx, IDC_OUTPUT, m_strOutput);
    DDX_Text(dx, IDC_TROSAK, m_strCost);
}

void CLZWDlg::OnKorak() {
    m_presses.Korak(*this, [this](int lines) { return ShowCode(CodeNextStep(), lines); });
}

void CLZWDlg::OnDoKraja() {
    m_presses.DoKraja(*this, [this](const LZWStep& step, int lines) { return ShowCode(step, lines); });
}

void CLZWDlg::OnKorakNatrag() { m_presses.KorakNatrag(*this); }

namespace {
// What stands between a line's number and its entry; "Do kraja" builds
// thousands of lines, so the number is not formatted through printf.
constexpr const char* kNumberGap = "             ";
}  // namespace

// The list's line k shows entry 256 + k, so the entry's code numbers it
// rather than the count of lines.
ShownStep CLZWDlg::ShowCode(const LZWStep& step, int /*lines*/) {
    m_strOutput = "\t" + std::to_string(step.code) + "   ";
    const int entryCode = m_dictionary.Size() - 1;
    ShownStep shown;
    // The entry's blanks are drawn so that they can be seen.
    const std::string number = std::to_string(entryCode) + kNumberGap;
    shown.line = number + m_dictionary[entryCode].c_str();
    shown.entryStart = number.size();
    // Highlights the entry whose code was just produced.
    if (step.code >= kInitialTableSize) shown.selection = step.code - kInitialTableSize;
    shown.used = static_cast<std::size_t>(step.codedLength);
    return shown;
}

// Drops the entries made by coding with their lines, and keeps the initial
// table, which every run needs.
void CLZWDlg::OnObrisiTablicu() {
    ClearCodedEntries();
    GetDlgItem(IDC_DICTIONARY).ResetContent();
    m_presses.Forget(*this);
}

void CLZWDlg::OnTrosakClicked() { dialogbase::MessageBox(costtext::CostExplanation(fileformat::kLZW, costtext::CostSide::Coding), costtext::kCostExplanationCaption); }

void CLZWDlg::OnInicijalnaTablica() {
    CInitTableDlg table;
    table.DoModal();
}

void CLZWDlg::OnOutputClicked() { dialogbase::MessageBox("Output je samo index pronadjenog uzorka u rijecniku", "LZW"); }

void CLZWDlg::OnCancel() {
    ClearDictionary();
    Dialog::OnCancel();
}

void CLZWDlg::BindExercise() {
    OnClicked(IDC_NOVI_ZADATAK, &CLZWDlg::OnNoviZadatak);
    ExercisePresses presses;
    presses.bind = [this](int id, std::function<void()> handler) { BindCommand(id, std::move(handler)); };
    presses.taken = [this] { return static_cast<std::size_t>(Records()); };
    presses.korakNatragId = IDC_KORAK_NATRAG;
    presses.doKrajaId = IDC_DO_KRAJA;
    presses.korak = [this] { OnKorak(); };
    presses.korakNatrag = [this] { OnKorakNatrag(); };
    presses.doKraja = [this] { OnDoKraja(); };
    // Before the first press the text is the field's, then the coder's own.
    presses.makeKey = [this] {
        const std::string text = Records() == 0 ? GetDlgItemText(IDC_INPUT) : m_strInput;
        return CompressionExerciseKey(kMethodLZW, {}, text, 0, 0);
    };
    presses.noSteps = "Upisi neki niz za kompresiju";
    presses.refresh = [this] { RefreshExercise(); };
    m_exercise.BindPresses(*this, std::move(presses));
}

void CLZWDlg::RefreshExercise() {
    m_exercise.Refresh(*this, static_cast<std::size_t>(Records()), !RunEnded());
    // Before the first step the exercise's text stays as its steps were
    // worked out for it; a new task comes only into a typed text.
    const bool atStart = !CanStepBack() && !RunEnded();
    if (atStart) {
        GetDlgItem(IDC_INPUT).SetReadOnly(m_exercise.Active());
        GetDlgItem(IDC_OBRISI_TABLICU).EnableWindow(!m_exercise.Active());
    }
    GetDlgItem(IDC_NOVI_ZADATAK).EnableWindow(atStart && m_strInFile.empty());
}

void CLZWDlg::OnNoviZadatak() {
    const std::uint64_t number = NewTaskNumber();
    m_strInput = exercise::GenerateTask(kMethodLZW, number);
    SetDlgItemText(IDC_INPUT, m_strInput);
    SetDlgItemText(IDC_ZADATAK, "Zadatak " + std::to_string(number));
    m_exercise.Start(*this, static_cast<std::size_t>(Records()), exercise::LZWCompressionKey(m_strInput),
                     "Upisi neki niz za kompresiju");
    RefreshExercise();
}
