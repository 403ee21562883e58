// The input dialog: picking the input file and the output folder, what the
// fields show, what OK accepts, and where the current directory goes.

#include "DatotekeDlg.h"
#include "GuiTest.h"
#include "Resource.h"
#include "CurrentDirectory.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using toolkit::Dialog;

// Each Find and Cancel pair presses the same button: what tells FindInput from CancelFind is the
// answer that Behaves queues in ScriptedFileOpen before the dialog opens, a path or a cancelled
// pick. Perform turns the act into the press or the typing.
enum class Act { FindInput, CancelFind, FindFolder, CancelFolder, TypeName, TypeFolder, Ok, Cancel, Escape };

struct Step {
    Act act;
    // Read for TypeName and TypeFolder alone; the default lets a row write {Act::Ok} without a
    // text.
    std::string text = {};
};

// Paths in expectations: {in} and {out} stand for the input and output
// folders of the test (without a trailing separator).
struct InputCase {
    const char* name;
    std::vector<Step> steps;  // the last one ends the dialog
    // DoModal's value: 1 in the rows that end with OK, 2 in those that end with Cancel or Escape.
    int result;
    // The texts in order, compared whole, so an empty list also demands that no box came up.
    std::vector<std::string> boxes;
    // Shown in the name and folder fields just before the last step.
    std::string shownName;
    std::string shownFolder;
    // The members after the modal run.
    std::string inputName;
    std::string inputFolder;
    std::string outputFolder;  // m_odabraniDirektorij, what the coders get
    std::string outputField;   // m_izlazniDirektorij
    std::string currentDirectory = "";  // checked when not empty
};

// GoogleTest finds this by argument-dependent lookup and prints a failing parameter by its name
// instead of dumping its bytes.
void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

// Has to stand above kCases: both are built at start-up in the order of their definitions, and the
// rows copy this string.
const std::string kNotPicked = "Nije izabrana ulazna datoteke!";

// The rows fill InputCase by position. In a_typed_folder_never_reaches_the_coders the pick gives
// inputName ulaz.txt and inputFolder {in}/, then the typed /elsewhere/ appears in the field and in
// m_izlazniDirektorij, while m_odabraniDirektorij stays empty because no folder was picked. Had a
// button been pressed after the typing, the field would have been overwritten, as the two rows
// above that one show.
const std::vector<InputCase> kCases = {
    {"fresh_dialog_refuses_ok", {{Act::Ok}, {Act::Cancel}}, 2, {kNotPicked}, "", "", "", "", "", ""},
    {"typed_name_is_not_a_pick",
     {{Act::TypeName, "ulaz.txt"}, {Act::Ok}, {Act::Cancel}}, 2, {kNotPicked}, "ulaz.txt", "", "", "", "", ""},
    {"picked_file_is_accepted", {{Act::FindInput}, {Act::Ok}}, 1, {}, "ulaz.txt", "", "ulaz.txt", "{in}/", "", ""},
    {"picked_then_cleared_closes_with_an_empty_name",
     {{Act::FindInput}, {Act::TypeName, ""}, {Act::Ok}}, 1, {}, "", "", "", "{in}/", "", ""},
    {"cancelled_find_empties_an_earlier_pick",
     {{Act::FindInput}, {Act::CancelFind}, {Act::Ok}, {Act::Cancel}}, 2, {kNotPicked}, "", "", "", "", "", ""},
    {"folder_is_shown_with_its_separator",
     {{Act::FindFolder}, {Act::Cancel}}, 2, {}, "", "{out}/", "", "", "{out}/", "{out}/"},
    {"cancelled_folder_pick_empties_the_folder",
     {{Act::FindFolder}, {Act::CancelFolder}, {Act::Cancel}}, 2, {}, "", "", "", "", "", ""},
    {"either_button_replaces_a_typed_folder_with_the_last_pick",
     {{Act::FindFolder}, {Act::TypeFolder, "/elsewhere/"}, {Act::FindInput}, {Act::Ok}}, 1, {}, "ulaz.txt", "{out}/",
     "ulaz.txt", "{in}/", "{out}/", "{out}/"},
    {"a_typed_folder_is_replaced_by_nothing_without_a_pick",
     {{Act::TypeFolder, "/elsewhere/"}, {Act::FindInput}, {Act::Ok}}, 1, {}, "ulaz.txt", "", "ulaz.txt", "{in}/", "", ""},
    {"a_typed_folder_never_reaches_the_coders",
     {{Act::FindInput}, {Act::TypeFolder, "/elsewhere/"}, {Act::Ok}}, 1, {}, "ulaz.txt", "/elsewhere/", "ulaz.txt",
     "{in}/", "", "/elsewhere/"},
    {"current_directory_follows_the_last_pick",
     {{Act::FindInput}, {Act::FindFolder}, {Act::Ok}}, 1, {}, "ulaz.txt", "{out}/", "ulaz.txt", "{in}/", "{out}/",
     "{out}/", "{out}"},
    {"escape_cancels", {{Act::FindInput}, {Act::Escape}}, 2, {}, "ulaz.txt", "", "ulaz.txt", "{in}/", "", "", "{in}"},
};

