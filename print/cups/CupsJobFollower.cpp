#include "CupsJobFollower.h"

#include "CupsIpp.h"
#include "CupsSession.h"

#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cups/cups.h>
#include <optional>

namespace tumblepick {
namespace {

struct JobSeen
{
    int state = 0; // 0: not told
    QStringList reasons;
    QString message;
    bool processed = false; // the printer has had it
};

struct PrinterSeen
{
    QStringList reasons;
    QString message;
};

QString PrinterUri(const QString& printer)
{
    char uri[1024];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", printer.toUtf8().constData());
    return QString::fromUtf8(uri);
}

ipp_t* Request(ipp_op_t operation, const QString& printer)
{
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 PrinterUri(printer).toUtf8().constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return request;
}

QStringList Keywords(ipp_t* answer, const char* name)
{
    QStringList words;
    if (ipp_attribute_t* attr = ippFindAttribute(answer, name, IPP_TAG_KEYWORD)) {
        for (int i = 0; i < ippGetCount(attr); ++i) {
            words << QString::fromUtf8(ippGetString(attr, i, nullptr));
        }
    }
    return words;
}

QString Text(ipp_t* answer, const char* name)
{
    ipp_attribute_t* attr = ippFindAttribute(answer, name, IPP_TAG_ZERO);
    const char* text = attr ? ippGetString(attr, 0, nullptr) : nullptr;
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

JobSeen LookAtJob(http_t* http, const QString& printer, int jobId)
{
    ipp_t* request = Request(IPP_OP_GET_JOB_ATTRIBUTES, printer);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    static constexpr const char* Wanted[] = {"job-state", "job-state-reasons",
                                             "job-printer-state-message", "time-at-processing"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr,
                  Wanted);
    const IppAnswer answer(cupsDoRequest(http, request, "/"));
    JobSeen seen;
    if (!Answered(answer.get())) {
        return seen;
    }
    if (ipp_attribute_t* state = ippFindAttribute(answer.get(), "job-state", IPP_TAG_ENUM)) {
        seen.state = ippGetInteger(state, 0);
    }
    seen.reasons = Keywords(answer.get(), "job-state-reasons");
    seen.message = Text(answer.get(), "job-printer-state-message");
    ipp_attribute_t* processing =
        ippFindAttribute(answer.get(), "time-at-processing", IPP_TAG_INTEGER);
    seen.processed = processing && ippGetInteger(processing, 0) > 0;
    return seen;
}

PrinterSeen LookAtPrinter(http_t* http, const QString& printer)
{
    ipp_t* request = Request(IPP_OP_GET_PRINTER_ATTRIBUTES, printer);
    static constexpr const char* Wanted[] = {"printer-state-reasons", "printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                  Wanted);
    const IppAnswer answer(cupsDoRequest(http, request, "/"));
    PrinterSeen seen;
    if (Answered(answer.get())) {
        seen.reasons = Keywords(answer.get(), "printer-state-reasons");
        seen.message = Text(answer.get(), "printer-state-message");
    }
    return seen;
}

bool HasReason(const QStringList& reasons, const char* prefix)
{
    return std::any_of(reasons.begin(), reasons.end(), [prefix](const QString& reason) {
        return reason.startsWith(QLatin1String(prefix));
    });
}

// A printer reason that keeps jobs from moving: one of error severity (no
// suffix, or -error), or a printer that reports itself offline. Warnings and
// reports (toner low, ...) do not stop a job; a stopped queue ("paused") is
// told when the queue takes the sheet, and a printer on its way to a stop,
// or finishing the job before, is still moving.
bool KeepsJobsWaiting(const QString& reason)
{
    if (reason.startsWith(QLatin1String("offline")))
        return true;
    if (reason.endsWith(QLatin1String("-warning")) || reason.endsWith(QLatin1String("-report")))
        return false;
    static const QStringList moving{QStringLiteral("none"), QStringLiteral("paused"),
                                    QStringLiteral("moving-to-paused"),
                                    QStringLiteral("cups-waiting-for-job-completed"),
                                    QStringLiteral("processing-to-stop-point")};
    return !reason.isEmpty() && !moving.contains(reason);
}

// A job reason that says a job waits for something other than its turn.
bool KeepsTheJobWaiting(const QString& reason)
{
    static const QStringList moving{
        QStringLiteral("none"), QStringLiteral("job-incoming"), QStringLiteral("job-queued"),
        QStringLiteral("job-data-insufficient"), QStringLiteral("job-transforming"),
        QStringLiteral("job-printing"), QStringLiteral("job-queued-for-marker"),
        QStringLiteral("processing-to-stop-point"), QStringLiteral("job-streaming"),
        QStringLiteral("job-fetchable"), QStringLiteral("job-interpreting"),
        QStringLiteral("job-spooling"),
        // a stopped queue: told when the queue took the sheet
        QStringLiteral("printer-stopped"), QStringLiteral("printer-stopped-partly")};
    return !reason.isEmpty() && !moving.contains(reason);
}

QString FirstOf(const QStringList& reasons, bool (*keeps)(const QString&))
{
    const auto found = std::find_if(reasons.begin(), reasons.end(), keeps);
    return found != reasons.end() ? *found : QString();
}

// What a follower remembers from one look to the next: a backend that gives
// up on an offline printer takes the printer's word with it when it ends,
// and a reason counts only once it has lasted.
struct Remembered
{
    QString message;       // the printer's last word while the job was on its way
    QString printerReason; // why the printer kept it waiting, last seen
    QString waitingFor;    // the reason that has lasted since waitingSince
    FollowControl::Clock::time_point waitingSince{};
};

// A reason that may pass by itself (a printer being connected to, a job
// waiting its turn for something) is news once it has lasted this long.
constexpr std::chrono::seconds LastingWait{10};

struct News
{
    JobNewsKind kind = JobNewsKind::None;
    QString reason;
};

// What the job's state, and its printer's, say to the user; None while it
// is on its way or when it is done with quietly.
News NewsOf(const JobSeen& job, const PrinterSeen& printer, Remembered& remembered)
{
    switch (job.state) {
    case IPP_JSTATE_STOPPED:
        return {JobNewsKind::Stopped, {}};
    case IPP_JSTATE_ABORTED:
        return {JobNewsKind::Aborted, {}};
    case IPP_JSTATE_CANCELED:
        // This program never cancels a job it follows; the scheduler says
        // "job-canceled-by-user" whoever cancelled it.
        return {JobNewsKind::Cancelled, {}};
    case IPP_JSTATE_HELD:
        if (HasReason(job.reasons, "cups-held-for-authentication"))
            return {JobNewsKind::HeldForLogin, {}};
        // Held until the printer is tried again: a backend gave up on it.
        if (HasReason(job.reasons, "resources-are-not-ready")) {
            return {JobNewsKind::Waiting, remembered.printerReason.isEmpty()
                                              ? QStringLiteral("resources-are-not-ready")
                                              : remembered.printerReason};
        }
        return {JobNewsKind::Held, job.reasons.value(0)};
    case IPP_JSTATE_PENDING:
    case IPP_JSTATE_PROCESSING: {
        if (HasReason(printer.reasons, "media-needed") ||
            HasReason(printer.reasons, "media-empty")) {
            return {JobNewsKind::NeedsPaper, {}};
        }
        // A job back in a stopped queue after the printer had it was stopped
        // by the printer; one that has waited there from the start was told
        // as waiting when the queue took it.
        if (job.state == IPP_JSTATE_PENDING && job.processed &&
            HasReason(job.reasons, "printer-stopped")) {
            return {JobNewsKind::Stopped, {}};
        }
        const QString printerReason = FirstOf(printer.reasons, KeepsJobsWaiting);
        if (!printerReason.isEmpty())
            remembered.printerReason = printerReason;
        if (printerReason.startsWith(QLatin1String("offline")))
            return {JobNewsKind::Waiting, printerReason};
        const QString waitingFor =
            printerReason.isEmpty() ? FirstOf(job.reasons, KeepsTheJobWaiting) : printerReason;
        const auto now = FollowControl::Clock::now();
        if (waitingFor.isEmpty()) {
            remembered.waitingFor.clear();
        } else if (waitingFor != remembered.waitingFor) {
            remembered.waitingFor = waitingFor;
            remembered.waitingSince = now;
        } else if (now - remembered.waitingSince >= LastingWait) {
            return {JobNewsKind::Waiting, waitingFor};
        }
        return {};
    }
    default:
        return {};
    }
}

bool IsDoneWith(int state)
{
    return state >= IPP_JSTATE_CANCELED;
}

// A connection to the scheduler that cannot be made within this time is
// tried again at the next look.
constexpr int ConnectMs = 5000;

} // namespace

JobNews FollowCupsJob(const HandOverResult& accepted, const FollowControl& control)
{
    if (accepted.jobId <= 0 || accepted.printer.isEmpty()) {
        return {};
    }
    // The session asks for no password, and its waits end at the
    // following's deadline or its stop.
    std::optional<CupsSession> session;
    Remembered remembered;
    while (!control.ShouldEnd()) {
        if (!session) {
            session.emplace(CupsSession::Clock::now(), control.Deadline(),
                            [&control] { return control.ShouldEnd(); });
            if (session->Connect(ConnectMs)) {
                session.reset();
            }
        }
        if (session) {
            const JobSeen job = LookAtJob(session->Http(), accepted.printer, accepted.jobId);
            if (job.state == 0) {
                // Asked again over a new connection at the next look.
                session.reset();
            } else {
                const PrinterSeen printer = LookAtPrinter(session->Http(), accepted.printer);
                // The job's own copy of the printer's word first: the
                // printer's may be about another job by now.
                const QString said = job.message.isEmpty() ? printer.message : job.message;
                if (!said.isEmpty() && job.state == IPP_JSTATE_PROCESSING)
                    remembered.message = said;
                const News news = NewsOf(job, printer, remembered);
                if (news.kind != JobNewsKind::None) {
                    QString message = news.kind == JobNewsKind::NeedsPaper ? printer.message : said;
                    if (message.isEmpty() && news.kind == JobNewsKind::Waiting)
                        message = remembered.message;
                    return {news.kind, accepted.jobId, accepted.printer, message, news.reason};
                }
                if (IsDoneWith(job.state)) {
                    return {};
                }
            }
        }
        if (!control.Pause()) {
            break;
        }
    }
    return {};
}

} // namespace tumblepick
