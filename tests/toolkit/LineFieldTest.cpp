// The layer's one-line field in real dialogs: the whole text is kept for
// data exchange, selection, copying and assistive tools, while only what
// fits the field is laid out; read-only fields stay read-only for
// assistive tools too.

#include "Control.h"
#include "Dialog.h"
#include "GuiTest.h"
#include "LineField.h"
#include "QtAccess.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kInputTemplate = 104;  // edit 1010 takes typing
constexpr int kLZ77Template = 110;   // 1042 read-only, 1011 right-aligned and keeps its selection
constexpr int kLZ77DTemplate = 111;  // 1045 the generated text

class FieldTest : public ::testing::Test {
protected:
    toolkit::LineField* Field(toolkit::Dialog& dialog, int id) {
        return qobject_cast<toolkit::LineField*>(toolkit::DialogAccess::ControlWidget(dialog, id));
    }
};

std::string Letters(std::size_t size) {
    std::string text;
    for (std::size_t index = 0; index < size; ++index) text.push_back(static_cast<char>('a' + index % 26));
    return text;
}

TEST_F(FieldTest, AMegabyteIsKeptWholeButOnlyWhatFitsIsLaidOut) {
    toolkit::Dialog dialog(kLZ77DTemplate);
    guitest::ModelessDialog shown(dialog);
    const std::string text = Letters(1 << 20);
    toolkit::Control control = dialog.GetDlgItem(1045);
    control.SetWindowText(text);
    toolkit::LineField* field = Field(dialog, 1045);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(control.GetWindowText(), text);
    EXPECT_EQ(field->FirstShown(), 0);
    EXPECT_LT(field->EndShown(), 400);  // a field some hundreds of pixels wide
    control.ShowEnd();
    EXPECT_EQ(field->EndShown(), static_cast<int>(text.size()));
    EXPECT_GT(field->FirstShown(), static_cast<int>(text.size()) - 400);
}

TEST_F(FieldTest, SettingTheTextItShowsChangesNothingAndAnExtensionKeepsTheText) {
    toolkit::Dialog dialog(kLZ77DTemplate);
    guitest::ModelessDialog shown(dialog);
    toolkit::Control control = dialog.GetDlgItem(1045);
    control.SetWindowText("abcdef");
    control.SetSel(1, 3);
    control.SetWindowText("abcdef");
    EXPECT_EQ(guitest::Selection(dialog, 1045), std::make_pair(1, 3));  // not set again
    control.AppendText("gh");
    EXPECT_EQ(control.GetWindowText(), "abcdefgh");
    control.SetWindowText("abcdefghij");  // extends: the text is as if set anew
    EXPECT_EQ(control.GetWindowText(), "abcdefghij");
    EXPECT_EQ(guitest::Selection(dialog, 1045), std::make_pair(0, 0));
    control.SetWindowText("xyz");
    EXPECT_EQ(control.GetWindowText(), "xyz");
}

TEST_F(FieldTest, AZeroByteEndsTheTextAlsoForLaterExtensions) {
    toolkit::Dialog dialog(kLZ77DTemplate);
    guitest::ModelessDialog shown(dialog);
    toolkit::Control control = dialog.GetDlgItem(1045);
    control.AppendText(std::string("ab\0c", 4));
    control.AppendText("de");
    EXPECT_EQ(control.GetWindowText(), "ab");
    control.SetWindowText(std::string("ab\0cdx", 6));
    EXPECT_EQ(control.GetWindowText(), "ab");
}

TEST_F(FieldTest, ASelectionInALongRightAlignedFieldIsScrolledIntoView) {
    toolkit::Dialog dialog(kLZ77Template);
    guitest::ModelessDialog shown(dialog);
    toolkit::Control control = dialog.GetDlgItem(1011);
    control.SetWindowText(Letters(2000));
    toolkit::LineField* field = Field(dialog, 1011);
    for (const auto& [start, end] : {std::pair{1990, 1995}, std::pair{1000, 1004}, std::pair{3, 9}, std::pair{1500, 1510}}) {
        control.SetSel(start, end);
        EXPECT_EQ(guitest::Selection(dialog, 1011), std::make_pair(start, end));
        EXPECT_LE(field->FirstShown(), start) << start;
        EXPECT_GE(field->EndShown(), end) << start;
    }
}

TEST_F(FieldTest, TypingEditsAnEditableFieldAndNotAReadOnlyOne) {
    toolkit::Dialog dialog(kInputTemplate);
    guitest::ModelessDialog shown(dialog);
    guitest::TypeText(dialog, 1010, "abc");
    toolkit::LineField* field = Field(dialog, 1010);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClicks(field, "x");
    EXPECT_EQ(guitest::Text(dialog, 1010), "xab");
    dialog.GetDlgItem(1010).SetReadOnly(true);
    QTest::keyClicks(field, "yz");
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(guitest::Text(dialog, 1010), "xab");
}

TEST_F(FieldTest, CopyTakesTheSelectedCharactersOfAReadOnlyField) {
    toolkit::Dialog dialog(kLZ77Template);
    guitest::ModelessDialog shown(dialog);
    dialog.GetDlgItem(1042).SetWindowText(Letters(3000));
    dialog.GetDlgItem(1042).SetSel(2990, 2995);
    toolkit::LineField* field = Field(dialog, 1042);
    field->setFocus();
    QApplication::clipboard()->clear();
    QTest::keySequence(field, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), Letters(3000).substr(2990, 5));
}

// Read-only fields, as the step dialogs make them, seen by assistive tools.
TEST_F(FieldTest, AssistiveToolsSeeReadOnlyFieldsAsReadOnlyAndCannotEditThem) {
    toolkit::Dialog dialog(kLZ77Template);
    guitest::ModelessDialog shown(dialog);
    dialog.GetDlgItem(1042).SetWindowText(Letters(5000));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Field(dialog, 1042));
    ASSERT_NE(accessible, nullptr);
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_FALSE(accessible->state().editable);
    EXPECT_EQ(accessible->editableTextInterface(), nullptr);
    ASSERT_NE(accessible->textInterface(), nullptr);
    EXPECT_EQ(accessible->textInterface()->characterCount(), 5000);  // the whole text, not the visible part
    EXPECT_EQ(accessible->text(QAccessible::Value).size(), 5000);
    accessible->setText(QAccessible::Value, QStringLiteral("typed"));
    EXPECT_EQ(guitest::Text(dialog, 1042), Letters(5000));

    dialog.GetDlgItem(1042).SetReadOnly(false);
    EXPECT_TRUE(accessible->state().editable);
    ASSERT_NE(accessible->editableTextInterface(), nullptr);
    accessible->setText(QAccessible::Value, QStringLiteral("typed"));
    EXPECT_EQ(guitest::Text(dialog, 1042), "typed");
    accessible->editableTextInterface()->insertText(0, QStringLiteral("un"));
    EXPECT_EQ(guitest::Text(dialog, 1042), "untyped");
}

TEST_F(FieldTest, EveryFieldOfEveryStepTemplateIsALineFieldTallEnoughForItsText) {
    for (const int templateId : {103, 104, 106, 108, 109, 110, 111}) {
        toolkit::Dialog dialog(templateId);
        guitest::ModelessDialog shown(dialog);
        const auto fields = toolkit::DialogAccess::Window(dialog)->findChildren<toolkit::LineField*>();
        EXPECT_FALSE(fields.isEmpty()) << templateId;
        for (const toolkit::LineField* field : fields) {
            EXPECT_LE(field->minimumSizeHint().height(), field->height()) << templateId;
        }
    }
}

}  // namespace
