// The step dialogs' "Korak natrag" and "Do kraja" pressed like a user does:
// after any sequence of presses a dialog shows what a dialog of the same
// input that was only pressed forward shows after as many presses (every
// field, the list with its selection, the buttons, the cost line), and its
// files hold the same bytes. "Do kraja" shows what Korak shows at the end,
// with the same message. Then the new controls' texts, names and keys.

#include <gtest/gtest.h>

#include <QTest>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "CurrentDirectory.h"
#include "FileSizeLimit.h"
#include "GuiTest.h"
#include "LZ77KDlg.h"
#include "LZ78KDlg.h"
#include "LZWDlg.h"
#include "QtAccess.h"
#include "Resource.h"
#include "SeamRecorder.h"
#include "TempDir.h"

namespace {

using testsupport::CurrentDirectory;
using testsupport::TempDir;
using dialogbase::MessageBoxCall;
using dialogbase::MessageIcon;

// The controls of one step dialog; 0 where the dialog has none.
struct StepControls {
    // Doubles as the key under which a test registers its script for the modal dialog, so it must
    // be the template that the dialog class really opens.
    int templateId;
    int korak;
    int natrag;
    int doKraja;
    int trosak;
    int trosakLabel;
    // Is 0 for LZ77, which has no table to clear; ViewOf skips a zero id here, as it does for
    // `list` and `selectedEdit`.
    int obrisi;
    int input;  // the typed text (LZ78, LZW) or the whole buffer (LZ77)
    std::vector<int> fields;  // every other field and value static
    int list;
    int selectedEdit;  // an edit whose selection counts (LZ77's coded part)
};

// The ids are matched to the fields of StepControls by position alone. They are plain ints, so two
// swapped ids would still compile and the tests would then press or read the wrong control.
const StepControls kLZ78Controls{resource::IDD_LZ78K,           resource::IDC_LZ78K_KORAK,
                                 resource::IDC_LZ78K_KORAK_NATRAG, resource::IDC_LZ78K_DO_KRAJA,
                                 resource::IDC_LZ78K_TROSAK,       resource::IDC_LZ78K_TROSAK_LABEL,
                                 resource::IDC_LZ78K_OBRISI_TABLICU, resource::IDC_LZ78K_INPUT,
                                 {resource::IDC_LZ78K_REMAINING, resource::IDC_LZ78K_OUTPUT},
                                 resource::IDC_LZ78K_DICTIONARY, 0};

const StepControls kLZWControls{resource::IDD_LZW,           resource::IDC_LZW_KORAK,
                                resource::IDC_LZW_KORAK_NATRAG, resource::IDC_LZW_DO_KRAJA,
                                resource::IDC_LZW_TROSAK,       resource::IDC_LZW_TROSAK_LABEL,
                                resource::IDC_LZW_OBRISI_TABLICU, resource::IDC_LZW_INPUT,
                                {resource::IDC_LZW_REMAINING, resource::IDC_LZW_OUTPUT},
                                resource::IDC_LZW_DICTIONARY, 0};

// LZ77 has neither a table to clear nor a list, hence the two zeros. Its coded part is listed
// twice: among the fields for its text, and last for its selection.
const StepControls kLZ77Controls{resource::IDD_LZ77K,
                                 resource::IDC_LZ77K_KORAK,
                                 resource::IDC_LZ77K_KORAK_NATRAG,
                                 resource::IDC_LZ77K_DO_KRAJA,
                                 resource::IDC_LZ77K_TROSAK,
                                 resource::IDC_LZ77K_TROSAK_LABEL,
                                 0,
                                 resource::IDC_LZ77K_INPUT,
                                 {resource::IDC_LZ77K_CODED, resource::IDC_LZ77K_LOOKAHEAD, resource::IDC_LZ77K_OUTPUT},
                                 0,
                                 resource::IDC_LZ77K_CODED};

// Everything the dialog shows, and the bytes of the files in `folder`.
std::string ViewOf(const toolkit::Dialog& dialog, const StepControls& c, const std::filesystem::path& folder) {
    // The whole view is one string, so a single comparison covers everything. The control ids are
    // written in as well, which lets a failed comparison show which control differs.
    std::ostringstream view;
    for (const int id : {c.korak, c.natrag, c.doKraja, c.obrisi}) {
        if (id != 0) view << "enabled " << id << " " << guitest::IsEnabled(dialog, id) << "\n";
    }
    view << "input [" << guitest::Text(dialog, c.input) << "] read-only " << guitest::IsReadOnly(dialog, c.input) << "\n";
    for (const int id : c.fields) view << id << " [" << guitest::Text(dialog, id) << "]\n";
    view << "cost [" << guitest::Text(dialog, c.trosak) << "]\n";
    if (c.list != 0) {
        for (const std::string& line : guitest::ListLines(dialog, c.list)) view << "line " << line << "\n";
        view << "selected line " << guitest::ListSelection(dialog, c.list) << "\n";
    }
    if (c.selectedEdit != 0) {
        const auto [start, end] = guitest::Selection(dialog, c.selectedEdit);
        // An empty selection is left out, so two views that differ only in where the caret stands
        // in this edit still count as equal.
        if (start != end) view << "selected " << start << ".." << end << "\n";
    }
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // Only the file name is written, not the path, because the two runs being compared write
        // to different folders.
        view << file.path().filename().string() << " [" << testsupport::ReadFileBytes(file.path().string()) << "]\n";
    }
    return view.str();
}

