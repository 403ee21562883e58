// Controls by id: radio groups and check boxes, notifying labels, list
// boxes, edit selection and read-only state, enabling, accessible names.

#include "Dialog.h"
#include "GuiTest.h"
#include "Resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using toolkit::Dialog;

TEST(Controls, RadioGroupsAreIndependentAndStartUnchecked) {
    Dialog dialog(resource::IDD_KOMPRESIJA_DIALOG);
    // Built from the dialog and declared after it, so it is destroyed first, while the dialog
    // still exists.
    guitest::ModelessDialog shown(dialog);
    for (const int id : {resource::IDC_KOMPRESIJA_LZ77, resource::IDC_KOMPRESIJA_LZ78, resource::IDC_KOMPRESIJA_LZW, resource::IDC_KOMPRESIJA_EDITBOX, resource::IDC_KOMPRESIJA_ULAZNA_DATOTEKA, resource::IDC_KOMPRESIJA_STVARANJE_KOMPRESIRANE, resource::IDC_KOMPRESIJA_ISPIS_U_TEKST}) EXPECT_FALSE(guitest::IsChecked(dialog, id)) << id;

    guitest::Click(dialog, resource::IDC_KOMPRESIJA_LZ77);
    guitest::Click(dialog, resource::IDC_KOMPRESIJA_LZ78);
    // Checking LZ78 has cleared LZ77 without any handler in the dialog: the exclusion comes from
    // the group itself.
    EXPECT_FALSE(guitest::IsChecked(dialog, resource::IDC_KOMPRESIJA_LZ77));
    EXPECT_TRUE(guitest::IsChecked(dialog, resource::IDC_KOMPRESIJA_LZ78));

    guitest::Click(dialog, resource::IDC_KOMPRESIJA_ULAZNA_DATOTEKA);
    EXPECT_TRUE(guitest::IsChecked(dialog, resource::IDC_KOMPRESIJA_LZ78));  // the other group keeps its choice
    EXPECT_TRUE(guitest::IsChecked(dialog, resource::IDC_KOMPRESIJA_ULAZNA_DATOTEKA));

    guitest::Click(dialog, resource::IDC_KOMPRESIJA_LZ78);  // a second click leaves it checked
    EXPECT_TRUE(guitest::IsChecked(dialog, resource::IDC_KOMPRESIJA_LZ78));
    EXPECT_EQ(dialog.IsDlgButtonChecked(resource::IDC_KOMPRESIJA_LZ78), 1);
}

class CheckDialog : public Dialog {
public:
    // The members start with different values, 0 and 1, so showing them must produce one clear and
    // one checked box, and a click on each must swap both.
    CheckDialog() : Dialog(resource::IDD_KOMPRESIJA_DIALOG) {}
    int m_first = 0;
    int m_second = 1;

protected:
    void DoDataExchange(toolkit::DataExchange& dx) override {
        DDX_Check(dx, resource::IDC_KOMPRESIJA_STVARANJE_KOMPRESIRANE, m_first);
        DDX_Check(dx, resource::IDC_KOMPRESIJA_ISPIS_U_TEKST, m_second);
    }
};

TEST(Controls, CheckBoxesToggleAndExchangeTheirState) {
    CheckDialog dialog;
    guitest::ModelessDialog shown(dialog);
    EXPECT_FALSE(guitest::IsChecked(dialog, resource::IDC_KOMPRESIJA_STVARANJE_KOMPRESIRANE));
    EXPECT_TRUE(guitest::IsChecked(dialog, resource::IDC_KOMPRESIJA_ISPIS_U_TEKST));
    guitest::Click(dialog, resource::IDC_KOMPRESIJA_STVARANJE_KOMPRESIRANE);
    guitest::Click(dialog, resource::IDC_KOMPRESIJA_ISPIS_U_TEKST);
    // The clicks change the boxes only; the members keep 0 and 1 until this call reads the
    // controls back.
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_first, 1);
    EXPECT_EQ(dialog.m_second, 0);
}

// On the LZ78 decompression template: the pair is a plain value label, and on
// the LZ78 step template the output is one that reports clicks.
class LabelDialog : public Dialog {
public:
    // Binds whatever id it is given to the counter. The id need not be a label: a test below
    // passes a push button to count its presses.
    explicit LabelDialog(int templateId, int labelId) : Dialog(templateId) { OnClicked(labelId, &LabelDialog::OnLabel); }
    int m_clicks = 0;

private:
    void OnLabel() { ++m_clicks; }
};

