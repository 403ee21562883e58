// The renderer behind the `screenshots` target: runs every registered shot
// and writes the PNG files into the folder given as its argument. With
// `--only TITLE SUFFIX` it runs the shots of that title only and adds the
// suffix to their names, for the runs at another scale or font DPI.

#include "Screenshots.h"

#include "CodePage.h"
#include "MessageBox.h"
#include "QtAccess.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace screenshots {
namespace {

struct Registered {
    std::string title;
    Shot shot;
};

// A local static is built at the first call. Register() runs from static initialisers of other
// files, whose order is not fixed, so a plain global vector might be used before its construction.
std::vector<Registered>& Shots() {
    static std::vector<Registered> shots;
    return shots;
}

QString& OutputFolder() {
    static QString folder;
    return folder;
}

std::string& Suffix() {
    static std::string suffix;
    return suffix;
}

// Counts the pictures saved, not those tried: SnapWindow() raises it after a successful save.
int& Written() {
    static int written = 0;
    return written;
}

// The client area framed like a desktop window: a border and a title bar
// with the icon and the caption.
QImage Framed(QDialog& window) {
    const QPixmap client = window.grab();
    // Drawn in the window's own units; at a scale factor of 2 every one of
    // them is two pixels of the picture, the grabbed client area's too.
    const qreal ratio = client.devicePixelRatio();
    // Sizes are in window units here. A client of 400 by 300 with a font height of 16 gives a
    // title height of 28 and a frame of 402 by 329; at a ratio of 2 the image has 804 by 658
    // pixels.
    const QSize clientSize = client.deviceIndependentSize().toSize();
    const int border = 1;
    const int titleHeight = window.fontMetrics().height() + 12;
    const QSize framed(clientSize.width() + 2 * border, clientSize.height() + titleHeight + border);
    QImage image((QSizeF(framed) * ratio).toSize(), QImage::Format_RGB32);
    // Set before the painter opens, so that the drawing below can go on in window units.
    image.setDevicePixelRatio(ratio);
    // The grey stays visible as the border, where neither the title bar nor the client area covers
    // it.
    image.fill(QColor(0x5a, 0x5a, 0x5a));

    QPainter painter(&image);
    QLinearGradient title(0, 0, 0, titleHeight);
    title.setColorAt(0, QColor(0xe9, 0xed, 0xf2));
    title.setColorAt(1, QColor(0xd3, 0xd9, 0xe1));
    // The title height includes the top border, so the bar is one unit shorter and ends where the
    // client area begins.
    const QRect titleBar(border, border, clientSize.width(), titleHeight - border);
    painter.fillRect(titleBar, title);
    int textLeft = titleBar.left() + 8;
    if (!window.windowIcon().isNull()) {
        const int side = titleHeight - 10;
        painter.drawPixmap(textLeft, titleBar.top() + (titleBar.height() - side) / 2,
                           window.windowIcon().pixmap(side, side));
        textLeft += side + 6;
    }
    QFont bold = window.font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    // The 28 units kept free end the caption four units before the box of the closing sign, which
    // starts 24 from the right edge.
    painter.drawText(QRect(textLeft, titleBar.top(), titleBar.width() - textLeft - 28, titleBar.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
    painter.setFont(window.font());
    painter.drawText(QRect(titleBar.right() - 24, titleBar.top(), 20, titleBar.height()), Qt::AlignCenter,
                     QStringLiteral("\u2715"));
    painter.drawPixmap(border, titleHeight, client);
    return image;
}

}  // namespace

void Snap(const toolkit::Dialog& dialog, const std::string& name) {
    QDialog* window = toolkit::DialogAccess::Window(dialog);
    if (window == nullptr) {
        std::fprintf(stderr, "screenshots: %s: dialog %d has no window\n", name.c_str(), dialog.GetTemplateId());
        return;
    }
    SnapWindow(*window, name);
}

std::string ShotName(const std::string& name) { return name + Suffix(); }

void SnapWindow(QDialog& window, const std::string& name) {
    guitest::ProcessEvents();
    SaveImage(Framed(window), name);
}

void SaveImage(const QImage& image, const std::string& name) {
    const QString path = QDir(OutputFolder()).filePath(QString::fromStdString(ShotName(name)) + QStringLiteral(".png"));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "screenshots: %s: cannot write\n", path.toLocal8Bit().constData());
        return;
    }
    ++Written();
    std::printf("  %s\n", path.toLocal8Bit().constData());
}

// The constant answer lets a namespace-scope constant call this before main(), and lets several
// calls be chained with && without one being skipped.
bool Register(const std::string& title, Shot shot) {
    Shots().push_back({title, std::move(shot)});
    return true;
}

}  // namespace screenshots

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 5 && std::string(argv[2]) == "--only")) {
        std::fprintf(stderr, "usage: razivuvudu_screenshots output-folder [--only TITLE SUFFIX]\n");
        return 1;
    }
    const std::string only = argc == 5 ? argv[3] : "";
    if (argc == 5) screenshots::Suffix() = argv[4];
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    screenshots::OutputFolder() = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(screenshots::OutputFolder());

    guitest::InstallStrictSeams();
    dialogbase::SetMessageBoxHandler([](const dialogbase::MessageBoxCall& call) {
        std::printf("  (message box \"%s\", %s)\n", call.text.c_str(), call.caption.c_str());
    });
    for (const auto& [title, shot] : screenshots::Shots()) {
        if (!only.empty() && title != only) continue;
        std::printf("%s\n", title.c_str());
        shot();
    }
    const bool failed = ::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
    std::printf("%d screenshots written to %s\n", screenshots::Written(), argv[1]);
    return failed ? 1 : 0;
}
