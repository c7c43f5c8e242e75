#include "ProgramIcon.h"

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

QIcon ThemeProgramIcon(const QIcon& fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(IconName), fallback);
}

} // namespace tumblepick