TEST(Controls, OnlyALabelThatNotifiesReportsClicks) {
    LabelDialog notifying(resource::IDD_LZ78K, resource::IDC_LZ78K_OUTPUT);
    // Its label is bound to the same handler as the notifying one, so a count of 0 comes from the
    // label staying silent and not from a missing binding.
    LabelDialog plain(resource::IDD_LZ78D, resource::IDC_LZ78D_PAIR);
    guitest::ModelessDialog first(notifying);
    guitest::ModelessDialog second(plain);
    guitest::Click(notifying, resource::IDC_LZ78K_OUTPUT);
    guitest::Click(plain, resource::IDC_LZ78D_PAIR);
    EXPECT_EQ(notifying.m_clicks, 1);
    EXPECT_EQ(plain.m_clicks, 0);
}

TEST(Controls, ADisabledButtonIgnoresClicksAndEnter) {
    LabelDialog dialog(resource::IDD_LZ78K, resource::IDC_LZ78K_KORAK);  // "Korak" is the default button
    guitest::ModelessDialog shown(dialog);
    dialog.GetDlgItem(resource::IDC_LZ78K_KORAK).EnableWindow(false);
    EXPECT_FALSE(guitest::IsEnabled(dialog, resource::IDC_LZ78K_KORAK));
    guitest::Click(dialog, resource::IDC_LZ78K_KORAK);
    // The focus goes to an edit field first, so that Enter is meant for the default button. Being
    // disabled, that button must ignore this route as well as the direct click.
    guitest::FocusControl(dialog, resource::IDC_LZ78K_INPUT);
    guitest::PressEnter(dialog);
    EXPECT_EQ(dialog.m_clicks, 0);
    // Enabling it again and counting one click shows that the binding worked all along and that
    // the ignored presses were not queued.
    dialog.GetDlgItem(resource::IDC_LZ78K_KORAK).EnableWindow(true);
    guitest::Click(dialog, resource::IDC_LZ78K_KORAK);
    EXPECT_EQ(dialog.m_clicks, 1);
}

