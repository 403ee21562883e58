// Draws the program's icon: a sheet of text squeezed between two arrows, on a
// blue tile. The design is laid out on a 256-pixel grid and scaled to the size
// asked for, so that every size is drawn afresh instead of shrunk from the
// largest. razivuvudu.svg repeats the same shapes by hand. Run once per size
// to (re)make the PNGs:
//   razivuvudu_draw_icon kompresija/resources/razivuvudu.png
//   razivuvudu_draw_icon kompresija/resources/icons/razivuvudu-48.png 48

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <cstdlib>

namespace {

void DrawArrow(QPainter& painter, qreal tipX, qreal centreY, qreal direction) {
    // direction +1 points right, -1 points left
    const qreal length = 56;
    const qreal half = 30;
    const qreal shaft = 11;
    const qreal head = 32;
    QPainterPath arrow;
    arrow.moveTo(tipX, centreY);
    arrow.lineTo(tipX - direction * head, centreY - half);
    arrow.lineTo(tipX - direction * head, centreY - shaft);
    arrow.lineTo(tipX - direction * length, centreY - shaft);
    arrow.lineTo(tipX - direction * length, centreY + shaft);
    arrow.lineTo(tipX - direction * head, centreY + shaft);
    arrow.lineTo(tipX - direction * head, centreY + half);
    arrow.closeSubpath();
    painter.setPen(QPen(QColor(0x8a, 0x4b, 0x00), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0xff, 0xb3, 0x2e));
    painter.drawPath(arrow);
}

}  // namespace

int main(int argc, char** argv) {
    const int gridSize = 256;
    int pixels = gridSize;
    if (argc == 3) pixels = std::atoi(argv[2]);
    if ((argc != 2 && argc != 3) || pixels < 16 || pixels > 1024) {
        std::fprintf(stderr, "usage: razivuvudu_draw_icon output.png [size, 16 to 1024, default 256]\n");
        return 1;
    }
    QGuiApplication app(argc, argv);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(qreal(pixels) / gridSize, qreal(pixels) / gridSize);

    QLinearGradient tile(0, 0, 0, gridSize);
    tile.setColorAt(0, QColor(0x3b, 0x82, 0xd6));
    tile.setColorAt(1, QColor(0x1c, 0x4e, 0x8f));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(8, 8, gridSize - 16, gridSize - 16), 44, 44);

    // The sheet, narrower than the tile: the data after squeezing.
    const QRectF sheet(86, 52, 84, 152);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0x0f, 0x2e, 0x57), 4));
    painter.drawRoundedRect(sheet, 10, 10);
    painter.setPen(QPen(QColor(0x5b, 0x6b, 0x80), 9, Qt::SolidLine, Qt::RoundCap));
    for (int line = 0; line < 6; ++line) {
        const qreal y = sheet.top() + 26 + line * 20;
        const qreal right = line % 2 == 0 ? sheet.right() - 16 : sheet.right() - 30;
        painter.drawLine(QPointF(sheet.left() + 16, y), QPointF(right, y));
    }

    DrawArrow(painter, sheet.left() - 6, gridSize / 2.0, +1);
    DrawArrow(painter, sheet.right() + 6, gridSize / 2.0, -1);
    painter.end();

    if (!image.save(argv[1], "PNG")) {
        std::fprintf(stderr, "razivuvudu_draw_icon: %s: cannot write\n", argv[1]);
        return 1;
    }
    return 0;
}
