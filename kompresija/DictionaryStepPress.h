#pragma once
// The presses that the LZ78 and LZW step dialogs share.
//
// "Korak" reads the typed text from its field and refuses an empty one;
// while a text is coded the table cannot be cleared and the text cannot be
// edited; each press codes and shows one step, and the press after the last
// one reports the end, makes the text editable again and disables "Korak".
// The members are then copied back into the controls.
//
// "Do kraja" makes every press that "Korak" would make up to the end, and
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
        Press(dialog, codeOneStep, false);
    }

    template <typename StepDialog, typename CodeOneStep>
    void DoKraja(StepDialog& dialog, CodeOneStep codeOneStep) {
        Press(dialog, codeOneStep, true);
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
    struct Shown {
        std::string output;
        int selection = -1;
        std::size_t remaining = 0;  // length of the rest of the text shown
        bool addedLine = false;
    };

    static std::string EndOf(const std::string& text, std::size_t length) {
        return text.substr(text.size() - std::min(length, text.size()));
    }

    template <typename StepDialog, typename CodeOneStep>
    void Press(StepDialog& dialog, CodeOneStep codeOneStep, bool toTheEnd) {
        dialog.UpdateData(true);
        dialog.m_nLength = static_cast<int>(dialog.m_strInput.size());
        if (dialog.m_strInput.empty()) {
            dialogbase::MessageBox("Upisi neki niz za kompresiju");
            return;
        }
        toolkit::Control list = dialog.GetDlgItem(StepDialog::IDC_DICTIONARY);
        std::size_t remaining = std::min(dialog.m_strRemaining.size(), dialog.m_strInput.size());
        std::vector<ShownStep> steps;
        // Every step uses up at least one character of the text.
        if (toTheEnd) steps.reserve(remaining == 0 ? dialog.m_strInput.size() : remaining);
        int selection = list.GetCurSel();
        bool selects = false;
        // What every press does first, the same for each of them.
        dialog.GetDlgItem(StepDialog::IDC_OBRISI_TABLICU).EnableWindow(false);
        dialog.GetDlgItem(StepDialog::IDC_INPUT).SetReadOnly(true);
        bool ends = false;
        for (;;) {
            m_shown.push_back({dialog.m_strOutput, selection, remaining, !dialog.m_bEnd});
            if (remaining == 0) remaining = dialog.m_strInput.size();  // the first press of a run
            if (dialog.m_bEnd) {
                ends = true;
                break;
            }
            steps.push_back(codeOneStep(list.GetCount() + static_cast<int>(steps.size())));
            remaining -= std::min(steps.back().used, remaining);
            if (steps.back().selection >= 0) {
                selection = steps.back().selection;
                selects = true;
            }
            if (!toTheEnd) break;
        }
        if (steps.size() == 1) {
            list.AddString(steps.front().line, steps.front().entryStart);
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
            list.AddStrings(lines, entryStarts);
        }
        if (selects) list.SetCurSel(selection);
        dialog.m_strRemaining = EndOf(dialog.m_strInput, remaining);
        ShowBackAndCost(dialog);
        dialog.UpdateData(false);
        if (ends) ShowEnd(dialog);
    }

    // The message comes over the finished state, as the last step showed
    // it. The dictionary, its list and the last output stay to be looked
    // at; a new text needs a new dialog.
    template <typename StepDialog>
    void ShowEnd(StepDialog& dialog) {
        dialogbase::MessageBox("Kraj kompresije upisanog niza");
        dialog.EndRun();
        dialog.GetDlgItem(StepDialog::IDC_OBRISI_TABLICU).EnableWindow(true);
        dialog.GetDlgItem(StepDialog::IDC_INPUT).SetReadOnly(false);
        dialog.GetDlgItem(StepDialog::IDC_KORAK).EnableWindow(false);
        dialog.m_strRemaining.clear();
        ShowBackAndCost(dialog);
        dialog.UpdateData(false);
    }

    StepJournal<Shown> m_shown;
};
