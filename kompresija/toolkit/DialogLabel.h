#pragma once
// A static text of a dialog template. With the notify style it reports a
// left click. A value static (one that a label names, showing the result of
// a step) carries the naming label's text, so that assistive tools hear
// "Output: (0,0,a)" and not only "Output" (Control tells them when the text
// changes; AccessibleInterfaces.h gives them its interface). Internal to
// the layer.

#include <QLabel>
#include <QString>

#include <functional>

namespace toolkit {

class DialogLabel : public QLabel {
public:
    // `caption`: the naming label's text for a value static, else empty.
    DialogLabel(const QString& text, QWidget* parent, std::function<void()> onClick, QString caption);

    bool IsValue() const { return !m_caption.isEmpty(); }
    // A value is heard with its symbols in words and without the blanks or
    // tabs that lay it out ("Output: 97").
    QString AccessibleText() const;

protected:
    // A line that holds a symbol the font draws too faint is drawn by
    // SymbolPainter; the rest, and every wrapped text, as QLabel draws it.
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_onClick;
    QString m_caption;
};

}  // namespace toolkit
