/*
 * Draws and edits one line of text that can be read and set both as characters and as code-page
 * bytes. m_text is what is shown; m_bytes is the same text as bytes, rebuilt from it on demand
 * after the user edits. Typing, pasting and deleting come together in ReplaceRange, while the
 * program's SetBytes, AppendBytes and TruncateBytes change both forms at once. After a change of
 * text the order is fixed: settle text and cursor, scroll, tell assistive tools, repaint. Layout,
 * painting and mouse hits all add up the same character advances from m_first, the first character
 * shown.
 */
#include "LineField.h"

#include "AccessibleInterfaces.h"
#include "Announcements.h"
#include "CodePage.h"
#include "LineFieldAccessible.h"
#include "MessageBox.h"
#include "PastedText.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <utility>

namespace toolkit {
namespace {

// The margins that Qt's own line edit keeps inside its panel, so that both
// kinds of field look alike.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

// The part before the first zero byte, as a view into the caller's bytes: "ab\0cd" gives "ab".
// Callers compare the two sizes to learn whether a zero byte was there.
std::string_view UpToZero(std::string_view bytes) {
    const std::size_t end = bytes.find('\0');
    return end == std::string_view::npos ? bytes : bytes.substr(0, end);
}

bool IsWordCharacter(QChar character) { return character.isLetterOrNumber() || character == QLatin1Char('_'); }

}  // namespace

LineField::LineField(QWidget* parent) : QWidget(parent) {
    InstallAccessibleInterfaces();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Held-down keys may arrive merged into one event with several characters, so keyPressEvent
    // inserts the whole text of an event.
    setAttribute(Qt::WA_KeyCompression);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
}

// Returns whether the shown text was set anew; false means that the same bytes were there already,
// and then cursor, scroll position and listeners are left alone. Otherwise the cursor goes to the
// start, even if the text only grew.
bool LineField::SetBytes(std::string_view bytes) {
    const std::string_view shown = UpToZero(bytes);
    const bool endedByZero = shown.size() != bytes.size();
    // After an edit by the user m_bytes is stale, so it is not compared and the text is replaced
    // in any case.
    if (m_bytesCurrent && shown == m_bytes) {
        m_endedByZero = endedByZero;
        return false;
    }
    // Kept for the announcement at the end, which needs the cursor and anchor from before the
    // change.
    const int oldCursor = m_cursor;
    const int oldAnchor = m_anchor;
    const int oldLength = static_cast<int>(m_text.size());
    QString removed;
    int changedAt = 0;
    // Going from "abc" to "abcde" converts only "de" and reports two characters inserted at 3.
    // Going from "abc" to "abd" takes the other branch and reports "abc" removed and three
    // characters inserted at 0.
    if (m_bytesCurrent && !m_endedByZero && shown.substr(0, m_bytes.size()) == m_bytes) {
        // The new text extends the old one: convert only what it adds.
        m_text.append(ScreenTextFromBytes(shown.substr(m_bytes.size())));
        changedAt = oldLength;
    } else {
        removed = std::exchange(m_text, ScreenTextFromBytes(shown));
    }
    m_endsKnown = false;
    m_bytes.assign(shown);
    m_bytesCurrent = true;
    m_endedByZero = endedByZero;
    m_cursor = m_anchor = m_first = 0;
    ScrollToCursor();
    NotifyTextChanged(changedAt, removed, static_cast<int>(m_text.size()) - changedAt);
    LineFieldAccessible::AnnounceCursor(this, oldCursor, oldAnchor);
    update();
    return true;
}

// Adds to the end and leaves the cursor where it is. Once a zero byte has come, later pieces are
// dropped: after "ab\0cd" only "ab" is added and the next call does nothing, until SetBytes,
// TruncateBytes or an edit by the user clears the mark.
void LineField::AppendBytes(std::string_view bytes) {
    if (m_endedByZero || bytes.empty()) return;
    // Called for its effect: it brings m_bytes up to date with the user's edits, so that the new
    // bytes are appended to the right text.
    if (!m_bytesCurrent) Bytes();
    const std::string_view shown = UpToZero(bytes);
    m_endedByZero = shown.size() != bytes.size();
    if (shown.empty()) return;
    m_bytes.append(shown);
    const int oldLength = static_cast<int>(m_text.size());
    m_text.append(ScreenTextFromBytes(shown));
    m_endsKnown = false;
    ScrollToCursor();
    NotifyTextChanged(oldLength, QString(), static_cast<int>(m_text.size()) - oldLength);
    update();
}

// Cuts the text to its first `length` bytes. After an edit by the user it does nothing, since the
// length was counted in bytes that the field no longer holds.
void LineField::TruncateBytes(std::size_t length) {
    if (!m_bytesCurrent) return;
    // Bytes after a zero byte are not shown: cutting them changes nothing,
    // unless the cut takes the zero byte itself.
    if (length > m_bytes.size() || (length == m_bytes.size() && !m_endedByZero)) return;
    // The cut removes the zero byte too, so AppendBytes works again. With "abc" shown and a zero
    // byte behind it, length 3 only clears this mark, while length 4 has already returned above.
    m_endedByZero = false;
    const int oldCursor = m_cursor;
    const int oldAnchor = m_anchor;
    // One number cuts both forms, which relies on each byte of the text standing for one
    // character.
    const auto kept = static_cast<qsizetype>(length);
    const QString removed = m_text.mid(kept);
    m_bytes.resize(length);
    m_text.truncate(kept);
    m_endsKnown = false;
    const int size = static_cast<int>(m_text.size());
    m_cursor = std::min(m_cursor, size);
    m_anchor = std::min(m_anchor, size);
    ScrollToCursor();
    NotifyTextChanged(size, removed, 0);
    LineFieldAccessible::AnnounceCursor(this, oldCursor, oldAnchor);
    update();
}

// Gives the text as bytes, without a zero byte or anything that followed it. The conversion is
// done once after an edit and kept, which is why a const method writes to members.
std::string LineField::Bytes() const {
    if (!m_bytesCurrent) {
        m_bytes = BytesFromText(m_text);
        m_bytesCurrent = true;
    }
    return m_bytes;
}

void LineField::SetReadOnly(bool readOnly) {
    if (readOnly == m_readOnly) return;
    m_readOnly = readOnly;
    // A read-only field takes no input-method text, and its cursor is hidden by RestartBlinking.
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    RestartBlinking();
    if (AnyoneListens()) {
        // The flags name the states that have changed, not their new values, so both are set
        // whichever way the switch goes.
        QAccessible::State changed;
        changed.readOnly = true;
        changed.editable = true;
        QAccessibleStateChangeEvent event(this, changed);
        Announce(event);
    }
    update();
}

void LineField::SetAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void LineField::SetCursorPosition(int position) { Select(position, position); }

// The common way to move cursor and selection. The anchor is the fixed end and may lie after the
// cursor. Both are clamped to the text, so callers may pass a position one step outside it, as the
// arrow keys do at either end.
void LineField::Select(int anchor, int cursor) {
    const int length = static_cast<int>(m_text.size());
    const int oldCursor = m_cursor;
    const int oldAnchor = m_anchor;
    m_anchor = std::clamp(anchor, 0, length);
    m_cursor = std::clamp(cursor, 0, length);
    ScrollToCursor();
    RestartBlinking();
    LineFieldAccessible::AnnounceCursor(this, oldCursor, oldAnchor);
    update();
}

// The painter is kept for one font and made anew when the widget's font differs. Do not hold the
// reference across a font change.
const SymbolPainter& LineField::Symbols() const {
    if (!m_symbols || m_symbols->Font() != font()) m_symbols.emplace(font());
    return *m_symbols;
}

// The character to draw at `index`: blanks at the start and end of the text become a visible sign,
// blanks between words stay as they are. In "  a b " the positions 0, 1 and 5 are marked and 3 is
// not.
QChar LineField::Drawn(int index) const {
    const QChar character = m_text.at(index);
    if (character != QLatin1Char(' ')) return character;
    // The counts are kept because this runs for each character measured. Code that changes m_text
    // must clear m_endsKnown before anything is measured, or the old counts mark the wrong blanks.
    if (!m_endsKnown) {
        const int length = static_cast<int>(m_text.size());
        int leading = 0;
        while (leading < length && m_text.at(leading) == QLatin1Char(' ')) ++leading;
        // Stops where the leading blanks end, so a text of nothing but blanks is not counted
        // twice.
        int trailing = 0;
        while (trailing < length - leading && m_text.at(length - 1 - trailing) == QLatin1Char(' ')) ++trailing;
        m_leadingBlanks = leading;
        m_trailingBlanks = trailing;
        m_endsKnown = true;
    }
    const bool atAnEnd = index < m_leadingBlanks || index >= static_cast<int>(m_text.size()) - m_trailingBlanks;
    return atAnEnd ? QChar(kVisibleBlank) : character;
}

QString LineField::DrawnText(int first, int end) const {
    QString drawn = m_text.mid(first, end - first);
    for (int index = first; index < end; ++index) {
        if (drawn[index - first] == QLatin1Char(' ')) drawn[index - first] = Drawn(index);
    }
    return drawn;
}

int LineField::Advance(int index) const { return Symbols().Advance(Drawn(index)); }

int LineField::Width(int first, int end) const {
    int width = 0;
    for (int index = first; index < end; ++index) width += Advance(index);
    return width;
}

// The smallest start from which the characters up to `end` fit into `width`, found by walking
// back. With advances of 8, a width of 30 and end 10 it gives 7; if not even the last character
// fits, it gives `end`.
int LineField::FirstFitting(int end, int width) const {
    int first = end;
    int used = 0;
    while (first > 0) {
        const int advance = Advance(first - 1);
        if (used + advance > width) break;
        used += advance;
        --first;
    }
    return first;
}

// One past the last character that shows at least in part. With advances of 8 and a width of 30
// this is m_first + 4, the fourth character being cut off at the edge.
int LineField::EndShown() const {
    const int width = LineRect().width();
    const int length = static_cast<int>(m_text.size());
    int end = m_first;
    for (int used = 0; end < length && used < width; ++end) used += Advance(end);
    return end;
}

// Sets m_first so that the cursor can be seen. It must run after each change of text, cursor, font
// or width, since painting and hit-testing start from m_first.
void LineField::ScrollToCursor() {
    // One pixel stays free for the cursor after the last character.
    const int width = std::max(1, LineRect().width() - 1);
    const int length = static_cast<int>(m_text.size());
    m_first = std::min(m_first, length);
    if (m_cursor < m_first) {
        m_first = m_cursor;
    } else {
        // Stops adding once the width is exceeded, which keeps long texts cheap. With 29 pixels
        // free, advances of 8, m_first 0 and the cursor at 5, the sum passes 29 at the fourth
        // character and m_first becomes 2.
        int used = 0;
        for (int index = m_first; index < m_cursor && used <= width; ++index) used += Advance(index);
        if (used > width) m_first = FirstFitting(m_cursor, width);
    }
    // A text longer than the field fills it to its right edge.
    if (m_first > 0) m_first = std::min(m_first, FirstFitting(length, width));
}

// The x at which character m_first is drawn. Alignment counts only while the text is not scrolled
// and leaves room: a 40-pixel text in a 100-pixel line has 59 to spare, so it starts 59 pixels in
// when right-aligned and 29 when centred.
int LineField::TextLeft() const {
    const QRect line = LineRect();
    if (m_first > 0 || (m_alignment & (Qt::AlignRight | Qt::AlignHCenter)) == 0) return line.left();
    int used = 0;
    const int length = static_cast<int>(m_text.size());
    for (int index = 0; index < length && used <= line.width(); ++index) used += Advance(index);
    const int room = line.width() - used - 1;  // the cursor's pixel
    if (room <= 0) return line.left();
    return line.left() + ((m_alignment & Qt::AlignRight) ? room : room / 2);
}

void LineField::InitPanelOption(QStyleOptionFrame& option) const {
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (m_readOnly) option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
}

QRect LineField::LineRect() const {
    QStyleOptionFrame panel;
    InitPanelOption(panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int height = fontMetrics().height();
    // Centred, with an odd pixel put above the text: a height of 16 in contents of 21 starts 3
    // pixels down.
    int top = contents.y() + (contents.height() - height + 1) / 2;
    if (m_alignment & Qt::AlignTop) top = contents.y() + kVerticalMargin;
    if (m_alignment & Qt::AlignBottom) top = contents.bottom() + 1 - height - kVerticalMargin;
    return QRect(contents.x() + kHorizontalMargin, top, contents.width() - 2 * kHorizontalMargin, height);
}

// Empty for a character that is scrolled out of view. One cut off at the right edge still gets its
// full width.
QRect LineField::CharacterRect(int offset) const {
    if (offset < m_first || offset >= EndShown()) return {};
    const int x = TextLeft() + Width(m_first, offset);
    const QRect line = LineRect();
    return QRect(x, line.top(), Advance(offset), line.height());
}

// The cursor position nearest to `x`: the left half of a character gives the place before it, the
// right half the place after it. With text starting at 10 and advances of 8, x 13 gives 0 and x 15
// gives 1.
int LineField::OffsetAt(int x) const {
    int position = TextLeft();
    // Left of the line it gives one character before the first shown, so that dragging scrolls
    // back; in the free room before aligned text it gives the first character.
    if (x < position) return std::max(0, m_first - (x < LineRect().left() ? 1 : 0));
    const int length = static_cast<int>(m_text.size());
    const int right = LineRect().right();
    int index = m_first;
    while (index < length) {
        const int advance = Advance(index);
        if (x < position + advance / 2) return index;
        position += advance;
        ++index;
        // Past the right edge: one character more, so that dragging scrolls.
        if (position > right) return std::min(length, index + (x > right ? 1 : 0));
    }
    return length;
}

void LineField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame panel;
    InitPanelOption(panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const QRect line = LineRect();
    QStyleOptionFrame contentsOption;
    InitPanelOption(contentsOption);
    painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &contentsOption, this));

