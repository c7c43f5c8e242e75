#include "SheetLayout.h"

namespace tumblepick {

namespace {

// Positions are sums of whole cells, so they can differ from a column's start
// only by rounding; this much is still "at" the column.
constexpr double Tolerance = 1e-6;

} // namespace

SheetLayout LayOut(const PrinterDocument& document, PrintMetrics metrics)
{
    SheetLayout layout{metrics, {}};
    layout.lines.reserve(document.Statements().size());
    for (const WrittenStatement& statement : document.Statements()) {
        PrintedLine line;
        line.y = statement.topY + statement.linesBelowTop * metrics.lineHeight;
        double x = statement.startX;
        for (const PrintItem& item : statement.items) {
            if (item.column >= 1) {
                const double columnX = (item.column - 1) * metrics.cellWidth;
                // A column only ever moves the position to the right. When the
                // line has already run past it, the item follows where the line
                // has got to instead: nothing is printed over what is there, and
                // the line stays one line. With the fixed-pitch print font and
                // the sheet's columns this never happens; it guards a text
                // longer than the gap to its next column.
                if (columnX > x - Tolerance)
                    x = columnX;
            }
            line.items.append(PlacedItem{x, item.text});
            // The print font is fixed-pitch: every character is one cell wide.
            x += item.text.size() * metrics.cellWidth;
        }
        layout.lines.append(line);
    }
    return layout;
}

} // namespace tumblepick
