// The exercise ("Vjezba") of the six step dialogs, through the real dialogs:
// a whole exercise done by keyboard alone shows what as many presses of
// "Korak" show and writes the same files; a wrong or unreadable answer
// changes nothing of the coding; the score follows the steps, also back
// with "Korak natrag"; every verdict reaches the assistive tools; "Novi
// zadatak" brings zix -g's text of the same number.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Announcements.h"
#include "CurrentDirectory.h"
#include "DialogTemplate.h"
#include "ExercisePanel.h"
#include "ExpectedSteps.h"
#include "GuiTest.h"
#include "LZ77DdLG.h"
#include "LZ77KDlg.h"
#include "LZ78DDlg.h"
#include "LZ78KDlg.h"
#include "LZWDDlg.h"
#include "LZWDlg.h"
#include "Program.h"
#include "QtAccess.h"
#include "Resource.h"
#include "SeamRecorder.h"
#include "TempDir.h"

namespace {

using exercise::Direction;
using testsupport::CurrentDirectory;
using testsupport::TempDir;

// Over four letters, with matches that overlap what they copy, phrases that
// grow and an LZW code of the entry its own step makes.
const std::string kText = "abababcabcabcdabcdaaaa";

// One row per step dialog, so a single test body can drive all six. The int fields are control ids
// of that row's dialog, and templateId also picks which dialog class Run creates. A new row
// therefore needs its branch in Run or RunDecompression as well.
struct ExerciseCase {
    const char* name;
    int method;
    Direction direction;
    int templateId;
    int korak, natrag, doKraja;
    int vjezba, answer, provjeri, pokazi, result, score;
    std::vector<int> displays;  // every field and value static the coding shows, the cost line too
    int list;                   // 0: none
    int selectedEdit;           // 0: none; an edit whose selection shows the match
    const char* fieldName;      // the answer field's name before the first step
    // Has to be readable in the dialog's own answer form, because the tests expect it to count as
    // a try. It must also differ from the second step of kText: a change of that text has to be
    // checked against this field in every row.
    const char* wrong;          // a readable answer that is wrong at the second step
    const char* unreadable;     // one that cannot be read
};

// The wrong answers lean on kText. Its first d is the fourteenth character, so a record carrying d
// cannot be the second step, which codes the first b; and "dd" occurs nowhere in the text. The
// unreadable "\\xZZ" is a backslash escape whose digits are not hexadecimal.
const ExerciseCase kCases[] = {
    {"lz77", kMethodLZ77, Direction::Compression, resource::IDD_LZ77K, CLZ77KDlg::IDC_KORAK, CLZ77KDlg::IDC_KORAK_NATRAG,
     CLZ77KDlg::IDC_DO_KRAJA, CLZ77KDlg::IDC_VJEZBA, CLZ77KDlg::IDC_ODGOVOR, CLZ77KDlg::IDC_PROVJERI, CLZ77KDlg::IDC_POKAZI,
     CLZ77KDlg::IDC_REZULTAT, CLZ77KDlg::IDC_BODOVI,
     {CLZ77KDlg::IDC_INPUT, CLZ77KDlg::IDC_CODED, CLZ77KDlg::IDC_LOOKAHEAD, CLZ77KDlg::IDC_OUTPUT, CLZ77KDlg::IDC_TROSAK}, 0,
     CLZ77KDlg::IDC_CODED, "Odgovor: trojka (pomak,duljina,znak)", "(0,0,d)", "abc"},
    {"lz78", kMethodLZ78, Direction::Compression, resource::IDD_LZ78K, CLZ78KDlg::IDC_KORAK, CLZ78KDlg::IDC_KORAK_NATRAG,
     CLZ78KDlg::IDC_DO_KRAJA, CLZ78KDlg::IDC_VJEZBA, CLZ78KDlg::IDC_ODGOVOR, CLZ78KDlg::IDC_PROVJERI, CLZ78KDlg::IDC_POKAZI,
     CLZ78KDlg::IDC_REZULTAT, CLZ78KDlg::IDC_BODOVI,
     {CLZ78KDlg::IDC_INPUT, CLZ78KDlg::IDC_REMAINING, CLZ78KDlg::IDC_OUTPUT, CLZ78KDlg::IDC_TROSAK}, CLZ78KDlg::IDC_DICTIONARY,
     0, "Odgovor: par (broj,znak)", "(0,d)", "abc"},
    {"lzw", kMethodLZW, Direction::Compression, resource::IDD_LZW, CLZWDlg::IDC_KORAK, CLZWDlg::IDC_KORAK_NATRAG,
     CLZWDlg::IDC_DO_KRAJA, CLZWDlg::IDC_VJEZBA, CLZWDlg::IDC_ODGOVOR, CLZWDlg::IDC_PROVJERI, CLZWDlg::IDC_POKAZI,
     CLZWDlg::IDC_REZULTAT, CLZWDlg::IDC_BODOVI,
     {CLZWDlg::IDC_INPUT, CLZWDlg::IDC_REMAINING, CLZWDlg::IDC_OUTPUT, CLZWDlg::IDC_TROSAK}, CLZWDlg::IDC_DICTIONARY, 0,
     "Odgovor: kod (broj)", "100", "abc"},
    {"lz77_decompression", kMethodLZ77, Direction::Decompression, resource::IDD_LZ77D, CLZ77DdLG::IDC_KORAK,
     CLZ77DdLG::IDC_KORAK_NATRAG, CLZ77DdLG::IDC_DO_KRAJA, CLZ77DdLG::IDC_VJEZBA, CLZ77DdLG::IDC_ODGOVOR,
     CLZ77DdLG::IDC_PROVJERI, CLZ77DdLG::IDC_POKAZI, CLZ77DdLG::IDC_REZULTAT, CLZ77DdLG::IDC_BODOVI,
     {CLZ77DdLG::IDC_TRIPLE, CLZ77DdLG::IDC_GENERATED, CLZ77DdLG::IDC_TROSAK}, 0, 0,
     "Odgovor: znakovi koje zapis dodaje", "dd", "\\xZZ"},
    {"lz78_decompression", kMethodLZ78, Direction::Decompression, resource::IDD_LZ78D, CLZ78DDlg::IDC_KORAK,
     CLZ78DDlg::IDC_KORAK_NATRAG, CLZ78DDlg::IDC_DO_KRAJA, CLZ78DDlg::IDC_VJEZBA, CLZ78DDlg::IDC_ODGOVOR,
     CLZ78DDlg::IDC_PROVJERI, CLZ78DDlg::IDC_POKAZI, CLZ78DDlg::IDC_REZULTAT, CLZ78DDlg::IDC_BODOVI,
     {CLZ78DDlg::IDC_PAIR, CLZ78DDlg::IDC_GENERATED, CLZ78DDlg::IDC_TROSAK}, CLZ78DDlg::IDC_DICTIONARY, 0,
     "Odgovor: nova rijec rjecnika", "dd", "\\xZZ"},
    {"lzw_decompression", kMethodLZW, Direction::Decompression, resource::IDD_LZWD, CLZWDDlg::IDC_KORAK,
     CLZWDDlg::IDC_KORAK_NATRAG, CLZWDDlg::IDC_DO_KRAJA, CLZWDDlg::IDC_VJEZBA, CLZWDDlg::IDC_ODGOVOR,
     CLZWDDlg::IDC_PROVJERI, CLZWDDlg::IDC_POKAZI, CLZWDDlg::IDC_REZULTAT, CLZWDDlg::IDC_BODOVI,
     {CLZWDDlg::IDC_CODE, CLZWDDlg::IDC_GENERATED, CLZWDDlg::IDC_TROSAK}, CLZWDDlg::IDC_TABLE, 0,
     "Odgovor: znakovi koje kod dodaje", "dd", "\\xZZ"},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const ExerciseCase& c, std::ostream* os) { *os << c.name; }

// Gives the method's word for zix's command line. Anything that is neither LZ77 nor LZ78 comes out
// as "lzw", so a fourth method would need its own branch.
const char* CommandName(int method) { return method == kMethodLZ77 ? "lz77" : method == kMethodLZ78 ? "lz78" : "lzw"; }

// What the coding shows: the displays, the list with its selection, the
// match's selection.
struct Screen {
    std::vector<std::string> texts;
    std::vector<std::string> lines;
    // Stays at -1 for a dialog without a list. Both screens of a comparison come from the same
    // row, so the defaults match each other.
    int selection = -1;
    std::pair<int, int> selected{0, 0};
    // The defaulted comparison takes in every member, so a field added here joins all the "nothing
    // changed" checks at once, provided ScreenOf fills it.
    bool operator==(const Screen&) const = default;
};

// The list goes in as a count and the match's selection not at all. Two screens that differ just
// there are unequal although they print alike.
void PrintTo(const Screen& screen, std::ostream* os) {
    for (const std::string& text : screen.texts) *os << "[" << text << "] ";
    *os << screen.lines.size() << " lines, selected " << screen.selection;
}

// Reads the texts in the order of c.displays, so two results can be compared only when they come
// from the same row. The dialog must still be open, which is why the tests call this from inside
// their scripts.
Screen ScreenOf(const toolkit::Dialog& dialog, const ExerciseCase& c) {
    Screen screen;
    for (const int id : c.displays) screen.texts.push_back(guitest::Text(dialog, id));
    if (c.list != 0) {
        screen.lines = guitest::ListLines(dialog, c.list);
        screen.selection = guitest::ListSelection(dialog, c.list);
    }
    if (c.selectedEdit != 0) screen.selected = guitest::Selection(dialog, c.selectedEdit);
    return screen;
}

// Every file of a folder, by name.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    // Subfolders are passed over. With the name as key and the bytes as value, comparing two such
    // maps finds a missing file, an extra one and a changed byte alike, whatever order the folder
    // is listed in.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().filename().string()] = testsupport::ReadFileBytes(entry.path().string());
    }
    return files;
}

