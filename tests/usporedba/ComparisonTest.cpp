// The window "Usporedba": it draws a line for every method and n·H0, with
// the survey's table beside it, and saves the chart as PNG and the curves
// as CSV; and the main dialog's "Usporedi" hands it the survey of the input
// it has chosen, a picked file or a typed text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QProgressDialog>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QTableWidget>
#include <QValueAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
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

// The survey is handed a function that makes a source, not a source, and each call of it makes a
// new MemorySource over the whole text. The function holds `text` by reference, so the string has
// to live until the survey is done.
survey::Survey SurveyOf(const std::string& text) {
    return survey::SurveyInput([&text] { return std::make_unique<wholefile::MemorySource>(text); }, "text");
}

// Repeatable text of exactly `size` bytes, so every run surveys the same input. The step i = (i *
// 5 + 3) % 8 visits all eight words before it returns to 0: 0, 3, 2, 5, 4, 7, 6, 1. The text thus
// repeats every 37 bytes, beginning "the of table and bytes phrase". The last word may be cut
// short, since the loop overshoots and substr trims it.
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
        // The cast gives null for a series of another kind; the assertion then ends the test
        // before the pointer is used.
        auto* line = qobject_cast<QLineSeries*>(each);
        ASSERT_NE(line, nullptr);
        names.insert(line->name());
        colours.insert(line->pen().color().rgb());
        EXPECT_TRUE(line->isVisible()) << line->name().toStdString();
        EXPECT_EQ(line->count(), static_cast<int>(survey.curve.size())) << line->name().toStdString();
        // A series is scaled only by the axes attached to it, so each line needs both the
        // horizontal and the vertical one to share the chart's scale.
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
    // Rows 0 to 5 are the methods, with LZW last, and row 6 is the .Z file. LZW's figures are at
    // index 2 of survey.dictionary, so a row number is not an index into that array.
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
    // Only exact matches count: a pixel that smoothing has blended with its neighbours is not a
    // line's colour. A line is therefore found only if some pixel carries its pure colour.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // QColor::rgb() gives an opaque value, with alpha 0xFF, so the same alpha is set here
            // before the two are compared.
            const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
            if (colours.count(pixel) != 0) seen.insert(pixel);
        }
    }
    // `seen` takes in nothing that is not in `colours`, so the sets differ only when a line's
    // colour is missing from the picture.
    EXPECT_EQ(seen, colours);

    // The picture's first line names the input: the chart lies below it.
    EXPECT_GT(image.height(), window.findChild<QChartView*>()->height());

    // The curves of zix -s -o, with a last column that names the input.
    const QString csv = QString::fromStdString(dir.file("usporedba.csv"));
    ASSERT_TRUE(window.SaveCsv(csv));
    std::string expected;
    std::istringstream curves(survey::CurvesCsv(survey));
    // getline drops the line end, so it is put back after the added column. `expected` is empty
    // only for the header, which gets ",input"; each later row gets ",text", the name given to the
    // window.
    for (std::string line; std::getline(curves, line);) expected += line + (expected.empty() ? ",input\n" : ",text\n");
    EXPECT_EQ(testsupport::ReadFileBytes(csv.toStdString()), expected);
    EXPECT_FALSE(window.SaveCsv(QString::fromStdString(dir.file("no/such/folder.csv"))));
}

// A text that ulvent refuses has no Shannon-Fano code to draw; the other
// lines are there.
TEST(ComparisonWindow, ATextWithAByteZeroHasNoShannonFanoLine) {
    // The length is passed because a string built from the literal alone would end at the zero
    // byte and hold 2 bytes instead of 5.
    const survey::Survey survey = SurveyOf(std::string("ab\0ab", 5));
    usporedba::ComparisonWindow window(survey, "text");
    for (QAbstractSeries* each : window.Chart()->series()) {
        const auto* line = qobject_cast<QLineSeries*>(each);
        EXPECT_EQ(line->count(), line->name() == "Shannon-Fano (kod)" ? 0 : static_cast<int>(survey.curve.size()))
            << line->name().toStdString();
    }
    // Row 0 is Shannon-Fano; the column that elsewhere holds the file's size says that the method
    // refused the input.
    EXPECT_EQ(window.Table()->item(0, 1)->text(), "odbijeno");
}

