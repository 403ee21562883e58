#pragma once
// What one decoding step did. The three decoders answer every press of
// "Korak" with it, and their dialogs show it in this order: the list's
// selection, the new list line, the members copied into the controls, then
// the message. Once a step has ended the decoding, the decoder has closed
// its file; further steps do nothing.
//
// "Korak natrag" (Back) and "Do kraja" (ToEnd) answer with the same type:
// a step back removes the newest list line and shortens the text, a run to
// the end brings every list line it made at once.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MessageBox.h"
#include "ZixFormat.h"

struct DecodeResult {
    bool decoded = false;        // a record was read and applied to the text
    bool refreshFields = false;  // copy the shown members into the controls
    std::string appended;        // what this step added to the generated text
    bool changeSelection = false;
    int selectLine = -1;                  // with changeSelection: the line to select, -1 for none
    std::optional<std::string> listLine;  // the line of a dictionary entry just made
    bool ended = false;    // no further step: the file is closed
    bool damaged = false;  // the file breaks off inside a record or holds one that no coder writes
    std::optional<dialogbase::MessageBoxCall> message;

    std::vector<std::string> listLines;  // a run of steps: every line made, in order
    bool undone = false;                 // a step was taken back
    bool removeListLine = false;         // with undone: the newest list line goes
    std::size_t generatedLength = 0;     // with undone: the generated text's length now
};

// Adds one step of a run to the end to what the run did so far, so that the
// dialog can show the whole run as one step.
inline void AddToRun(DecodeResult& run, DecodeResult&& step) {
    run.decoded = run.decoded || step.decoded;
    run.refreshFields = run.refreshFields || step.refreshFields;
    run.appended += step.appended;
    if (step.changeSelection) {
        run.changeSelection = true;
        run.selectLine = step.selectLine;
    }
    if (step.listLine) run.listLines.push_back(std::move(*step.listLine));
    run.ended = step.ended;
    run.damaged = step.damaged;
    if (step.message) run.message = std::move(step.message);
}

// "Do kraja": the decoder's steps, one after another, as one result, up to
// and including the step that ends the decoding.
template <typename StepOnce>
DecodeResult RunToTheEnd(StepOnce stepOnce) {
    DecodeResult run;
    for (;;) {
        DecodeResult step = stepOnce();
        const bool ended = step.ended;
        AddToRun(run, std::move(step));
        if (ended) return run;
    }
}

// The longest text a decompression dialog rebuilds. A file whose records
// would make a longer one is refused when it is loaded: its text and its
// dictionary could fill the memory (a record may extend the newest entry,
// so a small file can hold a text that grows with the square of its
// records), and the dialogs keep the whole text on screen. Within these
// sizes "Korak" and "Korak natrag" stay within one frame on files of any
// shape and the memory within a few ten MiB. LZ77 shows only the text;
// LZ78 and LZW show a list line for every entry as well, and the list's
// layout is what a press of theirs costs most.
inline constexpr std::uint64_t kMaxLZ77Text = std::uint64_t{4} << 20;        // 4 MiB
inline constexpr std::uint64_t kMaxDictionaryText = std::uint64_t{256} << 10;  // 256 KiB, LZ78 and LZW

inline constexpr std::uint64_t MaxDecodedText(int method) {
    return method == kMethodLZ77 ? kMaxLZ77Text : kMaxDictionaryText;
}

// The decompression dialogs' messages for a file refused by that limit and
// for a step or a load that ran out of memory.
std::string TooLongTextMessage(int method);
inline constexpr const char* kOutOfMemoryMessage = "Nema dovoljno memorije za dekompresiju!";
