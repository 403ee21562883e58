#pragma once
// Pictures of the dialogs, rendered on Qt's offscreen platform into
// <build>/screenshots/ by the `screenshots` target. Every .cpp file in this
// folder is compiled into the renderer; each registers its shots:
//
//   namespace {
//   const bool registered = screenshots::Register("input dialog", [] {
//       CDatotekeDlg dialog;
//       guitest::ModalScripts scripts;
//       scripts.When(104, [](toolkit::Dialog& running) {
//           screenshots::Snap(running, "input-dialog-empty");
//           running.EndDialog(toolkit::IDCANCEL);
//       });
//       dialog.DoModal();
//   });
//   }
//
// Message boxes are printed, not shown; file-open dialogs are answered with
// guitest::ScriptedFileOpen (GuiTest.h).

#include "Dialog.h"
#include "GuiTest.h"

#include <functional>
#include <string>

class QDialog;
class QImage;

namespace screenshots {

// Saves the dialog's window, with a drawn title bar, as <name>.png.
void Snap(const toolkit::Dialog& dialog, const std::string& name);
// The same for a window that no template describes.
void SnapWindow(QDialog& window, const std::string& name);
// Saves a picture that is no window, such as a row of symbols, as <name>.png.
void SaveImage(const QImage& image, const std::string& name);

using Shot = std::function<void()>;
bool Register(const std::string& title, Shot shot);

// The name a picture `name` is saved under in this run: with the run's
// suffix (as "-2x"), when it renders at another scale.
std::string ShotName(const std::string& name);

}  // namespace screenshots
