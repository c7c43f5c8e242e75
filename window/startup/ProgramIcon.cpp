#include "ProgramIcon.h"

#include "BuiltInImage.h"
#include "ProgramInfo.h"

#include <QPixmap>

namespace tumblepick {

QIcon ProgramIcon()
{
    QIcon builtIn;
    for (const int size : {16, 32, 48})
        builtIn.addPixmap(QPixmap::fromImage(
            ReadBuiltInImage(QStringLiteral(":/icons/tumblepick-%1.png").arg(size), "png")));
    return QIcon::fromTheme(QString::fromLatin1(DesktopFileName), builtIn);
}

} // namespace tumblepick
