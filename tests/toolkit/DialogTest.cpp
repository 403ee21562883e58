// The dialog base class: modal runs, commands, keys, data exchange, the
// system-menu stand-in, nested modal dialogs.

#include "Dialog.h"
#include "GuiTest.h"
#include "Resource.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using guitest::ModalScripts;
using toolkit::Dialog;

// On the input dialog's template: the name field as text, the folder field
// as an integer, "Nadji datoteku" bound to a handler, counting the cancels.
class ProbeDialog : public Dialog {
public:
    // The button is bound by its id to a member function, so clicking it, or pressing Enter while
    // it has the focus, ends up in OnFind.
    ProbeDialog() : Dialog(resource::IDD_DATOTEKE) { OnClicked(resource::IDC_DATOTEKE_NADJI_DATOTEKU, &ProbeDialog::OnFind); }
    std::string m_text;
    int m_number = 0;
    int m_finds = 0;
    int m_cancels = 0;
    bool m_endAtInit = false;

protected:
    // The same two calls serve both directions: members into controls when the dialog starts,
    // controls into members on OK. Their order is the order of the transfer, and a refused field
    // stops it, so the text has to stay ahead of the number for the test of a partial exchange.
    void DoDataExchange(toolkit::DataExchange& dx) override {
        DDX_Text(dx, resource::IDC_DATOTEKE_ULAZNA_DATOTEKA, m_text);
        DDX_Text(dx, resource::IDC_DATOTEKE_IZLAZNI_DIREKTORIJ, m_number);
    }
    bool OnInitDialog() override {
        Dialog::OnInitDialog();
        // 7 differs from the results of OK (1) and Cancel (2) and from the -1 of a failed start,
        // so a run that answers 7 can only have ended here.
        if (m_endAtInit) EndDialog(7);
        return true;
    }
    // Counts first and then lets the base class end the dialog with IDCANCEL; without the base
    // call the dialog would stay open.
    void OnCancel() override {
        ++m_cancels;
        Dialog::OnCancel();
    }

private:
    void OnFind() { ++m_finds; }
};

