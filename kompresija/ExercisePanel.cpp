/*
 * Runs an exercise inside a step dialog: the student answers the next step, and a right or shown
 * answer makes the dialog take that step. The expected steps are worked out when the exercise
 * starts, after inputs that are too long have been refused. The dialog's count of steps taken is
 * passed into the methods and picks the expected step, so the panel keeps no position of its own.
 * It does keep the numbers of the steps that were scored, so that stepping back also takes back
 * their score. The bound handlers end with the dialog's refresh, which has to follow the change of
 * state.
 */
#include "ExercisePanel.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

#include "AnswerText.h"
#include "StepTable.h"
#include "ZixFormat.h"

namespace {

// The source starts empty, which makes NewTaskNumber use the clock. A static inside the function
// is built at its first use, so the order in which other globals are built does not matter.
TaskNumberSource& TaskNumbers() {
    static TaskNumberSource source;
    return source;
}

// The first step, which names the field before an exercise has its steps:
// LZW's first code makes no entry.
exercise::ExpectedStep FirstStep(const ExerciseControls& controls) {
    exercise::ExpectedStep step;
    step.method = controls.method;
    step.direction = controls.direction;
    // The letter itself is not shown: AnswerFieldName tests only whether the entry is empty, and a
    // filled one selects the wording for a new dictionary word.
    if (controls.direction == exercise::Direction::Decompression && controls.method == kMethodLZ78) step.entry = "a";
    return step;
}

}  // namespace

std::string AnswerFieldName(const exercise::ExpectedStep& step) {
    if (step.direction == exercise::Direction::Decompression) {
        if (step.method == kMethodLZ77) return "Odgovor: znakovi koje zapis dodaje";
        return step.entry.empty() ? "Odgovor: znakovi koje kod dodaje" : "Odgovor: nova rijec rjecnika";
    }
    switch (step.method) {
    case kMethodLZ77: return "Odgovor: trojka (pomak,duljina,znak)";
    case kMethodLZ78: return "Odgovor: par (broj,znak)";
    default: return "Odgovor: kod (broj)";
    }
}

// The length is checked before any steps are worked out, so a long input costs nothing more. LZ77
// is measured by its file and the other methods by the typed text. An input of exactly the limit
// is accepted. A refusal sets just the problem, which Start shows in place of a prompt.
exercise::StepKey CompressionExerciseKey(int method, const std::string& path, const std::string& text, int bufferSize,
                                         int windowSize) {
    std::uint64_t size = text.size();
    if (method == kMethodLZ77) {
        std::error_code error;
        size = std::filesystem::file_size(path, error);
        if (error) size = 0;  // the key reports the file that cannot be read
    }
    if (size > survey::kStepTableLimit) {
        exercise::StepKey refused;
        refused.problem = "Vjezba je za kratke nizove: najvise " + std::to_string(survey::kStepTableLimit) + " znakova.";
        return refused;
    }
    if (method == kMethodLZ77) return exercise::LZ77CompressionKey(path, bufferSize, windowSize);
    return exercise::CompressionKey(method, path, text);
}

exercise::StepKey DecompressionExerciseKey(int method, const std::string& path) {
    const fileformat::MethodFormat* format = fileformat::FormatOf(method);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The limit counts records, so it is turned into bytes and the tag is added; a file of exactly
    // the limit passes. An unknown method or a file whose size cannot be read goes on to
    // DecompressionKey.
    if (format != nullptr && !error && size > fileformat::kTagSize + survey::kStepTableLimit * format->recordSize) {
        exercise::StepKey refused;
        refused.problem = "Vjezba je za kratke datoteke: najvise " + std::to_string(survey::kStepTableLimit) + " zapisa.";
        return refused;
    }
    return exercise::DecompressionKey(method, path);
}

// A source that has been set takes precedence. Otherwise the number is the clock's microseconds
// modulo 1000000000: 1700000000123456 gives 123456, and the numbers come round again after 1000
// seconds.
std::uint64_t NewTaskNumber() {
    if (TaskNumbers()) return TaskNumbers()();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) % 1000000000U;
}

// Hands back the former source, so that a caller can restore it later; setting an empty one
// returns to the clock.
TaskNumberSource SetTaskNumberSource(TaskNumberSource source) { return std::exchange(TaskNumbers(), std::move(source)); }

