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
#include <QListWidget>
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
// The main dialog's buttons.
constexpr int kLZ77 = resource::IDC_KOMPRESIJA_LZ77;
constexpr int kLZ78 = resource::IDC_KOMPRESIJA_LZ78;
constexpr int kLZW = resource::IDC_KOMPRESIJA_LZW;
constexpr int kEditBox = resource::IDC_KOMPRESIJA_EDITBOX;
constexpr int kFile = resource::IDC_KOMPRESIJA_ULAZNA_DATOTEKA;
constexpr int kTrace = resource::IDC_KOMPRESIJA_ISPIS_U_TEKST;
constexpr int kRazivuvudu = resource::IDC_KOMPRESIJA_RAZIVUVUDU;
constexpr int kCompressed = resource::IDC_KOMPRESIJA_STVARANJE_KOMPRESIRANE;
constexpr int kDekompresija = resource::IDC_KOMPRESIJA_DEKOMPRESIJA;
// The order inside these two lists matters: CheckedOf walks a group in its list's order, and the
// expected vectors are compared element by element. Each list stands for one radio group, in which
// at most one button may be checked.
const std::vector<int> kMethods = {kLZ77, kLZ78, kLZW};
const std::vector<int> kSources = {kEditBox, kFile};

// Null when the id has no widget in this dialog. Several callers use the result without a check,
// so they must pass ids that the opened template holds. Qt keeps ownership of the interface, so a
// caller must not delete it.
QAccessibleInterface* Accessible(const Dialog& dialog, int id) {
    QWidget* widget = DialogAccess::ControlWidget(dialog, id);
    return widget == nullptr ? nullptr : QAccessible::queryAccessibleInterface(widget);
}

// A control without an accessible interface gives the same empty string as one without a name, so
// a comparison with a non-empty text fails for both.
std::string AccessibleText(const Dialog& dialog, int id, QAccessible::Text kind) {
    QAccessibleInterface* accessible = Accessible(dialog, id);
    return accessible == nullptr ? std::string() : accessible->text(kind).toStdString();
}

// Collects each checked button instead of stopping at the first, so that a broken group shows
// itself: with LZ78 and LZW both checked the result is {kLZ78, kLZW}, which no expectation here
// accepts. An empty vector means that nothing is checked.
std::vector<int> CheckedOf(const Dialog& dialog, const std::vector<int>& group) {
    std::vector<int> checked;
    for (const int id : group) {
        if (guitest::IsChecked(dialog, id)) checked.push_back(id);
    }
    return checked;
}

// Asks the dialog's own window for its focus widget, so a sequence of calls follows the focus as
// the earlier keys moved it. The ASSERT leaves this helper alone: without a focused widget the key
// is not sent, the test is marked as failed, and the caller still goes on.
void KeyToFocused(const Dialog& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = DialogAccess::Window(dialog)->focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, key, modifiers);
}

// A main dialog that counts the commands of its radio buttons.
class RadioDialog : public Dialog {
public:
    // The lambda copies id, since the loop variable is gone by the time a command arrives. It also
    // keeps this, so the commands land in the list of the very object that was constructed.
    RadioDialog() : Dialog(kMain) {
        for (const int id : {kLZ77, kLZ78, kLZW, kEditBox, kFile}) BindCommand(id, [this, id] { m_commands.push_back(id); });
    }
    // Commands of both groups in the order they came, repeats included.
    std::vector<int> m_commands;
};

// The later test that checks buttons through the toggle action uses the interfaces without testing
// them for null; here they are tested for the same five buttons. The ASSERT lines stop before a
// null pointer would be used.
TEST(RadioButtons, AreRadioButtonsThatOfferTheToggleAction) {
    Dialog dialog(kMain);
    guitest::ModelessDialog shown(dialog);
    for (const int id : {kLZ77, kLZ78, kLZW, kEditBox, kFile}) {
        QAccessibleInterface* accessible = Accessible(dialog, id);
        ASSERT_NE(accessible, nullptr) << id;
        EXPECT_EQ(accessible->role(), QAccessible::RadioButton) << id;
        EXPECT_TRUE(accessible->state().checkable) << id;
        ASSERT_NE(accessible->actionInterface(), nullptr) << id;
        EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()))
            << id;
    }
    // The check boxes stay check boxes.
    EXPECT_EQ(Accessible(dialog, kCompressed)->role(), QAccessible::CheckBox);
}

