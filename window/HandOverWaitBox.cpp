// The waiting box's text, its one button and its time limit.

#include "HandOverWaitBox.h"

#include "frmLotto.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tumblepick {

namespace {

QString WaitText(std::chrono::milliseconds limit)
{
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(limit).count();
    return QStringLiteral("Sending the pick sheet to the printer\u2026\n\n"
                          "The program ends as soon as the printer has answered, "
                          "at the latest in %1 %2.")
        .arg(seconds)
        .arg(seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds"));
}

} // namespace

HandOverWaitBox::HandOverWaitBox(std::chrono::milliseconds limit, QWidget* parent)
    : QDialog(parent), m_text(new QLabel(this)), m_leaveNow(new QPushButton(this)),
      m_limit(new QTimer(this))
{
    setWindowTitle(WindowTitle);
    setWindowModality(Qt::WindowModal);
    setObjectName(QStringLiteral("HandOverWaitBox"));

    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setText(WaitText(limit));
    // Moving, so that no one takes the wait for a window that hangs.
    auto* busy = new QProgressBar(this);
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    m_leaveNow->setText(QStringLiteral("&Leave Now"));
    m_leaveNow->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(busy);
    layout->addWidget(m_leaveNow, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Sized before it is shown, so the window system gets it at its size.
    layout->activate();

    connect(m_leaveNow, &QPushButton::clicked, this, &HandOverWaitBox::Leave);
    m_limit->setSingleShot(true);
    m_limit->setTimerType(Qt::PreciseTimer);
    connect(m_limit, &QTimer::timeout, this, &HandOverWaitBox::Leave);
    m_limit->start(limit);
}

QString HandOverWaitBox::Text() const
{
    return m_text->text();
}

void HandOverWaitBox::reject()
{
    // The box stays up until its owner takes it down with the program.
    Leave();
}

void HandOverWaitBox::Leave()
{
    if (m_left)
        return;
    m_left = true;
    m_limit->stop();
    emit LeaveNow();
}

} // namespace tumblepick
