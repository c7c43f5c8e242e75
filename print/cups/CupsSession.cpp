#include "CupsSession.h"

#include "CupsIpp.h"
#include "CupsReasons.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <utility>

namespace tumblepick {
namespace {

namespace reasons = cups_reasons;

QString ServerText()
{
    const QString server = QString::fromUtf8(cupsServer());
    if (server.startsWith(QLatin1Char('/'))) {
        return server;
    }
    return QStringLiteral("%1:%2").arg(server).arg(ippPort());
}

bool IsLoginStatus(ipp_status_t status)
{
    return status == IPP_STATUS_ERROR_FORBIDDEN || status == IPP_STATUS_ERROR_NOT_AUTHENTICATED ||
           status == IPP_STATUS_ERROR_NOT_AUTHORIZED ||
           status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED;
}

// CUPS words a failed call by the last status, which after a broken
// connection is often a success ("successful-ok") or the text of errno 0
// ("Success"). Such words are never shown.
bool SaysSuccess(const QString& words)
{
    return words.isEmpty() || words.contains(QLatin1String("success"), Qt::CaseInsensitive);
}

int MsLeft(CupsSession::Clock::time_point deadline)
{
    using namespace std::chrono;
    const auto left = duration_cast<milliseconds>(deadline - CupsSession::Clock::now()).count();
    return static_cast<int>(std::max<long long>(0, left));
}

} // namespace

CupsSession::CupsSession(Clock::time_point started, Clock::time_point deadline,
                         std::function<bool()> cutShort)
    : m_started(started), m_cutShort(std::move(cutShort)), m_deadline(deadline),
      m_server(ServerText())
{
    // The password callback belongs to the calling thread; it is put back
    // when the session ends so that it never outlives the session.
    cupsSetPasswordCB2(NoPassword, this);
}

CupsSession::~CupsSession()
{
    if (m_watchdog.joinable()) {
        {
            const std::lock_guard lock(m_watchMutex);
            m_closing = true;
        }
        m_watchWake.notify_all();
        m_watchdog.join();
    }
    if (m_http) {
        httpClose(m_http);
    }
    cupsSetPasswordCB2(nullptr, nullptr);
}

// Called by CUPS whenever a wait for the scheduler has lasted one time-out
// step; waiting goes on only while the session is within its time.
int CupsSession::KeepWaiting(http_t*, void* data)
{
    auto* session = static_cast<CupsSession*>(data);
    if (!session->PastDeadline()) {
        return 1;
    }
    session->m_timedOut = true;
    return 0;
}

// A queue that wants a login gets none: answering nothing makes CUPS give up
// instead of prompting on a terminal.
const char* CupsSession::NoPassword(const char*, http_t*, const char*, const char*, void* data)
{
    static_cast<CupsSession*>(data)->m_loginAsked = true;
    return nullptr;
}

std::optional<HandOverResult> CupsSession::Connect(int connectMs)
{
    const int msecs = std::min(connectMs, MsLeft(m_deadline));
    if (msecs <= 0) {
        return TimedOut(CupsRequest::Connect, QString());
    }
    m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, msecs,
                          nullptr);
    if (!m_http) {
        // CUPS words a refused or timed-out connection as "Host is down",
        // which says less than the message does without it; other reasons (a
        // name that cannot be looked up) are passed on.
        const QString why = cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE
                                ? QString()
                                : QString::fromUtf8(cupsLastErrorString());
        return HandOverResult{HandOverKind::NoPrintingSystem, reasons::NotReachable(m_server, why)};
    }
    httpSetTimeout(m_http, 0.25, KeepWaiting, this);
    m_watchdog = std::thread(&CupsSession::Watch, this);
    return std::nullopt;
}

void CupsSession::Cut()
{
    {
        const std::lock_guard lock(m_watchMutex);
        m_cut = true;
    }
    m_watchWake.notify_all();
}

void CupsSession::EndBy(Clock::time_point deadline)
{
    {
        const std::lock_guard lock(m_watchMutex);
        m_deadline = std::min(m_deadline, deadline);
    }
    m_watchWake.notify_all();
}

