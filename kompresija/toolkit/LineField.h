#pragma once
// The layer's one-line edit field. It keeps the whole text (for data
// exchange, copying, selection and assistive tools) but lays out and paints
// only the characters that fit the field, so that setting, extending and
// painting a field of a megabyte costs what a field of one line costs.
//
// It offers what the dialogs use of an edit field: read-only or editable, a
// cursor and a selection of a character range, scrolling that keeps the
// cursor in view, typing where the field is editable, copying, the usual
// context menu, and the accessible interface of LineFieldAccessible.h, which
// announces every change of the text, the cursor and the selection.
//
// Texts are bytes as the dialogs hold them; the field shows them through
// ScreenTextFromBytes (CodePage.h), one character per byte up to a zero byte,
// drawn by SymbolPainter; the blanks at either end of the text are drawn as
// the visible blank, so that they can be seen and counted. Positions count
// characters.

#include "SymbolPainter.h"

#include <QBasicTimer>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

class QStyleOptionFrame;

namespace toolkit {

class LineField : public QWidget {
    Q_OBJECT

public:
    explicit LineField(QWidget* parent = nullptr);

    // Replaces the text; answers false (and changes nothing, not even the
    // cursor) when the field already shows exactly these bytes. After a
    // change the cursor is at the start and nothing is selected.
    bool SetBytes(std::string_view bytes);
    // Extends the text by `bytes`: converts only them; the cursor and the
    // view stay where they are. Nothing more is shown once a zero byte has
    // ended the text.
    void AppendBytes(std::string_view bytes);
    // Keeps the first `length` bytes of those the field was given (also of
    // those after a zero byte, which show nothing): only the end is cut, the
    // rest is not converted again. The cursor and the view stay where they
    // are as far as the shorter text allows. A text the user has edited is
    // left alone.
    void TruncateBytes(std::size_t length);
    // The bytes that the field holds: those last set while the user has not
    // edited them, the bytes of what is shown otherwise.
    std::string Bytes() const;
    const QString& Text() const { return m_text; }
    // Counts the changes of Text(), so that what is derived from it knows
    // when to derive it again.
    unsigned long long TextRevision() const { return m_revision; }

    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const { return m_readOnly; }
    void SetAlignment(Qt::Alignment alignment);
    Qt::Alignment Alignment() const { return m_alignment; }
    // A field that keeps its selection when the focus moves away.
    void SetKeepsSelection(bool keeps) { m_keepsSelection = keeps; }

    int CursorPosition() const { return m_cursor; }
    // Moves the cursor (dropping the selection) and scrolls it into view.
    void SetCursorPosition(int position);
    // Selects from `anchor` to `cursor` (either order); the cursor ends at
    // `cursor` and is scrolled into view.
    void Select(int anchor, int cursor);
    void SelectAll() { Select(0, static_cast<int>(m_text.size())); }
    void Deselect() { Select(m_cursor, m_cursor); }
    bool HasSelection() const { return m_anchor != m_cursor; }
    int SelectionStart() const { return std::min(m_anchor, m_cursor); }
    int SelectionEnd() const { return std::max(m_anchor, m_cursor); }
    QString SelectedText() const { return m_text.mid(SelectionStart(), SelectionEnd() - SelectionStart()); }

    // The characters laid out at present, [first, end): the first one shown
    // and one past the last one that the field can show.
    int FirstShown() const { return m_first; }
    int EndShown() const;

    void Copy() const;
    void Cut();
    // Inserts the clipboard's text as typing does, each character as the byte
    // it stands for (PastedText.h): line feeds and tabs are kept as their
    // symbols; a box says what had to be left out.
    void Paste();
    void PasteText(const QString& text);
    // Replaces the selection by `text` as typing does (nothing when read-only).
    void InsertTyped(const QString& text);
    // Replaces the whole text as the user or an assistive tool would: the
    // bytes are taken from the characters from then on.
    void SetTextAsUser(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The pixel box of character `offset` in widget coordinates (an empty
    // box when it is not laid out), and the character at a point.
    QRect CharacterRect(int offset) const;
    int OffsetAt(int x) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void InitPanelOption(QStyleOptionFrame& option) const;
    // Where characters are drawn: the panel's contents less the margins.
    QRect LineRect() const;
    const SymbolPainter& Symbols() const;
    // The character drawn for character `index`: the visible blank for a
    // blank at either end of the text.
    QChar Drawn(int index) const;
    // The drawn characters [first, end).
    QString DrawnText(int first, int end) const;
    int Advance(int index) const;
    // The width of the characters [first, end).
    int Width(int first, int end) const;
    // The first character from which the text up to `end` fits `width`.
    int FirstFitting(int end, int width) const;
    // Scrolls as little as needed to show the cursor, and leaves no room
    // after the end of a text that is longer than the field.
    void ScrollToCursor();
    // Left edge of character m_first: the alignment of a text that fits.
    int TextLeft() const;
    void ReplaceSelection(const QString& text);
    // Replaces the characters [start, end) by `text` and puts the cursor after it.
    void ReplaceRange(int start, int end, const QString& text);
    // After the characters [position, position + insertedLength) have taken
    // the place of `removed`, and the cursor and anchor have moved from
    // oldCursor and oldAnchor.
    void TextEditedByUser(int position, const QString& removed, int insertedLength, int oldCursor, int oldAnchor);
    void MoveCursor(int position, bool keepAnchor);
    void RestartBlinking();
    void NotifyTextChanged(int position, const QString& removed, int insertedLength);

    QString m_text;
    unsigned long long m_revision = 0;
    mutable std::string m_bytes;  // valid while m_bytesCurrent
    mutable bool m_bytesCurrent = true;
    bool m_endedByZero = false;  // the last bytes set held a zero byte: appends show nothing
    int m_cursor = 0;
    int m_anchor = 0;
    int m_first = 0;
    bool m_readOnly = false;
    bool m_keepsSelection = false;
    bool m_dragging = false;
    bool m_cursorOn = false;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QBasicTimer m_blink;
    mutable std::optional<SymbolPainter> m_symbols;  // for the font in use
    // The blanks that the text starts and ends with, counted again once
    // the text has changed (every change clears m_endsKnown).
    mutable int m_leadingBlanks = 0;
    mutable int m_trailingBlanks = 0;
    mutable bool m_endsKnown = false;
};

}  // namespace toolkit
