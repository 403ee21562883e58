// The dialog "Shannon-Fano i Huffman": opened from the main dialog on a
// typed text and on a file, a file that ulvent cannot code refused with the
// reason, each side stepped to the end giving ulvent's code and a Huffman
// code, back and to the end, the keys, and what assistive tools hear.

#include "CodeTreeView.h"
#include "CurrentDirectory.h"
#include "GuiTest.h"
#include "KompresijaDlg.h"
#include "PrefixCodes.h"
#include "QtAccess.h"
#include "Resource.h"
#include "ShannonFanoDlg.h"
#include "ShannonFanoTable.h"
#include "TempDir.h"
#include "Announcements.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using guitest::ModalScripts;
using toolkit::Dialog;
using Dlg = CShannonFanoDlg;

// Keys for ModalScripts and, through Seen, the record of which dialogs opened; a refused file must
// leave kCodes out of it.
constexpr int kMain = resource::IDD_KOMPRESIJA_DIALOG;
constexpr int kInput = resource::IDD_DATOTEKE;
constexpr int kCodes = resource::IDD_SHANNON_FANO;
constexpr const char* kCaption = "Shannon-Fano i Huffman";

// The codeword of each symbol as the table's lines show it ("-" for none).
std::map<char, std::string> CodesShown(const Dialog& dialog, int list) {
    std::map<char, std::string> codes;
    for (const std::string& line : guitest::ListLines(dialog, list)) {
        // The codeword is the first column and the symbol the last character, so 0   7   0.2800
        // A gives 'A' the code 0. Taking the last character rather than the last word also works
        // for the space, whose line ends in a blank.
        codes[line.back()] = line.substr(0, line.find(' '));
    }
    return codes;
}

// ulvent's code of `text`, from the core's coder as ulvent runs it.
std::map<char, std::string> UlventCode(const std::string& text) {
    // The calls must come in this order: reset, counting, sorting, then the codes, which are built
    // by splitting the sorted list. The result is read from the parallel arrays symbols,
    // codeLength and codeBits, of which the first symbolCount entries count.
    shannonfano::ShannonFanoTable coder;
    coder.reset();
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    coder.countSymbolsIn(bytes, false);
    coder.sortByProbability();
    coder.buildCodes();
    std::map<char, std::string> codes;
    for (std::size_t k = 0; k < static_cast<std::size_t>(coder.symbolCount); ++k) {
        std::string word;
        for (std::size_t bit = 0; bit < static_cast<std::size_t>(coder.codeLength[k]); ++bit) word += coder.codeBits[k][bit] != 0 ? '1' : '0';
        // A word of no bits becomes 0, the form in which the dialog shows a lone symbol; otherwise
        // the two maps could not agree for such a text.
        codes[static_cast<char>(coder.symbols[k])] = word.empty() ? "0" : word;
    }
    return codes;
}

// A code is a Huffman code of the text when it is prefix-free and as short
// on it as the survey's Huffman lengths.
void ExpectHuffmanCodeOf(const std::string& text, const std::map<char, std::string>& codes) {
    // Ties can be merged in different ways, giving different but equally short codes. That is why
    // the words are not compared with fixed ones: their total length must equal the survey's, and
    // no word may begin another.
    survey::ByteTable counts{};
    // Through unsigned char, since a plain char above 127 may be negative and would index before
    // the table.
    for (const char c : text) ++counts[static_cast<unsigned char>(c)];
    std::uint64_t bits = 0;
    // Weighs a codeword by its count, one occurrence at a time; at() throws when the table has no
    // line for a symbol, which fails the test.
    for (const char c : text) bits += codes.at(c).size();
    EXPECT_EQ(bits, survey::PayloadBits(counts, survey::HuffmanLengths(counts)));
    for (const auto& [a, codeA] : codes) {
        for (const auto& [b, codeB] : codes) {
            if (a != b) {
                // rfind at position 0 can match at the start alone, so it returns 0 just when
                // codeA begins codeB. With the words 0 and 01 the pair is caught when a has the
                // word 0; both orders are visited, and two equal words fail as well.
                EXPECT_NE(codeB.rfind(codeA, 0), 0u) << codeA << " is a prefix of " << codeB;
            }
        }
    }
}

toolkit::CodeTreeView* Tree(const Dialog& dialog, int id) {
    // Null when the control is not a CodeTreeView; the callers dereference the result, so the id
    // must be a tree's.
    return dynamic_cast<toolkit::CodeTreeView*>(toolkit::DialogAccess::ControlWidget(dialog, id));
}

void PressKey(Dialog& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QDialog* window = toolkit::DialogAccess::Window(dialog);
    // Keys go to the control with the focus, as they would from a keyboard, so a Tab moves on from
    // wherever the last one arrived. With nothing focused the window takes them.
    QWidget* focused = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(focused, key, modifiers);
}

// Alt+`key` in the active window; a mnemonic presses its button as a click
// does, a moment later, so it waits until `done` holds.
bool Mnemonic(Dialog& dialog, Qt::Key key, const std::function<bool()>& done) {
    QDialog* window = toolkit::DialogAccess::Window(dialog);
    window->activateWindow();
    // Qt triggers a window's shortcuts while that window is active. If it has not become active
    // within two seconds, it is made active directly.
    if (!QTest::qWaitForWindowActive(window, 2000)) QApplication::setActiveWindow(window);
    PressKey(dialog, key, Qt::AltModifier);
    // Keeps the event loop running, so the delayed press can take effect, and gives false if done
    // does not hold within 2000 ms.
    return QTest::qWaitFor(done, 2000);
}

