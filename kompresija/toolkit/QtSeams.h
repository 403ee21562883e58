#pragma once
// The windowed program's handlers for the layer's seams: message boxes as
// QMessageBox, the file-open dialog as QFileDialog, the diagnostic trace as
// the logging category "razivuvudu.trace".

#include <QLoggingCategory>
#include <QString>

#include <string_view>

namespace toolkit {

Q_DECLARE_LOGGING_CATEGORY(razivuvuduTrace)

void InstallQtSeams();

// The text a message box shows for `bytes`. The program's messages are plain
// ASCII, but many end with a path, which is in the file system's encoding
// (UTF-8); a text that is valid UTF-8 is read so, any other in the code page
// of the coders' texts.
QString MessageTextFromBytes(std::string_view bytes);

}  // namespace toolkit
