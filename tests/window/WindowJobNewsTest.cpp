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

// Prints one sheet per test against a scripted queue and looks at the message boxes that follow.
// The scene's log is told first how the hand-over ends and which job number and news the sheet
// gets; then a run is made, Print is clicked, and the test waits for a box or for the job to be
// followed. Checks that something does not happen come after a fixed wait, since news can arrive
// later than the click. The metatype declaration lets the kind of news be a column of the test
// table.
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
    QTest::addColumn<JobNewsKind>("kind");
    QTest::addColumn<HandOverKind>("taken");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("said");   // what happened, first
    QTest::addColumn<QString>("advice"); // what to do, last; or nothing
    // U+2068 and U+2069 isolate the printer's name, so that its writing direction cannot reorder
    // the text around it. They are part of the expected text and stand inside the quotes.
    const QString office = QStringLiteral("\"\u2068Office\u2069\"");
    const QString waits = QStringLiteral("It prints when the printer is back; there is no need "
                                         "to print it again.");
    QTest::newRow("stopped") << JobNewsKind::Stopped << HandOverKind::Printed << QString()
                             << "The printer " + office + " stopped the pick sheet (job 42)."
                             << QString();
    // Without a full stop here, because only the start of the message is compared; whatever stands
    // between this and the printer's own words is left unchecked.
    QTest::newRow("aborted") << JobNewsKind::Aborted << HandOverKind::Printed << QString()
                             << "The printer " + office + " gave up on the pick sheet (job 42)"
                             << QString();
    QTest::newRow("cancelled by someone")
        << JobNewsKind::Cancelled << HandOverKind::Printed << QString()
        << "The pick sheet (job 42) was cancelled in the queue of the printer " + office +
               ": it was not printed."
        << QString();
    QTest::newRow("login") << JobNewsKind::HeldForLogin << HandOverKind::Printed << QString()
                           << "The printer " + office +
                                  " holds the pick sheet (job 42) until someone logs in"
                           << QString();
    // The advice repeats the job number inside the command, so the 42 here has to match the number
    // given to TakeAsJob.
    QTest::newRow("held by the printer")
        << JobNewsKind::Held << HandOverKind::Printed << QStringLiteral("job-hold-until-specified")
        << "The printer " + office + " holds the pick sheet (job 42) in its queue."
        << QStringLiteral("It prints once the job is released in the printer's queue (from a "
                          "terminal: lp -i 42 -H resume).");
    // The one row whose hand-over ends as Queued: a notice about that is shown first, so the news
    // is the second box.
    QTest::newRow("paper, after waiting in a queue")
        << JobNewsKind::NeedsPaper << HandOverKind::Queued << QString()
        << "The printer " + office + " is out of paper: the pick sheet (job 42) waits in its queue."
        << QStringLiteral("It prints once the printer has paper; there is no need to print it "
                          "again.");
    // This row and the next two share one kind of news and differ in the reason alone, which picks
    // the wording. A reason without a wording of its own, as in the last row, is quoted as it
    // came.
    QTest::newRow("offline") << JobNewsKind::Waiting << HandOverKind::Printed
                             << QStringLiteral("offline-report")
                             << "The pick sheet (job 42) waits in the queue of the printer " +
                                    office + ": the printer is offline or not connected."
                             << waits;
    QTest::newRow("not connected")
        << JobNewsKind::Waiting << HandOverKind::Printed << QStringLiteral("connecting-to-device")
        << "The pick sheet (job 42) waits in the queue of the printer " + office +
               ": the printing system cannot connect to the printer."
        << waits;
    QTest::newRow("another reason")
        << JobNewsKind::Waiting << HandOverKind::Printed << QStringLiteral("door-open-error")
        << "The pick sheet (job 42) waits in the queue of the printer " + office +
               ": the printing system reports \u2068door-open-error\u2069."
        << waits;
}

