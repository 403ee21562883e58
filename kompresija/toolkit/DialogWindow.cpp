#include "DialogWindow.h"

#include "AccessibleInterfaces.h"
#include "CodePage.h"
#include "CodeTreeView.h"
#include "Dialog.h"
#include "DialogLabel.h"
#include "LineField.h"
#include "QtResources.h"
#include "SymbolPainter.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyledItemDelegate>

#include <limits>
#include <utility>

namespace toolkit {
namespace {

// A radio button of a template group. The arrow keys move to the previous
// (up, left) or next (down, right) button of the group, round at the ends,
// and check it, as dialogs have always done; Qt would only move the focus,
// by geometry and never round.
class GroupRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int step = StepOf(*event);
        if (step == 0 || group() == nullptr) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        const QList<QAbstractButton*> buttons = group()->buttons();
        const auto count = buttons.size();
        const auto self = buttons.indexOf(this);
        for (qsizetype offset = 1; self >= 0 && offset < count; ++offset) {
            QAbstractButton* next = buttons[((self + step * offset) % count + count) % count];
            if (!next->isEnabled() || next->isHidden()) continue;
            next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            next->click();
            break;
        }
        event->accept();
    }

private:
    static int StepOf(const QKeyEvent& event) {
        if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return 0;
        switch (event.key()) {
        case Qt::Key_Up:
        case Qt::Key_Left: return -1;
        case Qt::Key_Down:
        case Qt::Key_Right: return 1;
        default: return 0;
        }
    }
};

// Draws a list line that holds a symbol the font draws too faint through
// SymbolPainter, on the background, selection and focus that the style
// draws for every line.
class SymbolLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& given, const QModelIndex& index) const override {
        QStyleOptionViewItem option = given;
        initStyleOption(&option, index);
        if (!HoldsDrawnSymbol(option.text)) {
            QStyledItemDelegate::paint(painter, given, index);
            return;
        }
        const QString text = std::exchange(option.text, QString());
        const QWidget* view = option.widget;
        QStyle* style = view != nullptr ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &option, painter, view);
        // Where the style would have put the text, with its margin.
        option.text = text;
        const QRect box = style->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QFontMetrics metrics(option.font);
        const int baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
        const QPalette::ColorGroup group = (option.state & QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled;
        const bool selected = option.state & QStyle::State_Selected;
        const QColor ink = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        const QColor paper = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        painter->save();
        painter->setClipRect(box);
        SymbolPainter::For(option.font).Draw(*painter, box.left() + margin, baseline, text, ink, paper);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& given, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(given, index);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (HoldsDrawnSymbol(text)) {
            const QFontMetrics metrics(given.font);
            size.rwidth() += SymbolPainter::For(given.font).Width(text) - metrics.horizontalAdvance(text);
        }
        return size;
    }
};

// A list box. Moving its current line by the program (the matched entry of
// a step) is heard as a selection, not as a focus on that line: the focus
// stays where the user put it, and only a list that has the keyboard focus
// reports a focused line, as Qt's item views do for the user's own moves.
class DialogList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        if (hasFocus()) {
            QListWidget::currentChanged(current, previous);
        } else {
            // Past QListView on purpose: its override is what reports the
            // focused line to assistive tools.
            // NOLINTNEXTLINE(bugprone-parent-virtual-call)
            QAbstractItemView::currentChanged(current, previous);
        }
    }
};

