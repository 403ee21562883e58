#pragma once
// The Qt window behind ShowComparison: a line chart (Qt Charts) of the bits
// so far against the input bytes coded, one line per method, the packed
// width of a dictionary method dashed in its method's colour, and n·H0 of
// the prefix dotted; the survey's table beside it. Type and lines are
// large, so that the figures can be read on a projector.

#include <QDialog>
#include <QString>

#include "Survey.h"

class QChart;
class QChartView;
class QTableWidget;

namespace usporedba {

class ComparisonWindow : public QDialog {
public:
    ComparisonWindow(const survey::Survey& survey, const QString& name, QWidget* parent = nullptr);

    // False when the file cannot be written.
    bool SavePng(const QString& path);
    bool SaveCsv(const QString& path);

    QChart* Chart() const { return m_chart; }
    QTableWidget* Table() const { return m_table; }

private:
    void OnSpremiPng();
    void OnSpremiCsv();

    const survey::Survey m_survey;  // a copy: the window may outlive the caller's survey
    QChart* m_chart = nullptr;
    QChartView* m_view = nullptr;
    QTableWidget* m_table = nullptr;
};

}  // namespace usporedba