// The three buttons as a test presses them: one step forward, one step back, and on to the end.
enum class Press { Korak, Natrag, DoKraja };

// To the end, all the way back, half-way, to the end again, back over the
// end, then presses at random.
std::vector<Press> PressesFor(std::size_t presses) {
    std::vector<Press> sequence(1, Press::DoKraja);
    // One press more than there are steps to take back, so the last one lands on the start and
    // must change nothing. With 4 presses the fixed part is: to the end, 5 back, 2 forward, to the
    // end, 3 back, 1 forward; 12 random presses follow.
    sequence.insert(sequence.end(), presses + 1, Press::Natrag);
    sequence.insert(sequence.end(), presses / 2, Press::Korak);
    sequence.push_back(Press::DoKraja);
    sequence.insert(sequence.end(), 3, Press::Natrag);
    sequence.push_back(Press::Korak);
    // The seed is fixed and the raw generator output is used without a distribution, so each run
    // of the test presses the same sequence and a press number in a failure can be found again.
    std::mt19937 random(3);
    for (std::size_t i = 0; i < 2 * presses + 4; ++i) {
        const auto pick = random() % 9;
        // Of the nine values 0 goes to the end, 1 to 4 step forward and 5 to 8 step back, so
        // forward and back are equally likely.
        sequence.push_back(pick == 0 ? Press::DoKraja : pick <= 4 ? Press::Korak : Press::Natrag);
    }
    return sequence;
}

// One input for a dictionary method. `controls` also decides which dialog class the test runs,
// through its template id.
struct DictionaryCase {
    const char* name;
    const StepControls* controls;
    std::string input;
    // True when the text is typed into the dialog's input field; false when SetUp writes it to
    // in/ulaz.txt and the dialog gets the file's name.
    bool typed;
    std::size_t sizeLimit;  // 0, or the size past which a file cannot grow
};

// GoogleTest finds this function by its name and argument type and prints the case with it;
// without it a failure would show the bytes of the struct.
void PrintTo(const DictionaryCase& c, std::ostream* os) { *os << c.name; }

// The zero byte is added as a string of its own because a literal converted to std::string would
// end there. The names become test names, so they must be unique and hold only letters, digits and
// underscores.
const DictionaryCase kDictionaryCases[] = {
    {"LZ78_typed_abracadabra", &kLZ78Controls, "abracadabra", true, 0},
    {"LZ78_typed_one_byte", &kLZ78Controls, "a", true, 0},
    {"LZ78_file_stops_at_zero_byte", &kLZ78Controls, "abaab" + std::string(1, '\0') + "abaab", false, 0},
    {"LZ78_writes_fail", &kLZ78Controls, "abracadabra", true, 30},
    {"LZW_typed_tobeornot", &kLZWControls, "TOBEORNOTTOBEORTOBEORNOT", true, 0},
    {"LZW_typed_one_byte", &kLZWControls, "A", true, 0},
    {"LZW_file_stops_at_zero_byte", &kLZWControls, "ABAB" + std::string(1, '\0') + "ABAB", false, 0},
    {"LZW_writes_fail", &kLZWControls, "TOBEORNOTTOBEORTOBEORNOT", true, 30},
};

