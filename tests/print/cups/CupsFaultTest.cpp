// The real destination when the scheduler stalls, trickles, answers late or
// the connection drops in the middle of a hand-over: through a proxy that
// fails at each request in turn, and with the private scheduler itself frozen
// and killed. Whatever happens, the user hears within the hand-over's time
// what went wrong, never in words of success; the sheet is kept for another
// Print unless the scheduler may have it whole, when the failure says it may
// still print; and a job the scheduler made for it is withdrawn, or the
// failure names it. A hand-over the program gives up on as it ends leaves no
// job behind that lacks its sheet.

#include "CupsDestination.h"
#include "IppProxy.h"
#include "PickSheet.h"
#include "Printer.h"
#include "PrivateCups.h"
#include "ReportSpy.h"
#include "TestWaits.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdint>
#include <functional>
#include <memory>

using namespace tumblepick;
using tumblepick::test::HandOverWaitMs;
using tumblepick::test::IppProxy;
using tumblepick::test::PrivateCups;
using tumblepick::test::ReportSpy;

Q_DECLARE_METATYPE(tumblepick::HandOverKind)

namespace {

// Short limits keep the stalled cases quick; the checks allow for a loaded
// machine on top of them.
const CupsLimits FaultLimits{2000, 4000, 1500};
constexpr int SlackMs = 2500;

void WriteSheet(Printer& printer, std::int16_t first)
{
    PrintHeader(printer.Document());
    PrintSet(printer.Document(), GameKind::Pick3, 1, Set{first, 2, 3});
}

// The jobs the scheduler still holds unfinished, as "tumblesheet-N" names.
QStringList UnfinishedJobs(PrivateCups& cups)
{
    QStringList jobs;
    for (const QString& line : cups.Query(QStringLiteral("lpstat"), {QStringLiteral("-o")})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        jobs.append(line.section(QLatin1Char(' '), 0, 0));
    }
    return jobs;
}

QString JobName(int jobId)
{
    return QStringLiteral("tumblesheet-%1").arg(jobId);
}

// What every failure must have in common, whatever the fault.
void CheckFailure(const ReportSpy& reports, qint64 took)
{
    QCOMPARE(reports.notPrinted.count(), 1);
    QCOMPARE(reports.printed.count() + reports.queued.count(), 0);
    const HandOverResult failure = reports.LastFailure();
    QVERIFY2(failure.IsFailure(), qPrintable(failure.message));
    QVERIFY2(!failure.message.contains(QLatin1String("success"), Qt::CaseInsensitive),
             qPrintable(failure.message));
    QVERIFY2(!failure.message.contains(QLatin1String("()")), qPrintable(failure.message));
    QVERIFY2(took < FaultLimits.totalMs + SlackMs,
             qPrintable(QStringLiteral("the failure took %1 ms").arg(took)));
    // A sheet that may still print is not kept for a second Print, which
    // could print it twice; it names the job that may print it.
    QCOMPARE(reports.notPrinted.last().at(1).toBool(), !failure.mayStillPrint);
    if (failure.mayStillPrint) {
        QVERIFY(failure.jobLeft > 0);
    }
}

// How a time-out names the time the user waited: the whole limit, or, once
// a job was made, the limit less the time kept for settling it.
QString WaitInWords(bool jobMade)
{
    const int waitedMs = FaultLimits.totalMs - (jobMade ? FaultLimits.cleanupMs : 0);
    return QStringLiteral("within %1 seconds").arg((waitedMs + 999) / 1000);
}

} // namespace

class CupsFaultTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void faultAtEachRequest_data();
    void faultAtEachRequest();
    void frozenAfterTakingTheJobThenKilled();
    void frozenBeforePrintThenKilled();
    void theLimitHoldsWhateverTheSchedulerDoes_data();
    void theLimitHoldsWhateverTheSchedulerDoes();
    void givingUpOnTheWayOutLeavesNoHalfMadeJob_data();
    void givingUpOnTheWayOutLeavesNoHalfMadeJob();

