#pragma once
// The signals by which a session or a terminal asks the program to end
// (SIGTERM, SIGHUP, SIGINT), turned into a Qt signal on the application's
// event loop: the handler only writes a byte to a pipe, and a socket notifier
// on the pipe's other end tells whoever listens. What ending means is the
// listener's business; this class ends nothing. One instance at a time; it
// puts the signals' default handling back when it goes.

#include <QObject>

class QSocketNotifier;

namespace tumblepick {

class EndSignals final : public QObject
{
    Q_OBJECT
public:
    // Needs the application object, whose event loop it reports on.
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

Q_SIGNALS:
    // Once for each signal that arrived.
    void EndAsked();

private:
    void Drain();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tumblepick
