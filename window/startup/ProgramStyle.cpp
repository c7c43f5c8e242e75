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
#include <QWidget>
#include <optional>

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

// Every size Qt's common style carries the arrow in (they differ between Qt
// versions), as the style itself would add them; a null icon where there
// are none.
QIcon ReadArrow(bool rightToLeft)
{
    const QDir images(QStringLiteral(":/qt-project.org/styles/commonstyle/images"));
    QIcon arrow;
    for (const QString& file : images.entryList()) {
        if (!IsArrowFile(file, rightToLeft))
            continue;
        const QImage image = ReadImageOfFormat(images.filePath(file), "png");
        if (!image.isNull())
            arrow.addPixmap(QPixmap::fromImage(image));
    }
    return arrow;
}

class ProgramStyle final : public QProxyStyle
{
public:
    explicit ProgramStyle(QStyle* base) : QProxyStyle(base) {}

    // Alt pressed and let go alone lights the menu bar's first menu, so the
    // keyboard's way into the menus can be seen; the desktop styles leave
    // the bar as it was.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }

    // The bar has the focus while the keyboard walks it; its current menu is
    // then drawn as an open one is, since some styles light only that.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item != nullptr && widget != nullptr &&
            widget->hasFocus() && (item->state & State_Selected)) {
            QStyleOptionMenuItem lit = *item;
            lit.state |= State_Sunken;
            QProxyStyle::drawControl(element, &lit, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (which != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        const bool rightToLeft = option != nullptr ? option->direction == Qt::RightToLeft
                                                   : QGuiApplication::isRightToLeft();
        const QIcon arrow = ReadArrow(rightToLeft);
        // Should a later Qt name its files otherwise, its own arrow stands in.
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
