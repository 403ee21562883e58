#pragma once
// Bytes as characters, without any window: the Windows-1250 (Central
// European) code page of the displays, one byte per character, and the
// symbol that a display draws for a byte without a visible character of its
// own, so that such a byte keeps its place in a row and can be told apart:
//   line feed        U+21B5 (a return arrow)
//   tab              U+21E5 (an arrow to a bar, the tab key's sign)
//   carriage return  U+21E4 (an arrow back to a bar)
//   other control bytes (below 32, and 127)  their Unicode control
//                    pictures U+2400 + byte, U+2421 for delete
//   the five bytes that Windows-1250 leaves undefined (0x81, 0x83, 0x88,
//                    0x90, 0x98)  the squares U+25A1..U+25A5
// List entries show a blank as U+2423 (kVisibleBlank). The dialogs' code
// page (kompresija/toolkit/CodePage.h) draws exactly these; a test holds the
// two against each other.

namespace fileformat {

inline constexpr char32_t kVisibleBlank = U'\u2423';

// The character of `byte` in Windows-1250; an undefined byte stands for the
// control character of its own number.
char32_t CodePageCharacter(unsigned char byte);

// The character a display shows for `byte`: CodePageCharacter, or the
// symbol above.
char32_t ScreenSymbol(unsigned char byte);

// The byte that `character` stands for: a character of the code page, a
// symbol of ScreenSymbol, the visible blank, or U+2400 for the byte 0. -1
// for any other character.
int ByteOfCharacter(char32_t character);

}  // namespace fileformat
