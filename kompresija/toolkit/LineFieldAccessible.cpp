/*
 * Presents a LineField to assistive tools as text in which symbols are replaced by their spoken
 * words, so one character of the field may be several letters here. Refresh derives that spoken
 * text and a table of offsets from the field whenever its text revision has moved on. Queries and
 * edits coming from a tool pass through FieldOffset on the way in and SpokenOffset on the way out.
 * In the other direction, the two Announce functions turn a finished change of text, cursor or
 * selection into accessibility events, with positions in the spoken text.
 */
#include "LineFieldAccessible.h"

#include "Announcements.h"
#include "CodePage.h"
#include "LineField.h"

#include <algorithm>

namespace toolkit {
namespace {

// A character counts as a symbol when it has a spoken word of its own.
bool IsSymbol(QChar character) { return !SpokenWord(character).isEmpty(); }

// What `shown` says after the character `previous` (null at the start).
QString SpokenRun(QChar previous, const QString& shown) {
    // The first character is judged against its neighbour outside the run, each later one against
    // the character before it.
    QString spoken;
    for (const QChar character : shown) {
        spoken.append(SpokenPiece(previous, character));
        previous = character;
    }
    return spoken;
}

LineFieldAccessible* InterfaceOf(LineField* field) {
    // With nobody listening, the callers stop here, before the spoken text is built for an event
    // that no one would receive.
    if (!AnyoneListens()) return nullptr;
    return dynamic_cast<LineFieldAccessible*>(QAccessible::queryAccessibleInterface(field));
}

}  // namespace

LineFieldAccessible::LineFieldAccessible(LineField* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

// The cast holds because the constructor accepts nothing but a LineField.
LineField* LineFieldAccessible::Field() const { return static_cast<LineField*>(widget()); }

// Rebuilds the spoken text when the field's revision differs from the one last seen. Whatever
// reads m_spoken or m_offsets must have come through here first.
void LineFieldAccessible::Refresh() const {
    const LineField* field = Field();
    if (m_revision == field->TextRevision()) return;
    m_revision = field->TextRevision();
    const QString& shown = field->Text();
    m_offsets.clear();
    // Without symbols the spoken text equals the shown one. The table then stays empty, which the
    // offset functions read as "positions are the same", and a long text needs no entry per
    // character.
    if (std::none_of(shown.begin(), shown.end(), IsSymbol)) {
        m_spoken = shown;
        return;
    }
    m_spoken.clear();
    m_spoken.reserve(shown.size());
    m_offsets.reserve(static_cast<std::size_t>(shown.size()) + 1);
    QChar previous;
    bool previousIsSymbol = false;
    for (const QChar character : shown) {
        m_offsets.push_back(static_cast<int>(m_spoken.size()));
        const bool symbol = IsSymbol(character);
        // The character after a symbol goes through SpokenPiece too, since what is heard for it
        // can depend on the symbol before it.
        if (symbol || previousIsSymbol) {
            m_spoken.append(SpokenPiece(previous, character));
        } else {
            m_spoken.append(character);
        }
        previous = character;
        previousIsSymbol = symbol;
    }
    // One entry more than there are characters: it maps the position at the end of the text, and
    // gives the last character an end offset. Pieces of 1, 5 and 1 letters yield 0, 1, 6, 7.
    m_offsets.push_back(static_cast<int>(m_spoken.size()));
}

int LineFieldAccessible::SpokenOffset(int index) const {
    Refresh();
    const int length = static_cast<int>(Field()->Text().size());
    index = std::clamp(index, 0, length);
    return m_offsets.empty() ? index : m_offsets[static_cast<std::size_t>(index)];
}

// Finds the character whose piece contains a spoken offset: the last table entry not above it.
// With the table 0, 1, 6, 7, offset 3 lies in character 1, and offset 7 gives 3, the end of the
// text. Values outside the text are clamped to its ends.
int LineFieldAccessible::FieldOffset(int offset) const {
    Refresh();
    const int length = static_cast<int>(Field()->Text().size());
    if (m_offsets.empty()) return std::clamp(offset, 0, length);
    const auto after = std::upper_bound(m_offsets.begin(), m_offsets.end(), offset);
    return std::clamp(static_cast<int>(after - m_offsets.begin()) - 1, 0, length);
}

// Expects the field to hold the new text and cursor already. The removed characters are no longer
// there, so their words are rebuilt from `removed`, while the inserted ones are cut out of the
// refreshed spoken text.
void LineFieldAccessible::AnnounceTextChange(LineField* field, int position, const QString& removed, int insertedLength) {
    LineFieldAccessible* self = InterfaceOf(field);
    if (self == nullptr) return;
    const QString& shown = field->Text();
    const QChar before = position > 0 ? shown[position - 1] : QChar();
    QString spokenRemoved = SpokenRun(before, removed);
    int insertedEnd = position + insertedLength;
    // The character after the change may be heard differently now that its
    // neighbour has changed (a blank that sets it off from words): it is
    // then part of the change.
    if (insertedEnd < shown.size()) {
        const QChar next = shown[insertedEnd];
        // The neighbour before the change was the last removed character, or the one at the left
        // of the position if nothing was removed.
        const QChar oldNeighbour = removed.isEmpty() ? before : removed.back();
        const QChar newNeighbour = insertedLength > 0 ? shown[insertedEnd - 1] : before;
        const QString oldPiece = SpokenPiece(oldNeighbour, next);
        if (oldPiece != SpokenPiece(newNeighbour, next)) {
            spokenRemoved.append(oldPiece);
            // The following character is now reported as both removed and inserted, so a plain
            // insertion can become an update event.
            ++insertedEnd;
        }
    }
    // This call also refreshes m_spoken, so it has to come before the text is cut from it below.
    const int start = self->SpokenOffset(position);
    const QString spokenInserted = self->m_spoken.mid(start, self->SpokenOffset(insertedEnd) - start);
    const int cursor = self->SpokenOffset(field->CursorPosition());
    if (spokenRemoved.isEmpty() && spokenInserted.isEmpty()) return;
    if (spokenRemoved.isEmpty()) {
        QAccessibleTextInsertEvent event(field, start, spokenInserted);
        event.setCursorPosition(cursor);
        Announce(event);
    } else if (spokenInserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(field, start, spokenRemoved);
        event.setCursorPosition(cursor);
        Announce(event);
    } else {
        QAccessibleTextUpdateEvent event(field, start, spokenRemoved, spokenInserted);
        event.setCursorPosition(cursor);
        Announce(event);
    }
}

void LineFieldAccessible::AnnounceCursor(LineField* field, int oldCursor, int oldAnchor) {
    const int cursor = field->CursorPosition();
    // Compares ranges, not ends: swapping cursor and anchor over the same characters moves the
    // cursor but leaves the selection as it was.
    const bool selectionMoved =
        std::min(oldCursor, oldAnchor) != field->SelectionStart() || std::max(oldCursor, oldAnchor) != field->SelectionEnd();
    const bool hadSelection = oldCursor != oldAnchor;
    if (cursor == oldCursor && !selectionMoved) return;
    LineFieldAccessible* self = InterfaceOf(field);
    if (self == nullptr) return;
    const int spokenCursor = self->SpokenOffset(cursor);
    // A bare cursor moving from 2 to 5 changes the empty range as well, but is announced as a
    // cursor move alone. A selection that has just been dropped is still announced, with equal
    // start and end.
    if (selectionMoved && (hadSelection || field->HasSelection())) {
        QAccessibleTextSelectionEvent event(field, self->SpokenOffset(field->SelectionStart()),
                                            self->SpokenOffset(field->SelectionEnd()));
        event.setCursorPosition(spokenCursor);
        Announce(event);
    }
    if (cursor != oldCursor) {
        QAccessibleTextCursorEvent event(field, spokenCursor);
        Announce(event);
    }
}

// The casts are needed because the result is an untyped pointer: it must point at the base asked
// for, not at the start of the object. A read-only field offers no editing interface.
void* LineFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
        return Field()->IsReadOnly() ? nullptr : static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LineFieldAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Field()->IsReadOnly();
    state.editable = !Field()->IsReadOnly();
    state.selectableText = true;
    state.focusable = true;
    return state;
}

QString LineFieldAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) {
        Refresh();
        return m_spoken;
    }
    return QAccessibleWidget::text(kind);
}

