// The notice's object and the accessible interface that gives it its role.

#include "Notice.h"

#include <QAccessibleWidget>
#include <QTimer>
#include <QWidget>

namespace tumblepick {

namespace {

class NoticeObject final : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

QAccessibleInterface* MakeNoticeAccessible(const QString& key, QObject* object)
{
    if (key != QLatin1String(NoticeObject::staticMetaObject.className()))
        return nullptr;
    auto* notice = qobject_cast<NoticeObject*>(object);
    return notice != nullptr ? new QAccessibleWidget(notice, QAccessible::Notification) : nullptr;
}

} // namespace

Notice::Notice(QWidget& window) : QObject(&window)
{
    static const bool installed = [] {
        QAccessible::installFactory(MakeNoticeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    m_object = new NoticeObject(&window);
    m_object->setObjectName(QStringLiteral("notice"));
    m_object->setGeometry(0, 0, 0, 0);
    m_object->setFocusPolicy(Qt::NoFocus);
    m_object->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_object->hide();
}

void Notice::Say(const QString& text)
{
    // Hidden first, so that a second notice while the first still shows
    // starts showing again.
    m_object->hide();
    m_object->setAccessibleName(text);
    m_object->show();
    QTimer::singleShot(0, m_object, &QWidget::hide);
}

QString Notice::Said() const
{
    return m_object->accessibleName();
}

} // namespace tumblepick

#include "Notice.moc"
