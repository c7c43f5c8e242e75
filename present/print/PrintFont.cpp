#include "PrintFont.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>

namespace tumblepick {

QFont PrintFont()
{
    // Set by name rather than taken from the printer, so that every character
    // is one column wide whatever the printer's own default would be.
    QFont font(QStringLiteral("DejaVu Sans Mono"), 12);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setKerning(false);
    return font;
}

PrintMetrics PrintFontMetrics()
{
    // A PDF writer into memory is a paint device of any resolution that needs
    // no window system and no printer; nothing is written to it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter device(&buffer);
    device.setResolution(PrintDotsPerInch);

    const QFontMetricsF metrics(PrintFont(), &device);
    PrintMetrics result;
    // The advance of one character is the true cell of a fixed-pitch face;
    // the average character width the font reports can differ from it.
    result.cellWidth = metrics.horizontalAdvance(QLatin1Char('0'));
    result.lineHeight = metrics.lineSpacing();
    return result;
}

} // namespace tumblepick
