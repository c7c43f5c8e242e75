#pragma once
// The one font the pick sheet is printed in: a fixed-pitch face set
// explicitly, so that a column is exactly one character cell on paper.

#include "PrinterDocument.h"

#include <QFont>

namespace tumblepick {

// The resolution the sheet is measured and painted at: one painter unit of a
// device at this many dots per inch is one twip.
inline constexpr int PrintDotsPerInch = 1440;

QFont PrintFont();

// The cell width (horizontalAdvance of one character) and line height of
// PrintFont(), measured on a 1440-dpi paint device so both come in twips.
PrintMetrics PrintFontMetrics();

} // namespace tumblepick
