/*
 * A stop flag under a mutex and a fixed deadline end the following; the condition variable lets a
 * stop cut a pause short.
 */
#include "FollowControl.h"

#include <algorithm>

namespace tumblepick {

FollowControl::FollowControl(Clock::time_point deadline, std::chrono::milliseconds pause)
    : m_deadline(deadline), m_pause(pause)
{
}

void FollowControl::Stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_changed.notify_all();
}

bool FollowControl::ShouldEnd() const
{
    const std::lock_guard lock(m_mutex);
    return m_stopped || Clock::now() >= m_deadline;
}

bool FollowControl::Pause() const
{
    std::unique_lock lock(m_mutex);
    // With 300 ms left and a 1000 ms pause, this waits 300 ms.
    const Clock::time_point until = std::min(m_deadline, Clock::now() + m_pause);
    // The predicate ignores spurious wake-ups and returns at once if the stop came first.
    m_changed.wait_until(lock, until, [this] { return m_stopped; });
    return !m_stopped && Clock::now() < m_deadline;
}

} // namespace tumblepick