private:
    // Sends the pending sheet; waits for its report and says how long it took.
    qint64 SendAndWait(Printer& printer, ReportSpy& reports,
                       const std::function<void()>& whileWaiting = {});
    // The kept sheet goes on the next Print, as one new job.
    void SheetGoesNextTime(Printer& printer, ReportSpy& reports);
    // Puts a fault proxy in front of the private scheduler and sends the
    // case's printing through it; the proxy lasts until the case's cleanup.
    bool StartProxy(const QString& fault, const QString& where);

    std::unique_ptr<PrivateCups> m_cups;
    std::unique_ptr<IppProxy> m_proxy;
};

void CupsFaultTest::initTestCase()
{
    QString why;
    m_cups = PrivateCups::Started(&why);
    QVERIFY2(m_cups, qPrintable(why));
}

void CupsFaultTest::cleanupTestCase()
{
    if (m_cups) {
        m_cups->Signal(SIGCONT);
        QVERIFY2(m_cups->Stop(), qPrintable(m_cups->Error()));
    }
}

void CupsFaultTest::init()
{
    qputenv("CUPS_SERVER", m_cups->Socket().toLocal8Bit());
}

void CupsFaultTest::cleanup()
{
    m_proxy.reset();
    // A case that froze or killed the scheduler leaves it running again, with
    // nothing of its jobs in the way of the next case.
    m_cups->Signal(SIGCONT);
    qputenv("CUPS_SERVER", m_cups->Socket().toLocal8Bit());
    // A killed scheduler may linger as a zombie, so whether it runs is asked
    // of its socket, not of its process.
    const bool running = m_cups->Query(QStringLiteral("lpstat"), {QStringLiteral("-r")})
                             .contains(QLatin1String("is running"));
    if (!running || !UnfinishedJobs(*m_cups).isEmpty()) {
        QVERIFY2(m_cups->Start(), qPrintable(m_cups->Error()));
        m_cups->Admin(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("-x")});
    }
}

qint64 CupsFaultTest::SendAndWait(Printer& printer, ReportSpy& reports,
                                  const std::function<void()>& whileWaiting)
{
    QElapsedTimer clock;
    clock.start();
    printer.EndDoc();
    const int before = reports.Count();
    while (reports.Count() == before && clock.elapsed() < 30000) {
        if (whileWaiting) {
            whileWaiting();
        }
        QTest::qWait(5);
    }
    return clock.elapsed();
}

bool CupsFaultTest::StartProxy(const QString& fault, const QString& where)
{
    const QString socket = m_cups->Dir() + QStringLiteral("/proxy.sock");
    m_proxy = std::make_unique<IppProxy>(socket, m_cups->Socket());
    if (!m_proxy->Start(fault, where))
        return false;
    qputenv("CUPS_SERVER", socket.toLocal8Bit());
    return true;
}

void CupsFaultTest::SheetGoesNextTime(Printer& printer, ReportSpy& reports)
{
    QVERIFY(printer.Document().IsPending());
    m_cups->ForgetJobs();
    const int jobsBefore = 0;
    const int reported = reports.Count();
    printer.EndDoc();
    QVERIFY(reports.Wait(HandOverWaitMs));
    QCOMPARE(reports.Count(), reported + 1);
    QVERIFY2(reports.printed.count() == 1, qPrintable(reports.LastReason()));
    QVERIFY(!printer.Document().IsPending());
    QVERIFY2(m_cups->WaitForJobs(jobsBefore + 1, HandOverWaitMs),
             qPrintable(m_cups->Query(
                 QStringLiteral("lpstat"),
                 {QStringLiteral("-l"), QStringLiteral("-o"), QStringLiteral("-p")})));
    QTest::qWait(300);
    QCOMPARE(m_cups->Jobs().size(), jobsBefore + 1);
}

