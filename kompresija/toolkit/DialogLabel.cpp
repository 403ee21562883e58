/*
 * Draws a dialog's static text, reports left clicks and words the text for assistive tools. A
 * non-empty caption makes the label a value and changes only what is spoken; the drawn text alone
 * decides whether QLabel or SymbolPainter paints it.
 */
#include "DialogLabel.h"

#include "CodePage.h"
#include "SymbolPainter.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace toolkit {

DialogLabel::DialogLabel(const QString& text, QWidget* parent, std::function<void()> onClick, QString caption)
    : QLabel(parent), m_onClick(std::move(onClick)), m_caption(std::move(caption)) {
    // Set here, not by QLabel's constructor: setting a text looks up the
    // label's accessible interface, which must find a DialogLabel.
    setText(text);
}

QString DialogLabel::AccessibleText() const {
    if (!IsValue()) return accessibleName().isEmpty() ? text() : accessibleName();
    const QString value = SpokenText(text()).trimmed();
    // A blank value is spoken as the caption alone, without a dangling colon.
    return value.isEmpty() ? m_caption : m_caption + QStringLiteral(": ") + value;
}

void DialogLabel::paintEvent(QPaintEvent* event) {
    if (wordWrap() || !HoldsDrawnSymbol(text())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const SymbolPainter& symbols = SymbolPainter::For(font());
    const QRect box = contentsRect();
    const int width = symbols.Width(text());
    // QLabel's alignment is redone by hand: in a box 100 wide, a text of 40 starts at 30 when
    // centred and at 60 when right-aligned.
    int left = box.left();
    if (alignment() & Qt::AlignHCenter) left += (box.width() - width) / 2;
    if (alignment() & Qt::AlignRight) left += box.width() - width;
    const QFontMetrics metrics = fontMetrics();
    const int baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    symbols.Draw(painter, left, baseline, text(), palette().color(group, foregroundRole()),
                 palette().color(group, backgroundRole()));
}

void DialogLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Counts on release inside the label, so dragging off it cancels the click.
    if (m_onClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        m_onClick();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace toolkit
