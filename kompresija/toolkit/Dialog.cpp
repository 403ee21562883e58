/*
 * Carries a dialog from template to result. DoModal() and Create() both build the window and call
 * OnInitDialog(), whose default fills the controls through UpdateData(false). UpdateData() hands a
 * DataExchange to the derived class's DoDataExchange(), and the DDX functions copy in the
 * direction its flag gives. Commands arrive in SendCommand(), which runs a bound handler or falls
 * back to OnOK() and OnCancel(); these finish through EndDialog(). Bindings, icon and result live
 * in State, which outlasts each window.
 */
#include "Dialog.h"

#include "CodePage.h"
#include "DialogState.h"
#include "DialogTemplate.h"
#include "Format.h"
#include "LineField.h"
#include "MessageBox.h"
#include "QtResources.h"
#include "Trace.h"

#include <QApplication>
#include <QTimer>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

namespace toolkit {

namespace {

ModalRunHook& CurrentModalRunHook() {
    static ModalRunHook hook;
    return hook;
}

// The window that a new dialog belongs to: the modal dialog running now.
QWidget* OwnerWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

// A whole signed integer, optionally surrounded by blanks.
bool ParseInteger(const std::string& text, int& value) {
    const char* begin = text.c_str();
    while (*begin == ' ' || *begin == '\t') ++begin;
    // Blank text is refused here, not read as 0.
    if (*begin == '\0') return false;
    char* end = nullptr;
    // strtol reports overflow through errno but does not clear it, so an old ERANGE would refuse a
    // good number.
    errno = 0;
    const long parsed = std::strtol(begin, &end, 10);
    // Where long is wider than int, 2147483648 parses without ERANGE and only the INT_MAX test
    // refuses it.
    if (end == begin || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) return false;
    while (*end == ' ' || *end == '\t') ++end;
    // "12 " passes, while "12a" stops at the 'a' and is refused with `value` untouched.
    if (*end != '\0') return false;
    value = static_cast<int>(parsed);
    return true;
}

Control ControlFor(DataExchange& dx, int id) {
    Control control = dx.GetDialog().GetDlgItem(id);
    if (!control.IsValid()) {
        dialogbase::DiagnosticTrace(dialogbase::Format("Dialog %d has no control %d to exchange\n", dx.GetDialog().GetTemplateId(), id));
    }
    // An invalid handle is still returned: its calls do nothing, so the transfer goes on.
    return control;
}

}  // namespace

// Answers the previous hook, so that a caller can put it back.
ModalRunHook SetModalRunHook(ModalRunHook hook) { return std::exchange(CurrentModalRunHook(), std::move(hook)); }

void DataExchange::Fail(int controlId, const std::string& message) {
    // Makes the DDX calls that follow return at once, so one transfer shows one message. Fields
    // stored before the failure keep their new values.
    m_failed = true;
    dialogbase::MessageBox(message, {}, dialogbase::MessageIcon::Exclamation);
    Control control = m_dialog.GetDlgItem(controlId);
    control.SetFocus();
    control.SetSel(0, -1);
}

void DDX_Text(DataExchange& dx, int id, std::string& value) {
    if (dx.Failed()) return;
    Control control = ControlFor(dx, id);
    if (dx.m_bSaveAndValidate) {
        value = control.GetWindowText();
    } else {
        control.SetWindowText(value);
    }
}

void DDX_LayoutText(DataExchange& dx, int id, std::string& value) {
    if (dx.Failed()) return;
    Control control = ControlFor(dx, id);
    if (dx.m_bSaveAndValidate) {
        value = control.GetWindowText();
    } else {
        control.SetLayoutText(value);
    }
}

void DDX_RecordText(DataExchange& dx, int id, std::string& value, std::size_t characterStart) {
    if (dx.Failed()) return;
    Control control = ControlFor(dx, id);
    if (dx.m_bSaveAndValidate) {
        value = control.GetWindowText();
    } else {
        control.SetRecordText(value, characterStart);
    }
}

void DDX_Text(DataExchange& dx, int id, int& value) {
    if (dx.Failed()) return;
    Control control = ControlFor(dx, id);
    if (!dx.m_bSaveAndValidate) {
        control.SetWindowText(dialogbase::Format("%d", value));
        return;
    }
    // Parsed into a local, so a refused text leaves the member's old number.
    int parsed = 0;
    if (ParseInteger(control.GetWindowText(), parsed)) {
        value = parsed;
    } else {
        dx.Fail(id, "Upisi cijeli broj.");
    }
}

void DDX_Check(DataExchange& dx, int id, int& value) {
    if (dx.Failed()) return;
    Control control = ControlFor(dx, id);
    if (dx.m_bSaveAndValidate) {
        value = control.GetCheck();
    } else {
        control.SetCheck(value);
    }
}

// State exists before any window does, because derived constructors already bind their handlers.
Dialog::Dialog(int templateId) : m_templateId(templateId), m_dialogState(std::make_unique<State>()) {}

Dialog::~Dialog() { DestroyWindow(); }

bool Dialog::BuildWindow() {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(m_templateId);
    if (dialogTemplate == nullptr) {
        dialogbase::DiagnosticTrace(dialogbase::Format("Dialog template %d does not exist\n", m_templateId));
        return false;
    }
    State& state = *m_dialogState;
    state.window = std::make_unique<DialogWindow>(*this, *dialogTemplate, OwnerWindow());
    // Cleared for each window, so the same object can be run again.
    state.ended = false;
    state.result = 0;
    // Entries added in OnInitDialog() would otherwise appear twice on a second run; entries added
    // before the window is built are dropped here.
    state.systemMenu = SystemMenu();  // every window starts with the standard menu
    if (state.iconId != 0) state.window->setWindowIcon(LoadWindowIconResource(state.iconId));
    return true;
}

int Dialog::DoModal() {
    // HasWindow() is tested first, since building again would replace a window still in use.
    if (HasWindow() || !BuildWindow()) return -1;
    State& state = *m_dialogState;
    // An override that sets the focus itself answers false to keep it there.
    if (OnInitDialog()) FocusFirstControl();
    // EndDialog() may already have been called in OnInitDialog(); then the loop is skipped and its
    // result returned.
    if (!state.ended) {
        // A zero timer fires only once exec() handles events, so the hook meets a running dialog.
        // With the window as context, the call is dropped if the window goes first.
        QTimer::singleShot(0, state.window.get(), [this] {
            // Copied, so the hook may call SetModalRunHook() while it runs.
            const ModalRunHook hook = CurrentModalRunHook();
            if (hook) hook(*this);
        });
        state.inModalLoop = true;
        const int execResult = state.window->exec();
        state.inModalLoop = false;
        // A loop that ends without EndDialog() gives exec()'s own code as the result.
        if (!state.ended) state.result = execResult;
    }
    const int result = state.result;
    DestroyWindow();
    return result;
}

bool Dialog::Create() {
    if (HasWindow() || !BuildWindow()) return false;
    if (OnInitDialog()) FocusFirstControl();
    // A dialog ended during OnInitDialog() stays hidden, but its window exists and Create() still
    // answers true.
    if (!m_dialogState->ended) m_dialogState->window->show();
    return true;
}

void Dialog::DestroyWindow() { m_dialogState->window.reset(); }

bool Dialog::HasWindow() const { return m_dialogState->window != nullptr; }

void Dialog::EndDialog(int result) {
    State& state = *m_dialogState;
    state.result = result;
    // Set before done(), so that DoModal() keeps this result.
    state.ended = true;
    if (!state.window) return;
    state.window->SetEnding(true);
    if (state.inModalLoop) {
        state.window->done(result);
    } else {
        // Only hidden: the caller may be a handler of this very window, which lives until
        // DestroyWindow().
        state.window->hide();
    }
}

int Dialog::GetResult() const { return m_dialogState->result; }

void Dialog::FocusFirstControl() {
    for (const auto& [control, widget] : m_dialogState->window->Controls()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            if (auto* field = qobject_cast<LineField*>(widget)) field->SelectAll();
            return;
        }
    }
}

