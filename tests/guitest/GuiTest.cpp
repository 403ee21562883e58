/*
 * Drives Qt dialogs from tests as a user would, with clicks, keys and menus, and reads back what
 * their widgets show. Lookups go through a dialog and a control id to the Qt widget, and a failed
 * lookup is recorded as a test failure under the caller's name instead of stopping the test.
 * Dialogs that would block on a person are answered by scripts: scoped objects put their own
 * handler in place of the current one and give the old one back when destroyed. They must
 * therefore be destroyed in the reverse order of their creation.
 */
#include "GuiTest.h"

#include "CodePage.h"
#include "LineField.h"
#include "QtAccess.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace guitest {
namespace {

using toolkit::BytesFromText;
using toolkit::DialogAccess;
using toolkit::TextFromBytes;

QDialog* WindowOf(const toolkit::Dialog& dialog, const char* action) {
    QDialog* window = DialogAccess::Window(dialog);
    if (window == nullptr) ADD_FAILURE() << action << ": dialog " << dialog.GetTemplateId() << " has no window";
    return window;
}

// Returns null after recording the failure, so a caller that uses the widget must still test the
// pointer.
QWidget* WidgetOf(const toolkit::Dialog& dialog, int id, const char* action) {
    QWidget* widget = DialogAccess::ControlWidget(dialog, id);
    if (widget == nullptr) {
        ADD_FAILURE() << action << ": dialog " << dialog.GetTemplateId() << " has no control " << id;
    }
    return widget;
}

// Wraps whatever WidgetOf returns, null included; an unknown id has already failed the test by
// then, whatever the query on the wrapper gives back.
toolkit::Control ControlOf(const toolkit::Dialog& dialog, int id, const char* action) {
    return toolkit::Control(WidgetOf(dialog, id, action));
}

// The widget that receives keys: the focused control, or the window.
QWidget* KeyTarget(QDialog* window) {
    QWidget* focused = window->focusWidget();
    return focused != nullptr ? focused : window;
}

void MakeActive(QDialog* window) {
    if (QApplication::activeWindow() == window) return;
    window->activateWindow();
    // Waits up to two seconds for the window system, then sets Qt's own notion of the active
    // window, so that a platform which grants no activation doesn't leave focus handling dead.
    if (!QTest::qWaitForWindowActive(window, 2000)) QApplication::setActiveWindow(window);
}

// Records no failure when the window is missing: after a script has ended its dialog, that is the
// expected state.
bool IsRunning(const toolkit::Dialog& dialog) {
    QDialog* window = DialogAccess::Window(dialog);
    return window != nullptr && window->isVisible();
}

// Finds the menu as the active popup once the key or event has been delivered, so the dialog must
// show it without blocking. The menu is still open on return; the caller closes it or clicks an
// entry.
QMenu* OpenMenu(toolkit::Dialog& dialog, MenuOpening how) {
    QDialog* window = WindowOf(dialog, "system menu");
    if (window == nullptr) return nullptr;
    MakeActive(window);
    if (how == MenuOpening::AltSpace) {
        QTest::keyClick(KeyTarget(window), Qt::Key_Space, Qt::AltModifier);
    } else {
        // A right click on the margin, where no control stands.
        const QPoint spot(2, 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, spot, window->mapToGlobal(spot));
        QApplication::sendEvent(window, &event);
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) ADD_FAILURE() << "the system menu did not open";
    return menu;
}

}  // namespace

// The handler captures this object's address, so the object must stay in place while installed.
// Answers are used in the order they were queued: after Pick("a") and Cancel(), the first request
// gets "a", the second an empty optional, and a third gets an empty optional with a test failure.
ScriptedFileOpen::ScriptedFileOpen()
    : m_previous(dialogbase::SetFileOpenHandler([this]() -> std::optional<std::string> {
          ++m_asked;
          if (m_answers.empty()) {
              ADD_FAILURE() << "a file-open dialog opened with no scripted answer left";
              return std::nullopt;
          }
          std::optional<std::string> answer = std::move(m_answers.front());
          m_answers.pop_front();
          return answer;
      })) {}

ScriptedFileOpen::~ScriptedFileOpen() { dialogbase::SetFileOpenHandler(std::move(m_previous)); }

ScriptedFileOpen& ScriptedFileOpen::Pick(std::string fullPath) {
    m_answers.emplace_back(std::move(fullPath));
    return *this;
}

ScriptedFileOpen& ScriptedFileOpen::Cancel() {
    m_answers.emplace_back(std::nullopt);
    return *this;
}

ModalScripts::ModalScripts()
    : m_previous(toolkit::SetModalRunHook([this](toolkit::Dialog& dialog) { Run(dialog); })) {}

// The earlier hook goes back first, then each script still queued counts as a failure, since the
// dialog it waited for never ran.
ModalScripts::~ModalScripts() {
    toolkit::SetModalRunHook(std::move(m_previous));
    for (const auto& [templateId, script] : m_scripts) {
        ADD_FAILURE() << "the script for dialog " << templateId << " never ran";
    }
}

