// The interfaces of a menu of checkable items and of its items, and the
// factory that makes them.

#include "CheckableMenuItems.h"

#include "AccessKey.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <algorithm>

namespace tumblepick {

namespace {

// One separator or submenu disqualifies the whole menu. The empty menu is ruled out first, because
// all_of is true for an empty range.
bool AllCheckable(const QMenu& menu)
{
    const QList<QAction*> actions = menu.actions();
    return !actions.isEmpty() && std::all_of(actions.begin(), actions.end(), [](QAction* a) {
        return a->isCheckable() && !a->isSeparator() && a->menu() == nullptr;
    });
}

// An action can sit in several widgets at once, so its owners are searched and the first wholly
// checkable menu is taken; null leaves the action to Qt.
QMenu* CheckableMenuOf(const QAction& action)
{
    for (QObject* owner : action.associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(owner);
        if (menu != nullptr && AllCheckable(*menu))
            return menu;
    }
    return nullptr;
}

// A leaf of the accessibility tree, written by hand because a QAction is no widget. Both pointers
// become null when their object is deleted, which isValid reports; the methods that read the menu
// or the action use them unchecked, so isValid must hold first.
class CheckableItem final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    CheckableItem(QMenu* menu, QAction* action) : m_menu(menu), m_action(action) {}

    bool isValid() const override { return m_menu != nullptr && m_action != nullptr; }
    QObject* object() const override { return m_action; }
    QWindow* window() const override { return m_menu->windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_menu);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? ShownCaption(m_action->text()) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        // actionGeometry counts from the menu's corner while a reader expects screen coordinates:
        // an item at (0, 24) in a menu at (100, 200) is reported at (100, 224).
        return m_menu->actionGeometry(m_action).translated(m_menu->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // An item of a closed menu counts as invisible even though its action is visible.
        state.invisible = !m_menu->isVisible() || !m_action->isVisible();
        state.focused = m_menu->activeAction() == m_action;
        state.disabled = !m_action->isEnabled();
        state.checkable = true;
        state.checked = m_action->isChecked();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes the action interface lies at another address
        // than the object itself, and the caller gets only a void pointer.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // A press or a toggle chooses the item, as a click does.
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    // The action's name is ignored, since press and toggle both trigger the item.
    void doAction(const QString&) override
    {
        if (m_action->isEnabled())
            m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};

// Takes its children from the menu's actions, not from child widgets. Each call reads the current
// action list, so a child's number is its position in that list in childCount, child and
// indexOfChild alike.
class CheckableMenu final : public QAccessibleWidget
{
public:
    explicit CheckableMenu(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    int childCount() const override { return int(Menu().actions().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAction*> actions = Menu().actions();
        return index >= 0 && index < actions.size()
                   ? QAccessible::queryAccessibleInterface(actions[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // A CheckableItem's object is its QAction, so looking it up among the actions gives the
        // number child takes; a stranger gives -1.
        return child != nullptr ? int(Menu().actions().indexOf(child->object())) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point arrives in screen coordinates and is brought into the menu's own, the reverse
        // of what CheckableItem::rect does.
        QAction* action = Menu().actionAt(Menu().mapFromGlobal(QPoint(x, y)));
        return action != nullptr ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }
    // The item that opens the menu, as Qt's own menus have it.
    QAccessibleInterface* parent() const override
    {
        // The menu's own action stands for it in the menu bar or parent menu. Its position among
        // that widget's actions serves as the child number there: the third menu of a bar is child
        // 2.
        QAction* opener = Menu().menuAction();
        for (QObject* owner : opener->associatedObjects()) {
            auto* widget = qobject_cast<QWidget*>(owner);
            if (widget == nullptr || widget == &Menu() || !widget->actions().contains(opener))
                continue;
            if (QAccessibleInterface* above = QAccessible::queryAccessibleInterface(widget))
                return above->child(int(widget->actions().indexOf(opener)));
        }
        // Reached when no other widget shows the menu's action, as with a menu that is only popped
        // up.
        return QAccessibleWidget::parent();
    }
    QString text(QAccessible::Text kind) const override
    {
        const QString text = QAccessibleWidget::text(kind);
        return text.isEmpty() && kind == QAccessible::Name ? Menu().windowTitle() : text;
    }

private:
    // The cast holds because the constructor accepts nothing but a QMenu.
    const QMenu& Menu() const { return *static_cast<const QMenu*>(widget()); }
};

// Qt calls this with the object's class name and then those of its base classes, so a subclass of
// QMenu arrives here under "QMenu" too. Null passes the object on to Qt's own interfaces. The
// menu's items are judged when the interface is made, so fill the menu before a reader first asks
// for it.
QAccessibleInterface* MakeCheckableMenuAccessible(const QString& key, QObject* object)
{
    if (key == QLatin1String("QAction")) {
        auto* action = qobject_cast<QAction*>(object);
        QMenu* menu = action != nullptr ? CheckableMenuOf(*action) : nullptr;
        return menu != nullptr ? new CheckableItem(menu, action) : nullptr;
    }
    if (key == QLatin1String("QMenu")) {
        auto* menu = qobject_cast<QMenu*>(object);
        return menu != nullptr && AllCheckable(*menu) ? new CheckableMenu(menu) : nullptr;
    }
    return nullptr;
}

} // namespace

void InstallCheckableMenuItems()
{
    QAccessible::installFactory(MakeCheckableMenuAccessible);
}

} // namespace tumblepick
