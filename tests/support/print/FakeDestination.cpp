/*
 * Keeps a test and the destinations it hands out working on one shared record. The test's calls
 * write the script (answers, hold, delay, news) under the mutex, and a hand-over or following
 * reads it on its own thread, records what happened and signals the one condition variable. The
 * waiting calls sleep on that same variable, so a test sees progress without polling. Destinations
 * own the record jointly with the log, so either may go first.
 */
#include "FakeDestination.h"

#include "SheetText.h"

#include <QElapsedTimer>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace tumblepick::test {

// One condition variable serves several different conditions, so a change is announced with
// notify_all and each waiter checks its own predicate again.
struct SheetLog::Shared
{
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    HandOverResult answer{HandOverKind::Printed};
    QList<HandOverResult> nextAnswers;
    bool held = false;
    std::chrono::milliseconds delay{0};
    std::chrono::milliseconds timeLimit = HandOverTimeLimit;
    std::optional<PageGeometry> renderFor;
    QList<QStringList> sheets;
    QList<QByteArray> pdfs;
    int finished = 0;
    bool destroyed = false;
    JobNews news;           // what following a taken sheet's job tells
    bool newsLater = false; // following waits for Release() before it tells
    bool followUntilEnded = false;
    int followed = 0;
    int followedJob = 0;
    int followingsEnded = 0;
    qint64 lastFollowingMs = -1;
};

namespace {

class FakeDestination final : public SheetDestination
{
public:
    explicit FakeDestination(std::shared_ptr<SheetLog::Shared> shared) : m_shared(std::move(shared))
    {
    }
    ~FakeDestination() override
    {
        {
            const std::lock_guard lock(m_shared->mutex);
            m_shared->destroyed = true;
        }
        m_shared->changed.notify_all();
    }

    HandOverResult HandOver(const PrinterDocument& document) override
    {
        std::unique_lock lock(m_shared->mutex);
        // Recorded and announced before the hold, so WaitForCalls(1) returns while this hand-over
        // is still held.
        m_shared->sheets.append(SheetText(document));
        m_shared->changed.notify_all();
        // The result of the wait is ignored: when the time runs out, the hand-over goes on as if
        // released.
        m_shared->changed.wait_for(lock, HandOverWait, [this] { return !m_shared->held; });
        // Chosen after the hold, so an answer set while the sheet is held still counts. With two
        // answers queued, three hand-overs get the first, the second and then the standing one.
        HandOverResult answer =
            m_shared->nextAnswers.isEmpty() ? m_shared->answer : m_shared->nextAnswers.takeFirst();
        const auto delay = m_shared->delay;
        // Delay and page are copied under the lock, because sleeping and rendering run without it
        // and the test can then read or steer the log meanwhile.
        const std::optional<PageGeometry> page = m_shared->renderFor;
        lock.unlock();
        std::this_thread::sleep_for(delay);
        if (page) {
            const RenderResult rendered = RenderSheetPdf(document, *page);
            if (rendered.pdf.isEmpty()) {
                // Replaces the whole result, printer and job included; a queued answer taken for
                // this sheet is used up all the same.
                answer = {HandOverKind::CannotRender, rendered.error};
            } else {
                // This lock must end with its block: the mutex is not recursive, and the hand-over
                // locks it again just below. The PDF is stored before finished rises, so a test
                // that sees the count finds the PDF too.
                const std::lock_guard pdfLock(m_shared->mutex);
                m_shared->pdfs.append(rendered.pdf);
            }
        }
        lock.lock();
        ++m_shared->finished;
        m_shared->changed.notify_all();
        return answer;
    }

    std::chrono::milliseconds TimeLimit() const override
    {
        const std::lock_guard lock(m_shared->mutex);
        return m_shared->timeLimit;
    }

    JobNews FollowJob(const HandOverResult& accepted, const FollowControl& control) override
    {
        std::unique_lock lock(m_shared->mutex);
        ++m_shared->followed;
        m_shared->followedJob = accepted.jobId;
        m_shared->changed.notify_all();
        m_shared->changed.wait_for(lock, HandOverWait, [this] { return !m_shared->newsLater; });
        if (m_shared->followUntilEnded) {
            // Pausing can last long, and holding the mutex through it would block the log's
            // readers and setters. The clock starts here, so a wait for Release() is not part of
            // the measured time.
            lock.unlock();
            QElapsedTimer clock;
            clock.start();
            while (control.Pause()) {
            }
            lock.lock();
            m_shared->lastFollowingMs = clock.elapsed();
            ++m_shared->followingsEnded;
            m_shared->changed.notify_all();
        }
        // Copied only now, so news set during the wait is what gets told. Job and printer come
        // from the accepted result, whatever the script put there.
        JobNews news = m_shared->news;
        news.jobId = accepted.jobId;
        news.printer = accepted.printer;
        return news;
    }

private:
    std::shared_ptr<SheetLog::Shared> m_shared;
};

} // namespace

