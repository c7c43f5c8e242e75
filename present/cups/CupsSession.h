#pragma once
// One connection to the CUPS scheduler with its own clock: every wait for the
// scheduler on it gives up at the session's deadline. It also says why a
// request on it failed, from the request that was under way, the transport's
// error and the status the scheduler answered with (if it answered at all),
// never from the last status alone, so a broken connection is never worded
// with a success. It sends no request of its own, except a fresh connection
// to tell a scheduler that went away from a connection that only dropped.

#include "CupsRequest.h"
#include "HandOverResult.h"

#include <QString>
#include <chrono>
#include <cups/cups.h>

namespace tumblepick {

class CupsSession
{
public:
    using Clock = std::chrono::steady_clock;

    // Opens no connection yet; waits end at deadline.
    explicit CupsSession(Clock::time_point deadline);
    ~CupsSession();
    CupsSession(const CupsSession&) = delete;
    CupsSession& operator=(const CupsSession&) = delete;

    // Connects within connectMs (and never past the deadline); on failure
    // the result says why, with Printed meaning success.
    HandOverResult Connect(int connectMs);

    http_t* Http() const { return m_http; }
    bool PastDeadline() const { return Clock::now() >= m_deadline; }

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
    // Whether a new connection to the scheduler can be made right now.
    bool SchedulerTakesConnections() const;

    Clock::time_point m_started;
    Clock::time_point m_deadline;
    QString m_server;
    http_t* m_http = nullptr;
    bool m_timedOut = false;
    bool m_loginAsked = false;
};

} // namespace tumblepick
