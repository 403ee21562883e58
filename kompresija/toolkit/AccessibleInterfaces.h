#pragma once
// What assistive tools see of the layer's own widgets. Qt asks one factory
// for the interface of every object it does not know; this one answers for
// each custom widget of the layer: a LineField (LineFieldAccessible.h) and
// a value static (DialogLabel.h). The widgets install it when the first of
// them is made; it is installed once.

namespace toolkit {

void InstallAccessibleInterfaces();

}  // namespace toolkit