// What a student types for `step`: the record as the dialog shows it, or the
// characters the decoding step adds (its new entry).
std::string TypedAnswer(const exercise::ExpectedStep& step) {
    // Compression is answered with the whole record, decompression with step.answer(), because
    // there the record is what the dialog gives and the characters are what it asks for.
    return step.direction == Direction::Compression ? step.record : step.answer();
}

// SetUp works out m_key from the same input the dialog will get, and the tests take their right
// answers and expected messages from it. m_source lives for the whole test, while each Run gets an
// output folder from its caller, so several runs in one test can be compared.
class ExerciseIn : public ::testing::TestWithParam<ExerciseCase> {
protected:
    void SetUp() override {
        const ExerciseCase& c = GetParam();
        m_source.write("ulaz.txt", kText);
        if (c.direction == Direction::Decompression) {
            // The input of a decompression dialog is made by zix itself from kText. This has to
            // come before the key, which is read from the finished ulaz.zix. A fatal failure in
            // SetUp keeps the test body from running.
            std::ostringstream out;
            std::ostringstream err;
            ASSERT_EQ(zix::RunProgram({"-c", CommandName(c.method), m_source.file("ulaz.txt"), m_source.file("ulaz.zix")}, out, err), 0)
                << err.str();
            m_key = exercise::DecompressionKey(c.method, m_source.file("ulaz.zix"));
        } else {
            m_key = exercise::CompressionKey(c.method, m_source.file("ulaz.txt"), kText);
        }
        ASSERT_TRUE(m_key.problem.empty()) << m_key.problem;
        // The tests index steps 0 and 1 and press "Korak" three times for reference. A fourth step
        // guarantees that none of those presses is the last one, which may end the dialog and
        // leave no screen to read.
        ASSERT_GE(m_key.steps.size(), 4U);
    }

