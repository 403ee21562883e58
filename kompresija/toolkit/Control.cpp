#include "Control.h"

#include "CodePage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace toolkit {
namespace {

template <class Widget>
Widget* As(QWidget* widget) {
    return qobject_cast<Widget*>(widget);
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
    const QString text = TextFromBytes(bytes);
    if (auto* edit = As<QLineEdit>(m_widget)) {
        edit->setText(text);
        // Show the start of a long text; a right-aligned field shows its end,
        // the part next to whatever stands to its right.
        edit->setCursorPosition(edit->alignment() & Qt::AlignRight ? static_cast<int>(text.size()) : 0);
    } else if (auto* label = As<QLabel>(m_widget)) {
        if (label->text() == text) return;
        label->setText(text);
        // A label named by another keeps that name, so QLabel stays silent;
        // assistive tools still learn of the value it now shows.
        QAccessibleEvent changed(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    } else if (auto* button = As<QAbstractButton>(m_widget)) {
        button->setText(text);
    } else if (auto* group = As<QGroupBox>(m_widget)) {
        group->setTitle(text);
    }
}

std::string Control::GetWindowText() const {
    if (auto* edit = As<QLineEdit>(m_widget)) return BytesFromText(edit->text());
    if (auto* label = As<QLabel>(m_widget)) return BytesFromText(label->text());
    if (auto* button = As<QAbstractButton>(m_widget)) return BytesFromText(button->text());
    if (auto* group = As<QGroupBox>(m_widget)) return BytesFromText(group->title());
    return {};
}

void Control::SetReadOnly(bool readOnly) {
    auto* edit = As<QLineEdit>(m_widget);
    if (edit == nullptr) return;
    edit->setReadOnly(readOnly);
    // A read-only field wears the dialog's face colour, so that it looks
    // different from one that takes typing.
    QPalette palette = edit->palette();
    const QPalette standard = QApplication::palette(edit);
    palette.setColor(QPalette::Base, readOnly ? standard.color(QPalette::Window) : standard.color(QPalette::Base));
    edit->setPalette(palette);
}

bool Control::IsReadOnly() const {
    auto* edit = As<QLineEdit>(m_widget);
    return edit != nullptr && edit->isReadOnly();
}

void Control::SetSel(int start, int end) {
    auto* edit = As<QLineEdit>(m_widget);
    if (edit == nullptr) return;
    if (start < 0) {
        edit->deselect();
        return;
    }
    const int length = static_cast<int>(edit->text().size());
    if (end < 0) end = length;
    if (start > end) std::swap(start, end);
    start = std::min(start, length);
    end = std::min(end, length);
    // An edit scrolls only as far as needed to show its cursor, and only
    // when it paints. Paint once with the cursor at the end of the text, so
    // the view starts from the text's end, then put the cursor at the start
    // of the selection: a selection that fits the field is then wholly seen,
    // wherever it lies in the text and whatever was shown before.
    edit->setCursorPosition(length);
    if (edit->isVisible()) edit->repaint();
    edit->setSelection(end, start - end);
}

void Control::GetSel(int& start, int& end) const {
    start = end = 0;
    auto* edit = As<QLineEdit>(m_widget);
    if (edit == nullptr) return;
    if (edit->hasSelectedText()) {
        start = edit->selectionStart();
        end = edit->selectionEnd();
    } else {
        start = end = edit->cursorPosition();
    }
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
    button->setChecked(check != 0);
    if (reopen) group->setExclusive(true);
}

int Control::AddString(const std::string& bytes) {
    auto* list = As<QListWidget>(m_widget);
    if (list == nullptr) return -1;
    const QString text = TextFromBytes(bytes);
    list->addItem(text);
    if (list->isWrapping()) {
        // Columns of one width, as wide as the longest line plus two
        // characters, so that a column never runs into the next one.
        const QFontMetrics metrics(list->font());
        const int width = metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth();
        const QSize grid = list->gridSize();
        list->setGridSize(QSize(std::max(grid.width(), width), metrics.height() + 2));
    }
    return list->count() - 1;
}

int Control::GetCount() const {
    auto* list = As<QListWidget>(m_widget);
    return list == nullptr ? 0 : list->count();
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
    return BytesFromText(list->item(index)->text());
}

void Control::ResetContent() {
    if (auto* list = As<QListWidget>(m_widget)) list->clear();
}

}  // namespace toolkit
