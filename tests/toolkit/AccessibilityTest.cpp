// What assistive tools and the keyboard see of the dialogs: radio buttons
// reported as radio buttons and kept exclusive within their template group
// however they are checked, one tab stop per group, the arrow keys moving and
// checking within it; value statics that name their value and announce each
// change; a name on every field and list; the controls of a group frame
// heard inside it; a new list line announced as a new child.

#include "Announcements.h"
#include "Control.h"
#include "Dialog.h"
#include "DialogTemplate.h"
#include "DialogWindow.h"
#include "GuiTest.h"
#include "QtAccess.h"
#include "Resource.h"

#include <QAccessible>
#include <QDialog>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using toolkit::Dialog;
using toolkit::DialogAccess;

constexpr int kMain = resource::IDD_KOMPRESIJA_DIALOG;
const std::vector<int> kMethods = {1002, 1004, 1005};
const std::vector<int> kSources = {1006, 1007};

QAccessibleInterface* Accessible(const Dialog& dialog, int id) {
    QWidget* widget = DialogAccess::ControlWidget(dialog, id);
    return widget == nullptr ? nullptr : QAccessible::queryAccessibleInterface(widget);
}

std::string AccessibleText(const Dialog& dialog, int id, QAccessible::Text kind) {
    QAccessibleInterface* accessible = Accessible(dialog, id);
    return accessible == nullptr ? std::string() : accessible->text(kind).toStdString();
}

std::vector<int> CheckedOf(const Dialog& dialog, const std::vector<int>& group) {
    std::vector<int> checked;
    for (const int id : group) {
        if (guitest::IsChecked(dialog, id)) checked.push_back(id);
    }
    return checked;
}

void KeyToFocused(const Dialog& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = DialogAccess::Window(dialog)->focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, key, modifiers);
}

// A main dialog that counts the commands of its radio buttons.
class RadioDialog : public Dialog {
public:
    RadioDialog() : Dialog(kMain) {
        for (const int id : {1002, 1004, 1005, 1006, 1007}) BindCommand(id, [this, id] { m_commands.push_back(id); });
    }
    std::vector<int> m_commands;
};

TEST(RadioButtons, AreRadioButtonsThatOfferTheToggleAction) {
    Dialog dialog(kMain);
    guitest::ModelessDialog shown(dialog);
    for (const int id : {1002, 1004, 1005, 1006, 1007}) {
        QAccessibleInterface* accessible = Accessible(dialog, id);
        ASSERT_NE(accessible, nullptr) << id;
        EXPECT_EQ(accessible->role(), QAccessible::RadioButton) << id;
        EXPECT_TRUE(accessible->state().checkable) << id;
        ASSERT_NE(accessible->actionInterface(), nullptr) << id;
        EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()))
            << id;
    }
    // The check boxes stay check boxes.
    EXPECT_EQ(Accessible(dialog, 1009)->role(), QAccessible::CheckBox);
}

// One way of checking a radio button, and whether it sends the button's
// command as a click does.
struct CheckWay {
    const char* name;
    std::function<void(Dialog&, int)> check;
    bool sendsCommand;
};

void PrintTo(const CheckWay& way, std::ostream* os) { *os << way.name; }

const std::vector<CheckWay> kWays = {
    {"mouse", [](Dialog& dialog, int id) { guitest::Click(dialog, id); }, true},
    {"space_key",
     [](Dialog& dialog, int id) {
         guitest::FocusControl(dialog, id);
         KeyToFocused(dialog, Qt::Key_Space);
     },
     true},
    {"assistive_toggle",
     [](Dialog& dialog, int id) {
         Accessible(dialog, id)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
     },
     false},
};

class EveryWayOfChecking : public ::testing::TestWithParam<CheckWay> {};

