#include "ProgramStyle.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace tumblepick {

namespace {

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
