// What the user hears of a sheet after a queue took it: the printer's news
// of its job, told once in a warning with the printer, the job's number and
// the printer's own message; nothing for a job that completes.

#include "JobReports.h"
#include "WindowTestSupport.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tumblepick;
using tumblepick::test::ActiveWindowTest;

// Lets the enum travel through the test table's QVariant-like columns. It has to stand outside any
// namespace and before the first addColumn() or QFETCH of the type.
Q_DECLARE_METATYPE(tumblepick::JobNewsKind)

class WindowJobNewsTest : public ActiveWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void printerNewsIsToldOnce_data();
    void printerNewsIsToldOnce();
    void completedJobSaysNothing();
    void newsAfterLeavingSaysNothing();
};

void WindowJobNewsTest::printerNewsIsToldOnce_data()
{
    // "said" is only a part of the warning, so a row may begin or stop in the middle of a
    // sentence.
    QTest::addColumn<JobNewsKind>("kind");
    QTest::addColumn<HandOverKind>("taken");
    QTest::addColumn<QString>("said");
    QTest::newRow("stopped") << JobNewsKind::Stopped << HandOverKind::Printed
                             << "The printer \"Office\" stopped the pick sheet (job 42).";
    QTest::newRow("aborted") << JobNewsKind::Aborted << HandOverKind::Printed
                             << "The printer \"Office\" gave up on the pick sheet (job 42)";
    QTest::newRow("cancelled") << JobNewsKind::Cancelled << HandOverKind::Printed
                               << "The printer \"Office\" cancelled the pick sheet (job 42)";
    QTest::newRow("login") << JobNewsKind::HeldForLogin << HandOverKind::Printed
                           << "holds the pick sheet (job 42) until someone logs in";
    // The one row in which another box, the notice of the queue, comes before the news.
    QTest::newRow("paper, after waiting in a queue")
        << JobNewsKind::NeedsPaper << HandOverKind::Queued
        << "The printer \"Office\" needs paper for the pick sheet (job 42).";
}

void WindowJobNewsTest::printerNewsIsToldOnce()
{
    QFETCH(JobNewsKind, kind);
    QFETCH(HandOverKind, taken);
    QFETCH(QString, said);
    frmLotto& window = m_scene->window;
    m_scene->log.Answer(taken, QString(), QStringLiteral("Office"));
    // The news itself has job 0 and no printer. The warning must still say "Office" and 42, which
    // come from the answer and the job number set here, before the click that uses them.
    m_scene->log.TakeAsJob(42, {kind, 0, QString(), QStringLiteral("Tray 2 is jammed.")});
    m_scene->Run(window.opt3(), 1, true);
    window.cmdPrint()->click();
    const qsizetype before = taken == HandOverKind::Queued ? 1 : 0; // the queued notice
    // The news comes through the event loop after the click, so this waits for it: for one box in
    // all, or for two if the sheet was queued.
    QTRY_COMPARE(m_scene->boxes.boxes.size(), before + 1);
    const test::ShownBox box = m_scene->boxes.boxes.last();
    QCOMPARE(box.style, 48);
    QCOMPARE(box.title, WindowTitle);
    QVERIFY2(box.text.contains(said), qPrintable(box.text));
    // The printer's own words come last, after a blank line.
    QVERIFY2(box.text.endsWith(QStringLiteral("\n\nThe printer says: Tray 2 is jammed.")),
             qPrintable(box.text));
    // Time for a second telling to show itself; the count must then be unchanged.
    QTest::qWait(200);
    QCOMPARE(m_scene->boxes.boxes.size(), before + 1);
    QCOMPARE(m_scene->log.Followed(), 1);
}

void WindowJobNewsTest::completedJobSaysNothing()
{
    frmLotto& window = m_scene->window;
    m_scene->log.Answer(HandOverKind::Printed, QString(), QStringLiteral("Office"));
    m_scene->log.TakeAsJob(7, {});
    m_scene->Run(window.opt3(), 1, true);
    window.cmdPrint()->click();
    // Waits until the job has been followed. Without this, the check for no boxes could pass
    // before there was any news to tell.
    QTRY_COMPARE(m_scene->log.Followed(), 1);
    QTest::qWait(200);
    QVERIFY(m_scene->boxes.boxes.isEmpty());
    // A message without the printer's words has none of its line.
    const QString text = JobNewsText({JobNewsKind::Aborted, 3, QStringLiteral("Office"), {}});
    // Asks for the text directly, with an empty message, as no box is shown here to read it from.
    QVERIFY(!text.contains(QStringLiteral("says")));
}

// The user has chosen to leave: the printer's later word holds nothing up.
void WindowJobNewsTest::newsAfterLeavingSaysNothing()
{
    frmLotto& window = m_scene->window;
    m_scene->log.Answer(HandOverKind::Printed, QString(), QStringLiteral("Office"));
    m_scene->log.TakeAsJob(9, {JobNewsKind::Aborted, 0, QString(), QStringLiteral("Gone.")});
    // Holds the news back until Release(), so that the user can leave in between.
    m_scene->log.NewsLater();
    m_scene->Run(window.opt3(), 1, true);
    window.cmdPrint()->click();
    // The job must be followed before the exit, or there would be no news outstanding when the
    // user leaves.
    QTRY_COMPARE(m_scene->log.Followed(), 1);
    window.cmdExit()->click();
    // Checked while the news is still held back: leaving does not wait for the printer.
    QCOMPARE(m_scene->ends.ends, 1);
    m_scene->log.Release();
    // The news is free to arrive now, and the wait gives a late warning time to appear before the
    // boxes are counted.
    QTest::qWait(300);
    QVERIFY(m_scene->boxes.boxes.isEmpty());
}

QTEST_MAIN(WindowJobNewsTest)
#include "WindowJobNewsTest.moc"
