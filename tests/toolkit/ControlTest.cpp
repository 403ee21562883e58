// Controls by id: radio groups and check boxes, notifying labels, list
// boxes, edit selection and read-only state, enabling, accessible names.

#include "Dialog.h"
#include "GuiTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using toolkit::Dialog;

TEST(Controls, RadioGroupsAreIndependentAndStartUnchecked) {
    Dialog dialog(102);
    guitest::ModelessDialog shown(dialog);
    for (const int id : {1002, 1004, 1005, 1006, 1007, 1009, 1003}) EXPECT_FALSE(guitest::IsChecked(dialog, id)) << id;

    guitest::Click(dialog, 1002);
    guitest::Click(dialog, 1004);
    EXPECT_FALSE(guitest::IsChecked(dialog, 1002));
    EXPECT_TRUE(guitest::IsChecked(dialog, 1004));

    guitest::Click(dialog, 1007);
    EXPECT_TRUE(guitest::IsChecked(dialog, 1004));  // the other group keeps its choice
    EXPECT_TRUE(guitest::IsChecked(dialog, 1007));

    guitest::Click(dialog, 1004);  // a second click leaves it checked
    EXPECT_TRUE(guitest::IsChecked(dialog, 1004));
    EXPECT_EQ(dialog.IsDlgButtonChecked(1004), 1);
}

class CheckDialog : public Dialog {
public:
    CheckDialog() : Dialog(102) {}
    int m_first = 0;
    int m_second = 1;

protected:
    void DoDataExchange(toolkit::DataExchange& dx) override {
        DDX_Check(dx, 1009, m_first);
        DDX_Check(dx, 1003, m_second);
    }
};

TEST(Controls, CheckBoxesToggleAndExchangeTheirState) {
    CheckDialog dialog;
    guitest::ModelessDialog shown(dialog);
    EXPECT_FALSE(guitest::IsChecked(dialog, 1009));
    EXPECT_TRUE(guitest::IsChecked(dialog, 1003));
    guitest::Click(dialog, 1009);
    guitest::Click(dialog, 1003);
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_first, 1);
    EXPECT_EQ(dialog.m_second, 0);
}

// On the LZ78 decompression template: 1033 is a plain value label, and on
// the LZ78 step template 1015 is one that reports clicks.
class LabelDialog : public Dialog {
public:
    explicit LabelDialog(int templateId, int labelId) : Dialog(templateId) { OnClicked(labelId, &LabelDialog::OnLabel); }
    int m_clicks = 0;

private:
    void OnLabel() { ++m_clicks; }
};

TEST(Controls, OnlyALabelThatNotifiesReportsClicks) {
    LabelDialog notifying(103, 1015);
    LabelDialog plain(108, 1033);
    guitest::ModelessDialog first(notifying);
    guitest::ModelessDialog second(plain);
    guitest::Click(notifying, 1015);
    guitest::Click(plain, 1033);
    EXPECT_EQ(notifying.m_clicks, 1);
    EXPECT_EQ(plain.m_clicks, 0);
}

TEST(Controls, ADisabledButtonIgnoresClicksAndEnter) {
    LabelDialog dialog(103, 1016);  // "Korak" is the default button
    guitest::ModelessDialog shown(dialog);
    dialog.GetDlgItem(1016).EnableWindow(false);
    EXPECT_FALSE(guitest::IsEnabled(dialog, 1016));
    guitest::Click(dialog, 1016);
    guitest::FocusControl(dialog, 1010);
    guitest::PressEnter(dialog);
    EXPECT_EQ(dialog.m_clicks, 0);
    dialog.GetDlgItem(1016).EnableWindow(true);
    guitest::Click(dialog, 1016);
    EXPECT_EQ(dialog.m_clicks, 1);
}

TEST(Controls, ListBoxKeepsLinesInOrderAndSelectsByIndex) {
    Dialog dialog(107);
    guitest::ModelessDialog shown(dialog);
    toolkit::Control list = dialog.GetDlgItem(1025);
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(list.AddString("1             a"), 0);
    EXPECT_EQ(list.AddString("2             b"), 1);
    EXPECT_EQ(list.AddString(std::string("0      \0x", 9)), 2);  // a zero byte ends the line
    EXPECT_EQ(guitest::ListLines(dialog, 1025),
              (std::vector<std::string>{"1             a", "2             b", "0      "}));

    EXPECT_EQ(list.SetCurSel(1), 1);
    EXPECT_EQ(guitest::ListSelection(dialog, 1025), 1);
    EXPECT_EQ(list.SetCurSel(-1), -1);
    EXPECT_EQ(list.GetCurSel(), -1);
    list.SetCurSel(0);
    EXPECT_EQ(list.SetCurSel(3), -1);  // out of range clears too
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(list.GetText(7), "");

    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(Controls, EditSelectionCountsBytes) {
    Dialog dialog(104);
    guitest::ModelessDialog shown(dialog);
    toolkit::Control edit = dialog.GetDlgItem(1010);
    edit.SetWindowText("ab\x9A" "cdef");  // š is one byte and one character
    edit.SetSel(2, 4);
    EXPECT_EQ(guitest::Selection(dialog, 1010), (std::pair<int, int>{2, 4}));
    edit.SetSel(0, -1);
    EXPECT_EQ(guitest::Selection(dialog, 1010), (std::pair<int, int>{0, 7}));
    edit.SetSel(-1, 0);
    const auto [start, end] = guitest::Selection(dialog, 1010);
    EXPECT_EQ(start, end);
}

TEST(Controls, ASelectionShownAlsoWithoutFocusSurvivesTheFocusLeaving) {
    Dialog dialog(110);  // 1011 keeps its selection, 1042 is an ordinary field
    guitest::ModalScripts scripts;
    scripts.When(110, [](Dialog& running) {
        running.GetDlgItem(1011).SetWindowText("abracadabra");
        guitest::FocusControl(running, 1011);
        running.GetDlgItem(1011).SetSel(3, 4);
        guitest::FocusControl(running, 1043);
        EXPECT_EQ(guitest::Selection(running, 1011), (std::pair<int, int>{3, 4}));
        running.EndDialog(toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

TEST(Controls, AReadOnlyFieldRefusesTyping) {
    Dialog dialog(104);
    guitest::ModelessDialog shown(dialog);
    EXPECT_TRUE(guitest::IsReadOnly(dialog, 1020));
    dialog.SetDlgItemText(1020, "256");
    guitest::TypeText(dialog, 1020, "9");
    EXPECT_EQ(guitest::Text(dialog, 1020), "256");

    dialog.GetDlgItem(1020).SetReadOnly(false);
    guitest::TypeText(dialog, 1020, "9");
    EXPECT_EQ(guitest::Text(dialog, 1020), "9");
}

TEST(Controls, AccessibleNamesComeFromTheTextOrTheNamingLabel) {
    Dialog dialog(103);
    guitest::ModelessDialog shown(dialog);
    EXPECT_EQ(guitest::AccessibleName(dialog, 1016), "Korak");
    EXPECT_EQ(guitest::AccessibleName(dialog, 1010), "Niz za Kompresiju");
    EXPECT_EQ(guitest::AccessibleName(dialog, 1012), "Rijecnik");
    EXPECT_EQ(guitest::AccessibleName(dialog, 1015), "Output");
    EXPECT_EQ(guitest::AccessibleDescription(dialog, 1015), "id 1015");
}

}  // namespace
