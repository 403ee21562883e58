#include "ComparisonWindow.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CoderFiles.h"
#include "CodingCost.h"
#include "Comparison.h"
#include "Resource.h"
#include "SurveyProgressDialog.h"
#include "SurveyReport.h"

namespace usporedba {
namespace {

// The type of the window: large, for a projector, and compact, for a
// screen that has no room for the large (a small one, or one at a high
// scale factor or font DPI, where the compact type is large enough).
struct TypeSizes {
    int title;
    int text;
    int legend;
};
constexpr TypeSizes kLargeType{20, 15, 13};
constexpr TypeSizes kCompactType{10, 10, 8};
constexpr QSize kLeastRoomForLargeType(1000, 600);
// In the compact type the chart drops its title, which only repeats its
// axes, to leave its room to the lines and the legend.
QString ChartTitle() { return QStringLiteral("Bitova do sada uz kodirane bajtove ulaza"); }
constexpr qreal kLineWidth = 3.5;
// Lines closer than this share of the vertical axis cover each other.
constexpr double kCoincidence = 0.01;
// The stripes of lines that lie on each other, in line widths.
constexpr qreal kStripe = 3.0;
// The size the window asks for on a large screen, and the least room the
// chart and the table need to be read, in lines of the window's large type.
constexpr QSize kPreferredSize(1400, 800);
constexpr QSize kFrameAllowance(8, 32);
constexpr int kChartLeastWidth = 20;
constexpr int kChartLeastHeight = 9;
constexpr int kTableLeastWidth = 10;
constexpr int kTableLeastHeight = 4;

// A button's text without its mnemonic's ampersand, for assistive tools.
QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

// Gives the widget a name of the form "id" plus number, by which it can be found, and puts the
// same number in the accessible description.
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

// The limits keep labels to a few digits: 9999 stays as it is, 25000 becomes 25 with "tisuce", and
// 12000000 becomes 12 with "milijuni". Values and suffix have to come from the same Scale, or the
// axis title would be wrong.
Scale ScaleFor(double largest) {
    if (largest >= 1e7) return {1e6, QStringLiteral(" (milijuni)")};
    if (largest >= 1e4) return {1e3, QStringLiteral(" (tisuce)")};
    return {};
}

// Three decimals with a decimal comma: 2.5 gives "2,500". snprintf cuts off anything beyond the
// buffer.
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

// Answers an optional so that its result fits Column; a double holds whole numbers exactly up to
// 2^53.
std::optional<double> Bits(std::uint64_t bits) { return static_cast<double>(bits); }

// Whether two lines lie on each other all along: the same points, never
// further apart than `tolerance`. A line without points covers nothing.
bool Coincide(const QList<QPointF>& a, const QList<QPointF>& b, double tolerance) {
    if (a.isEmpty() || a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].x() != b[i].x() || std::abs(a[i].y() - b[i].y()) > tolerance) return false;
    }
    return true;
}

// A line's name as the legend gives it after "=": short, so that the
// legend keeps its width.
QString ShortName(const QString& name) {
    if (name.startsWith(QLatin1String("Shannon-Fano"))) return QStringLiteral("S-F");
    return QString(name).remove(QStringLiteral(" (kod)"));
}

// One cell of CSV: quoted when it holds a comma, a quote or a line break.
QString CsvCell(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r'))) {
        return text;
    }
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

