/*
 * Reaches a dialog's window through its state and forwards control lookups and the opening of the
 * system menu to it, answering null while there is no window.
 */
#include "QtAccess.h"

#include "DialogState.h"

namespace toolkit {

QDialog* DialogAccess::Window(const Dialog& dialog) { return dialog.m_dialogState->window.get(); }

QWidget* DialogAccess::ControlWidget(const Dialog& dialog, int id) {
    const DialogWindow* window = dialog.m_dialogState->window.get();
    return window == nullptr ? nullptr : window->ControlWidget(id);
}

QMenu* DialogAccess::OpenSystemMenu(Dialog& dialog, const QPoint& globalPos) {
    DialogWindow* window = dialog.m_dialogState->window.get();
    return window == nullptr ? nullptr : window->OpenSystemMenu(globalPos);
}

}  // namespace toolkit
