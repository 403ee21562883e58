// File and folder names with Croatian letters: shown in the input dialog as
// the file system names them (UTF-8), given back as the same bytes, so the
// files open and the outputs land beside them; and the message box that
// reports a name shows it as the file system does, while the program's own
// texts keep their code page.

#include "DatotekeDlg.h"
#include "GuiTest.h"
#include "KompresijaDlg.h"
#include "QtAccess.h"
#include "QtSeams.h"
#include "TempDir.h"

#include <QAccessible>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using toolkit::Dialog;

// UTF-8 bytes, as the file system holds the names.
const std::string kFolder = "mape_\xC4\x8D";            // mape_č
const std::string kName = "rje\xC4\x8Dnik.txt";          // rječnik.txt
const std::string kCompressed = "rje\xC4\x8Dnik.zix";    // rječnik.zix

// Reads the value through Qt's accessibility interface, so the text arrives as Unicode without a
// detour through bytes. A missing control or interface gives a null string, which fails the
// comparisons below with non-empty names.
QString Shown(const Dialog& dialog, int id) {
    QWidget* widget = toolkit::DialogAccess::ControlWidget(dialog, id);
    QAccessibleInterface* accessible = widget == nullptr ? nullptr : QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Value);
}

class CroatianNames : public ::testing::Test {
protected:
    void SetUp() override {
        // The current directory belongs to the whole process and a run of the input dialog moves
        // it, so it is noted here for TearDown to restore.
        m_saved = fs::current_path();
        fs::create_directories(m_dir.path() / kFolder);
        m_dir.write(kFolder + "/" + kName, "abracadabra");
        // canonical needs an existing path, so it comes after the folder is made. It returns no
        // trailing separator, while the dialog gives folders back with one; hence the added slash.
        m_folder = fs::canonical(m_dir.path() / kFolder).string() + "/";
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time m_dir goes.
    void TearDown() override { fs::current_path(m_saved); }

    testsupport::TempDir m_dir;
    std::string m_folder;
    guitest::ScriptedFileOpen files;
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;

private:
    fs::path m_saved;
};

TEST_F(CroatianNames, TheInputDialogShowsThemAsTheFileSystemNamesThem) {
    // The answers are queued in the order of the clicks: the first goes to the file button, the
    // second to the folder button. No bilo.bin is created, as just the folder part of that path
    // counts.
    files.Pick(m_folder + kName).Pick(m_folder + "bilo.bin");
    QString shownName, shownFolder;
    scripts.When(resource::IDD_DATOTEKE, [&](Dialog& running) {
        guitest::Click(running, resource::IDC_DATOTEKE_NADJI_DATOTEKU);
        guitest::Click(running, resource::IDC_DATOTEKE_NADJI_DIREKTORIJ);
        // Both fields are read before OK, while the running dialog still has its controls.
        shownName = Shown(running, resource::IDC_DATOTEKE_ULAZNA_DATOTEKA);
        shownFolder = Shown(running, resource::IDC_DATOTEKE_IZLAZNI_DIREKTORIJ);
        guitest::Click(running, toolkit::IDOK);
    });
    CDatotekeDlg dialog;
    EXPECT_EQ(dialog.DoModal(), toolkit::IDOK);
    EXPECT_EQ(shownName, QStringLiteral(u"rječnik.txt"));
    EXPECT_EQ(shownFolder, QString::fromUtf8(m_folder.c_str()));
    // Compared with a literal as well, so that the check doesn't rest on fromUtf8 alone.
    EXPECT_TRUE(shownFolder.endsWith(QStringLiteral(u"/mape_č/")));
    // Through the fields and back, the very bytes of the file system.
    EXPECT_EQ(dialog.m_ulaznaDatoteka, kName);
    EXPECT_EQ(dialog.m_izlazniDirektorij, m_folder);
    EXPECT_EQ(dialog.m_odabraniDirektorij, m_folder);
    // The name has no folder in it, so it can be found just because picking moved the current
    // directory to the input's folder.
    EXPECT_TRUE(fs::exists(fs::current_path() / dialog.m_ulaznaDatoteka));
}

TEST_F(CroatianNames, AFolderTypedWithCroatianLettersComesBackInTheFileSystemsEncoding) {
    files.Pick(m_folder + kName);
    // The file is picked before the folder is typed. OK refuses to close without a pick, and a
    // press of the button after the typing would overwrite the folder field.
    scripts.When(resource::IDD_DATOTEKE, [&](Dialog& running) {
        guitest::Click(running, resource::IDC_DATOTEKE_NADJI_DATOTEKU);
        // TypeText is given Windows-1250 bytes, one for each letter: E8 for č and 9A for š. The
        // member must hold the UTF-8 pairs C4 8D and C5 A1.
        guitest::TypeText(running, resource::IDC_DATOTEKE_IZLAZNI_DIREKTORIJ, "/tmp/mapa_\xE8\x9A/");  // typed: /tmp/mapa_čš/
        guitest::Click(running, toolkit::IDOK);
    });
    CDatotekeDlg dialog;
    EXPECT_EQ(dialog.DoModal(), toolkit::IDOK);
    EXPECT_EQ(dialog.m_izlazniDirektorij, "/tmp/mapa_\xC4\x8D\xC5\xA1/");
}

TEST_F(CroatianNames, TheCoderReadsTheFileAndWritesItsOutputBesideIt) {
    files.Pick(m_folder + kName).Pick(m_folder + "bilo.bin");
    scripts.When(resource::IDD_DATOTEKE, [](Dialog& running) {
        guitest::Click(running, resource::IDC_DATOTEKE_NADJI_DATOTEKU);
        guitest::Click(running, resource::IDC_DATOTEKE_NADJI_DIREKTORIJ);
        guitest::Click(running, toolkit::IDOK);
    });
    std::string firstOutput;
    // Scripts are matched by dialog id, not by the order of registration: the main dialog opens
    // first although its script is registered last.
    scripts.When(resource::IDD_LZ78K, [&](Dialog& running) {
        guitest::Click(running, resource::IDC_LZ78K_KORAK);  // "Korak": the first phrase of abracadabra
        firstOutput = guitest::Text(running, resource::IDC_LZ78K_OUTPUT);
        guitest::Click(running, toolkit::IDCANCEL);
    });
    // The method, the source and the check box are set before the run is started; IDCANCEL comes
    // last because it ends the main dialog.
    scripts.When(resource::IDD_KOMPRESIJA_DIALOG, [](Dialog& running) {
        for (const int id : {resource::IDC_KOMPRESIJA_LZ78, resource::IDC_KOMPRESIJA_ULAZNA_DATOTEKA,
                             resource::IDC_KOMPRESIJA_STVARANJE_KOMPRESIRANE, resource::IDC_KOMPRESIJA_RAZIVUVUDU,
                             toolkit::IDCANCEL}) guitest::Click(running, id);
    });
    CKompresijaDlg main;
    main.DoModal();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
    EXPECT_FALSE(firstOutput.empty());
    const std::string compressed = testsupport::ReadFileBytes(m_folder + kCompressed);
    EXPECT_EQ(compressed.substr(0, 4), "LZ78");
    // More than the four bytes of the tag shows that the single step also wrote its code to the
    // file.
    EXPECT_GT(compressed.size(), 4u);
}

struct MessageCase {
    const char* name;
    std::string bytes;
    QString shown;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

// The code page case splits its literal after each hexadecimal escape, because an escape takes in
// every hexadecimal digit that follows: \x9A joined to the e would be read as \x9Ae. Its bytes 9A
// 65 and E6 65 are not valid UTF-8, unlike the path's C4 8D.
const std::vector<MessageCase> kMessages = {
    {"plain_text", "Kraj kompresije upisanog niza", QStringLiteral(u"Kraj kompresije upisanog niza")},
    {"path_in_the_file_systems_encoding", "Ne mogu otvoriti datoteku /home/ana/" + kFolder + "/" + kName,
     QStringLiteral(u"Ne mogu otvoriti datoteku /home/ana/mape_č/rječnik.txt")},
    {"text_in_the_code_page", "Upisani niz: \x9A" "e\xE6" "er", QStringLiteral(u"Upisani niz: šećer")},
    {"empty", "", QString()},
};

class MessageText : public ::testing::TestWithParam<MessageCase> {};

TEST_P(MessageText, IsWhatTheMessageBoxShows) {
    EXPECT_EQ(toolkit::MessageTextFromBytes(GetParam().bytes), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Messages, MessageText, ::testing::ValuesIn(kMessages),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The missing file is named but not written. The input dialog accepts it all the same, so the
// failure shows up when the coder opens its input.
TEST_F(CroatianNames, AFileThatCannotBeOpenedIsReportedByItsName) {
    const std::string missing = m_folder + "nema_\xC5\xA1.txt";  // nema_š.txt
    files.Pick(missing).Pick(m_folder + "bilo.bin");
    scripts.When(resource::IDD_DATOTEKE, [](Dialog& running) {
        guitest::Click(running, resource::IDC_DATOTEKE_NADJI_DATOTEKU);
        guitest::Click(running, resource::IDC_DATOTEKE_NADJI_DIREKTORIJ);
        guitest::Click(running, toolkit::IDOK);
    });
    scripts.When(resource::IDD_KOMPRESIJA_DIALOG, [](Dialog& running) {
        // Neither output check box is clicked, so the input is the one file that can fail and a
        // single message box is expected.
        for (const int id : {resource::IDC_KOMPRESIJA_LZ77, resource::IDC_KOMPRESIJA_ULAZNA_DATOTEKA,
                             resource::IDC_KOMPRESIJA_RAZIVUVUDU, toolkit::IDCANCEL}) guitest::Click(running, id);
    });
    CKompresijaDlg main;
    main.DoModal();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(toolkit::MessageTextFromBytes(boxes.Calls()[0].text),
              QStringLiteral(u"Ne mogu otvoriti datoteku ") + QString::fromUtf8(m_folder.c_str()) +
                  QStringLiteral(u"nema_š.txt"));
}

}  // namespace