    const int end = EndShown();
    const QString shown = DrawnText(m_first, end);
    const SymbolPainter& symbols = Symbols();
    const int left = TextLeft();
    const int baseline = line.top() + fontMetrics().ascent();
    const QPalette::ColorGroup group =
        !isEnabled() ? QPalette::Disabled : (isActiveWindow() ? QPalette::Active : QPalette::Inactive);
    const QPalette& colours = palette();

    const QColor& paper = colours.color(group, QPalette::Base);
    // All visible text is drawn in the normal colours first; the selected part is then painted
    // over it.
    symbols.Draw(painter, left, baseline, shown, colours.color(group, QPalette::Text), paper);

    const int selectionStart = std::max(SelectionStart(), m_first);
    const int selectionEnd = std::min(SelectionEnd(), end);
    if (HasSelection() && selectionStart < selectionEnd) {
        const int from = left + Width(m_first, selectionStart);
        const int to = from + Width(selectionStart, selectionEnd);
        const QRect box(from, line.top(), to - from, line.height());
        painter.fillRect(box, colours.brush(group, QPalette::Highlight));
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
        // The whole text is drawn again from the same origin and clipped to the box, so the
        // selected characters land exactly on those beneath. The intersecting clip keeps the box
        // inside the panel's contents.
        symbols.Draw(painter, left, baseline, shown, colours.color(group, QPalette::HighlightedText),
                     colours.color(group, QPalette::Highlight));
        painter.restore();
    }
    if (m_cursorOn && hasFocus() && !m_readOnly && m_cursor >= m_first && m_cursor <= end) {
        const int x = left + Width(m_first, m_cursor);
        painter.fillRect(QRect(x, line.top(), 1, line.height()), colours.color(group, QPalette::Text));
    }
}