    // Runs the case's dialog with its outputs in `folder` and `script`
    // inside its modal loop; a dialog still open afterwards is cancelled.
    void Run(const std::filesystem::path& folder, const std::function<void(toolkit::Dialog&)>& script) {
        const ExerciseCase& c = GetParam();
        CurrentDirectory here(folder);
        const std::string out = folder.string() + "/";
        guitest::ModalScripts scripts;
        // Registered before DoModal, which does not return until the dialog ends. Capturing by
        // reference is sound because the script runs inside that call, while the locals of Run are
        // still alive.
        scripts.When(c.templateId, [&](toolkit::Dialog& running) {
            // LZ78 and LZW compress a typed text, so it is entered here before every script. LZ77
            // gets ulaz.txt by name below, and the decompression dialogs load ulaz.zix.
            if (c.direction == Direction::Compression && c.method != kMethodLZ77) {
                guitest::TypeText(running, c.method == kMethodLZ78 ? int{CLZ78KDlg::IDC_INPUT} : int{CLZWDlg::IDC_INPUT}, kText);
            }
            script(running);
            // A result of 0 is taken to mean that nothing has ended the dialog yet. A failed
            // ASSERT in a script returns from the script alone, so this line is still reached and
            // DoModal can return instead of hanging the test.
            if (running.GetResult() == 0) running.EndDialog(toolkit::IDCANCEL);
        });
        switch (c.templateId) {
        case resource::IDD_LZ77K: {
            CLZ77KDlg dialog;
            dialog.m_strInFolder = m_source.path().string() + "/";
            dialog.m_strInFile = "ulaz.txt";
            dialog.m_nWindowSize = fileformat::kLZ77DefaultWindowSize;
            dialog.m_nBufferSize = fileformat::kLZ77DefaultBufferSize;
            // The folder, file name and both sizes are set before this call. If it fails, the
            // ASSERT leaves Run before DoModal and the script never runs. LZ77 takes the output
            // folder as its last argument, the other two as their first.
            ASSERT_TRUE(dialog.PrepareFiles(false, true, out));
            dialog.DoModal();
            break;
        }
        case resource::IDD_LZ78K: {
            CLZ78KDlg dialog;
            dialog.PrepareFiles(out, true, true);
            dialog.DoModal();
            break;
        }
        case resource::IDD_LZW: {
            CLZWDlg dialog;
            dialog.PrepareFiles(out, true, true);
            dialog.DoModal();
            break;
        }
        // The decompression dialogs are given no output folder, which is why the tests compare
        // written files for compression alone.
        default: RunDecompression(c.templateId); break;
        }
    }

    void RunDecompression(int templateId) {
        const std::string file = m_source.file("ulaz.zix");
        // A generic lambda, because the three dialog classes are used through the same member
        // names. The file name must be set before LoadFile, and a failed load returns from the
        // lambda before DoModal.
        const auto run = [&file](auto& dialog) {
            dialog.m_strFile = file;
            ASSERT_TRUE(dialog.LoadFile());
            dialog.DoModal();
        };
        if (templateId == resource::IDD_LZ77D) {
            CLZ77DdLG dialog;
            run(dialog);
        } else if (templateId == resource::IDD_LZ78D) {
            CLZ78DDlg dialog;
            run(dialog);
        } else {
            // Takes every template id not named above, so a further decompression dialog needs a
            // branch before this one.
            CLZWDDlg dialog;
            run(dialog);
        }
    }

