// A sheet a queue took is followed to the paper through a private CUPS
// scheduler whose backend is told, job by job, to fail, to stop the queue,
// to hold the job, to find the printer offline, to run out of paper or to
// hang, and whose jobs are cancelled by their owner or by another user: the
// printer service tells once what became of the sheet, with the printer's
// own message and the job's number, says nothing of a job that completes or
// is still printing when following ends, and ends the following at once
// when it goes.

#include "CupsDestination.h"
#include "CupsJobFollower.h"
#include "PickSheet.h"
#include "Printer.h"
#include "PrivateCups.h"
#include "ReportSpy.h"
#include "TestWaits.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <thread>

using namespace tumblepick;
using tumblepick::test::HandOverWaitMs;
using namespace std::chrono_literals;
using tumblepick::test::PrivateCups;
using tumblepick::test::ReportSpy;

Q_DECLARE_METATYPE(tumblepick::JobNewsKind)

namespace {

// Short enough for a test, long enough for a loaded machine to see a backend
// fail; the pause between looks is short too.
constexpr std::chrono::milliseconds FollowFor = 20s;
constexpr std::chrono::milliseconds LookEvery = 200ms;

void WriteSheet(Printer& printer)
{
    PrintHeader(printer.Document());
    PrintSet(printer.Document(), GameKind::Pick4, 1, Set{4, 0, 2, 7});
}

} // namespace

class CupsFollowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void completedOrStillPrintingSaysNothing_data();
    void completedOrStillPrintingSaysNothing();
    void leavingEndsTheFollowingAtOnce();
    // Last, as a printer out of paper says so until its next job.
    void printerWordIsToldOnce_data();
    void printerWordIsToldOnce();

private:
    // Tells the backend what to do with the next jobs.
    void BackendDoes(const QByteArray& what);
    // Sends a sheet and waits until the queue has taken it, printing or
    // waiting; returns its job.
    int SendTaken(Printer& printer);

    std::unique_ptr<PrivateCups> m_cups;
};

void CupsFollowTest::initTestCase()
{
    qRegisterMetaType<JobNews>();
    QString why;
    m_cups = PrivateCups::Started(&why);
    QVERIFY2(m_cups, qPrintable(why));
}

void CupsFollowTest::cleanupTestCase()
{
    if (m_cups) {
        QVERIFY2(m_cups->Stop(), qPrintable(m_cups->Error()));
    }
}

// Each case leaves the queue running and empty for the next.
void CupsFollowTest::cleanup()
{
    BackendDoes(QByteArray());
    m_cups->Admin(QStringLiteral("lpadmin"),
                  {QStringLiteral("-p"), QStringLiteral("tumblesheet"), QStringLiteral("-o"),
                   QStringLiteral("printer-error-policy=abort-job")});
    m_cups->Admin(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("-x")});
    m_cups->Admin(QStringLiteral("cupsenable"), {QStringLiteral("tumblesheet")});
}