void LineFieldAccessible::setText(QAccessible::Text kind, const QString& text) {
    if (kind != QAccessible::Value || Field()->IsReadOnly()) return;
    Field()->SetTextAsUser(text);
}

void LineFieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // The field has at most one selection, so any other index reports the empty range 0 to 0.
    if (selectionIndex == 0 && Field()->HasSelection()) {
        *startOffset = SpokenOffset(Field()->SelectionStart());
        *endOffset = SpokenOffset(Field()->SelectionEnd());
    }
}

int LineFieldAccessible::selectionCount() const { return Field()->HasSelection() ? 1 : 0; }

// Replaces a selection that exists already, as the field holds just one. The cursor ends at
// endOffset.
void LineFieldAccessible::addSelection(int startOffset, int endOffset) {
    Field()->Select(FieldOffset(startOffset), FieldOffset(endOffset));
}

void LineFieldAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) Field()->Deselect();
}

void LineFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) Field()->Select(FieldOffset(startOffset), FieldOffset(endOffset));
}

int LineFieldAccessible::cursorPosition() const { return SpokenOffset(Field()->CursorPosition()); }

void LineFieldAccessible::setCursorPosition(int position) { Field()->SetCursorPosition(FieldOffset(position)); }

QString LineFieldAccessible::text(int startOffset, int endOffset) const {
    Refresh();
    const int length = static_cast<int>(m_spoken.size());
    startOffset = std::clamp(startOffset, 0, length);
    // Clamped from the start offset upwards, so a reversed range gives an empty string.
    endOffset = std::clamp(endOffset, startOffset, length);
    return m_spoken.mid(startOffset, endOffset - startOffset);
}

