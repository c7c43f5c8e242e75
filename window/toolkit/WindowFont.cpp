// Chooses the window's font and the faces "System" maps to.

#include "WindowFont.h"

#include <QStringList>

namespace tumblepick {

QStringList WindowFontFamilies()
{
    // Liberation Sans has the widths of the face the layout was drawn for;
    // DejaVu Sans Condensed is the narrow face of the font every Debian has.
    return {QStringLiteral("System"), QStringLiteral("Liberation Sans"),
            QStringLiteral("DejaVu Sans Condensed")};
}

QFont WindowFont()
{
    QFont font;
    font.setFamilies(WindowFontFamilies());
    font.setPointSizeF(WindowFontPoints);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace tumblepick