// Runs the main dialog with `source` checked, presses "Shannon-Fano" and
// runs `script` in the dialog it opens.
void OpenFromMainDialog(int source, const guitest::ModalScript& script, ModalScripts& scripts) {
    // source is captured by value because the script runs in DoModal, after this function has
    // returned.
    scripts.When(kMain, [source](Dialog& running) {
        guitest::Click(running, source);
        guitest::Click(running, resource::IDC_KOMPRESIJA_SHANNON_FANO);
        guitest::Click(running, toolkit::IDCANCEL);
    });
    // A null script registers nothing for kCodes: the tests of refused files pass nullptr, as the
    // dialog must not open there.
    if (script) scripts.When(kCodes, script);
}

// The input dialog: "Nadji datoteku" (answered by a ScriptedFileOpen), then OK.
void PickedAndConfirmed(Dialog& input) {
    // The pick fills the input file, which OK demands; a caller has to queue it in a
    // ScriptedFileOpen first.
    guitest::Click(input, resource::IDC_DATOTEKE_NADJI_DATOTEKU);
    guitest::Click(input, toolkit::IDOK);
}

TEST(ShannonFanoDialog, OpensFromTheMainDialogForATypedTextAndBothSidesEndInTheirCodes) {
    // 25 characters, 10 of them different: A 7, K 4, space 3, O 3, B 2, R 2 and C, D, I, S once.
    // A's share is 7 / 25 = 0.2800, and the space stands third because it ties with O and has the
    // smaller byte value. The 76 bits at the end make 76 / 25 = 3.040 a character.
    const std::string text = "ABRACADABRA KOKOS I KAKAO";
    CKompresijaDlg main;
    ModalScripts scripts;
    OpenFromMainDialog(resource::IDC_KOMPRESIJA_EDITBOX, [&](Dialog& running) {
        EXPECT_EQ(guitest::Caption(running), kCaption);
        EXPECT_EQ(guitest::FocusedControl(running), Dlg::IDC_NIZ);
        EXPECT_FALSE(guitest::IsReadOnly(running, Dlg::IDC_NIZ));
        EXPECT_FALSE(guitest::IsEnabled(running, Dlg::IDC_SF_KORAK_NATRAG));
        EXPECT_TRUE(guitest::ListLines(running, Dlg::IDC_SF_TABLICA).empty());
        guitest::TypeText(running, Dlg::IDC_NIZ, text);
        guitest::Click(running, Dlg::IDC_SF_KORAK);
        EXPECT_TRUE(guitest::IsReadOnly(running, Dlg::IDC_NIZ));
        // ulvent's order: falling count, equal counts by byte value.
        const std::vector<std::string> lines = guitest::ListLines(running, Dlg::IDC_SF_TABLICA);
        ASSERT_EQ(lines.size(), 10u);
        EXPECT_EQ(lines.front(), "0   7   0.2800   A");
        EXPECT_EQ(lines[2].back(), ' ');
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_SF_OPIS).rfind("Prolaz 1, prag 0.5:", 0), 0u);
        guitest::Click(running, Dlg::IDC_SF_DO_KRAJA);
        EXPECT_EQ(CodesShown(running, Dlg::IDC_SF_TABLICA), UlventCode(text));
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_RAZLIKA), "");  // Huffman has not started
        for (const auto& [symbol, code] : CodesShown(running, Dlg::IDC_HUFFMAN_TABLICA)) EXPECT_EQ(code, "-") << symbol;
        guitest::Click(running, Dlg::IDC_HUFFMAN_DO_KRAJA);
        ExpectHuffmanCodeOf(text, CodesShown(running, Dlg::IDC_HUFFMAN_TABLICA));
        EXPECT_FALSE(guitest::IsEnabled(running, Dlg::IDC_SF_KORAK));
        EXPECT_FALSE(guitest::IsEnabled(running, Dlg::IDC_HUFFMAN_DO_KRAJA));
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_RAZLIKA), "Razlika: oba koda trebaju jednako bita.");
        const std::string cost = guitest::Text(running, Dlg::IDC_HUFFMAN_TROSAK);
        EXPECT_NE(cost.find("Bitova do sada: 76, na kraju: 76."), std::string::npos) << cost;
        EXPECT_NE(cost.find("Prosjecna duljina koda: 3.040 bita po znaku; entropija reda 0: 2.997 bita po znaku"),
                  std::string::npos) << cost;
        guitest::Click(running, toolkit::IDCANCEL);
    }, scripts);
    main.DoModal();
    EXPECT_EQ(scripts.Seen(), (std::vector<int>{kMain, kCodes}));
}