    // The screen after `presses` of "Korak" in a dialog without an exercise.
    Screen PlainScreen(std::size_t presses) {
        TempDir folder;
        Screen screen;
        Run(folder.path(), [&](toolkit::Dialog& running) {
            for (std::size_t press = 0; press < presses; ++press) guitest::Click(running, GetParam().korak);
            screen = ScreenOf(running, GetParam());
        });
        return screen;
    }

    // Answers through the button; the keyboard test presses Return in the field instead, so the
    // two ways are each covered.
    void Answer(toolkit::Dialog& dialog, const std::string& typed) {
        guitest::TypeText(dialog, GetParam().answer, typed);
        guitest::Click(dialog, GetParam().provjeri);
    }
    // Steps count from 0 here and from 1 in the dialog's messages: steps[0] is the one announced
    // as "Korak 1".
    void AnswerStep(toolkit::Dialog& dialog, std::size_t step) { Answer(dialog, TypedAnswer(m_key.steps[step])); }

    TempDir m_source;
    exercise::StepKey m_key;
    guitest::MessageBoxRecorder m_boxes;
};

// A mnemonic such as Alt+V fires only in the active window, so this has to come before the first
// key. If the window has not become active within two seconds, it is made the active one directly
// through QApplication.
void Activate(toolkit::Dialog& dialog) {
    QDialog* window = toolkit::DialogAccess::Window(dialog);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 2000)) QApplication::setActiveWindow(window);
}

// Keys are sent to whatever holds the focus and not to a chosen control, so a focus that went
// astray shows up as a failed test.
QWidget* Focused(toolkit::Dialog& dialog) { return toolkit::DialogAccess::Window(dialog)->focusWidget(); }

TEST_P(ExerciseIn, DoneByKeyboardAloneItShowsAndWritesWhatKorakDoes) {
    const ExerciseCase& c = GetParam();
    // Short of the last step, which may end the dialog.
    const std::size_t steps = m_key.steps.size() - 1;
    const Screen plain = PlainScreen(steps);
    TempDir plainFolder;
    if (c.direction == Direction::Compression) {
        Run(plainFolder.path(), [&](toolkit::Dialog& running) {
            // Presses until the dialog ends or the button is disabled, so the whole coding is
            // written out. The limit of 200 keeps a button that never rests from looping forever.
            for (int press = 0; press < 200 && running.GetResult() == 0 && guitest::IsEnabled(running, c.korak); ++press) {
                guitest::Click(running, c.korak);
            }
        });
    }
    TempDir folder;
    Screen exercised;
    Run(folder.path(), [&](toolkit::Dialog& running) {
        Activate(running);
        // Starts from "Korak", so that reaching the answer field in the first round is the work of
        // the mnemonic alone.
        guitest::FocusControl(running, c.korak);
        // A mnemonic clicks its button a moment later, as a press of the mouse.
        QTest::keyClick(Focused(running), Qt::Key_V, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return guitest::IsChecked(running, c.vjezba); }, 2000));
        EXPECT_FALSE(guitest::IsEnabled(running, c.korak));
        for (std::size_t step = 0; step < steps; ++step) {
            // Nothing in the loop sets the focus. After each Return the dialog itself must have it
            // back in the answer field, or the next answer would be typed elsewhere.
            ASSERT_EQ(guitest::FocusedControl(running), c.answer) << "step " << step + 1;
            // fromLatin1 turns each byte into exactly one character, so a byte above 127 is not
            // joined with its neighbours as UTF-8 decoding would do.
            QTest::keyClicks(Focused(running), QString::fromLatin1(TypedAnswer(m_key.steps[step])));
            QTest::keyClick(Focused(running), Qt::Key_Return);
            ASSERT_EQ(guitest::Text(running, c.result), "Tocno") << "step " << step + 1;
        }
        // Taken before the last answer, after as many steps as plain had presses. With ten steps
        // in the key, both screens stand after the ninth.
        exercised = ScreenOf(running, c);
        EXPECT_EQ(guitest::Text(running, c.score), "Tocno: " + std::to_string(steps) + " od " + std::to_string(steps) +
                                                       "; pokazano: 0; pokusaja: " + std::to_string(steps));
        // The last step, and then the press that ends the coding.
        QTest::keyClicks(Focused(running), QString::fromLatin1(TypedAnswer(m_key.steps.back())));
        QTest::keyClick(Focused(running), Qt::Key_Return);
        // The last answer may already have ended the dialog, and then there are no controls left
        // to check. The screen was saved above, so the comparisons after Run still hold.
        if (running.GetResult() != 0) return;
        EXPECT_EQ(guitest::Text(running, c.result), "Tocno. Vjezba je gotova.");
        EXPECT_FALSE(guitest::IsEnabled(running, c.answer));
        // The files are compared with those of a run pressed to its end, so this coding has to be
        // brought to its end too. Three presses are the upper limit.
        for (int press = 0; press < 3 && running.GetResult() == 0 && guitest::IsEnabled(running, c.korak); ++press) {
            guitest::Click(running, c.korak);
        }
    });
    EXPECT_EQ(exercised, plain);
    if (c.direction == Direction::Compression) {
        const auto files = FilesIn(folder.path());
        // Without this, two empty folders would compare equal and the next check would prove
        // nothing.
        EXPECT_FALSE(files.empty());
        EXPECT_EQ(files, FilesIn(plainFolder.path()));
    }
}

