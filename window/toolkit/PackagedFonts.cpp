#include "PackagedFonts.h"

#include <QDir>
#include <QFontDatabase>

namespace tumblepick {

namespace {

struct PackagedFamily
{
    const char* family;
    QStringList files; // relative to the TrueType folder
};

QList<PackagedFamily> NeededFamilies()
{
    // Regular for the menus and message boxes that fall back on it, bold for
    // the window's own font.
    return {
        {"DejaVu Sans Mono", {QStringLiteral("dejavu/DejaVuSansMono.ttf")}},
        {"Liberation Sans",
         {QStringLiteral("liberation2/LiberationSans-Regular.ttf"),
          QStringLiteral("liberation2/LiberationSans-Bold.ttf")}},
    };
}

} // namespace

QStringList LoadPackagedFonts(const QString& folder)
{
    const QDir root(folder);
    // The list of families, not hasFamily(): that asks fontconfig to resolve
    // each name as an alias first, about 0.2 ms a name at every start, and a
    // family this program needs is installed under its own name or not at all.
    const QStringList installed = QFontDatabase::families();
    QStringList loaded;
    for (const PackagedFamily& needed : NeededFamilies()) {
        const QString family = QString::fromLatin1(needed.family);
        if (installed.contains(family, Qt::CaseInsensitive))
            continue;
        bool any = false;
        for (const QString& file : needed.files) {
            // A missing or unreadable file gives -1; the others still load.
            if (QFontDatabase::addApplicationFont(root.filePath(file)) >= 0)
                any = true;
        }
        if (any)
            loaded.append(family);
    }
    return loaded;
}

} // namespace tumblepick
