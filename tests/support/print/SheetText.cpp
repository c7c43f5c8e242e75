#include "SheetText.h"

#include <QBuffer>
#include <QPdfWriter>
#include <cmath>

namespace tumblepick {

PrintMetrics PrintFontMetrics(double points)
{
    // A PDF writer into memory is a paint device of any resolution that needs
    // no window system and no printer; nothing is written to it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter device(&buffer);
    device.setResolution(PrintDotsPerInch);
    return PrintFontMetrics(points, device);
}

QStringList TextLines(const SheetLayout& layout)
{
    const double cellWidth = layout.metrics.cellWidth;
    QStringList text;
    text.reserve(layout.lines.size());
    for (const PrintedLine& line : layout.lines) {
        QString row;
        for (const PlacedItem& item : line.items) {
            qsizetype cell = cellWidth > 0 ? std::lround(item.x / cellWidth) : row.size();
            if (cell < 0)
                cell = 0;
            if (cell > row.size())
                row.append(QString(cell - row.size(), QLatin1Char(' ')));
            // Within a line the position only moves right, so items do not
            // overlap; were one to, the later one is drawn over the cells.
            row.replace(cell, item.text.size(), item.text);
        }
        while (row.endsWith(QLatin1Char(' ')))
            row.chop(1);
        text.append(row);
    }
    return text;
}

QStringList SheetText(const PrinterDocument& document)
{
    if (!document.IsPending())
        return {};
    return TextLines(LayOut(document, PrintFontMetrics()));
}

} // namespace tumblepick