// Lines that lie on each other are drawn in stripes, each of its own
// colour, and the legend says on which line they lie. In "ab" repeated,
// both codes give every byte one bit, and H0 is one bit: three lines on one.
TEST(ComparisonWindow, LinesOnEachOtherAllShow) {
    // With 2000 of each letter, H0 is 1 bit, so n * H0 ends at 4000 bits, just where both codes
    // end with one bit for each of 4000 bytes.
    std::string text;
    while (text.size() < 4000) text += "ab";
    const survey::Survey survey = SurveyOf(text);
    usporedba::ComparisonWindow window(survey, "text");
    window.resize(1400, 800);
    window.show();
    guitest::ProcessEvents();
    // Keyed by the series' own name, which stays "Huffman (kod)" even when the legend shows
    // "Huffman (kod) = S-F". The lookups use at(), which throws on a name that is not there
    // instead of adding a null line.
    std::map<QString, QLineSeries*> lines;
    for (QAbstractSeries* each : window.Chart()->series()) lines[each->name()] = qobject_cast<QLineSeries*>(each);
    // The legend's text is read from the marker, not from the series, because the two may differ.
    // A line series has one marker, hence at(0).
    const auto label = [&](const char* name) {
        return window.Chart()->legend()->markers(lines.at(name)).at(0)->label();
    };
    EXPECT_EQ(label("Shannon-Fano (kod)"), "Shannon-Fano (kod)");
    EXPECT_EQ(label("Huffman (kod)"), "Huffman (kod) = S-F");
    EXPECT_EQ(label("n * H0"), "n * H0 = S-F");
    // The first of the three lines stays solid, and the two that lie on it are dashed, so that it
    // shows through their gaps.
    EXPECT_EQ(lines.at("Shannon-Fano (kod)")->pen().style(), Qt::SolidLine);
    const QPen huffman = lines.at("Huffman (kod)")->pen();
    const QPen entropy = lines.at("n * H0")->pen();
    EXPECT_EQ(huffman.style(), Qt::CustomDashLine);
    EXPECT_EQ(entropy.style(), Qt::CustomDashLine);
    EXPECT_EQ(huffman.dashPattern(), entropy.dashPattern());
    // With one pattern and one offset the dashes of the two lines would fall on the same places,
    // and the later line would hide the earlier. Different offsets shift them apart.
    EXPECT_NE(huffman.dashOffset(), entropy.dashOffset());
    EXPECT_EQ(label("LZ77"), "LZ77");

    TempDir dir;
    const QString png = QString::fromStdString(dir.file("usporedba.png"));
    ASSERT_TRUE(window.SavePng(png));
    const QImage image(png);
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        // Here every colour of the picture is collected, and only the three lines that share a
        // place are looked up below.
        for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y) | 0xFF000000u);
    }
    for (const char* name : {"Shannon-Fano (kod)", "Huffman (kod)", "n * H0"}) {
        EXPECT_EQ(seen.count(lines.at(name)->pen().color().rgb()), 1u) << name;
    }
}

// A method that the survey stopped before the end of its input: its lines
// end where it stopped, and its row says which bytes its figures cover.
TEST(ComparisonWindow, AStoppedMethodShowsHowFarItCame) {
    survey::Survey survey = SurveyOf(Prose(20000));
    // The survey ran to its end; only this figure is changed, to look like a stop halfway through
    // the 20000 bytes. The curve keeps all its points, so the window itself has to cut the lines
    // by coveredBytes.
    survey.dictionary[2].coveredBytes = 10000;
    usporedba::ComparisonWindow window(survey, "text");
    int points = 0;
    // A point at exactly 10000 bytes still counts, as the limit is the number of bytes covered.
    for (const survey::CurvePoint& point : survey.curve) points += point.bytes <= 10000 ? 1 : 0;
    for (QAbstractSeries* each : window.Chart()->series()) {
        const auto* line = qobject_cast<QLineSeries*>(each);
        // The prefix takes in both "LZW" and "LZW pakirano", which come from the same stopped
        // coder and must end at the same point.
        if (line->name().startsWith("LZW")) {
            EXPECT_EQ(line->count(), points) << line->name().toStdString();
        }
    }
    EXPECT_EQ(window.Table()->item(5, 0)->text(), "LZW (prvih 10000 bajtova)");
    // Widgets are found by their object name, "id" followed by the resource number.
    const auto* note = window.findChild<QLabel*>(QStringLiteral("id%1").arg(resource::IDC_USPOREDBA_NAPOMENA));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().contains("LZW je kodiran samo do 10000. bajta")) << note->text().toStdString();
}

