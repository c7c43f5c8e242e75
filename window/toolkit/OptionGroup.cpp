// The option group, its accessible interface, and those of its buttons and
// of their parent, which put the group between the two.

#include "OptionGroup.h"

#include <QAbstractButton>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWidget>

namespace tumblepick {

namespace {

// The link from a button back to its group. Add writes it and Of reads it, so the factory, which
// is handed nothing but an object, can tell a grouped button from a lone one.
constexpr char GroupProperty[] = "tumblepickOptionGroup";

// Speaks for an object that is no widget, so place and visibility are worked out from the buttons
// and their parent. Nothing is cached: each question asks the group afresh, and a button added
// later is counted at once.
class GroupAccessible final : public QAccessibleObject
{
public:
    explicit GroupAccessible(OptionGroup* group) : QAccessibleObject(group) {}

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(&Group().Parent());
    }
    int childCount() const override { return int(Group().Buttons().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAbstractButton*> buttons = Group().Buttons();
        return index >= 0 && index < buttons.size()
                   ? QAccessible::queryAccessibleInterface(buttons[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // An object that is no button casts to null, and Buttons() holds no null, so the answer is
        // then -1.
        return child != nullptr
                   ? int(Group().Buttons().indexOf(qobject_cast<QAbstractButton*>(child->object())))
                   : -1;
    }
    // x and y are screen coordinates, as rect() gives them. A point in the gap between two buttons
    // finds none.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* button = child(i);
            if (button != nullptr && button->rect().contains(x, y))
                return button;
        }
        return nullptr;
    }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? Group().Name() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !Group().Parent().isVisible();
        return state;
    }
    QRect rect() const override
    {
        // Starts null, and uniting with a null rectangle gives the other one. Buttons of 80 by 20
        // at (10, 10) and (10, 40) make an area of 80 by 50 at (10, 10); a group without buttons
        // stays null.
        QRect area;
        for (QAbstractButton* button : Group().Buttons())
            area |= QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        return area;
    }

private:
    const OptionGroup& Group() const { return *static_cast<const OptionGroup*>(object()); }
};

// An option button in a group: a radio button that can be checked and
// pressed, whose parent is its group.
class MemberAccessible final : public QAccessibleWidget
{
public:
    explicit MemberAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
    }

    QAccessibleInterface* parent() const override
    {
        if (OptionGroup* group = OptionGroup::Of(*widget()))
            return QAccessible::queryAccessibleInterface(group);
        return QAccessibleWidget::parent();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button().isChecked();
        state.pressed = Button().isDown();
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        // Both actions go through click(), so the button's own signals and exclusion run as for a
        // mouse click. On a disabled button the action is swallowed here and not passed on to the
        // base class.
        if (name == pressAction() || name == toggleAction()) {
            if (Button().isEnabled())
                Button().click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QAbstractButton& Button() const { return *static_cast<QAbstractButton*>(widget()); }
};

// The buttons' parent, whose children list the group in the place of its
// first button and leave the other buttons out.
class ParentAccessible final : public QAccessibleWidget
{
public:
    explicit ParentAccessible(QWidget* parent) : QAccessibleWidget(parent, QAccessible::Client) {}

    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QObject*> children = Children();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr ? int(Children().indexOf(child->object())) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* found = QAccessibleWidget::childAt(x, y);
        if (found == nullptr)
            return nullptr;
        // Of gives null for whatever was not added to a group, the group object itself included,
        // so such a find is returned unchanged.
        if (OptionGroup* group = OptionGroup::Of(*found->object()))
            return QAccessible::queryAccessibleInterface(group);
        return found;
    }

private:
    // With a label, three buttons of one group and an edit field as children, this gives label,
    // group, edit: three entries instead of five. childCount, child and indexOfChild all go by
    // this list, so their indexes agree.
    QList<QObject*> Children() const
    {
        QList<QObject*> children;
        // The base class is named outright here and below: the plain calls would reach this
        // class's overrides, which call Children() again without end.
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child == nullptr)
                continue;
            QObject* object = child->object();
            if (OptionGroup* group = OptionGroup::Of(*object))
                object = group;
            if (!children.contains(object))
                children.append(object);
        }
        return children;
    }
};

// Direct children alone count; otherwise widgets further up the tree would pass for the buttons'
// parent too.
bool HasGroups(const QObject& parent)
{
    return !parent.findChildren<OptionGroup*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
}

// Qt asks with the object's own class name first, then with its base classes' names; the key
// checks answer the first alone. Null leaves the object to Qt's other factories.
QAccessibleInterface* MakeOptionGroupAccessible(const QString& key, QObject* object)
{
    if (auto* group = qobject_cast<OptionGroup*>(object))
        return key == QLatin1String(OptionGroup::staticMetaObject.className())
                   ? new GroupAccessible(group)
                   : nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || key != QLatin1String(widget->metaObject()->className()))
        return nullptr;
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && OptionGroup::Of(*button))
        return new MemberAccessible(button);
    if (HasGroups(*widget))
        return new ParentAccessible(widget);
    return nullptr;
}

// Drops an interface Qt made before the group was there, so that the next
// one asked for is made by the factory here.
void ForgetInterface(QObject& object)
{
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

OptionGroup::OptionGroup(const QString& name, QWidget& parent) : QObject(&parent), m_name(name)
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(MakeOptionGroupAccessible);
    // By now the factory is installed and the QObject base has made the group a child of parent,
    // so HasGroups finds it when the next interface is made.
    ForgetInterface(parent);
}

void OptionGroup::Add(QAbstractButton& button)
{
    // Stored as a plain QObject pointer because Of reads that very type back. It must be set
    // before ForgetInterface, or the button could get an ordinary interface again.
    button.setProperty(GroupProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    m_buttons.append(&button);
    ForgetInterface(button);
}

QWidget& OptionGroup::Parent() const
{
    // The cast holds because the constructor takes a QWidget as parent; moving the group under
    // another kind of object would break it.
    return *static_cast<QWidget*>(parent());
}

// A deleted button leaves a null QPointer behind, which is skipped, so later ones move up: with
// the second of three gone, the third has index 1.
QList<QAbstractButton*> OptionGroup::Buttons() const
{
    QList<QAbstractButton*> buttons;
    for (const QPointer<QAbstractButton>& button : m_buttons) {
        if (button != nullptr)
            buttons.append(button);
    }
    return buttons;
}

OptionGroup* OptionGroup::Of(const QObject& button)
{
    return qobject_cast<OptionGroup*>(button.property(GroupProperty).value<QObject*>());
}

} // namespace tumblepick