// Whether dialog-unit rectangle `inner` lies wholly inside `outer`.
bool Contains(const DialogRect& outer, const DialogRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

QString WithoutMnemonic(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

Qt::Alignment AlignmentOf(unsigned styles) {
    if (styles & style::Centre) return Qt::AlignHCenter | Qt::AlignVCenter;
    if (styles & style::Right) return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

BaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabet = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(alphabet / 26 + 1) / 2, metrics.height()};
}

QRect PixelsFromDialogUnits(const DialogRect& rect, const BaseUnits& units) {
    auto scale = [](int value, int base, int divisor) { return (value * base + divisor / 2) / divisor; };
    return QRect(scale(rect.x, units.cx, 4), scale(rect.y, units.cy, 8), scale(rect.cx, units.cx, 4),
                 scale(rect.cy, units.cy, 8));
}

DialogWindow::DialogWindow(Dialog& owner, const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_owner(owner),
      m_template(dialogTemplate) {
    // The template's face name is that of another platform; the dialog takes
    // the desktop's own font and counts its units in it.
    InstallAccessibleInterfaces();
    const BaseUnits units = BaseUnitsOf(font());
    setWindowTitle(TextFromBytes(dialogTemplate.caption));
    setFixedSize(PixelsFromDialogUnits({0, 0, dialogTemplate.cx, dialogTemplate.cy}, units).size());

    int group = 0;
    for (std::size_t index = 0; index < dialogTemplate.controls.size(); ++index) {
        const ControlTemplate& control = dialogTemplate.controls[index];
        if (control.styles & style::GroupStart) ++group;
        m_groupOf.push_back(group);
        QWidget* widget = MakeWidget(control, index);
        QRect box = PixelsFromDialogUnits(control.rect, units);
        // A control inside a group frame is the frame's child, so that
        // assistive tools hear the frame's title on entering its controls
        // ("Metoda Kompresije"); it stays where it was drawn.
        if (QGroupBox* frame = FrameAround(control.rect); frame != nullptr) {
            widget->setParent(frame);
            frame->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            box.translate(-frame->mapTo(this, QPoint(0, 0)));
        }
        widget->setGeometry(box);
        if (control.styles & style::Disabled) widget->setEnabled(false);
        widget->setObjectName(QStringLiteral("id%1").arg(control.id));
        widget->setAccessibleName(WithoutMnemonic(TextFromBytes(control.text)));
        if (control.id != IDC_STATIC) {
            widget->setAccessibleDescription(QStringLiteral("id %1").arg(control.id));
            m_byId.emplace(control.id, widget);  // the first of an id wins
        }
        m_controls.emplace_back(&control, widget);
    }
    // A label names the control it stands for.
    for (const auto& [control, widget] : m_controls) {
        if (control->kind != ControlKind::Label || control->labelFor == IDC_STATIC) continue;
        if (QWidget* named = ControlWidget(control->labelFor)) {
            const QString caption = WithoutMnemonic(TextFromBytes(control->text));
            named->setAccessibleName(caption);
            static_cast<QLabel*>(widget)->setBuddy(named);
        }
    }
    // A field or list that no label names is named after the dialog, the
    // one text that says what it holds.
    for (const auto& [control, widget] : m_controls) {
        const bool field = control->kind == ControlKind::Edit || control->kind == ControlKind::ListBox;
        if (field && widget->accessibleName().isEmpty()) widget->setAccessibleName(windowTitle());
    }
    // A shortcut, so that a focused button does not take the space for itself.
    auto* systemMenuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(systemMenuKey, &QShortcut::activated, this, [this] { OpenSystemMenu(mapToGlobal(QPoint(0, 0))); });
}

QWidget* DialogWindow::MakeWidget(const ControlTemplate& control, std::size_t index) {
    const QString text = TextFromBytes(control.text);
    const int id = control.id;
    switch (control.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, this);
        button->setAutoDefault(false);
        if ((control.styles & style::Default) && m_defaultButton == nullptr) {
            button->setDefault(true);
            m_defaultButton = button;
        }
        connect(button, &QPushButton::clicked, this, [this, id] { m_owner.SendCommand(id); });
        return button;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(text, this);
        // Every change by the user: a click, Space, the mnemonic, and the
        // toggle action of an assistive tool, which clicks nothing. The
        // program's own SetCheck sends no command (Control.cpp).
        connect(box, &QCheckBox::toggled, this, [this, id] { m_owner.SendCommand(id); });
        return box;
    }
    case ControlKind::RadioButton: {
        auto* radio = new GroupRadioButton(text, this);
        RadioGroup(index)->addButton(radio);
        connect(radio, &QRadioButton::clicked, this, [this, id] { m_owner.SendCommand(id); });
        return radio;
    }
    case ControlKind::GroupBox: {
        auto* group = new QGroupBox(text, this);
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        group->setFocusPolicy(Qt::NoFocus);
        return group;
    }
    case ControlKind::Label: {
        std::function<void()> onClick;
        if (control.styles & style::Notify) onClick = [this, id] { m_owner.SendCommand(id); };
        auto* label = new DialogLabel(text, this, std::move(onClick), CaptionOf(id));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(AlignmentOf(control.styles));
        if (control.styles & style::WordWrap) {
            label->setWordWrap(true);
            label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
        }
        return label;
    }
    case ControlKind::Edit: {
        auto* field = new LineField(this);
        field->SetKeepsSelection(control.styles & style::NoHideSel);
        field->SetAlignment(AlignmentOf(control.styles));
        if (control.styles & style::ReadOnly) Control(field).SetReadOnly(true);
        return field;
    }
    case ControlKind::ListBox: {
        auto* list = new DialogList(this);
        list->setItemDelegate(new SymbolLineDelegate(list));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        if (control.styles & style::MultiColumn) {
            list->setFlow(QListView::TopToBottom);
            list->setWrapping(true);
            list->setResizeMode(QListView::Adjust);
            list->setSpacing(1);
        }
        list->setHorizontalScrollBarPolicy((control.styles & style::HScroll) ? Qt::ScrollBarAsNeeded
                                                                             : Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy((control.styles & style::VScroll) ? Qt::ScrollBarAsNeeded
                                                                           : Qt::ScrollBarAlwaysOff);
        return list;
    }
    case ControlKind::Icon: {
        auto* picture = new QLabel(this);
        const QRect box = PixelsFromDialogUnits(control.rect, BaseUnitsOf(font()));
        const int side = std::min(box.width(), box.height());
        picture->setPixmap(LoadIconResource(control.iconId).pixmap(side, side));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return picture;
    }
    case ControlKind::CodeTree: return new CodeTreeView(this);
    }
    return new QWidget(this);
}

// The radio buttons of one template group share an exclusive button group:
// whether checked by a click, a key or an assistive tool, one of them at
// most is checked, and the checked one stays checked until another is.
// Being automatically exclusive too, they are radio buttons to assistive
// tools (Qt reports a checkable button that is not as a check box).
QButtonGroup* DialogWindow::RadioGroup(std::size_t index) {
    auto& group = m_radioGroups[m_groupOf[index]];
    if (group == nullptr) group = new QButtonGroup(this);
    return group;
}

// The text of the label that names control `id`, or an empty string.
QString DialogWindow::CaptionOf(int id) const {
    if (id == IDC_STATIC) return {};
    for (const ControlTemplate& control : m_template.controls) {
        if (control.kind == ControlKind::Label && control.labelFor == id) return WithoutMnemonic(TextFromBytes(control.text));
    }
    return {};
}

// Tab and Backtab walk the controls in template order. A radio group is one
// stop: its checked button, or its first when none is checked.
bool DialogWindow::focusNextPrevChild(bool next) {
    QWidget* current = focusWidget();
    std::size_t at = m_controls.size();
    for (std::size_t index = 0; index < m_controls.size(); ++index) {
        QWidget* widget = m_controls[index].second;
        if (widget == current || (current != nullptr && widget->isAncestorOf(current))) at = index;
    }
    if (at == m_controls.size()) return QDialog::focusNextPrevChild(next);

    const auto count = static_cast<std::ptrdiff_t>(m_controls.size());
    const std::ptrdiff_t step = next ? 1 : -1;
    for (std::ptrdiff_t offset = 1; offset <= count; ++offset) {
        const auto index = static_cast<std::size_t>(((static_cast<std::ptrdiff_t>(at) + step * offset) % count + count) % count);
        QWidget* candidate = m_controls[index].second;
        if (!IsTabStop(index)) continue;
        candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

bool DialogWindow::IsTabStop(std::size_t index) const {
    QWidget* widget = m_controls[index].second;
    const auto reachable = [](const QWidget* w) { return w->isEnabled() && w->isVisibleTo(w->window()); };
    auto* radio = qobject_cast<QRadioButton*>(widget);
    if (radio == nullptr || radio->group() == nullptr) return (widget->focusPolicy() & Qt::TabFocus) && reachable(widget);
    // Qt moves the tab-focus flag among a group's buttons as the focus
    // moves; which one is the group's stop is decided here instead.
    const auto takesFocus = [&](const QAbstractButton* b) { return b->focusPolicy() != Qt::NoFocus && reachable(b); };
    if (!takesFocus(radio)) return false;
    if (QAbstractButton* checked = radio->group()->checkedButton(); checked != nullptr && takesFocus(checked)) {
        return checked == radio;
    }
    for (QAbstractButton* member : radio->group()->buttons()) {
        if (takesFocus(member)) return member == radio;
    }
    return false;
}

QGroupBox* DialogWindow::FrameAround(const DialogRect& rect) const {
    QGroupBox* frame = nullptr;
    for (const auto& [control, widget] : m_controls) {
        if (control->kind == ControlKind::GroupBox && Contains(control->rect, rect)) frame = static_cast<QGroupBox*>(widget);
    }
    return frame;
}

QWidget* DialogWindow::ControlWidget(int id) const {
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second;
}

QMenu* DialogWindow::OpenSystemMenu(const QPoint& globalPos) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const SystemMenu::Entry& entry : m_owner.GetSystemMenu().Entries()) {
        if (entry.command == 0) {
            menu->addSeparator();
            continue;
        }
        const unsigned command = entry.command;
        QAction* action = menu->addAction(TextFromBytes(entry.text));
        connect(action, &QAction::triggered, this, [this, command] { m_owner.OnSysCommand(command, 0); });
    }
    menu->popup(globalPos);
    return menu;
}

void DialogWindow::ClickDefaultButton() {
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused != nullptr && focused->isEnabled()) {
        focused->click();
    } else if (m_defaultButton != nullptr) {
        if (m_defaultButton->isEnabled() && m_defaultButton->isVisible()) static_cast<QPushButton*>(m_defaultButton)->click();
    } else {
        m_owner.SendCommand(IDOK);
    }
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        m_owner.SendCommand(IDCANCEL);
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        ClickDefaultButton();
    } else {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    if (m_ending || !isVisible()) {
        event->accept();
        return;
    }
    // The close box is the system menu's close command.
    m_owner.OnSysCommand(SC_CLOSE, 0);
    if (isVisible() && !m_ending) event->ignore();
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    OpenSystemMenu(event->globalPos());
    event->accept();
}

void DialogWindow::reject() { m_owner.SendCommand(IDCANCEL); }

}  // namespace toolkit
