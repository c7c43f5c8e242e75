#include "CupsDestination.h"

#include "CupsIpp.h"
#include "CupsJobFollower.h"
#include "CupsJobs.h"
#include "CupsPaper.h"
#include "CupsReasons.h"
#include "CupsSession.h"
#include "SheetRenderer.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>

namespace tumblepick {

// What Abandon reaches from the Printer's thread: the session of the
// hand-over under way, if any, and whether it is to end now.
struct CupsDestination::Abandoning
{
    std::mutex mutex;
    bool abandoned = false;         // guarded by mutex
    CupsSession* session = nullptr; // guarded by mutex
};

namespace {

namespace reasons = cups_reasons;
using Clock = CupsSession::Clock;
// A step that went through gives nothing; one that failed gives the failure.
using StepFailure = std::optional<HandOverResult>;

constexpr const char* JobTitle = "Tumblepick pick sheet";

struct FreeDest
{
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct FreeInfo
{
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

QString OptionOf(const cups_dest_t* dest, const char* name)
{
    return QString::fromUtf8(cupsGetOption(name, dest->num_options, dest->options));
}

// One hand-over, step by step, each step on the session's connection and
// within its time; the first step that fails ends it. A job made and not
// confirmed is then settled over a new connection.
class HandOverSteps
{
public:
    HandOverSteps(const CupsLimits& limits, const PrinterDocument& document,
                  CupsDestination::Abandoning& abandoning)
        : m_limits(limits), m_document(document), m_abandoning(abandoning), m_started(Clock::now()),
          m_session(m_started, m_started + Limit())
    {
        const std::lock_guard lock(m_abandoning.mutex);
        m_abandoning.session = &m_session;
        if (m_abandoning.abandoned) {
            m_session.Cut();
        }
    }

    ~HandOverSteps()
    {
        const std::lock_guard lock(m_abandoning.mutex);
        m_abandoning.session = nullptr;
    }

    HandOverSteps(const HandOverSteps&) = delete;
    HandOverSteps& operator=(const HandOverSteps&) = delete;

    HandOverResult Run()
    {
        for (const auto step :
             {&HandOverSteps::Connect, &HandOverSteps::FindDefault, &HandOverSteps::ReadPaper,
              &HandOverSteps::Render, &HandOverSteps::CreateJob, &HandOverSteps::SendDocument,
              &HandOverSteps::Confirm}) {
            if (const StepFailure failure = (this->*step)()) {
                return SettleLeftJob(*failure);
            }
        }
        HandOverResult taken{m_stopped ? HandOverKind::Queued : HandOverKind::Printed,
                             m_stopped ? reasons::WaitsInStoppedQueue(m_printer) : QString(),
                             m_printer};
        taken.jobId = m_takenJob;
        return taken;
    }

private:
    StepFailure Connect() { return m_session.Connect(m_limits.connectMs); }

    StepFailure FindDefault()
    {
        m_dest.reset(cupsGetNamedDest(m_session.Http(), nullptr, nullptr));
        if (!m_dest) {
            return m_session.FailureOf(CupsRequest::GetDefault, cupsLastError(), QString());
        }
        m_printer = QString::fromUtf8(m_dest->name);
        if (OptionOf(m_dest.get(), "printer-is-accepting-jobs")
                .compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            return HandOverResult{HandOverKind::NotAccepting, reasons::NotAccepting(m_printer),
                                  m_printer};
        }
        m_stopped = OptionOf(m_dest.get(), "printer-state").toInt() == IPP_PSTATE_STOPPED;
        return std::nullopt;
    }

    StepFailure ReadPaper()
    {
        m_info.reset(cupsCopyDestInfo(m_session.Http(), m_dest.get()));
        if (!m_info) {
            return m_session.FailureOf(CupsRequest::GetPrinterAttributes, cupsLastError(),
                                       m_printer);
        }
        m_paper = PaperOf(m_session.Http(), m_dest.get(), m_info.get());
        return std::nullopt;
    }

    StepFailure Render()
    {
        // A hand-over past its time makes no job; the program may be on its
        // way out and no longer waiting for this thread.
        if (m_session.PastDeadline()) {
            return m_session.TimedOut(CupsRequest::CreateJob, m_printer);
        }
        const RenderResult rendered = RenderSheetPdf(m_document, m_paper);
        if (rendered.pdf.isEmpty()) {
            return HandOverResult{HandOverKind::CannotRender,
                                  reasons::NotRendered(m_printer, rendered.error), m_printer};
        }
        m_pdf = rendered.pdf;
        return std::nullopt;
    }

    StepFailure CreateJob()
    {
        // From here on a job may exist, and settling it needs time of its own.
        m_session.EndBy(m_started + Limit() - std::chrono::milliseconds(m_limits.cleanupMs));
        if (m_session.PastDeadline()) {
            return m_session.TimedOut(CupsRequest::CreateJob, m_printer);
        }
        // A second early, as the scheduler's clock counts whole seconds.
        m_createSentAt = std::time(nullptr) - 1;
        const ipp_status_t status = cupsCreateDestJob(m_session.Http(), m_dest.get(), m_info.get(),
                                                      &m_jobId, JobTitle, 0, nullptr);
        if (m_jobId <= 0 || !IsSuccess(status)) {
            m_jobId = 0;
            return m_session.FailureOf(CupsRequest::CreateJob, cupsLastError(), m_printer);
        }
        return std::nullopt;
    }

    StepFailure SendDocument()
    {
        const bool started = cupsStartDestDocument(m_session.Http(), m_dest.get(), m_info.get(),
                                                   m_jobId, "Pick sheet", CUPS_FORMAT_PDF, 0,
                                                   nullptr, 1) == HTTP_STATUS_CONTINUE;
        const bool sent = started && cupsWriteRequestData(m_session.Http(), m_pdf.constData(),
                                                          static_cast<size_t>(m_pdf.size())) ==
                                         HTTP_STATUS_CONTINUE;
        if (sent) {
            m_documentSent = true;
            return std::nullopt;
        }
        // A scheduler that refuses the document mid-way says why in its
        // answer, which is read when there is one.
        if (started && !m_session.PastDeadline()) {
            const std::unique_ptr<ipp_t, FreeIpp> answer(
                cupsGetResponse(m_session.Http(), Resource().constData()));
            if (answer) {
                return m_session.FailureOf(CupsRequest::SendDocument,
                                           ippGetStatusCode(answer.get()), m_printer);
            }
        }
        return m_session.FailureOf(CupsRequest::SendDocument, IPP_STATUS_ERROR_INTERNAL, m_printer);
    }

    // The sheet is handed over only when the scheduler's answer to the whole
    // document has arrived and is a success; a missing answer is a failure
    // even when CUPS' last status still says success.
    StepFailure Confirm()
    {
        const std::unique_ptr<ipp_t, FreeIpp> answer(
            cupsGetResponse(m_session.Http(), Resource().constData()));
        if (!answer) {
            return m_session.FailureOf(CupsRequest::Confirm, IPP_STATUS_ERROR_INTERNAL, m_printer);
        }
        const ipp_status_t status = ippGetStatusCode(answer.get());
        if (!IsSuccess(status)) {
            return m_session.FailureOf(CupsRequest::Confirm, status, m_printer);
        }
        m_takenJob = m_jobId;
        m_jobId = 0; // complete: nothing left to withdraw
        return std::nullopt;
    }

    // A job made for the sheet and not confirmed is settled over a new
    // connection (the old one may be stalled or broken), so that pressing
    // Print again cannot print the sheet twice:
    // - the scheduler had the whole document and printed it: handed over;
    // - it is printing it now: it is left to finish, and the user told;
    // - it waits, without its document or with it: it is withdrawn.
    // When the answer to Create-Job was lost, the job is looked for: ours,
    // with the sheet's title, no document, made since Create-Job was sent.
    // A job that cannot be settled is named in the failure; when it may hold
    // the whole sheet, the failure says that it may still print.
    HandOverResult SettleLeftJob(HandOverResult failure)
    {
        if (m_jobId <= 0 && m_createSentAt == 0) {
            return failure;
        }
        CupsSession cleanup(m_started, CleanupDeadline());
        // Names a job that may remain; one with the whole sheet may print.
        const auto leaveNamed = [this, &failure](int jobId) {
            failure.jobLeft = jobId;
            failure.mayStillPrint = m_documentSent;
        };
        if (cleanup.Connect(m_limits.connectMs)) {
            leaveNamed(m_jobId);
            return failure;
        }
        QList<int> left{m_jobId};
        if (m_jobId <= 0) {
            left = EmptyJobsOf(cleanup.Http(), m_dest.get(), JobTitle, m_createSentAt);
        } else if (m_documentSent) {
            const int state = JobState(cleanup.Http(), m_dest.get(), m_jobId);
            if (state == IPP_JSTATE_COMPLETED) {
                return {HandOverKind::Printed, QString(), m_printer};
            }
            if (state == IPP_JSTATE_PROCESSING || state == 0) {
                leaveNamed(m_jobId);
                return failure;
            }
            if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED) {
                return failure;
            }
        }
        for (const int jobId : left) {
            if (cupsCancelDestJob(cleanup.Http(), m_dest.get(), jobId) != IPP_STATUS_OK) {
                leaveNamed(jobId);
            }
        }
        return failure;
    }

    std::chrono::milliseconds Limit() const { return std::chrono::milliseconds(m_limits.totalMs); }

    // Settling keeps within the hand-over's time; an abandoned hand-over
    // gets only the cleanup's own time from now, as the program is ending.
    Clock::time_point CleanupDeadline() const
    {
        const Clock::time_point end = m_started + Limit();
        if (!m_session.WasCut()) {
            return end;
        }
        return std::min(end, Clock::now() + std::chrono::milliseconds(m_limits.cleanupMs));
    }

    QByteArray Resource() const { return "/printers/" + m_printer.toUtf8(); }

    const CupsLimits& m_limits;
    const PrinterDocument& m_document;
    CupsDestination::Abandoning& m_abandoning;
    Clock::time_point m_started;
    CupsSession m_session;
    std::unique_ptr<cups_dest_t, FreeDest> m_dest;
    std::unique_ptr<cups_dinfo_t, FreeInfo> m_info;
    QString m_printer;
    bool m_stopped = false;
    PageGeometry m_paper;
    QByteArray m_pdf;
    bool m_documentSent = false;    // the whole PDF went out
    std::time_t m_createSentAt = 0; // when Create-Job went out, 0 before
    int m_jobId = 0;                // a job made and not yet completed
    int m_takenJob = 0;             // the job, once the scheduler has confirmed it
};

} // namespace

CupsDestination::CupsDestination(CupsLimits limits)
    : m_limits(limits), m_abandoning(std::make_shared<Abandoning>())
{
}

std::chrono::milliseconds CupsDestination::TimeLimit() const
{
    return std::chrono::milliseconds(m_limits.totalMs);
}

HandOverResult CupsDestination::HandOver(const PrinterDocument& document)
{
    return HandOverSteps(m_limits, document, *m_abandoning).Run();
}

void CupsDestination::Abandon()
{
    const std::lock_guard lock(m_abandoning->mutex);
    m_abandoning->abandoned = true;
    if (m_abandoning->session != nullptr) {
        m_abandoning->session->Cut();
    }
}

JobNews CupsDestination::FollowJob(const HandOverResult& accepted, const FollowControl& control)
{
    return FollowCupsJob(accepted, control);
}

} // namespace tumblepick
