#include "PastedText.h"

#include "CodePage.h"

#include <cstddef>

namespace toolkit {

PastedText PastedTextOf(const QString& clipboardText) {
    PastedText pasted;
    // One byte per character; a character without a byte of its own becomes '?'.
    const std::string bytes = BytesFromText(clipboardText);
    pasted.shown.reserve(clipboardText.size());
    for (qsizetype index = 0; index < clipboardText.size(); ++index) {
        const QChar character = clipboardText.at(index);
        // The lists' sign of a blank stands for a blank.
        const char byte = character.unicode() == kVisibleBlank ? ' ' : bytes[static_cast<std::size_t>(index)];
        if (character.isSurrogate()) {
            // A character beyond the first 65536: no byte stands for it. A
            // pair is one character.
            if (character.isHighSurrogate() && index + 1 < clipboardText.size() &&
                clipboardText.at(index + 1).isLowSurrogate()) {
                ++index;
            }
            pasted.leftOutOutsideCodePage = true;
        } else if (byte == '\0') {
            pasted.leftOutZero = true;
        } else if (byte == '?' && character != QLatin1Char('?')) {
            pasted.leftOutOutsideCodePage = true;
        } else {
            pasted.shown.append(ScreenCharacter(static_cast<unsigned char>(byte)));
        }
    }
    return pasted;
}

std::string PasteWarning(const PastedText& pasted) {
    std::string warning;
    if (pasted.leftOutOutsideCodePage) {
        warning += "Zalijepljeni niz ima znakove kojih nema u kodnoj stranici Windows-1250: izostavljeni su!";
    }
    if (pasted.leftOutZero) {
        if (!warning.empty()) warning += "\n";
        warning += "Zalijepljeni niz ima nulti znak, koji bi zavrsio niz: izostavljen je!";
    }
    return warning;
}

}  // namespace toolkit
