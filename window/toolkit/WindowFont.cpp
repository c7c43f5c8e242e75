// Chooses the window's font and the faces "System" maps to.

#include "WindowFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace tumblepick {

QStringList WindowFontFamilies()
{
    // Liberation Sans has the widths of the face the layout was drawn for;
    // DejaVu Sans Condensed is the narrow face of the font every Debian has.
    return {QStringLiteral("System"), QStringLiteral("Liberation Sans"),
            QStringLiteral("DejaVu Sans Condensed")};
}

namespace {

// The first of the faces that is installed, alone; all of them, for Qt's own
// fallback, where none is. Given the whole list, Qt looks for "System" in
// vain and then works out fontconfig's fallbacks for each name it tries
// before it settles on the face it would have taken anyway: about 1 ms of
// every start.
QStringList FacesToTry()
{
    const QStringList faces = WindowFontFamilies();
    const QStringList installed = QFontDatabase::families();
    for (const QString& face : faces) {
        if (installed.contains(face, Qt::CaseInsensitive))
            return {face};
    }
    return faces;
}

} // namespace

QFont WindowFont()
{
    QFont font;
    font.setFamilies(FacesToTry());
    font.setPointSizeF(WindowFontPoints);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace tumblepick
