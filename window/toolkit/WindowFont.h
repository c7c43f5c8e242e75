#pragma once
// The window's font: "System", 9.75 points, bold. Where no face of that name
// is installed (as on a usual Linux desktop) it is mapped to a narrower
// metric face, Liberation Sans Bold, because the desktop's default sans-serif
// is too wide for a result label: the widest Lotto caption would run past
// the label's right edge. This file only chooses the font; every control
// takes it from the window.

#include <QFont>

namespace tumblepick {

inline constexpr double WindowFontPoints = 9.75;

// The faces tried in order: the window's own font name first, then the faces
// it is mapped to.
QStringList WindowFontFamilies();

// The first of those faces that is installed; where none is, all of them.
QFont WindowFont();

} // namespace tumblepick
