// The printer service's following of a sheet a destination took, with a
// destination that follows its jobs in memory: the news comes once, on the
// Printer's thread, for the job that was taken; a sheet that was not taken
// or has no job is not followed; following ends at its deadline; and
// destroying the Printer ends a following at once and tells nothing.

#include "PickSheet.h"
#include "Printer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <memory>

using namespace tumblepick;
using namespace std::chrono_literals;

namespace {

struct Seen
{
    std::atomic<int> follows{0};
    std::atomic<int> ended{0};
    std::atomic<qint64> endedAfterMs{-1};
    std::atomic<int> jobId{0};
};

// Takes every sheet as job 31 (or fails it), and follows a job by looking
// until its control says to end; then answers with news, or none.
class FollowingDestination : public SheetDestination
{
public:
    FollowingDestination(std::shared_ptr<Seen> seen, HandOverResult answer, JobNews news)
        : m_seen(std::move(seen)), m_answer(std::move(answer)), m_news(std::move(news))
    {
    }
    HandOverResult HandOver(const PrinterDocument&) override { return m_answer; }
    JobNews FollowJob(const HandOverResult& accepted, const FollowControl& control) override
    {
        ++m_seen->follows;
        m_seen->jobId = accepted.jobId;
        QElapsedTimer clock;
        clock.start();
        if (m_news.IsNews()) {
            control.Pause();
            JobNews news = m_news;
            news.jobId = accepted.jobId;
            return news;
        }
        while (control.Pause()) {
        }
        m_seen->endedAfterMs = clock.elapsed();
        ++m_seen->ended;
        return {JobNewsKind::Aborted, accepted.jobId, accepted.printer, QStringLiteral("late")};
    }

private:
    std::shared_ptr<Seen> m_seen;
    HandOverResult m_answer;
    JobNews m_news;
};

HandOverResult Taken(HandOverKind kind, int jobId)
{
    HandOverResult result{kind, QString(), QStringLiteral("Office")};
    result.jobId = jobId;
    return result;
}

void Send(Printer& printer)
{
    PrintHeader(printer);
    PrintSet(printer, GameKind::Pick3, 1, Set{3, 1, 4});
    printer.EndDoc();
}

} // namespace

class JobFollowingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<JobNews>(); }
    void newsOfTheTakenJobComesOnce_data();
    void newsOfTheTakenJobComesOnce();
    void untakenOrJoblessSheetIsNotFollowed_data();
    void untakenOrJoblessSheetIsNotFollowed();
    void followingEndsAtItsDeadline();
    void destroyingThePrinterEndsFollowingAtOnce();
};

void JobFollowingTest::newsOfTheTakenJobComesOnce_data()
{
    QTest::addColumn<HandOverKind>("taken");
    QTest::newRow("printed") << HandOverKind::Printed;
    QTest::newRow("queued") << HandOverKind::Queued;
}

void JobFollowingTest::newsOfTheTakenJobComesOnce()
{
    QFETCH(HandOverKind, taken);
    auto seen = std::make_shared<Seen>();
    Printer printer(std::make_unique<FollowingDestination>(
        seen, Taken(taken, 31),
        JobNews{JobNewsKind::Stopped, 0, QStringLiteral("Office"), QStringLiteral("Jammed.")}));
    printer.SetJobFollowing(10s, 50ms);
    QSignalSpy news(&printer, &Printer::JobNewsArrived);
    Send(printer);
    QVERIFY(news.wait(5000));
    const JobNews told = news.first().first().value<JobNews>();
    QCOMPARE(told.kind, JobNewsKind::Stopped);
    QCOMPARE(told.jobId, 31);
    QCOMPARE(told.message, QStringLiteral("Jammed."));
    QTest::qWait(200);
    QCOMPARE(news.size(), 1);
    QCOMPARE(seen->follows.load(), 1);
}

void JobFollowingTest::untakenOrJoblessSheetIsNotFollowed_data()
{
    QTest::addColumn<HandOverKind>("kind");
    QTest::addColumn<int>("jobId");
    QTest::newRow("not taken") << HandOverKind::NotAccepting << 31;
    QTest::newRow("taken without a job") << HandOverKind::Printed << 0;
}

void JobFollowingTest::untakenOrJoblessSheetIsNotFollowed()
{
    QFETCH(HandOverKind, kind);
    QFETCH(int, jobId);
    auto seen = std::make_shared<Seen>();
    Printer printer(std::make_unique<FollowingDestination>(
        seen, Taken(kind, jobId), JobNews{JobNewsKind::Aborted, 0, QString(), QString()}));
    QSignalSpy news(&printer, &Printer::JobNewsArrived);
    QSignalSpy done(&printer, &Printer::HandOverEnded);
    Send(printer);
    QVERIFY(done.wait(5000));
    QTest::qWait(200);
    QCOMPARE(seen->follows.load(), 0);
    QCOMPARE(news.size(), 0);
}

void JobFollowingTest::followingEndsAtItsDeadline()
{
    auto seen = std::make_shared<Seen>();
    Printer printer(
        std::make_unique<FollowingDestination>(seen, Taken(HandOverKind::Printed, 31), JobNews{}));
    printer.SetJobFollowing(600ms, 100ms);
    QSignalSpy news(&printer, &Printer::JobNewsArrived);
    Send(printer);
    QTRY_COMPARE_WITH_TIMEOUT(seen->ended.load(), 1, 5000);
    QVERIFY2(seen->endedAfterMs >= 550, qPrintable(QString::number(seen->endedAfterMs)));
    QTRY_COMPARE(news.size(), 1); // this fake has news once its time is up
}

void JobFollowingTest::destroyingThePrinterEndsFollowingAtOnce()
{
    auto seen = std::make_shared<Seen>();
    auto printer = std::make_unique<Printer>(
        std::make_unique<FollowingDestination>(seen, Taken(HandOverKind::Printed, 31), JobNews{}));
    printer->SetJobFollowing(120s, 30s);
    QSignalSpy done(printer.get(), &Printer::HandOverEnded);
    Send(*printer);
    QVERIFY(done.wait(5000));
    QTRY_COMPARE(seen->follows.load(), 1);
    QElapsedTimer clock;
    clock.start();
    printer.reset();
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    // The follower, in a pause of half a minute, ends at once, and its news
    // (the fake has some) goes nowhere.
    QTRY_COMPARE_WITH_TIMEOUT(seen->ended.load(), 1, 5000);
    QVERIFY2(seen->endedAfterMs < 3000, qPrintable(QString::number(seen->endedAfterMs)));
    QTest::qWait(100);
}

QTEST_MAIN(JobFollowingTest)
#include "JobFollowingTest.moc"