TEST_P(EveryWayOfChecking, KeepsEachGroupExclusiveAndTheCheckedButtonChecked) {
    RadioDialog dialog;
    guitest::ModelessDialog shown(dialog);
    const CheckWay& way = GetParam();
    EXPECT_EQ(CheckedOf(dialog, kMethods), std::vector<int>{});  // none checked when the dialog opens
    EXPECT_EQ(CheckedOf(dialog, kSources), std::vector<int>{});

    way.check(dialog, 1004);
    EXPECT_EQ(CheckedOf(dialog, kMethods), std::vector<int>{1004});
    way.check(dialog, 1005);
    EXPECT_EQ(CheckedOf(dialog, kMethods), std::vector<int>{1005});
    way.check(dialog, 1007);
    EXPECT_EQ(CheckedOf(dialog, kSources), std::vector<int>{1007});
    EXPECT_EQ(CheckedOf(dialog, kMethods), std::vector<int>{1005});  // the other group keeps its choice
    way.check(dialog, 1005);  // once more on the checked one
    EXPECT_EQ(CheckedOf(dialog, kMethods), std::vector<int>{1005});
    EXPECT_FALSE(guitest::IsChecked(dialog, 1009));  // check boxes are no part of a group

    const std::vector<int> clicked = {1004, 1005, 1007, 1005};
    EXPECT_EQ(dialog.m_commands, way.sendsCommand ? clicked : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(RadioButtons, EveryWayOfChecking, ::testing::ValuesIn(kWays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RadioButtons, TheProgramMayStillClearAGroup) {
    Dialog dialog(kMain);
    guitest::ModelessDialog shown(dialog);
    guitest::Click(dialog, 1004);
    dialog.CheckDlgButton(1004, 0);
    EXPECT_EQ(CheckedOf(dialog, kMethods), std::vector<int>{});
    dialog.CheckDlgButton(1002, 1);
    EXPECT_EQ(CheckedOf(dialog, kMethods), std::vector<int>{1002});
    guitest::Click(dialog, 1002);  // and the user still cannot
    EXPECT_EQ(CheckedOf(dialog, kMethods), std::vector<int>{1002});
}

// Keys pressed one after another from a focused control, and the control
// focused and the methods and sources checked after each.
struct KeyStep {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int focused;
    std::vector<int> methods;
    std::vector<int> sources;
};

struct KeyRoad {
    const char* name;
    std::vector<int> clicksFirst;
    int start;
    std::vector<KeyStep> steps;
};

void PrintTo(const KeyRoad& road, std::ostream* os) { *os << road.name; }

constexpr auto kNone = Qt::NoModifier;
const std::vector<KeyRoad> kKeyRoads = {
    {"tab_reaches_each_group_once_at_its_first_button_when_none_is_checked",
     {}, 1002,
     {{Qt::Key_Tab, kNone, 1006, {}, {}},
      {Qt::Key_Tab, kNone, 1009, {}, {}},
      {Qt::Key_Tab, kNone, 1003, {}, {}},
      {Qt::Key_Tab, kNone, 1008, {}, {}},
      {Qt::Key_Tab, kNone, 3, {}, {}},
      {Qt::Key_Tab, kNone, 2, {}, {}},
      {Qt::Key_Tab, kNone, resource::IDC_KOMPRESIJA_USPOREDI, {}, {}},
      {Qt::Key_Tab, kNone, 1002, {}, {}}}},
    {"tab_and_backtab_reach_the_checked_button",
     {1005, 1007}, 1009,
     {{Qt::Key_Backtab, kNone, 1007, {1005}, {1007}},
      {Qt::Key_Backtab, kNone, 1005, {1005}, {1007}},
      {Qt::Key_Backtab, kNone, resource::IDC_KOMPRESIJA_USPOREDI, {1005}, {1007}},
      {Qt::Key_Backtab, kNone, 2, {1005}, {1007}},
      {Qt::Key_Tab, kNone, resource::IDC_KOMPRESIJA_USPOREDI, {1005}, {1007}},
      {Qt::Key_Tab, kNone, 1005, {1005}, {1007}},
      {Qt::Key_Tab, Qt::ShiftModifier, resource::IDC_KOMPRESIJA_USPOREDI, {1005}, {1007}}}},
    {"arrows_move_and_check_round_the_group",
     {}, 1002,
     {{Qt::Key_Down, kNone, 1004, {1004}, {}},
      {Qt::Key_Right, kNone, 1005, {1005}, {}},
      {Qt::Key_Down, kNone, 1002, {1002}, {}},
      {Qt::Key_Up, kNone, 1005, {1005}, {}},
      {Qt::Key_Left, kNone, 1004, {1004}, {}},
      {Qt::Key_Tab, kNone, 1006, {1004}, {}},
      {Qt::Key_Up, kNone, 1007, {1004}, {1007}},
      {Qt::Key_Down, kNone, 1006, {1004}, {1006}}}},
};

class Keyboard : public ::testing::TestWithParam<KeyRoad> {};

TEST_P(Keyboard, WalksTheMainDialog) {
    Dialog dialog(kMain);
    guitest::ModelessDialog shown(dialog);
    const KeyRoad& road = GetParam();
    for (const int id : road.clicksFirst) guitest::Click(dialog, id);
    guitest::FocusControl(dialog, road.start);
    int number = 0;
    for (const KeyStep& step : road.steps) {
        ++number;
        KeyToFocused(dialog, step.key, step.modifiers);
        EXPECT_EQ(guitest::FocusedControl(dialog), step.focused) << "after key " << number;
        EXPECT_EQ(CheckedOf(dialog, kMethods), step.methods) << "after key " << number;
        EXPECT_EQ(CheckedOf(dialog, kSources), step.sources) << "after key " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(RadioButtons, Keyboard, ::testing::ValuesIn(kKeyRoads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RadioButtons, ArrowsPassOverADisabledButton) {
    Dialog dialog(kMain);
    guitest::ModelessDialog shown(dialog);
    dialog.GetDlgItem(1004).EnableWindow(false);
    guitest::FocusControl(dialog, 1002);
    KeyToFocused(dialog, Qt::Key_Down);
    EXPECT_EQ(guitest::FocusedControl(dialog), 1005);
    EXPECT_EQ(CheckedOf(dialog, kMethods), std::vector<int>{1005});
}

struct ValueStatic {
    int templateId;
    int id;
    const char* caption;  // the text of the label that names it
};

void PrintTo(const ValueStatic& value, std::ostream* os) { *os << value.templateId << "_" << value.id; }

const std::vector<ValueStatic> kValueStatics = {
    {resource::IDD_LZ78K, 1015, "Output"},      {resource::IDD_LZW, 1029, "Output"},
    {resource::IDD_LZ78D, 1033, "Input"},       {resource::IDD_LZWD, 1038, "Input"},
    {resource::IDD_LZ77K, 1015, "Output"},      {resource::IDD_LZ77D, 1044, "Ulaz iz datoteke"},
    {resource::IDD_LZ78K, 1112, "Trosak"},      {resource::IDD_LZW, 1122, "Trosak"},
    {resource::IDD_LZ77K, 1102, "Trosak"},
    {resource::IDD_LZ78D, 1156, "Trosak"},      {resource::IDD_LZWD, 1160, "Trosak"},
    {resource::IDD_LZ77D, 1152, "Trosak"},
};

class ValueStatics : public ::testing::TestWithParam<ValueStatic> {};

// The announcements of a change need a platform with accessibility, which
// the offscreen one is not: tests/app/screen-reader.py hears them.
TEST_P(ValueStatics, NameTheirCurrentValue) {
    const ValueStatic& value = GetParam();
    Dialog dialog(value.templateId);
    guitest::ModelessDialog shown(dialog);
    const std::string caption = value.caption;

    dialog.SetDlgItemText(value.id, "(0,0,a)");
    EXPECT_EQ(AccessibleText(dialog, value.id, QAccessible::Name), caption + ": (0,0,a)");
    dialog.SetDlgItemText(value.id, "(1,b)");
    EXPECT_EQ(AccessibleText(dialog, value.id, QAccessible::Name), caption + ": (1,b)");
    dialog.SetDlgItemText(value.id, "");
    EXPECT_EQ(AccessibleText(dialog, value.id, QAccessible::Name), caption);
    EXPECT_EQ(guitest::AccessibleName(dialog, value.id), caption);  // the label's name, as before

    // Still a static text, still labelled by its label and described by its id.
    QAccessibleInterface* accessible = Accessible(dialog, value.id);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    const auto labels = accessible->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name).toStdString(), caption);
    EXPECT_EQ(AccessibleText(dialog, value.id, QAccessible::Description), "id " + std::to_string(value.id));
}

INSTANTIATE_TEST_SUITE_P(Accessibility, ValueStatics, ::testing::ValuesIn(kValueStatics),
                         [](const auto& info) { return std::to_string(info.param.templateId) + "_" + std::to_string(info.param.id); });

TEST(Accessibility, AStaticThatIsNoValueKeepsItsOwnText) {
    Dialog dialog(resource::IDD_LZ78K);
    guitest::ModelessDialog shown(dialog);
    EXPECT_EQ(Accessible(dialog, 1013)->role(), QAccessible::StaticText);
    EXPECT_EQ(AccessibleText(dialog, 1013, QAccessible::Name), "Rijecnik");
}

class EveryDialog : public ::testing::TestWithParam<int> {};

TEST_P(EveryDialog, NamesEveryFieldAndList) {
    const toolkit::DialogTemplate* dialogTemplate = toolkit::FindDialogTemplate(GetParam());
    ASSERT_NE(dialogTemplate, nullptr);
    Dialog dialog(GetParam());
    guitest::ModelessDialog shown(dialog);
    for (const toolkit::ControlTemplate& control : dialogTemplate->controls) {
        if (control.kind != toolkit::ControlKind::Edit && control.kind != toolkit::ControlKind::ListBox) continue;
        EXPECT_NE(AccessibleText(dialog, control.id, QAccessible::Name), "") << "control " << control.id;
    }
}

INSTANTIATE_TEST_SUITE_P(Accessibility, EveryDialog,
                         ::testing::Values(resource::IDD_KOMPRESIJA_DIALOG, resource::IDD_LZ78K, resource::IDD_DATOTEKE,
                                           resource::IDD_LZW, resource::IDD_INIT_TABLE, resource::IDD_LZ78D,
                                           resource::IDD_LZWD, resource::IDD_LZ77K, resource::IDD_LZ77D,
                                           resource::IDD_USPOREDBA_NIZ));

TEST(Accessibility, TheInitialTableIsNamedAfterItsDialog) {
    Dialog dialog(resource::IDD_INIT_TABLE);
    guitest::ModelessDialog shown(dialog);
    EXPECT_EQ(AccessibleText(dialog, 1025, QAccessible::Name), "Pocetna inicijalna LZW tablica");
}

struct Member {
    int id;
    const char* frame;  // the title of the group frame around it
};

const Member kMembers[] = {
    {1002, "Metoda Kompresije"},        {1004, "Metoda Kompresije"}, {1005, "Metoda Kompresije"},
    {1006, "Ulazna struja kompresije"}, {1007, "Ulazna struja kompresije"},
    {1009, "Razivuvudu"},               {1003, "Razivuvudu"},
};

class GroupMembers : public ::testing::TestWithParam<Member> {};

TEST_P(GroupMembers, AreHeardInsideTheirFrameAndStayWhereTheTemplatePutsThem) {
    const Member& member = GetParam();
    Dialog dialog(kMain);
    guitest::ModelessDialog shown(dialog);
    QAccessibleInterface* parent = Accessible(dialog, member.id)->parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->role(), QAccessible::Grouping);
    EXPECT_EQ(parent->text(QAccessible::Name).toStdString(), member.frame);

    QDialog* window = DialogAccess::Window(dialog);
    QWidget* widget = DialogAccess::ControlWidget(dialog, member.id);
    const toolkit::DialogTemplate* dialogTemplate = toolkit::FindDialogTemplate(kMain);
    ASSERT_NE(dialogTemplate, nullptr);
    for (const toolkit::ControlTemplate& control : dialogTemplate->controls) {
        if (control.id != member.id) continue;
        const QRect expected = toolkit::PixelsFromDialogUnits(control.rect, toolkit::BaseUnitsOf(window->font()));
        EXPECT_EQ(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Accessibility, GroupMembers, ::testing::ValuesIn(kMembers),
                         [](const auto& row) { return std::to_string(row.param.id); });

TEST(Accessibility, ANewListLineIsAnnouncedAsANewChildOfTheList) {
    Dialog dialog(resource::IDD_INIT_TABLE);
    guitest::ModelessDialog shown(dialog);
    QWidget* list = DialogAccess::ControlWidget(dialog, 1025);
    std::vector<std::string> heard;
    const auto previous = toolkit::SetAnnouncementRecorder([&](QAccessibleEvent& event) {
        if (event.type() != QAccessible::ObjectCreated) return;
        QAccessibleInterface* line = event.accessibleInterface();
        if (line == nullptr || line->parent() == nullptr || line->parent()->object() != list) return;
        heard.push_back(std::to_string(line->parent()->indexOfChild(line)) + " " + line->text(QAccessible::Name).toStdString());
    });
    dialog.GetDlgItem(1025).AddString("0      a", 7);
    dialog.GetDlgItem(1025).AddString("10      \n", 8);
    toolkit::SetAnnouncementRecorder(previous);
    EXPECT_EQ(heard, (std::vector<std::string>{"0 0      a", "1 10      novi red"}));
}

}  // namespace
