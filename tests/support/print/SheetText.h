#pragma once
// A sheet as text on the grid of the print font's cells, so that tests can
// say what a sheet reads like: each item in the cell nearest its place, the
// cells between items filled with spaces, trailing spaces trimmed. The
// one-inch drop before the header is not written as blank lines, since it is
// no whole number of lines; the lines stand in the order they were printed.

#include "PrintFont.h"
#include "PrinterDocument.h"
#include "SheetLayout.h"

#include <QStringList>

namespace tumblepick {

// The print font's cell at points, measured on a PDF writer of the sheet's
// resolution made for it.
PrintMetrics PrintFontMetrics(double points = PrintFontPoints);

QStringList TextLines(const SheetLayout& layout);
// The document laid out for the print font at its own size.
QStringList SheetText(const PrinterDocument& document);

} // namespace tumblepick
