#include "Control.h"

#include "Announcements.h"
#include "CodePage.h"
#include "LineField.h"
#include "SymbolPainter.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace toolkit {
namespace {

template <class Widget>
Widget* As(QWidget* widget) {
    return qobject_cast<Widget*>(widget);
}

// One line of a list: the text it shows, the bytes it stands for (shown
// through ScreenTextFromBytes) and the columns' grid before it came, for
// taking it back. What a screen reader says, the symbols in words, is
// worked out only when asked: "Do kraja" adds thousands of lines at once.
class ListLine : public QListWidgetItem {
public:
    ListLine(const QString& shown, std::string bytes, QSize gridBefore)
        : QListWidgetItem(shown, nullptr, QListWidgetItem::UserType), m_bytes(std::move(bytes)), m_gridBefore(gridBefore) {}

    QVariant data(int role) const override {
        if (role == Qt::AccessibleTextRole) {
            // Unset, as for any line, when it is spoken as it is shown.
            const QString shown = text();
            const QString spoken = SpokenText(shown);
            return spoken == shown ? QVariant() : QVariant(spoken);
        }
        return QListWidgetItem::data(role);
    }

    const std::string& bytes() const { return m_bytes; }
    QSize gridBefore() const { return m_gridBefore; }

private:
    std::string m_bytes;
    QSize m_gridBefore;
};

// Tells assistive tools of a change to the list's last line: its arrival
// (ObjectCreated, a child added to the list) or, while it is still there,
// its removal (ObjectDestroyed, a child removed).
void AnnounceLastLine(QListWidget& list, QAccessible::Event what) {
    if (!AnyoneListens()) return;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&list);
    QAccessibleInterface* line = accessible == nullptr ? nullptr : accessible->child(accessible->childCount() - 1);
    if (line == nullptr) return;
    QAccessibleEvent event(line, what);
    Announce(event);
}

// Tells assistive tools of lines [first, last] added at once: one change of
// the list's rows for all of them, then the newest line, which is what a
// student hears after one step too (its number says how many lines the list
// holds). One event per line would keep a screen reader busy for a minute
// after "Do kraja".
void AnnounceBatch(QListWidget& list, int first, int last) {
    if (!AnyoneListens()) return;
    QAccessibleTableModelChangeEvent inserted(&list, QAccessibleTableModelChangeEvent::RowsInserted);
    inserted.setFirstRow(first);
    inserted.setLastRow(last);
    Announce(inserted);
    AnnounceLastLine(list, QAccessible::ObjectCreated);
}

}  // namespace

void Control::EnableWindow(bool enable) {
    if (m_widget != nullptr) m_widget->setEnabled(enable);
}

bool Control::IsWindowEnabled() const { return m_widget != nullptr && m_widget->isEnabled(); }

void Control::SetFocus() {
    if (m_widget != nullptr) m_widget->setFocus(Qt::OtherFocusReason);
}

void Control::SetWindowText(const std::string& bytes) {
    if (auto* field = As<LineField>(m_widget)) {
        if (!field->SetBytes(bytes)) return;
        // Show the start of a long text; a right-aligned field shows its end,
        // the part next to whatever stands to its right.
        if (field->Alignment() & Qt::AlignRight) field->SetCursorPosition(static_cast<int>(field->Text().size()));
    } else if (auto* label = As<QLabel>(m_widget)) {
        const QString text = ScreenTextFromBytes(bytes);
        if (label->text() == text) return;
        label->setText(text);
        // A label named by another keeps that name, so QLabel stays silent;
        // assistive tools still learn of the value it now shows.
        QAccessibleEvent changed(label, QAccessible::NameChanged);
        Announce(changed);
    } else if (auto* button = As<QAbstractButton>(m_widget)) {
        button->setText(TextFromBytes(bytes));
    } else if (auto* group = As<QGroupBox>(m_widget)) {
        group->setTitle(TextFromBytes(bytes));
    }
}

void Control::SetLayoutText(const std::string& bytes) {
    auto* label = As<QLabel>(m_widget);
    if (label == nullptr) {
        SetWindowText(bytes);
        return;
    }
    const QString text = TextFromBytes(bytes);
    if (label->text() == text) return;
    label->setText(text);
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    Announce(changed);
}

void Control::SetRecordText(const std::string& bytes, std::size_t characterStart) {
    auto* label = As<QLabel>(m_widget);
    if (label == nullptr) {
        SetWindowText(bytes);
        return;
    }
    QString text = ScreenTextFromBytes(bytes);
    for (auto index = static_cast<qsizetype>(std::min(characterStart, bytes.size())); index < text.size(); ++index) {
        if (text[index] == QLatin1Char(' ')) text[index] = QChar(kVisibleBlank);
    }
    if (label->text() == text) return;
    label->setText(text);
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    Announce(changed);
}

