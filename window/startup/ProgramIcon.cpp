#include "ProgramIcon.h"

#include "IconThemeLookup.h"
#include "ImageOfFormat.h"
#include "ProgramInfo.h"

#include <QPixmap>

namespace tumblepick {

QIcon BuiltInProgramIcon()
{
    QIcon builtIn;
    for (const int size : {16, 32, 48})
        builtIn.addPixmap(QPixmap::fromImage(
            ReadImageOfFormat(QStringLiteral(":/icons/tumblepick-%1.png").arg(size), "png")));
    return builtIn;
}

QIcon ThemeProgramIcon()
{
    // Neither call reads a theme's index: Qt only asks its platform theme.
    const QList<ThemeIconFile> files =
        FindThemeIcon(QIcon::themeSearchPaths(), QIcon::themeName(), QString::fromLatin1(IconName),
                      QIcon::fallbackThemeName());
    // Every PNG and XPM, read as what its name says: QIcon::addFile would
    // first ask every image plugin whether it reads the file, and load them
    // all. The window system is given every size the icon has.
    QIcon themed;
    for (const ThemeIconFile& file : files) {
        const char* format = file.path.endsWith(u".png")   ? "png"
                             : file.path.endsWith(u".xpm") ? "xpm"
                                                           : nullptr;
        if (format == nullptr)
            continue;
        // Kept as read (straight alpha), not converted to the premultiplied
        // pixels Qt draws with: the window system takes straight alpha, and
        // Qt would convert the 256-pixel image back as it sets the icon.
        if (QImage image = ReadImageOfFormat(file.path, format); !image.isNull())
            themed.addPixmap(QPixmap::fromImage(std::move(image), Qt::NoFormatConversion));
    }
    // An SVG only where the theme has nothing else: it takes Qt's SVG icon
    // engine, which loads QtSvg (and without it the icon stays null).
    if (themed.isNull()) {
        for (const ThemeIconFile& file : files)
            if (file.path.endsWith(u".svg"))
                themed.addFile(file.path,
                               file.scalable ? QSize() : QSize(file.pixels, file.pixels));
    }
    return themed;
}

} // namespace tumblepick
