/*
 * Builds the flag icon from PNG resources of 16, 32 and 48 pixels, or asks Qt's icon theme for
 * IconName.
 */
#include "ProgramIcon.h"

#include "ProgramInfo.h"

namespace tumblepick {

QIcon BuiltInProgramIcon()
{
    QIcon builtIn;
    for (const int size : {16, 32, 48})
        builtIn.addFile(QStringLiteral(":/icons/tumblepick-%1.png").arg(size));
    return builtIn;
}

QIcon ThemeProgramIcon(const QIcon& fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(IconName), fallback);
}

} // namespace tumblepick
