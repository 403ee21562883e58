#pragma once
// The presses that the LZ78 and LZW step dialogs share.
//
// "Korak" reads the typed text from its field and refuses an empty one;
// while a text is coded the table cannot be cleared and the text cannot be
// edited; each press codes and shows one step, and the press after the last
// one reports the end, makes the text editable again and disables "Korak".
// The members are then copied back into the controls.
//
// "Do kraja" makes every press that "Korak" would make up to the end
// (through the coder's own CodeToEnd, which the drivers call too), and
// shows the result once. "Korak natrag" takes the last press back: the
// coder undoes it (files included), and what it showed beyond the coder's
// state (the output before it, the list's selection, how much of the text
// was left, whether it added a line) is kept here per press.
//
// The rest of the text shown is always the end of the text, so only its
// length is followed while running to the end, and the field gets it once;
// the list likewise gets the new lines and its selection once, since a list
// that selects a line lays out all of its lines.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "CodingCost.h"
#include "Control.h"
#include "MessageBox.h"
#include "StepJournal.h"

// What a dialog shows of one step besides its output: the list line
// (ending with the entry from `entryStart` on), the line to select (-1: the
// selection stays), and how many characters of the rest of the text it
// used up.
struct ShownStep {
    std::string line;
    std::size_t entryStart = 0;
    int selection = -1;
    std::size_t used = 0;
};

class DictionaryPresses {
public:
    // `codeOneStep(lines)` codes one step, sets the dialog's output and
    // answers what else to show; `lines` is how many lines the list holds
    // before this step's.
    template <typename StepDialog, typename CodeOneStep>
    void Korak(StepDialog& dialog, CodeOneStep codeOneStep) {
        if (!Begin(dialog)) return;
        Pressing pressing(dialog);
        Record(pressing, dialog);
        if (dialog.m_bEnd) {
            Show(pressing, dialog);
            dialogbase::MessageBox(kEndMessage);
            dialog.EndRun();
            ShowEnded(dialog);
            return;
        }
        Add(pressing, codeOneStep(pressing.Lines()));
        Show(pressing, dialog);
    }

    // The coder's own CodeToEnd makes the presses; `showStep(step, lines)`
    // sets the dialog's output for a step just coded and answers what else
    // to show, as `codeOneStep` does for Korak.
    template <typename StepDialog, typename ShowStep>
    void DoKraja(StepDialog& dialog, ShowStep showStep) {
        if (dialog.RunEnded() || !Begin(dialog)) return;
        Pressing pressing(dialog);
        // Every step uses up at least one character of the text.
        pressing.steps.reserve(pressing.remaining == 0 ? dialog.m_strInput.size() : pressing.remaining);
        Record(pressing, dialog);
        dialog.CodeToEnd(
            [&](const auto& step) {
                Add(pressing, showStep(step, pressing.Lines()));
                Record(pressing, dialog);
            },
            [&] {
                Show(pressing, dialog);
                dialogbase::MessageBox(kEndMessage);
            });
        ShowEnded(dialog);
    }

    template <typename StepDialog>
    void KorakNatrag(StepDialog& dialog) {
        if (m_shown.empty() || !dialog.StepBack()) return;
        const Shown before = m_shown.back();
        m_shown.pop_back();
        toolkit::Control list = dialog.GetDlgItem(StepDialog::IDC_DICTIONARY);
        if (before.addedLine) list.DeleteLastString();
        list.SetCurSel(before.selection);
        dialog.m_strOutput = before.output;
        dialog.m_strRemaining = EndOf(dialog.m_strInput, before.remaining);
        // Back at the start the text can be edited and the table cleared again.
        const bool atStart = !dialog.CanStepBack();
        dialog.GetDlgItem(StepDialog::IDC_KORAK).EnableWindow(true);
        dialog.GetDlgItem(StepDialog::IDC_OBRISI_TABLICU).EnableWindow(atStart);
        dialog.GetDlgItem(StepDialog::IDC_INPUT).SetReadOnly(!atStart);
        ShowBackAndCost(dialog);
        dialog.UpdateData(false);
    }

    // The table was cleared: no press can be taken back any more.
    template <typename StepDialog>
    void Forget(StepDialog& dialog) {
        m_shown.clear();
        ShowBackAndCost(dialog);
    }