void CupsFaultTest::faultAtEachRequest_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("where");
    QTest::addColumn<HandOverKind>("kind");
    // CUPS itself connects again when a connection closes before its first
    // request, and the sheet may then go through; a scheduler that had the
    // whole document may have printed it, which it says when asked. Either
    // way the sheet is then printed once, as a whole.
    QTest::addColumn<bool>("mayGoThrough");
    const QList<std::pair<const char*, const char*>> points{
        {"connect", "connect"},
        {"get default", "answer:CUPS-Get-Default"},
        {"get attributes", "answer:Get-Printer-Attributes"},
        {"create job", "answer:Create-Job"},
        {"send document", "after:Create-Job"},
        {"confirm", "answer:Send-Document"},
    };
    for (const auto& [name, where] : points) {
        const QString point = QString::fromLatin1(where);
        QTest::addRow("%s, stalled", name)
            << QStringLiteral("stall") << point << HandOverKind::NotAnswering
            << (point == QLatin1String("answer:Send-Document"));
        QTest::addRow("%s, cut", name)
            << QStringLiteral("cut") << point << HandOverKind::ConnectionDropped
            << (point == QLatin1String("connect") ||
                point == QLatin1String("answer:Send-Document"));
    }
}

void CupsFaultTest::faultAtEachRequest()
{
    QFETCH(QString, fault);
    QFETCH(QString, where);
    QFETCH(HandOverKind, kind);
    QFETCH(bool, mayGoThrough);
    QVERIFY2(StartProxy(fault, where), qPrintable(m_proxy->Error()));
    IppProxy& proxy = *m_proxy;

    Printer printer(std::make_unique<CupsDestination>(FaultLimits));
    ReportSpy reports(&printer);
    const int before = static_cast<int>(m_cups->Jobs().size());
    WriteSheet(printer, 1);
    const qint64 took = SendAndWait(printer, reports);
    QVERIFY2(proxy.Fired(), qPrintable(proxy.Lines().join(QLatin1Char('\n'))));
    if (mayGoThrough && reports.printed.count() == 1) {
        QVERIFY(!printer.Document().IsPending());
        QVERIFY(m_cups->WaitForJobs(before + 1, HandOverWaitMs));
        QTest::qWait(300);
        QCOMPARE(m_cups->Jobs().size(), before + 1);
        return;
    }
    CheckFailure(reports, took);
    if (QTest::currentTestFailed()) {
        return;
    }
    const HandOverResult failure = reports.LastFailure();
    QVERIFY2(failure.kind == kind, qPrintable(failure.message));
    if (failure.mayStillPrint) {
        // The scheduler may have the whole sheet: it is not sent again.
        QVERIFY(!printer.Document().IsPending());
        QVERIFY(printer.UnprintedSheet() != nullptr);
        return;
    }

    // Nothing is left in the queue that the user was not told of; a sheet
    // the scheduler had whole may have printed, and then the user is told
    // which job it was.
    QTest::qWait(500);
    const QStringList unfinished = UnfinishedJobs(*m_cups);
    const int delivered = static_cast<int>(m_cups->Jobs().size()) - before;
    if (failure.jobLeft > 0) {
        QVERIFY2(unfinished.isEmpty() || unfinished == QStringList{JobName(failure.jobLeft)},
                 qPrintable(unfinished.join(QLatin1Char(' '))));
    } else {
        QVERIFY2(unfinished.isEmpty(),
                 qPrintable(unfinished.join(QLatin1Char(' ')) + QLatin1Char('\n') +
                            proxy.Lines().join(QLatin1Char(' '))));
        QCOMPARE(delivered, 0);
    }
    SheetGoesNextTime(printer, reports);
}

