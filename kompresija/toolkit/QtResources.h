#pragma once
// Resources that need Qt types, provided by the resources unit.

#include <QIcon>

namespace toolkit {

// The icon resource `iconId` (a null icon for an unknown id).
QIcon LoadIconResource(int iconId);

// The icon resource `iconId` at the sizes of a window's icon, from ready
// pixels: nothing is decoded, so it costs nothing at start-up.
QIcon LoadWindowIconResource(int iconId);

}  // namespace toolkit