// A character of the field is one unit, however many letters its words take.
QString LineFieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const {
    Refresh();
    const int length = static_cast<int>(Field()->Text().size());
    // Other boundaries, offsets outside the text and a text without symbols are left to Qt's own
    // implementation.
    if (boundaryType != QAccessible::CharBoundary || m_offsets.empty() || offset < 0 || offset >= characterCount()) {
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }
    // With the table 0, 1, 6, 7, offset 3 answers the whole word from 1 to 6. The extra last entry
    // makes index + 1 valid for the last character too.
    const int index = std::min(FieldOffset(offset), length - 1);
    *startOffset = m_offsets[static_cast<std::size_t>(index)];
    *endOffset = m_offsets[static_cast<std::size_t>(index) + 1];
    return m_spoken.mid(*startOffset, *endOffset - *startOffset);
}

int LineFieldAccessible::characterCount() const {
    Refresh();
    return static_cast<int>(m_spoken.size());
}

// Every letter of a symbol's word answers the box of that one symbol, in screen coordinates. The
// empty box of a character that is not laid out is passed on unchanged.
QRect LineFieldAccessible::characterRect(int offset) const {
    const QRect box = Field()->CharacterRect(FieldOffset(offset));
    return box.isEmpty() ? box : QRect(Field()->mapToGlobal(box.topLeft()), box.size());
}

// Answers -1 outside the field; inside, the start of the piece belonging to the character at that
// x.
int LineFieldAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = Field()->mapFromGlobal(point);
    return Field()->rect().contains(local) ? SpokenOffset(Field()->OffsetAt(local.x())) : -1;
}

void LineFieldAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // Scrolling works by moving the cursor. The start is visited last, so it is in view even when
    // the range is wider than the field.
    Field()->SetCursorPosition(FieldOffset(endIndex));
    Field()->SetCursorPosition(FieldOffset(startIndex));
}

// No attributes are reported, and the range they apply to is empty.
QString LineFieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

void LineFieldAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, QString()); }

void LineFieldAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void LineFieldAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // Checked before selecting, since InsertTyped would leave a read-only text alone but the
    // selection would already have moved.
    if (Field()->IsReadOnly()) return;
    // Offsets within a word fall back to the start of its character: with the table 0, 1, 6, 7,
    // the range 1 to 6 replaces character 1, and an insertion at 3 goes in front of it.
    Field()->Select(FieldOffset(startOffset), FieldOffset(endOffset));
    Field()->InsertTyped(text);
}

}  // namespace toolkit
