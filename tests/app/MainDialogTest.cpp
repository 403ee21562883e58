// The main dialog: its state when it opens, the radio groups, the About
// entry of the system menu, and the ways of ending the program.

#include "GuiTest.h"
#include "Resource.h"
#include "KompresijaDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using guitest::ModalScripts;
using toolkit::Dialog;

// The ids are what ModalScripts matches a dialog by and what Seen lists, in the order of opening.
constexpr int kMain = resource::IDD_KOMPRESIJA_DIALOG;
constexpr int kAbout = resource::IDD_ABOUTBOX;
// The two radio groups and the check boxes together, for the check that the dialog opens with none
// of them set.
const std::vector<int> kChoiceButtons = {resource::IDC_KOMPRESIJA_LZ77, resource::IDC_KOMPRESIJA_LZ78, resource::IDC_KOMPRESIJA_LZW, resource::IDC_KOMPRESIJA_EDITBOX, resource::IDC_KOMPRESIJA_ULAZNA_DATOTEKA, resource::IDC_KOMPRESIJA_STVARANJE_KOMPRESIRANE, resource::IDC_KOMPRESIJA_ISPIS_U_TEKST};

TEST(MainDialog, OpensWithNothingCheckedWithItsIconAndTheFocusOnTheFirstMethod) {
    CKompresijaDlg dialog;
    ModalScripts scripts;
    scripts.When(kMain, [](Dialog& running) {
        EXPECT_EQ(guitest::Caption(running), "Razivuvudu");
        EXPECT_TRUE(guitest::HasWindowIcon(running));
        // The id is streamed so that a failure in the loop tells which button was checked.
        for (const int id : kChoiceButtons) EXPECT_FALSE(guitest::IsChecked(running, id)) << id;
        EXPECT_EQ(guitest::FocusedControl(running), resource::IDC_KOMPRESIJA_LZ77);
        // Ends the modal run; without this click DoModal would have nothing to make it return.
        guitest::Click(running, toolkit::IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDCANCEL);
}

TEST(MainDialog, MethodAndInputSourceAreTwoIndependentGroups) {
    CKompresijaDlg dialog;
    ModalScripts scripts;
    scripts.When(kMain, [](Dialog& running) {
        // Both groups are first set one way and then the other, crossing between them: had they
        // been one group, choosing the input file would have cleared LZ77.
        guitest::Click(running, resource::IDC_KOMPRESIJA_LZW);
        guitest::Click(running, resource::IDC_KOMPRESIJA_EDITBOX);
        guitest::Click(running, resource::IDC_KOMPRESIJA_LZ77);
        guitest::Click(running, resource::IDC_KOMPRESIJA_ULAZNA_DATOTEKA);
        EXPECT_TRUE(guitest::IsChecked(running, resource::IDC_KOMPRESIJA_LZ77));
        EXPECT_FALSE(guitest::IsChecked(running, resource::IDC_KOMPRESIJA_LZW));
        EXPECT_TRUE(guitest::IsChecked(running, resource::IDC_KOMPRESIJA_ULAZNA_DATOTEKA));
        EXPECT_FALSE(guitest::IsChecked(running, resource::IDC_KOMPRESIJA_EDITBOX));
        guitest::Click(running, resource::IDC_KOMPRESIJA_STVARANJE_KOMPRESIRANE);  // the check boxes belong to neither group
        EXPECT_TRUE(guitest::IsChecked(running, resource::IDC_KOMPRESIJA_STVARANJE_KOMPRESIRANE));
        EXPECT_TRUE(guitest::IsChecked(running, resource::IDC_KOMPRESIJA_LZ77));
        EXPECT_FALSE(guitest::IsChecked(running, resource::IDC_KOMPRESIJA_ISPIS_U_TEKST));
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

class AboutEntry : public ::testing::TestWithParam<guitest::MenuOpening> {};

TEST_P(AboutEntry, EndsTheSystemMenuAndOpensTheAboutBoxThatReturnsToTheUnchangedDialog) {
    CKompresijaDlg dialog;
    ModalScripts scripts;
    scripts.When(kMain, [](Dialog& running) {
        guitest::Click(running, resource::IDC_KOMPRESIJA_LZ78);
        // GetParam is static, which is why a lambda without captures can ask for the way of
        // opening the menu.
        const std::vector<std::string> entries = guitest::SystemMenuEntries(running, GetParam());
        // Guards the index below: with fewer than two entries size() - 2 would wrap to a huge
        // number or miss the list. The ASSERT leaves just this script, not the whole test.
        ASSERT_GE(entries.size(), 2u);
        EXPECT_EQ(entries[entries.size() - 2], "-");
        EXPECT_EQ(entries.back(), "&About Razivuvudu...");
        EXPECT_TRUE(guitest::ChooseSystemMenuEntry(running, "&About Razivuvudu...", GetParam()));
        // After the About box LZ78 is still chosen and the result still 0, so the OK pressed there
        // ended the box and not the main dialog.
        EXPECT_TRUE(guitest::IsChecked(running, resource::IDC_KOMPRESIJA_LZ78));
        EXPECT_EQ(running.GetResult(), 0);
        guitest::Click(running, toolkit::IDCANCEL);
    });
    scripts.When(kAbout, [](Dialog& about) {
        EXPECT_EQ(guitest::Caption(about), "About Razivuvudu");
        EXPECT_EQ(guitest::Text(about, toolkit::IDOK), "OK");
        guitest::Click(about, toolkit::IDOK);
    });
    dialog.DoModal();
    EXPECT_EQ(scripts.Seen(), (std::vector<int>{kMain, kAbout}));
}

INSTANTIATE_TEST_SUITE_P(Opening, AboutEntry,
                         ::testing::Values(guitest::MenuOpening::AltSpace, guitest::MenuOpening::RightClick),
                         [](const auto& testInfo) {
                             // GoogleTest takes letters, digits and underscores in these names,
                             // and they must differ within the suite.
                             return std::string(testInfo.param == guitest::MenuOpening::AltSpace ? "alt_space"
                                                                                             : "right_click");
                         });

TEST(MainDialog, TheAboutBoxClosesWithEscapeToo) {
    CKompresijaDlg dialog;
    ModalScripts scripts;
    scripts.When(kMain, [](Dialog& running) {
        guitest::ChooseSystemMenuEntry(running, "&About Razivuvudu...");
        // The Escape in the kAbout script must close that box alone; this one then ends the main
        // dialog with IDCANCEL.
        guitest::PressEscape(running);
    });
    scripts.When(kAbout, [](Dialog& about) { guitest::PressEscape(about); });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDCANCEL);
}

// Four ways that must all give the same result; the suite below runs the test once for each.
enum class Ending { CancelButton, Escape, CloseBox, SystemMenuClose };

class EndingTheProgram : public ::testing::TestWithParam<Ending> {};

TEST_P(EndingTheProgram, ClosesTheMainDialog) {
    CKompresijaDlg dialog;
    ModalScripts scripts;
    scripts.When(kMain, [](Dialog& running) {
        switch (GetParam()) {
        case Ending::CancelButton: guitest::Click(running, toolkit::IDCANCEL); break;
        case Ending::Escape: guitest::PressEscape(running); break;
        case Ending::CloseBox: guitest::PressCloseBox(running); break;
        case Ending::SystemMenuClose: guitest::ChooseSystemMenuEntry(running, "&Close"); break;
        }
    });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingTheProgram,
                         ::testing::Values(Ending::CancelButton, Ending::Escape, Ending::CloseBox,
                                           Ending::SystemMenuClose),
                         [](const auto& testInfo) {
                             switch (testInfo.param) {
                             case Ending::CancelButton: return std::string("cancel_button");
                             case Ending::Escape: return std::string("escape");
                             case Ending::CloseBox: return std::string("close_box");
                             case Ending::SystemMenuClose: return std::string("system_menu_close");
                             }
                             // Gives the lambda a value on the path after the switch, which the
                             // language does not rule out for an enum.
                             return std::string();
                         });

TEST(MainDialog, CompressionWithoutAMethodAsksForOneAndOpensNoDialog) {
    CKompresijaDlg dialog;
    guitest::MessageBoxRecorder boxes;
    ModalScripts scripts;
    scripts.When(kMain, [](Dialog& running) {
        guitest::Click(running, resource::IDC_KOMPRESIJA_RAZIVUVUDU);
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
    // The ASSERT keeps the [0] below from reading an empty list; a count of exactly one also shows
    // that the press did not ask twice.
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "Odaberi metodu kompresije!");
    EXPECT_EQ(boxes.Calls()[0].caption, "Algoritmi rijecnika");
    EXPECT_EQ(boxes.Calls()[0].icon, dialogbase::MessageIcon::None);
    // Just the main dialog was seen: neither the input dialog nor a method's dialog opened behind
    // the message.
    EXPECT_EQ(scripts.Seen(), (std::vector<int>{kMain}));
}

}  // namespace
