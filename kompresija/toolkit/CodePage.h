#pragma once
// Bytes on screen: one byte is one character, through the Windows-1250
// (Central European) code page, so that field positions are byte positions
// and the Croatian letters typed by a student become one byte each.

#include <QString>

#include <string>
#include <string_view>

namespace toolkit {

// The text a control shows for `bytes`; a zero byte ends it.
QString TextFromBytes(std::string_view bytes);

// The text that the displays of a dialog show for the bytes of the data
// (fields, value statics and list entries): like TextFromBytes, but every
// byte that has no visible character of its own is drawn as a symbol, so
// that it can be seen and keeps its place in the row:
//   line feed        U+21B5 (a return arrow)
//   tab              U+21E5 (an arrow to a bar, the tab key's sign)
//   carriage return  U+21E4 (an arrow back to a bar)
//   other control bytes (below 32, and 127)  their Unicode control
//                    pictures U+2401..U+241F, U+2421 for delete
//   the five bytes that Windows-1250 leaves undefined (0x81, 0x83, 0x88,
//                    0x90, 0x98)  the squares U+25A1..U+25A5
// A zero byte still ends the text. The displays draw the control pictures
// and the squares themselves, readably (SymbolPainter.h); the characters
// here are what is held, read and spoken.
QString ScreenTextFromBytes(std::string_view bytes);

// The character ScreenTextFromBytes shows for `byte`.
QChar ScreenCharacter(unsigned char byte);

// The character that list entries show for a blank: U+2423 OPEN BOX, the
// usual sign of a blank that is to be counted.
inline constexpr char16_t kVisibleBlank = u'\u2423';

// The bytes of `text`, one per character; a symbol of ScreenTextFromBytes
// stands for its byte, the visible blank for a blank; any other character
// outside the code page becomes '?'.
std::string BytesFromText(const QString& text);

// What assistive tools say for a character of a display: the Croatian words
// for a symbol of ScreenTextFromBytes or the visible blank ("novi red",
// "tabulator", "povratak", "razmak", "kontrolni znak 1", "nedefinirani
// znak 129"), and an empty string for every other character, which speaks
// for itself.
QString SpokenWord(QChar shown);

// `shown` with each symbol replaced by its words, set off by blanks from the
// characters beside it, so that "8 \u21B5" reads "8 novi red".
QString SpokenText(const QString& shown);
// The part of SpokenText that stands for `shown`, which follows `previous`
// (a null character at the start): SpokenText is these parts in a row.
QString SpokenPiece(QChar previous, QChar shown);

}  // namespace toolkit
