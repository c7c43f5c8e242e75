#pragma once
// The one font the pick sheet is printed in: a fixed-pitch face set
// explicitly, so that a column is exactly one character cell on paper. It is
// printed at 12 points where the paper is wide enough, and smaller, down to
// the smallest size still easy to read, where it is not.

#include "SheetLayout.h"
#include "TwipUnit.h"

#include <QFont>
#include <QString>

class QPaintDevice;

namespace tumblepick {

// The resolution the sheet is measured and painted at: one painter unit of a
// device at this many dots per inch is one twip.
inline constexpr int PrintDotsPerInch = TwipsPerInch;

// The sheet's own size, and the smallest it may be printed at to fit the paper.
inline constexpr double PrintFontPoints = 12;
inline constexpr double SmallestPrintFontPoints = 6;

QFont PrintFont(double points = PrintFontPoints);

// The cell width (horizontalAdvance of one character) and line height of
// PrintFont(points), measured on device, a 1440-dpi paint device, so that
// both come in twips.
PrintMetrics PrintFontMetrics(double points, const QPaintDevice& device);

// The characters of text, each once and in order, that PrintFont() cannot
// draw on device: all of them where no font at all was found, since the font
// the system falls back on then draws empty boxes. Spaces are not asked about.
QString CharactersPrintFontLacks(const QString& text, const QPaintDevice& device);

} // namespace tumblepick