// Enter in the answer field sends the same command as the check button. The handler keeps this
// panel and the dialog by reference, so both must outlive the control's use of it. The answer
// controls stay disabled until Refresh finds a step to ask for.
void ExercisePanel::Init(toolkit::Dialog& dialog) {
    dialog.GetDlgItem(m_controls.answer).OnEnter([this, &dialog] { dialog.SendCommand(m_controls.provjeri); });
    dialog.GetDlgItem(m_controls.answer).SetAccessibleName(AnswerFieldName(FirstStep(m_controls)));
    for (const int id : {m_controls.answer, m_controls.provjeri, m_controls.pokazi}) {
        dialog.GetDlgItem(id).EnableWindow(false);
    }
}

void ExercisePanel::BindPresses(toolkit::Dialog& dialog, ExercisePresses presses) {
    m_presses = std::move(presses);
    // The handlers refer to the stored member, not to the parameter, which is gone when this
    // method returns. The panel must therefore stay at its address while the buttons can be
    // pressed.
    const ExercisePresses& p = m_presses;
    p.bind(m_controls.vjezba, [this, &dialog, &p] {
        Toggle(dialog, p.taken(), p.makeKey, p.noSteps);
        p.refresh();
    });
    p.bind(m_controls.provjeri, [this, &dialog, &p] {
        Check(dialog, p.taken(), p.korak);
        p.refresh();
    });
    p.bind(m_controls.pokazi, [this, &dialog, &p] {
        Show(dialog, p.taken(), p.korak);
        p.refresh();
    });
    p.bind(m_controls.korak, [&p] {
        p.korak();
        p.refresh();
    });
    p.bind(p.korakNatragId, [this, &dialog, &p] {
        // The dialog steps back first, so that taken() gives the lower count that SteppedBack
        // compares with.
        p.korakNatrag();
        SteppedBack(dialog, p.taken());
        p.refresh();
    });
    p.bind(p.doKrajaId, [this, &dialog, &p] {
        // The exercise is switched off before the run to the end, so the refresh afterwards finds
        // no step to ask for.
        Stop(dialog);
        p.doKraja();
        p.refresh();
    });
}

void ExercisePanel::Toggle(toolkit::Dialog& dialog, std::size_t taken, const std::function<exercise::StepKey()>& makeKey,
                           const std::string& noSteps) {
    // Clearing the box only pauses: the run and the scored steps are kept, and ticking it again
    // after some steps goes on with the same score from wherever the dialog stands.
    if (dialog.IsDlgButtonChecked(m_controls.vjezba) == 0) {
        m_active = false;
        return;
    }
    // Before the first step the input may have changed since: the steps are
    // worked out again.
    if (!m_run || taken == 0) {
        Start(dialog, taken, makeKey(), noSteps);
        return;
    }
    m_active = true;
    ShowLines(dialog, Prompt(taken));
    dialog.GetDlgItem(m_controls.answer).SetFocus();
}

// Drops the former run before looking at the key, so a refused key leaves no exercise behind. A
// key with neither a problem nor steps shows the caller's noSteps text.
void ExercisePanel::Start(toolkit::Dialog& dialog, std::size_t taken, exercise::StepKey key, const std::string& noSteps) {
    m_scoredSteps.clear();
    m_run.reset();
    m_active = false;
    if (!key.problem.empty() || key.steps.empty()) {
        dialog.CheckDlgButton(m_controls.vjezba, 0);
        dialog.SetDlgItemText(m_controls.score, "");
        ShowLines(dialog, key.problem.empty() ? noSteps : key.problem);
        return;
    }
    m_run.emplace(std::move(key));
    m_active = true;
    dialog.CheckDlgButton(m_controls.vjezba, 1);
    ShowLines(dialog, Prompt(taken));
    // Where the answer is typed, once the controls are enabled (Refresh).
    Refresh(dialog, taken, true);
    dialog.GetDlgItem(m_controls.answer).SetFocus();
}