void LineField::MoveCursor(int position, bool keepAnchor) { Select(keepAnchor ? m_anchor : position, position); }

void LineField::keyPressEvent(QKeyEvent* event) {
    const int length = static_cast<int>(m_text.size());
    // Back over separators, then over the word: in "foo, bar" from 5 to 0. nextWord goes over the
    // rest of the word and then the separators, from 1 to 5.
    auto previousWord = [this] {
        int position = m_cursor;
        while (position > 0 && !IsWordCharacter(m_text.at(position - 1))) --position;
        while (position > 0 && IsWordCharacter(m_text.at(position - 1))) --position;
        return position;
    };
    auto nextWord = [this, length] {
        int position = m_cursor;
        while (position < length && IsWordCharacter(m_text.at(position))) ++position;
        while (position < length && !IsWordCharacter(m_text.at(position))) ++position;
        return position;
    };
    if (event->matches(QKeySequence::Copy)) {
        Copy();
    } else if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
    } else if (event->matches(QKeySequence::Cut)) {
        Cut();
    } else if (event->matches(QKeySequence::Paste)) {
        Paste();
    } else if (event->matches(QKeySequence::MoveToNextChar) || event->matches(QKeySequence::SelectNextChar)) {
        const bool select = event->matches(QKeySequence::SelectNextChar);
        // Without Shift an existing selection collapses to its end instead of moving the cursor
        // on; a step past the end of the text is clamped in Select.
        MoveCursor(!select && HasSelection() ? SelectionEnd() : m_cursor + 1, select);
    } else if (event->matches(QKeySequence::MoveToPreviousChar) || event->matches(QKeySequence::SelectPreviousChar)) {
        const bool select = event->matches(QKeySequence::SelectPreviousChar);
        MoveCursor(!select && HasSelection() ? SelectionStart() : m_cursor - 1, select);
    } else if (event->matches(QKeySequence::MoveToNextWord) || event->matches(QKeySequence::SelectNextWord)) {
        MoveCursor(nextWord(), event->matches(QKeySequence::SelectNextWord));
    } else if (event->matches(QKeySequence::MoveToPreviousWord) || event->matches(QKeySequence::SelectPreviousWord)) {
        MoveCursor(previousWord(), event->matches(QKeySequence::SelectPreviousWord));
    } else if (event->matches(QKeySequence::MoveToStartOfLine) || event->matches(QKeySequence::MoveToStartOfBlock) ||
               event->matches(QKeySequence::MoveToStartOfDocument)) {
        MoveCursor(0, false);
    } else if (event->matches(QKeySequence::SelectStartOfLine) || event->matches(QKeySequence::SelectStartOfBlock) ||
               event->matches(QKeySequence::SelectStartOfDocument)) {
        MoveCursor(0, true);
    } else if (event->matches(QKeySequence::MoveToEndOfLine) || event->matches(QKeySequence::MoveToEndOfBlock) ||
               event->matches(QKeySequence::MoveToEndOfDocument)) {
        MoveCursor(length, false);
    } else if (event->matches(QKeySequence::SelectEndOfLine) || event->matches(QKeySequence::SelectEndOfBlock) ||
               event->matches(QKeySequence::SelectEndOfDocument)) {
        MoveCursor(length, true);
    } else if (event->key() == Qt::Key_Backspace && !m_readOnly) {
        if (HasSelection()) {
            ReplaceSelection(QString());
        } else {
            ReplaceRange(std::max(0, m_cursor - 1), m_cursor, QString());
        }
    } else if (event->matches(QKeySequence::Delete) && !m_readOnly) {
        if (HasSelection()) {
            ReplaceSelection(QString());
        } else {
            ReplaceRange(m_cursor, std::min(length, m_cursor + 1), QString());
        }
    } else {
        const QString typed = event->text();
        const bool printable = !typed.isEmpty() && std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); });
        const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
        // An ignored event goes on to the parent, which is how DialogWindow gets Enter for its
        // default button and Escape for cancelling. In a read-only field Backspace and Delete end
        // up here as well.
        if (!printable || command || m_readOnly) {
            // Enter, Escape, Tab and the rest belong to the dialog.
            event->ignore();
            return;
        }
        InsertTyped(typed);
    }
    event->accept();
}

