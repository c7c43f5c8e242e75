#pragma once
// Option buttons that form one choice, as a screen reader is told of them:
// a group with a name, whose members are the buttons, so that the reader
// says which choice a button belongs to and which of how many it is. The
// buttons stay where they are among the widgets, directly on their parent;
// only the accessibility tree has the group between the parent and them.
// What the buttons choose and how they exclude each other is not its
// business.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QWidget;

namespace tumblepick {

class OptionGroup final : public QObject
{
    Q_OBJECT
public:
    // The group stands in parent, the buttons' parent, which owns it.
    OptionGroup(const QString& name, QWidget& parent);

    // button: a child of the parent; in the order the reader counts them.
    void Add(QAbstractButton& button);

    QString Name() const { return m_name; }
    QWidget& Parent() const;
    QList<QAbstractButton*> Buttons() const;
    // The group a button was added to, or null.
    static OptionGroup* Of(const QObject& button);

private:
    QString m_name;
    QList<QPointer<QAbstractButton>> m_buttons;
};

} // namespace tumblepick
