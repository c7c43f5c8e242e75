// The real destination against a "scheduler" that accepts connections and
// never answers: the window's thread keeps handling events, the hand-over
// gives up within its time with a reason that says so, and the sheet stays.

#include "CupsDestination.h"
#include "EventLoopProbe.h"
#include "Printer.h"
#include "ReportSpy.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace tumblepick;
using tumblepick::test::EventLoopProbe;
using tumblepick::test::ReportSpy;

class CupsSilentTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void silentScheduler_data();
    void silentScheduler();

private:
    QTemporaryDir m_dir{QStringLiteral("/tmp/tumblepick-silent-XXXXXX")};
};

void CupsSilentTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Nothing of the user's or the machine's CUPS settings may take part.
    qputenv("HOME", m_dir.path().toLocal8Bit());
    qputenv("CUPS_SERVERROOT", m_dir.path().toLocal8Bit());
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
}

void CupsSilentTest::silentScheduler_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::newRow("on 127.0.0.1") << true;
    QTest::newRow("on a domain socket") << false;
}

void CupsSilentTest::silentScheduler()
{
    QFETCH(bool, tcp);
    // Connections are accepted and kept open, and nothing is ever read from
    // them or written to them.
    QTcpServer tcpServer;
    QLocalServer localServer;
    int accepted = 0;
    if (tcp) {
        QVERIFY(tcpServer.listen(QHostAddress::LocalHost));
        connect(&tcpServer, &QTcpServer::newConnection, this, [&] {
            while (tcpServer.nextPendingConnection()) {
                ++accepted;
            }
        });
        qputenv("CUPS_SERVER",
                QStringLiteral("127.0.0.1:%1").arg(tcpServer.serverPort()).toLocal8Bit());
    } else {
        const QString path = m_dir.filePath(QStringLiteral("silent.sock"));
        QLocalServer::removeServer(path);
        QVERIFY(localServer.listen(path));
        connect(&localServer, &QLocalServer::newConnection, this, [&] {
            while (localServer.nextPendingConnection()) {
                ++accepted;
            }
        });
        qputenv("CUPS_SERVER", path.toLocal8Bit());
    }

    Printer printer(std::make_unique<CupsDestination>());
    ReportSpy reports(&printer);
    printer.Document().SetCurrentX(1440);
    printer.Document().SetCurrentY(1440);
    printer.Document().Print({{0, QStringLiteral("Good Luck !!!")}});

    EventLoopProbe probe;
    QElapsedTimer clock;
    clock.start();
    printer.EndDoc();
    QVERIFY2(clock.elapsed() < 50, "EndDoc did not return at once");
    QVERIFY2(reports.Wait(30000), "the hand-over never gave up");
    const qint64 took = clock.elapsed();

    QVERIFY(accepted > 0);
    QCOMPARE(reports.notPrinted.count(), 1);
    const QString said = reports.LastReason();
    QCOMPARE(reports.LastFailure().kind, HandOverKind::NotAnswering);
    QVERIFY2(said.contains(QLatin1String("time-out")), qPrintable(said));
    QVERIFY2(took < 15000, qPrintable(QStringLiteral("giving up took %1 ms").arg(took)));
    QVERIFY2(
        probe.LongestGap() < 100,
        qPrintable(QStringLiteral("the event loop stood still for %1 ms").arg(probe.LongestGap())));
    QVERIFY(printer.Document().IsPending());
    qunsetenv("CUPS_SERVER");
}

QTEST_MAIN(CupsSilentTest)
#include "CupsSilentTest.moc"
