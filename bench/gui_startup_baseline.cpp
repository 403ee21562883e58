// The peer of Razivuvudu's start-up: the smallest Qt Widgets program that
// shows one dialog with one label, built with the same flags.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Baseline"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Razivuvudu"), &dialog));
    dialog.show();
    return QApplication::exec();
}