TEST_P(ExerciseIn, AWrongOrUnreadableAnswerChangesNothing) {
    const ExerciseCase& c = GetParam();
    TempDir folder;
    Run(folder.path(), [&](toolkit::Dialog& running) {
        guitest::Click(running, c.vjezba);
        EXPECT_EQ(guitest::Text(running, c.result), "Korak 1: " + exercise::AnswerForm(m_key.steps[0]) + ".");
        // One right answer first, so the wrong one meets the second step, for which c.wrong was
        // chosen, and the coding already has something that could be changed by mistake.
        AnswerStep(running, 0);
        const Screen before = ScreenOf(running, c);
        const auto files = FilesIn(folder.path());

        Answer(running, c.wrong);
        EXPECT_EQ(ScreenOf(running, c), before);
        EXPECT_EQ(FilesIn(folder.path()), files);
        const std::string verdict = guitest::Text(running, c.result);
        // rfind with position 0 can match only at the very start, so it returns 0 exactly when the
        // verdict begins with these words. The whole verdict is compared on the next line.
        EXPECT_EQ(verdict.rfind("Netocno: pogres", 0), 0U) << verdict;
        EXPECT_EQ(verdict, exercise::Check(m_key.steps[1], c.wrong).Text());
        // Kept to be mended, and selected, so that typing replaces it.
        EXPECT_EQ(guitest::Text(running, c.answer), c.wrong);
        EXPECT_EQ(guitest::Selection(running, c.answer), std::make_pair(0, static_cast<int>(std::string(c.wrong).size())));
        // The second number counts finished steps, so the step still being asked for is left out:
        // one right of one, after two tries.
        EXPECT_EQ(guitest::Text(running, c.score), "Tocno: 1 od 1; pokazano: 0; pokusaja: 2");

        Answer(running, c.unreadable);
        EXPECT_EQ(ScreenOf(running, c), before);
        EXPECT_EQ(guitest::Text(running, c.result), "Ne razumijem odgovor: " + exercise::AnswerForm(m_key.steps[1]));
        // An answer that cannot be read is no try, so the count stays at 2.
        EXPECT_EQ(guitest::Text(running, c.score), "Tocno: 1 od 1; pokazano: 0; pokusaja: 2");

        // Korak rests while a step is asked for.
        guitest::Click(running, c.korak);
        EXPECT_EQ(ScreenOf(running, c), before);
    });
}

TEST_P(ExerciseIn, TheScoreCountsRightShownAndTriesAndKorakNatragTakesItsStepsScore) {
    const ExerciseCase& c = GetParam();
    // The references are made before the exercise opens, each in a dialog that has come and gone,
    // so one dialog runs at a time.
    const Screen afterTwo = PlainScreen(2);
    const Screen afterThree = PlainScreen(3);
    TempDir folder;
    Run(folder.path(), [&](toolkit::Dialog& running) {
        guitest::Click(running, c.vjezba);
        AnswerStep(running, 0);
        Answer(running, c.wrong);
        AnswerStep(running, 1);
        guitest::Click(running, c.pokazi);
        EXPECT_EQ(guitest::Text(running, c.result).rfind("Pokazano: ", 0), 0U);
        EXPECT_EQ(ScreenOf(running, c), afterThree);
        // Three steps are finished. The first was right at once. The second came right after a
        // wrong try, so it counts as finished but not as right. The third was shown, which adds no
        // try: 1 + 2 + 0 = 3.
        EXPECT_EQ(guitest::Text(running, c.score), "Tocno: 1 od 3; pokazano: 1; pokusaja: 3");

        guitest::Click(running, c.natrag);
        EXPECT_EQ(ScreenOf(running, c), afterTwo);
        // Taking back the shown step removes it from the finished and the shown ones. The tries
        // stay at 3, because that step had none.
        EXPECT_EQ(guitest::Text(running, c.score), "Tocno: 1 od 2; pokazano: 0; pokusaja: 3");
        guitest::Click(running, c.natrag);
        // The second step leaves together with both its tries, 3 - 2 = 1. Its wrong answer is
        // forgotten, so when the step is answered right below it counts as right at once: 2 of 2
        // after 2 tries.
        EXPECT_EQ(guitest::Text(running, c.score), "Tocno: 1 od 1; pokazano: 0; pokusaja: 1");
        // The step taken back is asked for again.
        AnswerStep(running, 1);
        EXPECT_EQ(guitest::Text(running, c.result), "Tocno");
        EXPECT_EQ(ScreenOf(running, c), afterTwo);
        EXPECT_EQ(guitest::Text(running, c.score), "Tocno: 2 od 2; pokazano: 0; pokusaja: 2");

        // "Do kraja" ends the exercise and shows the rest.
        guitest::Click(running, c.doKraja);
        if (running.GetResult() != 0) return;
        EXPECT_FALSE(guitest::IsChecked(running, c.vjezba));
        EXPECT_EQ(guitest::Text(running, c.result), "Vjezba je zavrsena; ostatak je prikazan.");
        EXPECT_FALSE(guitest::IsEnabled(running, c.answer));
    });
}

