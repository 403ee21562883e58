/*
 * Measures and draws display text one character at a time, sending each character to a labelled
 * box, an open bracket or the font's own glyph. The constructor fixes the box measures first, then
 * fits the label fonts to them, then fills a table of box advances that needs both. Measuring and
 * drawing both step by Advance, so a caret position computed from Width lands where Draw puts the
 * character. For keeps a few finished painters, so this setup is not repeated for each text.
 */
#include "SymbolPainter.h"

#include "CodePage.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <array>
#include <deque>

namespace toolkit {
namespace {

constexpr char16_t kFirstPicture = u'\u2401';
constexpr char16_t kLastPicture = u'\u241F';
constexpr char16_t kDeletePicture = u'\u2421';
constexpr char16_t kFirstUndefinedMark = u'\u25A1';
constexpr char16_t kLastUndefinedMark = u'\u25A5';

// The usual abbreviations of the control bytes 0 to 31.
constexpr std::array<const char*, 32> kControlNames = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS", "HT", "LF", "VT", "FF", "CR", "SO", "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US"};

// U+2400 and U+2420 fall outside these ranges, so both are left to the font.
bool IsControlPicture(char16_t unit) { return (unit >= kFirstPicture && unit <= kLastPicture) || unit == kDeletePicture; }
bool IsUndefinedMark(char16_t unit) { return unit >= kFirstUndefinedMark && unit <= kLastUndefinedMark; }

// What the box of a symbol says: a picture's abbreviation, a mark's
// number (the byte that BytesFromText gives for it).
QString LabelOf(QChar shown) {
    // Expects a control picture or an undefined mark: any other character would index outside the
    // name table.
    const char16_t unit = shown.unicode();
    // The cast keeps the number positive where char is signed: byte 0x81 gives "129", not "-127".
    if (IsUndefinedMark(unit)) return QString::number(static_cast<unsigned char>(BytesFromText(QString(shown)).front()));
    if (unit == kDeletePicture) return QStringLiteral("DEL");
    // The offset from U+2400 is the control byte itself: U+241B gives 27, "ESC".
    return QString::fromLatin1(kControlNames[static_cast<std::size_t>(unit - u'\u2400')]);
}

// The largest font of `base`'s family whose capitals stand at most `room`
// pixels high (and at least 6 pixels, the least that letters can be read at).
QFont FittingFont(QFont base, int room, QFont::Weight weight) {
    base.setWeight(weight);
    base.setKerning(false);
    // The search starts at the base font's line height and goes down a pixel at a time, so the
    // first size that fits is the largest one tried.
    int pixels = std::max(6, QFontMetrics(base).height());
    for (; pixels > 6; --pixels) {
        base.setPixelSize(pixels);
        if (QFontMetrics(base).capHeight() <= room) break;
    }
    // Needed when no size above 6 fitted or the loop never ran: the font would otherwise keep 7
    // pixels or its original size.
    base.setPixelSize(pixels);
    return base;
}

}  // namespace

bool IsDrawnSymbol(QChar shown) {
    const char16_t unit = shown.unicode();
    return IsControlPicture(unit) || IsUndefinedMark(unit) || unit == kVisibleBlank;
}

bool HoldsDrawnSymbol(QStringView text) { return std::any_of(text.begin(), text.end(), IsDrawnSymbol); }

namespace {

// The box's measures for a font: as high as the font's ascent reaches, a
// little below the baseline, with lines that grow with the font.
struct BoxMeasures {
    // The line is a sixteenth of the font height, rounded, and at least 1: height 23 gives 31 / 16
    // = 1, height 24 gives 32 / 16 = 2.
    explicit BoxMeasures(const QFontMetrics& metrics)
        : line(std::max(1, (metrics.height() + 8) / 16)),
          top(std::max(metrics.capHeight() + 2, metrics.ascent() - 1)),
          bottom(std::max(1, metrics.descent() / 2)),
          padding(1) {}
    int line;
    int top;
    int bottom;
    int padding;
    int Room() const { return top + bottom - 2 * line - 2 * padding; }
};

}  // namespace

SymbolPainter::SymbolPainter(const QFont& font)
    : m_font(font), m_metrics(font), m_labelMetrics(font), m_numberMetrics(font) {
    const BoxMeasures box(m_metrics);
    m_line = box.line;
    m_boxTop = box.top;
    m_boxBottom = box.bottom;
    m_padding = box.padding;
    m_labelFont = FittingFont(font, box.Room(), QFont::DemiBold);
    m_labelMetrics = QFontMetrics(m_labelFont);
    m_numberFont = FittingFont(font, box.Room(), QFont::Bold);
    m_numberMetrics = QFontMetrics(m_numberFont);
    m_blankAdvance = std::max(m_metrics.horizontalAdvance(QLatin1Char('n')), 5);
    // U+2420 lies inside this range but has no box, hence the test; its slot stays 0.
    for (char16_t unit = kFirstPicture; unit <= kDeletePicture; ++unit) {
        if (IsControlPicture(unit)) m_boxAdvance[BoxSlot(unit)] = BoxAdvance(LabelOf(QChar(unit)), m_labelMetrics);
    }
    for (char16_t unit = kFirstUndefinedMark; unit <= kLastUndefinedMark; ++unit) {
        m_boxAdvance[BoxSlot(unit)] = BoxAdvance(LabelOf(QChar(unit)), m_numberMetrics);
    }
}

const SymbolPainter& SymbolPainter::For(const QFont& font) {
    // The few fonts of the displays; the oldest goes when a fifth comes.
    static std::deque<SymbolPainter> painters;
    // A hit does not move the painter to the back, so the one dropped is the earliest built, not
    // the least recently used.
    for (const SymbolPainter& painter : painters) {
        if (painter.Font() == font) return painter;
    }
    if (painters.size() == 4) painters.pop_front();
    // A deque keeps references to its other elements valid when it grows or shrinks at the ends,
    // so a returned painter lives until it is itself dropped.
    return painters.emplace_back(font);
}

std::size_t SymbolPainter::BoxSlot(char16_t unit) {
    // Delete takes slot 0x21, so the marks begin at 0x22 and U+25A5 takes 0x26, the last slot.
    if (IsUndefinedMark(unit)) return 0x22 + static_cast<std::size_t>(unit - kFirstUndefinedMark);
    return static_cast<std::size_t>(unit - u'\u2400');
}

int SymbolPainter::BoxAdvance(const QString& label, const QFontMetrics& labelMetrics) const {
    // A pixel apart from the characters on either side.
    return 2 + 2 * m_line + 2 * m_padding + labelMetrics.horizontalAdvance(label);
}

int SymbolPainter::Advance(QChar shown) const {
    const char16_t unit = shown.unicode();
    if (IsControlPicture(unit) || IsUndefinedMark(unit)) return m_boxAdvance[BoxSlot(unit)];
    if (unit == kVisibleBlank) return m_blankAdvance;
    return m_metrics.horizontalAdvance(shown);
}

int SymbolPainter::Width(QStringView text) const {
    int width = 0;
    for (const QChar shown : text) width += Advance(shown);
    return width;
}

void SymbolPainter::DrawBox(QPainter& painter, int left, int baseline, const QString& label, bool filled,
                            const QColor& ink, const QColor& paper) const {
    const QFontMetrics& labelMetrics = filled ? m_numberMetrics : m_labelMetrics;
    // Takes back the 2 pixels of spacing that BoxAdvance adds, one on each side: an advance of 26
    // gives a box 24 wide.
    const QRect outer(left + 1, baseline - m_boxTop, BoxAdvance(label, labelMetrics) - 2, m_boxTop + m_boxBottom);
    painter.fillRect(outer, ink);
    const QRect inner = outer.adjusted(m_line, m_line, -m_line, -m_line);
    if (!filled) painter.fillRect(inner, paper);
    painter.setFont(filled ? m_numberFont : m_labelFont);
    painter.setPen(filled ? paper : ink);
    // The capitals stand in the middle of the box.
    const int labelBaseline = inner.top() + (inner.height() + labelMetrics.capHeight()) / 2;
    painter.drawText(QPoint(inner.left() + m_padding, labelBaseline), label);
}

void SymbolPainter::DrawVisibleBlank(QPainter& painter, int left, int baseline, const QColor& ink) const {
    const int width = m_blankAdvance - 2;
    // The upright strokes reach two thirds of the x-height, at least 4 pixels: an x-height of 9
    // gives 6.
    const int rise = std::max(4, m_metrics.xHeight() * 2 / 3);
    painter.fillRect(QRect(left + 1, baseline - m_line + 1, width, m_line), ink);
    painter.fillRect(QRect(left + 1, baseline - rise + 1, m_line, rise), ink);
    painter.fillRect(QRect(left + width + 1 - m_line, baseline - rise + 1, m_line, rise), ink);
}

int SymbolPainter::DrawCharacter(QPainter& painter, int left, int baseline, QChar shown, const QColor& ink,
                                 const QColor& paper) const {
    const char16_t unit = shown.unicode();
    if (IsControlPicture(unit) || IsUndefinedMark(unit)) {
        DrawBox(painter, left, baseline, LabelOf(shown), IsUndefinedMark(unit), ink, paper);
    } else if (unit == kVisibleBlank) {
        DrawVisibleBlank(painter, left, baseline, ink);
    } else if (!shown.isSpace()) {
        painter.setFont(m_font);
        painter.setPen(ink);
        painter.drawText(QPoint(left, baseline), QString(shown));
    }
    return Advance(shown);
}

void SymbolPainter::Draw(QPainter& painter, int left, int baseline, QStringView text, const QColor& ink,
                         const QColor& paper) const {
    // DrawCharacter changes the painter's font and pen without restoring them, so the whole run is
    // bracketed here; a direct caller of DrawCharacter has to expect the change.
    painter.save();
    for (const QChar shown : text) left += DrawCharacter(painter, left, baseline, shown, ink, paper);
    painter.restore();
}

}  // namespace toolkit