// Check expects this same message for the cases that read a file, too, although its text speaks of
// a typed one.
const MessageBoxCall kTypedTextEnd{"Kraj kompresije upisanog niza", "Razivuvudu", MessageIcon::None};

// Each case gets a fixture of its own, with a new temporary directory. The forward and the pressed
// run of a case share that directory and the message recorder.
class DictionaryDialogPresses : public ::testing::TestWithParam<DictionaryCase> {
protected:
    void SetUp() override {
        // The input lies apart from both output folders, since ViewOf lists every file of an
        // output folder and would count the input among the outputs.
        for (const char* folder : {"in", "forward", "pressed"}) std::filesystem::create_directory(m_dir.path() / folder);
        if (!Case().typed) m_dir.write("in/ulaz.txt", Case().input);
    }
    const DictionaryCase& Case() const { return GetParam(); }
    const StepControls& Controls() const { return *Case().controls; }

    // Runs the method's step dialog with its outputs in `folder` (also the
    // current directory, where LZW puts a typed text's file) and hands the
    // running dialog to `script`.
    template <typename Dialog>
    void RunIn(const std::string& folder, const std::function<void(toolkit::Dialog&)>& script) {
        // Stands before the dialog and so is destroyed after it: the folder stays current for the
        // dialog's whole life, not just while it is open.
        CurrentDirectory here(m_dir.path() / folder);
        Dialog dialog;
        if (!Case().typed) {
            dialog.m_strInFolder = m_dir.file("in") + "/";
            dialog.m_strInFile = "ulaz.txt";
        }
        // The output folder comes first here, while the LZ77 dialog's PrepareFiles takes it last.
        dialog.PrepareFiles(m_dir.file(folder) + "/", true, true);
        guitest::ModalScripts scripts;
        // DoModal returns only when the dialog has closed, so everything that is to happen inside
        // it must be registered beforehand.
        scripts.When(Controls().templateId, [&](toolkit::Dialog& running) {
            // Typed before the script starts, so the view taken after no presses already holds the
            // input.
            if (Case().typed) guitest::TypeText(running, Controls().input, Case().input);
            script(running);
            // Also reached when an ASSERT in the script fails, since that returns from the script
            // alone; the dialog is closed and the test can go on.
            guitest::Click(running, toolkit::IDCANCEL);
        });
        dialog.DoModal();
    }

    // Runs the dialog twice. The first run only presses Korak and stores a view after each press,
    // so forward[k] is what k presses show. The second run presses a mixed sequence, keeps count
    // in `at` of the presses still in effect, and compares its view with forward[at] after each
    // one.
    template <typename Dialog>
    void Check() {
        // Held here rather than in the block below, so that the same limit applies to both runs
        // and their writes fail at the same sizes.
        std::unique_ptr<testsupport::FileSizeLimit> limit;
        if (Case().sizeLimit > 0) {
            limit = std::make_unique<testsupport::FileSizeLimit>(Case().sizeLimit);
            // If the limit were not in force no write would fail, and the case would test nothing
            // beyond its unlimited twin.
            ASSERT_TRUE(limit->Lowered());
        }
        std::vector<std::string> forward;
        std::vector<MessageBoxCall> lastBoxes;  // of the press that ends the run
        RunIn<Dialog>("forward", [&](toolkit::Dialog& running) {
            const std::filesystem::path folder = m_dir.path() / "forward";
            forward.push_back(ViewOf(running, Controls(), folder));
            // Korak is disabled once the run has ended, which is what stops this loop; the view of
            // the ended state is the last one stored.
            while (guitest::IsEnabled(running, Controls().korak)) {
                // Emptied before each press, so that after the loop the recorder holds only the
                // messages of the press that ended the run.
                m_boxes.Clear();
                guitest::Click(running, Controls().korak);
                forward.push_back(ViewOf(running, Controls(), folder));
            }
            lastBoxes = m_boxes.Calls();
        });
        // The start and at least two presses, even for a text of one byte.
        ASSERT_GE(forward.size(), 3U);
        // Exactly one box: in the cases where writes fail, a message about that may not wait until
        // the last press.
        EXPECT_EQ(lastBoxes, std::vector<MessageBoxCall>{kTypedTextEnd});
        const std::size_t last = forward.size() - 1;

        RunIn<Dialog>("pressed", [&](toolkit::Dialog& running) {
            const std::filesystem::path folder = m_dir.path() / "pressed";
            // The number of presses in effect, from 0 to `last`, and at the same time the index of
            // the view expected now.
            std::size_t at = 0;
            ASSERT_EQ(ViewOf(running, Controls(), folder), forward[0]);
            const std::vector<Press> sequence = PressesFor(last);
            for (std::size_t i = 0; i < sequence.size(); ++i) {
                m_boxes.Clear();
                switch (sequence[i]) {
                case Press::Korak:
                    guitest::Click(running, Controls().korak);
                    // A press at the end must change nothing, so the count stops there: with
                    // `last` 5, a press at 4 gives 5 and a press at 5 leaves 5.
                    at = std::min(at + 1, last);
                    break;
                case Press::Natrag:
                    guitest::Click(running, Controls().natrag);
                    if (at > 0) --at;
                    // A step back shows no message at all, whether it takes back the end, passes a
                    // failed write or finds nothing left to undo.
                    EXPECT_TRUE(m_boxes.Calls().empty());
                    break;
                case Press::DoKraja:
                    guitest::Click(running, Controls().doKraja);
                    // The end's message, after any write that failed on the way.
                    if (at < last) {
                        // Stops the script when there is no message, because back() on an empty
                        // vector is undefined.
                        ASSERT_FALSE(m_boxes.Calls().empty());
                        EXPECT_EQ(m_boxes.Calls().back(), kTypedTextEnd);
                    }
                    at = last;
                    break;
                }
                // Checked after every press, and the script stops at the first difference, since
                // the later views build on this one.
                ASSERT_EQ(ViewOf(running, Controls(), folder), forward[at])
                    << "press " << i << " leaves " << at << " presses made";
            }
        });
    }

