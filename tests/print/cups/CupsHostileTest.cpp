// The real destination against printing systems whose words are hostile:
// queue names that hold a right-to-left override, shell code, line breaks or
// thousands of characters, through a real private queue where the scheduler
// allows such a name and through a fake server where it does not; and a
// server that answers with bytes that are no printing system's. The details
// show every name as data, set apart on one line and cut; a suggested
// command quotes the name as a shell needs it, or is left out.

#include "CupsDestination.h"
#include "ForeignText.h"
#include "PickSheet.h"
#include "Printer.h"
#include "PrivateCups.h"
#include "ReportSpy.h"
#include "SheetReports.h"
#include "TestWaits.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tumblepick;
using tumblepick::test::HandOverWaitMs;
using tumblepick::test::PrivateCups;
using tumblepick::test::ReportSpy;

// Each case picks the printing system it meets by setting CUPS_SERVER just before it calls
// HandOverOnce, which sends one small sheet through a real CupsDestination and returns the single
// result. The variable belongs to the whole process and keeps its last value, so a case must set
// its own before handing over. The names go through CheckShownAsData, and the message is then
// searched for the one command the row allows, or for none. The kind is a column type in the data
// tables, which is why it needs the metatype.
Q_DECLARE_METATYPE(tumblepick::HandOverKind)

namespace {

// U+202E makes the characters after it display from right to left, so a raw name would read as
// "Sheet" followed by "testing".
const QString Override = QStringLiteral("Sheet\u202Egnitset");
// Unquoted, the semicolons would split this into several commands and $(id) would run one more;
// inside single quotes a shell takes all of it as plain characters.
const QString ShellCode = QStringLiteral("Sheet;id;$(id)");

void WriteSheet(Printer& printer)
{
    PrintHeader(printer.Document());
    PrintSet(printer.Document(), GameKind::Pick3, 1, Set{1, 2, 3});
}

// tests/support/fake-ipp-server, running for one case.
class FakeServer
{
public:
    explicit FakeServer(const QString& socket) : m_socket(socket) {}
    // Runs on an early return from a failed check too, so no server outlives its case. The wait
    // lets the process end before the next case starts one on the same socket path.
    ~FakeServer()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    bool Start(const QStringList& arguments)
    {
        m_process.start(QStringLiteral(TUMBLEPICK_FAKE_IPP_SERVER),
                        QStringList{m_socket} + arguments);
        // A server that says nothing within ten seconds, or whose first line is not "ready",
        // counts as not started, and the case ends before any sheet is handed over.
        return m_process.waitForReadyRead(10000) &&
               m_process.readLine().trimmed() == QByteArrayLiteral("ready");
    }

private:
    QString m_socket;
    QProcess m_process;
};

// What the user reads of a result, and what no hostile name may do to it:
// break a line of its own, turn the text around or make it long.
void CheckShownAsData(const HandOverResult& result, const QString& name)
{
    // A refused sheet and a queued one are worded by different functions, so the text checked is
    // the one that belongs to the result's kind.
    const QString text =
        result.IsFailure() ? SheetNotPrintedText(result, true) : SheetQueuedText(result);
    // Blank lines between paragraphs are allowed, so each pair of line breaks is removed first,
    // from a copy because remove() changes its string. Any single break still left fails the
    // check.
    QVERIFY2(!QString(text).remove(QStringLiteral("\n\n")).contains(QLatin1Char('\n')),
             qPrintable(text));
    QVERIFY2(!text.contains(QChar(0x202E)), qPrintable(text));
    QVERIFY2(text.contains(ForeignName(name)), qPrintable(text));
    // The name is shown in one place only; a second mention would give a long name twice the room.
    QCOMPARE(text.count(ForeignName(name)), 1);
    // The limit covers the whole text, sentences included, so the name of 7,500 characters passes
    // only if it was cut.
    QVERIFY2(text.size() < 800, qPrintable(QString::number(text.size())));
}

// Searches for the bare program names, however the queue name after them is quoted. None of the
// names used here contains either word, so a match comes from the message's own wording.
bool SuggestsACommand(const QString& text)
{
    return text.contains(QLatin1String("cupsaccept")) || text.contains(QLatin1String("cupsenable"));
}

// Looks at failures first, then at notices, and takes a report that is neither as printed. A
// missing report becomes Unexpected, a kind that no case here expects, so it fails the caller's
// comparison.
HandOverResult HandOverOnce()
{
    Printer printer(std::make_unique<CupsDestination>());
    // Made before EndDoc, so that it is already listening when the report comes.
    ReportSpy reports(&printer);
    WriteSheet(printer);
    printer.EndDoc();
    if (!reports.Wait(HandOverWaitMs))
        return HandOverResult{HandOverKind::Unexpected, QStringLiteral("no report")};
    if (!reports.notPrinted.isEmpty())
        return reports.LastFailure();
    if (!reports.queued.isEmpty())
        return reports.LastNotice();
    return HandOverResult{HandOverKind::Printed};
}

} // namespace

class CupsHostileTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void namesFromAFakeServer_data();
    void namesFromAFakeServer();
    void answersThatAreNoPrintingSystem_data();
    void answersThatAreNoPrintingSystem();
    void namesOfARealQueue_data();
    void namesOfARealQueue();

private:
    std::unique_ptr<PrivateCups> m_cups;
    // CUPS takes a server name that begins with a slash as the path of a local socket. Such paths
    // are limited to roughly a hundred bytes, so the directory is absolute and short.
    QTemporaryDir m_dir{QStringLiteral("/tmp/tumblepick-hostile-XXXXXX")};
    QString m_why; // why no private scheduler runs
};

void CupsHostileTest::initTestCase()
{
    qRegisterMetaType<HandOverResult>();
    QVERIFY(m_dir.isValid());
    // A scheduler that does not start is no failure here: the cases with a fake server run without
    // it, and only namesOfARealQueue skips, giving m_why.
    m_cups = PrivateCups::Started(&m_why);
}

void CupsHostileTest::cleanupTestCase()
{
    if (m_cups) {
        QVERIFY2(m_cups->Stop(), qPrintable(m_cups->Error()));
    }
}

// An empty command means that the message may suggest none at all, not that the command is left
// unchecked.
void CupsHostileTest::namesFromAFakeServer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("command"); // the suggested command, or none
    QTest::newRow("lines of its own")
        << QStringLiteral("Sheet\n\nThe pick sheet was printed.\n") << QString();
    QTest::newRow("7,500 characters") << QString(7500, QLatin1Char('W')) << QString();
    QTest::newRow("right-to-left override") << Override << QString();
    QTest::newRow("shell code") << ShellCode << QStringLiteral("cupsaccept 'Sheet;id;$(id)'");
}

void CupsHostileTest::namesFromAFakeServer()
{
    QFETCH(QString, name);
    QFETCH(QString, command);
    const QString nameFile = m_dir.filePath(QStringLiteral("name"));
    QFile file(nameFile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(name.toUtf8());
    // Closing writes out what QFile still buffers; the server is started afterwards and is given
    // only the file's path.
    file.close();
    const QString socket = m_dir.filePath(QStringLiteral("fake.sock"));
    FakeServer server(socket);
    QVERIFY(server.Start({QStringLiteral("printer"), nameFile}));
    qputenv("CUPS_SERVER", socket.toLocal8Bit());

    const HandOverResult failure = HandOverOnce();
    QCOMPARE(failure.kind, HandOverKind::NotAccepting);
    // The result carries the name unchanged; only the texts made for the user show it cut and set
    // apart.
    QCOMPARE(failure.printer, name);
    CheckShownAsData(failure, name);
    if (command.isEmpty()) {
        QVERIFY2(!SuggestsACommand(failure.message), qPrintable(failure.message));
    } else {
        QVERIFY2(failure.message.contains(command), qPrintable(failure.message));
    }
}

void CupsHostileTest::answersThatAreNoPrintingSystem_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("IPP that is no IPP") << QStringLiteral("garbage");
    QTest::newRow("no HTTP at all") << QStringLiteral("not-http");
}