void LineField::InsertTyped(const QString& text) {
    if (m_readOnly) return;
    ReplaceSelection(text);
}

void LineField::ReplaceSelection(const QString& text) { ReplaceRange(SelectionStart(), SelectionEnd(), text); }

// Each single edit by the user passes here. Needs 0 <= start <= end <= length. Replacing 2 to 4 of
// "abcdef" with "XYZ" gives "abXYZef", the cursor at 5 and "cd" reported as removed.
void LineField::ReplaceRange(int start, int end, const QString& text) {
    const int oldCursor = m_cursor;
    const int oldAnchor = m_anchor;
    const QString removed = m_text.mid(start, end - start);
    m_text.replace(start, end - start, text);
    m_endsKnown = false;
    m_cursor = m_anchor = start + static_cast<int>(text.size());
    TextEditedByUser(start, removed, static_cast<int>(text.size()), oldCursor, oldAnchor);
}

// Replaces the whole text with characters, as if the user had typed them, so the bytes are derived
// from it later. It does not look at the read-only state, and the cursor ends up after the text.
void LineField::SetTextAsUser(const QString& text) {
    const int oldCursor = m_cursor;
    const int oldAnchor = m_anchor;
    const QString removed = std::exchange(m_text, text);
    m_endsKnown = false;
    m_cursor = m_anchor = static_cast<int>(text.size());
    TextEditedByUser(0, removed, static_cast<int>(text.size()), oldCursor, oldAnchor);
}

