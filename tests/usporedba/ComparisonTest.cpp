// The window "Usporedba": it draws a line for every method and n·H0, with
// the survey's table beside it, and saves the chart as PNG and the curves
// as CSV; and the main dialog's "Usporedi" hands it the survey of the input
// it has chosen, a picked file or a typed text.

#include <gtest/gtest.h>

#include <QImage>
#include <QLineSeries>
#include <QTableWidget>
#include <QValueAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <filesystem>
#include <set>
#include <string>

#include "Comparison.h"
#include "ComparisonWindow.h"
#include "CurrentDirectory.h"
#include "GuiTest.h"
#include "KompresijaDlg.h"
#include "Resource.h"
#include "SurveyReport.h"
#include "TempDir.h"

namespace {

using guitest::Click;
using testsupport::TempDir;
using toolkit::Dialog;

survey::Survey SurveyOf(const std::string& text) {
    return survey::SurveyInput([&text] { return std::make_unique<wholefile::MemorySource>(text); }, "text");
}

std::string Prose(std::size_t size) {
    const std::string words[] = {"the ", "code ", "table ", "of ", "bytes ", "and ", "a ", "phrase\n"};
    std::string text;
    for (std::size_t i = 0; text.size() < size; i = (i * 5 + 3) % 8) text += words[i];
    return text.substr(0, size);
}

TEST(ComparisonWindow, DrawsEveryMethodAndSavesThePicture) {
    const survey::Survey survey = SurveyOf(Prose(20000));
    usporedba::ComparisonWindow window(survey, "text");
    window.resize(1400, 800);
    window.show();
    guitest::ProcessEvents();

    const QList<QAbstractSeries*> series = window.Chart()->series();
    std::set<QString> names;
    std::set<QRgb> colours;
    for (QAbstractSeries* each : series) {
        auto* line = qobject_cast<QLineSeries*>(each);
        ASSERT_NE(line, nullptr);
        names.insert(line->name());
        colours.insert(line->pen().color().rgb());
        EXPECT_TRUE(line->isVisible()) << line->name().toStdString();
        EXPECT_EQ(line->count(), static_cast<int>(survey.curve.size())) << line->name().toStdString();
        EXPECT_EQ(line->attachedAxes().size(), 2) << line->name().toStdString();
    }
    EXPECT_EQ(names, (std::set<QString>{"Shannon-Fano (kod)", "Huffman (kod)", "LZ77", "LZ77 pakirano", "LZ78",
                                        "LZ78 pakirano", "LZW", "LZW pakirano", "n * H0"}));
    EXPECT_TRUE(window.Chart()->legend()->isVisible());
    const auto horizontal = window.Chart()->axes(Qt::Horizontal);
    const auto vertical = window.Chart()->axes(Qt::Vertical);
    ASSERT_EQ(horizontal.size(), 1);
    ASSERT_EQ(vertical.size(), 1);
    EXPECT_EQ(horizontal[0]->titleText(), "Kodirano bajtova ulaza (tisuce)");
    EXPECT_EQ(vertical[0]->titleText(), "Bitova do sada (tisuce)");

    // The table: six methods, the .Z file and three entropies.
    ASSERT_EQ(window.Table()->rowCount(), 10);
    EXPECT_EQ(window.Table()->item(5, 0)->text(), "LZW");
    EXPECT_EQ(window.Table()->item(5, 1)->text().toULongLong(), survey.dictionary[2].fileBytes);
    EXPECT_EQ(window.Table()->item(6, 0)->text(), "LZW .Z (zix -c lzc)");
    EXPECT_EQ(window.Table()->item(6, 1)->text().toULongLong(), survey.unixCompressBytes);

    TempDir dir;
    const QString png = QString::fromStdString(dir.file("usporedba.png"));
    ASSERT_TRUE(window.SavePng(png));
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 800);
    // Every line's colour is on the picture.
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
            if (colours.count(pixel) != 0) seen.insert(pixel);
        }
    }
    EXPECT_EQ(seen, colours);

    const QString csv = QString::fromStdString(dir.file("usporedba.csv"));
    ASSERT_TRUE(window.SaveCsv(csv));
    EXPECT_EQ(testsupport::ReadFileBytes(csv.toStdString()), survey::CurvesCsv(survey));
    EXPECT_FALSE(window.SaveCsv(QString::fromStdString(dir.file("no/such/folder.csv"))));
}

