// The printer service's following of a sheet a destination took, with the
// tests' fake destination following its jobs in memory: the news comes once,
// on the Printer's thread, for the job that was taken; a sheet that was not
// taken or has no job is not followed; following ends at its deadline; and
// destroying the Printer ends a following at once and tells nothing.

#include "FakeDestination.h"
#include "PickSheet.h"
#include "Printer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <memory>

using namespace tumblepick;
using namespace std::chrono_literals;
using tumblepick::test::SheetLog;

namespace {

// The sheets the log's destination takes go as job jobId (or fail), to the
// queue "Office".
std::unique_ptr<Printer> PrinterTaking(SheetLog& log, HandOverKind kind, int jobId, JobNews news)
{
    log.Answer(kind, QString(), QStringLiteral("Office"));
    log.TakeAsJob(jobId, std::move(news));
    return std::make_unique<Printer>(log.Destination());
}

// A following that looks until its control ends it, then tells of a job
// given up late.
JobNews LateNews()
{
    return {JobNewsKind::Aborted, 0, QString(), QStringLiteral("late"), {}};
}

void Send(Printer& printer)
{
    PrintHeader(printer.Document());
    PrintSet(printer.Document(), GameKind::Pick3, 1, Set{3, 1, 4});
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
    SheetLog log;
    const auto owned = PrinterTaking(
        log, taken, 31,
        JobNews{JobNewsKind::Stopped, 0, QStringLiteral("Office"), QStringLiteral("Jammed."), {}});
    Printer& printer = *owned;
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
    QCOMPARE(log.Followed(), 1);
    QCOMPARE(log.FollowedJob(), 31);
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
    SheetLog log;
    const auto owned =
        PrinterTaking(log, kind, jobId, JobNews{JobNewsKind::Aborted, 0, QString(), QString(), {}});
    Printer& printer = *owned;
    QSignalSpy news(&printer, &Printer::JobNewsArrived);
    QSignalSpy done(&printer, &Printer::HandOverEnded);
    Send(printer);
    QVERIFY(done.wait(test::HandOverWaitMs));
    QTest::qWait(200);
    QCOMPARE(log.Followed(), 0);
    QCOMPARE(news.size(), 0);
}

void JobFollowingTest::followingEndsAtItsDeadline()
{
    SheetLog log;
    const auto owned = PrinterTaking(log, HandOverKind::Printed, 31, {});
    log.FollowUntilEnded(LateNews());
    Printer& printer = *owned;
    printer.SetJobFollowing(600ms, 100ms);
    QSignalSpy news(&printer, &Printer::JobNewsArrived);
    Send(printer);
    QTRY_COMPARE_WITH_TIMEOUT(log.FollowingsEnded(), 1, 5000);
    QVERIFY2(log.LastFollowingMs() >= 550, qPrintable(QString::number(log.LastFollowingMs())));
    QTRY_COMPARE(news.size(), 1); // this fake has news once its time is up
}

void JobFollowingTest::destroyingThePrinterEndsFollowingAtOnce()
{
    SheetLog log;
    auto printer = PrinterTaking(log, HandOverKind::Printed, 31, {});
    log.FollowUntilEnded(LateNews());
    printer->SetJobFollowing(120s, 30s);
    QSignalSpy done(printer.get(), &Printer::HandOverEnded);
    Send(*printer);
    QVERIFY(done.wait(test::HandOverWaitMs));
    QTRY_COMPARE(log.Followed(), 1);
    QElapsedTimer clock;
    clock.start();
    printer.reset();
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    // The follower, in a pause of half a minute, ends at once, and its news
    // (the fake has some) goes nowhere.
    QTRY_COMPARE_WITH_TIMEOUT(log.FollowingsEnded(), 1, 5000);
    QVERIFY2(log.LastFollowingMs() < 3000, qPrintable(QString::number(log.LastFollowingMs())));
    QTest::qWait(100);
}

QTEST_MAIN(JobFollowingTest)
#include "JobFollowingTest.moc"
