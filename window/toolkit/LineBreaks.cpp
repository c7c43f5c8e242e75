// Turns the program's line breaks into the line feeds Qt draws.

#include "LineBreaks.h"

namespace tumblepick {

QString ShownText(const QString& exact)
{
    QString shown = exact;
    // The pairs first, so that each pair is one break and not two.
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

} // namespace tumblepick