TEST(ShannonFanoDialog, AnEmptyTypedTextIsAskedFor) {
    guitest::MessageBoxRecorder boxes;
    Dlg dialog;
    ModalScripts scripts;
    scripts.When(kCodes, [](Dialog& running) {
        guitest::Click(running, Dlg::IDC_HUFFMAN_KORAK);
        // The refused press must start nothing: the field stays open for typing and there is no
        // step to take back.
        EXPECT_FALSE(guitest::IsReadOnly(running, Dlg::IDC_NIZ));
        EXPECT_FALSE(guitest::IsEnabled(running, Dlg::IDC_HUFFMAN_KORAK_NATRAG));
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(boxes.Shown(), (std::vector<std::string>{std::string(kCaption) + ": Upisi neki niz za kompresiju"}));
}

TEST(ShannonFanoDialog, AFileIsCodedUpToItsFirstByte255AndStandsReadOnly) {
    testsupport::TempDir folder;
    // Declared after the folder, so it is destroyed first: the current directory is moved back
    // before the folder goes.
    const testsupport::CurrentDirectory keptDirectory;  // the pick moves into the folder
    // The r after \xFF is no hexadecimal digit, so the escape ends there. The byte 255 ends the
    // input, and what stands behind it must not show up in the field or the tables.
    folder.write("ulaz.txt", std::string("mississippi\xFFrest is not coded"));
    CKompresijaDlg main;
    ModalScripts scripts;
    OpenFromMainDialog(resource::IDC_KOMPRESIJA_ULAZNA_DATOTEKA, [](Dialog& running) {
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_NIZ), "mississippi");
        EXPECT_TRUE(guitest::IsReadOnly(running, Dlg::IDC_NIZ));
        // Both sides are ready at once: the table stands before any step.
        EXPECT_EQ(guitest::ListLines(running, Dlg::IDC_SF_TABLICA).size(), 4u);
        guitest::Click(running, Dlg::IDC_SF_DO_KRAJA);
        guitest::Click(running, Dlg::IDC_HUFFMAN_DO_KRAJA);
        EXPECT_EQ(CodesShown(running, Dlg::IDC_SF_TABLICA), UlventCode("mississippi"));
        ExpectHuffmanCodeOf("mississippi", CodesShown(running, Dlg::IDC_HUFFMAN_TABLICA));
        // Back to the start of both: a file's text still cannot be edited.
        guitest::Click(running, Dlg::IDC_SF_KORAK_NATRAG);
        while (guitest::IsEnabled(running, Dlg::IDC_SF_KORAK_NATRAG)) guitest::Click(running, Dlg::IDC_SF_KORAK_NATRAG);
        while (guitest::IsEnabled(running, Dlg::IDC_HUFFMAN_KORAK_NATRAG)) guitest::Click(running, Dlg::IDC_HUFFMAN_KORAK_NATRAG);
        // For a typed text this same position, both sides at their start, frees the field again; a
        // file's text must stay locked.
        EXPECT_TRUE(guitest::IsReadOnly(running, Dlg::IDC_NIZ));
        guitest::Click(running, toolkit::IDCANCEL);
    }, scripts);
    guitest::ScriptedFileOpen files;
    files.Pick(folder.file("ulaz.txt"));
    scripts.When(kInput, PickedAndConfirmed);
    main.DoModal();
    EXPECT_EQ(scripts.Seen(), (std::vector<int>{kMain, kInput, kCodes}));
}

struct RefusedFile {
    const char* name;
    // A std::string rather than a C string, because one of the contents holds a byte 0.
    std::string bytes;
    const char* reason;  // the end of the message, after "<path>: "
};

void PrintTo(const RefusedFile& file, std::ostream* os) { *os << file.name; }

// The length 4 keeps the bytes behind the 0 in ab\0c, whose place 2 is counted from zero. 65536
// letters are one more than the 65535 a count can hold. In the second row the literal is split
// after \xFF, since a, b and c are hexadecimal digits and would be read into the escape.
const std::vector<RefusedFile> kRefusedFiles = {
    {"empty", "", "Datoteka je prazna: nema znakova za kodiranje."},
    {"starting_with_255", "\xFF" "abc", "Datoteka pocinje bajtom 255, koji zavrsava ulaz: nema znakova za kodiranje."},
    {"holding_a_byte_0", std::string("ab\0c", 4), "Bajt 0 na mjestu 2: ulvent ne kodira bajt 0."},
    {"with_a_byte_more_than_65535_times", std::string(65536, 'a') + "b",
     "Bajt 97 ('a') pojavljuje se vise od 65535 puta; kompresirana datoteka pamti brojeve do 65535."},
};

class RefusedFiles : public ::testing::TestWithParam<RefusedFile> {};

TEST_P(RefusedFiles, AreRefusedWithTheReasonAndOpenNothing) {
    testsupport::TempDir folder;
    const testsupport::CurrentDirectory keptDirectory;  // the pick moves into the folder
    folder.write("ulaz.bin", GetParam().bytes);
    guitest::MessageBoxRecorder boxes;
    CKompresijaDlg main;
    ModalScripts scripts;
    OpenFromMainDialog(resource::IDC_KOMPRESIJA_ULAZNA_DATOTEKA, nullptr, scripts);
    guitest::ScriptedFileOpen files;
    files.Pick(folder.file("ulaz.bin"));
    scripts.When(kInput, PickedAndConfirmed);
    main.DoModal();
    EXPECT_EQ(scripts.Seen(), (std::vector<int>{kMain, kInput}));
    EXPECT_EQ(boxes.Shown(), (std::vector<std::string>{std::string(kCaption) + ": " + folder.file("ulaz.bin") + ": " +
                                                       GetParam().reason}));
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedFiles, ::testing::ValuesIn(kRefusedFiles),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ShannonFanoDialog, AFileThatCannotBeOpenedIsReportedAsEveryOther) {
    guitest::MessageBoxRecorder boxes;
    CKompresijaDlg main;
    ModalScripts scripts;
    OpenFromMainDialog(resource::IDC_KOMPRESIJA_ULAZNA_DATOTEKA, nullptr, scripts);
    testsupport::TempDir folder;
    const testsupport::CurrentDirectory keptDirectory;  // the pick moves into the folder
    guitest::ScriptedFileOpen files;
    // Picked but not written to the folder, so opening it must fail. The message carries the
    // caption PROBLEM, unlike the refusals of a file's content, which come under kCaption.
    files.Pick(folder.file("missing.txt"));
    scripts.When(kInput, PickedAndConfirmed);
    main.DoModal();
    EXPECT_EQ(scripts.Seen(), (std::vector<int>{kMain, kInput}));
    EXPECT_EQ(boxes.Shown(), (std::vector<std::string>{"PROBLEM: Ne mogu otvoriti datoteku " + folder.file("missing.txt")}));
}