void WindowJobNewsTest::printerNewsIsToldOnce()
{
    QFETCH(JobNewsKind, kind);
    QFETCH(HandOverKind, taken);
    QFETCH(QString, reason);
    QFETCH(QString, said);
    QFETCH(QString, advice);
    frmLotto& window = m_scene->window;
    m_scene->log.Answer(taken, QString(), QStringLiteral("Office"));
    // The news itself has job 0 and no printer name, yet the expected text says job 42 and Office,
    // so both must be filled in on the way to the message.
    m_scene->log.TakeAsJob(42, {kind, 0, QString(), QStringLiteral("Tray 2 is jammed."), reason});
    // Print is enabled only after a run made with printing on, so the run comes before the click.
    m_scene->Run(test::Find<QRadioButton>(window, Control::opt3), 1, true);
    test::Find<QPushButton>(window, Control::cmdPrint)->click();
    const qsizetype before = taken == HandOverKind::Queued ? 1 : 0; // the queued notice
    // For Queued this waits for two boxes, for Printed for one.
    QTRY_COMPARE(m_scene->boxes.boxes.size(), before + 1);
    const test::ShownBox box = m_scene->boxes.boxes.last();
    QCOMPARE(box.style, 48);
    QCOMPARE(box.title, WindowTitle);
    QVERIFY2(box.text.startsWith(said), qPrintable(box.text));
    // The printer's own word, as data, between what happened and what to do.
    const QString word = QStringLiteral("\n\nThe printer says: \u2068Tray 2 is jammed.\u2069");
    // Without advice the printer's words must end the message; with it, a blank line and the
    // advice follow them.
    QVERIFY2(box.text.endsWith(advice.isEmpty() ? word : word + QStringLiteral("\n\n") + advice),
             qPrintable(box.text));
    // Gives a repeated warning time to show up before the boxes are counted again.
    QTest::qWait(200);
    QCOMPARE(m_scene->boxes.boxes.size(), before + 1);
    QCOMPARE(m_scene->log.Followed(), 1);
}

void WindowJobNewsTest::completedJobSaysNothing()
{
    frmLotto& window = m_scene->window;
    m_scene->log.Answer(HandOverKind::Printed, QString(), QStringLiteral("Office"));
    m_scene->log.TakeAsJob(7, {});
    m_scene->Run(test::Find<QRadioButton>(window, Control::opt3), 1, true);
    test::Find<QPushButton>(window, Control::cmdPrint)->click();
    // A missing box proves something only once the job has been followed, so that comes first.
    QTRY_COMPARE(m_scene->log.Followed(), 1);
    QTest::qWait(200);
    QVERIFY(m_scene->boxes.boxes.isEmpty());
    // A message without the printer's words has none of its line.
    const QString text = JobNewsText({JobNewsKind::Aborted, 3, QStringLiteral("Office"), {}, {}});
    QVERIFY(!text.contains(QStringLiteral("says")));
}

// The user has chosen to leave: the printer's later word holds nothing up.
void WindowJobNewsTest::newsAfterLeavingSaysNothing()
{
    frmLotto& window = m_scene->window;
    m_scene->log.Answer(HandOverKind::Printed, QString(), QStringLiteral("Office"));
    m_scene->log.TakeAsJob(9, {JobNewsKind::Aborted, 0, QString(), QStringLiteral("Gone."), {}});
    // Keeps the news back until Release, so that it is still outstanding when the user leaves.
    m_scene->log.NewsLater();
    m_scene->Run(test::Find<QRadioButton>(window, Control::opt3), 1, true);
    test::Find<QPushButton>(window, Control::cmdPrint)->click();
    // The job must already be followed when Exit is clicked; otherwise the silence could simply
    // mean that nobody was waiting for news.
    QTRY_COMPARE(m_scene->log.Followed(), 1);
    test::Find<QPushButton>(window, "cmdExit")->click();
    // The end is counted here and the test runs on, which lets the news arrive afterwards.
    QCOMPARE(m_scene->ends.ends, 1);
    m_scene->log.Release();
    QTest::qWait(300);
    QVERIFY(m_scene->boxes.boxes.isEmpty());
}

QTEST_MAIN(WindowJobNewsTest)
#include "WindowJobNewsTest.moc"