void CupsFollowTest::BackendDoes(const QByteArray& what)
{
    QFile file(m_cups->Dir() + QStringLiteral("/backend-does"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(what + '\n');
}

int CupsFollowTest::SendTaken(Printer& printer)
{
    ReportSpy reports(&printer);
    WriteSheet(printer);
    printer.EndDoc();
    if (!reports.Wait(HandOverWaitMs) || !reports.notPrinted.isEmpty()) {
        return 0;
    }
    // The queue's newest job is the sheet's.
    const QString jobs =
        m_cups->Query(QStringLiteral("lpstat"),
                      {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")});
    int newest = 0;
    for (const QString& line : jobs.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        newest = std::max(newest, line.section(QLatin1Char(' '), 0, 0).section('-', -1).toInt());
    }
    return newest;
}

void CupsFollowTest::printerWordIsToldOnce_data()
{
    QTest::addColumn<QByteArray>("backend");
    QTest::addColumn<bool>("retry");       // the queue's error policy is retry-job
    QTest::addColumn<QString>("cancelAs"); // who cancels the job meanwhile, if anyone
    QTest::addColumn<JobNewsKind>("kind");
    QTest::addColumn<QString>("message"); // the printer's word; null: whatever it is
    QTest::addColumn<QString>("reason");  // why it waits; null: whatever it is
    const QString any;
    const QString nobody;
    QTest::newRow("backend fails: aborted")
        << QByteArray("fail The fuser is too hot") << false << nobody << JobNewsKind::Aborted
        << QStringLiteral("The fuser is too hot") << QString();
    QTest::newRow("backend stops the queue: stopped")
        << QByteArray("stop Paper jam in tray 2") << false << nobody << JobNewsKind::Stopped
        << QStringLiteral("Paper jam in tray 2") << QString();
    QTest::newRow("backend wants a login: held")
        << QByteArray("login The printer wants your password") << false << nobody
        << JobNewsKind::HeldForLogin << QStringLiteral("The printer wants your password")
        << QString();
    QTest::newRow("backend holds the job")
        << QByteArray("hold The printer wants a PIN") << false << nobody << JobNewsKind::Held
        << QStringLiteral("The printer wants a PIN") << QStringLiteral("job-hold-until-specified");
    QTest::newRow("printer offline, tried again later")
        << QByteArray("offline The printer is switched off") << true << nobody
        << JobNewsKind::Waiting << QStringLiteral("The printer is switched off")
        << QStringLiteral("offline-report");
    // Its backend gives up before a look can see the printer's word.
    QTest::newRow("printer unplugged, tried again later")
        << QByteArray("unplugged Printer not found") << true << nobody << JobNewsKind::Waiting
        << any << any;
    // A reason that may pass by itself is told once it has lasted.
    QTest::newRow("printer never connected")
        << QByteArray("connecting 60") << false << nobody << JobNewsKind::Waiting
        << QStringLiteral("Connecting to printer") << QStringLiteral("connecting-to-device");
    QTest::newRow("cancelled by its owner") << QByteArray("hang 60") << false << QStringLiteral("-")
                                            << JobNewsKind::Cancelled << any << QString();
    QTest::newRow("cancelled by another user")
        << QByteArray("hang 60") << false << QStringLiteral("nobody") << JobNewsKind::Cancelled
        << any << QString();
    QTest::newRow("printer out of paper")
        << QByteArray("paper 30") << false << nobody << JobNewsKind::NeedsPaper
        << QStringLiteral("Tray 1 is empty") << QString();
}

void CupsFollowTest::printerWordIsToldOnce()
{
    QFETCH(QByteArray, backend);
    QFETCH(bool, retry);
    QFETCH(QString, cancelAs);
    QFETCH(JobNewsKind, kind);
    QFETCH(QString, message);
    QFETCH(QString, reason);
    BackendDoes(backend);
    if (retry) {
        QVERIFY2(
            m_cups->Admin(QStringLiteral("lpadmin"),
                          {QStringLiteral("-p"), QStringLiteral("tumblesheet"),
                           QStringLiteral("-o"), QStringLiteral("printer-error-policy=retry-job")}),
            qPrintable(m_cups->Error()));
    }
    Printer printer(std::make_unique<CupsDestination>());
    printer.SetJobFollowing(FollowFor, LookEvery);
    QSignalSpy news(&printer, &Printer::JobNewsArrived);
    QElapsedTimer clock;
    clock.start();
    const int job = SendTaken(printer);
    QVERIFY(job > 0);
    if (!cancelAs.isEmpty()) {
        QTest::qWait(500);
        QStringList arguments{QStringLiteral("tumblesheet-%1").arg(job)};
        if (cancelAs != QLatin1String("-"))
            arguments = QStringList{QStringLiteral("-U"), cancelAs} + arguments;
        QVERIFY2(m_cups->Admin(QStringLiteral("cancel"), arguments), qPrintable(m_cups->Error()));
    }

    QVERIFY2(news.wait(25000), "no news of the job");
    const JobNews told = news.first().first().value<JobNews>();
    QCOMPARE(told.kind, kind);
    QCOMPARE(told.jobId, job);
    QCOMPARE(told.printer, QStringLiteral("tumblesheet"));
    if (!message.isNull())
        QCOMPARE(told.message, message);
    if (!reason.isNull())
        QCOMPARE(told.reason, reason);
    // Within the half minute a person waits before wondering.
    QVERIFY2(clock.elapsed() < 25000, qPrintable(QString::number(clock.elapsed())));
    // Once: following that job has ended.
    QTest::qWait(static_cast<int>(LookEvery.count()) * 5);
    QCOMPARE(news.size(), 1);
}

void CupsFollowTest::completedOrStillPrintingSaysNothing_data()
{
    QTest::addColumn<QByteArray>("backend");
    QTest::addColumn<bool>("queueStopped");
    QTest::newRow("printed") << QByteArray() << false;
    QTest::newRow("still printing when following ends") << QByteArray("hang 60") << false;
    // The user heard that it waits when the queue took it.
    QTest::newRow("waiting in a stopped queue") << QByteArray() << true;
}

void CupsFollowTest::completedOrStillPrintingSaysNothing()
{
    QFETCH(QByteArray, backend);
    QFETCH(bool, queueStopped);
    BackendDoes(backend);
    if (queueStopped) {
        QVERIFY2(m_cups->Admin(QStringLiteral("cupsdisable"), {QStringLiteral("tumblesheet")}),
                 qPrintable(m_cups->Error()));
    }
    Printer printer(std::make_unique<CupsDestination>());
    const auto shortly = 3s;
    printer.SetJobFollowing(shortly, LookEvery);
    QSignalSpy news(&printer, &Printer::JobNewsArrived);
    const int job = SendTaken(printer);
    QVERIFY(job > 0);
    QTest::qWait(static_cast<int>(std::chrono::milliseconds(shortly).count()) + 3000);
    const JobNews told = news.isEmpty() ? JobNews{} : news.first().first().value<JobNews>();
    QVERIFY2(news.isEmpty(),
             qPrintable(
                 QStringLiteral("told %1: %2").arg(static_cast<int>(told.kind)).arg(told.message)));
}

// A follower left in the middle of a hanging job ends as soon as it is
// stopped, never waiting out its time; the Printer does not wait for it.
void CupsFollowTest::leavingEndsTheFollowingAtOnce()
{
    BackendDoes("hang 60");
    auto printer = std::make_unique<Printer>(std::make_unique<CupsDestination>());
    printer->SetJobFollowing(120s, LookEvery);
    const int job = SendTaken(*printer);
    QVERIFY(job > 0);
    QElapsedTimer clock;
    clock.start();
    printer.reset();
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));

    // The follower itself, stopped from another thread while it follows.
    const HandOverResult taken = [&] {
        HandOverResult result{HandOverKind::Printed, QString(), QStringLiteral("tumblesheet")};
        result.jobId = job;
        return result;
    }();
    FollowControl control(FollowControl::Clock::now() + 120s, 1s);
    std::thread stopper([&control] {
        std::this_thread::sleep_for(1s);
        control.Stop();
    });
    clock.restart();
    const JobNews news = FollowCupsJob(taken, control);
    const qint64 took = clock.elapsed();
    stopper.join();
    QVERIFY(!news.IsNews());
    QVERIFY2(took >= 900 && took < 3000, qPrintable(QString::number(took)));
}

QTEST_MAIN(CupsFollowTest)
#include "CupsFollowTest.moc"