ModalScripts& ModalScripts::When(int templateId, ModalScript script) {
    m_scripts.emplace_back(templateId, std::move(script));
    return *this;
}

// Takes the first script queued for this template, so two scripts for one template run in the
// order they were added. The id is noted as seen even when no script matches.
void ModalScripts::Run(toolkit::Dialog& dialog) {
    const int templateId = dialog.GetTemplateId();
    m_seen.push_back(templateId);
    for (auto script = m_scripts.begin(); script != m_scripts.end(); ++script) {
        if (script->first != templateId) continue;
        // The script is moved out and erased before it runs: it may open another modal dialog,
        // which enters Run again and changes the list, leaving this iterator invalid. For the same
        // reason the loop isn't resumed afterwards.
        const ModalScript run = std::move(script->second);
        m_scripts.erase(script);
        if (QDialog* window = DialogAccess::Window(dialog)) MakeActive(window);
        run(dialog);
        if (IsRunning(dialog)) {
            ADD_FAILURE() << "the script for dialog " << templateId << " left it open; cancelled";
            dialog.EndDialog(toolkit::IDCANCEL);
        }
        return;
    }
    ADD_FAILURE() << "dialog " << templateId << " ran modally without a script; cancelled";
    dialog.EndDialog(toolkit::IDCANCEL);
}

// EXPECT rather than ASSERT, because a fatal assertion can't be used in a constructor; a test goes
// on after a failed Create.
ModelessDialog::ModelessDialog(toolkit::Dialog& dialog) : m_dialog(dialog) {
    EXPECT_TRUE(m_dialog.Create()) << "dialog " << dialog.GetTemplateId();
}

ModelessDialog::~ModelessDialog() { m_dialog.DestroyWindow(); }

void Click(toolkit::Dialog& dialog, int id) {
    QWidget* widget = WidgetOf(dialog, id, "Click");
    if (widget == nullptr) return;
    // Check boxes and radio buttons take clicks on their box and text only.
    QPoint spot = widget->rect().center();
    // Compares the exact class name, so a subclass with its own meta-object is clicked at the left
    // too. A check box 200 wide and 20 high is clicked at (6, 10), one only 8 wide at (4, 10).
    if (qobject_cast<QAbstractButton*>(widget) != nullptr && widget->metaObject()->className() != QByteArray("QPushButton")) {
        spot = QPoint(std::min(6, widget->width() / 2), widget->height() / 2);
    }
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, spot);
}

// Replaces the field's whole content. With empty bytes there is no character to overwrite the
// selection, so Delete clears it.
void TypeText(toolkit::Dialog& dialog, int id, const std::string& bytes) {
    auto* edit = qobject_cast<toolkit::LineField*>(WidgetOf(dialog, id, "TypeText"));
    if (edit == nullptr) {
        ADD_FAILURE() << "TypeText: control " << id << " is not an edit field";
        return;
    }
    edit->setFocus(Qt::TabFocusReason);
    edit->SelectAll();
    if (bytes.empty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
        return;
    }
    for (const QChar character : TextFromBytes(bytes)) {
        // Built by hand because QTest::keyClick takes a key code or a plain char; here the
        // character travels as the event's text, so letters outside ASCII can be typed as well.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(edit, &release);
    }
}

void PressEscape(toolkit::Dialog& dialog) {
    if (QDialog* window = WindowOf(dialog, "PressEscape")) QTest::keyClick(KeyTarget(window), Qt::Key_Escape);
}

void PressEnter(toolkit::Dialog& dialog) {
    if (QDialog* window = WindowOf(dialog, "PressEnter")) QTest::keyClick(KeyTarget(window), Qt::Key_Return);
}

// close() sends a close event, which the dialog may handle or refuse, as with the button in the
// title bar.
void PressCloseBox(toolkit::Dialog& dialog) {
    if (QDialog* window = WindowOf(dialog, "PressCloseBox")) window->close();
}

void FocusControl(toolkit::Dialog& dialog, int id) {
    if (QWidget* widget = WidgetOf(dialog, id, "FocusControl")) widget->setFocus(Qt::TabFocusReason);
}

std::vector<std::string> SystemMenuEntries(toolkit::Dialog& dialog, MenuOpening how) {
    std::vector<std::string> entries;
    QMenu* menu = OpenMenu(dialog, how);
    if (menu == nullptr) return entries;
    // The texts are copied before the menu closes, as its actions may be deleted with it. A
    // separator is listed as "-".
    for (QAction* action : menu->actions()) entries.push_back(action->isSeparator() ? "-" : BytesFromText(action->text()));
    menu->close();
    ProcessEvents();
    return entries;
}

