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

// The bytes of `text`, one per character; a character outside the code page
// becomes '?'.
std::string BytesFromText(const QString& text);

}  // namespace toolkit