struct ScreenCase {
    const char* name;
    QSize screen;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of ScreenCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class ComparisonWindowFits : public ::testing::TestWithParam<ScreenCase> {};

// The window opens within the room it is given, the chart beside the table
// or above it, and can be made as small as its least size with every part
// still whole.
TEST_P(ComparisonWindowFits, WithinTheScreen) {
    const QRect available(QPoint(0, 0), GetParam().screen);
    const survey::Survey survey = SurveyOf(Prose(20000));
    usporedba::ComparisonWindow window(survey, "text");
    // The room is passed in instead of being read from the real screen, so the sizes can be tried
    // on any machine.
    window.Fit(available);
    window.show();
    guitest::ProcessEvents();
    EXPECT_TRUE(available.contains(window.frameGeometry()))
        << window.frameGeometry().width() << " x " << window.frameGeometry().height();
    EXPECT_LE(window.width(), 1400);
    // The chart has the larger share.
    const QList<int> shares = window.Splitter()->sizes();
    EXPECT_GT(shares[0], shares[1]);
    // Both sizes are taken before the loop starts, so the first pass has the size that Fit chose
    // and the second the least size, whatever the resizing does in between.
    for (const QSize size : {window.size(), window.minimumSizeHint()}) {
        window.resize(size);
        guitest::ProcessEvents();
        for (QWidget* part : std::initializer_list<QWidget*>{window.findChild<QChartView*>(), window.Table()}) {
            // A part's own position is relative to its parent, which need not be the window, so
            // its corner is mapped to the window's coordinates before it is compared with the
            // window's rectangle.
            const QRect where(part->mapTo(&window, QPoint(0, 0)), part->size());
            EXPECT_TRUE(window.rect().contains(where)) << part->accessibleName().toStdString();
            EXPECT_GE(part->width(), part->minimumWidth());
            EXPECT_GE(part->height(), part->minimumHeight());
        }
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            const QRect where(button->mapTo(&window, QPoint(0, 0)), button->size());
            EXPECT_TRUE(window.rect().contains(where)) << button->text().toStdString();
            // Lying inside the window is not enough: a button squeezed below its least hint would
            // cut off its text.
            EXPECT_GE(button->width(), button->minimumSizeHint().width()) << button->text().toStdString();
        }
    }
}

// The names become part of the test names, where GoogleTest allows only letters, digits and
// underscores. The 2x case is the laptop's screen halved, 1366 x 768 to 683 x 384, and is the
// tightest one.
INSTANTIATE_TEST_SUITE_P(Screens, ComparisonWindowFits,
                         ::testing::Values(ScreenCase{"full_hd", {1920, 1080}}, ScreenCase{"laptop", {1366, 768}},
                                           ScreenCase{"laptop_at_2x", {683, 384}}, ScreenCase{"small", {800, 600}}),
                         [](const ::testing::TestParamInfo<ScreenCase>& row) { return std::string(row.param.name); });

// Tab walks the chart, the table as one stop and the buttons; the arrows
// move within the table. The buttons have mnemonics; assistive tools hear
// their names without the ampersand.
TEST(ComparisonWindow, TabPassesTheTableAndTheButtonsHaveMnemonics) {
    const survey::Survey survey = SurveyOf(Prose(5000));
    usporedba::ComparisonWindow window(survey, "text");
    window.Fit(QRect(0, 0, 1366, 768));
    window.show();
    // QApplication::focusWidget() is null while no window of the program is active, and the key
    // presses below are sent to that widget.
    QApplication::setActiveWindow(&window);
    guitest::ProcessEvents();
    auto* chart = window.findChild<QChartView*>();
    chart->setFocus();
    guitest::ProcessEvents();
    const auto button = [&](int id) { return window.findChild<QPushButton*>(QStringLiteral("id%1").arg(id)); };
    // The focus starts on the chart, so the road begins with the table and ends at the chart
    // again: five presses of Tab close the circle.
    const std::vector<QWidget*> road = {window.Table(), button(resource::IDC_USPOREDBA_SPREMI_PNG),
                                        button(resource::IDC_USPOREDBA_SPREMI_CSV),
                                        button(resource::IDC_USPOREDBA_ZATVORI), chart};
    for (QWidget* next : road) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->accessibleName().toStdString();
        if (next == window.Table()) {
            // The arrow is tried while the table has the focus, with a cell chosen. The next Tab
            // must then still leave the table for the first button, not go on to another cell.
            window.Table()->setCurrentCell(0, 0);
            QTest::keyClick(window.Table(), Qt::Key_Down);
            EXPECT_EQ(window.Table()->currentRow(), 1);
            EXPECT_EQ(QApplication::focusWidget(), window.Table());
        }
    }
    EXPECT_EQ(button(resource::IDC_USPOREDBA_SPREMI_PNG)->text(), "Spremi &PNG");
    EXPECT_EQ(button(resource::IDC_USPOREDBA_SPREMI_CSV)->text(), "Spremi &CSV");
    EXPECT_EQ(button(resource::IDC_USPOREDBA_ZATVORI)->text(), "&Zatvori");
    EXPECT_EQ(button(resource::IDC_USPOREDBA_ZATVORI)->accessibleName(), "Zatvori");
    EXPECT_EQ(button(resource::IDC_USPOREDBA_SPREMI_PNG)->accessibleName(), "Spremi PNG");
}