void CupsFaultTest::frozenAfterTakingTheJobThenKilled()
{
    // The proxy passes everything until Create-Job has been answered; then
    // the scheduler freezes, and two seconds later it is killed.
    QVERIFY2(StartProxy(QStringLiteral("stall"), QStringLiteral("after:Create-Job")),
             qPrintable(m_proxy->Error()));
    IppProxy& proxy = *m_proxy;

    Printer printer(std::make_unique<CupsDestination>(FaultLimits));
    ReportSpy reports(&printer);
    WriteSheet(printer, 4);
    bool frozen = false;
    QTimer killer;
    killer.setSingleShot(true);
    connect(&killer, &QTimer::timeout, this, [this] { m_cups->Signal(SIGKILL); });
    const qint64 took = SendAndWait(printer, reports, [&] {
        if (!frozen && proxy.Fired()) {
            frozen = m_cups->Signal(SIGSTOP);
            killer.start(2000);
        }
    });
    QVERIFY(frozen);
    CheckFailure(reports, took);
    if (QTest::currentTestFailed()) {
        return;
    }
    const HandOverResult failure = reports.LastFailure();
    // Frozen, the scheduler stops answering; killed, it drops the connection.
    QVERIFY2(failure.kind == HandOverKind::NotAnswering ||
                 failure.kind == HandOverKind::ConnectionDropped ||
                 failure.kind == HandOverKind::WentAway,
             qPrintable(failure.message));
    // The job could not be withdrawn from a frozen scheduler: the user is told
    // which one it is.
    QVERIFY2(failure.jobLeft > 0, qPrintable(failure.message));
    QTRY_VERIFY_WITH_TIMEOUT(!killer.isActive(), 5000);
    QTest::qWait(500);

    qputenv("CUPS_SERVER", m_cups->Socket().toLocal8Bit());
    QVERIFY2(m_cups->Start(), qPrintable(m_cups->Error()));
    const QStringList unfinished = UnfinishedJobs(*m_cups);
    QVERIFY2(unfinished.isEmpty() || unfinished == QStringList{JobName(failure.jobLeft)},
             qPrintable(unfinished.join(QLatin1Char(' '))));
    // The sheet had gone out whole to a scheduler that then said nothing: it
    // may print, so it is not offered for Print again.
    if (failure.mayStillPrint) {
        QVERIFY(!printer.Document().IsPending());
        return;
    }
    SheetGoesNextTime(printer, reports);
}

void CupsFaultTest::frozenBeforePrintThenKilled()
{
    QVERIFY2(m_cups->Signal(SIGSTOP), qPrintable(m_cups->Error()));
    QTimer::singleShot(2000, this, [this] { m_cups->Signal(SIGKILL); });
    Printer printer(std::make_unique<CupsDestination>(FaultLimits));
    ReportSpy reports(&printer);
    WriteSheet(printer, 5);
    const qint64 took = SendAndWait(printer, reports);
    CheckFailure(reports, took);
    if (QTest::currentTestFailed()) {
        return;
    }
    // The default printer was never in question: the scheduler stopped
    // answering and then went away.
    const HandOverResult failure = reports.LastFailure();
    QVERIFY2(failure.kind == HandOverKind::WentAway || failure.kind == HandOverKind::NotAnswering,
             qPrintable(failure.message));
    QTest::qWait(2500);
    QVERIFY2(m_cups->Start(), qPrintable(m_cups->Error()));
    SheetGoesNextTime(printer, reports);
}

void CupsFaultTest::theLimitHoldsWhateverTheSchedulerDoes_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("where");
    // The scheduler had the whole document before it went quiet, so the
    // sheet may print.
    QTest::addColumn<bool>("mayStillPrint");
    // A byte every 0.2 s never lets libcups' own time-out come.
    QTest::newRow("trickle from the start") << "trickle"
                                            << "connect" << false;
    QTest::newRow("trickle, the paper") << "trickle"
                                        << "answer:Get-Printer-Attributes" << false;
    QTest::newRow("trickle, the whole sheet sent") << "trickle"
                                                   << "answer:Send-Document" << true;
    // Each answer comes just past what is left of the limit, and so does
    // the one asked for to settle the job's fate.
    QTest::newRow("slow, the whole sheet sent") << "slow:3"
                                                << "answer:Send-Document" << true;
}

