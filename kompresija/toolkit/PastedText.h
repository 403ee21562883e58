#pragma once
// What a paste puts into an edit field. The field holds one byte per
// character, so every pasted character becomes the byte it stands for and is
// shown as the field shows that byte: a line feed, a tab or another control
// character keeps its byte and is drawn as its symbol, a symbol copied out of
// a field stands for its byte again. What has no byte of its own (a
// character outside Windows-1250) or would end the text (a zero character)
// is left out, and the field says so instead of losing it silently.

#include <QString>

#include <string>

namespace toolkit {

struct PastedText {
    QString shown;                  // one character per kept byte, as the field shows it
    bool leftOutOutsideCodePage = false;
    bool leftOutZero = false;
};

PastedText PastedTextOf(const QString& clipboardText);

// The caption and text of the box that reports what a paste left out; the
// text is empty when it kept everything.
inline constexpr const char* kPasteCaption = "Paznja";
std::string PasteWarning(const PastedText& pasted);

}  // namespace toolkit
