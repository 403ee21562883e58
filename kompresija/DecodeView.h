#pragma once
// Shows what a decoding step did in a decompression dialog, the same way
// for the three methods: the list's selection and its new line (when the
// dialog has a list), the members copied into the controls, the message.
//
// The generated text only grows at its end or, on a step back, shrinks
// there, so its field is extended or cut by what the step changed instead of
// being given the whole text again; the refresh that follows then finds the
// field up to date. After every step the field shows its newest characters.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "CostExplanation.h"
#include "DecodeStep.h"
#include "Dialog.h"
#include "MessageBox.h"

// The controls of a decompression dialog that a step changes.
struct DecodeView {
    int generatedId = 0;  // the field of the generated text
    int listId = 0;       // the dictionary's list, 0 when the dialog has none
};

// The buttons of a decompression dialog that step.
struct DecodeButtons {
    int korakId = 0;
    int backId = 0;   // "Korak natrag"
    int toEndId = 0;  // "Do kraja"
};

// Forward only before the end, back only after a step.
inline void ShowDecodeButtons(toolkit::Dialog& dialog, const DecodeButtons& buttons, bool ended, std::size_t steps) {
    dialog.GetDlgItem(buttons.korakId).EnableWindow(!ended);
    dialog.GetDlgItem(buttons.toEndId).EnableWindow(!ended);
    dialog.GetDlgItem(buttons.backId).EnableWindow(steps > 0);
}

// What the figures of the cost line mean, for a click on it.
inline void ExplainDecodeCost(const fileformat::MethodFormat& format) {
    dialogbase::MessageBox(costtext::CostExplanation(format, costtext::CostSide::Decoding), costtext::kCostExplanationCaption);
}

// The decoders' list lines put eight blanks between the entry's number and
// the entry.
inline constexpr std::size_t kDecodedEntryGap = 8;

inline void ShowDecodeResult(toolkit::Dialog& dialog, const DecodeResult& result, const DecodeView& view) {
    const bool listChanges =
        result.changeSelection || result.listLine || !result.listLines.empty() || result.removeListLine;
    if (view.listId != 0 && listChanges) {
        toolkit::Control list = dialog.GetDlgItem(view.listId);
        // The entry's blanks are drawn so that they can be seen.
        const auto add = [&list](const std::string& line) { list.AddString(line, line.find(' ') + kDecodedEntryGap); };
        if (result.removeListLine) list.DeleteLastString();
        // A run of steps selects where its last step did, before that step's
        // line, as pressing "Korak" through the run would.
        if (result.listLines.size() > 1) {
            const std::span<const std::string> before(result.listLines.data(), result.listLines.size() - 1);
            std::vector<std::size_t> entryStarts;
            entryStarts.reserve(before.size());
            for (const std::string& line : before) entryStarts.push_back(line.find(' ') + kDecodedEntryGap);
            list.AddStrings(before, entryStarts);
        }
        if (result.changeSelection) list.SetCurSel(result.selectLine);
        if (!result.listLines.empty()) add(result.listLines.back());
        if (result.listLine) add(*result.listLine);
    }
    if (result.refreshFields) {
        toolkit::Control generated = dialog.GetDlgItem(view.generatedId);
        if (result.undone) {
            generated.TruncateText(result.generatedLength);
        } else {
            generated.AppendText(result.appended);
        }
        dialog.UpdateData(false);
        generated.ShowEnd();
    }
    if (result.message) dialogbase::MessageBox(result.message->text, result.message->caption, result.message->icon);
}
