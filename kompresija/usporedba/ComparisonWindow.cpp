#include "ComparisonWindow.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cstdio>

#include "CoderFiles.h"
#include "CodingCost.h"
#include "Comparison.h"
#include "Resource.h"
#include "SurveyReport.h"

namespace usporedba {
namespace {

constexpr int kTitlePoints = 20;
constexpr int kTextPoints = 15;
constexpr qreal kLineWidth = 3.5;

void Identify(QWidget* widget, int id, const QString& name) {
    widget->setObjectName(QStringLiteral("id%1").arg(id));
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(QStringLiteral("id %1").arg(id));
}

// The power of 1000 that keeps an axis's numbers short, and the words that
// say so.
struct Scale {
    double divisor = 1;
    QString suffix;
};

Scale ScaleFor(double largest) {
    if (largest >= 1e7) return {1e6, QStringLiteral(" (milijuni)")};
    if (largest >= 1e4) return {1e3, QStringLiteral(" (tisuce)")};
    return {};
}

QString Decimal(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return QString::fromLatin1(text).replace(QLatin1Char('.'), QLatin1Char(','));
}

struct Line {
    QString name;
    QColor colour;
    Qt::PenStyle style;
};

// One column of the curves: the bits at point i.
using Column = std::function<std::optional<double>(const survey::CurvePoint&)>;

std::optional<double> Bits(std::uint64_t bits) { return static_cast<double>(bits); }

}  // namespace

ComparisonWindow::ComparisonWindow(const survey::Survey& survey, const QString& name, QWidget* parent)
    : QDialog(parent), m_survey(survey) {
    setWindowTitle(QStringLiteral("Usporedba: %1").arg(name));
    QFont big = font();
    big.setPointSize(kTextPoints);

    m_chart = new QChart;
    m_chart->setTitle(QStringLiteral("Bitova do sada uz kodirane bajtove ulaza"));
    QFont titleFont = big;
    titleFont.setPointSize(kTitlePoints);
    titleFont.setBold(true);
    m_chart->setTitleFont(titleFont);
    m_chart->legend()->setFont(big);
    m_chart->legend()->setAlignment(Qt::AlignRight);
    // Each entry drawn with its line's own pen, so that dashed and dotted
    // lines are told apart in the legend too.
    m_chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

    const QColor colours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
                              QColor(0x94, 0x67, 0xbd), QColor(0xff, 0x7f, 0x0e), QColor(0x55, 0x55, 0x55)};
    std::vector<std::pair<Line, Column>> lines;
    lines.push_back({{QStringLiteral("Shannon-Fano (kod)"), colours[3], Qt::SolidLine},
                     [](const survey::CurvePoint& p) -> std::optional<double> {
                         if (!p.shannonFanoBits) return std::nullopt;
                         return Bits(*p.shannonFanoBits);
                     }});
    lines.push_back({{QStringLiteral("Huffman (kod)"), colours[4], Qt::SolidLine},
                     [](const survey::CurvePoint& p) { return Bits(p.huffmanBits); }});
    for (std::size_t m = 0; m < 3; ++m) {
        const fileformat::MethodFormat& format = *survey.dictionary[m].format;
        lines.push_back({{QString::fromLatin1(format.name), colours[m], Qt::SolidLine},
                         [&format, m](const survey::CurvePoint& p) { return Bits(fileformat::FixedFileBits(format, p.records[m])); }});
        lines.push_back({{QStringLiteral("%1 pakirano").arg(QString::fromLatin1(format.name)), colours[m],
                          Qt::DashLine},
                         [&format, m](const survey::CurvePoint& p) {
                             return Bits(fileformat::PackedFileBits(format, p.records[m], survey::kSurveyBufferSize));
                         }});
    }
    lines.push_back({{QStringLiteral("n * H0"), colours[5], Qt::DotLine},
                     [](const survey::CurvePoint& p) { return std::optional<double>(p.entropyBits); }});

