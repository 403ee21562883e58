// The LZW step dialog and the initial-table dialog, driven through their
// real controls: what each press of "Korak" shows, the states of the
// buttons and the input field, the messages, the files after a run or a
// cancel, "Obrisi tablicu" and "Pregledaj".

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GuiTest.h"
#include "Resource.h"
#include "LZWDlg.h"
#include "CurrentDirectory.h"
#include "LZWFiles.h"
#include "TempDir.h"

namespace {

using lzwtest::CompressedFile;
using testsupport::CurrentDirectory;
using testsupport::TempDir;

// Runs CLZWDlg and the initial-table dialog through scripts that type, click and read the
// controls. A test calls PrepareFiles first, whose two flags turn on the compressed file and the
// text trace, then registers a script under a dialog's id and calls DoModal, which runs it. A run
// starts at the first press on a non-empty string, gives one code per press and needs one more
// press to end. Its start and end switch the buttons and the input field, and the files written
// are compared after the dialog object is gone.
enum {
    KORAK = resource::IDC_LZW_KORAK,
    CANCEL = toolkit::IDCANCEL,
    OBRISI = resource::IDC_LZW_OBRISI_TABLICU,
    INICIJALNA = resource::IDC_LZW_INICIJALNA_TABLICA,
    LIST = resource::IDC_LZW_DICTIONARY,
    INPUT = resource::IDC_LZW_INPUT,
    REMAINING = resource::IDC_LZW_REMAINING,
    OUTPUT = resource::IDC_LZW_OUTPUT,
};
enum { INIT_OK = toolkit::IDOK, PREGLEDAJ = resource::IDC_INIT_TABLE_PREGLEDAJ, INIT_LIST = resource::IDC_INIT_TABLE_TABLE };

std::vector<std::string> Texts(const guitest::MessageBoxRecorder& boxes) {
    std::vector<std::string> texts;
    for (const auto& call : boxes.Calls()) texts.push_back(call.caption + ": " + call.text);
    return texts;
}

// `line` is just the line this press adds; the test gathers them to compare the whole list.
// `selection` is a zero-based row, -1 until the first code above 255.
struct StepPress {
    std::string output;
    std::string remaining;
    std::string line;
    int selection;
};

struct StepCase {
    const char* name;
    std::string input;
    std::vector<int> codes;
    std::vector<StepPress> presses;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// Each press codes the longest phrase in the dictionary and enters it with the next character. At
// the last code no character follows: the new line repeats the phrase, and the remaining text
// still shows the string's last character until the closing press. In ABAB the third press codes
// AB as 256, selects row 256 - 256 = 0, adds 258 as AB again and leaves B.
const std::vector<StepCase> kSteps = {
    {"ABAB",
     "ABAB",
     {65, 66, 256},
     {{"\t65   ", "BAB", "256             AB", -1},
      {"\t66   ", "AB", "257             BA", -1},
      {"\t256   ", "B", "258             AB", 0}}},
    // A code below 256 leaves the selection where the last one put it.
    {"AAAA",
     "AAAA",
     {65, 256, 65},
     {{"\t65   ", "AAA", "256             AA", -1},
      {"\t256   ", "A", "257             AAA", 0},
      {"\t65   ", "A", "258             A", 0}}},
};

class LZWStepDialog : public ::testing::TestWithParam<StepCase> {};

// A typed string with both outputs, as the main dialog prepares it.
TEST_P(LZWStepDialog, EachPressShowsTheStepAndTheLastEndsTheRun) {
    const StepCase& c = GetParam();
    TempDir dir;
    CurrentDirectory cwd(dir.path());
    guitest::MessageBoxRecorder boxes;
    {
        CLZWDlg dialog;
        dialog.m_strInFile = "";
        dialog.PrepareFiles("", true, true);
        guitest::ModalScripts scripts;
        scripts.When(resource::IDD_LZW, [&](toolkit::Dialog& running) {
            EXPECT_EQ(guitest::Caption(running), "LZW Razivuvudu");
            EXPECT_EQ(guitest::Text(running, OUTPUT), "");
            EXPECT_EQ(guitest::Text(running, REMAINING), "");
            EXPECT_TRUE(guitest::IsEnabled(running, OBRISI));
            EXPECT_FALSE(guitest::IsReadOnly(running, INPUT));
            guitest::TypeText(running, INPUT, c.input);

            std::vector<std::string> lines;
            for (std::size_t i = 0; i < c.presses.size(); ++i) {
                SCOPED_TRACE("press " + std::to_string(i + 1));
                const StepPress& press = c.presses[i];
                guitest::Click(running, KORAK);
                lines.push_back(press.line);
                EXPECT_EQ(guitest::Text(running, OUTPUT), press.output);
                // The tab is the format's layout: blank space, and not heard.
                EXPECT_EQ(guitest::ShownText(running, OUTPUT), press.output);
                // The spoken name drops the tab and the padding: in a tab, 65 and three spaces the
                // first space is at index 3, so substr(1, 2) gives 65.
                EXPECT_EQ(guitest::HeardName(running, OUTPUT), "Output: " + press.output.substr(1, press.output.find(' ') - 1));
                EXPECT_EQ(guitest::Text(running, REMAINING), press.remaining);
                EXPECT_EQ(guitest::ListLines(running, LIST), lines);
                EXPECT_EQ(guitest::ListSelection(running, LIST), press.selection);
                // Still enabled after the last code, because the end takes a press of its own.
                // During the run the table can't be cleared, but the initial table can be opened.
                EXPECT_TRUE(guitest::IsEnabled(running, KORAK));
                EXPECT_FALSE(guitest::IsEnabled(running, OBRISI));
                EXPECT_TRUE(guitest::IsEnabled(running, INICIJALNA));
                EXPECT_TRUE(guitest::IsReadOnly(running, INPUT));
            }
            EXPECT_TRUE(boxes.Calls().empty());

            // This press has nothing left to code: it empties the remaining text, shows the
            // message and unlocks the input, but adds no line and leaves the last code on show.
            guitest::Click(running, KORAK);
            EXPECT_EQ(Texts(boxes), (std::vector<std::string>{"Razivuvudu: Kraj kompresije upisanog niza"}));
            EXPECT_EQ(guitest::Text(running, REMAINING), "");
            EXPECT_EQ(guitest::Text(running, OUTPUT), c.presses.back().output);
            EXPECT_EQ(guitest::ListLines(running, LIST), lines);
            EXPECT_FALSE(guitest::IsEnabled(running, KORAK));
            EXPECT_TRUE(guitest::IsEnabled(running, OBRISI));
            EXPECT_FALSE(guitest::IsReadOnly(running, INPUT));
            EXPECT_EQ(guitest::Text(running, INPUT), c.input);
            guitest::Click(running, CANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), toolkit::IDCANCEL);
        EXPECT_TRUE(dialog.m_dictionary.Empty());
    }
    EXPECT_EQ(dir.read("LZWOutput.zix"), CompressedFile(c.codes));
    std::string trace;
    // One line per code, with a space before the newline: ABAB gives 65, 66 and 256 on three
    // lines.
    for (int code : c.codes) trace += std::to_string(code) + " \n";
    EXPECT_EQ(dir.read("LZWOutput.txt"), trace);
}

INSTANTIATE_TEST_SUITE_P(Strings, LZWStepDialog, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LZWStepDialogInput, FileContentIsShownFromTheStart) {
    TempDir dir;
    dir.write("in.txt", "ABAB");
    CLZWDlg dialog;
    dialog.m_strInFolder = dir.path().string() + "/";
    dialog.m_strInFile = "in.txt";
    // With both flags false the run works on screen alone, so the checks at the end find neither a
    // compressed file nor a trace.
    dialog.PrepareFiles(dir.path().string() + "/", false, false);
    guitest::ModalScripts scripts;
    scripts.When(resource::IDD_LZW, [&](toolkit::Dialog& running) {
        EXPECT_EQ(guitest::Text(running, INPUT), "ABAB");
        EXPECT_EQ(guitest::Text(running, OUTPUT), "");
        guitest::Click(running, KORAK);
        EXPECT_EQ(guitest::Text(running, OUTPUT), "\t65   ");
        EXPECT_EQ(guitest::Text(running, REMAINING), "BAB");
        guitest::PressEscape(running);
    });
    EXPECT_EQ(dialog.DoModal(), toolkit::IDCANCEL);
    EXPECT_FALSE(dir.exists("in.zix"));
    EXPECT_FALSE(dir.exists("LZWOutput.txt"));
}

TEST(LZWStepDialogInput, EmptyStringAsksForOneAndChangesNothing) {
    guitest::MessageBoxRecorder boxes;
    CLZWDlg dialog;
    dialog.PrepareFiles("", false, false);
    guitest::ModalScripts scripts;
    scripts.When(resource::IDD_LZW, [&](toolkit::Dialog& running) {
        guitest::Click(running, KORAK);
        EXPECT_EQ(Texts(boxes), (std::vector<std::string>{"Razivuvudu: Upisi neki niz za kompresiju"}));
        EXPECT_TRUE(guitest::IsEnabled(running, OBRISI));
        EXPECT_FALSE(guitest::IsReadOnly(running, INPUT));
        EXPECT_TRUE(guitest::ListLines(running, LIST).empty());

        // Without this the message about the empty string would still be in the list checked next.
        boxes.Clear();
        guitest::Click(running, OUTPUT);
        EXPECT_EQ(Texts(boxes), (std::vector<std::string>{"LZW: Output je samo index pronadjenog uzorka u rijecniku"}));

        // Typing a string afterwards starts the run normally.
        guitest::TypeText(running, INPUT, "AB");
        guitest::Click(running, KORAK);
        EXPECT_EQ(guitest::Text(running, OUTPUT), "\t65   ");
        EXPECT_EQ(guitest::Text(running, REMAINING), "B");
        guitest::Click(running, CANCEL);
    });
    dialog.DoModal();
}

// `close` must end the running dialog by itself, since the script does nothing after it that would
// let DoModal return.
struct CancelCase {
    const char* name;
    std::function<void(toolkit::Dialog&)> close;
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

const std::vector<CancelCase> kCancels = {
    {"cancel_button", [](toolkit::Dialog& d) { guitest::Click(d, CANCEL); }},
    {"escape", [](toolkit::Dialog& d) { guitest::PressEscape(d); }},
    {"close_box", [](toolkit::Dialog& d) { guitest::PressCloseBox(d); }},
};

class LZWStepDialogCancel : public ::testing::TestWithParam<CancelCase> {};

// ABAB needs three codes, so closing after two presses leaves 65 and 66 in both files and 256
// unwritten, whichever way the dialog is closed.
TEST_P(LZWStepDialogCancel, MidRunFreesTheDictionaryAndKeepsTheCodesWritten) {
    TempDir dir;
    CurrentDirectory cwd(dir.path());
    {
        CLZWDlg dialog;
        dialog.PrepareFiles("", true, true);
        guitest::ModalScripts scripts;
        scripts.When(resource::IDD_LZW, [&](toolkit::Dialog& running) {
            guitest::TypeText(running, INPUT, "ABAB");
            guitest::Click(running, KORAK);
            guitest::Click(running, KORAK);
            GetParam().close(running);
        });
        EXPECT_EQ(dialog.DoModal(), toolkit::IDCANCEL);
        EXPECT_TRUE(dialog.m_dictionary.Empty());
    }
    EXPECT_EQ(dir.read("LZWOutput.zix"), CompressedFile({65, 66}));
    EXPECT_EQ(dir.read("LZWOutput.txt"), "65 \n66 \n");
}

INSTANTIATE_TEST_SUITE_P(Ways, LZWStepDialogCancel, ::testing::ValuesIn(kCancels),
                         [](const auto& info) { return std::string(info.param.name); });

// "Obrisi tablicu" removes the coded entries and their lines but keeps the
// initial table: pressed before a run, the run still codes correctly.
TEST(LZWStepDialogClear, RemovesOnlyTheCodedEntries) {
    guitest::MessageBoxRecorder boxes;
    CLZWDlg dialog;
    dialog.PrepareFiles("", false, false);
    guitest::ModalScripts scripts;
    scripts.When(resource::IDD_LZW, [&](toolkit::Dialog& running) {
        // Nothing is coded yet, so the size stays 256; a clear that took the single characters too
        // would leave the run below nothing to match.
        guitest::Click(running, OBRISI);
        EXPECT_EQ(dialog.m_dictionary.Size(), 256);

        guitest::TypeText(running, INPUT, "ABAB");
        for (const char* output : {"\t65   ", "\t66   ", "\t256   "}) {
            guitest::Click(running, KORAK);
            EXPECT_EQ(guitest::Text(running, OUTPUT), output);
        }
        guitest::Click(running, KORAK);  // the end
        // Three codes made three lines, 256 to 258. The run had to end first, since the clear
        // button is disabled while it lasts.
        ASSERT_EQ(guitest::ListLines(running, LIST).size(), 3u);

        guitest::Click(running, OBRISI);
        EXPECT_TRUE(guitest::ListLines(running, LIST).empty());
        EXPECT_EQ(dialog.m_dictionary.Size(), 256);
        // B is still found under its byte value, 66, while AB, entry 256 of the run, is gone and
        // gives -1.
        EXPECT_EQ(dialog.FindPhrase("B"), 66);
        EXPECT_EQ(dialog.FindPhrase("AB"), -1);
        EXPECT_EQ(guitest::Text(running, OUTPUT), "\t256   ");
        guitest::Click(running, CANCEL);
    });
    dialog.DoModal();
}

TEST(LZWInitialTable, PregledajEscapeAndCloseBoxEachAppendTheTable) {
    CLZWDlg dialog;
    dialog.PrepareFiles("", false, false);
    guitest::ModalScripts scripts;
    scripts.When(resource::IDD_LZW, [&](toolkit::Dialog& running) {
        // This click opens the second dialog from inside the first script, so the table's script
        // runs to its end before this one goes on to cancel.
        guitest::Click(running, INICIJALNA);
        guitest::Click(running, CANCEL);
    });
    scripts.When(resource::IDD_INIT_TABLE, [&](toolkit::Dialog& table) {
        EXPECT_EQ(guitest::Caption(table), "Pocetna inicijalna LZW tablica");
        EXPECT_TRUE(guitest::ListLines(table, INIT_LIST).empty());
        guitest::Click(table, PREGLEDAJ);
        guitest::Click(table, PREGLEDAJ);
        const std::vector<std::string> lines = guitest::ListLines(table, INIT_LIST);
        // Each Pregledaj appends the 256 entries without clearing, so row 256 starts again at 0.
        // The check is fatal because the indexes below reach 256 + 154 = 410.
        ASSERT_EQ(lines.size(), 512u);
        EXPECT_EQ(lines[0], "0      ");  // the zero byte ends the entry's text
        EXPECT_EQ(lines[65], "65      A");
        EXPECT_EQ(lines[256], "0      ");
        EXPECT_EQ(lines[256 + 154], "154      \x9A");  // one byte, one character: s with caron

        // Neither Escape nor the close box closes this dialog: each appends another 256 lines,
        // giving 768 and then 1024, and OK is what ends it.
        guitest::PressEscape(table);
        EXPECT_EQ(guitest::ListLines(table, INIT_LIST).size(), 768u);
        guitest::PressCloseBox(table);
        EXPECT_EQ(guitest::ListLines(table, INIT_LIST).size(), 1024u);
        guitest::Click(table, INIT_OK);
    });
    dialog.DoModal();
    // The ids stand in the order the dialogs opened, which also proves that the table's script
    // ran.
    EXPECT_EQ(scripts.Seen(), (std::vector<int>{resource::IDD_LZW, resource::IDD_INIT_TABLE}));
}

}  // namespace