// What a side shows, to compare the states of a run.
struct SideState {
    std::vector<std::string> table;
    std::string step;
    std::string cost;
    std::string tree;
    bool operator==(const SideState&) const = default;
};

SideState StateOf(const Dialog& dialog, int list, int step, int cost, int tree) {
    // The tree goes in as its summary text, which makes a state a plain copy that later steps
    // cannot change.
    return {guitest::ListLines(dialog, list), guitest::Text(dialog, step), guitest::Text(dialog, cost),
            Tree(dialog, tree)->Summary().toStdString()};
}

struct Side {
    const char* name;
    // Control ids: the three buttons, then the table, the step's description, the cost and the
    // tree, in the order StateOf takes the last four.
    int korak, natrag, doKraja, list, step, cost, tree;
};

void PrintTo(const Side& side, std::ostream* os) { *os << side.name; }

const Side kShannonFanoSide{"shannon_fano", Dlg::IDC_SF_KORAK, Dlg::IDC_SF_KORAK_NATRAG, Dlg::IDC_SF_DO_KRAJA,
                            Dlg::IDC_SF_TABLICA, Dlg::IDC_SF_OPIS, Dlg::IDC_SF_TROSAK, Dlg::IDC_SF_STABLO};
const Side kHuffmanSide{"huffman", Dlg::IDC_HUFFMAN_KORAK, Dlg::IDC_HUFFMAN_KORAK_NATRAG, Dlg::IDC_HUFFMAN_DO_KRAJA,
                        Dlg::IDC_HUFFMAN_TABLICA, Dlg::IDC_HUFFMAN_OPIS, Dlg::IDC_HUFFMAN_TROSAK, Dlg::IDC_HUFFMAN_STABLO};

class EachSide : public ::testing::TestWithParam<Side> {};

