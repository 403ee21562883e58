#pragma once
// The Qt window behind ShowComparison: a line chart (Qt Charts) of the bits
// so far against the input bytes coded, one line per method, the packed
// width of a dictionary method dashed in its method's colour, and n·H0 of
// the prefix dotted; the survey's table beside it. Type and lines are
// large, so that the figures can be read on a projector. Lines that lie on
// each other are drawn in stripes of their colours. The chart and the table
// share the window through splitters and the table scrolls, so that the
// window fits any screen (Fit); Tab stops at the chart, the table and the
// buttons, the arrows move within the table.

#include <QDialog>
#include <QList>
#include <QString>

#include "Survey.h"

class QChart;
class QChartView;
class QSplitter;
class QTableWidget;

namespace usporedba {

class ComparisonWindow : public QDialog {
public:
    ComparisonWindow(const survey::Survey& survey, const QString& name, QWidget* parent = nullptr);

    // Sizes the window to fit `available` (a screen's available geometry),
    // at most kPreferredSize, centred in it, the chart beside the table when
    // both fit across and above it when not.
    void Fit(const QRect& available);

    // False when the file cannot be written. The picture's first line and
    // the CSV's last column name the input.
    bool SavePng(const QString& path);
    bool SaveCsv(const QString& path);
    QString CurvesCsv() const;

    QChart* Chart() const { return m_chart; }
    QTableWidget* Table() const { return m_table; }
    QSplitter* Splitter() const { return m_splitter; }

private:
    void OnSpremiPng();
    void OnSpremiCsv();
    void SetOrientation(Qt::Orientation orientation);
    void ApplyType(int textPoints);
    QString DefaultName(const QString& extension) const;

    const survey::Survey m_survey;  // a copy: the window may outlive the caller's survey
    const QString m_name;
    QSplitter* m_splitter = nullptr;
    QSplitter* m_tableAndNote = nullptr;
    QWidget* m_noteArea = nullptr;
    QList<QWidget*> m_parts;  // the widgets in the window's type: table, note, buttons
    QChart* m_chart = nullptr;
    QChartView* m_view = nullptr;
    QTableWidget* m_table = nullptr;
};

}  // namespace usporedba