// The survey of a large input shows its progress, and "Odustani" ends it:
// no survey, no window.
TEST(ComparisonProgress, OdustaniCancelsTheSurvey) {
    // Large enough that the survey is still running when the timer first looks for the dialog, 50
    // ms after it starts.
    const std::string text = Prose(40'000'000);
    bool shown = false;
    QTimer poll;
    // RunSurvey does not return until the survey has ended, so the test can reach the dialog only
    // from a timer that fires while events are handled inside that call.
    QObject::connect(&poll, &QTimer::timeout, [&shown] {
        // The progress dialog is made inside RunSurvey and never handed out, so it is looked for
        // among the top-level windows. One that is hidden, as after a cancel, is passed over.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(top);
            if (progress == nullptr || !progress->isVisible()) continue;
            shown = true;
            EXPECT_TRUE(progress->labelText().startsWith("Usporedba u tijeku: korak ")) << progress->labelText().toStdString();
            progress->cancel();
        }
    });
    poll.start(50);
    const std::optional<survey::Survey> survey = usporedba::RunSurvey(
        [&text] { return std::make_unique<wholefile::MemorySource>(text); }, "text", text.size());
    // Shows that the empty result below came after a dialog was really seen and cancelled.
    EXPECT_TRUE(shown);
    EXPECT_FALSE(survey.has_value());
}

// ---- The road from the main dialog -------------------------------------------

class Usporedi : public ::testing::Test {
protected:
    // Puts a recorder in place of the handler that receives a finished survey, so the tests note
    // what would be compared and open no comparison window. The earlier handler is kept for the
    // destructor.
    Usporedi() {
        m_previous = usporedba::SetComparisonHandler([this](const survey::Survey& survey, const std::string& name) {
            shown.push_back({survey.inputBytes, name});
        });
    }
    // The recorder holds `this`, so it must be taken out before the fixture is gone; a later
    // comparison would otherwise call into a dead object.
    ~Usporedi() override { usporedba::SetComparisonHandler(std::move(m_previous)); }

    // DoModal returns only once the dialog is closed, so everything to be done in it is registered
    // beforehand. The script runs the test's actions and then clicks Cancel, which lets DoModal
    // return. Scripts for dialogs opened by those actions must be registered before this call too.
    void RunMainDialog(const std::function<void(Dialog&)>& actions) {
        scripts.When(resource::IDD_KOMPRESIJA_DIALOG, [actions](Dialog& running) {
            actions(running);
            Click(running, toolkit::IDCANCEL);
        });
        CKompresijaDlg dialog;
        dialog.DoModal();
    }

    // One entry for each comparison handed over: the input's size in bytes and the name it would
    // be shown under.
    std::vector<std::pair<std::uint64_t, std::string>> shown;
    guitest::MessageBoxRecorder boxes;
    guitest::ModalScripts scripts;
    guitest::ScriptedFileOpen files;

private:
    usporedba::ComparisonHandler m_previous;
    testsupport::CurrentDirectory m_restoreDirectory;
};

// Choosing the text box as input makes "Usporedi" open the small dialog, whose script types the
// text and accepts it. The 11 letters of "abracadabra" arrive as 11 bytes, under a fixed name
// since there is no file to name them.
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

// The script clicks "Usporedi" straight away, with no method selected first. The pick is set
// before the dialog runs, as the file chooser is answered from it; the 3000 bytes written must
// come back as the size of the survey.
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

// Cancelling the small dialog must stop the road before the handler is called, so nothing is
// recorded.
TEST_F(Usporedi, CancellingTheInputComparesNothing) {
    scripts.When(resource::IDD_USPOREDBA_NIZ, [](Dialog& running) { Click(running, toolkit::IDCANCEL); });
    RunMainDialog([](Dialog& running) {
        Click(running, resource::IDC_KOMPRESIJA_EDITBOX);
        Click(running, resource::IDC_KOMPRESIJA_USPOREDI);
    });
    EXPECT_TRUE(shown.empty());
}

// The picked path exists, so a check for existence alone would let it through. The user must get
// one message that gives the whole path, and the handler must not be called.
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