TEST(Dialog, OkTransfersTheControlsIntoTheMembersAndEndsWithOne) {
    ProbeDialog dialog;
    dialog.m_number = 5;
    ModalScripts scripts;
    // DoModal returns only after the dialog has ended, so the script is registered beforehand,
    // runs inside that call, and has to end the dialog itself with a click.
    scripts.When(resource::IDD_DATOTEKE, [](Dialog& running) {
        EXPECT_EQ(guitest::Text(running, resource::IDC_DATOTEKE_IZLAZNI_DIREKTORIJ), "5");  // initialisation showed the members
        guitest::TypeText(running, resource::IDC_DATOTEKE_ULAZNA_DATOTEKA, "ulaz.txt");
        guitest::TypeText(running, resource::IDC_DATOTEKE_IZLAZNI_DIREKTORIJ, "42");
        guitest::Click(running, toolkit::IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDOK);
    EXPECT_EQ(dialog.m_text, "ulaz.txt");
    EXPECT_EQ(dialog.m_number, 42);
}

// One typed text and its outcome; value is compared only when accepted is true, so the 0 of the
// refused rows means nothing.
struct IntegerCase {
    const char* name;
    const char* typed;
    bool accepted;
    int value;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in its
// messages; without it the row would appear as raw bytes.
void PrintTo(const IntegerCase& c, std::ostream* os) { *os << c.name; }

class IntegerExchange : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerExchange, AcceptsWholeIntegersAndRefusesTheRestKeepingTheDialogOpen) {
    const IntegerCase& c = GetParam();
    ProbeDialog dialog;
    guitest::MessageBoxRecorder boxes;
    ModalScripts scripts;
    bool stayedOpen = false;
    scripts.When(resource::IDD_DATOTEKE, [&](Dialog& running) {
        guitest::TypeText(running, resource::IDC_DATOTEKE_IZLAZNI_DIREKTORIJ, c.typed);
        guitest::Click(running, toolkit::IDOK);
        // A result of 0 means that no one has ended the dialog yet. After an accepted number, OK
        // has already set IDOK, and the script must not cancel on top of it.
        stayedOpen = running.GetResult() == 0;
        if (stayedOpen) {
            EXPECT_EQ(guitest::FocusedControl(running), resource::IDC_DATOTEKE_IZLAZNI_DIREKTORIJ);  // back to the field at fault
            guitest::Click(running, toolkit::IDCANCEL);
        }
    });
    const int result = dialog.DoModal();
    if (c.accepted) {
        EXPECT_EQ(result, toolkit::IDOK);
        EXPECT_EQ(dialog.m_number, c.value);
        EXPECT_TRUE(boxes.Calls().empty());
    } else {
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(result, toolkit::IDCANCEL);
        // Exactly one box also shows that Cancel transfers nothing: the field still holds the
        // refused text when Cancel is clicked, and a second exchange would complain again.
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, "Upisi cijeli broj.");
        EXPECT_EQ(boxes.Calls()[0].icon, dialogbase::MessageIcon::Exclamation);
    }
}

// Blanks around the number are accepted, blanks inside it are not. The limits are those of a
// 32-bit int: 2147483647 passes, while 2147483648 and -2147483649 each lie one step outside and
// are refused rather than wrapped or clamped.
INSTANTIATE_TEST_SUITE_P(Cases, IntegerExchange,
                         ::testing::ValuesIn(std::vector<IntegerCase>{
                             {"plain", "128", true, 128},
                             {"negative_with_blanks", " -7 ", true, -7},
                             {"plus_sign", "+5", true, 5},
                             {"largest", "2147483647", true, INT_MAX},
                             {"empty", "", false, 0},
                             {"letters", "abc", false, 0},
                             {"trailing_letters", "12a", false, 0},
                             {"inner_blank", "4 2", false, 0},
                             {"decimal", "1.5", false, 0},
                             {"too_large", "2147483648", false, 0},
                             {"too_small", "-2147483649", false, 0},
                         }),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Dialog, ExchangeRunsInDeclarationOrderAndStopsAtTheRefusedField) {
    ProbeDialog dialog;
    guitest::MessageBoxRecorder boxes;
    // Shows the dialog without a modal loop, so the test can call UpdateData directly and look at
    // its answer.
    guitest::ModelessDialog shown(dialog);
    guitest::TypeText(dialog, resource::IDC_DATOTEKE_ULAZNA_DATOTEKA, "prvi");
    guitest::TypeText(dialog, resource::IDC_DATOTEKE_IZLAZNI_DIREKTORIJ, "x");
    EXPECT_FALSE(dialog.UpdateData(true));
    // The text field comes first in DoDataExchange, so "prvi" was already stored when "x" was
    // refused. A failed exchange is not rolled back: members ahead of the refused field keep their
    // new values.
    EXPECT_EQ(dialog.m_text, "prvi");
}

enum class Way { CancelButton, Escape, CloseBox, CloseFromSystemMenu };

struct CancelCase {
    const char* name;
    Way way;
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class Cancelling : public ::testing::TestWithParam<CancelCase> {};

// Whichever way the user leaves, the path must go through the virtual OnCancel, so that a derived
// dialog can step in at one place.
TEST_P(Cancelling, EndsInOnCancelWithTwo) {
    ProbeDialog dialog;
    ModalScripts scripts;
    // The lambda captures nothing, yet can ask for the row, because GetParam is a static member of
    // the fixture.
    scripts.When(resource::IDD_DATOTEKE, [](Dialog& running) {
        switch (GetParam().way) {
        case Way::CancelButton: guitest::Click(running, toolkit::IDCANCEL); break;
        case Way::Escape: guitest::PressEscape(running); break;
        case Way::CloseBox: guitest::PressCloseBox(running); break;
        case Way::CloseFromSystemMenu: EXPECT_TRUE(guitest::ChooseSystemMenuEntry(running, "&Close")); break;
        }
    });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDCANCEL);
    // The count guards against a way that reaches OnCancel twice, for instance once for the
    // closing and once more for the cancel command; the result alone would not show it.
    EXPECT_EQ(dialog.m_cancels, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, Cancelling,
                         ::testing::ValuesIn(std::vector<CancelCase>{
                             {"cancel_button", Way::CancelButton},
                             {"escape", Way::Escape},
                             {"close_box", Way::CloseBox},
                             {"system_menu_close", Way::CloseFromSystemMenu},
                         }),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Dialog, EnterInAFieldPressesTheDefaultButton) {
    ProbeDialog dialog;
    ModalScripts scripts;
    scripts.When(resource::IDD_DATOTEKE, [](Dialog& running) {
        guitest::TypeText(running, resource::IDC_DATOTEKE_IZLAZNI_DIREKTORIJ, "3");
        guitest::PressEnter(running);
    });
    // IDOK and the stored 3 together show that Enter took the full OK path, with the data
    // exchange, and did not merely close the dialog.
    EXPECT_EQ(dialog.DoModal(), toolkit::IDOK);
    EXPECT_EQ(dialog.m_number, 3);
}

TEST(Dialog, EnterOnAFocusedButtonPressesThatButton) {
    ProbeDialog dialog;
    ModalScripts scripts;
    scripts.When(resource::IDD_DATOTEKE, [&](Dialog& running) {
        // The focus decides what Enter does: on this button it runs OnFind, where from a text
        // field the same key would press OK and end the dialog.
        guitest::FocusControl(running, resource::IDC_DATOTEKE_NADJI_DATOTEKU);
        guitest::PressEnter(running);
        EXPECT_EQ(dialog.m_finds, 1);
        EXPECT_EQ(running.GetResult(), 0);  // still open
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

TEST(Dialog, InitialisationPutsTheFocusOnTheFirstControlOfTheTabOrder) {
    ProbeDialog dialog;
    ModalScripts scripts;
    scripts.When(resource::IDD_DATOTEKE, [](Dialog& running) {
        // Read before the script sends any key or click, so this is the focus that initialisation
        // left.
        EXPECT_EQ(guitest::FocusedControl(running), resource::IDC_DATOTEKE_ULAZNA_DATOTEKA);
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

TEST(Dialog, EndingDuringInitialisationSkipsTheModalLoop) {
    ProbeDialog dialog;
    dialog.m_endAtInit = true;
    // No script is registered here, so nothing could end a loop; the result set in OnInitDialog
    // must come straight back.
    EXPECT_EQ(dialog.DoModal(), 7);  // the strict seams fail the test if a loop ran
    EXPECT_FALSE(dialog.HasWindow());
}

TEST(Dialog, AnUnknownTemplateDoesNotRun) {
    Dialog dialog(9999);
    // -1 stands for a dialog that never started, distinct from 0, which is the result while one is
    // open.
    EXPECT_EQ(dialog.DoModal(), -1);
    // Asking for a control without a window gives an invalid control object, which the caller can
    // test with IsValid.
    EXPECT_FALSE(dialog.GetDlgItem(toolkit::IDOK).IsValid());
}

// On the initial-table template, whose button 2 is not a cancel button: a
// handler bound to id 2 also takes Escape and the close box.
class BrowseDialog : public Dialog {
public:
    // The handler never calls EndDialog or OnCancel, so with id 2 bound to it the usual ways to
    // cancel no longer close this dialog.
    BrowseDialog() : Dialog(resource::IDD_INIT_TABLE) { OnClicked(resource::IDC_INIT_TABLE_PREGLEDAJ, &BrowseDialog::OnPregledaj); }
    int m_browsed = 0;

private:
    void OnPregledaj() { ++m_browsed; }
};

TEST(Dialog, AHandlerBoundToIdTwoTakesEscapeAndTheCloseBox) {
    BrowseDialog dialog;
    ModalScripts scripts;
    scripts.When(resource::IDD_INIT_TABLE, [&](Dialog& running) {
        guitest::PressEscape(running);
        guitest::PressCloseBox(running);
        guitest::Click(running, resource::IDC_INIT_TABLE_PREGLEDAJ);
        // Escape, the close box and the click each add one, which makes 3, and the result of 0
        // shows that none of them ended the dialog.
        EXPECT_EQ(dialog.m_browsed, 3);
        EXPECT_EQ(running.GetResult(), 0);
        // OK is the way out that remains, since id 2 now belongs to the handler.
        guitest::Click(running, toolkit::IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDOK);
}

// A handler that runs another dialog modally, and one more level below.
class OuterDialog : public Dialog {
public:
    OuterDialog() : Dialog(resource::IDD_DATOTEKE) { OnClicked(resource::IDC_DATOTEKE_NADJI_DATOTEKU, &OuterDialog::OnFind); }
    int m_inner = 0;

private:
    void OnFind() {
        // The inner dialog lives on the stack of this handler, and DoModal blocks until it has
        // closed, so its result is ready when the outer dialog continues.
        BrowseDialog inner;
        m_inner = inner.DoModal();
    }
};

TEST(Dialog, ScriptsDriveNestedModalDialogs) {
    OuterDialog dialog;
    ModalScripts scripts;
    scripts.When(resource::IDD_DATOTEKE, [](Dialog& running) {
        guitest::Click(running, resource::IDC_DATOTEKE_NADJI_DATOTEKU);  // returns when the inner dialog has closed
        guitest::Click(running, toolkit::IDOK);
    });
    // Scripts are chosen by template id. This one runs while the outer script is still inside its
    // click on the find button.
    scripts.When(resource::IDD_INIT_TABLE, [](Dialog& running) { guitest::Click(running, toolkit::IDOK); });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDOK);
    EXPECT_EQ(dialog.m_inner, toolkit::IDOK);
    // Seen lists the dialogs in the order they opened, the outer one first, although the inner one
    // finishes first.
    EXPECT_EQ(scripts.Seen(), (std::vector<int>{resource::IDD_DATOTEKE, resource::IDD_INIT_TABLE}));
}

// The system menu with an entry of the dialog's own.
class MenuDialog : public Dialog {
public:
    MenuDialog() : Dialog(resource::IDD_KOMPRESIJA_DIALOG) {}
    std::vector<unsigned> m_commands;
    // Notes the command before passing it on, so the test sees which system commands arrived and
    // the base class still handles them.
    void OnSysCommand(unsigned command, long parameter) override {
        m_commands.push_back(command);
        Dialog::OnSysCommand(command, parameter);
    }

protected:
    bool OnInitDialog() override {
        Dialog::OnInitDialog();
        // The entries are added after the base initialisation and land behind "&Close", which
        // gives the order the test expects: "&Close", the separator shown as "-", then the
        // dialog's own entry.
        GetSystemMenu().AppendSeparator();
        GetSystemMenu().AppendItem(0x0010, "&About Razivuvudu...");
        return true;
    }
};

class SystemMenuOpening : public ::testing::TestWithParam<guitest::MenuOpening> {};

// The menu is opened twice in the given way, once to list its entries and once to choose one.
TEST_P(SystemMenuOpening, OpensTheMenuAndSendsTheChosenCommand) {
    MenuDialog dialog;
    ModalScripts scripts;
    scripts.When(resource::IDD_KOMPRESIJA_DIALOG, [&](Dialog& running) {
        EXPECT_EQ(guitest::SystemMenuEntries(running, GetParam()),
                  (std::vector<std::string>{"&Close", "-", "&About Razivuvudu..."}));
        EXPECT_TRUE(guitest::ChooseSystemMenuEntry(running, "&About Razivuvudu...", GetParam()));
        EXPECT_EQ(running.GetResult(), 0);
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
    // A single command means that merely listing the entries sends none, and that the Cancel
    // button which closes the dialog does not go through OnSysCommand.
    EXPECT_EQ(dialog.m_commands, (std::vector<unsigned>{0x0010}));
}

INSTANTIATE_TEST_SUITE_P(Ways, SystemMenuOpening,
                         ::testing::Values(guitest::MenuOpening::AltSpace, guitest::MenuOpening::RightClick),
                         [](const auto& testInfo) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, hence "alt_space" and "right_click".
                             return std::string(testInfo.param == guitest::MenuOpening::AltSpace ? "alt_space"
                                                                                             : "right_click");
                         });

}  // namespace