TEST_P(EachSide, StepsBackThroughEveryStateAndToTheEndAsKorakWouldWithoutMovingTheOther) {
    const Side& side = GetParam();
    const Side& other = side.korak == kShannonFanoSide.korak ? kHuffmanSide : kShannonFanoSide;
    Dlg dialog;
    ModalScripts scripts;
    scripts.When(kCodes, [&](Dialog& running) {
        guitest::TypeText(running, Dlg::IDC_NIZ, "the quick brown fox jumps over the lazy dog");
        // One step on the other side first. It builds both tables, so the first recorded state is
        // the ready one, and it keeps the dialog away from the point where both sides stand at
        // their start, which would unlock the text and empty the tables when this side goes all
        // the way back.
        guitest::Click(running, other.korak);
        const SideState otherState = StateOf(running, other.list, other.step, other.cost, other.tree);
        std::vector<SideState> states{StateOf(running, side.list, side.step, side.cost, side.tree)};
        while (guitest::IsEnabled(running, side.korak)) {
            guitest::Click(running, side.korak);
            states.push_back(StateOf(running, side.list, side.step, side.cost, side.tree));
        }
        ASSERT_GT(states.size(), 3u);
        EXPECT_FALSE(guitest::IsEnabled(running, side.doKraja));
        // The last state is on the screen already, so the walk begins one before it. With 5 states
        // k starts at 4, is lowered before use, and the body sees 3, 2, 1, 0; the test k-- > 0
        // ends the loop before the unsigned k could be used below zero.
        for (std::size_t k = states.size() - 1; k-- > 0;) {
            guitest::Click(running, side.natrag);
            EXPECT_EQ(StateOf(running, side.list, side.step, side.cost, side.tree), states[k]) << "state " << k;
        }
        EXPECT_FALSE(guitest::IsEnabled(running, side.natrag));
        // Pressed from the very start, so that one press has to arrive where all the single steps
        // did.
        guitest::Click(running, side.doKraja);
        EXPECT_EQ(StateOf(running, side.list, side.step, side.cost, side.tree), states.back());
        EXPECT_EQ(StateOf(running, other.list, other.step, other.cost, other.tree), otherState);
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

INSTANTIATE_TEST_SUITE_P(Sides, EachSide, ::testing::Values(kShannonFanoSide, kHuffmanSide),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ShannonFanoDialog, BackToTheStartOfBothSidesLetsTheTypedTextBeChanged) {
    Dlg dialog;
    ModalScripts scripts;
    scripts.When(kCodes, [](Dialog& running) {
        guitest::TypeText(running, Dlg::IDC_NIZ, "aab");
        guitest::Click(running, Dlg::IDC_SF_KORAK);
        guitest::Click(running, Dlg::IDC_HUFFMAN_KORAK);
        guitest::Click(running, Dlg::IDC_SF_KORAK_NATRAG);
        // Huffman still has its step taken, so the text must stay locked: one side at its start is
        // not enough.
        EXPECT_TRUE(guitest::IsReadOnly(running, Dlg::IDC_NIZ));
        guitest::Click(running, Dlg::IDC_HUFFMAN_KORAK_NATRAG);
        EXPECT_FALSE(guitest::IsReadOnly(running, Dlg::IDC_NIZ));
        EXPECT_TRUE(guitest::ListLines(running, Dlg::IDC_HUFFMAN_TABLICA).empty());
        guitest::TypeText(running, Dlg::IDC_NIZ, "xyz");
        guitest::Click(running, Dlg::IDC_SF_DO_KRAJA);
        EXPECT_EQ(CodesShown(running, Dlg::IDC_SF_TABLICA), UlventCode("xyz"));
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

TEST(ShannonFanoDialog, ALoneSymbolGetsTheOneBitCodewordOnBothSides) {
    Dlg dialog;
    ModalScripts scripts;
    scripts.When(kCodes, [](Dialog& running) {
        guitest::TypeText(running, Dlg::IDC_NIZ, "zzzz");
        // One symbol leaves Huffman nothing to merge: its word 0 is there and its Korak is off as
        // soon as this first Shannon-Fano press has built both sides. Both codes take 4 bits for
        // zzzz, hence the equal cost.
        guitest::Click(running, Dlg::IDC_SF_KORAK);
        EXPECT_EQ(CodesShown(running, Dlg::IDC_SF_TABLICA), (std::map<char, std::string>{{'z', "0"}}));
        EXPECT_EQ(CodesShown(running, Dlg::IDC_HUFFMAN_TABLICA), (std::map<char, std::string>{{'z', "0"}}));
        EXPECT_FALSE(guitest::IsEnabled(running, Dlg::IDC_HUFFMAN_KORAK));
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_RAZLIKA), "Razlika: oba koda trebaju jednako bita.");
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

TEST(ShannonFanoDialog, EveryPressHasItsMnemonicAndTabWalksBothSidesInOrder) {
    Dlg dialog;
    ModalScripts scripts;
    scripts.When(kCodes, [](Dialog& running) {
        guitest::TypeText(running, Dlg::IDC_NIZ, "abracadabra");
        const Dlg& codes = static_cast<const Dlg&>(running);
        // These build the condition that Mnemonic waits for. done is copied into the inner lambda,
        // which outlives the call that made it, while codes stays a reference to the running
        // dialog.
        const auto sf = [&](std::size_t done) { return [&codes, done] { return codes.ShannonFanoDone() == done; }; };
        const auto huffman = [&](std::size_t done) { return [&codes, done] { return codes.HuffmanDone() == done; }; };
        EXPECT_TRUE(Mnemonic(running, Qt::Key_K, sf(1)));  // Korak, Shannon-Fano
        EXPECT_TRUE(Mnemonic(running, Qt::Key_K, sf(2)));
        EXPECT_TRUE(Mnemonic(running, Qt::Key_O, huffman(1)));  // Korak, Huffman
        EXPECT_TRUE(Mnemonic(running, Qt::Key_N, sf(1)));       // Korak natrag, Shannon-Fano
        // Asked for after the first presses, which built the steps; the counts turn Do kraja and
        // the step back from it into exact numbers.
        const std::size_t huffmanSteps = codes.Steps()->huffman.stepCount();
        const std::size_t sfSteps = codes.Steps()->shannonFano.stepCount();
        EXPECT_TRUE(Mnemonic(running, Qt::Key_R, huffman(huffmanSteps)));     // Do kraja, Huffman
        EXPECT_TRUE(Mnemonic(running, Qt::Key_T, huffman(huffmanSteps - 1)));  // Korak natrag, Huffman
        EXPECT_TRUE(Mnemonic(running, Qt::Key_D, sf(sfSteps)));                // Do kraja, Shannon-Fano
        // The labels' mnemonics lead to the trees, which then scroll by keys.
        const auto focused = [&](int id) { return [&running, id] { return guitest::FocusedControl(running) == id; }; };
        EXPECT_TRUE(Mnemonic(running, Qt::Key_S, focused(Dlg::IDC_SF_STABLO)));
        EXPECT_TRUE(Mnemonic(running, Qt::Key_B, focused(Dlg::IDC_HUFFMAN_STABLO)));
        EXPECT_TRUE(Mnemonic(running, Qt::Key_I, focused(Dlg::IDC_NIZ)));

        // The road starts at IDC_NIZ, where the last mnemonic put the focus, and closes its ring
        // there. Korak and Do kraja of Shannon-Fano are missing because that side stands at its
        // end and they are disabled; Huffman is one step short of its end, so its three buttons
        // all take the focus. The exercise's answer field and its check button are disabled while
        // the exercise is off.
        const std::vector<int> road = {Dlg::IDC_SF_TABLICA, Dlg::IDC_SF_STABLO, Dlg::IDC_SF_KORAK_NATRAG,
                                       Dlg::IDC_HUFFMAN_TABLICA, Dlg::IDC_HUFFMAN_STABLO, Dlg::IDC_HUFFMAN_KORAK,
                                       Dlg::IDC_HUFFMAN_KORAK_NATRAG, Dlg::IDC_HUFFMAN_DO_KRAJA, Dlg::IDC_VJEZBA,
                                       toolkit::IDCANCEL, Dlg::IDC_NIZ};
        for (const int id : road) {
            PressKey(running, Qt::Key_Tab);
            EXPECT_EQ(guitest::FocusedControl(running), id);
        }
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

TEST(ShannonFanoDialog, AFinishedSideHandsTheFocusFromKorakToKorakNatrag) {
    Dlg dialog;
    ModalScripts scripts;
    scripts.When(kCodes, [](Dialog& running) {
        // Two symbols make a single merge, so one press of Space finishes Huffman and disables the
        // button that holds the focus. The focus must land on a control that still works.
        guitest::TypeText(running, Dlg::IDC_NIZ, "ab");
        guitest::FocusControl(running, Dlg::IDC_HUFFMAN_KORAK);
        PressKey(running, Qt::Key_Space);
        EXPECT_FALSE(guitest::IsEnabled(running, Dlg::IDC_HUFFMAN_KORAK));
        EXPECT_EQ(guitest::FocusedControl(running), Dlg::IDC_HUFFMAN_KORAK_NATRAG);
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

TEST(ShannonFanoDialog, TheTreesAreNamedByTheirStateAndEachStepIsHeard) {
    std::vector<std::pair<QObject*, QAccessible::Event>> heard;
    // The recorder writes into heard by reference, so the previous one is put back at the end of
    // the test, before heard is gone.
    const auto previous = toolkit::SetAnnouncementRecorder(
        [&](QAccessibleEvent& event) { heard.emplace_back(event.object(), event.type()); });
    Dlg dialog;
    ModalScripts scripts;
    scripts.When(kCodes, [&](Dialog& running) {
        // a 3, b 2, c 1, in all 6. The first pass splits a from b and c: a root of 6 with two
        // children, 3 nodes. Huffman merges 1 + 2 = 3, leaving two trees of weight 3 with 4 nodes,
        // and then 3 + 3 = 6 with 5.
        guitest::TypeText(running, Dlg::IDC_NIZ, "aaabbc");
        EXPECT_EQ(guitest::HeardName(running, Dlg::IDC_SF_STABLO), "Stablo. Stablo je prazno");
        // Drops what the typing announced, so the counts below belong to the three presses.
        heard.clear();
        guitest::Click(running, Dlg::IDC_SF_KORAK);
        EXPECT_EQ(guitest::HeardName(running, Dlg::IDC_SF_STABLO), "Stablo. Stablo: 3 cvora, korijen 6");
        guitest::Click(running, Dlg::IDC_HUFFMAN_KORAK);
        EXPECT_EQ(guitest::HeardName(running, Dlg::IDC_HUFFMAN_STABLO), "Stablo. Suma: 2 stabla, 4 cvora, korijeni 3, 3");
        guitest::Click(running, Dlg::IDC_HUFFMAN_KORAK);
        EXPECT_EQ(guitest::HeardName(running, Dlg::IDC_HUFFMAN_STABLO), "Stablo. Stablo: 5 cvorova, korijen 6");
        EXPECT_EQ(guitest::HeardName(running, Dlg::IDC_HUFFMAN_OPIS).rfind("Opis: Spajanje 2 od 2: 3 ('a') + 3 = 6", 0), 0u)
            << guitest::HeardName(running, Dlg::IDC_HUFFMAN_OPIS);
        const auto told = [&](int id) {
            QObject* object = toolkit::DialogAccess::ControlWidget(running, id);
            int count = 0;
            for (const auto& [source, type] : heard) count += source == object && type == QAccessible::NameChanged ? 1 : 0;
            return count;
        };
        EXPECT_EQ(told(Dlg::IDC_SF_STABLO), 1);
        EXPECT_EQ(told(Dlg::IDC_SF_OPIS), 1);
        // The first press builds both codes: the Huffman tree is told its leaves.
        EXPECT_EQ(told(Dlg::IDC_HUFFMAN_STABLO), 3);
        EXPECT_EQ(told(Dlg::IDC_HUFFMAN_TROSAK), 2);
        EXPECT_EQ(guitest::AccessibleName(running, Dlg::IDC_HUFFMAN_KORAK), "Korak");
        EXPECT_EQ(guitest::AccessibleName(running, Dlg::IDC_SF_TABLICA), "Kod, broj, p, znak");
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
    toolkit::SetAnnouncementRecorder(previous);
}

TEST(ShannonFanoDialog, ABigTreeScrollsInsteadOfShrinking) {
    std::vector<std::uint8_t> text;
    // A byte value v occurs v times, for 1 to 254: 254 symbols, 32385 bytes in all, without the
    // bytes 0 and 255 that a file's text cannot contain.
    for (int value = 1; value < 255; ++value) {
        for (int k = 0; k < value; ++k) text.push_back(static_cast<std::uint8_t>(value));
    }
    Dlg dialog;
    dialog.SetSourceFromFile(text);
    ModalScripts scripts;
    scripts.When(kCodes, [](Dialog& running) {
        guitest::Click(running, Dlg::IDC_SF_DO_KRAJA);
        guitest::Click(running, Dlg::IDC_HUFFMAN_DO_KRAJA);
        for (const int id : {Dlg::IDC_SF_STABLO, Dlg::IDC_HUFFMAN_STABLO}) {
            toolkit::CodeTreeView* tree = Tree(running, id);
            // A binary tree whose inner nodes all have two children has one inner node fewer than
            // leaves: 254 + 253 = 507.
            EXPECT_EQ(tree->Tree().nodes.size(), 2u * 254u - 1u);
            // Each of 254 leaves keeps at least the width of three digits.
            EXPECT_GE(tree->CanvasSize().width(), 254 * tree->fontMetrics().horizontalAdvance(QStringLiteral("000")));
            EXPECT_GT(tree->horizontalScrollBar()->maximum(), 0);
        }
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

TEST(MainDialog, ShannonFanoComesLastOnTabsRoadWithAMnemonicOfItsOwn) {
    CKompresijaDlg main;
    ModalScripts scripts;
    scripts.When(kMain, [&scripts](Dialog& running) {
        EXPECT_EQ(guitest::Text(running, resource::IDC_KOMPRESIJA_SHANNON_FANO), "&Shannon-Fano");
        EXPECT_EQ(guitest::AccessibleName(running, resource::IDC_KOMPRESIJA_SHANNON_FANO), "Shannon-Fano");
        guitest::FocusControl(running, resource::IDC_KOMPRESIJA_USPOREDI);
        PressKey(running, Qt::Key_Tab);
        EXPECT_EQ(guitest::FocusedControl(running), resource::IDC_KOMPRESIJA_SHANNON_FANO);
        PressKey(running, Qt::Key_Tab);
        EXPECT_EQ(guitest::FocusedControl(running), resource::IDC_KOMPRESIJA_LZ77);
        guitest::Click(running, resource::IDC_KOMPRESIJA_EDITBOX);
        // Set as soon as the nested dialog's script runs, which is what Mnemonic waits for; the
        // flag outlives that script, which holds it by reference.
        bool opened = false;
        scripts.When(kCodes, [&opened](Dialog& codes) {
            opened = true;
            guitest::Click(codes, toolkit::IDCANCEL);
        });
        EXPECT_TRUE(Mnemonic(running, Qt::Key_S, [&opened] { return opened; }));
        guitest::Click(running, toolkit::IDCANCEL);
    });
    main.DoModal();
    EXPECT_EQ(scripts.Seen(), (std::vector<int>{kMain, kCodes}));
}

}  // namespace

namespace {

// "aaaabbc": Shannon-Fano's first pass splits [a | b c], the second [b | c];
// Huffman merges c (1) with b (2), then that 3 with a (4).
TEST(ShannonFanoExercise, AsksEachPassThenEachMergeAndScoresTheAnswers) {
    Dlg dialog;
    ModalScripts scripts;
    scripts.When(kCodes, [](Dialog& running) {
        const Dlg& codes = static_cast<const Dlg&>(running);
        EXPECT_FALSE(guitest::IsEnabled(running, Dlg::IDC_PROVJERI));
        EXPECT_FALSE(guitest::IsEnabled(running, Dlg::IDC_ODGOVOR));
        guitest::TypeText(running, Dlg::IDC_NIZ, "aaaabbc");
        guitest::Click(running, Dlg::IDC_VJEZBA);
        EXPECT_TRUE(guitest::IsChecked(running, Dlg::IDC_VJEZBA));
        EXPECT_EQ(guitest::FocusedControl(running), Dlg::IDC_ODGOVOR);
        EXPECT_FALSE(guitest::IsEnabled(running, Dlg::IDC_SF_KORAK));  // the asked side waits
        EXPECT_TRUE(guitest::IsEnabled(running, Dlg::IDC_HUFFMAN_KORAK));
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_REZULTAT).rfind("Shannon-Fano, prolaz 1 (prag 0.5): ", 0), 0u);
        // A wrong split, then the right one by Enter in the field.
        guitest::TypeText(running, Dlg::IDC_ODGOVOR, "2");
        // An answer is the number of symbols ahead of the cut: 2 would give [a b | c], 1 gives the
        // right [a | b c]. A wrong one takes no step, so ShannonFanoDone stays 0.
        guitest::Click(running, Dlg::IDC_PROVJERI);
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_REZULTAT).rfind("Netocno: pogresna je tocka podjele 1. skupine.", 0), 0u)
            << guitest::Text(running, Dlg::IDC_REZULTAT);
        EXPECT_EQ(codes.ShannonFanoDone(), 0u);
        guitest::TypeText(running, Dlg::IDC_ODGOVOR, "1");
        guitest::FocusControl(running, Dlg::IDC_ODGOVOR);
        // Enter in the answer field must do what IDC_PROVJERI does and not close the dialog. The
        // step is taken and the field emptied for the next question.
        guitest::PressEnter(running);
        EXPECT_EQ(codes.ShannonFanoDone(), 1u);
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_ODGOVOR), "");
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_REZULTAT).rfind("Tocno. Shannon-Fano, prolaz 2", 0), 0u)
            << guitest::Text(running, Dlg::IDC_REZULTAT);
        // The shown answer is 1 again, although the cut falls after the second symbol of the
        // table: it is counted within the group [b c].
        guitest::Click(running, Dlg::IDC_POKAZI);
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_REZULTAT).rfind("Pokazano: 1. Huffman, spajanje 1", 0), 0u)
            << guitest::Text(running, Dlg::IDC_REZULTAT);
        // The passes are answered; the reassignment is Korak's, and Huffman waits.
        EXPECT_TRUE(guitest::IsEnabled(running, Dlg::IDC_SF_KORAK));
        EXPECT_FALSE(guitest::IsEnabled(running, Dlg::IDC_HUFFMAN_KORAK));
        // A node by its name, as zix -k huffman writes it, as well as by its weight.
        guitest::TypeText(running, Dlg::IDC_ODGOVOR, "c b");
        guitest::Click(running, Dlg::IDC_PROVJERI);
        EXPECT_EQ(codes.HuffmanDone(), 1u);
        // The right two nodes in the wrong order: the lighter one goes first, so 4 3 is refused
        // and 3 4 accepted.
        guitest::TypeText(running, Dlg::IDC_ODGOVOR, "4 3");
        guitest::Click(running, Dlg::IDC_PROVJERI);
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_REZULTAT).rfind("Netocno: pogresan je redoslijed cvorova.", 0), 0u)
            << guitest::Text(running, Dlg::IDC_REZULTAT);
        // An answer that cannot be read gets its own message and is not counted as a try.
        guitest::TypeText(running, Dlg::IDC_ODGOVOR, "tri");
        guitest::Click(running, Dlg::IDC_PROVJERI);
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_REZULTAT).rfind("Ne razumijem odgovor: ", 0), 0u);
        guitest::TypeText(running, Dlg::IDC_ODGOVOR, "3 4");
        guitest::Click(running, Dlg::IDC_PROVJERI);
        EXPECT_TRUE(codes.HuffmanDone() == codes.Steps()->huffman.stepCount());
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_REZULTAT), "Tocno. Vjezba je gotova.");
        // Four questions: two passes and two merges. Just c b was right at the first try, the
        // first pass and the last merge took two, and the second pass was shown. The 5 tries are
        // 2, 1, c b, 4 3 and 3 4; tri is left out.
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_BODOVI), "Tocno: 1 od 4; pokazano: 1; pokusaja: 5");
        EXPECT_FALSE(guitest::IsEnabled(running, Dlg::IDC_PROVJERI));
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

TEST(ShannonFanoExercise, AStepTakenBackTakesItsScoreAndIsAskedAgain) {
    Dlg dialog;
    ModalScripts scripts;
    scripts.When(kCodes, [](Dialog& running) {
        const Dlg& codes = static_cast<const Dlg&>(running);
        guitest::TypeText(running, Dlg::IDC_NIZ, "aaaabbc");
        guitest::Click(running, Dlg::IDC_VJEZBA);
        guitest::TypeText(running, Dlg::IDC_ODGOVOR, "1");
        guitest::Click(running, Dlg::IDC_PROVJERI);
        guitest::Click(running, Dlg::IDC_POKAZI);
        // The shown pass counts among the questions done, not among the right answers or the
        // tries.
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_BODOVI), "Tocno: 1 od 2; pokazano: 1; pokusaja: 1");
        guitest::Click(running, Dlg::IDC_SF_KORAK_NATRAG);
        EXPECT_EQ(codes.ShannonFanoDone(), 1u);
        // Taking back the second pass removes it from the total and from the shown ones, while the
        // first pass keeps its score and its try.
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_BODOVI), "Tocno: 1 od 1; pokazano: 0; pokusaja: 1");
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_REZULTAT).rfind("Shannon-Fano, prolaz 2", 0), 0u);
        EXPECT_FALSE(guitest::IsEnabled(running, Dlg::IDC_SF_KORAK));
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

