#include "CupsDestination.h"

#include "SheetRenderer.h"

#include <QPageSize>
#include <QSizeF>
#include <chrono>
#include <cups/cups.h>
#include <memory>

namespace tumblepick {
namespace {

using Clock = std::chrono::steady_clock;

// What CUPS' callbacks share with one hand-over.
struct Session
{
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
    return {HandOverResult::Outcome::Failed,
            QStringLiteral("The sheet was not printed: ") + reason};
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

QString Quoted(const QString& printer)
{
    return QStringLiteral("\"%1\"").arg(printer);
}

QString TimedOut(const QString& server, const CupsLimits& limits, const QString& printer)
{
    const QString where =
        printer.isEmpty()
            ? QString()
            : QStringLiteral(" while taking it for the printer %1").arg(Quoted(printer));
    return QStringLiteral("the printing system (CUPS at %1) did not answer within %2 seconds%3 "
                          "(time-out). Check that CUPS is working, then press Print again.")
        .arg(server)
        .arg((limits.totalMs + 999) / 1000)
        .arg(where);
}

QString NeedsLogin(const QString& printer)
{
    const QString who = printer.isEmpty() ? QStringLiteral("the printing system")
                                          : QStringLiteral("the printer %1").arg(Quoted(printer));
    return QStringLiteral("%1 asks for a login (user name and password), and this program does not "
                          "ask for passwords. Allow printing without a login or choose another "
                          "default printer, then press Print again.")
        .arg(who);
}

QString NotAccepting(const QString& printer)
{
    return QStringLiteral("the printer %1 is not accepting jobs. Have it accept jobs again (for "
                          "example with cupsaccept %2), then press Print again.")
        .arg(Quoted(printer), printer);
}

// Why a request about a known printer failed, from what CUPS and the session saw.
QString RequestFailure(const Session& session, const QString& server, const CupsLimits& limits,
                       const QString& printer, ipp_status_t status)
{
    if (session.timedOut) {
        return TimedOut(server, limits, printer);
    }
    if (session.loginAsked || IsLoginStatus(status)) {
        return NeedsLogin(printer);
    }
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
        return NotAccepting(printer);
    }
    return QStringLiteral("the printer %1 refused it (%2).").arg(Quoted(printer), LastError());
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

HandOverResult CupsDestination::HandOver(const PrinterDocument& document)
{
    Session session;
    session.deadline = Clock::now() + std::chrono::milliseconds(m_limits.totalMs);
    const PasswordGuard passwords(&session);
    const QString server = ServerText();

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
        return Failed(QStringLiteral("the printing system (CUPS at %1) cannot be reached (%2). "
                                     "Check that CUPS is running, then press Print again.")
                          .arg(server, why));
    }
    httpSetTimeout(http.get(), 0.25, KeepWaiting, &session);

    std::unique_ptr<cups_dest_t, FreeDest> dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
    if (!dest) {
        const ipp_status_t status = cupsLastError();
        if (session.timedOut) {
            return Failed(TimedOut(server, m_limits, QString()));
        }
        if (session.loginAsked || IsLoginStatus(status)) {
            return Failed(NeedsLogin(QString()));
        }
        if (status == IPP_STATUS_OK || status == IPP_STATUS_ERROR_NOT_FOUND) {
            return Failed(QStringLiteral("no default printer is set up. Choose a default printer "
                                         "in the system's printer settings (or with lpoptions "
                                         "-d), then press Print again."));
        }
        return Failed(QStringLiteral("the printing system (CUPS at %1) could not say which "
                                     "printer is the default (%2). Press Print again later.")
                          .arg(server, LastError()));
    }
    const QString printer = QString::fromUtf8(dest->name);
    if (OptionOf(dest.get(), "printer-is-accepting-jobs")
            .compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        return Failed(NotAccepting(printer));
    }
    const bool stopped = OptionOf(dest.get(), "printer-state").toInt() == IPP_PSTATE_STOPPED;

    std::unique_ptr<cups_dinfo_t, FreeInfo> info(cupsCopyDestInfo(http.get(), dest.get()));
    if (!info) {
        return Failed(RequestFailure(session, server, m_limits, printer, cupsLastError()));
    }
    const RenderResult rendered =
        RenderSheetPdf(document, PaperOf(http.get(), dest.get(), info.get()));
    if (rendered.pdf.isEmpty()) {
        // The renderer's reason is a whole sentence of its own.
        return {HandOverResult::Outcome::Failed,
                QStringLiteral("%1 (Printer %2.)").arg(rendered.error, Quoted(printer))};
    }

    int jobId = 0;
    ipp_status_t status = cupsCreateDestJob(http.get(), dest.get(), info.get(), &jobId,
                                            "Tumblepick pick sheet", 0, nullptr);
    if (jobId <= 0 || !IsSuccess(status)) {
        return Failed(RequestFailure(session, server, m_limits, printer, cupsLastError()));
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
        const QString why = RequestFailure(session, server, m_limits, printer, cupsLastError());
        // A job left without its document would only wait in the queue; it is
        // cancelled so that pressing Print again cannot print the sheet twice.
        if (!session.timedOut) {
            cupsCancelDestJob(http.get(), dest.get(), jobId);
        }
        return Failed(why);
    }
    if (stopped) {
        return {HandOverResult::Outcome::Queued,
                QStringLiteral("The sheet is waiting in the queue of the printer %1, which is "
                               "stopped; it prints when the printer is started again.")
                    .arg(Quoted(printer))};
    }
    return {HandOverResult::Outcome::Printed, QString()};
}

} // namespace tumblepick