    TempDir m_dir;
    guitest::MessageBoxRecorder m_boxes;
};

// The dialog class is a template argument and has to be known at compile time, so the template id
// of the case is turned into one of two calls here.
TEST_P(DictionaryDialogPresses, ShowWhatADialogPressedOnlyForwardShowsAfterAsManyPresses) {
    if (Controls().templateId == resource::IDD_LZ78K) {
        Check<CLZ78KDlg>();
    } else {
        Check<CLZWDlg>();
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, DictionaryDialogPresses, ::testing::ValuesIn(kDictionaryCases),
                         [](const auto& test) { return std::string(test.param.name); });

// An empty text: "Do kraja" asks for one as Korak does, and nothing can be
// taken back.
TEST(DictionaryDialogPresses, AnEmptyTextIsRefusedByDoKraja) {
    for (const StepControls* controls : {&kLZ78Controls, &kLZWControls}) {
        // Adds the template id to each failure inside the loop, which tells the two dialogs apart.
        SCOPED_TRACE(controls->templateId);
        guitest::MessageBoxRecorder boxes;
        guitest::ModalScripts scripts;
        scripts.When(controls->templateId, [&](toolkit::Dialog& running) {
            EXPECT_FALSE(guitest::IsEnabled(running, controls->natrag));
            EXPECT_TRUE(guitest::IsEnabled(running, controls->doKraja));
            guitest::Click(running, controls->doKraja);
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Upisi neki niz za kompresiju"});
            // The refused press has started no run: the cost stays blank and the buttons are as
            // they were before it.
            EXPECT_EQ(guitest::Text(running, controls->trosak), "");
            EXPECT_FALSE(guitest::IsEnabled(running, controls->natrag));
            EXPECT_TRUE(guitest::IsEnabled(running, controls->korak));
            guitest::Click(running, toolkit::IDCANCEL);
        });
        // Compares addresses, which is enough because the loop goes over pointers to these very
        // constants.
        if (controls == &kLZ78Controls) {
            CLZ78KDlg dialog;
            dialog.PrepareFiles("", false, false);
            dialog.DoModal();
        } else {
            CLZWDlg dialog;
            dialog.PrepareFiles("", false, false);
            dialog.DoModal();
        }
    }
}

// A text edited after the end and then a step back: the dialog shows the
// coded text again, read-only, as before the end.
TEST(DictionaryDialogPresses, ABackPressAfterTheEndShowsTheCodedTextAgain) {
    // Never read here; it is in place for the end's message that Do kraja brings up.
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
    CLZ78KDlg dialog;
    dialog.PrepareFiles("", false, false);
    scripts.When(kLZ78Controls.templateId, [&](toolkit::Dialog& running) {
        guitest::TypeText(running, kLZ78Controls.input, "abaab");
        guitest::Click(running, kLZ78Controls.doKraja);
        // The end unlocks the input field, so the text typed next replaces the coded one on
        // screen. The step back must then bring back the coded text, not the one in the field.
        EXPECT_FALSE(guitest::IsReadOnly(running, kLZ78Controls.input));
        guitest::TypeText(running, kLZ78Controls.input, "xyz");
        guitest::Click(running, kLZ78Controls.natrag);
        EXPECT_EQ(guitest::Text(running, kLZ78Controls.input), "abaab");
        EXPECT_TRUE(guitest::IsReadOnly(running, kLZ78Controls.input));
        EXPECT_TRUE(guitest::IsEnabled(running, kLZ78Controls.korak));
        // Clearing the table after the end leaves nothing to go back to.
        guitest::Click(running, kLZ78Controls.korak);
        // One step had been taken back from the end, so the Korak just above makes the end again
        // and the table is cleared in the ended state.
        guitest::Click(running, kLZ78Controls.obrisi);
        EXPECT_FALSE(guitest::IsEnabled(running, kLZ78Controls.natrag));
        EXPECT_FALSE(guitest::IsEnabled(running, kLZ78Controls.doKraja));
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

// ---- LZ77: back while the dialog is open, and Do kraja ----------------------

class LZ77DialogPresses : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"in", "forward", "pressed"}) std::filesystem::create_directory(m_dir.path() / folder);
    }

    // Runs the step dialog on `input` with its outputs in `folder`.
    int RunIn(const std::string& input, const std::string& folder, const std::function<void(toolkit::Dialog&)>& script) {
        // Written anew for each run, so the forward and the pressed run start from the same bytes.
        m_dir.write("in/ulaz.txt", input);
        CLZ77KDlg dialog;
        dialog.m_strInFile = "ulaz.txt";
        dialog.m_strInFolder = m_dir.file("in") + "/";
        dialog.m_nWindowSize = 128;
        dialog.m_nBufferSize = 256;
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void and
        // this one returns the dialog's result.
        EXPECT_TRUE(dialog.PrepareFiles(true, true, m_dir.file(folder) + "/"));
        guitest::ModalScripts scripts;
        scripts.When(kLZ77Controls.templateId, script);
        // No closing click is added after the script, unlike in the dictionary fixture: the script
        // itself must bring the run to its end, which closes the dialog with IDOK.
        return dialog.DoModal();
    }

    std::string Files(const std::string& folder) const {
        // Both outputs in one string with a bar between them, so one comparison covers the pair.
        return m_dir.read(folder + "/ulaz.zix") + "|" + m_dir.read(folder + "/LZ77Output.txt");
    }

    TempDir m_dir;
    guitest::MessageBoxRecorder m_boxes;
};

