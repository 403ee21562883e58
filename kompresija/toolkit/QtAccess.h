#pragma once
// The Qt side of a running dialog, for the test harness and the screenshots.
// Dialog classes never need this.

#include "Dialog.h"

class QDialog;
class QMenu;
class QPoint;
class QWidget;

namespace toolkit {

struct DialogAccess {
    // The dialog's window, or null when it has none.
    static QDialog* Window(const Dialog& dialog);
    static QWidget* ControlWidget(const Dialog& dialog, int id);
    // Opens the system-menu stand-in at `globalPos` of the screen.
    static QMenu* OpenSystemMenu(Dialog& dialog, const QPoint& globalPos);
};

}  // namespace toolkit
