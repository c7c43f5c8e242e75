#include "CupsDestination.h"

#include "CupsReasons.h"
#include "SheetRenderer.h"

#include <QPageSize>
#include <QSizeF>
#include <chrono>
#include <cups/cups.h>
#include <memory>

namespace tumblepick {
namespace {

namespace reasons = cups_reasons;
using Clock = std::chrono::steady_clock;

// What CUPS' callbacks share with one hand-over.
struct Session
{
    QString server;  // where the scheduler is, for messages
    int seconds = 0; // the hand-over's time, for messages
    Clock::time_point deadline;
    bool timedOut = false;
    bool loginAsked = false;
};

// Called by CUPS whenever a wait for the scheduler has lasted one time-out
// step; waiting goes on only while the hand-over is within its time.
int KeepWaiting(http_t*, void* data)
{
    auto* session = static_cast<Session*>(data);
    if (Clock::now() < session->deadline) {
        return 1;
    }
    session->timedOut = true;
    return 0;
}

// A queue that wants a login gets none: answering nothing makes CUPS give up
// instead of prompting on a terminal.
const char* NoPassword(const char*, http_t*, const char*, const char*, void* data)
{
    static_cast<Session*>(data)->loginAsked = true;
    return nullptr;
}

// The password callback belongs to the calling thread; it is put back when
// the hand-over ends so that it never outlives the session it points to.
class PasswordGuard
{
public:
    explicit PasswordGuard(Session* session) { cupsSetPasswordCB2(NoPassword, session); }
    ~PasswordGuard() { cupsSetPasswordCB2(nullptr, nullptr); }
    PasswordGuard(const PasswordGuard&) = delete;
    PasswordGuard& operator=(const PasswordGuard&) = delete;
};

struct CloseHttp
{
    void operator()(http_t* http) const { httpClose(http); }
};
struct FreeDest
{
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct FreeInfo
{
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

HandOverResult Failed(const QString& reason)
{
    return {HandOverResult::Outcome::Failed, reason};
}

QString ServerText()
{
    const QString server = QString::fromUtf8(cupsServer());
    if (server.startsWith(QLatin1Char('/'))) {
        return server;
    }
    return QStringLiteral("%1:%2").arg(server).arg(ippPort());
}

QString LastError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

bool IsSuccess(ipp_status_t status)
{
    return status < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

bool IsLoginStatus(ipp_status_t status)
{
    return status == IPP_STATUS_ERROR_FORBIDDEN || status == IPP_STATUS_ERROR_NOT_AUTHENTICATED ||
           status == IPP_STATUS_ERROR_NOT_AUTHORIZED ||
           status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED;
}

// Why a request about a known printer failed, from what CUPS and the session saw.
QString RequestFailure(const Session& session, http_t* http, const QString& printer,
                       ipp_status_t status)
{
    if (session.timedOut) {
        return reasons::TimedOut(session.server, session.seconds, printer);
    }
    if (session.loginAsked || IsLoginStatus(status)) {
        return reasons::NeedsLogin(printer);
    }
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
        return reasons::NotAccepting(printer);
    }
    if (httpError(http) != 0 || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) {
        return reasons::ConnectionBroke(session.server, printer, LastError());
    }
    return reasons::Refused(printer, LastError());
}

QString OptionOf(const cups_dest_t* dest, const char* name)
{
    return QString::fromUtf8(cupsGetOption(name, dest->num_options, dest->options));
}

// The paper the destination prints on by default. CUPS knows its size and
// printable area when the queue lists its media; a raw queue only names its
// default paper, which gets quarter-inch margins; a queue that names none
// prints on Letter.
PageGeometry PaperOf(http_t* http, cups_dest_t* dest, cups_dinfo_t* info)
{
    constexpr int kQuarterInch = 635; // in hundredths of a millimetre
    cups_size_t size{};
    if (!cupsGetDestMediaDefault(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size) ||
        size.width <= 0 || size.length <= 0) {
        size = cups_size_t{};
        const char* name = cupsGetOption("media", dest->num_options, dest->options);
        const pwg_media_t* media = nullptr;
        if (name) {
            media = pwgMediaForPWG(name);
            media = media ? media : pwgMediaForLegacy(name);
            media = media ? media : pwgMediaForPPD(name);
        }
        media = media ? media : pwgMediaForPWG("na_letter_8.5x11in");
        size.width = media ? media->width : 21590;
        size.length = media ? media->length : 27940;
        size.left = size.right = size.top = size.bottom = kQuarterInch;
    }
    PageGeometry page;
    page.size = QPageSize(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter,
                          QString(), QPageSize::FuzzyMatch);
    const auto points = [](int hundredthsOfMm) { return hundredthsOfMm * 72.0 / 2540.0; };
    const bool marginsFit = size.left >= 0 && size.right >= 0 && size.top >= 0 &&
                            size.bottom >= 0 && size.left + size.right < size.width / 2 &&
                            size.top + size.bottom < size.length / 2;
    if (!marginsFit) {
        size.left = size.right = size.top = size.bottom = kQuarterInch;
    }
    page.margins =
        QMarginsF(points(size.left), points(size.top), points(size.right), points(size.bottom));
    return page;
}

} // namespace

CupsDestination::CupsDestination(CupsLimits limits) : m_limits(limits) {}

std::chrono::milliseconds CupsDestination::TimeLimit() const
{
    return std::chrono::milliseconds(m_limits.totalMs);
}

HandOverResult CupsDestination::HandOver(const PrinterDocument& document)
{
    Session session;
    session.server = ServerText();
    session.seconds = (m_limits.totalMs + 999) / 1000;
    session.deadline = Clock::now() + std::chrono::milliseconds(m_limits.totalMs);
    const PasswordGuard passwords(&session);
    const QString& server = session.server;

    std::unique_ptr<http_t, CloseHttp> http(httpConnect2(cupsServer(), ippPort(), nullptr,
                                                         AF_UNSPEC, cupsEncryption(), 1,
                                                         m_limits.connectMs, nullptr));
    if (!http) {
        // CUPS words a refused or timed-out connection as "Host is down",
        // which says less than this does; other reasons (a name that cannot
        // be looked up) are passed on.
        const QString why = cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE
                                ? QStringLiteral("it is not running or does not take connections")
                                : LastError();
        return Failed(reasons::NotReachable(server, why));
    }
    httpSetTimeout(http.get(), 0.25, KeepWaiting, &session);

    std::unique_ptr<cups_dest_t, FreeDest> dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
    if (!dest) {
        const ipp_status_t status = cupsLastError();
        if (session.timedOut) {
            return Failed(reasons::TimedOut(server, session.seconds, QString()));
        }
        if (session.loginAsked || IsLoginStatus(status)) {
            return Failed(reasons::NeedsLogin(QString()));
        }
        if (status == IPP_STATUS_OK || status == IPP_STATUS_ERROR_NOT_FOUND) {
            return Failed(reasons::NoDefaultPrinter());
        }
        return Failed(reasons::DefaultUnknown(server, LastError()));
    }
    const QString printer = QString::fromUtf8(dest->name);
    if (OptionOf(dest.get(), "printer-is-accepting-jobs")
            .compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        return Failed(reasons::NotAccepting(printer));
    }
    const bool stopped = OptionOf(dest.get(), "printer-state").toInt() == IPP_PSTATE_STOPPED;

    std::unique_ptr<cups_dinfo_t, FreeInfo> info(cupsCopyDestInfo(http.get(), dest.get()));
    if (!info) {
        return Failed(RequestFailure(session, http.get(), printer, cupsLastError()));
    }
    const PageGeometry paper = PaperOf(http.get(), dest.get(), info.get());
    // A hand-over past its time sends nothing more; the program may be on its
    // way out and no longer waiting for this thread.
    if (Clock::now() >= session.deadline) {
        return Failed(reasons::TimedOut(server, session.seconds, printer));
    }
    const RenderResult rendered = RenderSheetPdf(document, paper);
    if (rendered.pdf.isEmpty()) {
        return Failed(reasons::NotRendered(printer, rendered.error));
    }

    int jobId = 0;
    ipp_status_t status = cupsCreateDestJob(http.get(), dest.get(), info.get(), &jobId,
                                            "Tumblepick pick sheet", 0, nullptr);
    if (jobId <= 0 || !IsSuccess(status)) {
        return Failed(RequestFailure(session, http.get(), printer, cupsLastError()));
    }
    const bool started =
        cupsStartDestDocument(http.get(), dest.get(), info.get(), jobId, "Pick sheet",
                              CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE;
    const bool sent = started && cupsWriteRequestData(http.get(), rendered.pdf.constData(),
                                                      static_cast<size_t>(rendered.pdf.size())) ==
                                     HTTP_STATUS_CONTINUE;
    // The answer to the document is read even after a failed write, so that
    // the reason the scheduler gives comes out.
    status = started ? cupsFinishDestDocument(http.get(), dest.get(), info.get()) : cupsLastError();
    if (!sent || !IsSuccess(status)) {
        QString why = RequestFailure(session, http.get(), printer, cupsLastError());
        // A job left without its whole document would only wait in the queue;
        // it is cancelled so that pressing Print again cannot print the sheet
        // twice. A scheduler that stopped answering gets one more second for
        // that; should it not take the cancel, the user is told to look.
        if (session.timedOut) {
            session.timedOut = false;
            session.deadline = Clock::now() + std::chrono::seconds(1);
        }
        if (cupsCancelDestJob(http.get(), dest.get(), jobId) != IPP_STATUS_OK) {
            why += QLatin1Char(' ') + reasons::JobMayRemain(printer, jobId);
        }
        return Failed(why);
    }
    if (stopped) {
        return {HandOverResult::Outcome::Queued, reasons::WaitsInStoppedQueue(printer)};
    }
    return {HandOverResult::Outcome::Printed, QString()};
}

} // namespace tumblepick