void LineField::TextEditedByUser(int position, const QString& removed, int insertedLength, int oldCursor, int oldAnchor) {
    // From here on m_text alone counts: Bytes converts it when next asked, and a mark left by a
    // zero byte no longer blocks AppendBytes.
    m_bytesCurrent = false;
    m_endedByZero = false;
    ScrollToCursor();
    RestartBlinking();
    // Listeners are told only when text, cursor and scroll position are settled, so that whatever
    // they ask the field in reply fits the news; the text comes before the cursor.
    NotifyTextChanged(position, removed, insertedLength);
    LineFieldAccessible::AnnounceCursor(this, oldCursor, oldAnchor);
    update();
}

void LineField::NotifyTextChanged(int position, const QString& removed, int insertedLength) {
    // Counts changes by the program and the user alike.
    ++m_revision;
    LineFieldAccessible::AnnounceTextChange(this, position, removed, insertedLength);
}

void LineField::Copy() const {
    if (HasSelection()) QApplication::clipboard()->setText(SelectedText());
}

void LineField::Cut() {
    if (m_readOnly || !HasSelection()) return;
    Copy();
    ReplaceSelection(QString());
}

void LineField::Paste() { PasteText(QApplication::clipboard()->text()); }

void LineField::PasteText(const QString& text) {
    if (m_readOnly) return;
    // Line feeds and tabs keep their bytes; what cannot be kept is reported.
    const PastedText pasted = PastedTextOf(text);
    // Inserted before any warning, so the field already holds the pasted text while the message is
    // up.
    InsertTyped(pasted.shown);
    if (const std::string warning = PasteWarning(pasted); !warning.empty()) {
        dialogbase::MessageBox(warning, kPasteCaption, dialogbase::MessageIcon::Exclamation);
    }
}