// A wrong try belongs to the step it was made at: when a step taken back
// makes an earlier one the step asked, the try goes, and answering that
// step right at once counts as right at the first try. (Huffman takes a
// step first, so that the two sides are not both back at their start,
// where a typed text is free again and the exercise ends.)
TEST(ShannonFanoExercise, TriesAtTheAskedStepGoWhenAnotherIsAsked) {
    Dlg dialog;
    ModalScripts scripts;
    scripts.When(kCodes, [](Dialog& running) {
        const Dlg& codes = static_cast<const Dlg&>(running);
        guitest::TypeText(running, Dlg::IDC_NIZ, "aaaabbc");
        guitest::Click(running, Dlg::IDC_VJEZBA);
        guitest::Click(running, Dlg::IDC_HUFFMAN_KORAK);
        guitest::TypeText(running, Dlg::IDC_ODGOVOR, "1");
        guitest::Click(running, Dlg::IDC_PROVJERI);
        // At pass 2 the group is [b c], where a cut after 2 symbols leaves nothing on the other
        // side.
        guitest::TypeText(running, Dlg::IDC_ODGOVOR, "2");
        guitest::Click(running, Dlg::IDC_PROVJERI);  // wrong at pass 2
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_BODOVI), "Tocno: 1 od 1; pokazano: 0; pokusaja: 2");
        guitest::Click(running, Dlg::IDC_SF_KORAK_NATRAG);
        EXPECT_EQ(codes.ShannonFanoDone(), 0u);
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_BODOVI), "");  // nothing taken or tried any more
        guitest::TypeText(running, Dlg::IDC_ODGOVOR, "1");
        guitest::Click(running, Dlg::IDC_PROVJERI);
        // A fresh start for pass 1: had its earlier try or the one at pass 2 been kept, this would
        // read 2 or 3 tries.
        EXPECT_EQ(guitest::Text(running, Dlg::IDC_BODOVI), "Tocno: 1 od 1; pokazano: 0; pokusaja: 1");
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