bool Dialog::UpdateData(bool saveAndValidate) {
    if (!HasWindow()) return false;
    DataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

Control Dialog::GetDlgItem(int id) const {
    if (!HasWindow()) return Control();
    return Control(m_dialogState->window->ControlWidget(id));
}

SystemMenu& Dialog::GetSystemMenu() { return m_dialogState->systemMenu; }

void Dialog::SetIcon(int iconId) {
    m_dialogState->iconId = iconId;
    if (HasWindow()) m_dialogState->window->setWindowIcon(LoadWindowIconResource(iconId));
}

void Dialog::BindCommand(int id, std::function<void()> handler) { m_dialogState->commands[id] = std::move(handler); }

void Dialog::SendCommand(int id) {
    const auto found = m_dialogState->commands.find(id);
    if (found != m_dialogState->commands.end()) {
        // Runs a copy, because the handler may rebind its own id and so destroy the stored
        // function during the call.
        const std::function<void()> handler = found->second;
        handler();
    } else if (id == IDOK) {
        OnOK();
    } else if (id == IDCANCEL) {
        OnCancel();
    }
}

void Dialog::OnSysCommand(unsigned command, long) {
    // The low four bits are ignored: 0xF063 also counts as SC_CLOSE. Going through SendCommand()
    // lets a handler bound to id 2 decide.
    if ((command & 0xFFF0u) == SC_CLOSE) SendCommand(IDCANCEL);
}

bool Dialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void Dialog::OnOK() {
    // A refused field keeps the dialog open, with the focus on that field.
    if (!UpdateData(true)) return;
    EndDialog(IDOK);
}

void Dialog::OnCancel() { EndDialog(IDCANCEL); }

void Dialog::DoDataExchange(DataExchange&) {}

}  // namespace toolkit