void LineField::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !m_readOnly && QApplication::clipboard()->supportsSelection()) {
        // Placing the cursor first drops the field's selection, so the text goes in where the
        // click was instead of replacing the selected part.
        SetCursorPosition(OffsetAt(event->position().toPoint().x()));
        PasteText(QApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    MoveCursor(OffsetAt(event->position().toPoint().x()), event->modifiers() & Qt::ShiftModifier);
    m_dragging = true;
    event->accept();
}

void LineField::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging) return;
    MoveCursor(OffsetAt(event->position().toPoint().x()), true);
}

void LineField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    m_dragging = false;
    // On platforms with a selection clipboard, selecting with the mouse is enough to offer the
    // text for a middle-button paste.
    if (HasSelection() && QApplication::clipboard()->supportsSelection()) {
        QApplication::clipboard()->setText(SelectedText(), QClipboard::Selection);
    }
}

void LineField::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int length = static_cast<int>(m_text.size());
    // A click behind the text gives its length, which is no character; it is taken as the last
    // one.
    const int at = std::min(OffsetAt(event->position().toPoint().x()), std::max(0, length - 1));
    if (length == 0) return;
    // Selects the run of like characters around the click, a word or the separators between words:
    // on the comma of "foo, bar" it selects 3 to 5.
    const bool word = IsWordCharacter(m_text.at(at));
    int start = at;
    int end = at;
    while (start > 0 && IsWordCharacter(m_text.at(start - 1)) == word) --start;
    while (end < length && IsWordCharacter(m_text.at(end)) == word) ++end;
    Select(start, end);
    // Otherwise a small movement before the button is released would change the selection just
    // made.
    m_dragging = false;
}