TEST(ShannonFanoExercise, DoKrajaEndsItAndTheCheckBoxTurnsItOff) {
    Dlg dialog;
    ModalScripts scripts;
    scripts.When(kCodes, [](Dialog& running) {
        guitest::TypeText(running, Dlg::IDC_NIZ, "abracadabra");
        guitest::Click(running, Dlg::IDC_VJEZBA);
        guitest::Click(running, Dlg::IDC_VJEZBA);
        EXPECT_FALSE(guitest::IsChecked(running, Dlg::IDC_VJEZBA));
        EXPECT_TRUE(guitest::IsEnabled(running, Dlg::IDC_SF_KORAK));
        EXPECT_FALSE(guitest::IsEnabled(running, Dlg::IDC_ODGOVOR));
        guitest::Click(running, Dlg::IDC_VJEZBA);
        // Do kraja of the side that is not being asked ends the exercise too, and the side that
        // was waiting is free to step again.
        guitest::Click(running, Dlg::IDC_HUFFMAN_DO_KRAJA);
        EXPECT_FALSE(guitest::IsChecked(running, Dlg::IDC_VJEZBA));
        EXPECT_FALSE(guitest::IsEnabled(running, Dlg::IDC_PROVJERI));
        EXPECT_TRUE(guitest::IsEnabled(running, Dlg::IDC_SF_KORAK));
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

}  // namespace
