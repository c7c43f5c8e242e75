#include "SheetFit.h"

#include "PrintFont.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace tumblepick {

namespace {

// Where the rightmost character of the sheet ends, in twips: each item's
// place plus the width the font really gives its text.
double WidestLine(const SheetLayout& layout, const QFontMetricsF& metrics)
{
    double widest = 0;
    for (const PrintedLine& line : layout.lines) {
        for (const PlacedItem& item : line.items)
            widest = std::max(widest, item.x + metrics.horizontalAdvance(item.text));
    }
    return widest;
}

// Rounding in the font's widths is far below this.
constexpr double Tolerance = 1e-6;

} // namespace

SheetFit FitAcross(const PrinterDocument& document, double printableWidth,
                   const QPaintDevice& device)
{
    SheetFit fit;
    double points = PrintFontPoints;
    for (;;) {
        fit.points = points;
        // Measured on the page's own device instead of a new one each try.
        fit.layout = LayOut(document, PrintFontMetrics(points, device));
        fit.widest = WidestLine(fit.layout, QFontMetricsF(PrintFont(points), &device));
        fit.fits = fit.widest <= printableWidth + Tolerance;
        if (fit.fits || points <= SmallestPrintFontPoints)
            return fit;
        // Widths that come from cells shrink in step with the size and those
        // put in twips do not, so this guess is never below the largest size
        // that fits; from it the loop closes in on that size from above.
        double next = std::floor(points * printableWidth / fit.widest * 10) / 10;
        if (next >= points)
            next = points - 0.1;
        points = std::max(SmallestPrintFontPoints, next);
    }
}

} // namespace tumblepick