const MessageBoxCall kLZ77End{"Kraj datoteke", "LZ77", MessageIcon::Information};

std::string LZ77Text() {
    std::string text;
    // Each round adds 12 + 1 + 1 = 14 bytes, 560 in all, and with the tail the text has 763, well
    // over the 256 of m_nBufferSize. The digit returns every 7 rounds, that is after 98 bytes,
    // which is less than the 128 of m_nWindowSize.
    for (int i = 0; i < 40; ++i) text += "abracadabra " + std::to_string(i % 7) + " ";
    return text + std::string(200, 'a') + "xyz";  // slides, and a run of one byte
}

TEST_F(LZ77DialogPresses, BackWhileOpenShowsTheEarlierStepAndDoKrajaEndsAsKorakDoes) {
    const std::string input = LZ77Text();
    std::vector<std::string> forward;
    const int forwardResult = RunIn(input, "forward", [&](toolkit::Dialog& running) {
        forward.push_back(ViewOf(running, kLZ77Controls, m_dir.path() / "forward"));
        // The end is recognised by its message, as the press that ends the run also closes the
        // dialog.
        while (m_boxes.Calls().empty()) {
            guitest::Click(running, kLZ77Controls.korak);
            // No view is taken once the message has come, so `forward` ends with the last step
            // before the end.
            if (m_boxes.Calls().empty()) forward.push_back(ViewOf(running, kLZ77Controls, m_dir.path() / "forward"));
        }
    });
    EXPECT_EQ(forwardResult, toolkit::IDOK);
    // The recorder was not cleared during the run, so this also says that no earlier press showed
    // a message.
    EXPECT_EQ(m_boxes.Calls(), std::vector<MessageBoxCall>{kLZ77End});
    const std::size_t beforeEnd = forward.size() - 1;  // presses before the one that ends
    ASSERT_GE(beforeEnd, 20U);

    m_boxes.Clear();
    const int pressedResult = RunIn(input, "pressed", [&](toolkit::Dialog& running) {
        const std::filesystem::path folder = m_dir.path() / "pressed";
        EXPECT_FALSE(guitest::IsEnabled(running, kLZ77Controls.natrag));
        std::size_t at = 0;
        std::mt19937 random(9);
        for (std::size_t i = 0; i < 3 * beforeEnd; ++i) {
            // At the last step before the end only back is allowed, since Korak would close the
            // dialog; at the start only forward is. In between a random bit decides, so `at` never
            // leaves the range of `forward` and never drops below zero.
            const bool back = at == beforeEnd || (at > 0 && random() % 2 == 0);
            guitest::Click(running, back ? kLZ77Controls.natrag : kLZ77Controls.korak);
            at = back ? at - 1 : at + 1;
            ASSERT_EQ(ViewOf(running, kLZ77Controls, folder), forward[at]) << "press " << i << " at " << at;
        }
        EXPECT_TRUE(m_boxes.Calls().empty());
        // Pressed from wherever the random walk has stopped, so the rest of the text is coded on
        // top of steps that were taken back and made again.
        guitest::Click(running, kLZ77Controls.doKraja);
    });
    EXPECT_EQ(pressedResult, toolkit::IDOK);
    EXPECT_EQ(m_boxes.Calls(), std::vector<MessageBoxCall>{kLZ77End});
    // The steps taken back must leave no trace in the files: they equal those of the run that only
    // went forward.
    EXPECT_EQ(Files("pressed"), Files("forward"));
}