    // The new controls as the coder's state has them: "Korak natrag" while a
    // press can be taken back, "Do kraja" until the end, the cost line from
    // the first step on.
    template <typename StepDialog>
    static void ShowBackAndCost(StepDialog& dialog) {
        dialog.GetDlgItem(StepDialog::IDC_KORAK_NATRAG).EnableWindow(dialog.CanStepBack());
        dialog.GetDlgItem(StepDialog::IDC_DO_KRAJA).EnableWindow(!dialog.RunEnded());
        const bool started = dialog.CanStepBack() || dialog.RunEnded();
        dialog.m_strCost = started ? fileformat::CostLine(dialog.Cost()) : std::string();
    }

private:
    static constexpr const char* kEndMessage = "Kraj kompresije upisanog niza";

    struct Shown {
        std::string output;
        int selection = -1;
        std::size_t remaining = 0;  // length of the rest of the text shown
        bool addedLine = false;
    };

    // What the presses of one click have shown so far.
    struct Pressing {
        template <typename StepDialog>
        explicit Pressing(StepDialog& dialog)
            : list(dialog.GetDlgItem(StepDialog::IDC_DICTIONARY)),
              remaining(std::min(dialog.m_strRemaining.size(), dialog.m_strInput.size())),
              selection(list.GetCurSel()) {}

        int Lines() { return list.GetCount() + static_cast<int>(steps.size()); }

        toolkit::Control list;
        std::size_t remaining;
        int selection;
        bool selects = false;
        std::vector<ShownStep> steps;
    };

    static std::string EndOf(const std::string& text, std::size_t length) {
        return text.substr(text.size() - std::min(length, text.size()));
    }

    // What every press does first, the same for each of them: the text is
    // read from its field and an empty one refused; while it is coded the
    // table cannot be cleared and the text cannot be edited.
    template <typename StepDialog>
    static bool Begin(StepDialog& dialog) {
        dialog.UpdateData(true);
        dialog.m_nLength = static_cast<int>(dialog.m_strInput.size());
        if (dialog.m_strInput.empty()) {
            dialogbase::MessageBox("Upisi neki niz za kompresiju");
            return false;
        }
        dialog.GetDlgItem(StepDialog::IDC_OBRISI_TABLICU).EnableWindow(false);
        dialog.GetDlgItem(StepDialog::IDC_INPUT).SetReadOnly(true);
        return true;
    }

    // Before each press: what it can be taken back to.
    template <typename StepDialog>
    void Record(Pressing& pressing, const StepDialog& dialog) {
        m_shown.push_back({dialog.m_strOutput, pressing.selection, pressing.remaining, !dialog.m_bEnd});
        if (pressing.remaining == 0) pressing.remaining = dialog.m_strInput.size();  // the first press of a run
    }

    static void Add(Pressing& pressing, ShownStep step) {
        pressing.remaining -= std::min(step.used, pressing.remaining);
        if (step.selection >= 0) {
            pressing.selection = step.selection;
            pressing.selects = true;
        }
        pressing.steps.push_back(std::move(step));
    }

    // The steps of the click, shown once.
    template <typename StepDialog>
    static void Show(Pressing& pressing, StepDialog& dialog) {
        std::vector<ShownStep>& steps = pressing.steps;
        if (steps.size() == 1) {
            pressing.list.AddString(steps.front().line, steps.front().entryStart);
        } else if (!steps.empty()) {
            // Many lines at once: the list's columns are widened once.
            std::vector<std::string> lines;
            std::vector<std::size_t> entryStarts;
            lines.reserve(steps.size());
            entryStarts.reserve(steps.size());
            for (ShownStep& step : steps) {
                lines.push_back(std::move(step.line));
                entryStarts.push_back(step.entryStart);
            }
            pressing.list.AddStrings(lines, entryStarts);
        }
        if (pressing.selects) pressing.list.SetCurSel(pressing.selection);
        dialog.m_strRemaining = EndOf(dialog.m_strInput, pressing.remaining);
        ShowBackAndCost(dialog);
        dialog.UpdateData(false);
    }

    // The end message has come over the finished state, as the last step
    // showed it, and the run has ended. The dictionary, its list and the
    // last output stay to be looked at; a new text needs a new dialog.
    template <typename StepDialog>
    static void ShowEnded(StepDialog& dialog) {
        dialog.GetDlgItem(StepDialog::IDC_OBRISI_TABLICU).EnableWindow(true);
        dialog.GetDlgItem(StepDialog::IDC_INPUT).SetReadOnly(false);
        dialog.GetDlgItem(StepDialog::IDC_KORAK).EnableWindow(false);
        dialog.m_strRemaining.clear();
        ShowBackAndCost(dialog);
        dialog.UpdateData(false);
    }

    StepJournal<Shown> m_shown;
};
