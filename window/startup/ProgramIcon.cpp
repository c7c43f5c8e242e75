#include "ProgramIcon.h"

#include "BuiltInImage.h"
#include "ProgramInfo.h"

#include <QPixmap>

namespace tumblepick {

QIcon BuiltInProgramIcon()
{
    QIcon builtIn;
    for (const int size : {16, 32, 48})
        builtIn.addPixmap(QPixmap::fromImage(
            ReadBuiltInImage(QStringLiteral(":/icons/tumblepick-%1.png").arg(size), "png")));
    return builtIn;
}

QIcon ThemeProgramIcon()
{
    const QString name = QString::fromLatin1(DesktopFileName);
    return QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : QIcon();
}

} // namespace tumblepick
