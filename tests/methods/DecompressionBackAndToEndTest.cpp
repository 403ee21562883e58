// The three decompression dialogs driven as a user drives them: after any
// sequence of "Korak", "Korak natrag" and "Do kraja" every field, the list
// and its selection, the cost line and the buttons equal those of a fresh
// dialog pressed "Korak" as often; "Do kraja" ends as "Korak" to the end
// ends, message and closing included; a click on the cost line explains it;
// a file whose text would pass the limit is refused with the dialog's
// caption, and the dialog is not opened.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

#include "DialogTemplate.h"
#include "QtAccess.h"
#include "GuiTest.h"
#include "LZ77DdLG.h"
#include "LZ78DDlg.h"
#include "LZWDDlg.h"
#include "Resource.h"
#include "RecordBytes.h"
#include "TempDir.h"

namespace {

using testsupport::LZ77Record;
using testsupport::LZ78Record;
using testsupport::LZWRecord;
using testsupport::TempDir;

// The controls of one dialog that a press may change.
struct Ids {
    int korak;
    int natrag;
    int doKraja;
    int trosak;
    int record;
    int generated;
    int list;  // 0: none
    // The last two ids are not part of Screen; the tests of the click, the mnemonics and the
    // keyboard use them.
    int objasni;
    int vjezba;
};

// What a user can see of a dialog at one moment. The defaulted comparison takes in every member,
// so a member added here is checked in all the sequence tests as soon as ScreenOf fills it. A
// dialog without a list keeps the empty lines and the selection of -1, which compare equal.
struct Screen {
    std::string record;
    std::string generated;
    std::string cost;
    std::vector<std::string> lines;
    int selection = -1;
    bool korak = false;
    bool natrag = false;
    bool doKraja = false;
    bool operator==(const Screen&) const = default;
};

// GoogleTest prints a failed comparison through this. The buttons come out as three digits in the
// order Korak, Korak natrag, Do kraja: 101 is the state before the first step, when there is
// nothing to go back to.
void PrintTo(const Screen& s, std::ostream* os) {
    *os << "record \"" << s.record << "\", text \"" << s.generated << "\", cost \"" << s.cost << "\", "
        << s.lines.size() << " lines, selection " << s.selection << ", buttons " << s.korak << s.natrag << s.doKraja;
}

// Reads the controls and not the dialog's members, so a member that was changed but never written
// to its control makes the comparison fail.
Screen ScreenOf(const toolkit::Dialog& dialog, const Ids& ids) {
    Screen s;
    s.record = guitest::Text(dialog, ids.record);
    s.generated = guitest::Text(dialog, ids.generated);
    s.cost = guitest::Text(dialog, ids.trosak);
    if (ids.list != 0) {
        s.lines = guitest::ListLines(dialog, ids.list);
        s.selection = guitest::ListSelection(dialog, ids.list);
    }
    s.korak = guitest::IsEnabled(dialog, ids.korak);
    s.natrag = guitest::IsEnabled(dialog, ids.natrag);
    s.doKraja = guitest::IsEnabled(dialog, ids.doKraja);
    return s;
}

// Joins each recorded box into one "caption: text" string, in the order of the calls, so that a
// test compares number, order and wording in one expression.
std::vector<std::string> Boxes(const guitest::MessageBoxRecorder& boxes) {
    std::vector<std::string> shown;
    for (const auto& call : boxes.Calls()) shown.push_back(call.caption + ": " + call.text);
    return shown;
}

struct DialogCase {
    const char* name;
    int method;
    std::string file;
    // The step that meets the end or the damage counts too, so a file of the tag alone still has
    // 1.
    std::size_t steps;  // presses of "Korak" to the end
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

// The initialisers are positional and all of them int, so their order must follow the declaration
// of Ids; two swapped ids would compile and read the wrong control.
Ids IdsOf(int method) {
    switch (method) {
    case kMethodLZ77:
        // The 0 in the place of the list tells ScreenOf and the Tab test that the LZ77 dialog has
        // none.
        return {CLZ77DdLG::IDC_KORAK, CLZ77DdLG::IDC_KORAK_NATRAG, CLZ77DdLG::IDC_DO_KRAJA, CLZ77DdLG::IDC_TROSAK,
                CLZ77DdLG::IDC_TRIPLE, CLZ77DdLG::IDC_GENERATED, 0, CLZ77DdLG::IDC_OBJASNI,
                CLZ77DdLG::IDC_VJEZBA};
    case kMethodLZ78:
        return {CLZ78DDlg::IDC_KORAK, CLZ78DDlg::IDC_KORAK_NATRAG, CLZ78DDlg::IDC_DO_KRAJA, CLZ78DDlg::IDC_TROSAK,
                CLZ78DDlg::IDC_PAIR, CLZ78DDlg::IDC_GENERATED, CLZ78DDlg::IDC_DICTIONARY, CLZ78DDlg::IDC_OBJASNI,
                CLZ78DDlg::IDC_VJEZBA};
    default:
        return {CLZWDDlg::IDC_KORAK, CLZWDDlg::IDC_KORAK_NATRAG, CLZWDDlg::IDC_DO_KRAJA, CLZWDDlg::IDC_TROSAK,
                CLZWDDlg::IDC_CODE, CLZWDDlg::IDC_GENERATED, CLZWDDlg::IDC_TABLE, CLZWDDlg::IDC_OBJASNI,
                CLZWDDlg::IDC_VJEZBA};
    }
}

// A decompression dialog of `method` on `file`, shown without a modal loop.
class OpenDialog {
public:
    // The file is loaded before the dialog is shown. The switch picks the concrete class, and from
    // there on the tests work through the common base and the ids of IdsOf.
    OpenDialog(int method, const std::string& file) {
        switch (method) {
        case kMethodLZ77: m_dialog = Load<CLZ77DdLG>(file); break;
        case kMethodLZ78: m_dialog = Load<CLZ78DDlg>(file); break;
        default: m_dialog = Load<CLZWDDlg>(file); break;
        }
        m_shown = std::make_unique<guitest::ModelessDialog>(*m_dialog);
    }
    toolkit::Dialog& operator*() { return *m_dialog; }

private:
    template <typename Dlg>
    static std::unique_ptr<toolkit::Dialog> Load(const std::string& file) {
        // Built as the concrete class, because m_strFile and LoadFile are used through that type,
        // and handed back as the base.
        auto dialog = std::make_unique<Dlg>();
        dialog->m_strFile = file;
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns one.
        EXPECT_TRUE(dialog->LoadFile());
        return dialog;
    }

