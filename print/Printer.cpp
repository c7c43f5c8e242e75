#include "Printer.h"

#include "JobFollowing.h"
#include "WorkerPost.h"

#include <QMetaObject>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace tumblepick {
namespace {

// How long a Printer being destroyed waits for a hand-over still under way
// before it leaves the worker to finish on its own.
constexpr std::chrono::milliseconds FarewellWait{3000};

// One hand-over, shared by the Printer and its worker thread so that either
// side may outlive the other. The worker fills in the result; the Printer
// takes it on its own thread.
struct HandOverJob
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;     // guarded by mutex
    HandOverResult result; // guarded by mutex until done
    std::thread worker;    // touched on the Printer's thread only
    // The sheet as it was sent; set before the worker starts, then only read.
    std::optional<PrinterDocument> sheet;
    quint64 sentRevision = 0; // the document's revision when it was handed over
    std::chrono::steady_clock::time_point deadline; // when the destination's time is up
};

HandOverResult AskDestination(SheetDestination& destination, const PrinterDocument& document)
{
    try {
        return destination.HandOver(document);
    } catch (const std::exception& error) {
        return {HandOverKind::Unexpected, QString::fromLocal8Bit(error.what())};
    } catch (...) {
        return {HandOverKind::Unexpected, QString()};
    }
}

} // namespace

struct Printer::State
{
    std::shared_ptr<SheetDestination> destination;
    // Dropped when the Printer goes, so that a late worker tells nobody.
    std::shared_ptr<ReceiverLink> link;
    PrinterDocument document;
    std::shared_ptr<HandOverJob> inFlight;
    bool sendWhenFree = false; // EndDoc asked for a newer sheet while one was on its way
    std::unique_ptr<JobFollowing> following; // made with the Printer, which it tells
    // The sheet of the last hand-over, when it failed.
    std::optional<PrinterDocument> unprinted;

    // Runs on the worker thread: asks the destination and keeps the result
    // in the job.
    static void Run(const std::shared_ptr<HandOverJob>& job,
                    const std::shared_ptr<SheetDestination>& destination);

    // Runs on the Printer's thread once the worker is done; the first of the
    // posted call and WaitForHandOver to get here takes the result.
    static void Finish(Printer& printer, const std::shared_ptr<HandOverJob>& job);
};

void Printer::State::Run(const std::shared_ptr<HandOverJob>& job,
                         const std::shared_ptr<SheetDestination>& destination)
{
    HandOverResult result = AskDestination(*destination, *job->sheet);
    const std::lock_guard lock(job->mutex);
    job->result = std::move(result);
    job->done = true;
    job->finished.notify_all();
}

void Printer::State::Finish(Printer& printer, const std::shared_ptr<HandOverJob>& job)
{
    State& state = *printer.m_state;
    if (state.inFlight != job) {
        return;
    }
    if (job->worker.joinable()) {
        job->worker.join();
    }
    state.inFlight.reset();
    const HandOverResult result = job->result;
    // A sheet that may still print is not kept for another "&Print" either:
    // a second press could print it twice.
    if ((!result.IsFailure() || result.mayStillPrint) &&
        state.document.Revision() == job->sentRevision) {
        // Only the sheet that was sent is forgotten; one killed and written
        // anew while the hand-over ran stays pending.
        state.document.Clear();
    }
    // Still the sheet that was sent, neither forgotten above nor killed
    // meanwhile: another "&Print" can send it again.
    const bool sheetKept = state.document.Revision() == job->sentRevision;
    if (result.IsFailure()) {
        state.unprinted = std::move(job->sheet);
    } else {
        state.unprinted.reset();
    }
    // A newer sheet that "&Print" asked for meanwhile goes now, before the
    // user is told of the one before it.
    if (std::exchange(state.sendWhenFree, false)) {
        printer.EndDoc();
    }
    state.following->Follow(state.destination, result);
    if (result.kind == HandOverKind::Printed) {
        emit printer.SheetPrinted();
    } else if (result.kind == HandOverKind::Queued) {
        emit printer.SheetQueued(result);
    } else {
        emit printer.SheetNotPrinted(result, sheetKept);
    }
    emit printer.HandOverEnded();
}