ComparisonWindow::ComparisonWindow(const survey::Survey& survey, const QString& name, QWidget* parent)
    : QDialog(parent), m_survey(survey), m_name(name) {
    setWindowTitle(QStringLiteral("Usporedba: %1").arg(name));

    m_chart = new QChart;
    m_chart->setTitle(ChartTitle());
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
    // A method that the survey stopped has points only as far as it came.
    for (std::size_t m = 0; m < 3; ++m) {
        const fileformat::MethodFormat& format = *survey.dictionary[m].format;
        const std::uint64_t covered = survey.dictionary[m].coveredBytes;
        lines.push_back({{QString::fromLatin1(format.name), colours[m], Qt::SolidLine},
                         [&format, m, covered](const survey::CurvePoint& p) -> std::optional<double> {
                             if (p.bytes > covered) return std::nullopt;
                             return Bits(fileformat::FixedFileBits(format, p.records[m]));
                         }});
        lines.push_back({{QStringLiteral("%1 pakirano").arg(QString::fromLatin1(format.name)), colours[m],
                          Qt::DashLine},
                         [&format, m, covered](const survey::CurvePoint& p) -> std::optional<double> {
                             if (p.bytes > covered) return std::nullopt;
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
        axis->setLabelFormat(QStringLiteral("%.4g"));
        axis->applyNiceNumbers();
    }
    m_chart->addAxis(xAxis, Qt::AlignBottom);
    m_chart->addAxis(yAxis, Qt::AlignLeft);

    // The points of every line, and the lines that lie on an earlier one:
    // each such group is drawn in stripes, every line of it in turn, so that
    // all of them show, and the legend names the line they lie on.
    std::vector<QList<QPointF>> pointsOf;
    for (const auto& [line, column] : lines) {
        QList<QPointF> points;
        for (const survey::CurvePoint& point : survey.curve) {
            if (const auto bits = column(point)) {
                points.append(QPointF(static_cast<double>(point.bytes) / xScale.divisor, *bits / yScale.divisor));
            }
        }
        pointsOf.push_back(points);
    }
    const double tolerance = yAxis->max() * kCoincidence;
    std::vector<std::size_t> groupOf(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        groupOf[i] = i;
        for (std::size_t j = 0; j < i; ++j) {
            if (groupOf[j] == j && Coincide(pointsOf[j], pointsOf[i], tolerance)) {
                groupOf[i] = j;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i].first;
        auto* series = new QLineSeries;
        series->setName(line.name);
        series->replace(pointsOf[i]);
        QPen pen(line.colour);
        pen.setWidthF(kLineWidth);
        pen.setStyle(line.style);
        // Short dashes, so that even the legend's short sample shows a gap.
        if (line.style == Qt::DashLine) pen.setDashPattern({2.0, 1.5});
        const std::size_t first = groupOf[i];
        const auto members = static_cast<qreal>(std::count(groupOf.begin(), groupOf.end(), first));
        if (first != i) {
            const auto place = static_cast<qreal>(std::count(groupOf.begin(), groupOf.begin() + static_cast<std::ptrdiff_t>(i), first));
            pen.setStyle(Qt::CustomDashLine);
            pen.setDashPattern({kStripe, kStripe * (members - 1)});
            pen.setDashOffset(kStripe * (place - 1));
        } else if (members > 1) {
            pen.setStyle(Qt::SolidLine);  // the stripes of the others leave gaps where this one shows
        }
        series->setPen(pen);
        m_chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
        if (first != i) {
            for (QLegendMarker* marker : m_chart->legend()->markers(series)) {
                marker->setLabel(QStringLiteral("%1 = %2").arg(line.name, ShortName(lines[first].first.name)));
                // A striped line's short sample may fall into a gap: the
                // legend shows its colour as a box.
                marker->setShape(QLegend::MarkerShapeRectangle);
                marker->setBrush(line.colour);
            }
        }
    }

    m_view = new QChartView(m_chart);
    m_view->setRenderHint(QPainter::Antialiasing);
    // Tab stops at the chart too, so that a reader can hear its name.
    m_view->setFocusPolicy(Qt::StrongFocus);
    Identify(m_view, resource::IDC_USPOREDBA_GRAF, m_chart->title());

    // The survey's table: bytes and bits per input byte, and the packed
    // size of the dictionary methods.
    m_table = new QTableWidget(0, 4);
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
    // A method that the survey stopped: its figures of the bytes it covers.
    QString stopped;
    for (std::size_t m = 0; m < 3; ++m) {
        const survey::DictionaryFigures& figures = survey.dictionary[m];
        const QString method = QString::fromLatin1(figures.format->name);
        const bool complete = figures.Complete(survey.inputBytes);
        const double covered = static_cast<double>(figures.coveredBytes);
        addRow({complete ? method : QStringLiteral("%1 (prvih %2 bajtova)").arg(method).arg(figures.coveredBytes),
                QString::number(figures.fileBytes),
                complete ? perByte(8.0 * static_cast<double>(figures.fileBytes))
                         : Decimal(8.0 * static_cast<double>(figures.fileBytes) / covered),
                QString::number((figures.packedBits + 7) / 8)});
        if (!complete) {
            stopped += QStringLiteral(" %1 je kodiran samo do %2. bajta: rjecnik ima najvise %3 unosa, da usporedba "
                                      "ne trosi previse memorije.")
                           .arg(method)
                           .arg(figures.coveredBytes)
                           .arg(survey::kSurveyEntryLimit);
        }
    }
    addRow({QStringLiteral("LZW .Z (zix -c lzc)"), QString::number(survey.unixCompressBytes),
            perByte(8.0 * static_cast<double>(survey.unixCompressBytes)), QString()});
    const double entropies[] = {survey.entropy0, survey.entropy1, survey.entropy2};
    for (int order = 0; order < 3; ++order) {
        addRow({QStringLiteral("Entropija reda %1").arg(order), QString(), Decimal(entropies[order]), QString()});
    }
    m_table->resizeColumnsToContents();
    // The table scrolls when the window is small; Tab passes it as one stop,
    // the arrows move within it.
    m_table->setTabKeyNavigation(false);
    Identify(m_table, resource::IDC_USPOREDBA_TABLICA, QStringLiteral("Usporedba metoda"));

    auto* note = new QLabel(QStringLiteral(
        "Kodovi broje samo kodirane bitove (bez tablice), datoteke i svoje zaglavlje. Pakirano: svako polje zapisa samo onoliko "
        "siroko koliko trazi vrijednost u tom koraku. H0 je granica samo za kodove pojedinacnih znakova "
        "(Shannon-Fano, Huffman); LZ77, LZ78 i LZW kodiraju cijele fraze i mogu ispod nje.") + stopped);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Identify(note, resource::IDC_USPOREDBA_NAPOMENA, note->text());

    auto* savePng = new QPushButton(QStringLiteral("Spremi &PNG"));
    auto* saveCsv = new QPushButton(QStringLiteral("Spremi &CSV"));
    auto* close = new QPushButton(QStringLiteral("&Zatvori"));
    Identify(savePng, resource::IDC_USPOREDBA_SPREMI_PNG, Plain(savePng->text()));
    Identify(saveCsv, resource::IDC_USPOREDBA_SPREMI_CSV, Plain(saveCsv->text()));
    Identify(close, resource::IDC_USPOREDBA_ZATVORI, Plain(close->text()));
    for (QPushButton* button : {savePng, saveCsv, close}) button->setAutoDefault(false);
    m_parts = {m_table, note, savePng, saveCsv, close};
    connect(savePng, &QPushButton::clicked, this, &ComparisonWindow::OnSpremiPng);
    connect(saveCsv, &QPushButton::clicked, this, &ComparisonWindow::OnSpremiCsv);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // The note scrolls in its own pane when the room is short; it is read
    // by its name, not a stop of Tab.
    auto* noteArea = new QScrollArea;
    noteArea->setWidget(note);
    noteArea->setWidgetResizable(true);
    noteArea->setFrameShape(QFrame::NoFrame);
    noteArea->setFocusPolicy(Qt::NoFocus);
    m_noteArea = noteArea;

    // The chart and the table share the room through splitters, side by
    // side on a wide screen and one above the other on a narrow one (Fit).
    m_tableAndNote = new QSplitter;
    m_tableAndNote->addWidget(m_table);
    m_tableAndNote->addWidget(noteArea);
    m_tableAndNote->setChildrenCollapsible(false);
    m_tableAndNote->setStretchFactor(0, 3);
    m_tableAndNote->setStretchFactor(1, 1);
    m_splitter = new QSplitter;
    m_splitter->addWidget(m_view);
    m_splitter->addWidget(m_tableAndNote);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setStretchFactor(0, 5);
    m_splitter->setStretchFactor(1, 3);
    m_splitter->setSizes({5 * kPreferredSize.width() / 8, 3 * kPreferredSize.width() / 8});
    SetOrientation(Qt::Horizontal);
    ApplyType(kLargeType.text);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(savePng);
    buttons->addWidget(saveCsv);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_splitter, 1);
    layout->addLayout(buttons);

    setTabOrder(m_view, m_table);
    setTabOrder(m_table, savePng);
    setTabOrder(savePng, saveCsv);
    setTabOrder(saveCsv, close);
    m_view->setFocus();
}

void ComparisonWindow::ApplyType(int textPoints) {
    const TypeSizes& type = textPoints == kLargeType.text ? kLargeType : kCompactType;
    QFont text = font();
    text.setPointSize(type.text);
    QFont title = text;
    title.setPointSize(type.title);
    title.setBold(true);
    QFont legend = text;
    legend.setPointSize(type.legend);
    m_chart->setTitleFont(title);
    m_chart->setTitle(&type == &kLargeType ? ChartTitle() : QString());
    // The compact chart also gives the margins around its plot to the legend.
    const int margin = &type == &kLargeType ? 20 : 4;
    m_chart->setMargins(QMargins(margin, margin, margin, margin));
    const qreal inner = margin / 2.0;
    m_chart->layout()->setContentsMargins(inner, inner, inner, inner);
    m_chart->legend()->setFont(legend);
    for (QAbstractAxis* axis : m_chart->axes()) {
        axis->setTitleFont(text);
        axis->setLabelsFont(text);
    }
    for (QWidget* part : m_parts) part->setFont(text);
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    const int lineHeight = QFontMetrics(text).height();
    // Never below what the widget itself asks for, which a splitter would
    // otherwise not heed.
    const auto least = [](QWidget* part, int width, int height) {
        part->setMinimumSize(0, 0);
        part->setMinimumSize(QSize(width, height).expandedTo(part->minimumSizeHint()));
    };
    least(m_view, kChartLeastWidth * lineHeight, kChartLeastHeight * lineHeight);
    least(m_table, kTableLeastWidth * lineHeight, kTableLeastHeight * lineHeight);
    least(m_noteArea, kTableLeastWidth * lineHeight, 2 * lineHeight);
}

void ComparisonWindow::SetOrientation(Qt::Orientation orientation) {
    m_splitter->setOrientation(orientation);
    m_tableAndNote->setOrientation(orientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal);
}

void ComparisonWindow::Fit(const QRect& available) {
    // Side by side when the chart and the table both fit across, else one
    // above the other.
    // The frame counts too: its size is known once the window exists on
    // the screen, and a window manager's title bar only once it is shown,
    // so a usual title bar is allowed for until then.
    winId();
    QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isEmpty()) frame = frame.expandedTo(kFrameAllowance);
    const QSize room = available.size() - frame;
    const bool large = room.width() >= kLeastRoomForLargeType.width() && room.height() >= kLeastRoomForLargeType.height();
    ApplyType(large ? kLargeType.text : kCompactType.text);
    SetOrientation(Qt::Horizontal);
    const int leastAcross = minimumSizeHint().width();
    const bool wide = room.width() >= kLeastRoomForLargeType.width() && leastAcross <= room.width();
    SetOrientation(wide ? Qt::Horizontal : Qt::Vertical);
    const QSize size = kPreferredSize.boundedTo(room).expandedTo(minimumSizeHint()).boundedTo(room);
    resize(size);
    // The table as wide (or, above the chart, as high) as its cells ask, up
    // to two fifths of the window; the chart the rest.
    const bool across = m_splitter->orientation() == Qt::Horizontal;
    const int total = across ? size.width() : size.height();
    const int tableWants = across ? m_table->horizontalHeader()->length() + m_table->verticalScrollBar()->sizeHint().width() + 4
                                  : m_table->verticalHeader()->length() + m_table->horizontalHeader()->height() + 4;
    const int table = std::min(tableWants, across ? total * 9 / 20 : total / 4);
    m_splitter->setSizes({total - table, table});
    // Beside the chart, the table as high as its rows and the note below it;
    // below the chart, the two side by side.
    if (across) {
        m_tableAndNote->setSizes({2 * size.height() / 3, size.height() / 3});
    } else {
        m_tableAndNote->setSizes({3 * size.width() / 5, 2 * size.width() / 5});
    }
    move(available.left() + (available.width() - size.width() - frame.width()) / 2,
         available.top() + (available.height() - size.height() - frame.height()) / 2);
}

// The chart under a line that names its input, so that the picture says
// what it shows wherever it goes.
bool ComparisonWindow::SavePng(const QString& path) {
    const QPixmap chart = m_view->grab();
    const qreal ratio = chart.devicePixelRatio();
    const QSize chartSize = chart.deviceIndependentSize().toSize();
    QFont font = m_chart->titleFont();
    const int header = QFontMetrics(font).height() * 3 / 2;
    QImage image((QSizeF(chartSize.width(), chartSize.height() + header) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, chartSize.width(), header), Qt::AlignCenter,
                     QFontMetrics(font).elidedText(QStringLiteral("Ulaz: %1").arg(m_name), Qt::ElideMiddle,
                                                   chartSize.width() - 16));
    painter.drawPixmap(0, header, chart);
    painter.end();
    return image.save(path, "PNG");
}

// The curves of zix -s -o with a last column that names the input in every
// row: a reader that takes the columns by their names reads on as before.
QString ComparisonWindow::CurvesCsv() const {
    const QStringList rows = QString::fromStdString(survey::CurvesCsv(m_survey)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString cell = CsvCell(m_name);
    QString text;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        text += rows[i] + QLatin1Char(',') + (i == 0 ? QStringLiteral("input") : cell) + QLatin1Char('\n');
    }
    return text;
}

bool ComparisonWindow::SaveCsv(const QString& path) {
    const QByteArray text = CurvesCsv().toUtf8();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const auto size = static_cast<qint64>(text.size());
    const bool written = file.write(text.data(), size) == size;
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

// "usporedba-<input's file name>.<extension>", in the current folder.
QString ComparisonWindow::DefaultName(const QString& extension) const {
    QString base = m_name.section(QLatin1Char('/'), -1);
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]+")), QStringLiteral("-"));
    return QStringLiteral("usporedba-%1.%2").arg(base, extension);
}

void ComparisonWindow::OnSpremiPng() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Spremi graf"), DefaultName(QStringLiteral("png")),
                                                      QStringLiteral("PNG (*.png)"));
    if (!path.isEmpty() && !SavePng(path)) {
        coderfiles::ReportCannotWrite(path.toLocal8Bit().toStdString());
    }
}

