#pragma once
// Lays out and draws the text of a display (field, value static, list
// line), one character after the other. The symbols that fonts draw too
// small or too faint to read at the usual size are drawn by the program:
//   a control byte's picture (U+2401..U+241F, U+2421 for delete)
//                    its abbreviation in a box: "SOH", "ESC", "DEL"
//   the mark of a byte that Windows-1250 leaves undefined (U+25A1..U+25A5)
//                    its number in a filled box: "129", "131", ...
//   the visible blank (U+2423)  a bracket open at the top, a letter wide
// Every other character is the font's own. Each character keeps one
// position, so that a caret and a selection still count bytes.

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringView>

#include <array>

class QColor;
class QPainter;

namespace toolkit {

// Whether the program draws `shown` itself.
bool IsDrawnSymbol(QChar shown);
// Whether `text` holds a character that the program draws itself.
bool HoldsDrawnSymbol(QStringView text);

class SymbolPainter {
public:
    explicit SymbolPainter(const QFont& font);
    // A painter for `font`, kept for the next call: list lines and value
    // statics are painted one after the other in the same few fonts.
    static const SymbolPainter& For(const QFont& font);

    const QFont& Font() const { return m_font; }
    // The width that `shown` takes on the line.
    int Advance(QChar shown) const;
    int Width(QStringView text) const;

    // Draws `text` from `left` on the line whose baseline is `baseline`:
    // letters and lines in `ink`, the inside of a filled mark in `paper`.
    void Draw(QPainter& painter, int left, int baseline, QStringView text, const QColor& ink, const QColor& paper) const;
    // One character at `left`; answers its advance.
    int DrawCharacter(QPainter& painter, int left, int baseline, QChar shown, const QColor& ink,
                      const QColor& paper) const;

private:
    // Slots of m_boxAdvance: the control pictures by their offset from
    // U+2400, then the five undefined marks.
    static constexpr std::size_t kBoxSlots = 0x22 + 5;
    static std::size_t BoxSlot(char16_t unit);

    int BoxAdvance(const QString& label, const QFontMetrics& labelMetrics) const;
    void DrawBox(QPainter& painter, int left, int baseline, const QString& label, bool filled, const QColor& ink,
                 const QColor& paper) const;
    void DrawVisibleBlank(QPainter& painter, int left, int baseline, const QColor& ink) const;

    QFont m_font;
    QFontMetrics m_metrics;
    QFont m_labelFont;  // the abbreviations
    QFontMetrics m_labelMetrics;
    QFont m_numberFont;  // the numbers of the undefined bytes, light on dark
    QFontMetrics m_numberMetrics;
    int m_line;         // the width of a box's lines
    int m_boxTop;       // above the baseline
    int m_boxBottom;    // below the baseline
    int m_padding;      // between a box's line and its label
    int m_blankAdvance;
    // The advance of each drawn box, worked out once: the fields ask for
    // advances over and over as they scroll.
    std::array<int, kBoxSlots> m_boxAdvance{};
};

}  // namespace toolkit