// A text that ulvent refuses has no Shannon-Fano code to draw; the other
// lines are there.
TEST(ComparisonWindow, ATextWithAByteZeroHasNoShannonFanoLine) {
    const survey::Survey survey = SurveyOf(std::string("ab\0ab", 5));
    usporedba::ComparisonWindow window(survey, "text");
    for (QAbstractSeries* each : window.Chart()->series()) {
        const auto* line = qobject_cast<QLineSeries*>(each);
        EXPECT_EQ(line->count(), line->name() == "Shannon-Fano (kod)" ? 0 : static_cast<int>(survey.curve.size()))
            << line->name().toStdString();
    }
    EXPECT_EQ(window.Table()->item(0, 1)->text(), "odbijeno");
}

// ---- The road from the main dialog -------------------------------------------

class Usporedi : public ::testing::Test {
protected:
    Usporedi() {
        m_previous = usporedba::SetComparisonHandler([this](const survey::Survey& survey, const std::string& name) {
            shown.push_back({survey.inputBytes, name});
        });
    }
    ~Usporedi() override { usporedba::SetComparisonHandler(std::move(m_previous)); }

    void RunMainDialog(const std::function<void(Dialog&)>& actions) {
        scripts.When(resource::IDD_KOMPRESIJA_DIALOG, [actions](Dialog& running) {
            actions(running);
            Click(running, toolkit::IDCANCEL);
        });
        CKompresijaDlg dialog;
        dialog.DoModal();
    }

    std::vector<std::pair<std::uint64_t, std::string>> shown;
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
    guitest::ScriptedFileOpen files;

private:
    usporedba::ComparisonHandler m_previous;
    testsupport::CurrentDirectory m_restoreDirectory;
};

TEST_F(Usporedi, ATypedTextIsComparedInItsOwnSmallDialog) {
    scripts.When(resource::IDD_USPOREDBA_NIZ, [](Dialog& running) {
        guitest::TypeText(running, resource::IDC_USPOREDBA_NIZ_TEKST, "abracadabra");
        Click(running, toolkit::IDOK);
    });
    RunMainDialog([](Dialog& running) {
        EXPECT_EQ(guitest::Text(running, resource::IDC_KOMPRESIJA_USPOREDI), "Usporedi");
        EXPECT_EQ(guitest::AccessibleDescription(running, resource::IDC_KOMPRESIJA_USPOREDI), "id 1200");
        Click(running, resource::IDC_KOMPRESIJA_EDITBOX);
        Click(running, resource::IDC_KOMPRESIJA_USPOREDI);
    });
    EXPECT_EQ(shown, (std::vector<std::pair<std::uint64_t, std::string>>{{11, "upisani niz"}}));
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(Usporedi, APickedFileIsComparedWithoutAMethodChosen) {
    TempDir dir;
    dir.write("tekst.txt", Prose(3000));
    files.Pick(dir.file("tekst.txt"));
    scripts.When(resource::IDD_DATOTEKE, [](Dialog& running) {
        Click(running, resource::IDC_DATOTEKE_NADJI_DATOTEKU);
        Click(running, toolkit::IDOK);
    });
    RunMainDialog([](Dialog& running) { Click(running, resource::IDC_KOMPRESIJA_USPOREDI); });
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].first, 3000U);
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(Usporedi, CancellingTheInputComparesNothing) {
    scripts.When(resource::IDD_USPOREDBA_NIZ, [](Dialog& running) { Click(running, toolkit::IDCANCEL); });
    RunMainDialog([](Dialog& running) {
        Click(running, resource::IDC_KOMPRESIJA_EDITBOX);
        Click(running, resource::IDC_KOMPRESIJA_USPOREDI);
    });
    EXPECT_TRUE(shown.empty());
}

TEST_F(Usporedi, AFolderIsReportedAsAFileThatCannotBeOpened) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "mapa");
    files.Pick(dir.file("mapa"));
    scripts.When(resource::IDD_DATOTEKE, [](Dialog& running) {
        Click(running, resource::IDC_DATOTEKE_NADJI_DATOTEKU);
        Click(running, toolkit::IDOK);
    });
    RunMainDialog([](Dialog& running) { Click(running, resource::IDC_KOMPRESIJA_USPOREDI); });
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(boxes.Calls().size(), 1U);
    EXPECT_EQ(boxes.Calls()[0].text, "Ne mogu otvoriti datoteku " + dir.file("mapa"));
    EXPECT_EQ(boxes.Calls()[0].caption, "PROBLEM");
}

}  // namespace