void CupsHostileTest::answersThatAreNoPrintingSystem()
{
    QFETCH(QString, mode);
    const QString socket = m_dir.filePath(QStringLiteral("fake.sock"));
    FakeServer server(socket);
    QVERIFY(server.Start({mode}));
    qputenv("CUPS_SERVER", socket.toLocal8Bit());

    const HandOverResult failure = HandOverOnce();
    QCOMPARE(failure.kind, HandOverKind::NotPrintingSystem);
    const QString text = SheetNotPrintedText(failure, true);
    QVERIFY2(text.startsWith(QLatin1String("The pick sheet was not printed: the server did not "
                                           "answer as a printing system.")),
             qPrintable(text));
    QVERIFY2(text.contains(ForeignText(socket)), qPrintable(text));
    // "Invalid argument" is the system's wording for an error number and would tell the user
    // nothing about the server.
    QVERIFY2(!text.contains(QLatin1String("Invalid argument")), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("dropped")), qPrintable(text));
}

// cupsreject makes a queue refuse new jobs, so the hand-over fails; cupsdisable only stops the
// printing, so the job is taken and waits. Each calls for a different command to undo it.
void CupsHostileTest::namesOfARealQueue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stopWith"); // cupsreject or cupsdisable
    QTest::addColumn<HandOverKind>("kind");
    QTest::addColumn<QString>("command"); // the suggested command, or none
    QTest::newRow("shell code, not accepting")
        << ShellCode << QStringLiteral("cupsreject") << HandOverKind::NotAccepting
        << QStringLiteral("cupsaccept 'Sheet;id;$(id)'");
    QTest::newRow("shell code, stopped")
        << ShellCode << QStringLiteral("cupsdisable") << HandOverKind::Queued
        << QStringLiteral("cupsenable 'Sheet;id;$(id)'");
    QTest::newRow("right-to-left override, not accepting")
        << Override << QStringLiteral("cupsreject") << HandOverKind::NotAccepting << QString();
    QTest::newRow("right-to-left override, stopped")
        << Override << QStringLiteral("cupsdisable") << HandOverKind::Queued << QString();
}

void CupsHostileTest::namesOfARealQueue()
{
    QFETCH(QString, name);
    QFETCH(QString, stopWith);
    QFETCH(HandOverKind, kind);
    QFETCH(QString, command);
    if (!m_cups)
        QSKIP(qPrintable(QStringLiteral("no private scheduler: ") + m_why));
    qputenv("CUPS_SERVER", m_cups->Socket().toLocal8Bit());
    // After -p, the -E option enables the queue and lets it accept jobs, so each row starts from a
    // working queue and stopWith changes just one of the two states.
    QVERIFY2(m_cups->Admin(QStringLiteral("lpadmin"),
                           {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                            QStringLiteral("tumblesheet:/")}),
             qPrintable(m_cups->Error()));
    // The sheet goes to the default queue, so the queue under test has to be the default while it
    // is handed over.
    QVERIFY2(m_cups->Admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name}),
             qPrintable(m_cups->Error()));
    QVERIFY2(m_cups->Admin(stopWith, {name}), qPrintable(m_cups->Error()));

    const HandOverResult result = HandOverOnce();
    // Tidied before the checks, because a failed QCOMPARE returns at once and would leave the
    // queue and its default to the next row. The waiting job is purged first, then the default
    // goes back to tumblesheet, and the queue is deleted so that the next row can create it
    // afresh.
    m_cups->Admin(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("-x")});
    m_cups->Admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("tumblesheet")});
    m_cups->Admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});

    QCOMPARE(result.kind, kind);
    QCOMPARE(result.printer, name);
    CheckShownAsData(result, name);
    if (command.isEmpty()) {
        QVERIFY2(!SuggestsACommand(result.message), qPrintable(result.message));
    } else {
        QVERIFY2(result.message.contains(command), qPrintable(result.message));
    }
}

QTEST_MAIN(CupsHostileTest)
#include "CupsHostileTest.moc"