void ComparisonWindow::OnSpremiCsv() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Spremi krivulje"),
                                                      DefaultName(QStringLiteral("csv")), QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty() && !SaveCsv(path)) {
        coderfiles::ReportCannotWrite(path.toLocal8Bit().toStdString());
    }
}

namespace {

// A static inside the function exists from the first call on, so a handler can be installed even
// during static initialization.
ComparisonHandler& Handler() {
    static ComparisonHandler handler;
    return handler;
}

}  // namespace

std::optional<survey::Survey> RunSurvey(const survey::SourceOpener& open, const std::string& name,
                                     std::uint64_t expectedBytes) {
    SurveyProgressDialog progress(QApplication::activeWindow(), QString::fromLocal8Bit(name.c_str()), expectedBytes);
    try {
        return survey::SurveyInput(open, name, progress.Callback());
    } catch (const survey::SurveyCancelled&) {
        return std::nullopt;
    }
}

void ShowComparison(const survey::Survey& survey, const std::string& name) {
    if (Handler()) {
        Handler()(survey, name);
        return;
    }
    QWidget* const parent = QApplication::activeWindow();
    ComparisonWindow window(survey, QString::fromLocal8Bit(name.c_str()), parent);
    QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    window.Fit(screen->availableGeometry());
    window.exec();
}

ComparisonHandler SetComparisonHandler(ComparisonHandler handler) {
    // A moved-from std::function has no specified content, so the new handler is assigned straight
    // away, even when it is empty.
    ComparisonHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

}  // namespace usporedba
