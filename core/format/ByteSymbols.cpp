/*
 * Turns bytes into Windows-1250 characters or visible symbols, and such characters back into
 * bytes. ScreenSymbol handles the bytes without a visible character and leaves the rest to
 * CodePageCharacter. ByteOfCharacter inverts both by running them over all 256 byte values on its
 * first call, so a change to either mapping reaches the inverse by itself.
 */
#include "ByteSymbols.h"

#include <array>
#include <cstddef>

namespace fileformat {
namespace {

// Windows-1250 from 0x80 on; the undefined bytes keep their own number.
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

constexpr char32_t kFirstPicture = U'\u2400';
constexpr char32_t kDeletePicture = U'\u2421';
constexpr char32_t kLineFeedSymbol = U'\u21B5';
constexpr char32_t kTabSymbol = U'\u21E5';
constexpr char32_t kCarriageReturnSymbol = U'\u21E4';
// The position here picks the symbol, counted from U+25A1: 0x88 at index 2 becomes U+25A3.
// Reordering the bytes changes what is drawn for them.
constexpr std::array<unsigned char, 5> kUndefinedBytes = {0x81, 0x83, 0x88, 0x90, 0x98};
constexpr char32_t kFirstUndefinedSymbol = U'\u25A1';

}  // namespace

// The table starts at byte 0x80, so 0x8A reads index 10, U+0160.
char32_t CodePageCharacter(unsigned char byte) { return byte < 0x80 ? char32_t{byte} : kUpperHalf[byte - 0x80U]; }

char32_t ScreenSymbol(unsigned char byte) {
    for (std::size_t index = 0; index < kUndefinedBytes.size(); ++index) {
        if (kUndefinedBytes[index] == byte) return kFirstUndefinedSymbol + static_cast<char32_t>(index);
    }
    switch (byte) {
    case '\n': return kLineFeedSymbol;
    case '\t': return kTabSymbol;
    case '\r': return kCarriageReturnSymbol;
    case 0x7F: return kDeletePicture;
    default: break;
    }
    // Line feed, tab and carriage return have returned above, so they do not get a control
    // picture; byte 0x1B gives U+241B.
    if (byte < 0x20) return kFirstPicture + byte;
    return CodePageCharacter(byte);
}

int ByteOfCharacter(char32_t character) {
    // Every character of a display, symbols first: the undefined bytes'
    // own numbers are code page characters too.
    static const std::array<int, 0x2600> kByteOf = [] {
        // The size must exceed the highest character stored, which is U+25A5 for byte 0x98. A
        // symbol from U+2600 up would need a larger table.
        std::array<int, 0x2600> table{};
        // 0 is a real byte, so -1 marks the characters that stand for none.
        table.fill(-1);
        for (int byte = 255; byte >= 0; --byte) table[CodePageCharacter(static_cast<unsigned char>(byte))] = byte;
        // Adds to the first pass, so a byte is found by either form: U+000A and U+21B5 both give
        // the line feed.
        for (int byte = 0; byte < 256; ++byte) table[ScreenSymbol(static_cast<unsigned char>(byte))] = byte;
        table[kVisibleBlank] = ' ';
        table[kFirstPicture] = 0;
        return table;
    }();
    // The bound is tested before indexing, as a character may be far beyond the table.
    return character < kByteOf.size() ? kByteOf[character] : -1;
}

}  // namespace fileformat
