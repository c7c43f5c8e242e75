/*
 * Asks the scheduler about one job again and again until there is something to tell the user, the
 * job has ended, or the control calls a halt. Each look reads the job and then its printer over
 * the same connection, and NewsOf weighs the two answers together, since a lack of paper shows on
 * the printer and not on the job. The first piece of news ends the following. A look that brings
 * no job state drops the connection, and the next one connects anew. The control's deadline and
 * stop reach into the network waits through MsLeft and KeepWaiting.
 */
#include "CupsJobFollower.h"

#include "CupsIpp.h"

#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cups/cups.h>
#include <memory>

namespace tumblepick {
namespace {

struct JobSeen
{
    // Zero is free to mean this because the IPP job states start at 3 (pending).
    int state = 0; // 0: not told
    QStringList reasons;
    QString message;
    bool processed = false; // the printer has had it
};

// Both fields stay empty when the printer could not be asked, so NewsOf then judges by the job
// alone.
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

// Starts a request with the attributes both looks share. IPP wants the target URI right after the
// charset and language that ippNewRequest puts in, so callers add theirs, such as job-id,
// afterwards. cupsDoRequest frees the request, so nobody here deletes it.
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

// Matches a value of whatever type, because a message may come as text with or without a language.
// A missing attribute gives an empty string.
QString Text(ipp_t* answer, const char* name)
{
    ipp_attribute_t* attr = ippFindAttribute(answer, name, IPP_TAG_ZERO);
    const char* text = attr ? ippGetString(attr, 0, nullptr) : nullptr;
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

// A failed or refused request leaves state at 0, which the caller takes as a sign to reconnect.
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
    // Until the printer starts on the job this time has no integer value, so the lookup finds
    // nothing and processed stays false.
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

// Compares only the start, since printer reasons may carry a severity: "media-empty" also matches
// "media-empty-error" and "media-empty-warning".
bool HasReason(const QStringList& reasons, const char* prefix)
{
    return std::any_of(reasons.begin(), reasons.end(), [prefix](const QString& reason) {
        return reason.startsWith(QLatin1String(prefix));
    });
}

// What the job's state, and its printer's, say to the user; None while it
// is on its way or when it is done with quietly.
JobNewsKind NewsOf(const JobSeen& job, const PrinterSeen& printer)
{
    switch (job.state) {
    case IPP_JSTATE_STOPPED:
        return JobNewsKind::Stopped;
    case IPP_JSTATE_ABORTED:
        return JobNewsKind::Aborted;
    case IPP_JSTATE_CANCELED:
        // Cancelled by its owner, who knows.
        return HasReason(job.reasons, "job-canceled-by-user") ? JobNewsKind::None
                                                              : JobNewsKind::Cancelled;
    case IPP_JSTATE_HELD:
        return HasReason(job.reasons, "cups-held-for-authentication") ? JobNewsKind::HeldForLogin
                                                                      : JobNewsKind::None;
    case IPP_JSTATE_PENDING:
    case IPP_JSTATE_PROCESSING:
        // Paper comes before the stopped test, so a printer that stopped because it ran out is
        // reported as needing paper. The reasons are the printer's, so they also apply to a job
        // that is still pending.
        if (HasReason(printer.reasons, "media-needed") ||
            HasReason(printer.reasons, "media-empty")) {
            return JobNewsKind::NeedsPaper;
        }
        // A job back in a stopped queue after the printer had it was stopped
        // by the printer; one that has waited there from the start was told
        // as waiting when the queue took it.
        if (job.state == IPP_JSTATE_PENDING && job.processed &&
            HasReason(job.reasons, "printer-stopped")) {
            return JobNewsKind::Stopped;
        }
        return JobNewsKind::None;
    default:
        return JobNewsKind::None;
    }
}

// Relies on the order of the IPP states: cancelled (7), aborted (8) and completed (9) are final,
// while stopped (6) and those below can still change.
bool IsDoneWith(int state)
{
    return state >= IPP_JSTATE_CANCELED;
}

// libcups calls this each time a wait on the connection times out; 0 gives up the request, 1 waits
// for another period.
int KeepWaiting(http_t*, void* data)
{
    return static_cast<const FollowControl*>(data)->ShouldEnd() ? 0 : 1;
}

// Bounds one connection attempt: with 12000 ms to the deadline it gives 5000, with 800 it gives
// 800, and past the deadline 0. Clamping before the cast keeps a distant deadline from overflowing
// int.
int MsLeft(const FollowControl& control)
{
    using namespace std::chrono;
    const auto left =
        duration_cast<milliseconds>(control.Deadline() - FollowControl::Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 5000));
}

struct CloseHttp
{
    void operator()(http_t* http) const { httpClose(http); }
};

// A scheduler that wants a login to show a job gets none: CUPS would
// otherwise ask for a password on the terminal. The callback belongs to this
// thread.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*)
{
    return nullptr;
}

} // namespace

JobNews FollowCupsJob(const HandOverResult& accepted, const FollowControl& control)
{
    // Without a job number and a queue name there is nothing to ask about, so no connection is
    // made.
    if (accepted.jobId <= 0 || accepted.printer.isEmpty()) {
        return {};
    }
    cupsSetPasswordCB2(NoPassword, nullptr);
    std::unique_ptr<http_t, CloseHttp> http;
    while (!control.ShouldEnd()) {
        if (!http) {
            http.reset(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(),
                                    1, MsLeft(control), nullptr));
            if (http) {
                // Wakes KeepWaiting every quarter of a second, so a stop is noticed soon even
                // while the scheduler is silent. The connection keeps a pointer to control, which
                // outlives it because http is local to this call.
                httpSetTimeout(http.get(), 0.25, KeepWaiting, const_cast<FollowControl*>(&control));
            }
        }
        if (http) {
            const JobSeen job = LookAtJob(http.get(), accepted.printer, accepted.jobId);
            if (job.state == 0) {
                // Asked again over a new connection at the next look.
                http.reset();
            } else {
                const PrinterSeen printer = LookAtPrinter(http.get(), accepted.printer);
                const JobNewsKind kind = NewsOf(job, printer);
                if (kind != JobNewsKind::None) {
                    // A lack of paper was read from the printer, so its message explains it; for
                    // other news the job's own message goes first and the printer's fills in when
                    // that is empty.
                    const QString message = kind == JobNewsKind::NeedsPaper || job.message.isEmpty()
                                                ? printer.message
                                                : job.message;
                    return {kind, accepted.jobId, accepted.printer, message};
                }
                // Tested after NewsOf, so that an aborted or cancelled job is reported before its
                // final state ends the loop without news.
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