    double largestBits = 1;
    for (const auto& [line, column] : lines) {
        for (const survey::CurvePoint& point : survey.curve) {
            if (const auto bits = column(point)) largestBits = std::max(largestBits, *bits);
        }
    }
    const Scale xScale = ScaleFor(static_cast<double>(survey.inputBytes));
    const Scale yScale = ScaleFor(largestBits);

    auto* xAxis = new QValueAxis;
    xAxis->setTitleText(QStringLiteral("Kodirano bajtova ulaza") + xScale.suffix);
    xAxis->setRange(0, std::max(1.0, static_cast<double>(survey.inputBytes) / xScale.divisor));
    auto* yAxis = new QValueAxis;
    yAxis->setTitleText(QStringLiteral("Bitova do sada") + yScale.suffix);
    yAxis->setRange(0, largestBits / yScale.divisor * 1.05);
    for (QValueAxis* axis : {xAxis, yAxis}) {
        axis->setTitleFont(big);
        axis->setLabelsFont(big);
        axis->setLabelFormat(QStringLiteral("%.4g"));
        axis->applyNiceNumbers();
    }
    m_chart->addAxis(xAxis, Qt::AlignBottom);
    m_chart->addAxis(yAxis, Qt::AlignLeft);

    for (const auto& [line, column] : lines) {
        auto* series = new QLineSeries;
        series->setName(line.name);
        QList<QPointF> points;
        for (const survey::CurvePoint& point : survey.curve) {
            if (const auto bits = column(point)) {
                points.append(QPointF(static_cast<double>(point.bytes) / xScale.divisor, *bits / yScale.divisor));
            }
        }
        series->replace(points);
        QPen pen(line.colour);
        pen.setWidthF(kLineWidth);
        pen.setStyle(line.style);
        // Short dashes, so that even the legend's short sample shows a gap.
        if (line.style == Qt::DashLine) pen.setDashPattern({2.0, 1.5});
        series->setPen(pen);
        m_chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }

    m_view = new QChartView(m_chart);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(800, 600);
    Identify(m_view, resource::IDC_USPOREDBA_GRAF, m_chart->title());