SheetLog::SheetLog() : m_shared(std::make_shared<Shared>()) {}

std::unique_ptr<SheetDestination> SheetLog::Destination() const
{
    return std::make_unique<FakeDestination>(m_shared);
}

std::unique_ptr<SheetDestination> SheetLog::NothingSent()
{
    // The local log ends on return, but the destination keeps the shared record alive.
    SheetLog log;
    log.Answer(HandOverKind::Unexpected, QStringLiteral("nothing is sent from a test"));
    return log.Destination();
}

void SheetLog::Answer(HandOverKind kind, const QString& message, const QString& printer)
{
    const std::lock_guard lock(m_shared->mutex);
    // Overwrites the job number as well, so TakeAsJob must be called after Answer, not before.
    m_shared->answer = {kind, message, printer};
}

void SheetLog::AnswerNext(const QList<HandOverResult>& answers)
{
    const std::lock_guard lock(m_shared->mutex);
    // Replaces the list, dropping answers not yet taken.
    m_shared->nextAnswers = answers;
}

void SheetLog::TakeAsJob(int jobId, JobNews news)
{
    const std::lock_guard lock(m_shared->mutex);
    m_shared->answer.jobId = jobId;
    m_shared->news = std::move(news);
}

void SheetLog::NewsLater()
{
    const std::lock_guard lock(m_shared->mutex);
    m_shared->newsLater = true;
}

void SheetLog::FollowUntilEnded(JobNews news)
{
    const std::lock_guard lock(m_shared->mutex);
    // Stays set for later followings; no call on the log clears it.
    m_shared->followUntilEnded = true;
    m_shared->news = std::move(news);
}

void SheetLog::HoldBack()
{
    const std::lock_guard lock(m_shared->mutex);
    m_shared->held = true;
}

void SheetLog::Release()
{
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->held = false;
        m_shared->newsLater = false;
    }
    m_shared->changed.notify_all();
}

void SheetLog::SetDelay(std::chrono::milliseconds delay)
{
    const std::lock_guard lock(m_shared->mutex);
    m_shared->delay = delay;
}

void SheetLog::SetTimeLimit(std::chrono::milliseconds limit)
{
    const std::lock_guard lock(m_shared->mutex);
    m_shared->timeLimit = limit;
}

void SheetLog::RenderFor(const PageGeometry& page)
{
    const std::lock_guard lock(m_shared->mutex);
    m_shared->renderFor = page;
}

QList<QStringList> SheetLog::Sheets() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->sheets;
}

int SheetLog::Calls() const
{
    const std::lock_guard lock(m_shared->mutex);
    return static_cast<int>(m_shared->sheets.size());
}

int SheetLog::Finished() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->finished;
}

bool SheetLog::Destroyed() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->destroyed;
}

int SheetLog::Followed() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->followed;
}

int SheetLog::FollowedJob() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->followedJob;
}

int SheetLog::FollowingsEnded() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->followingsEnded;
}

qint64 SheetLog::LastFollowingMs() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->lastFollowingMs;
}

QList<QByteArray> SheetLog::Pdfs() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->pdfs;
}

bool SheetLog::WaitForCalls(int count, int msecs) const
{
    std::unique_lock lock(m_shared->mutex);
    // Counts from the log's start, not from this call: with one sheet already recorded, waiting
    // for 2 needs just one more.
    return m_shared->changed.wait_for(lock, std::chrono::milliseconds(msecs),
                                      [&] { return m_shared->sheets.size() >= count; });
}

bool SheetLog::WaitForDestroyed(int msecs) const
{
    std::unique_lock lock(m_shared->mutex);
    return m_shared->changed.wait_for(lock, std::chrono::milliseconds(msecs),
                                      [&] { return m_shared->destroyed; });
}

} // namespace tumblepick::test
