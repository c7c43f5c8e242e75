// The notice's object and the accessible interface that gives it its role
// and its text.

#include "Notice.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace tumblepick {

namespace {

class NoticeObject final : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Kept here rather than as the accessible name, which would send the
    // reader a name change it cannot read (see Notice.h).
    QString text;
};

class NoticeAccessible final : public QAccessibleWidget
{
public:
    explicit NoticeAccessible(NoticeObject* notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const NoticeObject*>(widget())->text;
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* MakeNoticeAccessible(const QString& key, QObject* object)
{
    if (key != QLatin1String(NoticeObject::staticMetaObject.className()))
        return nullptr;
    auto* notice = qobject_cast<NoticeObject*>(object);
    return notice != nullptr ? new NoticeAccessible(notice) : nullptr;
}

} // namespace

Notice::Notice(QWidget& window) : QObject(&window)
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(MakeNoticeAccessible);
    m_object = new NoticeObject(&window);
    m_object->setObjectName(QStringLiteral("notice"));
    m_object->setGeometry(0, 0, 0, 0);
    // Out of the tab order, and never clicked (it has no size): the focus
    // comes only when it is given. A reader is told it can take the focus.
    m_object->setFocusPolicy(Qt::ClickFocus);
    m_object->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Notice::Say(const QString& text, bool takeFocus)
{
    static_cast<NoticeObject*>(m_object)->text = text;
    if (takeFocus && !m_object->hasFocus()) {
        m_object->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Said again as showing anew; the widget itself stays shown, so that
    // the focus, if it has it, stays too.
    QAccessibleEvent shown(m_object, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString Notice::Said() const
{
    return static_cast<const NoticeObject*>(m_object)->text;
}

} // namespace tumblepick

#include "Notice.moc"
