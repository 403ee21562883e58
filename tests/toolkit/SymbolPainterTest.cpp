// The symbols that the program draws for the bytes without a character of
// their own, rendered at the usual size: each is dark and large enough to be
// read, and no two look alike; the fields lay them out as they draw them, and
// a blank at either end of a field, or a record's blank character, is drawn
// as the visible blank while the bytes stay as they were.

#include "CodePage.h"
#include "Control.h"
#include "Dialog.h"
#include "GuiTest.h"
#include "LineField.h"
#include "QtAccess.h"
#include "Resource.h"
#include "SymbolPainter.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Ink {
    int darkPixels = 0;  // pixels darker than mid grey
    QRect box;           // the pixels that were drawn on at all
};

// `shown` drawn black on white at 1x in the application's font, on a line
// as high as the font's.
QImage Render(QChar shown) {
    const QFont font = QApplication::font();
    const toolkit::SymbolPainter symbols(font);
    const QFontMetrics metrics(font);
    QImage image(symbols.Advance(shown), metrics.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    symbols.DrawCharacter(painter, 0, metrics.ascent(), shown, Qt::black, Qt::white);
    return image;
}

Ink InkOf(const QImage& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            if (grey < 128) ++ink.darkPixels;
            if (grey < 250) ink.box |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

std::vector<unsigned char> BoxedBytes() {
    std::vector<unsigned char> bytes;
    for (int byte = 1; byte < 32; ++byte) {
        if (byte != '\n' && byte != '\t' && byte != '\r') bytes.push_back(static_cast<unsigned char>(byte));
    }
    for (const int byte : {0x7F, 0x81, 0x83, 0x88, 0x90, 0x98}) bytes.push_back(static_cast<unsigned char>(byte));
    return bytes;
}

class DrawnSymbol : public ::testing::TestWithParam<unsigned char> {};

TEST_P(DrawnSymbol, IsDrawnByTheProgramLargeAndDark) {
    const QChar shown = toolkit::ScreenCharacter(GetParam());
    ASSERT_TRUE(toolkit::IsDrawnSymbol(shown));
    const QFontMetrics metrics(QApplication::font());
    const Ink ink = InkOf(Render(shown));
    // At least as high as a capital letter and as wide as two, with
    // letters inside that take a good part of it.
    EXPECT_GE(ink.box.height(), metrics.capHeight()) << int(GetParam());
    EXPECT_GE(ink.box.width(), 2 * metrics.horizontalAdvance(QLatin1Char('E'))) << int(GetParam());
    EXPECT_GE(ink.darkPixels, ink.box.width() * ink.box.height() / 5) << int(GetParam());
}

INSTANTIATE_TEST_SUITE_P(ControlAndUndefinedBytes, DrawnSymbol, ::testing::ValuesIn(BoxedBytes()));

TEST(DrawnSymbols, NoTwoLookAlike) {
    const std::vector<unsigned char> bytes = BoxedBytes();
    std::vector<QImage> images;
    for (const unsigned char byte : bytes) images.push_back(Render(toolkit::ScreenCharacter(byte)));
    for (std::size_t one = 0; one < images.size(); ++one) {
        for (std::size_t other = one + 1; other < images.size(); ++other) {
            EXPECT_NE(images[one], images[other]) << int(bytes[one]) << " and " << int(bytes[other]);
        }
    }
}

TEST(DrawnSymbols, TheVisibleBlankIsALetterWideAndSeen) {
    const QFontMetrics metrics(QApplication::font());
    const Ink ink = InkOf(Render(QChar(toolkit::kVisibleBlank)));
    EXPECT_GE(ink.box.width(), metrics.horizontalAdvance(QLatin1Char('n')) - 2);
    EXPECT_GE(ink.box.height(), metrics.xHeight() / 2);
    EXPECT_GE(ink.darkPixels, ink.box.width() + ink.box.height());
}

TEST(DrawnSymbols, LettersAndArrowsAreTheFontsOwn) {
    for (const int byte : {int{'a'}, int{' '}, int{'\n'}, int{'\t'}, int{'\r'}, 0x9A}) {
        EXPECT_FALSE(toolkit::IsDrawnSymbol(toolkit::ScreenCharacter(static_cast<unsigned char>(byte)))) << byte;
    }
}

// A field shown on the offscreen platform.
struct ShownField {
    ShownField() {
        field.resize(400, 24);
        field.show();
    }
    toolkit::LineField field;
};

TEST(DrawnSymbols, AFieldLaysOutEachByteAsItIsDrawn) {
    ShownField shown;
    const std::string bytes = std::string("a\x1b", 2) + "\x81 b";
    shown.field.SetBytes(bytes);
    const toolkit::SymbolPainter symbols(shown.field.font());
    const QString text = shown.field.Text();
    ASSERT_EQ(text.size(), 5);  // one position per byte
    for (int offset = 0; offset < 5; ++offset) {
        EXPECT_EQ(shown.field.CharacterRect(offset).width(), symbols.Advance(text[offset])) << offset;
    }
    EXPECT_EQ(shown.field.CharacterRect(1).left(), shown.field.CharacterRect(0).right() + 1);
    // A click near a box's left edge puts the caret before its byte.
    EXPECT_EQ(shown.field.OffsetAt(shown.field.CharacterRect(2).left() + 1), 2);
    EXPECT_EQ(shown.field.Bytes(), bytes);
}

TEST(DrawnSymbols, BlanksAtEitherEndOfAFieldAreDrawnAsTheVisibleBlank) {
    ShownField shown;
    shown.field.SetBytes("  a b ");
    const toolkit::SymbolPainter symbols(shown.field.font());
    const int visible = symbols.Advance(QChar(toolkit::kVisibleBlank));
    const int blank = symbols.Advance(QLatin1Char(' '));
    ASSERT_NE(visible, blank);
    const std::vector<int> widths = {visible, visible, symbols.Advance(QLatin1Char('a')), blank,
                                     symbols.Advance(QLatin1Char('b')), visible};
    for (std::size_t offset = 0; offset < widths.size(); ++offset) {
        EXPECT_EQ(shown.field.CharacterRect(static_cast<int>(offset)).width(), widths[offset]) << offset;
    }
    // What is read, copied and spoken keeps the blanks.
    EXPECT_EQ(shown.field.Text(), QStringLiteral("  a b "));
    EXPECT_EQ(shown.field.Bytes(), "  a b ");
    // Typed after, the last blank is inside the text and drawn as one.
    shown.field.SetCursorPosition(6);
    shown.field.InsertTyped(QStringLiteral("c"));
    EXPECT_EQ(shown.field.CharacterRect(5).width(), blank);
}

// Dark pixels in `image`.
int DarkPixels(const QImage& image) { return InkOf(image).darkPixels; }

TEST(DrawnSymbols, ValueStaticsAndListLinesPaintThemAsTheFieldsDo) {
    toolkit::Dialog dialog(resource::IDD_LZ78K);
    guitest::ModelessDialog running(dialog);
    const QChar escape = toolkit::ScreenCharacter(0x1B);
    const int boxInk = DarkPixels(Render(escape));
    dialog.GetDlgItem(resource::IDC_LZ78K_OUTPUT).SetWindowText("\x1b");
    QWidget* label = toolkit::DialogAccess::ControlWidget(dialog, resource::IDC_LZ78K_OUTPUT);
    ASSERT_NE(label, nullptr);
    EXPECT_GE(DarkPixels(label->grab().toImage()), boxInk);

    dialog.GetDlgItem(resource::IDC_LZ78K_DICTIONARY).AddString("1             \x1b", 14);
    auto* list = qobject_cast<QListWidget*>(toolkit::DialogAccess::ControlWidget(dialog, resource::IDC_LZ78K_DICTIONARY));
    ASSERT_NE(list, nullptr);
    guitest::ProcessEvents();
    const QRect line = list->visualItemRect(list->item(0));
    EXPECT_GE(DarkPixels(list->viewport()->grab(line).toImage()), boxInk);
    // The columns are as wide as the line is drawn.
    EXPECT_GT(list->gridSize().width(), toolkit::SymbolPainter(list->font()).Width(list->item(0)->text()));
}

struct RecordCase {
    const char* name;
    int dialog;
    int label;
    std::string record;
    std::size_t characterStart;
    const char16_t* shown;
};

class RecordBlank : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordBlank, IsDrawnVisibleAndReadBackAsTheBlank) {
    const RecordCase& given = GetParam();
    toolkit::Dialog dialog(given.dialog);
    guitest::ModelessDialog running(dialog);
    dialog.GetDlgItem(given.label).SetRecordText(given.record, given.characterStart);
    auto* label = qobject_cast<QLabel*>(toolkit::DialogAccess::ControlWidget(dialog, given.label));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf16(given.shown));
    EXPECT_EQ(guitest::Text(dialog, given.label), given.record);
}

INSTANTIATE_TEST_SUITE_P(
    Records, RecordBlank,
    ::testing::Values(RecordCase{"lz77_blank", resource::IDD_LZ77K, resource::IDC_LZ77K_OUTPUT, "(2,1, )", 0, u"(2,1,\u2423)"},
                      RecordCase{"lz77_letter", resource::IDD_LZ77K, resource::IDC_LZ77K_OUTPUT, "(0,0,a)", 0, u"(0,0,a)"},
                      // The blanks of the pair's format stay layout.
                      RecordCase{"lz78_blank", resource::IDD_LZ78K, resource::IDC_LZ78K_OUTPUT, "3   ", 3, u"3  \u2423"},
                      RecordCase{"lz78_letter", resource::IDD_LZ78K, resource::IDC_LZ78K_OUTPUT, "3  a", 3, u"3  a"}),
    [](const ::testing::TestParamInfo<RecordCase>& row) { return std::string(row.param.name); });

}  // namespace
