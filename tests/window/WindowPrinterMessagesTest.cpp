// What the user is told when "&Print" has sent a sheet and the printer does
// not take it, or only queues it: a warning that says why and whether the
// sheet is kept for another try, or an information notice.

#include "ProgramTexts.h"
#include "SheetReports.h"
#include "WindowTestSupport.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tumblepick;
using tumblepick::test::ActiveWindowTest;
using tumblepick::test::Scene;

Q_DECLARE_METATYPE(tumblepick::HandOverKind)

class WindowPrinterMessagesTest : public ActiveWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void sheetNotPrintedIsToldAndKept();
    void sheetThrownAwayMeanwhileIsNotCalledKept();
    void queuedSheetIsToldAsANotice();
    void wordingFollowsTheKind_data();
    void wordingFollowsTheKind();
};

void WindowPrinterMessagesTest::sheetNotPrintedIsToldAndKept()
{
    frmLotto& window = m_scene->window;
    m_scene->log.Answer(HandOverKind::ConnectionDropped,
                        QStringLiteral("The printer is off line."));
    m_scene->Run(window.opt5(), 2, true);
    window.cmdPrint()->click();
    QTRY_COMPARE(m_scene->boxes.boxes.size(), 1);
    const test::ShownBox box = m_scene->boxes.boxes.first();
    QCOMPARE(box.title, WindowTitle);
    QCOMPARE(box.style, 48);
    QVERIFY(box.text.contains(QStringLiteral("not printed")));
    QVERIFY(box.text.contains(QStringLiteral("The printer is off line.")));
    QVERIFY(box.text.contains(QStringLiteral("kept")));
    // The sheet is still there, and "&Print" can send it again.
    QVERIFY(window.printer().HasPendingDocument());
    QVERIFY(window.cmdPrint()->isEnabled());
    QVERIFY(window.cmdClear()->isEnabled());
    m_scene->log.Answer(HandOverKind::Printed, QString());
    window.cmdPrint()->click();
    QVERIFY(window.printer().WaitForHandOver(test::HandOverWaitMs));
    const QList<QStringList> sheets = m_scene->log.Sheets();
    QCOMPARE(sheets.size(), 2);
    QCOMPARE(sheets[1], sheets[0]);
    QVERIFY(!window.printer().HasPendingDocument());
    QCOMPARE(m_scene->boxes.boxes.size(), 1);
}

void WindowPrinterMessagesTest::sheetThrownAwayMeanwhileIsNotCalledKept()
{
    frmLotto& window = m_scene->window;
    m_scene->log.Answer(HandOverKind::NoDefaultPrinter, QStringLiteral("No printer."));
    m_scene->log.HoldBack();
    m_scene->Run(window.opt5(), 1, true);
    window.cmdPrint()->click();
    // "&Clear" while the sheet is on its way throws the pending sheet away.
    window.cmdClear()->click();
    m_scene->log.Release();
    QTRY_COMPARE(m_scene->boxes.boxes.size(), 1);
    const QString text = m_scene->boxes.boxes.first().text;
    QVERIFY(text.contains(QStringLiteral("not printed")));
    QVERIFY(!text.contains(QStringLiteral("kept")));
}

void WindowPrinterMessagesTest::queuedSheetIsToldAsANotice()
{
    frmLotto& window = m_scene->window;
    m_scene->log.Answer(HandOverKind::Queued, QStringLiteral("The printer \"Office\" is paused."),
                        QStringLiteral("Office"));
    m_scene->Run(window.opt6(), 1, true);
    window.cmdPrint()->click();
    QTRY_COMPARE(m_scene->boxes.boxes.size(), 1);
    const test::ShownBox box = m_scene->boxes.boxes.first();
    QCOMPARE(box.style, 64);
    QVERIFY(box.text.contains(QStringLiteral("queue")));
    QVERIFY(box.text.contains(QStringLiteral("The printer \"Office\" is paused.")));
    // A queued sheet has been handed over: it is not sent again.
    QVERIFY(!window.printer().HasPendingDocument());
}

void WindowPrinterMessagesTest::wordingFollowsTheKind_data()
{
    QTest::addColumn<HandOverKind>("kind");
    QTest::addColumn<int>("jobLeft");
    QTest::addColumn<QString>("headline");
    const auto row = [](const char* name, HandOverKind kind, const char* headline,
                        int jobLeft = 0) {
        QTest::newRow(name) << kind << jobLeft << QString::fromUtf8(headline);
    };
    row("no printing system", HandOverKind::NoPrintingSystem,
        "the printing system cannot be reached.");
    row("not answering", HandOverKind::NotAnswering, "the printing system stopped answering.");
    row("went away", HandOverKind::WentAway, "the printing system went away.");
    row("connection dropped", HandOverKind::ConnectionDropped,
        "the connection to the printing system dropped.");
    row("no default printer", HandOverKind::NoDefaultPrinter, "no default printer is set up.");
    row("not a printing system", HandOverKind::NotPrintingSystem,
        "the server did not answer as a printing system.");
    row("not accepting", HandOverKind::NotAccepting,
        "the printer \"\u2068Office\u2069\" is not accepting jobs.");
    row("login", HandOverKind::NeedsLogin, "the printer \"\u2068Office\u2069\" asks for a login.");
    row("refused", HandOverKind::Refused, "the printing system refused it.");
    row("cannot render", HandOverKind::CannotRender,
        "it could not be drawn for the printer \"\u2068Office\u2069\".");
    row("unexpected", HandOverKind::Unexpected, "the printer service failed unexpectedly.");
    row("job left behind", HandOverKind::NotAnswering, "the printing system stopped answering.",
        17);
    row("queued", HandOverKind::Queued,
        "The pick sheet is waiting in the queue of the printer \"\u2068Office\u2069\".");
}

// The headline comes from the kind, never from the destination's words,
// which follow it once; the words themselves may say anything.
void WindowPrinterMessagesTest::wordingFollowsTheKind()
{
    QFETCH(HandOverKind, kind);
    QFETCH(int, jobLeft);
    QFETCH(QString, headline);
    const QString details = QStringLiteral("What the destination adds.");
    const HandOverResult result{kind, details, QStringLiteral("Office"), jobLeft};
    const bool failure = result.IsFailure();
    const QString text = failure ? SheetNotPrintedText(result, true) : SheetQueuedText(result);
    const QString expectedStart =
        failure ? QStringLiteral("The pick sheet was not printed: ") + headline : headline;
    QVERIFY2(text.startsWith(expectedStart + QStringLiteral("\n\n") + details), qPrintable(text));
    QCOMPARE(text.count(details), 1);
    QCOMPARE(text.count(QStringLiteral("not printed")), failure ? 1 : 0);
    QCOMPARE(text.contains(QStringLiteral("kept")), failure);
    QCOMPARE(text.contains(QStringLiteral(
                 "Job 17 may remain in the queue of the printer \"\u2068Office\u2069\"")),
             jobLeft == 17);
}

QTEST_MAIN(WindowPrinterMessagesTest)
#include "WindowPrinterMessagesTest.moc"