    // The survey's table: bytes and bits per input byte, and the packed
    // size of the dictionary methods.
    m_table = new QTableWidget(0, 4);
    m_table->setFont(big);
    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("Metoda"), QStringLiteral("Bajtova"), QStringLiteral("Bita po znaku"), QStringLiteral("Pakirano")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const double n = static_cast<double>(survey.inputBytes);
    const auto perByte = [n](double bits) { return n == 0 ? QStringLiteral("-") : Decimal(bits / n); };
    const auto addRow = [this](const QStringList& cells) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, c, item);
        }
    };
    const survey::ShannonFanoFigures& shannonFano = survey.shannonFano;
    if (shannonFano.fileBytes) {
        addRow({QStringLiteral("Shannon-Fano (ulvent)"), QString::number(*shannonFano.fileBytes),
                perByte(8.0 * static_cast<double>(*shannonFano.fileBytes)), QString()});
    } else {
        addRow({QStringLiteral("Shannon-Fano (ulvent)"), QStringLiteral("odbijeno"), QString(), QString()});
    }
    if (shannonFano.lengths) {
        addRow({QStringLiteral("Shannon-Fano kod"), QString::number((shannonFano.payloadBits + 7) / 8),
                perByte(static_cast<double>(shannonFano.payloadBits)), QString()});
    }
    addRow({QStringLiteral("Huffman kod"), QString::number((survey.huffmanBits + 7) / 8),
            perByte(static_cast<double>(survey.huffmanBits)), QString()});
    for (std::size_t m = 0; m < 3; ++m) {
        const survey::DictionaryFigures& figures = survey.dictionary[m];
        addRow({QString::fromLatin1(figures.format->name), QString::number(figures.fileBytes),
                perByte(8.0 * static_cast<double>(figures.fileBytes)), QString::number((figures.packedBits + 7) / 8)});
    }
    addRow({QStringLiteral("LZW .Z (zix -c lzc)"), QString::number(survey.unixCompressBytes),
            perByte(8.0 * static_cast<double>(survey.unixCompressBytes)), QString()});
    const double entropies[] = {survey.entropy0, survey.entropy1, survey.entropy2};
    for (int order = 0; order < 3; ++order) {
        addRow({QStringLiteral("Entropija reda %1").arg(order), QString(), Decimal(entropies[order]), QString()});
    }
    m_table->resizeColumnsToContents();
    m_table->setMinimumWidth(m_table->horizontalHeader()->length() + 4);
    Identify(m_table, resource::IDC_USPOREDBA_TABLICA, QStringLiteral("Usporedba metoda"));

    auto* note = new QLabel(QStringLiteral(
        "Kodovi broje samo kodirane bitove (bez tablice), datoteke i svoje zaglavlje. Pakirano: svako polje zapisa samo onoliko "
        "siroko koliko trazi vrijednost u tom koraku. H0 je granica samo za kodove pojedinacnih znakova "
        "(Shannon-Fano, Huffman); LZ77, LZ78 i LZW kodiraju cijele fraze i mogu ispod nje."));
    note->setWordWrap(true);
    note->setFont(big);
    Identify(note, resource::IDC_USPOREDBA_NAPOMENA, note->text());

    auto* savePng = new QPushButton(QStringLiteral("Spremi PNG"));
    auto* saveCsv = new QPushButton(QStringLiteral("Spremi CSV"));
    auto* close = new QPushButton(QStringLiteral("Zatvori"));
    Identify(savePng, resource::IDC_USPOREDBA_SPREMI_PNG, savePng->text());
    Identify(saveCsv, resource::IDC_USPOREDBA_SPREMI_CSV, saveCsv->text());
    Identify(close, resource::IDC_USPOREDBA_ZATVORI, close->text());
    for (QPushButton* button : {savePng, saveCsv, close}) button->setFont(big);
    connect(savePng, &QPushButton::clicked, this, &ComparisonWindow::OnSpremiPng);
    connect(saveCsv, &QPushButton::clicked, this, &ComparisonWindow::OnSpremiCsv);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(savePng);
    buttons->addWidget(saveCsv);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* side = new QVBoxLayout;
    side->addWidget(m_table, 1);
    side->addWidget(note);
    side->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_view, 5);
    layout->addLayout(side, 3);
}

bool ComparisonWindow::SavePng(const QString& path) { return m_view->grab().save(path, "PNG"); }

bool ComparisonWindow::SaveCsv(const QString& path) {
    const std::string text = survey::CurvesCsv(m_survey);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const auto size = static_cast<qint64>(text.size());
    const bool written = file.write(text.data(), size) == size;
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

void ComparisonWindow::OnSpremiPng() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Spremi graf"), QStringLiteral("usporedba.png"),
                                                      QStringLiteral("PNG (*.png)"));
    if (!path.isEmpty() && !SavePng(path)) {
        coderfiles::ReportCannotWrite(path.toLocal8Bit().toStdString());
    }
}

void ComparisonWindow::OnSpremiCsv() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Spremi krivulje"),
                                                      QStringLiteral("usporedba.csv"), QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty() && !SaveCsv(path)) {
        coderfiles::ReportCannotWrite(path.toLocal8Bit().toStdString());
    }
}

namespace {

ComparisonHandler& Handler() {
    static ComparisonHandler handler;
    return handler;
}

}  // namespace

void ShowComparison(const survey::Survey& survey, const std::string& name) {
    if (Handler()) {
        Handler()(survey, name);
        return;
    }
    ComparisonWindow window(survey, QString::fromLocal8Bit(name.c_str()), QApplication::activeWindow());
    window.resize(1400, 800);
    window.exec();
}

ComparisonHandler SetComparisonHandler(ComparisonHandler handler) {
    ComparisonHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

}  // namespace usporedba