std::string Control::GetWindowText() const {
    if (auto* field = As<LineField>(m_widget)) return field->Bytes();
    if (auto* label = As<QLabel>(m_widget)) return BytesFromText(label->text());
    if (auto* button = As<QAbstractButton>(m_widget)) return BytesFromText(button->text());
    if (auto* group = As<QGroupBox>(m_widget)) return BytesFromText(group->title());
    return {};
}

void Control::AppendText(const std::string& bytes) {
    if (auto* field = As<LineField>(m_widget)) field->AppendBytes(bytes);
}

void Control::TruncateText(std::size_t length) {
    if (auto* field = As<LineField>(m_widget)) field->TruncateBytes(length);
}

void Control::ShowEnd() {
    if (auto* field = As<LineField>(m_widget)) field->SetCursorPosition(static_cast<int>(field->Text().size()));
}

void Control::SetReadOnly(bool readOnly) {
    auto* field = As<LineField>(m_widget);
    if (field == nullptr) return;
    field->SetReadOnly(readOnly);
    // A read-only field wears the dialog's face colour, so that it looks
    // different from one that takes typing.
    QPalette palette = field->palette();
    const QPalette standard = QApplication::palette(field);
    palette.setColor(QPalette::Base, readOnly ? standard.color(QPalette::Window) : standard.color(QPalette::Base));
    field->setPalette(palette);
}

bool Control::IsReadOnly() const {
    auto* field = As<LineField>(m_widget);
    return field != nullptr && field->IsReadOnly();
}

void Control::SetSel(int start, int end) {
    auto* field = As<LineField>(m_widget);
    if (field == nullptr) return;
    if (start < 0) {
        field->Deselect();
        return;
    }
    const int length = static_cast<int>(field->Text().size());
    if (end < 0) end = length;
    if (start > end) std::swap(start, end);
    start = std::min(start, length);
    end = std::min(end, length);
    // Scroll the view to the text's end first, then put the cursor at the
    // start of the selection: the view moves only as far as the cursor
    // needs, so a selection that fits the field is then wholly seen,
    // wherever it lies in the text and whatever was shown before.
    field->SetCursorPosition(length);
    field->Select(end, start);
}

void Control::GetSel(int& start, int& end) const {
    start = end = 0;
    auto* field = As<LineField>(m_widget);
    if (field == nullptr) return;
    start = field->SelectionStart();
    end = field->SelectionEnd();
}

int Control::GetCheck() const {
    auto* button = As<QAbstractButton>(m_widget);
    return button != nullptr && button->isChecked() ? 1 : 0;
}

void Control::SetCheck(int check) {
    auto* button = As<QAbstractButton>(m_widget);
    if (button == nullptr) return;
    // An exclusive radio group keeps its checked button against the user;
    // the program may still clear it.
    QButtonGroup* group = button->group();
    const bool reopen = group != nullptr && group->exclusive() && check == 0;
    if (reopen) group->setExclusive(false);
    // A check box reports its toggles as commands: a change made here is
    // the program's own, not a command.
    const QSignalBlocker quiet(button);
    button->setChecked(check != 0);
    if (reopen) group->setExclusive(true);
}

int Control::AddString(const std::string& bytes) { return AddString(bytes, std::string::npos); }

namespace {

// The width of a line's text in a list: the sum of its characters'
// advances as SymbolPainter draws them, each measured once for the list's
// font. Lines come one per step, or thousands at once after "Do kraja";
// shaping each whole line would then cost more than everything else of the
// run.
int LineWidth(const QListWidget& list, const QString& text) {
    static QFont measured;
    static std::vector<int> advances;
    if (advances.empty() || measured != list.font()) {
        measured = list.font();
        advances.assign(std::size_t{1} << 16, -1);
    }
    int width = 0;
    for (const QChar character : text) {
        int& advance = advances[character.unicode()];
        if (advance < 0) advance = SymbolPainter::For(measured).Advance(character);
        width += advance;
    }
    return width;
}

// Appends one line and widens `grid` for it: in a list whose lines flow into
// columns, the columns are of one width, as wide as the longest line plus
// two characters, so that a column never runs into the next one. The line
// keeps the grid it found, for taking it back.
// What a list's columns are measured with, asked of its font once per
// batch of lines.
struct ColumnMeasure {
    explicit ColumnMeasure(const QListWidget& list)
        : spacing(2 * QFontMetrics(list.font()).averageCharWidth()), height(QFontMetrics(list.font()).height() + 2) {}
    int spacing;
    int height;
};

void AppendLine(QListWidget& list, const std::string& bytes, std::size_t entryStart, const ColumnMeasure& measure,
                QSize& grid) {
    const std::string shownBytes = bytes.substr(0, bytes.find('\0'));
    QString text = ScreenTextFromBytes(shownBytes);
    for (qsizetype index = static_cast<qsizetype>(std::min(entryStart, shownBytes.size())); index < text.size(); ++index) {
        if (text[index] == QLatin1Char(' ')) text[index] = QChar(kVisibleBlank);
    }
    list.addItem(new ListLine(text, shownBytes, grid));
    if (list.isWrapping()) {
        const int width = LineWidth(list, text) + measure.spacing;
        grid = QSize(std::max(grid.width(), width), measure.height);
    }
}

}  // namespace