class InputDialog : public ::testing::TestWithParam<InputCase> {
protected:
    void SetUp() override {
        fs::create_directories(m_dir.path() / "in");
        fs::create_directories(m_dir.path() / "out");
        m_dir.write("in/ulaz.txt", "abracadabra");
        // Canonical, because current_path reports the folder with symbolic links resolved; a
        // temporary folder reached through a link would otherwise compare unequal.
        m_in = fs::canonical(m_dir.path() / "in").string();
        m_out = fs::canonical(m_dir.path() / "out").string();
    }

    std::string Expand(std::string text) const {
        for (const auto& [key, value] : {std::pair<std::string, std::string>{"{in}", m_in}, {"{out}", m_out}}) {
            // The search starts again from the front after a replacement, so a folder's path must
            // not contain the placeholder itself, or the loop would not end. {out}/ becomes m_out
            // plus the separator, and a text without placeholders comes back as it was.
            for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key)) {
                text.replace(at, key.size(), value);
            }
        }
        return text;
    }

    testsupport::TempDir m_dir;
    std::string m_in;
    std::string m_out;

private:
    // Last, so that the folder is left before the files are removed.
    testsupport::CurrentDirectory m_restoreDirectory;
};

void Perform(Dialog& running, const Step& step) {
    switch (step.act) {
    case Act::FindInput:
    case Act::CancelFind: guitest::Click(running, resource::IDC_DATOTEKE_NADJI_DATOTEKU); break;
    case Act::FindFolder:
    case Act::CancelFolder: guitest::Click(running, resource::IDC_DATOTEKE_NADJI_DIREKTORIJ); break;
    case Act::TypeName: guitest::TypeText(running, resource::IDC_DATOTEKE_ULAZNA_DATOTEKA, step.text); break;
    case Act::TypeFolder: guitest::TypeText(running, resource::IDC_DATOTEKE_IZLAZNI_DIREKTORIJ, step.text); break;
    case Act::Ok: guitest::Click(running, toolkit::IDOK); break;
    case Act::Cancel: guitest::Click(running, toolkit::IDCANCEL); break;
    case Act::Escape: guitest::PressEscape(running); break;
    }
}

