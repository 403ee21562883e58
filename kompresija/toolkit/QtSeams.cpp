#include "QtSeams.h"

#include "CodePage.h"
#include "FileNameExchange.h"
#include "FileOpen.h"
#include "MessageBox.h"
#include "Trace.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringDecoder>

namespace toolkit {

// Debug messages are on in debug builds; elsewhere switch them on with
// QT_LOGGING_RULES="razivuvudu.trace.debug=true".
#ifdef NDEBUG
Q_LOGGING_CATEGORY(razivuvuduTrace, "razivuvudu.trace", QtInfoMsg)
#else
Q_LOGGING_CATEGORY(razivuvuduTrace, "razivuvudu.trace", QtDebugMsg)
#endif

QString MessageTextFromBytes(std::string_view bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder converts only when its result becomes a QString, so hasError() means something
    // only after this line. The bytes E8 61, for example, are not valid UTF-8 and go to
    // TextFromBytes.
    const QString decoded = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (utf8.hasError()) return TextFromBytes(bytes);
    return TextFromFileName(bytes);
}

namespace {

QWidget* ActiveOwner() {
    // A modal dialog comes first, so that a nested box belongs to the innermost one.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

void ShowMessageBox(const dialogbase::MessageBoxCall& call) {
    // The window behind is painted first, with its lists laid out: a
    // message that reports a press's end comes over that press's result.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QMessageBox box(ActiveOwner());
    box.setWindowTitle(MessageTextFromBytes(call.caption));
    box.setText(MessageTextFromBytes(call.text));
    box.setTextFormat(Qt::PlainText);
    box.setStandardButtons(QMessageBox::Ok);
    switch (call.icon) {
    case dialogbase::MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case dialogbase::MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case dialogbase::MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    }
    box.exec();
}

std::optional<std::string> AskForFile() {
    QFileDialog dialog(ActiveOwner());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(QDir::currentPath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // Paths go to the file system as they are, in its own encoding.
    return QFile::encodeName(QDir::cleanPath(dialog.selectedFiles().front())).toStdString();
}

void WriteTrace(const std::string& text) {
    std::string line = text;
    // Drops one trailing newline, since the logging output ends each message itself.
    if (!line.empty() && line.back() == '\n') line.pop_back();
    qCDebug(razivuvuduTrace).noquote() << QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(line.size()));
}

}  // namespace

void InstallQtSeams() {
    dialogbase::SetMessageBoxHandler(ShowMessageBox);
    dialogbase::SetFileOpenHandler(AskForFile);
    dialogbase::SetTraceHandler(WriteTrace);
}

}  // namespace toolkit