int Control::AddString(const std::string& bytes, std::size_t entryStart) {
    auto* list = As<QListWidget>(m_widget);
    if (list == nullptr) return -1;
    QSize grid = list->gridSize();
    AppendLine(*list, bytes, entryStart, ColumnMeasure(*list), grid);
    AnnounceLastLine(*list, QAccessible::ObjectCreated);
    if (grid != list->gridSize()) list->setGridSize(grid);
    return list->count() - 1;
}

void Control::AddStrings(std::span<const std::string> lines, std::span<const std::size_t> entryStarts) {
    auto* list = As<QListWidget>(m_widget);
    if (list == nullptr || lines.empty()) return;
    if (lines.size() == 1) {
        AddString(lines.front(), entryStarts.empty() ? std::string::npos : entryStarts.front());
        return;
    }
    const int first = list->count();
    QSize grid = list->gridSize();
    const ColumnMeasure measure(*list);
    {
        // The view learns of the lines as one change of its layout, not
        // row by row: with accessibility active, Qt tells the list's
        // accessible object of every row inserted, and that object goes
        // over each line it has handed out for each of them.
        QAbstractItemModel& model = *list->model();
        emit model.layoutAboutToBeChanged();
        {
            const QSignalBlocker quiet(model);
            for (std::size_t line = 0; line < lines.size(); ++line) {
                AppendLine(*list, lines[line], line < entryStarts.size() ? entryStarts[line] : std::string::npos,
                           measure, grid);
            }
        }
        emit model.layoutChanged();
    }
    if (grid != list->gridSize()) list->setGridSize(grid);
    AnnounceBatch(*list, first, list->count() - 1);
}

int Control::GetCount() const {
    auto* list = As<QListWidget>(m_widget);
    return list == nullptr ? 0 : list->count();
}

void Control::DeleteLastString() {
    auto* list = As<QListWidget>(m_widget);
    if (list == nullptr || list->count() == 0) return;
    AnnounceLastLine(*list, QAccessible::ObjectDestroyed);
    const int row = list->count() - 1;
    QListWidgetItem* last = list->takeItem(row);
    if (AnyoneListens()) {
        // The list's accessible lines are kept by row, and the view does not
        // tell them of a row taken away: the next line added in its place
        // would be announced through the one that is gone.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
        if (accessible != nullptr && accessible->tableInterface() != nullptr) {
            QAccessibleTableModelChangeEvent removed(list, QAccessibleTableModelChangeEvent::RowsRemoved);
            removed.setFirstRow(row);
            removed.setLastRow(row);
            accessible->tableInterface()->modelChange(&removed);
        }
    }
    const QSize gridBefore = static_cast<ListLine*>(last)->gridBefore();
    delete last;
    if (list->isWrapping() && gridBefore != list->gridSize()) list->setGridSize(gridBefore);
}

int Control::SetCurSel(int index) {
    auto* list = As<QListWidget>(m_widget);
    if (list == nullptr) return -1;
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        list->setCurrentRow(-1);
        return -1;
    }
    list->setCurrentRow(index);
    list->scrollToItem(list->item(index));
    return index;
}

int Control::GetCurSel() const {
    auto* list = As<QListWidget>(m_widget);
    if (list == nullptr) return -1;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

std::string Control::GetText(int index) const {
    auto* list = As<QListWidget>(m_widget);
    if (list == nullptr || index < 0 || index >= list->count()) return {};
    // Every line of a list comes from AppendLine.
    return static_cast<const ListLine*>(list->item(index))->bytes();
}

void Control::ResetContent() {
    if (auto* list = As<QListWidget>(m_widget)) list->clear();
}

namespace {

// Takes Enter from the field it watches before the field or the dialog sees it.
class EnterKeyFilter : public QObject {
public:
    EnterKeyFilter(QObject* parent, std::function<void()> pressed) : QObject(parent), m_pressed(std::move(pressed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                m_pressed();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_pressed;
};

}  // namespace

void Control::SetAccessibleName(const std::string& bytes) {
    if (m_widget == nullptr) return;
    const QString name = TextFromBytes(bytes);
    if (m_widget->accessibleName() == name) return;
    m_widget->setAccessibleName(name);
    QAccessibleEvent changed(m_widget, QAccessible::NameChanged);
    Announce(changed);
}

void Control::OnEnter(std::function<void()> pressed) {
    auto* field = As<LineField>(m_widget);
    if (field == nullptr) return;
    field->installEventFilter(new EnterKeyFilter(field, std::move(pressed)));
}

}  // namespace toolkit
