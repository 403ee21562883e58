#pragma once
// The windowed program's handlers for the layer's seams: message boxes as
// QMessageBox, the file-open dialog as QFileDialog, the diagnostic trace as
// the logging category "razivuvudu.trace".

#include <QLoggingCategory>

namespace toolkit {

Q_DECLARE_LOGGING_CATEGORY(razivuvuduTrace)

void InstallQtSeams();

}  // namespace toolkit
