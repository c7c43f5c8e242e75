#pragma once
// Places the statements of a printer document for the print font's cell: a
// column is a cell of the fixed-pitch font, so columns and line ends move
// with the font's size, while places put in twips stay where they were. It
// is the only layout of a sheet, made where the sheet is fitted and painted.

#include "PrinterDocument.h"

#include <QList>
#include <QString>

namespace tumblepick {

// The print font's cell, in twips.
struct PrintMetrics
{
    double cellWidth = 0;  // one column
    double lineHeight = 0; // the step down at the end of a line
};

struct PlacedItem
{
    double x = 0; // twips from the left edge of the printable area
    QString text;
};

struct PrintedLine
{
    double y = 0; // twips from the top of the printable area, continuous over pages
    QList<PlacedItem> items;
};

struct SheetLayout
{
    PrintMetrics metrics;
    QList<PrintedLine> lines; // one for each statement, in order
};

SheetLayout LayOut(const PrinterDocument& document, PrintMetrics metrics);

} // namespace tumblepick