Printer::Printer(std::unique_ptr<SheetDestination> destination, QObject* parent)
    : QObject(parent), m_state(std::make_unique<State>())
{
    if (!destination) {
        throw std::invalid_argument("a Printer needs a destination");
    }
    m_state->destination = std::move(destination);
    m_state->link = std::make_shared<ReceiverLink>(this);
    m_state->following = std::make_unique<JobFollowing>(
        this, [this](const JobNews& news) { emit JobNewsArrived(news); });
}

Printer::~Printer()
{
    // Following a printed sheet never holds up the end.
    m_state->following.reset();
    m_state->link->Drop();
    const std::shared_ptr<HandOverJob> job = m_state->inFlight;
    if (!job) {
        return;
    }
    // No one waits for the sheet any more: the destination ends its
    // hand-over and withdraws what it made of it, within this wait.
    m_state->destination->Abandon();
    std::unique_lock lock(job->mutex);
    const bool done = job->finished.wait_for(lock, FarewellWait, [&job] { return job->done; });
    lock.unlock();
    if (done) {
        job->worker.join();
    } else {
        // The worker holds its own share of the job, the destination, the
        // copy of the sheet and the link, and finds it dropped when it is done.
        job->worker.detach();
    }
}

void Printer::EndDoc()
{
    if (!m_state->document.IsPending()) {
        return;
    }
    if (m_state->inFlight) {
        // The sheet on its way is not sent twice; a newer one waits its turn.
        if (m_state->document.Revision() != m_state->inFlight->sentRevision) {
            m_state->sendWhenFree = true;
        }
        return;
    }
    auto job = std::make_shared<HandOverJob>();
    job->sentRevision = m_state->document.Revision();
    job->deadline = std::chrono::steady_clock::now() + m_state->destination->TimeLimit();
    // The worker gets a copy of the sheet: the pending one stays here
    // until the destination has taken it.
    job->sheet = m_state->document;
    try {
        job->worker = RunThenPost(
            m_state->link,
            [job, destination = m_state->destination] { State::Run(job, destination); },
            [this, job] { State::Finish(*this, job); });
    } catch (const std::system_error& error) {
        const HandOverResult failure{HandOverKind::Unexpected,
                                     QStringLiteral("No thread could be started to send it (%1).")
                                         .arg(QString::fromLocal8Bit(error.what()))};
        QMetaObject::invokeMethod(
            this, [this, failure] { emit SheetNotPrinted(failure, m_state->document.IsPending()); },
            Qt::QueuedConnection);
        return;
    }
    m_state->inFlight = std::move(job);
}

void Printer::KillDoc()
{
    m_state->sendWhenFree = false;
    if (!m_state->document.IsPending()) {
        return;
    }
    m_state->document.Clear();
}

bool Printer::IsHandingOver() const
{
    return m_state->inFlight != nullptr;
}

bool Printer::WaitForHandOver(int msecs)
{
    const std::shared_ptr<HandOverJob> job = m_state->inFlight;
    if (!job) {
        return true;
    }
    {
        std::unique_lock lock(job->mutex);
        if (!job->finished.wait_for(lock, std::chrono::milliseconds(std::max(0, msecs)),
                                    [&job] { return job->done; })) {
            return false;
        }
    }
    State::Finish(*this, job);
    return !IsHandingOver();
}

std::chrono::milliseconds Printer::HandOverTimeLeft() const
{
    if (!m_state->inFlight) {
        return std::chrono::milliseconds::zero();
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(
        m_state->inFlight->deadline - std::chrono::steady_clock::now());
    return std::max(left, std::chrono::milliseconds::zero());
}

PrinterDocument& Printer::Document()
{
    return m_state->document;
}

const PrinterDocument& Printer::Document() const
{
    return m_state->document;
}

const PrinterDocument* Printer::UnprintedSheet() const
{
    return m_state->unprinted ? &*m_state->unprinted : nullptr;
}

void Printer::SetJobFollowing(std::chrono::milliseconds followFor, std::chrono::milliseconds pause)
{
    m_state->following->SetLimits(followFor, pause);
}

} // namespace tumblepick
