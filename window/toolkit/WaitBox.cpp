// The waiting box's text, moving bar, one button and time limit.

#include "WaitBox.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tumblepick {

namespace {

// The box tells something the user must read, so a screen reader is told it
// is an alert, which it reads out whole when the box comes up, not a dialog.
QAccessibleInterface* MakeWaitBoxAccessible(const QString& key, QObject* object)
{
    if (key != QLatin1String(WaitBox::staticMetaObject.className()))
        return nullptr;
    auto* box = qobject_cast<WaitBox*>(object);
    return box != nullptr ? new QAccessibleWidget(box, QAccessible::AlertMessage) : nullptr;
}

} // namespace

WaitBox::WaitBox(const QString& title, const QString& text, const QString& buttonText,
                 std::chrono::milliseconds limit, QWidget* parent)
    : QDialog(parent), m_text(new QLabel(text, this)), m_button(new QPushButton(buttonText, this)),
      m_limit(new QTimer(this))
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(MakeWaitBoxAccessible);
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);

    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    // Moving, so that no one takes the wait for a program that hangs.
    auto* busy = new QProgressBar(this);
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    m_button->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(busy);
    layout->addWidget(m_button, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Sized before it is shown, so the window system gets it at its size.
    layout->activate();

    connect(m_button, &QPushButton::clicked, this, &WaitBox::StopWaiting);
    m_limit->setSingleShot(true);
    m_limit->setTimerType(Qt::PreciseTimer);
    connect(m_limit, &QTimer::timeout, this, &WaitBox::StopWaiting);
    m_limit->start(limit);
}

QString WaitBox::Text() const
{
    return m_text->text();
}

void WaitBox::reject()
{
    // The box stays up until its owner takes it down.
    StopWaiting();
}

void WaitBox::StopWaiting()
{
    if (m_over)
        return;
    m_over = true;
    m_limit->stop();
    emit WaitOver();
}

} // namespace tumblepick
