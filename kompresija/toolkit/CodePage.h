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

// The text that the displays of a dialog show for `bytes` (fields, value
// statics and lists): like TextFromBytes, but a control byte (below 32, and
// 127) is drawn as its Unicode control picture (U+2401..U+241F, U+2421 for
// delete, U+2424 for line feed), so that it can be seen and keeps its
// place in the row. A zero byte still ends the text.
QString ScreenTextFromBytes(std::string_view bytes);

// The character ScreenTextFromBytes shows for `byte`.
QChar ScreenCharacter(unsigned char byte);

// The character that list entries show for a blank: U+2423 OPEN BOX, the
// usual sign of a blank that is to be counted.
inline constexpr char16_t kVisibleBlank = u'\u2423';

// The bytes of `text`, one per character; a control picture stands for its
// control byte; any other character outside the code page becomes '?'.
std::string BytesFromText(const QString& text);

}  // namespace toolkit
