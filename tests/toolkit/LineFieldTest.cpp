// The layer's one-line field in real dialogs: the whole text is kept for
// data exchange, selection, copying and assistive tools, while only what
// fits the field is laid out; read-only fields stay read-only for
// assistive tools too.

#include "Control.h"
#include "Dialog.h"
#include "GuiTest.h"
#include "LineField.h"
#include "QtAccess.h"
#include "Resource.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// The input dialog's file name takes typing; LZ77's input is read-only, its
// coded part right-aligned and keeps its selection.
constexpr int kInputTemplate = resource::IDD_DATOTEKE;
constexpr int kTypedField = resource::IDC_DATOTEKE_ULAZNA_DATOTEKA;
constexpr int kLZ77Template = resource::IDD_LZ77K;
constexpr int kReadOnlyField = resource::IDC_LZ77K_INPUT;
constexpr int kRightAlignedField = resource::IDC_LZ77K_CODED;
constexpr int kLZ77DTemplate = resource::IDD_LZ77D;
constexpr int kGeneratedField = resource::IDC_LZ77D_GENERATED;

class FieldTest : public ::testing::Test {
protected:
    // The cast gives null when the widget is of another class, so a test that uses the pointer
    // also relies on the control being a LineField.
    toolkit::LineField* Field(toolkit::Dialog& dialog, int id) {
        return qobject_cast<toolkit::LineField*>(toolkit::DialogAccess::ControlWidget(dialog, id));
    }
};

// The letter at a position follows from the position alone, so a test can work out the expected
// piece of a long text: index 2990 is 115 * 26, so the five letters from there are "abcde". Each
// byte is a plain letter, which lets byte counts and character positions be compared directly.
std::string Letters(std::size_t size) {
    std::string text;
    for (std::size_t index = 0; index < size; ++index) text.push_back(static_cast<char>('a' + index % 26));
    return text;
}

TEST_F(FieldTest, AMegabyteIsKeptWholeButOnlyWhatFitsIsLaidOut) {
    toolkit::Dialog dialog(kLZ77DTemplate);
    guitest::ModelessDialog shown(dialog);
    // 1 << 20 is 1048576 letters, far more than a field could show, so a layout of the whole text
    // would show up in the bounds below.
    const std::string text = Letters(1 << 20);
    toolkit::Control control = dialog.GetDlgItem(kGeneratedField);
    control.SetWindowText(text);
    toolkit::LineField* field = Field(dialog, kGeneratedField);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(control.GetWindowText(), text);
    // After the text is set, its start is in view; the field moves to the end only when told to.
    EXPECT_EQ(field->FirstShown(), 0);
    EXPECT_LT(field->EndShown(), 400);  // a field some hundreds of pixels wide
    // EndShown equals the text size here, so it is the position after the last character shown,
    // not that of the character itself. Together with the bound on FirstShown this means fewer
    // than 400 letters are shown: the first lies past 1048176.
    control.ShowEnd();
    EXPECT_EQ(field->EndShown(), static_cast<int>(text.size()));
    EXPECT_GT(field->FirstShown(), static_cast<int>(text.size()) - 400);
}

TEST_F(FieldTest, SettingTheTextItShowsChangesNothingAndAnExtensionKeepsTheText) {
    toolkit::Dialog dialog(kLZ77DTemplate);
    guitest::ModelessDialog shown(dialog);
    toolkit::Control control = dialog.GetDlgItem(kGeneratedField);
    control.SetWindowText("abcdef");
    // The selection serves as a marker: setting a new text puts it back to (0, 0), as the check
    // after the extension shows, so a selection still at (1, 3) proves that setting the same text
    // did nothing.
    control.SetSel(1, 3);
    control.SetWindowText("abcdef");
    EXPECT_EQ(guitest::Selection(dialog, kGeneratedField), std::make_pair(1, 3));  // not set again
    control.AppendText("gh");
    EXPECT_EQ(control.GetWindowText(), "abcdefgh");
    // The old text is a prefix of the new one. The field may add just "ij", but the selection must
    // still end up at the start, as after any other change by SetWindowText.
    control.SetWindowText("abcdefghij");  // extends: the text is as if set anew
    EXPECT_EQ(control.GetWindowText(), "abcdefghij");
    EXPECT_EQ(guitest::Selection(dialog, kGeneratedField), std::make_pair(0, 0));
    control.SetWindowText("xyz");
    EXPECT_EQ(control.GetWindowText(), "xyz");
}

TEST_F(FieldTest, AZeroByteEndsTheTextAlsoForLaterExtensions) {
    toolkit::Dialog dialog(kLZ77DTemplate);
    guitest::ModelessDialog shown(dialog);
    toolkit::Control control = dialog.GetDlgItem(kGeneratedField);
    // The length is passed because a string made from the bare literal would stop at the zero byte
    // and never bring it to the field.
    control.AppendText(std::string("ab\0c", 4));
    // The text has already ended at the zero byte, so "de" must not turn up behind "ab", although
    // it holds no zero byte itself.
    control.AppendText("de");
    EXPECT_EQ(control.GetWindowText(), "ab");
    // These six bytes agree with the ones given so far, "ab", zero, "cde", in all but the last.
    // The difference lies behind the zero byte, so the text stays "ab".
    control.SetWindowText(std::string("ab\0cdx", 6));
    EXPECT_EQ(control.GetWindowText(), "ab");
}

