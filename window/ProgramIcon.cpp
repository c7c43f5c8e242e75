/*
 * Gathers three built-in PNG sizes into one icon and passes it to the theme lookup as fallback.
 */
#include "ProgramIcon.h"

#include "ProgramInfo.h"

namespace tumblepick {

QIcon ProgramIcon()
{
    QIcon builtIn;
    for (const int size : {16, 32, 48})
        builtIn.addFile(QStringLiteral(":/icons/tumblepick-%1.png").arg(size), QSize(size, size));
    return QIcon::fromTheme(QString::fromLatin1(DesktopFileName), builtIn);
}

} // namespace tumblepick
