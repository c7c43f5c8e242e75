#pragma once
// One connection to the CUPS scheduler with its own clock: every wait for the
// scheduler on it gives up at the session's deadline. It also says why a
// request on it failed, from the request that was under way, the transport's
// error and the status the scheduler answered with (if it answered at all),
// never from the last status alone, so a broken connection is never worded
// with a success. It sends no request of its own, except a fresh connection
// to tell a scheduler that went away from a connection that only dropped.
//
// libcups gives up on a wait only after a pause without data, so a scheduler
// that sends a byte now and then would hold it for ever: a watchdog of the
// session's own shuts the connection down at the deadline, or at once when
// another thread cuts the session short, and every wait on it then ends.

#include "CupsRequest.h"
#include "HandOverResult.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cups/cups.h>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace tumblepick {

class CupsSession
{
public:
    using Clock = std::chrono::steady_clock;

    // Opens no connection yet; waits end at deadline, or as soon as
    // cutShort (when given) says so. A time-out is worded with the time from
    // started, when the hand-over began, to the deadline: the time the user
    // was made to wait.
    CupsSession(Clock::time_point started, Clock::time_point deadline,
                std::function<bool()> cutShort = {});
    ~CupsSession();
    CupsSession(const CupsSession&) = delete;
    CupsSession& operator=(const CupsSession&) = delete;

    // Connects within connectMs (and never past the deadline); nothing on
    // success, otherwise why it failed.
    std::optional<HandOverResult> Connect(int connectMs);

    http_t* Http() const { return m_http; }
    bool PastDeadline() const
    {
        return m_cut || Clock::now() >= m_deadline || (m_cutShort && m_cutShort());
    }
    // Brings the deadline forward to deadline, never back; from the
    // session's own thread.
    void EndBy(Clock::time_point deadline);

    // From any thread: ends every wait on the connection now, as the
    // deadline would, and lets no new one begin.
    void Cut();
    bool WasCut() const { return m_cut; }

    // Why request failed on this connection. status is what the call
    // returned (or cupsLastError() for calls that return none). printer is
    // the queue's name once it is known.
    HandOverResult FailureOf(CupsRequest request, ipp_status_t status,
                             const QString& printer) const;
    // The session's time ran out before request could be made.
    HandOverResult TimedOut(CupsRequest request, const QString& printer) const;

private:
    static int KeepWaiting(http_t*, void* data);
    static const char* NoPassword(const char*, http_t*, const char*, const char*, void* data);

    int Seconds() const;
    // Runs on the watchdog's thread until the deadline, a cut or the end of
    // the session.
    void Watch();
    // Whether a new connection to the scheduler can be made right now.
    bool SchedulerTakesConnections() const;

    Clock::time_point m_started;
    std::function<bool()> m_cutShort;
    // Written under m_watchMutex, on the session's thread only.
    Clock::time_point m_deadline;
    QString m_server;
    http_t* m_http = nullptr;
    std::atomic<bool> m_timedOut{false};
    std::atomic<bool> m_cut{false};
    bool m_loginAsked = false;

    std::mutex m_watchMutex;
    std::condition_variable m_watchWake;
    bool m_closing = false; // guarded by m_watchMutex
    std::thread m_watchdog;
};

} // namespace tumblepick
