#pragma once
// Watches the calling thread's event loop: a 10 ms timer notes the longest
// gap between two of its ticks. A gap well above 10 ms means the thread was
// kept from handling events, which is what the window must never suffer.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>

namespace tumblepick::test {

class EventLoopProbe : public QObject
{
public:
    EventLoopProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.elapsed();
            m_longestGap = std::max(m_longestGap, now - m_lastTick);
            m_lastTick = now;
            ++m_ticks;
        });
        m_clock.start();
        m_timer.start();
    }

    // The longest gap so far, counting the time since the last tick.
    qint64 LongestGap() const { return std::max(m_longestGap, m_clock.elapsed() - m_lastTick); }
    int Ticks() const { return m_ticks; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastTick = 0;
    qint64 m_longestGap = 0;
    int m_ticks = 0;
};

} // namespace tumblepick::test