    // The order of these two members matters: members are destroyed in reverse, so m_shown goes
    // first, while the dialog it was built on still exists.
    std::unique_ptr<toolkit::Dialog> m_dialog;
    std::unique_ptr<guitest::ModelessDialog> m_shown;
};

// The reference for the sequence test: a new dialog on the same file, taken forward with "Korak"
// alone. It has never gone back or jumped to the end, so anything those presses leave behind in
// the tested dialog shows as a difference.
Screen FreshScreen(const DialogCase& c, const std::string& file, std::size_t steps) {
    OpenDialog fresh(c.method, file);
    const Ids ids = IdsOf(c.method);
    for (std::size_t step = 0; step < steps; ++step) guitest::Click(*fresh, ids.korak);
    return ScreenOf(*fresh, ids);
}

const std::string kAbracadabra = testsupport::LZ77Abracadabra();

// The damaged files fail at their last record: an offset of 9 into a text of two characters, index
// 7 with two entries, code 300 when the table has just passed 256. In ABABABA the codes A, B and
// 256 make the entries 256 = AB and 257 = BA, so code 258 is read before its own entry exists and
// stands for the previous string plus its first character, ABA.
const std::vector<DialogCase> kCases = {
    {"lz77_abracadabra", kMethodLZ77, kAbracadabra, 6},
    {"lz77_zero_byte", kMethodLZ77, "LZ77" + LZ77Record(0, 0, 'a') + LZ77Record(0, 0, '\0') + LZ77Record(2, 2, 'b'), 3},
    {"lz77_damaged", kMethodLZ77, "LZ77" + LZ77Record(0, 0, 'a') + LZ77Record(0, 0, 'b') + LZ77Record(9, 1, 'c'), 3},
    {"lz78_abaab", kMethodLZ78, "LZ78" + LZ78Record(0, 'a') + LZ78Record(0, 'b') + LZ78Record(1, 'a') + LZ78Record(0, 'b'), 4},
    {"lz78_tag_alone", kMethodLZ78, "LZ78", 1},
    {"lz78_one_byte", kMethodLZ78, "LZ78" + LZ78Record(0, 'x'), 1},
    {"lz78_zero_byte", kMethodLZ78, "LZ78" + LZ78Record(0, 'a') + LZ78Record(0, '\0') + LZ78Record(2, 'b'), 3},
    {"lz78_damaged", kMethodLZ78, "LZ78" + LZ78Record(0, 'a') + LZ78Record(1, 'b') + LZ78Record(7, 'c'), 3},
    {"lzw_ABABABA", kMethodLZW, "LZW " + LZWRecord(65) + LZWRecord(66) + LZWRecord(256) + LZWRecord(258), 4},
    {"lzw_tag_alone", kMethodLZW, "LZW ", 1},
    {"lzw_one_byte", kMethodLZW, "LZW " + LZWRecord(120), 1},
    {"lzw_zero_byte", kMethodLZW, "LZW " + LZWRecord(0) + LZWRecord(256) + LZWRecord(97), 3},
    {"lzw_damaged", kMethodLZW, "LZW " + LZWRecord(65) + LZWRecord(66) + LZWRecord(300), 3},
};

class DecompressionDialogPresses : public testing::TestWithParam<DialogCase> {};

TEST_P(DecompressionDialogPresses, AnySequenceShowsWhatAFreshRunShows) {
    const DialogCase& c = GetParam();
    TempDir dir;
    dir.write("file.zix", c.file);
    const std::string file = dir.file("file.zix");
    const Ids ids = IdsOf(c.method);
    // Nothing in this test reads the boxes; the recorder takes the messages that come when a
    // sequence runs to the end of a file.
    guitest::MessageBoxRecorder boxes;
    // The LZ77 dialog closes at its end, so its sequences stop short of it.
    const bool closesAtEnd = c.method == kMethodLZ77;
    // A fixed seed draws the same presses on every run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 random(5);
    for (int sequence = 0; sequence < 6; ++sequence) {
        OpenDialog dialog(c.method, file);
        EXPECT_EQ(ScreenOf(*dialog, ids), FreshScreen(c, file, 0));
        // At step 0 there is no step to take back. This is also why the loop below clicks "Korak
        // natrag" only when at is above 0.
        EXPECT_FALSE(guitest::IsEnabled(*dialog, ids.natrag));
        // The test's own count of the steps taken. It is kept apart from the dialog, which is
        // compared with a fresh one stepped this many times.
        std::size_t at = 0;
        std::string presses;
        // More draws than the file has steps, so that a sequence has room to go forward, back and
        // forward again: a file of 3 steps gets 10 draws.
        for (int press = 0; press < 2 * static_cast<int>(c.steps) + 4; ++press) {
            const int what = std::uniform_int_distribution<int>(0, closesAtEnd ? 1 : 2)(random);
            // A draw that cannot be carried out falls through to "Korak natrag". With the 6 steps
            // of lz77_abracadabra "Korak" is last clicked at 4; at 5 the next one would close the
            // dialog, so the draw goes back instead. At step 0 a draw of 1 clicks nothing, and the
            // unchanged screen is compared again.
            if (what == 0 && !(closesAtEnd && at + 1 >= c.steps) && at < c.steps) {
                guitest::Click(*dialog, ids.korak);
                presses += 'K';
                ++at;
            } else if (what == 2 && at < c.steps) {
                guitest::Click(*dialog, ids.doKraja);
                presses += 'D';
                at = c.steps;
            } else if (at > 0) {
                guitest::Click(*dialog, ids.natrag);
                presses += 'N';
                --at;
            }
            SCOPED_TRACE("presses " + presses);
            // Checked after every draw, with a fresh dialog each time. Fatal, because the presses
            // after a first difference would only repeat it.
            ASSERT_EQ(ScreenOf(*dialog, ids), FreshScreen(c, file, at));
        }
    }
}

TEST_P(DecompressionDialogPresses, DoKrajaEndsAsKorakToTheEnd) {
    const DialogCase& c = GetParam();
    TempDir dir;
    dir.write("file.zix", c.file);
    const std::string file = dir.file("file.zix");
    const Ids ids = IdsOf(c.method);
    guitest::MessageBoxRecorder boxes;
    std::vector<std::string> lastBoxes;
    Screen stepped;
    int steppedResult = 0;
    {
        OpenDialog dialog(c.method, file);
        for (std::size_t step = 0; step < c.steps; ++step) {
            // Cleared before each click, so that after the loop only the messages of the last
            // press are left.
            boxes.Clear();
            guitest::Click(*dialog, ids.korak);
        }
        lastBoxes = Boxes(boxes);
        // The screen and the result are read inside the block, while the dialog still exists. The
        // LZ77 dialog has closed by now, and its controls are compared in that state.
        stepped = ScreenOf(*dialog, ids);
        steppedResult = (*dialog).GetResult();
    }
    // The end is reported exactly once. The loop below compares against this list, so an empty one
    // would let a silent "Do kraja" pass.
    ASSERT_EQ(lastBoxes.size(), 1U);
    // Starts from every step short of the end, 0 included, so "Do kraja" has at least one record
    // or the end itself still to handle.
    for (std::size_t from = 0; from < c.steps; ++from) {
        SCOPED_TRACE("from step " + std::to_string(from));
        OpenDialog dialog(c.method, file);
        for (std::size_t step = 0; step < from; ++step) guitest::Click(*dialog, ids.korak);
        boxes.Clear();
        guitest::Click(*dialog, ids.doKraja);
        EXPECT_EQ(Boxes(boxes), lastBoxes);
        EXPECT_EQ(ScreenOf(*dialog, ids), stepped);
        // The result covers the closing: a dialog that closes after "Korak" to the end must do so
        // with the same result after "Do kraja".
        EXPECT_EQ((*dialog).GetResult(), steppedResult);
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique
// within a suite, which binds the name of every case. The generic lambda serves each parameter
// type that has a name member.
const auto kCaseName = [](const auto& testInfo) { return std::string(testInfo.param.name); };
INSTANTIATE_TEST_SUITE_P(Files, DecompressionDialogPresses, testing::ValuesIn(kCases), kCaseName);

TEST(DecompressionDialogs, TheLZ77DialogClosesAtTheEndOfDoKraja) {
    TempDir dir;
    dir.write("file.zix", kAbracadabra);
    guitest::MessageBoxRecorder boxes;
    CLZ77DdLG dialog;
    dialog.m_strFile = dir.file("file.zix");
    ASSERT_TRUE(dialog.LoadFile());
    guitest::ModalScripts scripts;
    // The script is registered before DoModal, which does not return until the dialog has closed.
    // "Korak" comes first because "Korak natrag" is disabled at the start; after both the dialog
    // is back at step 0 and "Do kraja" runs the whole file.
    scripts.When(resource::IDD_LZ77D, [](toolkit::Dialog& running) {
        guitest::Click(running, CLZ77DdLG::IDC_KORAK);
        guitest::Click(running, CLZ77DdLG::IDC_KORAK_NATRAG);
        guitest::Click(running, CLZ77DdLG::IDC_DO_KRAJA);
    });
    // The script presses neither OK nor Cancel, so IDOK can only come from the dialog closing
    // itself at the end of the text.
    EXPECT_EQ(dialog.DoModal(), toolkit::IDOK);
    EXPECT_EQ(Boxes(boxes), std::vector<std::string>{"LZ77  Dekompresija: Zadana datoteka je dekompresirana"});
    // The text outlives the window: it is read from the dialog object after the modal run, when
    // the file has already been closed.
    EXPECT_EQ(dialog.m_strText, "abracadabra");
    EXPECT_FALSE(dialog.m_file.IsOpen());
}

struct MethodCase {
    const char* name;
    int method;
    // The file over the limit, used by the refusal test alone; the others make a short file of
    // their own or open the bare template.
    std::string file;
    int templateId;
    std::string caption;
    // Kept as text because it is put into the expected message as it stands.
    std::string limit;
};

void PrintTo(const MethodCase& c, std::ostream* os) { *os << c.name; }

// Bomb-shaped files, made here: every LZ78 record and every LZW code
// extends the newest entry, so 1500 of them give a text of 1125750
// characters; LZ77 records copy 32767 characters each, 130 of them more
// than 4 MiB.
std::string LZ77Long() {
    std::string file = "LZ77" + LZ77Record(0, 0, 'a');
    // Offset 1 with length 32767 repeats the last character, and the record adds one more, so each
    // gives 32768. With the first record, which provides the character to copy, the text is 1 +
    // 130 * 32768 = 4259841, just above 4194304.
    for (int record = 0; record < 130; ++record) file += LZ77Record(1, 32767, 'a');
    return file;
}
std::string LZ78Bomb() {
    std::string file = "LZ78";
    // Record k names entry k, the one made by the record before it, with 0 for no entry. The
    // strings are therefore 1, 2, up to 1500 long, and 1500 * 1501 / 2 = 1125750.
    for (int k = 0; k < 1500; ++k) file += LZ78Record(k, 'a');
    return file;
}
std::string LZWBomb() {
    std::string file = "LZW " + LZWRecord('a');
    // Each code names the entry that is only being made as the code is read: 256 is "aa", 257 is
    // "aaa". One code is already written above, so 1499 more give 1500 strings and the same length
    // as the LZ78 file.
    for (int k = 0; k < 1499; ++k) file += LZWRecord(256 + k);
    return file;
}

const std::vector<MethodCase> kMethods = {
    {"lz77", kMethodLZ77, LZ77Long(), resource::IDD_LZ77D, "LZ77  Dekompresija", "4194304"},
    {"lz78", kMethodLZ78, LZ78Bomb(), resource::IDD_LZ78D, "LZ78 Dekompresija", "262144"},
    {"lzw", kMethodLZW, LZWBomb(), resource::IDD_LZWD, "LZW Dekompresija", "262144"},
};

class DecompressionDialogOf : public testing::TestWithParam<MethodCase> {};

template <typename Dlg>
bool LoadsInDialog(const std::string& file) {
    // The dialog is constructed but never shown; the refusal has to come from LoadFile itself.
    Dlg dialog;
    dialog.m_strFile = file;
    return dialog.LoadFile();
}

TEST_P(DecompressionDialogOf, RefusesATextOverTheLimitAndDoesNotOpen) {
    const MethodCase& c = GetParam();
    TempDir dir;
    dir.write("bomb.zix", c.file);
    guitest::MessageBoxRecorder boxes;
    // Starts as true, so the test passes only if a dialog really answered false.
    bool loaded = true;
    switch (c.method) {
    case kMethodLZ77: loaded = LoadsInDialog<CLZ77DdLG>(dir.file("bomb.zix")); break;
    case kMethodLZ78: loaded = LoadsInDialog<CLZ78DDlg>(dir.file("bomb.zix")); break;
    default: loaded = LoadsInDialog<CLZWDDlg>(dir.file("bomb.zix")); break;
    }
    EXPECT_FALSE(loaded);
    EXPECT_EQ(Boxes(boxes),
              std::vector<std::string>{c.caption + ": Generirani niz bio bi dulji od " + c.limit + " znakova!"});
}

TEST_P(DecompressionDialogOf, ExplainsTheCostLineOnAClick) {
    const MethodCase& c = GetParam();
    TempDir dir;
    // One or two records are enough, since no step is taken and the file only has to load.
    dir.write("file.zix", c.method == kMethodLZ77 ? kAbracadabra
                          : c.method == kMethodLZ78 ? "LZ78" + LZ78Record(0, 'a')
                                                    : "LZW " + LZWRecord(65) + LZWRecord(66));
    const Ids ids = IdsOf(c.method);
    OpenDialog dialog(c.method, dir.file("file.zix"));
    // The line is empty before the first step, and a click on it must explain it all the same.
    EXPECT_EQ(guitest::Text(*dialog, ids.trosak), "");
    guitest::MessageBoxRecorder boxes;
    guitest::Click(*dialog, ids.trosak);
    ASSERT_EQ(boxes.Calls().size(), 1U);
    EXPECT_EQ(boxes.Calls()[0].caption, "Objasnjenje troska");
    const std::string& text = boxes.Calls()[0].text;
    for (const char* part : {"Zapisa", "Bitova", "Pakirano", "Entropija reda 0",
                             "Entropija reda 0 nije granica za metode s rjecnikom"}) {
        // Only these parts are looked for, so the rest of the wording may change without breaking
        // the test.
        EXPECT_NE(text.find(part), std::string::npos) << part;
    }
}

TEST_P(DecompressionDialogOf, NewButtonsHaveNamesAndMnemonicsOfTheirOwn) {
    const MethodCase& c = GetParam();
    const Ids ids = IdsOf(c.method);
    // The plain dialog class on the template is enough here: names and mnemonics come with the
    // template, and no file is needed.
    toolkit::Dialog dialog(c.templateId);
    guitest::ModelessDialog shown(dialog);
    EXPECT_EQ(guitest::AccessibleName(dialog, ids.natrag), "Korak natrag");
    EXPECT_EQ(guitest::AccessibleName(dialog, ids.doKraja), "Do kraja");
    EXPECT_EQ(guitest::AccessibleName(dialog, ids.trosak), "Trosak");
    EXPECT_EQ(guitest::AccessibleName(dialog, ids.objasni), "Objasni");
    // Every mnemonic of the dialog is used once.
    const toolkit::DialogTemplate* shape = toolkit::FindDialogTemplate(c.templateId);
    ASSERT_NE(shape, nullptr);
    std::string mnemonics;
    for (const toolkit::ControlTemplate& control : shape->controls) {
        const std::string text = control.text;
        const std::size_t amp = text.find('&');
        // Takes the character after the first ampersand in lower case, since Alt with a letter
        // does not tell the cases apart. A text that ends in an ampersand has no such character
        // and is skipped.
        if (amp != std::string::npos && amp + 1 < text.size()) mnemonics += static_cast<char>(std::tolower(text[amp + 1]));
    }
    // Korak natrag, Do kraja, Objasni, then the exercise's Vjezba, Odgovor, Provjeri, Pokazi.
    EXPECT_EQ(mnemonics, "ndovgpa");
}

TEST_P(DecompressionDialogOf, TabReachesTheNewButtons) {
    const MethodCase& c = GetParam();
    const Ids ids = IdsOf(c.method);
    toolkit::Dialog dialog(c.templateId);
    guitest::ModelessDialog shown(dialog);
    // Both new buttons are enabled once a step has been taken.
    dialog.GetDlgItem(ids.natrag).EnableWindow(true);
    guitest::FocusControl(dialog, ids.korak);
    std::vector<int> order;
    // Goes round once and stops when the focus is back on "Korak". The longest round, in the
    // dialogs with a list, has 8 stops, so the bound also ends a round that never comes back.
    for (int press = 0; press < 8 && (order.empty() || order.back() != ids.korak); ++press) {
        // Asked again before each press, because the key has to go to the control that has the
        // focus now.
        QWidget* focused = toolkit::DialogAccess::Window(dialog)->focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_Tab);
        order.push_back(guitest::FocusedControl(dialog));
    }
    // The exercise's check box comes after them; its answer controls rest
    // until the exercise is on.
    const std::vector<int> expected =
        ids.list == 0 ? std::vector<int>{toolkit::IDCANCEL, ids.generated, ids.natrag, ids.doKraja, ids.objasni, ids.vjezba, ids.korak}
                      : std::vector<int>{c.method == kMethodLZW ? CLZWDDlg::IDC_CANCEL_BUTTON : toolkit::IDCANCEL,
                                         ids.list, ids.generated, ids.natrag, ids.doKraja, ids.objasni, ids.vjezba, ids.korak};
    EXPECT_EQ(order, expected);
}

// "Objasni" opens the cost explanation from the keyboard, as in the step
// dialogs: Tab after "Do kraja" reaches it, Space presses it, Alt+O presses
// it from anywhere, and Tab goes on from it to "Korak". Screen readers hear
// a push button.
TEST_P(DecompressionDialogOf, ExplainsTheCostLineByKeyboard) {
    const MethodCase& c = GetParam();
    TempDir dir;
    dir.write("file.zix", c.method == kMethodLZ77 ? kAbracadabra
                          : c.method == kMethodLZ78 ? "LZ78" + LZ78Record(0, 'a')
                                                    : "LZW " + LZWRecord(65) + LZWRecord(66));
    const Ids ids = IdsOf(c.method);
    OpenDialog dialog(c.method, dir.file("file.zix"));
    // The raw text keeps the ampersand that makes Alt+O work, while the accessible name leaves it
    // out.
    EXPECT_EQ(guitest::Text(*dialog, ids.objasni), "&Objasni");
    QWidget* button = toolkit::DialogAccess::ControlWidget(*dialog, ids.objasni);
    ASSERT_NE(button, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    QDialog* window = toolkit::DialogAccess::Window(*dialog);
    window->activateWindow();
    // Qt gives shortcuts such as Alt+O only to an active window. Where the window system does not
    // activate it within two seconds, it is made active directly.
    if (!QTest::qWaitForWindowActive(window, 2000)) QApplication::setActiveWindow(window);
    guitest::MessageBoxRecorder boxes;
    // Puts the focus on a control, sends one key and waits up to two seconds for the explanation,
    // as the box may come after the key event has returned. Exactly one box must have come;
    // clearing first keeps the box of an earlier press from counting.
    const auto pressed = [&](int focused, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        boxes.Clear();
        guitest::FocusControl(*dialog, focused);
        // The key goes to the focused control and not to "Objasni", so in the Alt+O case, with the
        // focus on "Korak", only the mnemonic can open the box.
        QTest::keyClick(window->focusWidget(), key, modifiers);
        return QTest::qWaitFor([&] { return !boxes.Calls().empty(); }, 2000) && boxes.Calls().size() == 1 &&
               boxes.Calls()[0].caption == "Objasnjenje troska" &&
               boxes.Calls()[0].text.find("Entropija reda 0") != std::string::npos;
    };
    // "Do kraja" is enabled before the first step; Tab goes on from it.
    guitest::FocusControl(*dialog, ids.doKraja);
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(guitest::FocusedControl(*dialog), ids.objasni);
    EXPECT_TRUE(pressed(ids.objasni, Qt::Key_Space, Qt::NoModifier)) << "Space on Objasni";
    EXPECT_TRUE(pressed(ids.korak, Qt::Key_O, Qt::AltModifier)) << "Alt+O";
    // Then the exercise's Vjezba, the last stop before Korak again.
    guitest::FocusControl(*dialog, ids.objasni);
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(guitest::FocusedControl(*dialog), ids.vjezba);
}

INSTANTIATE_TEST_SUITE_P(Methods, DecompressionDialogOf, testing::ValuesIn(kMethods), kCaseName);

}  // namespace
