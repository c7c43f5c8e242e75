#include "PrintFont.h"

#include <QFontMetricsF>

namespace tumblepick {

QFont PrintFont(double points)
{
    // Set by name rather than taken from the printer, so that every character
    // is one column wide whatever the printer's own default would be.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPointSizeF(points);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setKerning(false);
    return font;
}

PrintMetrics PrintFontMetrics(double points, const QPaintDevice& device)
{
    const QFontMetricsF metrics(PrintFont(points), &device);
    PrintMetrics result;
    // The advance of one character is the true cell of a fixed-pitch face;
    // the average character width the font reports can differ from it.
    result.cellWidth = metrics.horizontalAdvance(QLatin1Char('0'));
    result.lineHeight = metrics.lineSpacing();
    return result;
}

QString CharactersPrintFontLacks(const QString& text, const QPaintDevice& device)
{
    const QFontMetricsF metrics(PrintFont(), &device);
    QString lacking;
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (!QChar::isSpace(c) && !metrics.inFontUcs4(c) && !lacking.contains(character))
            lacking += character;
    }
    return lacking;
}

} // namespace tumblepick
