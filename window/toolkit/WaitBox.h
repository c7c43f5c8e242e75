#pragma once
// A box that says what the program waits for, with one button to stop
// waiting. It is modal to its window only and shown without an event loop of
// its own, so the window under it keeps painting and answering the window
// system while none of its controls can be used. It owns the wait's time
// limit. It knows nothing of what is waited for and ends nothing itself:
// whoever shows it acts when the wait is over and takes it down.

#include <QDialog>
#include <chrono>

class QLabel;
class QPushButton;
class QTimer;

namespace tumblepick {

class WaitBox final : public QDialog
{
    Q_OBJECT
public:
    // Shown with open(); limit: how long the wait may last at most from now.
    WaitBox(const QString& title, const QString& text, const QString& buttonText,
            std::chrono::milliseconds limit, QWidget* parent);

    QString Text() const;

    // Escape and the box's close box stop the wait, as its button does.
    void reject() override;

Q_SIGNALS:
    // The button, Escape, the box's close box or the end of the time limit;
    // sent once.
    void WaitOver();

private:
    void StopWaiting();

    QLabel* m_text = nullptr;
    QPushButton* m_button = nullptr;
    QTimer* m_limit = nullptr;
    bool m_over = false;
};

} // namespace tumblepick
