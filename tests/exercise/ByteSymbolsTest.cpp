// The symbols of the displays and the code page, both ways.
#include <gtest/gtest.h>

#include "ByteSymbols.h"

namespace {

TEST(ByteSymbols, TheSymbolsOfBytesWithoutAVisibleCharacter) {
    EXPECT_EQ(fileformat::ScreenSymbol('\n'), U'\u21B5');
    EXPECT_EQ(fileformat::ScreenSymbol('\t'), U'\u21E5');
    EXPECT_EQ(fileformat::ScreenSymbol('\r'), U'\u21E4');
    // Control codes here sit at 0x2400 plus the byte, so 0x1F gives U+241F; the three above have
    // arrows instead, and 0x7F breaks the sum with U+2421.
    EXPECT_EQ(fileformat::ScreenSymbol(0x01), U'\u2401');
    EXPECT_EQ(fileformat::ScreenSymbol(0x1F), U'\u241F');
    EXPECT_EQ(fileformat::ScreenSymbol(0x7F), U'\u2421');
    // These two need different symbols, or the way back to the byte would be ambiguous.
    EXPECT_EQ(fileformat::ScreenSymbol(0x81), U'\u25A1');
    EXPECT_EQ(fileformat::ScreenSymbol(0x98), U'\u25A5');
    EXPECT_EQ(fileformat::ScreenSymbol(' '), U' ');
    EXPECT_EQ(fileformat::ScreenSymbol(0xE8), U'\u010D');  // č
}

TEST(ByteSymbols, EveryCharacterOfADisplayStandsForItsByte) {
    for (int byte = 0; byte < 256; ++byte) {
        const auto value = static_cast<unsigned char>(byte);
        // Passing for all 256 values means no two bytes share a symbol.
        EXPECT_EQ(fileformat::ByteOfCharacter(fileformat::ScreenSymbol(value)), byte);
        EXPECT_EQ(fileformat::ByteOfCharacter(fileformat::CodePageCharacter(value)), byte);
    }
    EXPECT_EQ(fileformat::ByteOfCharacter(fileformat::kVisibleBlank), ' ');
    for (const char32_t letter : {U'č', U'ć', U'đ', U'š', U'ž', U'Č', U'Ć', U'Đ', U'Š', U'Ž'}) {
        // The bound also rules out -1, the result for an unknown character.
        EXPECT_GE(fileformat::ByteOfCharacter(letter), 0x80) << static_cast<unsigned>(letter);
    }
    // Casting U+00E8 to a byte would wrongly give 0xE8, which is č here.
    EXPECT_EQ(fileformat::ByteOfCharacter(U'\u00E8'), -1);  // è is not in the code page
    EXPECT_EQ(fileformat::ByteOfCharacter(U'\U0001F600'), -1);
}

}  // namespace
