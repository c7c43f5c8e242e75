#pragma once
// Chooses the size of the print font for one sheet and one paper: 12 points
// when every line fits across the printable width, otherwise the largest
// size, in tenths of a point, at which the widest line does, and no fit when
// even the smallest legible size is too wide. Nothing here paints.
//
// The printable width is the paper's width less the edges the printer cannot
// print on, measured from the printable area's left edge, where CurrentX 0
// and column 1 are. Columns are cells of the print font, so they narrow with
// it; a place put in twips, such as the header's one-inch indent, is a
// distance on the paper and stays where it is.

#include "SheetLayout.h"

class QPaintDevice;

namespace tumblepick {

struct SheetFit
{
    bool fits = false;
    // The print font's size the sheet is laid out for, and where its widest
    // line ends at that size, in twips.
    double points = 0;
    double widest = 0;
    // The sheet laid out for that size.
    SheetLayout layout;
};

// device is the 1440-dpi device the sheet is painted on. Without a fit the
// result holds the sheet at the smallest legible size.
SheetFit FitAcross(const PrinterDocument& document, double printableWidth,
                   const QPaintDevice& device);

} // namespace tumblepick
