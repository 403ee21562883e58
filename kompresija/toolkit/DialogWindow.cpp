#include "DialogWindow.h"

#include "CodePage.h"
#include "Dialog.h"
#include "LineField.h"
#include "QtResources.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include <limits>

namespace toolkit {
namespace {

// A label that reports a left click, for statics with the notify style.
class NotifyingLabel : public QLabel {
public:
    NotifyingLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent), m_onClick(std::move(onClick)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            m_onClick();
            return;
        }
        QLabel::mouseReleaseEvent(event);
    }

private:
    std::function<void()> m_onClick;
};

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
    const BaseUnits units = BaseUnitsOf(font());
    setWindowTitle(TextFromBytes(dialogTemplate.caption));
    setFixedSize(PixelsFromDialogUnits({0, 0, dialogTemplate.cx, dialogTemplate.cy}, units).size());

    int group = 0;
    for (std::size_t index = 0; index < dialogTemplate.controls.size(); ++index) {
        const ControlTemplate& control = dialogTemplate.controls[index];
        if (control.styles & style::GroupStart) ++group;
        m_groupOf.push_back(group);
        QWidget* widget = MakeWidget(control, index);
        widget->setGeometry(PixelsFromDialogUnits(control.rect, units));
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
            named->setAccessibleName(WithoutMnemonic(TextFromBytes(control->text)));
            static_cast<QLabel*>(widget)->setBuddy(named);
        }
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
        connect(box, &QCheckBox::clicked, this, [this, id] { m_owner.SendCommand(id); });
        return box;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(text, this);
        radio->setAutoExclusive(false);
        ConnectRadio(radio, index);
        return radio;
    }
    case ControlKind::GroupBox: {
        auto* group = new QGroupBox(text, this);
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        group->setFocusPolicy(Qt::NoFocus);
        return group;
    }
    case ControlKind::Label: {
        QLabel* label = (control.styles & style::Notify)
                            ? new NotifyingLabel(text, this, [this, id] { m_owner.SendCommand(id); })
                            : new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(AlignmentOf(control.styles));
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
        auto* list = new QListWidget(this);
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
    }
    return new QWidget(this);
}

// An automatic radio button: a click checks it and clears the other radio
// buttons of its group; clicking a checked one leaves it checked.
void DialogWindow::ConnectRadio(QWidget* radio, std::size_t index) {
    auto* button = static_cast<QRadioButton*>(radio);
    const int id = m_template.controls[index].id;
    connect(button, &QRadioButton::clicked, this, [this, button, index, id] {
        button->setChecked(true);
        for (std::size_t other = 0; other < m_controls.size(); ++other) {
            if (other == index || m_groupOf[other] != m_groupOf[index]) continue;
            if (auto* radioButton = qobject_cast<QRadioButton*>(m_controls[other].second)) radioButton->setChecked(false);
        }
        m_owner.SendCommand(id);
    });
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
