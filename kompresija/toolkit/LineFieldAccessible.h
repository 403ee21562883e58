#pragma once
// What assistive tools see of a LineField, and the events they hear from it:
// the same as from Qt's own line edit. The field's whole text, its cursor and
// selection, whether it takes edits (a read-only field says so and refuses
// every edit, as the keyboard does), and an event for every change: text
// inserted or removed (by a step of the program or by typing), the caret
// moved, the selection changed. The layer's one factory
// (AccessibleInterfaces.h) gives every LineField this interface.
//
// The text that tools read is the field's text with each symbol of a byte
// that has no visible character of its own in words (SpokenText in
// CodePage.h), so that a line feed is heard as "novi red". Offsets, lengths
// and the texts of the events count in that spoken text; the interface maps
// them to the field's characters and back.

#include <QAccessibleWidget>
#include <QString>

#include <vector>

namespace toolkit {

class LineField;

class LineFieldAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit LineFieldAccessible(LineField* field);

    // Sent by the field after its text changed at character `position`:
    // `removed` is the text that was there, `insertedLength` the number of
    // characters that now stand in its place.
    static void AnnounceTextChange(LineField* field, int position, const QString& removed, int insertedLength);
    // Sent by the field after its cursor or selection may have moved, with
    // what they were before.
    static void AnnounceCursor(LineField* field, int oldCursor, int oldAnchor);

    LineField* Field() const;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;

    // QAccessibleTextInterface, in offsets of the spoken text.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface: only while the field is editable.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    // The spoken text of the field as it is now, built again only after the
    // field's text has changed.
    void Refresh() const;
    // Where character `index` of the field starts in the spoken text
    // (index may be the field's length).
    int SpokenOffset(int index) const;
    // The character of the field that spoken offset `offset` falls in.
    int FieldOffset(int offset) const;

    mutable QString m_spoken;
    // Spoken offset of each character and of the end; empty while the
    // spoken text is the field's text itself.
    mutable std::vector<int> m_offsets;
    mutable unsigned long long m_revision = ~0ULL;
};

}  // namespace toolkit
