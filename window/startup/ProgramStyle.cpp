#include "ProgramStyle.h"

#include "ImageOfFormat.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace tumblepick {

namespace {

// The arrow's files, "toolbar-ext-h-16.png" or "toolbar-ext-h-rtl-16.png"
// and so on, told apart by hand: a name filter would compile a regular
// expression, and the first one brings in some 400 KB of pcre2's code and
// its compiled patterns for good.
bool IsArrowFile(QStringView file, bool rightToLeft)
{
    const QStringView prefix = u"toolbar-ext-h-";
    if (!file.startsWith(prefix) || !file.endsWith(u".png"))
        return false;
    const QStringView rest = file.sliced(prefix.size());
    return rightToLeft ? rest.startsWith(u"rtl-") : !rest.isEmpty() && rest.front().isDigit();
}

class ProgramStyle final : public QProxyStyle
{
public:
    explicit ProgramStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (which != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        const bool rightToLeft = option != nullptr ? option->direction == Qt::RightToLeft
                                                   : QGuiApplication::isRightToLeft();
        // Every size Qt's common style carries the arrow in (they differ
        // between Qt versions), as the style itself would add them.
        const QDir images(QStringLiteral(":/qt-project.org/styles/commonstyle/images"));
        QIcon arrow;
        for (const QString& file : images.entryList()) {
            if (!IsArrowFile(file, rightToLeft))
                continue;
            const QImage image = ReadImageOfFormat(images.filePath(file), "png");
            if (!image.isNull())
                arrow.addPixmap(QPixmap::fromImage(image));
        }
        return arrow.isNull() ? QProxyStyle::standardIcon(which, option, widget) : arrow;
    }
};

} // namespace

void UseProgramStyle()
{
    // Over the style Qt chose, which honours -style and QT_STYLE_OVERRIDE;
    // a proxy left to choose its own would take the desktop's default.
    const QStyle* chosen = QApplication::style();
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(chosen))
        chosen = proxy->baseStyle();
    QStyle* base = QStyleFactory::create(chosen->name());
    QApplication::setStyle(new ProgramStyle(base));
}

} // namespace tumblepick