void CupsFaultTest::theLimitHoldsWhateverTheSchedulerDoes()
{
    QFETCH(QString, fault);
    QFETCH(QString, where);
    QFETCH(bool, mayStillPrint);
    QVERIFY2(StartProxy(fault, where), qPrintable(m_proxy->Error()));
    IppProxy& proxy = *m_proxy;

    Printer printer(std::make_unique<CupsDestination>(FaultLimits));
    ReportSpy reports(&printer);
    const int before = static_cast<int>(m_cups->Jobs().size());
    WriteSheet(printer, 6);
    const qint64 took = SendAndWait(printer, reports);
    QVERIFY2(proxy.Fired(), qPrintable(proxy.Lines().join(QLatin1Char('\n'))));
    CheckFailure(reports, took);
    if (QTest::currentTestFailed()) {
        return;
    }
    // Told at the limit; once a job is made, after the time kept for
    // settling it has begun.
    QVERIFY2(took >= FaultLimits.totalMs - (mayStillPrint ? FaultLimits.cleanupMs : 0) - 100,
             qPrintable(QStringLiteral("the failure came after %1 ms").arg(took)));
    const HandOverResult failure = reports.LastFailure();
    QVERIFY2(failure.kind == HandOverKind::NotAnswering, qPrintable(failure.message));
    QVERIFY2(failure.message.contains(WaitInWords(mayStillPrint)), qPrintable(failure.message));
    QCOMPARE(failure.mayStillPrint, mayStillPrint);
    if (!mayStillPrint) {
        return;
    }
    // The scheduler did have it: it prints, once, and Print does not send it
    // again.
    QVERIFY(!printer.Document().IsPending());
    QVERIFY(printer.UnprintedSheet() != nullptr);
    printer.EndDoc();
    QVERIFY(!printer.IsHandingOver());
    proxy.Stop();
    QVERIFY(m_cups->WaitForJobs(before + 1, HandOverWaitMs));
    QTest::qWait(300);
    QCOMPARE(m_cups->Jobs().size(), before + 1);
}

void CupsFaultTest::givingUpOnTheWayOutLeavesNoHalfMadeJob_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("wholeSheetSent");
    QTest::newRow("before the document") << "after:Create-Job" << false;
    QTest::newRow("after the whole document") << "answer:Send-Document" << true;
}

void CupsFaultTest::givingUpOnTheWayOutLeavesNoHalfMadeJob()
{
    // The scheduler freezes once the job is made; the program ends long
    // before the hand-over's limit, and the printer goes with it.
    QFETCH(QString, where);
    QFETCH(bool, wholeSheetSent);
    QVERIFY2(StartProxy(QStringLiteral("stall"), where), qPrintable(m_proxy->Error()));
    IppProxy& proxy = *m_proxy;
    const CupsLimits patient{2000, 30000, 1500};
    const int before = static_cast<int>(m_cups->Jobs().size());
    QElapsedTimer clock;
    {
        auto printer = std::make_unique<Printer>(std::make_unique<CupsDestination>(patient));
        WriteSheet(*printer, 7);
        printer->EndDoc();
        QTRY_VERIFY_WITH_TIMEOUT(proxy.Fired(), 10000);
        QTest::qWait(200);
        clock.start();
        printer.reset();
    }
    // Gone within the time kept for withdrawing a job, not the limit's.
    QVERIFY2(clock.elapsed() < patient.cleanupMs + SlackMs,
             qPrintable(QStringLiteral("the printer took %1 ms to go").arg(clock.elapsed())));
    QTest::qWait(500);
    // No job is left pending without its sheet; one that has the whole
    // sheet may print it.
    const QStringList unfinished = UnfinishedJobs(*m_cups);
    QVERIFY2(unfinished.isEmpty(),
             qPrintable(unfinished.join(QLatin1Char(' ')) + QLatin1Char('\n') +
                        proxy.Lines().join(QLatin1Char(' '))));
    const int printed = static_cast<int>(m_cups->Jobs().size()) - before;
    QVERIFY(printed == 0 || (wholeSheetSent && printed == 1));
}

QTEST_MAIN(CupsFaultTest)
#include "CupsFaultTest.moc"