void CupsSession::Watch()
{
    std::unique_lock lock(m_watchMutex);
    // The deadline may come forward while the watchdog waits for it.
    while (!m_closing && !m_cut && Clock::now() < m_deadline) {
        m_watchWake.wait_until(lock, m_deadline);
    }
    if (m_closing) {
        return;
    }
    // Shutting the socket down, not closing it, leaves the descriptor to
    // libcups, which is still using it on the session's thread; every read
    // and write on it ends at once.
    m_timedOut = true;
    ::shutdown(httpGetFd(m_http), SHUT_RDWR);
}

bool CupsSession::SchedulerTakesConnections() const
{
    // A scheduler on this machine answers a connection at once; one that
    // has gone refuses it at once. Half a second is plenty for either.
    http_t* probe = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                 500, nullptr);
    if (!probe) {
        return false;
    }
    httpClose(probe);
    return true;
}

int CupsSession::Seconds() const
{
    const auto waited = std::chrono::ceil<std::chrono::seconds>(m_deadline - m_started);
    return static_cast<int>(waited.count());
}

HandOverResult CupsSession::TimedOut(CupsRequest request, const QString& printer) const
{
    return {HandOverKind::NotAnswering,
            reasons::NotAnswering(m_server, Seconds(), request, printer), printer};
}

HandOverResult CupsSession::FailureOf(CupsRequest request, ipp_status_t status,
                                      const QString& printer) const
{
    const auto failure = [&printer](HandOverKind kind, const QString& message) {
        return HandOverResult{kind, message, printer};
    };
    const int error = m_http ? httpError(m_http) : 0;
    if (m_timedOut || error == ETIMEDOUT) {
        return TimedOut(request, printer);
    }
    if (m_loginAsked || IsLoginStatus(status)) {
        return failure(HandOverKind::NeedsLogin, reasons::NeedsLogin());
    }
    // The scheduler answered when the connection is whole and the last HTTP
    // exchange on it ended with a response; CUPS' own words for a failed
    // transport (service unavailable, internal error) are not an answer.
    const bool answered = m_http && error == 0 && httpGetStatus(m_http) != HTTP_STATUS_ERROR &&
                          status != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE &&
                          status != IPP_STATUS_ERROR_INTERNAL;
    if (answered) {
        if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
            return failure(HandOverKind::NotAccepting, reasons::NotAccepting(printer));
        }
        if (request == CupsRequest::GetDefault &&
            (IsSuccess(status) || status == IPP_STATUS_ERROR_NOT_FOUND)) {
            return failure(HandOverKind::NoDefaultPrinter, reasons::NoDefaultPrinter());
        }
        if (!IsSuccess(status)) {
            QString why = QString::fromUtf8(cupsLastErrorString());
            if (SaysSuccess(why)) {
                why = QString::fromUtf8(ippErrorString(status));
            }
            return failure(HandOverKind::Refused,
                           reasons::Refused(m_server, request, printer, why));
        }
        // A success with nothing to show for it: the answer was cut short.
    }
    // An answer CUPS could not read as HTTP or as IPP leaves EINVAL, or an
    // HTTP error with no error of the transport; a connection that broke
    // leaves the transport's own.
    const bool unreadable =
        error == EINVAL || (m_http && error == 0 && httpGetStatus(m_http) == HTTP_STATUS_ERROR);
    QString why = error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : QString();
    if (SaysSuccess(why)) {
        why = QStringLiteral("the connection was closed");
    }
    if (SchedulerTakesConnections()) {
        if (unreadable) {
            return failure(HandOverKind::NotPrintingSystem,
                           reasons::NotPrintingSystem(m_server, request, printer));
        }
        return failure(HandOverKind::ConnectionDropped,
                       reasons::ConnectionDropped(m_server, request, printer, why));
    }
    return failure(HandOverKind::WentAway, reasons::WentAway(m_server, request, printer, why));
}

} // namespace tumblepick
