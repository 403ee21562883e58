// Every byte that a field, a value static or a list shows can be seen: a
// control byte or an undefined byte as a symbol, the blanks of a dictionary
// entry as open boxes; data exchange and list reads still give the bytes
// themselves, and assistive tools hear each symbol in words.

#include "CodePage.h"
#include "Control.h"
#include "Dialog.h"
#include "GuiTest.h"
#include "QtAccess.h"

#include <QLabel>
#include <QListWidget>
#include <QSet>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kLZ77Template = 110;      // 1042 read-only field, 1015 value static
constexpr int kInitTableTemplate = 107;  // list 1025

// Gives 1 to 31 and 127, which is 32 values. Zero is left out because it ends a text and so is
// never shown.
std::vector<unsigned char> ControlBytes() {
    std::vector<unsigned char> bytes;
    for (int byte = 1; byte < 32; ++byte) bytes.push_back(static_cast<unsigned char>(byte));
    bytes.push_back(127);
    return bytes;
}

// The byte values that Windows-1250 leaves undefined.
const std::vector<unsigned char> kUndefinedBytes = {0x81, 0x83, 0x88, 0x90, 0x98};

// Both instantiations below feed both tests, so each control byte and each undefined byte is
// checked for its symbol and for its words.
class ShownControlByte : public ::testing::TestWithParam<unsigned char> {};

TEST_P(ShownControlByte, IsAVisibleSymbolThatGivesTheByteBack) {
    const unsigned char byte = GetParam();
    const QChar shown = toolkit::ScreenCharacter(byte);
    EXPECT_TRUE(shown.isPrint()) << int(byte);
    // Being printable is not enough: a letter or digit would pass that check and could be taken
    // for ordinary text. The symbol category rules those out.
    EXPECT_EQ(shown.category(), QChar::Symbol_Other) << int(byte);
    // The way back matters because text taken from the screen is turned into bytes again; a symbol
    // shared by two bytes could return only one of them.
    EXPECT_EQ(toolkit::BytesFromText(QString(shown)), std::string(1, static_cast<char>(byte)));
}

TEST_P(ShownControlByte, IsSpokenInWords) {
    const unsigned char byte = GetParam();
    // Checks only that there are words; the wording itself is fixed by the kSpoken rows below.
    EXPECT_FALSE(toolkit::SpokenWord(toolkit::ScreenCharacter(byte)).isEmpty()) << int(byte);
}

INSTANTIATE_TEST_SUITE_P(BelowBlankAndDelete, ShownControlByte, ::testing::ValuesIn(ControlBytes()));
INSTANTIATE_TEST_SUITE_P(UndefinedInTheCodePage, ShownControlByte, ::testing::ValuesIn(kUndefinedBytes));

TEST(ShownBytes, EveryShownByteHasACharacterOfItsOwn) {
    QSet<QChar> seen;
    // A set drops duplicates, so two bytes with the same character would leave fewer than 255
    // entries.
    for (int byte = 1; byte < 256; ++byte) seen.insert(toolkit::ScreenCharacter(static_cast<unsigned char>(byte)));
    EXPECT_EQ(seen.size(), 255);
}

TEST(ShownBytes, LineFeedTabAndCarriageReturnAreArrows) {
    EXPECT_EQ(toolkit::ScreenTextFromBytes("a\nb\tc\r"), QString::fromUtf8("a\u21B5b\u21E5c\u21E4"));
    EXPECT_EQ(toolkit::ScreenTextFromBytes(std::string("x\0\n", 3)), QStringLiteral("x"));  // a zero byte ends it
    // Blanks stay blanks in ordinary text, where the result equals the plain conversion. Open
    // boxes appear only in the entry part of a list line.
    EXPECT_EQ(toolkit::ScreenTextFromBytes("a b"), toolkit::TextFromBytes("a b"));
}

TEST(ShownBytes, FieldsAndStaticsShowPicturesAndExchangeTheBytes) {
    toolkit::Dialog dialog(kLZ77Template);
    guitest::ModelessDialog shown(dialog);
    const std::string bytes = "(3,1,\n)\t\x7F";
    // The same bytes go through a field and a static, and reading either back must give the bytes
    // and not the pictures.
    for (const int id : {1042, 1015}) {
        dialog.GetDlgItem(id).SetWindowText(bytes);
        EXPECT_EQ(guitest::Text(dialog, id), bytes) << id;
    }
    auto* label = qobject_cast<QLabel*>(toolkit::DialogAccess::ControlWidget(dialog, 1015));
    ASSERT_NE(label, nullptr);
    // Reads the label itself, past the conversion that Text goes through, to see what is really on
    // screen: the bytes for line feed, tab and 127 each replaced by one character.
    EXPECT_EQ(label->text(), QString::fromUtf8("(3,1,\u21B5)\u21E5\u2421"));
}