TEST_F(LZ77DialogPresses, DoKrajaOnAnEmptyFileEndsAtOnce) {
    const int result = RunIn("", "pressed", [&](toolkit::Dialog& running) {
        m_boxes.Clear();
        guitest::Click(running, kLZ77Controls.doKraja);
    });
    EXPECT_EQ(result, toolkit::IDOK);
    EXPECT_EQ(m_boxes.Calls(), std::vector<MessageBoxCall>{kLZ77End});
    // The compressed file holds just the four bytes LZ77, the 32 bits that an empty text costs,
    // and the trace after the bar is empty.
    EXPECT_EQ(Files("pressed"), "LZ77|");
}

// ---- The new controls: texts, keys, names, the explanation -----------------

// Alt+D runs the text to its end, Alt+N takes the end back.
TEST(NewControls, AltMnemonicsPressTheButtons) {
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
    CLZ78KDlg dialog;
    dialog.PrepareFiles("", false, false);
    scripts.When(kLZ78Controls.templateId, [&](toolkit::Dialog& running) {
        guitest::TypeText(running, kLZ78Controls.input, "abaab");
        guitest::FocusControl(running, kLZ78Controls.korak);
        QDialog* window = toolkit::DialogAccess::Window(running);
        window->activateWindow();
        // Key presses need an active window. Where the platform does not activate it within two
        // seconds, Qt is told directly to treat it as active.
        if (!QTest::qWaitForWindowActive(window, 2000)) QApplication::setActiveWindow(window);
        // A mnemonic presses its button as a click does, a moment later.
        QTest::keyClick(window->focusWidget(), Qt::Key_D, Qt::AltModifier);
        // Runs the event loop until the message arrives, for two seconds at most; checking right
        // after the key would be too early.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.Calls().empty(); }, 2000));
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Kraj kompresije upisanog niza"});
        EXPECT_FALSE(guitest::IsEnabled(running, kLZ78Controls.korak));
        // The focus widget is asked for again because Korak, which had the focus, is disabled by
        // now and cannot keep it.
        QTest::keyClick(window->focusWidget(), Qt::Key_N, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return guitest::IsEnabled(running, kLZ78Controls.korak); }, 2000));
        EXPECT_TRUE(guitest::IsEnabled(running, kLZ78Controls.korak));
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

// The instantiated tests run under the name StepDialogs/NewControls, so they do not clash with the
// plain tests that use NewControls as their suite name.
class NewControls : public ::testing::TestWithParam<const StepControls*> {};

TEST_P(NewControls, HaveTheirTextsMnemonicsNamesAndExplainTheCost) {
    const StepControls& c = *GetParam();
    // Built from the template alone, without a method's dialog class, so the texts, names and tab
    // order checked here are those of the template and no run has disabled a button.
    toolkit::Dialog plain(c.templateId);
    guitest::ModelessDialog shown(plain);
    // The ampersand marks the Alt key of the button; the accessible name below must come without
    // it.
    EXPECT_EQ(guitest::Text(plain, c.natrag), "Korak &natrag");
    EXPECT_EQ(guitest::Text(plain, c.doKraja), "&Do kraja");
    EXPECT_EQ(guitest::AccessibleName(plain, c.natrag), "Korak natrag");
    EXPECT_EQ(guitest::AccessibleName(plain, c.doKraja), "Do kraja");
    EXPECT_EQ(guitest::Text(plain, c.trosakLabel), "Trosak");
    EXPECT_EQ(guitest::AccessibleName(plain, c.trosak), "Trosak");
    // Tab reaches both buttons: from the one before them in the tab order.
    for (const int id : {c.natrag, c.doKraja}) {
        QWidget* button = toolkit::DialogAccess::ControlWidget(plain, id);
        ASSERT_NE(button, nullptr);
        // Tests one bit only, so a button that can also be focused by a click passes as well.
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << id;
    }
    guitest::FocusControl(plain, c.natrag);
    QTest::keyClick(toolkit::DialogAccess::Window(plain)->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(guitest::FocusedControl(plain), c.doKraja);
}

INSTANTIATE_TEST_SUITE_P(StepDialogs, NewControls, ::testing::Values(&kLZ77Controls, &kLZ78Controls, &kLZWControls),
                         [](const auto& test) { return "template_" + std::to_string(test.param->templateId); });

// "Objasni" opens the cost explanation from the keyboard: Tab after
// "Do kraja" reaches it, Space presses it, Alt+O presses it from anywhere,
// and Tab goes on from it to "Korak". Screen readers hear a push button.
struct ExplainCase {
    const char* name;
    const StepControls* controls;
    int objasni;
    int vjezba;  // the exercise's check box, first of the rows below
    // Hides the dialog class behind one signature, so that a row of the table can stand for any of
    // the three classes.
    std::function<int(const std::string& folder, const std::function<void(toolkit::Dialog&)>& script)> run;
};

template <typename Dialog>
int RunStepDialog(const StepControls& c, const std::string& folder, const std::function<void(toolkit::Dialog&)>& script) {
    CurrentDirectory here(folder);
    Dialog dialog;
    // Must be decided at compile time: PrepareFiles takes its arguments in another order in the
    // LZ77 dialog, so neither branch compiles for every class.
    if constexpr (std::is_same_v<Dialog, CLZ77KDlg>) {
        dialog.m_strInFolder = folder + "/";
        dialog.m_strInFile = "ulaz.txt";
        dialog.m_nWindowSize = 128;
        dialog.m_nBufferSize = 256;
        EXPECT_TRUE(dialog.PrepareFiles(false, false, folder + "/"));
    } else {
        dialog.PrepareFiles(folder + "/", false, false);
    }
    guitest::ModalScripts scripts;
    scripts.When(c.templateId, [&](toolkit::Dialog& running) {
        script(running);
        guitest::Click(running, toolkit::IDCANCEL);
    });
    return dialog.DoModal();
}

const ExplainCase kExplainCases[] = {
    {"lz77", &kLZ77Controls, resource::IDC_LZ77K_OBJASNI, resource::IDC_LZ77K_VJEZBA,
     [](const std::string& folder, const auto& script) { return RunStepDialog<CLZ77KDlg>(kLZ77Controls, folder, script); }},
    {"lz78", &kLZ78Controls, resource::IDC_LZ78K_OBJASNI, resource::IDC_LZ78K_VJEZBA,
     [](const std::string& folder, const auto& script) { return RunStepDialog<CLZ78KDlg>(kLZ78Controls, folder, script); }},
    {"lzw", &kLZWControls, resource::IDC_LZW_OBJASNI, resource::IDC_LZW_VJEZBA,
     [](const std::string& folder, const auto& script) { return RunStepDialog<CLZWDlg>(kLZWControls, folder, script); }},
};

void PrintTo(const ExplainCase& c, std::ostream* os) { *os << c.name; }

class ExplainByKeyboard : public ::testing::TestWithParam<ExplainCase> {};

TEST_P(ExplainByKeyboard, TabSpaceAndAltOOpenTheExplanation) {
    const ExplainCase& c = GetParam();
    TempDir dir;
    // Only the LZ77 dialog is given this file's name; the other two open with nothing typed, so
    // the explanation has to work before there is any text.
    dir.write("ulaz.txt", "abrakadabra");
    guitest::MessageBoxRecorder boxes;
    c.run(dir.path().string(), [&](toolkit::Dialog& running) {
        EXPECT_EQ(guitest::Text(running, c.objasni), "&Objasni");
        EXPECT_EQ(guitest::AccessibleName(running, c.objasni), "Objasni");
        QWidget* button = toolkit::DialogAccess::ControlWidget(running, c.objasni);
        ASSERT_NE(button, nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        ASSERT_NE(accessible->actionInterface(), nullptr);
        // The press action is what lets a screen reader push the button without the mouse or the
        // keyboard.
        EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

        QDialog* window = toolkit::DialogAccess::Window(running);
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window, 2000)) QApplication::setActiveWindow(window);
        // "Do kraja" is enabled before the first step; Tab goes on from it.
        guitest::FocusControl(running, c.controls->doKraja);
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(guitest::FocusedControl(running), c.objasni);
        boxes.Clear();
        QTest::keyClick(window->focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.Calls().empty(); }, 2000));
        // The recorder was cleared just before the key, so exactly one box means that Space
        // pressed the button once.
        ASSERT_EQ(boxes.Calls().size(), 1U);
        EXPECT_EQ(boxes.Calls()[0].caption, "Objasnjenje troska");
        EXPECT_NE(boxes.Calls()[0].text.find("Entropija reda 0"), std::string::npos);

        boxes.Clear();
        // Moves the focus away from the button, so that the box can only come from Alt+O.
        guitest::FocusControl(running, c.controls->korak);
        QTest::keyClick(window->focusWidget(), Qt::Key_O, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.Calls().empty(); }, 2000));
        ASSERT_EQ(boxes.Calls().size(), 1U);
        EXPECT_EQ(boxes.Calls()[0].caption, "Objasnjenje troska");

        // The exercise's rows come after it on Tab's road, and then Korak again.
        guitest::FocusControl(running, c.objasni);
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(guitest::FocusedControl(running), c.vjezba);
        // At most four more presses of Tab, so the loop ends even if the focus never gets to
        // Korak; the check after it then fails.
        for (int press = 0; press < 4 && guitest::FocusedControl(running) != c.controls->korak; ++press) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(guitest::FocusedControl(running), c.controls->korak);
    });
}

