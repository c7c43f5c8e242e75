#pragma once
// The box that leaving the program shows while a sheet sent with "&Print" is
// still on its way to the printer. It is modal to the window only and shown
// without an event loop of its own, so the window under it keeps painting
// and answering the window system while none of its controls can be used.
// It says what the program waits for, offers to leave at once and keeps the
// wait within its time limit. It knows nothing of the printer and ends
// nothing itself: whoever shows it ends the program when it asks to leave.

#include <QDialog>
#include <chrono>

class QLabel;
class QPushButton;
class QTimer;

namespace tumblepick {

class HandOverWaitBox final : public QDialog
{
    Q_OBJECT
public:
    // limit: how long the wait may last at most from now.
    HandOverWaitBox(std::chrono::milliseconds limit, QWidget* parent);

    QString Text() const;
    QPushButton* LeaveNowButton() const { return m_leaveNow; }

    // Escape and the box's close box ask to leave, as "Leave Now" does.
    void reject() override;

Q_SIGNALS:
    // "Leave Now", Escape, the box's close box or the end of the time limit;
    // sent once.
    void LeaveNow();

private:
    void Leave();

    QLabel* m_text = nullptr;
    QPushButton* m_leaveNow = nullptr;
    QTimer* m_limit = nullptr;
    bool m_left = false;
};

} // namespace tumblepick
