#include "ProgramStyle.h"

#include "BuiltInImage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

namespace tumblepick {

namespace {

class ProgramStyle final : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (which != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        const bool rightToLeft = option != nullptr ? option->direction == Qt::RightToLeft
                                                   : QGuiApplication::isRightToLeft();
        // The sizes Qt's common style carries the arrow in.
        const QString name = rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-%1.png")
                                         : QStringLiteral("toolbar-ext-h-%1.png");
        QIcon arrow;
        for (const int size : {8, 16, 32, 128}) {
            const QImage image = ReadBuiltInImage(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/") + name.arg(size),
                "png");
            if (!image.isNull())
                arrow.addPixmap(QPixmap::fromImage(image));
        }
        return arrow.isNull() ? QProxyStyle::standardIcon(which, option, widget) : arrow;
    }
};

} // namespace

void UseProgramStyle()
{
    QApplication::setStyle(new ProgramStyle);
}

} // namespace tumblepick