TEST_P(ExerciseIn, VerdictsHintsAndScoresAreHeard) {
    const ExerciseCase& c = GetParam();
    TempDir folder;
    Run(folder.path(), [&](toolkit::Dialog& running) {
        QWidget* result = toolkit::DialogAccess::ControlWidget(running, c.result);
        QWidget* score = toolkit::DialogAccess::ControlWidget(running, c.score);
        std::vector<std::string> heard;
        // The recorder writes to heard, a local of this script, so the previous one is put back
        // before the script ends. Events are matched by widget, which keeps name changes of other
        // controls out of the list.
        const auto previous = toolkit::SetAnnouncementRecorder([&](QAccessibleEvent& event) {
            if (event.type() != QAccessible::NameChanged) return;
            if (event.object() != result && event.object() != score) return;
            QAccessibleInterface* shown = event.accessibleInterface();
            // The name is read while the event is being delivered, so each entry is what an
            // assistive tool would find at that moment and not the final text.
            if (shown != nullptr) heard.push_back(shown->text(QAccessible::Name).toStdString());
        });
        guitest::Click(running, c.vjezba);
        AnswerStep(running, 0);
        Answer(running, c.wrong);
        Answer(running, c.wrong);  // the same verdict again is heard again
        toolkit::SetAnnouncementRecorder(previous);
        const std::string wrong = exercise::Check(m_key.steps[1], c.wrong).Text();
        // Four actions, each heard as its verdict or hint and then the score, make eight entries.
        // The order counts as well, since the vectors are compared as wholes.
        const std::vector<std::string> expected{
            "Korak 1: " + exercise::AnswerForm(m_key.steps[0]) + ".",
            "Tocno: 0 od 0; pokazano: 0; pokusaja: 0",
            "Tocno",
            "Tocno: 1 od 1; pokazano: 0; pokusaja: 1",
            wrong,
            "Tocno: 1 od 1; pokazano: 0; pokusaja: 2",
            wrong,
            "Tocno: 1 od 1; pokazano: 0; pokusaja: 3",
        };
        std::vector<std::string> spoken;
        for (const std::string& text : heard) {
            // An empty name gives a listener nothing to hear, so such events are dropped before
            // the comparison.
            if (!text.empty()) spoken.push_back(text);
        }
        EXPECT_EQ(spoken, expected);
    });
}

TEST_P(ExerciseIn, TheAnswerFieldSaysWhatToTypeAndTheNewControlsHaveKeysOfTheirOwn) {
    const ExerciseCase& c = GetParam();
    TempDir folder;
    Run(folder.path(), [&](toolkit::Dialog& running) {
        EXPECT_EQ(guitest::AccessibleName(running, c.answer), c.fieldName);
        EXPECT_FALSE(guitest::IsEnabled(running, c.answer));
        EXPECT_FALSE(guitest::IsEnabled(running, c.provjeri));
        EXPECT_FALSE(guitest::IsEnabled(running, c.pokazi));
        guitest::Click(running, c.vjezba);
        EXPECT_EQ(guitest::FocusedControl(running), c.answer);
        EXPECT_EQ(guitest::AccessibleName(running, c.answer), AnswerFieldName(m_key.steps[0]));
        AnswerStep(running, 0);
        // LZW's decoding makes its first entry at its second code.
        EXPECT_EQ(guitest::AccessibleName(running, c.answer), AnswerFieldName(m_key.steps[1]));
    });
    const toolkit::DialogTemplate* shape = toolkit::FindDialogTemplate(c.templateId);
    ASSERT_NE(shape, nullptr);
    std::set<char> keys;
    std::size_t lastOld = 0;
    // Starts one past the last index, so the first exercise control found always lowers it.
    std::size_t firstNew = shape->controls.size();
    for (std::size_t index = 0; index < shape->controls.size(); ++index) {
        const toolkit::ControlTemplate& control = shape->controls[index];
        const std::size_t amp = control.text.find('&');
        if (amp != std::string::npos && amp + 1 < control.text.size()) {
            // The letter after '&' is the control's key. It is lowered first because Alt+V does
            // not depend on case, and insert reports false for a letter already in the set, which
            // names the second control to claim it. The cast keeps a negative char from reaching
            // tolower.
            EXPECT_TRUE(keys.insert(static_cast<char>(std::tolower(static_cast<unsigned char>(control.text[amp + 1])))).second)
                << control.text;
        }
        const bool exerciseControl = control.id >= 1300 && control.id < 1400;
        if (exerciseControl) firstNew = std::min(firstNew, index);
        // The label of the answer field has an id outside the range but belongs with the new
        // controls, so it must not count as an old one.
        if (!exerciseControl && control.labelFor != c.answer) lastOld = index;
    }
    for (const char key : {'v', 'g', 'p', 'a'}) EXPECT_TRUE(keys.count(key)) << key;
    EXPECT_LT(lastOld, firstNew);  // after the described controls on Tab's road
}

