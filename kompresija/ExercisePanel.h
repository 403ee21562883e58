#pragma once
// The exercise ("Vjezba") of a step dialog: the check box, the answer field
// ("Odgovor"), "Provjeri" (also Enter in the field), "Pokazi", and the result
// and score lines. While the check box is on, "Korak" rests until every step
// is answered: a right answer or "Pokazi" takes the step through the
// dialog's own Korak, so that the displays, the list, the files and the cost
// line change exactly as that press changes them; a wrong or unreadable
// answer changes nothing of the coding.
//
// The dialog tells the panel how many steps its coder or decoder has taken
// (ExerciseRun.h) and calls Refresh after every press, so that "Korak" and
// "Do kraja" outside the exercise keep the two in line. "Korak natrag"
// takes the score of the step it takes back (SteppedBack). Every verdict,
// hint and score lands in a static text that assistive tools hear.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Dialog.h"
#include "ExerciseRun.h"

struct ExerciseControls {
    int vjezba = 0;
    int answer = 0;
    int provjeri = 0;
    int pokazi = 0;
    int result = 0;
    int score = 0;
    int korak = 0;  // the dialog's "Korak", which rests while a step is asked for
    int method = 0;
    exercise::Direction direction = exercise::Direction::Compression;
};

// What the answer field is called for assistive tools before `step`:
// "Odgovor: trojka (pomak,duljina,znak)".
std::string AnswerFieldName(const exercise::ExpectedStep& step);

// The steps of an exercise, worked out beforehand: for an input of at most
// as many bytes (compression) or records (decompression) as zix -k's step
// tables take, so that they stay few; a longer one gets the problem instead.
exercise::StepKey CompressionExerciseKey(int method, const std::string& path, const std::string& text, int bufferSize,
                                         int windowSize);
exercise::StepKey DecompressionExerciseKey(int method, const std::string& path);

// The number of a new task ("Novi zadatak"), 0 to 999999999, from the clock
// as zix -g takes it; tests hand their own numbers in.
std::uint64_t NewTaskNumber();
using TaskNumberSource = std::function<std::uint64_t()>;
TaskNumberSource SetTaskNumberSource(TaskNumberSource source);

// What a step dialog hands its panel once: how to bind a control's command
// (the dialog's BindCommand), how many steps it has taken, its own presses of
// "Korak", "Korak natrag" and "Do kraja", the steps of a new exercise, and
// its refresh after every press (the panel's Refresh and whatever more the
// dialog shows of the exercise).
struct ExercisePresses {
    std::function<void(int, std::function<void()>)> bind;
    std::function<std::size_t()> taken;
    int korakNatragId = 0;
    int doKrajaId = 0;
    std::function<void()> korak;
    std::function<void()> korakNatrag;
    std::function<void()> doKraja;
    std::function<exercise::StepKey()> makeKey;
    std::string noSteps;
    std::function<void()> refresh;
};

class ExercisePanel {
public:
    explicit ExercisePanel(const ExerciseControls& controls) : m_controls(controls) {}

    // From OnInitDialog: the answer controls rest; Enter in the field
    // presses "Provjeri".
    void Init(toolkit::Dialog& dialog);

    bool Active() const { return m_active; }

    // From the dialog's constructor: "Vjezba", "Provjeri" and "Pokazi" run
    // the exercise, and "Korak", "Korak natrag" and "Do kraja" keep it in
    // step with the coder, the same in all six dialogs.
    void BindPresses(toolkit::Dialog& dialog, ExercisePresses presses);

    // The check box was clicked. Turned on, the exercise goes on where it
    // was or starts with the steps `makeKey` gives; a key without steps
    // leaves it off, with its problem (or `noSteps`) on the result line.
    void Toggle(toolkit::Dialog& dialog, std::size_t taken, const std::function<exercise::StepKey()>& makeKey,
                const std::string& noSteps);
    // A new task: the exercise starts over, on, with `key`.
    void Start(toolkit::Dialog& dialog, std::size_t taken, exercise::StepKey key, const std::string& noSteps);

    // "Provjeri": checks the field's answer against the step after `taken`;
    // a right one is cleared and `takeStep` takes the step.
    void Check(toolkit::Dialog& dialog, std::size_t taken, const std::function<void()>& takeStep);
    // "Pokazi": the step is counted shown, its answer goes to the result
    // line, and `takeStep` takes it.
    void Show(toolkit::Dialog& dialog, std::size_t taken, const std::function<void()>& takeStep);
    // After "Korak natrag": the score of every step beyond `taken` goes.
    void SteppedBack(toolkit::Dialog& dialog, std::size_t taken);
    // "Do kraja": the exercise ends; the score stays to be read.
    void Stop(toolkit::Dialog& dialog);

    // After every press: the controls as the exercise stands after `taken`
    // steps; `korakAllowed` is whether the dialog itself lets "Korak" be
    // pressed now.
    void Refresh(toolkit::Dialog& dialog, std::size_t taken, bool korakAllowed);

    const exercise::ExerciseRun* Run() const { return m_run ? &*m_run : nullptr; }

private:
    void ShowLines(toolkit::Dialog& dialog, const std::string& result);
    std::string Prompt(std::size_t taken) const;

    ExerciseControls m_controls;
    ExercisePresses m_presses;
    std::optional<exercise::ExerciseRun> m_run;
    bool m_active = false;
    // The steps taken after each scored step, oldest first, so that a step
    // taken back outside the exercise leaves the score alone.
    std::vector<std::size_t> m_scoredSteps;
};