TEST_F(FieldTest, ASelectionInALongRightAlignedFieldIsScrolledIntoView) {
    toolkit::Dialog dialog(kLZ77Template);
    guitest::ModelessDialog shown(dialog);
    toolkit::Control control = dialog.GetDlgItem(kRightAlignedField);
    control.SetWindowText(Letters(2000));
    toolkit::LineField* field = Field(dialog, kRightAlignedField);
    // The order makes the view travel both ways: from near the end back to the middle, on to the
    // start, then forward again to 1500. A field that scrolled in one direction only would fail at
    // one of the later ranges.
    for (const auto& [start, end] : {std::pair{1990, 1995}, std::pair{1000, 1004}, std::pair{3, 9}, std::pair{1500, 1510}}) {
        control.SetSel(start, end);
        EXPECT_EQ(guitest::Selection(dialog, kRightAlignedField), std::make_pair(start, end));
        // Both ends are checked, so the whole selection must be in view and not just the caret.
        // EndShown may equal the selection's end, since both name the position after the last
        // character.
        EXPECT_LE(field->FirstShown(), start) << start;
        EXPECT_GE(field->EndShown(), end) << start;
    }
}

TEST_F(FieldTest, TypingEditsAnEditableFieldAndNotAReadOnlyOne) {
    toolkit::Dialog dialog(kInputTemplate);
    guitest::ModelessDialog shown(dialog);
    guitest::TypeText(dialog, kTypedField, "abc");
    toolkit::LineField* field = Field(dialog, kTypedField);
    // Backspace takes the c, Home moves the caret before the a, and x goes in there: "abc" becomes
    // "ab", then "xab". The result depends on each key having its effect.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClicks(field, "x");
    EXPECT_EQ(guitest::Text(dialog, kTypedField), "xab");
    // The switch is made on the field in use, with the caret left behind the x. Without it Delete
    // would take the a, and the letters would go in at the caret.
    dialog.GetDlgItem(kTypedField).SetReadOnly(true);
    QTest::keyClicks(field, "yz");
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(guitest::Text(dialog, kTypedField), "xab");
}

TEST_F(FieldTest, CopyTakesTheSelectedCharactersOfAReadOnlyField) {
    toolkit::Dialog dialog(kLZ77Template);
    guitest::ModelessDialog shown(dialog);
    // The selection lies near the end of 3000 letters, more than the field lays out at once, so
    // the copy has to come from the kept text.
    dialog.GetDlgItem(kReadOnlyField).SetWindowText(Letters(3000));
    dialog.GetDlgItem(kReadOnlyField).SetSel(2990, 2995);
    toolkit::LineField* field = Field(dialog, kReadOnlyField);
    field->setFocus();
    // Cleared first, so that text left from elsewhere cannot pass for the copy.
    QApplication::clipboard()->clear();
    QTest::keySequence(field, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), Letters(3000).substr(2990, 5));
}

// Read-only fields, as the step dialogs make them, seen by assistive tools.
TEST_F(FieldTest, AssistiveToolsSeeReadOnlyFieldsAsReadOnlyAndCannotEditThem) {
    toolkit::Dialog dialog(kLZ77Template);
    guitest::ModelessDialog shown(dialog);
    dialog.GetDlgItem(kReadOnlyField).SetWindowText(Letters(5000));
    // The interface is fetched once and used again after SetReadOnly(false) below, so its state
    // and its editable interface must follow the field at the time of each call, not the time of
    // the query.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Field(dialog, kReadOnlyField));
    ASSERT_NE(accessible, nullptr);
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_FALSE(accessible->state().editable);
    EXPECT_EQ(accessible->editableTextInterface(), nullptr);
    ASSERT_NE(accessible->textInterface(), nullptr);
    EXPECT_EQ(accessible->textInterface()->characterCount(), 5000);  // the whole text, not the visible part
    EXPECT_EQ(accessible->text(QAccessible::Value).size(), 5000);
    // A tool can still call setText without an editable interface, so this path has to refuse the
    // change on its own.
    accessible->setText(QAccessible::Value, QStringLiteral("typed"));
    EXPECT_EQ(guitest::Text(dialog, kReadOnlyField), Letters(5000));

    dialog.GetDlgItem(kReadOnlyField).SetReadOnly(false);
    EXPECT_TRUE(accessible->state().editable);
    ASSERT_NE(accessible->editableTextInterface(), nullptr);
    accessible->setText(QAccessible::Value, QStringLiteral("typed"));
    EXPECT_EQ(guitest::Text(dialog, kReadOnlyField), "typed");
    // Offset 0 lies before the first character, so "un" goes in front of "typed".
    accessible->editableTextInterface()->insertText(0, QStringLiteral("un"));
    EXPECT_EQ(guitest::Text(dialog, kReadOnlyField), "untyped");
}

TEST_F(FieldTest, EveryFieldOfEveryStepTemplateIsALineFieldTallEnoughForItsText) {
    for (const int templateId : {resource::IDD_LZ78K, resource::IDD_DATOTEKE, resource::IDD_LZW, resource::IDD_LZ78D,
                                 resource::IDD_LZWD, resource::IDD_LZ77K, resource::IDD_LZ77D}) {
        toolkit::Dialog dialog(templateId);
        guitest::ModelessDialog shown(dialog);
        const auto fields = toolkit::DialogAccess::Window(dialog)->findChildren<toolkit::LineField*>();
        // The loop below checks nothing when the list is empty, so a template whose fields were
        // not LineFields at all would pass without this line.
        EXPECT_FALSE(fields.isEmpty()) << templateId;
        for (const toolkit::LineField* field : fields) {
            // The height comes from the template and the hint from the font, so a larger font or a
            // lower template row can make this fail.
            EXPECT_LE(field->minimumSizeHint().height(), field->height()) << templateId;
        }
    }
}

}  // namespace
