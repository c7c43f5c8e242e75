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
    QStringList loaded;
    for (const PackagedFamily& needed : NeededFamilies()) {
        const QString family = QString::fromLatin1(needed.family);
        if (QFontDatabase::hasFamily(family))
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