TEST(Controls, ListBoxKeepsLinesInOrderAndSelectsByIndex) {
    Dialog dialog(resource::IDD_INIT_TABLE);
    guitest::ModelessDialog shown(dialog);
    toolkit::Control list = dialog.GetDlgItem(resource::IDC_INIT_TABLE_TABLE);
    // Minus one means that no line is selected, the state of a fresh list.
    EXPECT_EQ(list.GetCurSel(), -1);
    // AddString returns the index of the new line, counted from 0.
    EXPECT_EQ(list.AddString("1             a"), 0);
    EXPECT_EQ(list.AddString("2             b"), 1);
    // Nine bytes are passed: "0", six blanks, the zero byte and "x". The line keeps the first
    // seven.
    EXPECT_EQ(list.AddString(std::string("0      \0x", 9)), 2);  // a zero byte ends the line
    EXPECT_EQ(guitest::ListLines(dialog, resource::IDC_INIT_TABLE_TABLE),
              (std::vector<std::string>{"1             a", "2             b", "0      "}));

    // SetCurSel answers with the index now selected, or -1 when nothing is.
    EXPECT_EQ(list.SetCurSel(1), 1);
    EXPECT_EQ(guitest::ListSelection(dialog, resource::IDC_INIT_TABLE_TABLE), 1);
    EXPECT_EQ(list.SetCurSel(-1), -1);
    EXPECT_EQ(list.GetCurSel(), -1);
    // Selects a line first, so that the next call has something to clear. With three lines the
    // valid indexes are 0 to 2, and 3 is the first one outside.
    list.SetCurSel(0);
    EXPECT_EQ(list.SetCurSel(3), -1);  // out of range clears too
    EXPECT_EQ(list.GetCurSel(), -1);
    // Asking for a line that does not exist gives an empty text instead of failing.
    EXPECT_EQ(list.GetText(7), "");

    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(Controls, EditSelectionCountsBytes) {
    Dialog dialog(resource::IDD_DATOTEKE);
    guitest::ModelessDialog shown(dialog);
    toolkit::Control edit = dialog.GetDlgItem(resource::IDC_DATOTEKE_ULAZNA_DATOTEKA);
    // The literal is split because a hex escape takes every hex digit that follows; joined, "cdef"
    // would become part of the escape.
    edit.SetWindowText("ab\x9A" "cdef");  // š is one byte and one character
    // The end is exclusive: 2 to 4 covers the byte for š and the "c" after it.
    edit.SetSel(2, 4);
    EXPECT_EQ(guitest::Selection(dialog, resource::IDC_DATOTEKE_ULAZNA_DATOTEKA), (std::pair<int, int>{2, 4}));
    // An end of -1 reaches to the end of the text, which is 7 for these seven bytes.
    edit.SetSel(0, -1);
    EXPECT_EQ(guitest::Selection(dialog, resource::IDC_DATOTEKE_ULAZNA_DATOTEKA), (std::pair<int, int>{0, 7}));
    // A start of -1 removes the selection. The test asks only that both ends meet, not where the
    // caret stands.
    edit.SetSel(-1, 0);
    const auto [start, end] = guitest::Selection(dialog, resource::IDC_DATOTEKE_ULAZNA_DATOTEKA);
    EXPECT_EQ(start, end);
}

TEST(Controls, ASelectionShownAlsoWithoutFocusSurvivesTheFocusLeaving) {
    Dialog dialog(resource::IDD_LZ77K);  // the coded part keeps its selection, the input is an ordinary field
    guitest::ModalScripts scripts;
    // The script acts on the dialog while DoModal is running, so focus really moves between
    // controls of an active dialog.
    scripts.When(resource::IDD_LZ77K, [](Dialog& running) {
        running.GetDlgItem(resource::IDC_LZ77K_CODED).SetWindowText("abracadabra");
        guitest::FocusControl(running, resource::IDC_LZ77K_CODED);
        // Selects one character, the "a" at index 3 of "abracadabra", before the focus moves to
        // the button.
        running.GetDlgItem(resource::IDC_LZ77K_CODED).SetSel(3, 4);
        guitest::FocusControl(running, resource::IDC_LZ77K_KORAK);
        EXPECT_EQ(guitest::Selection(running, resource::IDC_LZ77K_CODED), (std::pair<int, int>{3, 4}));
        // Ends the modal run; without it DoModal below would have no reason to return.
        running.EndDialog(toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

TEST(Controls, AReadOnlyFieldRefusesTyping) {
    Dialog dialog(resource::IDD_DATOTEKE);
    guitest::ModelessDialog shown(dialog);
    EXPECT_TRUE(guitest::IsReadOnly(dialog, resource::IDC_DATOTEKE_VELICINA_BUFFERA));
    // Read-only stops typing, not the program: this text is set and must still be there after the
    // typed "9".
    dialog.SetDlgItemText(resource::IDC_DATOTEKE_VELICINA_BUFFERA, "256");
    guitest::TypeText(dialog, resource::IDC_DATOTEKE_VELICINA_BUFFERA, "9");
    EXPECT_EQ(guitest::Text(dialog, resource::IDC_DATOTEKE_VELICINA_BUFFERA), "256");

    dialog.GetDlgItem(resource::IDC_DATOTEKE_VELICINA_BUFFERA).SetReadOnly(false);
    // Typing replaces the field's content, so the result is "9" and not "2569".
    guitest::TypeText(dialog, resource::IDC_DATOTEKE_VELICINA_BUFFERA, "9");
    EXPECT_EQ(guitest::Text(dialog, resource::IDC_DATOTEKE_VELICINA_BUFFERA), "9");
}

TEST(Controls, AccessibleNamesComeFromTheTextOrTheNamingLabel) {
    Dialog dialog(resource::IDD_LZ78K);
    guitest::ModelessDialog shown(dialog);
    EXPECT_EQ(guitest::AccessibleName(dialog, resource::IDC_LZ78K_KORAK), "Korak");
    // An edit field's own text is its content, so its name has to come from the label beside it;
    // the button above is named by its own caption.
    EXPECT_EQ(guitest::AccessibleName(dialog, resource::IDC_LZ78K_INPUT), "Niz za Kompresiju");
    EXPECT_EQ(guitest::AccessibleName(dialog, resource::IDC_LZ78K_DICTIONARY), "Rijecnik");
    EXPECT_EQ(guitest::AccessibleName(dialog, resource::IDC_LZ78K_OUTPUT), "Output");
    EXPECT_EQ(guitest::AccessibleDescription(dialog, resource::IDC_LZ78K_OUTPUT), "id 1015");
}

}  // namespace
