// The icon resources, embedded through Qt's resource system.

#include "QtResources.h"
#include "Resource.h"

namespace toolkit {

QIcon LoadIconResource(int iconId) {
    if (iconId == resource::IDR_MAINFRAME) return QIcon(QStringLiteral(":/razivuvudu/razivuvudu.png"));
    return QIcon();
}

}  // namespace toolkit
