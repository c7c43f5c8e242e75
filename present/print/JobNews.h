#pragma once
// What a printer did with a sheet after its queue took it, as far as the
// user needs to hear of it, and the control a follower of that job runs
// under: a deadline, a pause between looks, and a stop that leaving the
// program pulls. A job that completes is no news. Nothing here talks to a
// printing system; a destination follows its own jobs (SheetDestination).

#include <QMetaType>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tumblepick {

enum class JobNewsKind
{
    None,         // completed, still under way when following ended, or not known
    Stopped,      // the printer stopped the job; it waits until the printer is started
    Aborted,      // the printer gave up on it
    Cancelled,    // cancelled by someone or something other than this program
    HeldForLogin, // held until someone logs in
    Held,         // held in the queue for another reason, until it is released
    NeedsPaper,   // the printer waits for paper
    Waiting,      // not moving: the printer is offline, not connected or not ready
};

struct JobNews
{
    JobNewsKind kind = JobNewsKind::None;
    int jobId = 0;
    QString printer; // the queue's name
    QString message; // the printer's own state message; may be empty
    // The printing system's keyword for why the job waits or is held
    // ("offline-report", "connecting-to-device", ...); may be empty.
    QString reason;

    bool IsNews() const { return kind != JobNewsKind::None; }
};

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

Q_DECLARE_METATYPE(tumblepick::JobNews)
