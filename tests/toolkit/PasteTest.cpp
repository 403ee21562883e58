// Pasting into an edit field: every character becomes the byte it stands
// for, so a pasted text keeps its line feeds and tabs (shown as their
// symbols, one character each); what has no byte, or would end the text, is
// left out and a box says so. Shown in "Niz za Kompresiju" of the LZ78 step
// dialog.

#include "Control.h"
#include "Dialog.h"
#include "GuiTest.h"
#include "LineField.h"
#include "PastedText.h"
#include "QtAccess.h"
#include "Resource.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kTemplate = resource::IDD_LZ78K;
constexpr int kField = resource::IDC_LZ78K_INPUT;

const std::string kOutside = "Zalijepljeni niz ima znakove kojih nema u kodnoj stranici Windows-1250: izostavljeni su!";
const std::string kZero = "Zalijepljeni niz ima nulti znak, koji bi zavrsio niz: izostavljen je!";

struct PasteCase {
    const char* name;
    QString clipboard;
    std::string bytes;                 // what the field holds after the paste
    std::vector<std::string> boxes;    // the texts of the boxes shown
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

const PasteCase kCases[] = {
    {"LineFeeds", QStringLiteral("prvi\ndrugi\ntreci\n"), "prvi\ndrugi\ntreci\n", {}},
    {"TabsAndCarriageReturns", QStringLiteral("a\tb\r\nc\x01"), "a\tb\r\nc\x01", {}},
    // Croatian letters and the euro sign are one byte each in Windows-1250.
    {"CodePageLetters", QStringLiteral(u"\u010D\u0161\u017E \u0110 \u20AC?"), "\xE8\x9A\x9E \xD0 \x80?", {}},
    // What Copy puts on the clipboard: the symbols stand for their bytes.
    {"SymbolsCopiedFromAField", QStringLiteral(u"x\u21B5y\u21E5z\u2423"), "x\ny\tz ", {}},
    {"OutsideTheCodePage", QStringLiteral(u"a\u03A9b"), "ab", {kOutside}},
    {"BeyondTheFirstPlane", QStringLiteral(u"a\U0001F600b"), "ab", {kOutside}},
    {"ZeroCharacter", QString::fromUtf16(u"a\0b\nc", 5), "ab\nc", {kZero}},
    {"BothLeftOut", QString::fromUtf16(u"\u03A9\0z", 3), "z", {kOutside + "\n" + kZero}},
    {"NothingLeft", QStringLiteral(u"\u03A9\u03A9"), "", {kOutside}},
};

class Paste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(Paste, KeepsEveryByteItCanAndReportsTheRest) {
    const PasteCase& c = GetParam();
    guitest::MessageBoxRecorder boxes;
    toolkit::Dialog dialog(kTemplate);
    guitest::ModelessDialog shown(dialog);
    auto* field = qobject_cast<toolkit::LineField*>(toolkit::DialogAccess::ControlWidget(dialog, kField));
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QApplication::clipboard()->setText(c.clipboard);
    QTest::keySequence(field, QKeySequence::Paste);
    EXPECT_EQ(dialog.GetDlgItem(kField).GetWindowText(), c.bytes);
    // One character on screen per byte, the cursor after the pasted text.
    EXPECT_EQ(field->Text().size(), static_cast<qsizetype>(c.bytes.size()));
    EXPECT_EQ(field->CursorPosition(), static_cast<int>(c.bytes.size()));
    EXPECT_EQ(boxes.Texts(), c.boxes);
    for (const dialogbase::MessageBoxCall& call : boxes.Calls()) {
        EXPECT_EQ(call.caption, "Paznja");
        EXPECT_EQ(call.icon, dialogbase::MessageIcon::Exclamation);
    }
}

INSTANTIATE_TEST_SUITE_P(Clipboard, Paste, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A paste replaces the selection and lands among the bytes typed before it.
TEST(PasteInto, ASelectionOfATypedText) {
    guitest::MessageBoxRecorder boxes;
    toolkit::Dialog dialog(kTemplate);
    guitest::ModelessDialog shown(dialog);
    guitest::TypeText(dialog, kField, "abcdef");
    dialog.GetDlgItem(kField).SetSel(2, 4);
    auto* field = qobject_cast<toolkit::LineField*>(toolkit::DialogAccess::ControlWidget(dialog, kField));
    ASSERT_NE(field, nullptr);
    field->PasteText(QStringLiteral("\n\t\n"));
    EXPECT_EQ(dialog.GetDlgItem(kField).GetWindowText(), "ab\n\t\nef");
    EXPECT_EQ(field->Text(), QStringLiteral(u"ab\u21B5\u21E5\u21B5ef"));
    EXPECT_TRUE(boxes.Calls().empty());
}

// A read-only field takes no paste and reports nothing.
TEST(PasteInto, AReadOnlyFieldChangesNothing) {
    guitest::MessageBoxRecorder boxes;
    toolkit::Dialog dialog(kTemplate);
    guitest::ModelessDialog shown(dialog);
    auto* field = qobject_cast<toolkit::LineField*>(
        toolkit::DialogAccess::ControlWidget(dialog, resource::IDC_LZ78K_REMAINING));
    ASSERT_NE(field, nullptr);
    field->PasteText(QStringLiteral(u"a\u03A9"));
    EXPECT_EQ(dialog.GetDlgItem(resource::IDC_LZ78K_REMAINING).GetWindowText(), "");
    EXPECT_TRUE(boxes.Calls().empty());
}

}  // namespace