TEST_P(InputDialog, Behaves) {
    const InputCase& c = GetParam();
    guitest::ScriptedFileOpen files;
    // The answers must be queued in step order, since a press later takes the next one; typing and
    // closing steps queue nothing.
    for (const Step& step : c.steps) {
        if (step.act == Act::FindInput) files.Pick(m_in + "/ulaz.txt");
        if (step.act == Act::FindFolder) files.Pick(m_out + "/bilo.bin");
        if (step.act == Act::CancelFind || step.act == Act::CancelFolder) files.Cancel();
    }
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
    // Declared out here because the script fills them while DoModal runs and they are compared
    // after it.
    std::string shownName, shownFolder, shownBuffer, shownCoded;
    scripts.When(resource::IDD_DATOTEKE, [&](Dialog& running) {
        EXPECT_TRUE(guitest::IsReadOnly(running, resource::IDC_DATOTEKE_VELICINA_BUFFERA));
        EXPECT_TRUE(guitest::IsReadOnly(running, resource::IDC_DATOTEKE_VELICINA_PRETHODNOG));
        // Stops one short of the end, so the fields are read while the dialog is still open; the
        // last step then closes it. A row needs at least one step, since back() is taken below.
        for (std::size_t i = 0; i + 1 < c.steps.size(); ++i) Perform(running, c.steps[i]);
        shownName = guitest::Text(running, resource::IDC_DATOTEKE_ULAZNA_DATOTEKA);
        shownFolder = guitest::Text(running, resource::IDC_DATOTEKE_IZLAZNI_DIREKTORIJ);
        shownBuffer = guitest::Text(running, resource::IDC_DATOTEKE_VELICINA_BUFFERA);
        shownCoded = guitest::Text(running, resource::IDC_DATOTEKE_VELICINA_PRETHODNOG);
        Perform(running, c.steps.back());
    });

    CDatotekeDlg dialog;
    EXPECT_EQ(dialog.DoModal(), c.result);
    // An answer left over would mean that a press did not open the picker.
    EXPECT_EQ(files.Pending(), 0u);
    EXPECT_EQ(boxes.Texts(), c.boxes);
    for (const dialogbase::MessageBoxCall& call : boxes.Calls()) {
        EXPECT_EQ(call.caption, "Paznja");
        EXPECT_EQ(call.icon, dialogbase::MessageIcon::None);
    }
    EXPECT_EQ(shownName, c.shownName);
    EXPECT_EQ(shownFolder, Expand(c.shownFolder));
    // Picking and typing must leave both sizes alone, whatever the row.
    EXPECT_EQ(shownBuffer, "256");
    EXPECT_EQ(shownCoded, "128");
    EXPECT_EQ(dialog.m_ulaznaDatoteka, c.inputName);
    EXPECT_EQ(dialog.m_ulazniDirektorij, Expand(c.inputFolder));
    EXPECT_EQ(dialog.m_odabraniDirektorij, Expand(c.outputFolder));
    EXPECT_EQ(dialog.m_izlazniDirektorij, Expand(c.outputField));
    EXPECT_EQ(dialog.m_velicinaBuffera, 256);
    EXPECT_EQ(dialog.m_velicinaPrethodnog, 128);
    // An empty expectation skips the check; such a row says nothing about where the current
    // directory ends up.
    if (!c.currentDirectory.empty()) {
        EXPECT_EQ(fs::current_path().string(), Expand(c.currentDirectory));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, InputDialog, ::testing::ValuesIn(kCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct FolderCase {
    const char* name;
    const char* path;
    const char* folder;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class FolderOf : public ::testing::TestWithParam<FolderCase> {};

// The cut comes after the last separator: /home/ana/ulaz.txt gives /home/ana/, a name without a
// separator gives an empty text, and a path that ends in one comes back whole.
TEST_P(FolderOf, KeepsTheSeparatorBeforeTheLastComponent) {
    EXPECT_EQ(CDatotekeDlg::FolderOf(GetParam().path), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(Paths, FolderOf,
                         ::testing::ValuesIn(std::vector<FolderCase>{
                             {"empty", "", ""},
                             {"file_in_folder", "/home/ana/ulaz.txt", "/home/ana/"},
                             {"file_in_root", "/ulaz.txt", "/"},
                             {"bare_name", "ulaz.txt", ""},
                             {"folder_with_separator", "/home/ana/", "/home/ana/"},
                         }),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
