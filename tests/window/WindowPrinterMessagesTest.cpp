// What the user is told when "&Print" has sent a sheet and the printer does
// not take it, or only queues it: a warning that says why and whether the
// sheet is kept for another try, or an information notice.

#include "WindowTestSupport.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tumblepick;
using tumblepick::test::ActiveWindowTest;
using tumblepick::test::Scene;

namespace {

constexpr int HandOverWait = 5000;

} // namespace

class WindowPrinterMessagesTest : public ActiveWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void sheetNotPrintedIsToldAndKept();
    void sheetThrownAwayMeanwhileIsNotCalledKept();
    void queuedSheetIsToldAsANotice();
    void printersOwnWordsAreNotRepeated_data();
    void printersOwnWordsAreNotRepeated();
};

void WindowPrinterMessagesTest::sheetNotPrintedIsToldAndKept()
{
    frmLotto& window = scene->window;
    scene->log.Answer(HandOverResult::Outcome::Failed, QStringLiteral("The printer is off line."));
    scene->Run(window.opt5(), 2, true);
    window.cmdPrint()->click();
    QTRY_COMPARE(scene->boxes.boxes.size(), 1);
    const test::ShownBox box = scene->boxes.boxes.first();
    QCOMPARE(box.title, QStringLiteral("Tumblepick Lakemark for Windows 95"));
    QCOMPARE(box.style, 48);
    QVERIFY(box.text.contains(QStringLiteral("not printed")));
    QVERIFY(box.text.contains(QStringLiteral("The printer is off line.")));
    QVERIFY(box.text.contains(QStringLiteral("kept")));
    // The sheet is still there, and "&Print" can send it again.
    QVERIFY(window.printer().HasPendingDocument());
    QVERIFY(window.cmdPrint()->isEnabled());
    QVERIFY(window.cmdClear()->isEnabled());
    scene->log.Answer(HandOverResult::Outcome::Printed, QString());
    window.cmdPrint()->click();
    QVERIFY(window.printer().WaitForHandOver(HandOverWait));
    const QList<QStringList> sheets = scene->log.Sheets();
    QCOMPARE(sheets.size(), 2);
    QCOMPARE(sheets[1], sheets[0]);
    QVERIFY(!window.printer().HasPendingDocument());
    QCOMPARE(scene->boxes.boxes.size(), 1);
}

void WindowPrinterMessagesTest::sheetThrownAwayMeanwhileIsNotCalledKept()
{
    frmLotto& window = scene->window;
    scene->log.Answer(HandOverResult::Outcome::Failed, QStringLiteral("No printer."));
    scene->log.HoldBack();
    scene->Run(window.opt5(), 1, true);
    window.cmdPrint()->click();
    // "&Clear" while the sheet is on its way throws the pending sheet away.
    window.cmdClear()->click();
    scene->log.Release();
    QTRY_COMPARE(scene->boxes.boxes.size(), 1);
    const QString text = scene->boxes.boxes.first().text;
    QVERIFY(text.contains(QStringLiteral("not printed")));
    QVERIFY(!text.contains(QStringLiteral("kept")));
}

void WindowPrinterMessagesTest::queuedSheetIsToldAsANotice()
{
    frmLotto& window = scene->window;
    scene->log.Answer(HandOverResult::Outcome::Queued,
                      QStringLiteral("The printer \"Office\" is paused."));
    scene->Run(window.opt6(), 1, true);
    window.cmdPrint()->click();
    QTRY_COMPARE(scene->boxes.boxes.size(), 1);
    const test::ShownBox box = scene->boxes.boxes.first();
    QCOMPARE(box.style, 64);
    QVERIFY(box.text.contains(QStringLiteral("queue")));
    QVERIFY(box.text.contains(QStringLiteral("The printer \"Office\" is paused.")));
    // A queued sheet has been handed over: it is not sent again.
    QVERIFY(!window.printer().HasPendingDocument());
}

void WindowPrinterMessagesTest::printersOwnWordsAreNotRepeated_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("said");
    QTest::newRow("not printed") << int(HandOverResult::Outcome::Failed)
                                 << "The sheet was not printed: no default printer is set up."
                                 << "not printed";
    QTest::newRow("queued") << int(HandOverResult::Outcome::Queued)
                            << "The sheet is waiting in the queue of the printer \"A\"."
                            << "queue";
}

void WindowPrinterMessagesTest::printersOwnWordsAreNotRepeated()
{
    QFETCH(int, outcome);
    QFETCH(QString, message);
    QFETCH(QString, said);
    frmLotto& window = scene->window;
    scene->log.Answer(HandOverResult::Outcome(outcome), message);
    scene->Run(window.opt6(), 1, true);
    window.cmdPrint()->click();
    QTRY_COMPARE(scene->boxes.boxes.size(), 1);
    const QString text = scene->boxes.boxes.first().text;
    QVERIFY(text.startsWith(message));
    QCOMPARE(text.count(said, Qt::CaseInsensitive), 1);
}

QTEST_MAIN(WindowPrinterMessagesTest)
#include "WindowPrinterMessagesTest.moc"