// The row's name becomes part of the test's name, so it has to be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(StepDialogs, ExerciseIn, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

// "Novi zadatak" in the dialogs of a typed text.
struct TaskCase {
    const char* name;
    int method;
    // Hides the dialog's class behind a function that takes the script, because RunTyped is a
    // template and the rows need one common type.
    std::function<void(const std::function<void(toolkit::Dialog&)>&)> run;
    int input, noviZadatak, zadatak, vjezba, answer, korak, score;
};

// For dialogs whose text is typed; the script has to type it, as nothing is entered here. Both
// output switches are false, unlike in Run. The locals are destroyed in reverse order, so the
// dialog is gone before its folder.
template <typename Dialog>
void RunTyped(int templateId, const std::function<void(toolkit::Dialog&)>& script) {
    TempDir folder;
    CurrentDirectory here(folder.path());
    Dialog dialog;
    dialog.PrepareFiles(folder.path().string() + "/", false, false);
    guitest::ModalScripts scripts;
    scripts.When(templateId, [&](toolkit::Dialog& running) {
        script(running);
        if (running.GetResult() == 0) running.EndDialog(toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

const TaskCase kTaskCases[] = {
    {"lz78", kMethodLZ78, [](const auto& script) { RunTyped<CLZ78KDlg>(resource::IDD_LZ78K, script); }, CLZ78KDlg::IDC_INPUT,
     CLZ78KDlg::IDC_NOVI_ZADATAK, CLZ78KDlg::IDC_ZADATAK, CLZ78KDlg::IDC_VJEZBA, CLZ78KDlg::IDC_ODGOVOR, CLZ78KDlg::IDC_KORAK,
     CLZ78KDlg::IDC_BODOVI},
    {"lzw", kMethodLZW, [](const auto& script) { RunTyped<CLZWDlg>(resource::IDD_LZW, script); }, CLZWDlg::IDC_INPUT,
     CLZWDlg::IDC_NOVI_ZADATAK, CLZWDlg::IDC_ZADATAK, CLZWDlg::IDC_VJEZBA, CLZWDlg::IDC_ODGOVOR, CLZWDlg::IDC_KORAK,
     CLZWDlg::IDC_BODOVI},
};

void PrintTo(const TaskCase& c, std::ostream* os) { *os << c.name; }

class NewTaskIn : public ::testing::TestWithParam<TaskCase> {};

TEST_P(NewTaskIn, BringsTheTextOfZixGOfTheSameNumberAndStartsTheExercise) {
    const TaskCase& c = GetParam();
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(zix::RunProgram({"-g", CommandName(c.method), "4711"}, out, err), 0);
    // Pins the number the dialog will draw to the one just given to zix -g, so the two texts can
    // be compared. The old source is put back at the end, even after a failed ASSERT in the
    // script, since that leaves only the script.
    const TaskNumberSource before = SetTaskNumberSource([] { return std::uint64_t{4711}; });
    c.run([&](toolkit::Dialog& running) {
        // The field is filled first, so the new task has to replace a text and not merely fill an
        // empty field.
        guitest::TypeText(running, c.input, "aaaa");
        Activate(running);
        guitest::FocusControl(running, c.korak);
        QTest::keyClick(Focused(running), Qt::Key_Z, Qt::AltModifier);
        // The click of the mnemonic arrives later, so the checks wait for the check box, which the
        // new task ticks by itself.
        ASSERT_TRUE(QTest::qWaitFor([&] { return guitest::IsChecked(running, c.vjezba); }, 2000));
        EXPECT_EQ(guitest::Text(running, c.input), out.str());
        EXPECT_EQ(guitest::Text(running, c.zadatak), "Zadatak 4711");
        EXPECT_TRUE(guitest::IsChecked(running, c.vjezba));
        EXPECT_TRUE(guitest::IsReadOnly(running, c.input));
        EXPECT_EQ(guitest::FocusedControl(running), c.answer);
        // The steps are the new text's.
        const exercise::StepKey key = exercise::CompressionKey(c.method, "", out.str());
        // The record is worked out from zix's text. If the dialog were still coding "aaaa" or some
        // other text, the score below would in general not come out right.
        QTest::keyClicks(Focused(running), QString::fromLatin1(key.steps[0].record));
        QTest::keyClick(Focused(running), Qt::Key_Return);
        EXPECT_EQ(guitest::Text(running, c.score), "Tocno: 1 od 1; pokazano: 0; pokusaja: 1");
        // No new task once the coding has begun.
        EXPECT_FALSE(guitest::IsEnabled(running, c.noviZadatak));
    });
    SetTaskNumberSource(before);
}

INSTANTIATE_TEST_SUITE_P(TypedText, NewTaskIn, ::testing::ValuesIn(kTaskCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A character typed or pasted as the symbol a display draws for it counts
// as its byte: the visible blank is the blank.
TEST(ExerciseAnswer, TheDisplaySymbolsCountAsTheirBytes) {
    RunTyped<CLZ78KDlg>(resource::IDD_LZ78K, [](toolkit::Dialog& running) {
        // Coded as (0,a), then (0,blank), then (1,b). The second record is the one whose character
        // the display draws as a symbol.
        guitest::TypeText(running, CLZ78KDlg::IDC_INPUT, "a ab");
        guitest::Click(running, CLZ78KDlg::IDC_VJEZBA);
        guitest::TypeText(running, CLZ78KDlg::IDC_ODGOVOR, "(0,a)");
        guitest::Click(running, CLZ78KDlg::IDC_PROVJERI);
        guitest::TypeText(running, CLZ78KDlg::IDC_ODGOVOR, "(0,");
        // The symbol typed as a key that gives it, as a keyboard layout would.
        QWidget* field = toolkit::DialogAccess::ControlWidget(running, CLZ78KDlg::IDC_ODGOVOR);
        // A text field inserts the text an event carries and not its key code, so an unknown key
        // with U+2423 as its text is enough.
        QKeyEvent symbol(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x2423)));
        QApplication::sendEvent(field, &symbol);
        QTest::keyClicks(field, ")");
        guitest::Click(running, CLZ78KDlg::IDC_PROVJERI);
        EXPECT_EQ(guitest::Text(running, CLZ78KDlg::IDC_REZULTAT), "Tocno");
        EXPECT_EQ(guitest::Text(running, CLZ78KDlg::IDC_OUTPUT), "0   ");
    });
}

}  // namespace

namespace {

// The steps are worked out beforehand, so an exercise is for the short
// inputs of zix -k's step tables; a longer one leaves the check box off.
TEST(ExerciseAnswer, ATextLongerThanAStepTableIsRefused) {
    RunTyped<CLZWDlg>(resource::IDD_LZW, [](toolkit::Dialog& running) {
        // One character over the limit here and exactly 256 below, so both sides of the boundary
        // are held.
        guitest::TypeText(running, CLZWDlg::IDC_INPUT, std::string(257, 'a'));
        guitest::Click(running, CLZWDlg::IDC_VJEZBA);
        EXPECT_FALSE(guitest::IsChecked(running, CLZWDlg::IDC_VJEZBA));
        EXPECT_EQ(guitest::Text(running, CLZWDlg::IDC_REZULTAT), "Vjezba je za kratke nizove: najvise 256 znakova.");
        EXPECT_FALSE(guitest::IsEnabled(running, CLZWDlg::IDC_ODGOVOR));
        EXPECT_TRUE(guitest::IsEnabled(running, CLZWDlg::IDC_KORAK));
        // The same dialog is used again: a refusal must leave nothing behind that would stop a
        // shorter text from being accepted.
        guitest::TypeText(running, CLZWDlg::IDC_INPUT, std::string(256, 'a'));
        guitest::Click(running, CLZWDlg::IDC_VJEZBA);
        EXPECT_TRUE(guitest::IsChecked(running, CLZWDlg::IDC_VJEZBA));
        EXPECT_EQ(guitest::Text(running, CLZWDlg::IDC_REZULTAT), "Korak 1: upisite kod (broj).");
    });
}

TEST(ExerciseAnswer, AFileLongerThanAStepTableIsRefusedBeforeItsStepsAreWorkedOut) {
    TempDir folder;
    folder.write("dugi.txt", std::string(300, 'a'));
    CLZ77KDlg dialog;
    dialog.m_strInFolder = folder.path().string() + "/";
    dialog.m_strInFile = "dugi.txt";
    dialog.m_nWindowSize = fileformat::kLZ77DefaultWindowSize;
    dialog.m_nBufferSize = fileformat::kLZ77DefaultBufferSize;
    // The 300 characters come from the file and nothing is typed, so the limit has to hold for
    // this way of input too.
    ASSERT_TRUE(dialog.PrepareFiles(false, false, folder.path().string() + "/"));
    guitest::ModalScripts scripts;
    scripts.When(resource::IDD_LZ77K, [](toolkit::Dialog& running) {
        guitest::Click(running, CLZ77KDlg::IDC_VJEZBA);
        EXPECT_FALSE(guitest::IsChecked(running, CLZ77KDlg::IDC_VJEZBA));
        EXPECT_EQ(guitest::Text(running, CLZ77KDlg::IDC_REZULTAT), "Vjezba je za kratke nizove: najvise 256 znakova.");
        EXPECT_TRUE(guitest::IsEnabled(running, CLZ77KDlg::IDC_KORAK));
        // This test opens its dialog without Run or RunTyped, so the script must end it itself or
        // DoModal would not return.
        running.EndDialog(toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

}  // namespace