void LineField::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // Arriving by keyboard or by a label's mnemonic selects everything; a mouse click must not, as
    // it places the cursor itself.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
        SelectAll();
    }
    RestartBlinking();
    update();
}

void LineField::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // Switching windows or opening a popup keeps the selection, which the field's own context menu
    // needs for Cut, Copy and Delete.
    if (!m_keepsSelection && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Deselect();
    m_blink.stop();
    m_cursorOn = false;
    update();
}

void LineField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    const bool editable = !m_readOnly;
    auto add = [&menu](const QString& text, QKeySequence::StandardKey key, bool enabled, auto action) {
        // The keys are only shown, as text after a tab; keyPressEvent handles them. UnknownKey has
        // no text, so Delete appears without one.
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* entry = menu.addAction(shortcut.isEmpty() ? text : text + QLatin1Char('\t') + shortcut);
        entry->setEnabled(enabled);
        QObject::connect(entry, &QAction::triggered, &menu, action);
    };
    if (editable) add(QStringLiteral("Cu&t"), QKeySequence::Cut, HasSelection(), [this] { Cut(); });
    add(QStringLiteral("&Copy"), QKeySequence::Copy, HasSelection(), [this] { Copy(); });
    if (editable) {
        add(QStringLiteral("&Paste"), QKeySequence::Paste, !QApplication::clipboard()->text().isEmpty(), [this] { Paste(); });
        add(QStringLiteral("Delete"), QKeySequence::UnknownKey, HasSelection(), [this] { ReplaceSelection(QString()); });
    }
    menu.addSeparator();
    add(QStringLiteral("Select All"), QKeySequence::SelectAll, !m_text.isEmpty(), [this] { SelectAll(); });
    menu.exec(event->globalPos());
    // Left unaccepted, the event would reach DialogWindow, which opens the system menu.
    event->accept();
}

void LineField::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed text enters the field; text still being composed is not taken up.
    if (!m_readOnly && !event->commitString().isEmpty()) InsertTyped(event->commitString());
    event->accept();
}

QVariant LineField::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled:
        return !m_readOnly;
    case Qt::ImCursorRectangle: {
        const QRect line = LineRect();
        const int x = TextLeft() + Width(m_first, std::max(m_first, m_cursor));
        return QRect(x, line.top(), 1, line.height());
    }
    case Qt::ImCursorPosition:
        return m_cursor;
    case Qt::ImAnchorPosition:
        return m_anchor;
    case Qt::ImCurrentSelection:
        return SelectedText();
    default:
        return QWidget::inputMethodQuery(query);
    }
}

QSize LineField::sizeHint() const {
    // The style may set the font on polishing, so that must happen before anything is measured.
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(metrics.height(), 14) + 2 * kVerticalMargin;
    // Room for 17 letters x. With x 7 wide and a font height of 16 this asks for 123 by 18, to
    // which the style adds its frame.
    const int width = metrics.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * kHorizontalMargin;
    QStyleOptionFrame option;
    InitPanelOption(option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize LineField::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = metrics.height() + std::max(2 * kVerticalMargin, metrics.leading());
    const int width = metrics.maxWidth();
    QStyleOptionFrame option;
    InitPanelOption(option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

void LineField::resizeEvent(QResizeEvent*) { ScrollToCursor(); }

// Shows the cursor at once and starts a new period, so that it stays visible while it moves.
// Without focus, or when read-only, it is off and no timer runs.
void LineField::RestartBlinking() {
    m_blink.stop();
    m_cursorOn = hasFocus() && !m_readOnly;
    // The flash time covers a full cycle of on and off, so 1000 ms means a switch every 500. Zero
    // or less leaves the cursor on without blinking.
    const int period = QApplication::cursorFlashTime() / 2;
    if (m_cursorOn && period > 0) m_blink.start(period, this);
}

void LineField::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_blink.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_cursorOn = !m_cursorOn;
    update(LineRect());
}

void LineField::changeEvent(QEvent* event) {
    // Either change can alter the advances or the width of the line, and with them which
    // characters fit.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) ScrollToCursor();
    QWidget::changeEvent(event);
}

}  // namespace toolkit
