#pragma once
// Resources that need Qt types, provided by the resources unit.

#include <QIcon>

namespace toolkit {

// The icon resource `iconId` (a null icon for an unknown id).
QIcon LoadIconResource(int iconId);

}  // namespace toolkit
