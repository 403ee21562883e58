#include "LZ78KDlg.h"

#include <string>

#include "CostExplanation.h"
#include "Format.h"
#include "MessageBox.h"
#include "Resource.h"
#include "TaskGenerator.h"
#include "TraceLines.h"

CLZ78KDlg::CLZ78KDlg() : Dialog(resource::IDD_LZ78K) {
    OnClicked(IDC_KORAK, &CLZ78KDlg::OnKorak);
    OnClicked(IDC_OBRISI_TABLICU, &CLZ78KDlg::OnObrisiTablicu);
    OnClicked(IDC_OUTPUT, &CLZ78KDlg::OnOutputClicked);
    OnClicked(IDC_RIJECNIK, &CLZ78KDlg::OnRijecnikClicked);
    OnClicked(IDC_KORAK_NATRAG, &CLZ78KDlg::OnKorakNatrag);
    OnClicked(IDC_DO_KRAJA, &CLZ78KDlg::OnDoKraja);
    OnClicked(IDC_TROSAK, &CLZ78KDlg::OnTrosakClicked);
    OnClicked(IDC_OBJASNI, &CLZ78KDlg::OnTrosakClicked);
    OnClicked(IDC_TROSAK_LABEL, &CLZ78KDlg::OnTrosakClicked);
    BindExercise();
}

bool CLZ78KDlg::OnInitDialog() {
    const bool focusFirst = Dialog::OnInitDialog();
    DictionaryPresses::ShowBackAndCost(*this);
    UpdateData(false);
    m_exercise.Init(*this);
    RefreshExercise();
    return focusFirst;
}

void CLZ78KDlg::DoDataExchange(toolkit::DataExchange& dx) {
    DDX_Text(dx, IDC_INPUT, m_strInput);
    DDX_Text(dx, IDC_REMAINING, m_strRemaining);
    // The pair's character is its last byte, after the blanks of the format.
    DDX_RecordText(dx, IDC_OUTPUT, m_strOutput, m_strOutput.empty() ? 0 : m_strOutput.size() - 1);
    DDX_Text(dx, IDC_TROSAK, m_strCost);
}

void CLZ78KDlg::OnKorak() {
    m_presses.Korak(*this, [this](int lines) { return ShowPhrase(CodeNextPhrase(), lines); });
}

void CLZ78KDlg::OnDoKraja() {
    m_presses.DoKraja(*this, [this](const LZ78Pair& pair, int lines) { return ShowPhrase(pair, lines); });
}

void CLZ78KDlg::OnKorakNatrag() { m_presses.KorakNatrag(*this); }

namespace {
// What stands between a line's number and its entry; "Do kraja" builds
// thousands of lines, so the number is not formatted through printf.
constexpr const char* kNumberGap = "             ";
}  // namespace

ShownStep CLZ78KDlg::ShowPhrase(const LZ78Pair& pair, int lines) {
    m_strOutput = fileformat::LZ78PairText(pair.index, static_cast<unsigned char>(pair.character));

    ShownStep shown;
    // The phrase's blanks are drawn so that they can be seen.
    const std::string number = std::to_string(lines + 1) + kNumberGap;
    shown.line = number + pair.phrase.c_str();
    shown.entryStart = number.size();
    // Line n-1 shows entry n; an empty match leaves the selection as it was.
    if (pair.index > 0) shown.selection = pair.index - 1;
    shown.used = pair.phrase.size();
    return shown;
}

// The list is emptied along with the coder's dictionary, because a selection is worked out from
// the entry's number and must find that entry on its line.
void CLZ78KDlg::OnObrisiTablicu() {
    ClearDictionary();
    GetDlgItem(IDC_DICTIONARY).ResetContent();
    m_presses.Forget(*this);
}

void CLZ78KDlg::OnTrosakClicked() { dialogbase::MessageBox(costtext::CostExplanation(fileformat::kLZ78, costtext::CostSide::Coding), costtext::kCostExplanationCaption); }

void CLZ78KDlg::OnOutputClicked() {
    dialogbase::MessageBox("Znamenka je index retka u rijecniku \nSlovo je prvi znak poslije matcha", "Objasnjenje Outputa");
}

void CLZ78KDlg::OnRijecnikClicked() {
    dialogbase::MessageBox(
        "Broj je redni broj niza u rijecniku\nSlijedi niz zapisan u rijecniku\nSelektiran je trenutno pronadjeni match",
        "Objasnjenje rijecnika");
}

void CLZ78KDlg::OnCancel() {
    ClearDictionary();
    Dialog::OnCancel();
}

void CLZ78KDlg::BindExercise() {
    OnClicked(IDC_NOVI_ZADATAK, &CLZ78KDlg::OnNoviZadatak);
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
        return CompressionExerciseKey(kMethodLZ78, {}, text, 0, 0);
    };
    presses.noSteps = "Upisi neki niz za kompresiju";
    presses.refresh = [this] { RefreshExercise(); };
    m_exercise.BindPresses(*this, std::move(presses));
}

void CLZ78KDlg::RefreshExercise() {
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

void CLZ78KDlg::OnNoviZadatak() {
    const std::uint64_t number = NewTaskNumber();
    m_strInput = exercise::GenerateTask(kMethodLZ78, number);
    SetDlgItemText(IDC_INPUT, m_strInput);
    SetDlgItemText(IDC_ZADATAK, "Zadatak " + std::to_string(number));
    m_exercise.Start(*this, static_cast<std::size_t>(Records()), exercise::LZ78CompressionKey(m_strInput),
                     "Upisi neki niz za kompresiju");
    RefreshExercise();
}