INSTANTIATE_TEST_SUITE_P(StepDialogs, ExplainByKeyboard, ::testing::ValuesIn(kExplainCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(NewControls, TheCostValueShowsTheFiguresAndItsClickExplainsThem) {
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
    CLZ78KDlg dialog;
    dialog.PrepareFiles("", false, false);
    scripts.When(kLZ78Controls.templateId, [&](toolkit::Dialog& running) {
        guitest::TypeText(running, kLZ78Controls.input, "abaab");
        guitest::Click(running, kLZ78Controls.korak);
        // One record (0,a) for one byte: 32 + 64 = 96 bits fixed and 32 + 0 + 8 = 40 packed.
        // Divided by one byte both stay the same, and a single byte has entropy 0.
        const std::string line =
            "Zapisa: 1; bitova: 96 (96,00 po znaku); pakirano: 40 (40,00 po znaku); entropija reda 0: 0,00 bita po znaku";
        EXPECT_EQ(guitest::Text(running, kLZ78Controls.trosak), line);
        // The value and its label must both open the explanation; clearing in each round keeps the
        // box of the first from counting for the second.
        for (const int id : {kLZ78Controls.trosak, kLZ78Controls.trosakLabel}) {
            boxes.Clear();
            guitest::Click(running, id);
            ASSERT_EQ(boxes.Calls().size(), 1U);
            EXPECT_EQ(boxes.Calls()[0].caption, "Objasnjenje troska");
            EXPECT_NE(boxes.Calls()[0].text.find("nije granica za metode s rjecnikom"), std::string::npos);
        }
        guitest::Click(running, toolkit::IDCANCEL);
    });
    dialog.DoModal();
}

}  // namespace