// The text must match the action's exactly, including any "&" that marks a mnemonic. True means
// that the entry was found and clicked; a missing entry closes the menu and returns false without
// a failure.
bool ChooseSystemMenuEntry(toolkit::Dialog& dialog, const std::string& text, MenuOpening how) {
    QMenu* menu = OpenMenu(dialog, how);
    if (menu == nullptr) return false;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->text() != TextFromBytes(text)) continue;
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        ProcessEvents();
        return true;
    }
    menu->close();
    ProcessEvents();
    return false;
}

std::string Text(const toolkit::Dialog& dialog, int id) { return ControlOf(dialog, id, "Text").GetWindowText(); }

bool IsEnabled(const toolkit::Dialog& dialog, int id) { return ControlOf(dialog, id, "IsEnabled").IsWindowEnabled(); }

bool IsReadOnly(const toolkit::Dialog& dialog, int id) { return ControlOf(dialog, id, "IsReadOnly").IsReadOnly(); }

bool IsChecked(const toolkit::Dialog& dialog, int id) { return ControlOf(dialog, id, "IsChecked").GetCheck() != 0; }

std::pair<int, int> Selection(const toolkit::Dialog& dialog, int id) {
    int start = 0;
    int end = 0;
    ControlOf(dialog, id, "Selection").GetSel(start, end);
    return {start, end};
}

std::vector<std::string> ListLines(const toolkit::Dialog& dialog, int id) {
    const toolkit::Control list = ControlOf(dialog, id, "ListLines");
    std::vector<std::string> lines;
    for (int index = 0; index < list.GetCount(); ++index) lines.push_back(list.GetText(index));
    return lines;
}

int ListSelection(const toolkit::Dialog& dialog, int id) { return ControlOf(dialog, id, "ListSelection").GetCurSel(); }

// Reads the id from the object name: "id1001" gives 1001. Zero stands for no focus as well as for
// a name without that prefix or number.
int FocusedControl(const toolkit::Dialog& dialog) {
    QDialog* window = WindowOf(dialog, "FocusedControl");
    if (window == nullptr || window->focusWidget() == nullptr) return 0;
    const QString name = window->focusWidget()->objectName();
    return name.startsWith(QLatin1String("id")) ? name.mid(2).toInt() : 0;
}

std::string Caption(const toolkit::Dialog& dialog) {
    QDialog* window = WindowOf(dialog, "Caption");
    return window == nullptr ? std::string() : BytesFromText(window->windowTitle());
}

bool HasWindowIcon(const toolkit::Dialog& dialog) {
    QDialog* window = WindowOf(dialog, "HasWindowIcon");
    return window != nullptr && !window->windowIcon().isNull();
}

std::string AccessibleName(const toolkit::Dialog& dialog, int id) {
    QWidget* widget = WidgetOf(dialog, id, "AccessibleName");
    return widget == nullptr ? std::string() : BytesFromText(widget->accessibleName());
}

std::string AccessibleDescription(const toolkit::Dialog& dialog, int id) {
    QWidget* widget = WidgetOf(dialog, id, "AccessibleDescription");
    return widget == nullptr ? std::string() : BytesFromText(widget->accessibleDescription());
}

// Returns UTF-8, unlike Caption, which converts through BytesFromText. A widget that is neither a
// label nor a line field gives an empty string.
std::string ShownText(const toolkit::Dialog& dialog, int id) {
    QWidget* widget = WidgetOf(dialog, id, "ShownText");
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
    if (auto* field = qobject_cast<toolkit::LineField*>(widget)) return field->Text().toStdString();
    return {};
}

// Asks Qt's accessibility interface, which can derive a name from a buddy label or the widget's
// text; AccessibleName reads just the property set on the widget.
std::string HeardName(const toolkit::Dialog& dialog, int id) {
    QWidget* widget = WidgetOf(dialog, id, "HeardName");
    QAccessibleInterface* accessible = widget == nullptr ? nullptr : QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? std::string() : accessible->text(QAccessible::Name).toStdString();
}

void ProcessEvents() {
    // processEvents alone leaves deleteLater deletions pending when called outside an event loop,
    // so they are flushed explicitly first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Drops the handlers it replaces, so it belongs before any ScriptedFileOpen or ModalScripts: those
// then override these failing defaults and restore them when they end.
void InstallStrictSeams() {
    dialogbase::SetMessageBoxHandler([](const dialogbase::MessageBoxCall& call) {
        ADD_FAILURE() << "unexpected message box \"" << call.text << "\" (" << call.caption << ")";
    });
    dialogbase::SetFileOpenHandler([]() -> std::optional<std::string> {
        ADD_FAILURE() << "unexpected file-open dialog";
        return std::nullopt;
    });
    toolkit::SetModalRunHook([](toolkit::Dialog& dialog) {
        ADD_FAILURE() << "dialog " << dialog.GetTemplateId() << " ran modally without a script; cancelled";
        dialog.EndDialog(toolkit::IDCANCEL);
    });
}

}  // namespace guitest