// `taken` is the count before this press, so the step being answered is taken + 1. A wrong answer
// leaves the dialog where it is, and the same step is asked again.
void ExercisePanel::Check(toolkit::Dialog& dialog, std::size_t taken, const std::function<void()>& takeStep) {
    if (!m_active || !m_run || m_run->StepAfter(taken) == nullptr) return;
    // The field gives the data's bytes, the display symbols read as theirs;
    // the checker reads UTF-8.
    const std::string typed = exercise::Utf8FromBytes(dialog.GetDlgItemText(m_controls.answer));
    const exercise::Verdict verdict = m_run->Check(taken, typed);
    const bool right = verdict.outcome == exercise::Outcome::Right;
    if (right) {
        m_scoredSteps.push_back(taken + 1);
        dialog.SetDlgItemText(m_controls.answer, "");
    }
    // With 5 steps and taken = 4, a right answer looks for a step after 5, finds none, and the
    // text announces the end.
    const bool last = right && m_run->StepAfter(taken + 1) == nullptr;
    ShowLines(dialog, last ? verdict.Text() + ". Vjezba je gotova." : verdict.Text());
    if (right) {
        takeStep();
    } else {
        // The answer stays to be mended, or typed over at once.
        dialog.GetDlgItem(m_controls.answer).SetSel(0, -1);
    }
}

void ExercisePanel::Show(toolkit::Dialog& dialog, std::size_t taken, const std::function<void()>& takeStep) {
    if (!m_active || !m_run) return;
    const exercise::ExpectedStep* step = m_run->StepAfter(taken);
    if (step == nullptr || !m_run->Show(taken)) return;
    // A shown step is recorded like an answered one, so stepping back over it takes it back from
    // the run too.
    m_scoredSteps.push_back(taken + 1);
    const std::string answer =
        step->direction == exercise::Direction::Compression ? step->record : exercise::WrittenText(step->answer());
    dialog.SetDlgItemText(m_controls.answer, "");
    const bool last = m_run->StepAfter(taken + 1) == nullptr;
    ShowLines(dialog, "Pokazano: " + answer + (last ? ". Vjezba je gotova." : ""));
    takeStep();
}

void ExercisePanel::SteppedBack(toolkit::Dialog& dialog, std::size_t taken) {
    if (!m_run) return;
    bool undone = false;
    // The numbers rise towards the back, so only the newest need testing. With 1, 2 and 4 scored
    // and step 3 made while the exercise was paused, going back to 3 removes 4, and going on back
    // to 2 removes nothing.
    while (!m_scoredSteps.empty() && m_scoredSteps.back() > taken) {
        m_scoredSteps.pop_back();
        // StepBack stands first because || skips its right side once `undone` is true, and the run
        // would then miss the later steps back.
        undone = m_run->StepBack() || undone;
    }
    if (undone) ShowLines(dialog, "Korak vracen. " + Prompt(taken));
}

// The run and its scored steps stay, so steps taken back after the end still correct the score.
void ExercisePanel::Stop(toolkit::Dialog& dialog) {
    if (!m_active) return;
    m_active = false;
    dialog.CheckDlgButton(m_controls.vjezba, 0);
    ShowLines(dialog, "Vjezba je zavrsena; ostatak je prikazan.");
}

void ExercisePanel::Refresh(toolkit::Dialog& dialog, std::size_t taken, bool korakAllowed) {
    const exercise::ExpectedStep* next = m_active && m_run ? m_run->StepAfter(taken) : nullptr;
    const bool asking = next != nullptr;
    for (const int id : {m_controls.answer, m_controls.provjeri, m_controls.pokazi}) {
        dialog.GetDlgItem(id).EnableWindow(asking);
    }
    // While a step is asked for, "Korak" is disabled, so the student cannot pass it without an
    // answer or a request to show it. When no step is left, the caller's korakAllowed decides
    // alone.
    dialog.GetDlgItem(m_controls.korak).EnableWindow(korakAllowed && !asking);
    if (asking) dialog.GetDlgItem(m_controls.answer).SetAccessibleName(AnswerFieldName(*next));
}

std::string ExercisePanel::Prompt(std::size_t taken) const {
    const exercise::ExpectedStep* next = m_run ? m_run->StepAfter(taken) : nullptr;
    if (next == nullptr) return "Vjezba je gotova: svi koraci su napravljeni.";
    return "Korak " + std::to_string(next->step) + ": " + exercise::AnswerForm(*next) + ".";
}

void ExercisePanel::ShowLines(toolkit::Dialog& dialog, const std::string& result) {
    // The same verdict twice is a new verdict: it is heard again.
    if (dialog.GetDlgItemText(m_controls.result) == result) dialog.SetDlgItemText(m_controls.result, "");
    dialog.SetDlgItemText(m_controls.result, result);
    // Without a run the score field is left as it is; Start empties it itself when it refuses a
    // key.
    if (m_run) dialog.SetDlgItemText(m_controls.score, m_run->score().Text());
}