TEST(ShownBytes, ListLinesShowTheBlanksOfTheirEntryAndKeepTheirBytes) {
    toolkit::Dialog dialog(kInitTableTemplate);
    guitest::ModelessDialog shown(dialog);
    toolkit::Control list = dialog.GetDlgItem(1025);
    // entryStart is the index of the entry's first byte. An index equal to the length means an
    // empty entry, and npos means that the line has none. In the first line below index 8 is the
    // last of nine bytes, so only that blank becomes a box and the padding before it stays.
    struct Line {
        std::string bytes;
        std::size_t entryStart;
        QString shown;
    };
    const std::vector<Line> lines = {
        {"32       ", 8, QString::fromUtf8("32      \u2423")},     // an entry of one blank
        {"7        a b ", 9, QString::fromUtf8("7        a\u2423b\u2423")},
        {"10      \n", 8, QString::fromUtf8("10      \u21B5")},     // a control byte
        {"0      ", 7, QStringLiteral("0      ")},                   // an empty entry: no box
        {"5  x  ", std::string::npos, QStringLiteral("5  x  ")},    // a line without an entry
    };
    // The checks below take item number index for line number index, so the list must keep the
    // order of insertion.
    for (const Line& line : lines) list.AddString(line.bytes, line.entryStart);
    auto* widget = qobject_cast<QListWidget*>(toolkit::DialogAccess::ControlWidget(dialog, 1025));
    ASSERT_NE(widget, nullptr);
    for (int index = 0; index < static_cast<int>(lines.size()); ++index) {
        EXPECT_EQ(widget->item(index)->text(), lines[index].shown) << index;
        // The shown text differs from the bytes in the first three lines, so GetText must give
        // what was added and not what the item displays.
        EXPECT_EQ(list.GetText(index), lines[index].bytes) << index;
    }
}

struct Spoken {
    const char* bytes;
    std::size_t entryStart;
    const char* heard;
};

// Words are set apart by one blank, and a blank already there is used: "8 \n" gives "8 novi red"
// with no second blank. In "32" with six blanks and an entry at 7, the five padding blanks stay as
// they are and only the sixth, the entry, is spoken as "razmak". Symbols without a name of their
// own are spoken with their byte value in decimal, such as 129 for 0x81.
const Spoken kSpoken[] = {
    {"8 \n", std::string::npos, "8 novi red"},
    {"a\tb", std::string::npos, "a tabulator b"},
    {"\r\n", std::string::npos, "povratak novi red"},
    {"\x01x", std::string::npos, "kontrolni znak 1 x"},
    {"\x7F", std::string::npos, "kontrolni znak 127"},
    {"\x81", std::string::npos, "nedefinirani znak 129"},
    {"32      ", 7, "32     razmak"},
    {"abc", std::string::npos, "abc"},
};

class SpokenLine : public ::testing::TestWithParam<Spoken> {};

TEST_P(SpokenLine, NamesEverySymbolInWords) {
    toolkit::Dialog dialog(kInitTableTemplate);
    guitest::ModelessDialog shown(dialog);
    const Spoken& line = GetParam();
    dialog.GetDlgItem(1025).AddString(line.bytes, line.entryStart);
    auto* widget = qobject_cast<QListWidget*>(toolkit::DialogAccess::ControlWidget(dialog, 1025));
    ASSERT_NE(widget, nullptr);
    const QString heard = widget->item(0)->data(Qt::AccessibleTextRole).toString();
    // An item without an accessible text is read out by its displayed text, so an empty role means
    // that the shown line is what the tool hears, as may be the case for "abc".
    EXPECT_EQ(heard.isEmpty() ? widget->item(0)->text() : heard, QString::fromUtf8(line.heard));
}

INSTANTIATE_TEST_SUITE_P(ShownBytes, SpokenLine, ::testing::ValuesIn(kSpoken));

}  // namespace
