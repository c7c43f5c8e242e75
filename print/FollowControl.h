#pragma once
// The control a follower of a job runs under: a deadline, a pause between
// looks, and a stop that leaving the program pulls. It does not look at a
// job itself; a destination's follower asks it when to look and when to end.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tumblepick {

// Shared by the thread that follows a job and whoever may stop it.
class FollowControl
{
public:
    using Clock = std::chrono::steady_clock;

    FollowControl(Clock::time_point deadline, std::chrono::milliseconds pause);

    // From any thread: following ends at the follower's next look or pause.
    void Stop();
    // Stop was asked for, or the deadline has passed.
    bool ShouldEnd() const;
    // Waits the pause between two looks, less when the deadline is nearer;
    // false when following is to end instead.
    bool Pause() const;
    Clock::time_point Deadline() const { return m_deadline; }

private:
    Clock::time_point m_deadline;
    std::chrono::milliseconds m_pause;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_stopped = false; // guarded by m_mutex
};

} // namespace tumblepick
