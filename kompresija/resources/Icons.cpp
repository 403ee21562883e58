// The icon resources, embedded through Qt's resource system.

#include "QtResources.h"
#include "IconPixels.h"
#include "Resource.h"

#include <QImage>
#include <QPixmap>

namespace toolkit {

QIcon LoadIconResource(int iconId) {
    if (iconId == resource::IDR_MAINFRAME) return QIcon(QStringLiteral(":/razivuvudu/razivuvudu.png"));
    return QIcon();
}

QIcon LoadWindowIconResource(int iconId) {
    // An id other than the main icon's gives a null QIcon, not an error.
    if (iconId != resource::IDR_MAINFRAME) return QIcon();
    QIcon icon;
    for (int index = 0; index < resource::kWindowIconCount; ++index) {
        const resource::IconPixels& size = resource::kWindowIcons[index];
        // QImage wraps the static array without copying it. At four bytes a pixel the rows need no
        // padding: side 16 means 64 bytes a row.
        const QImage image(reinterpret_cast<const uchar*>(size.pixels), size.side, size.side,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace toolkit
