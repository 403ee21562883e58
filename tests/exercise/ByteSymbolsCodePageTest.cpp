// The window-free byte symbols are the ones the dialogs' code page draws.
#include <gtest/gtest.h>

#include "ByteSymbols.h"
#include "CodePage.h"

namespace {

TEST(ByteSymbolsCodePage, EveryByteIsShownWithTheSameCharacter) {
    for (int byte = 0; byte < 256; ++byte) {
        const auto value = static_cast<unsigned char>(byte);
        EXPECT_EQ(char32_t{toolkit::ScreenCharacter(value).unicode()}, fileformat::ScreenSymbol(value)) << byte;
        if (byte == 0) continue;  // a zero byte ends a control's text
        const std::string one(1, static_cast<char>(value));
        EXPECT_EQ(char32_t{toolkit::TextFromBytes(one).at(0).unicode()}, fileformat::CodePageCharacter(value)) << byte;
        const QString symbol(QChar(static_cast<char16_t>(fileformat::ScreenSymbol(value))));
        EXPECT_EQ(toolkit::BytesFromText(symbol), one) << byte;
    }
    EXPECT_EQ(char32_t{toolkit::kVisibleBlank}, fileformat::kVisibleBlank);
}

}  // namespace