// One way of checking a radio button, and whether it sends the button's
// command as a click does.
struct CheckWay {
    // Ends up in the name of the generated test, so it must be unique in the table and hold
    // letters, digits and underscores only.
    const char* name;
    // Has to leave the button with the given id checked, whether or not it was checked before.
    std::function<void(Dialog&, int)> check;
    bool sendsCommand;
};

// GoogleTest finds this overload by the type of its argument and prints the name in messages, in
// place of the raw bytes of the struct.
void PrintTo(const CheckWay& way, std::ostream* os) { *os << way.name; }

// The mouse and the space key count as the user's press and send the command. The toggle action
// changes the check mark without one, so code that reacts to the command does not run for it.
const std::vector<CheckWay> kWays = {
    {"mouse", [](Dialog& dialog, int id) { guitest::Click(dialog, id); }, true},
    {"space_key",
     [](Dialog& dialog, int id) {
         // The focus has to be set first, because the key goes to whichever control holds it.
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

// Runs one fixed sequence for each way of checking: LZ78, LZW, the file source, then LZW again.
// The first two steps show that a new choice clears the old one, the third that the groups do not
// touch each other, and the last that a checked radio button is not toggled off.
TEST_P(EveryWayOfChecking, KeepsEachGroupExclusiveAndTheCheckedButtonChecked) {
    RadioDialog dialog;
    guitest::ModelessDialog shown(dialog);
    const CheckWay& way = GetParam();
    EXPECT_EQ(CheckedOf(dialog, kMethods), std::vector<int>{});  // none checked when the dialog opens
    EXPECT_EQ(CheckedOf(dialog, kSources), std::vector<int>{});

    way.check(dialog, kLZ78);
    EXPECT_EQ(CheckedOf(dialog, kMethods), std::vector<int>{kLZ78});
    way.check(dialog, kLZW);
    EXPECT_EQ(CheckedOf(dialog, kMethods), std::vector<int>{kLZW});
    way.check(dialog, kFile);
    EXPECT_EQ(CheckedOf(dialog, kSources), std::vector<int>{kFile});
    EXPECT_EQ(CheckedOf(dialog, kMethods), std::vector<int>{kLZW});  // the other group keeps its choice
    way.check(dialog, kLZW);  // once more on the checked one
    EXPECT_EQ(CheckedOf(dialog, kMethods), std::vector<int>{kLZW});
    EXPECT_FALSE(guitest::IsChecked(dialog, kCompressed));  // check boxes are no part of a group

    // The same four calls as above, in order. LZW stands here twice because pressing a button that
    // is already checked still sends its command.
    const std::vector<int> clicked = {kLZ78, kLZW, kFile, kLZW};
    EXPECT_EQ(dialog.m_commands, way.sendsCommand ? clicked : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(RadioButtons, EveryWayOfChecking, ::testing::ValuesIn(kWays),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Exclusiveness binds the user, not the program: CheckDlgButton with 0 must be able to leave a
// group with no choice, and a later call with 1 must work from that empty state.
TEST(RadioButtons, TheProgramMayStillClearAGroup) {
    Dialog dialog(kMain);
    guitest::ModelessDialog shown(dialog);
    guitest::Click(dialog, kLZ78);
    dialog.CheckDlgButton(kLZ78, 0);
    EXPECT_EQ(CheckedOf(dialog, kMethods), std::vector<int>{});
    dialog.CheckDlgButton(kLZ77, 1);
    EXPECT_EQ(CheckedOf(dialog, kMethods), std::vector<int>{kLZ77});
    guitest::Click(dialog, kLZ77);  // and the user still cannot
    EXPECT_EQ(CheckedOf(dialog, kMethods), std::vector<int>{kLZ77});
}

// Keys pressed one after another from a focused control, and the control
// focused and the methods and sources checked after each.
struct KeyStep {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The control that must hold the focus once the key has been handled.
    int focused;
    // The whole expected state of the group, not the change: an empty list demands that no method
    // is checked.
    std::vector<int> methods;
    std::vector<int> sources;
};

struct KeyRoad {
    const char* name;
    // Clicked in this order before the focus is placed, so the control the last click leaves
    // focused has no effect on the walk.
    std::vector<int> clicksFirst;
    int start;
    std::vector<KeyStep> steps;
};

void PrintTo(const KeyRoad& road, std::ostream* os) { *os << road.name; }

constexpr auto kNone = Qt::NoModifier;
// The first road goes once round the dialog: nine Tabs lead from LZ77 back to LZ77, and LZ78 and
// LZW are passed over. In the second the checked button is its group's stop, so Backtab from the
// check box lands on the file source and then on LZW; its last step sends Tab with Shift, which
// must go backwards as Backtab does. In the third the arrows wrap at both ends, Down from LZW to
// LZ77 and Up from LZ77 to LZW, while Tab onto the edit box source checks nothing.
const std::vector<KeyRoad> kKeyRoads = {
    {"tab_reaches_each_group_once_at_its_first_button_when_none_is_checked",
     {}, kLZ77,
     {{Qt::Key_Tab, kNone, kEditBox, {}, {}},
      {Qt::Key_Tab, kNone, kCompressed, {}, {}},
      {Qt::Key_Tab, kNone, kTrace, {}, {}},
      {Qt::Key_Tab, kNone, kRazivuvudu, {}, {}},
      {Qt::Key_Tab, kNone, kDekompresija, {}, {}},
      {Qt::Key_Tab, kNone, toolkit::IDCANCEL, {}, {}},
      {Qt::Key_Tab, kNone, resource::IDC_KOMPRESIJA_USPOREDI, {}, {}},
      {Qt::Key_Tab, kNone, resource::IDC_KOMPRESIJA_SHANNON_FANO, {}, {}},
      {Qt::Key_Tab, kNone, kLZ77, {}, {}}}},
    {"tab_and_backtab_reach_the_checked_button",
     {kLZW, kFile}, kCompressed,
     {{Qt::Key_Backtab, kNone, kFile, {kLZW}, {kFile}},
      {Qt::Key_Backtab, kNone, kLZW, {kLZW}, {kFile}},
      {Qt::Key_Backtab, kNone, resource::IDC_KOMPRESIJA_SHANNON_FANO, {kLZW}, {kFile}},
      {Qt::Key_Backtab, kNone, resource::IDC_KOMPRESIJA_USPOREDI, {kLZW}, {kFile}},
      {Qt::Key_Backtab, kNone, toolkit::IDCANCEL, {kLZW}, {kFile}},
      {Qt::Key_Tab, kNone, resource::IDC_KOMPRESIJA_USPOREDI, {kLZW}, {kFile}},
      {Qt::Key_Tab, kNone, resource::IDC_KOMPRESIJA_SHANNON_FANO, {kLZW}, {kFile}},
      {Qt::Key_Tab, kNone, kLZW, {kLZW}, {kFile}},
      {Qt::Key_Tab, Qt::ShiftModifier, resource::IDC_KOMPRESIJA_SHANNON_FANO, {kLZW}, {kFile}}}},
    {"arrows_move_and_check_round_the_group",
     {}, kLZ77,
     {{Qt::Key_Down, kNone, kLZ78, {kLZ78}, {}},
      {Qt::Key_Right, kNone, kLZW, {kLZW}, {}},
      {Qt::Key_Down, kNone, kLZ77, {kLZ77}, {}},
      {Qt::Key_Up, kNone, kLZW, {kLZW}, {}},
      {Qt::Key_Left, kNone, kLZ78, {kLZ78}, {}},
      {Qt::Key_Tab, kNone, kEditBox, {kLZ78}, {}},
      {Qt::Key_Up, kNone, kFile, {kLZ78}, {kFile}},
      {Qt::Key_Down, kNone, kEditBox, {kLZ78}, {kEditBox}}}},
};

class Keyboard : public ::testing::TestWithParam<KeyRoad> {};

// Each step starts from the state the previous one left, so the first failing key is the one to
// look at; the failures after it may only be its consequences.
TEST_P(Keyboard, WalksTheMainDialog) {
    Dialog dialog(kMain);
    guitest::ModelessDialog shown(dialog);
    const KeyRoad& road = GetParam();
    for (const int id : road.clicksFirst) guitest::Click(dialog, id);
    guitest::FocusControl(dialog, road.start);
    // Raised before it is used, so messages count the keys from 1.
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
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// With LZ78 disabled, Down from LZ77 must land on LZW and check it. Stopping at the disabled
// button, or moving without checking, would both fail.
TEST(RadioButtons, ArrowsPassOverADisabledButton) {
    Dialog dialog(kMain);
    guitest::ModelessDialog shown(dialog);
    dialog.GetDlgItem(kLZ78).EnableWindow(false);
    guitest::FocusControl(dialog, kLZ77);
    KeyToFocused(dialog, Qt::Key_Down);
    EXPECT_EQ(guitest::FocusedControl(dialog), kLZW);
    EXPECT_EQ(CheckedOf(dialog, kMethods), std::vector<int>{kLZW});
}

struct ValueStatic {
    int templateId;
    int id;
    const char* caption;  // the text of the label that names it
};

void PrintTo(const ValueStatic& value, std::ostream* os) { *os << value.templateId << "_" << value.id; }

// The template id and the control id together form the test's name, so a pair may stand here only
// once. The caption must match the label's text exactly, as the test builds the expected name from
// it.
const std::vector<ValueStatic> kValueStatics = {
    {resource::IDD_LZ78K, resource::IDC_LZ78K_OUTPUT, "Output"},      {resource::IDD_LZW, resource::IDC_LZW_OUTPUT, "Output"},
    {resource::IDD_LZ78D, resource::IDC_LZ78D_PAIR, "Input"},       {resource::IDD_LZWD, resource::IDC_LZWD_CODE, "Input"},
    {resource::IDD_LZ77K, resource::IDC_LZ77K_OUTPUT, "Output"},      {resource::IDD_LZ77D, resource::IDC_LZ77D_TRIPLE, "Ulaz iz datoteke"},
    {resource::IDD_LZ78K, resource::IDC_LZ78K_TROSAK, "Trosak"},      {resource::IDD_LZW, resource::IDC_LZW_TROSAK, "Trosak"},
    {resource::IDD_LZ77K, resource::IDC_LZ77K_TROSAK, "Trosak"},
    {resource::IDD_LZ78D, resource::IDC_LZ78D_TROSAK, "Trosak"},      {resource::IDD_LZWD, resource::IDC_LZWD_TROSAK, "Trosak"},
    {resource::IDD_LZ77D, resource::IDC_LZ77D_TROSAK, "Trosak"},
};

class ValueStatics : public ::testing::TestWithParam<ValueStatic> {};

// The announcements of a change need a platform with accessibility, which
// the offscreen one is not: tests/app/screen-reader.py hears them.
TEST_P(ValueStatics, NameTheirCurrentValue) {
    const ValueStatic& value = GetParam();
    Dialog dialog(value.templateId);
    guitest::ModelessDialog shown(dialog);
    // Made a std::string so that the + below joins text; two plain character pointers cannot be
    // added.
    const std::string caption = value.caption;

    // The accessible name is the caption, a colon with a space, and the current text, as in
    // "Output: (0,0,a)". The second text shows that the name follows a change and was not fixed
    // when the dialog opened.
    dialog.SetDlgItemText(value.id, "(0,0,a)");
    EXPECT_EQ(AccessibleText(dialog, value.id, QAccessible::Name), caption + ": (0,0,a)");
    dialog.SetDlgItemText(value.id, "(1,b)");
    EXPECT_EQ(AccessibleText(dialog, value.id, QAccessible::Name), caption + ": (1,b)");
    // An empty value takes the colon away too, leaving the bare caption.
    dialog.SetDlgItemText(value.id, "");
    EXPECT_EQ(AccessibleText(dialog, value.id, QAccessible::Name), caption);
    EXPECT_EQ(guitest::AccessibleName(dialog, value.id), caption);  // the label's name, as before

    // Still a static text, still labelled by its label and described by its id.
    QAccessibleInterface* accessible = Accessible(dialog, value.id);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    const auto labels = accessible->relations(QAccessible::Label);
    // Must stop the test when there is no label, since front() of an empty list is undefined.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name).toStdString(), caption);
    EXPECT_EQ(AccessibleText(dialog, value.id, QAccessible::Description), "id " + std::to_string(value.id));
}

INSTANTIATE_TEST_SUITE_P(Accessibility, ValueStatics, ::testing::ValuesIn(kValueStatics),
                         [](const auto& testInfo) { return std::to_string(testInfo.param.templateId) + "_" + std::to_string(testInfo.param.id); });

// The counterpart of the value statics: this one's name is its own text, with no caption and colon
// put before it.
TEST(Accessibility, AStaticThatIsNoValueKeepsItsOwnText) {
    Dialog dialog(resource::IDD_LZ78K);
    guitest::ModelessDialog shown(dialog);
    EXPECT_EQ(Accessible(dialog, resource::IDC_LZ78K_RIJECNIK)->role(), QAccessible::StaticText);
    EXPECT_EQ(AccessibleText(dialog, resource::IDC_LZ78K_RIJECNIK, QAccessible::Name), "Rijecnik");
}

class EveryDialog : public ::testing::TestWithParam<int> {};

// Walks the template instead of a list of ids, so a field or list added to one of these dialogs is
// covered without a change here. Other kinds of control are skipped.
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

// Kept by hand: a new dialog is checked only once its id is added here.
INSTANTIATE_TEST_SUITE_P(Accessibility, EveryDialog,
                         ::testing::Values(resource::IDD_KOMPRESIJA_DIALOG, resource::IDD_LZ78K, resource::IDD_DATOTEKE,
                                           resource::IDD_LZW, resource::IDD_INIT_TABLE, resource::IDD_LZ78D,
                                           resource::IDD_LZWD, resource::IDD_LZ77K, resource::IDD_LZ77D,
                                           resource::IDD_USPOREDBA_NIZ));

// The expected name is written out in full, so a change of that wording has to be made here as
// well.
TEST(Accessibility, TheInitialTableIsNamedAfterItsDialog) {
    Dialog dialog(resource::IDD_INIT_TABLE);
    guitest::ModelessDialog shown(dialog);
    EXPECT_EQ(AccessibleText(dialog, resource::IDC_INIT_TABLE_TABLE, QAccessible::Name), "Pocetna inicijalna LZW tablica");
}

struct Member {
    int id;
    const char* frame;  // the title of the group frame around it
};

const Member kMembers[] = {
    {kLZ77, "Metoda Kompresije"},          {kLZ78, "Metoda Kompresije"}, {kLZW, "Metoda Kompresije"},
    {kEditBox, "Ulazna struja kompresije"}, {kFile, "Ulazna struja kompresije"},
    {kCompressed, "Razivuvudu"},            {kTrace, "Razivuvudu"},
};

class GroupMembers : public ::testing::TestWithParam<Member> {};

// Checks two things that could work against each other: the control must have the frame as its
// accessible parent, yet keep the place in the window that its template gives it.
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
        // The template's rectangle is in dialog units, whose size in pixels depends on the font,
        // so the base units are taken from the font of the window being measured.
        const QRect expected = toolkit::PixelsFromDialogUnits(control.rect, toolkit::BaseUnitsOf(window->font()));
        // A widget's own position is relative to its parent widget; mapTo turns it into window
        // coordinates, so the comparison holds however deeply the control is nested.
        EXPECT_EQ(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Accessibility, GroupMembers, ::testing::ValuesIn(kMembers),
                         [](const auto& row) { return std::to_string(row.param.id); });

// A line added is a child added to the list; a line taken back ("Korak
// natrag") is a child removed, announced while the line still exists.
TEST(Accessibility, ListLinesAddedAndTakenBackAreAnnouncedAsTheListsChildren) {
    Dialog dialog(resource::IDD_INIT_TABLE);
    guitest::ModelessDialog shown(dialog);
    QWidget* list = DialogAccess::ControlWidget(dialog, resource::IDC_INIT_TABLE_TABLE);
    std::vector<std::string> heard;
    // The recorder holds references to the locals heard and list. The one installed before it is
    // kept, to be put back at the end.
    const auto previous = toolkit::SetAnnouncementRecorder([&](QAccessibleEvent& event) {
        if (event.type() != QAccessible::ObjectCreated && event.type() != QAccessible::ObjectDestroyed) return;
        QAccessibleInterface* line = event.accessibleInterface();
        // Drops what other widgets announce, and events whose line or parent cannot be found.
        if (line == nullptr || line->parent() == nullptr || line->parent()->object() != list) return;
        // Index and text are read while the event is being delivered. For a removal this works
        // only if the line is still in the list, so "removed 1 10      novi red" also proves the
        // order of the two.
        heard.push_back(std::string(event.type() == QAccessible::ObjectCreated ? "added " : "removed ") +
                        std::to_string(line->parent()->indexOfChild(line)) + " " +
                        line->text(QAccessible::Name).toStdString());
    });
    toolkit::Control lines = dialog.GetDlgItem(resource::IDC_INIT_TABLE_TABLE);
    // The number is the index at which the entry starts: "0" and six spaces are 7 characters, so
    // the entry is at 7. With "10" it is at 8.
    lines.AddString("0      a", 7);
    // An entry that is a bare line break would be silent, so it is expected to be heard as the
    // words "novi red".
    lines.AddString("10      \n", 8);
    lines.DeleteLastString();
    // A batch of one is still announced as a plain added line. It takes index 1 again, which the
    // deletion freed.
    lines.AddStrings(std::vector<std::string>{"11      b"}, std::vector<std::size_t>{8});
    // Needed before the test ends: heard is destroyed before the dialog, so an event sent while
    // the dialog closes would otherwise write into a dead vector.
    toolkit::SetAnnouncementRecorder(previous);
    EXPECT_EQ(heard, (std::vector<std::string>{"added 0 0      a", "added 1 10      novi red", "removed 1 10      novi red",
                                               "added 1 11      b"}));
    EXPECT_EQ(lines.GetCount(), 2);
}

}  // namespace

// Many lines at once ("Do kraja", a load) are one change of the list's rows
// and the newest line, whatever their number: an event per line would keep
// a screen reader busy long after the press.
TEST(Accessibility, ManyLinesAddedAtOnceAreOneChangeOfTheRowsAndTheNewestLine) {
    Dialog dialog(resource::IDD_INIT_TABLE);
    guitest::ModelessDialog shown(dialog);
    QWidget* list = DialogAccess::ControlWidget(dialog, resource::IDC_INIT_TABLE_TABLE);
    std::vector<std::string> heard;
    const auto previous = toolkit::SetAnnouncementRecorder([&](QAccessibleEvent& event) {
        // This event concerns the list itself and not a line, so it is recognised by its object
        // and handled before the search for a line.
        if (event.type() == QAccessible::TableModelChanged && event.object() == list) {
            auto& change = static_cast<QAccessibleTableModelChangeEvent&>(event);
            heard.push_back("rows " + std::to_string(change.modelChangeType()) + " " + std::to_string(change.firstRow()) +
                            ".." + std::to_string(change.lastRow()));
            return;
        }
        QAccessibleInterface* line = event.accessibleInterface();
        if (line == nullptr || line->parent() == nullptr || line->parent()->object() != list) return;
        // Unlike the test before, this one writes down the type of any event about a line, so an
        // extra announcement of whatever kind breaks the comparison.
        heard.push_back(std::to_string(event.type()) + " " + std::to_string(line->parent()->indexOfChild(line)) + " " +
                        line->text(QAccessible::Name).toStdString());
    });
    toolkit::Control lines = dialog.GetDlgItem(resource::IDC_INIT_TABLE_TABLE);
    lines.AddString("0      a", 7);
    std::vector<std::string> batch;
    // Numbered from 1 because row 0 is already taken, so each line's number equals its row.
    for (int line = 1; line <= 3000; ++line) batch.push_back(std::to_string(line) + "      b");
    std::vector<std::size_t> entryStarts;
    // The entry is the single last character: "1      b" has 8 characters and its entry starts at
    // 7, "3000      b" has 11 and starts at 10.
    for (const std::string& line : batch) entryStarts.push_back(line.size() - 1);
    lines.AddStrings(batch, entryStarts);
    toolkit::SetAnnouncementRecorder(previous);
    const std::string created = std::to_string(QAccessible::ObjectCreated);
    // Three announcements for 3001 lines: one for the single line, then for the batch one change
    // covering rows 1 to 3000 and one new child, the last row.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         created + " 0 0      a",
                         "rows " + std::to_string(QAccessibleTableModelChangeEvent::RowsInserted) + " 1..3000",
                         created + " 3000 3000      b"}));
    EXPECT_EQ(lines.GetCount(), 3001);
    EXPECT_EQ(lines.GetText(3000), "3000      b");
    // The list lays its new lines out, each in a place of its own.
    QCoreApplication::processEvents();
    auto* view = static_cast<QListWidget*>(list);
    const QRect newest = view->visualItemRect(view->item(3000));
    EXPECT_FALSE(newest.isEmpty());
    // Lines left without a layout of their own could share one rectangle, so the newest is
    // compared with its neighbour and with the first.
    EXPECT_NE(newest, view->visualItemRect(view->item(2999)));
    EXPECT_NE(newest, view->visualItemRect(view->item(0)));
}
