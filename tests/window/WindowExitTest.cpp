// The About box and the three ways out: the "E&xit" button, the "E&xit" menu
// item and closing the window, and a signal that asks the program to end.
// Each way discards a sheet not sent with "&Print", and none drops a sheet
// that "&Print" is still handing over: the window waits for it, answering all
// the while, and lets the user leave now. A sheet that does not get to the
// printer meanwhile is told, and can be saved, before the program ends.

#include "ClientArea.h"
#include "EventLoopProbe.h"
#include "ForeignText.h"
#include "LabelArray.h"
#include "ProgramTexts.h"
#include "ScrollBar.h"
#include "WaitBox.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <utility>

using namespace tumblepick;
using tumblepick::test::ActiveWindowTest;
using tumblepick::test::EventLoopProbe;
using tumblepick::test::Scene;

Q_DECLARE_METATYPE(tumblepick::HandOverKind)

namespace {

// Short enough to wait out, long enough that the other ends come first.
constexpr std::chrono::milliseconds ShortTimeLimit{1500};
// How long a signal lets leaving wait for a sheet on its way, with what a
// loaded machine adds to it.
constexpr qint64 SignalWaitMs = 2000;
constexpr qint64 SignalSlackMs = 1500;

const QString SaveAsPdf = QStringLiteral("&Save as PDF\u2026");

} // namespace

class WindowExitTest : public ActiveWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void aboutBoxTextAndTitle();
    void aboutBoxLeavesTheWindowAsItWas();
    void everyWayOutDiscardsAnUnsentSheet_data();
    void everyWayOutDiscardsAnUnsentSheet();
    void leavingAfterPrintSendsNothingMore_data();
    void leavingAfterPrintSendsNothingMore();
    void leavingWithNothingPendingIsQuiet();
    void leavingWaitsWithTheWindowAnswering_data();
    void leavingWaitsWithTheWindowAnswering();
    void whileLeavingWaitsNothingElseRuns();
    void aFailureWhileLeavingIsToldBeforeTheEnd_data();
    void aFailureWhileLeavingIsToldBeforeTheEnd();
    void aSignalLeavesAsExitDoes_data();
    void aSignalLeavesAsExitDoes();
    void theAboutBoxDoesNotOpenOnceTheProgramEnds_data();
    void theAboutBoxDoesNotOpenOnceTheProgramEnds();

private:
    // The waiting box on show over the window, if any.
    WaitBox* ShownWaitBox() const
    {
        WaitBox* box = m_scene->window.findChild<WaitBox*>();
        return box != nullptr && box->isVisible() ? box : nullptr;
    }
    void RunWithPrinting(int count = 2)
    {
        frmLotto& window = m_scene->window;
        test::Find<QRadioButton>(window, Control::opt4)->click();
        test::Find<ScrollBar>(window, Control::hsbHowMany)->setValue(count);
        test::Find<QAction>(window, Control::mnuPrintOn)->trigger();
        test::Find<QPushButton>(window, Control::cmdDoQuickPick)->click();
    }
    void Leave(const QString& way)
    {
        frmLotto& window = m_scene->window;
        if (way == QLatin1String("button"))
            QTest::mouseClick(test::Find<QPushButton>(window, "cmdExit"), Qt::LeftButton);
        else if (way == QLatin1String("menu"))
            test::Find<QAction>(window, "mnuExit")->trigger();
        else if (way == QLatin1String("Escape"))
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            window.close();
    }
};

void WindowExitTest::aboutBoxTextAndTitle()
{
    test::Find<QAction>(m_scene->window, "mnuAbout")->trigger();
    QCOMPARE(m_scene->boxes.boxes.size(), 1);
    const test::ShownBox box = m_scene->boxes.boxes.first();
    QCOMPARE(box.title, AboutTitle);
    QCOMPARE(box.style, 64);
    const QString first = VersionLine;
    const QString second = QStringLiteral("Lakemark Flag graphic Corel.");
    QCOMPARE(box.text.size(), first.size() + 4 + second.size());
    QVERIFY(box.text.startsWith(first));
    QVERIFY(box.text.endsWith(second));
    const QString between = box.text.mid(first.size(), 4);
    QCOMPARE(between, QString(QChar(10)) + QChar(13) + QChar(10) + QChar(13));
}

void WindowExitTest::aboutBoxLeavesTheWindowAsItWas()
{
    frmLotto& window = m_scene->window;
    RunWithPrinting(3);
    const QString caption = window.lblSet().Text(2);
    test::Find<QAction>(window, "mnuAbout")->trigger();
    QCOMPARE(m_scene->boxes.boxes.size(), 1);
    QCOMPARE(window.MaxID(), std::int16_t{3});
    QCOMPARE(window.lblSet().Text(2), caption);
    QVERIFY(test::Find<QPushButton>(window, Control::cmdClear)->isEnabled());
    QVERIFY(test::Find<QPushButton>(window, Control::cmdPrint)->isEnabled());
    QVERIFY(!test::Find<QPushButton>(window, Control::cmdDoQuickPick)->isEnabled());
    QVERIFY(test::Find<QAction>(window, Control::mnuPrintOn)->isChecked());
    QVERIFY(window.printer().Document().IsPending());
    QCOMPARE(m_scene->ends.ends, 0);
}

void WindowExitTest::everyWayOutDiscardsAnUnsentSheet_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("ends");
    QTest::newRow("Exit button") << "button" << 1;
    QTest::newRow("Exit menu item") << "menu" << 1;
    QTest::newRow("Escape") << "Escape" << 1;
    // Closing the window ends the program through Qt: the last window is gone.
    QTest::newRow("closing the window") << "close" << 0;
}

void WindowExitTest::everyWayOutDiscardsAnUnsentSheet()
{
    QFETCH(QString, way);
    QFETCH(int, ends);
    RunWithPrinting();
    QVERIFY(m_scene->window.printer().Document().IsPending());
    Leave(way);
    QVERIFY(!m_scene->window.printer().Document().IsPending());
    QVERIFY(!m_scene->window.printer().IsHandingOver());
    QCOMPARE(m_scene->ends.ends, ends);
    // Nothing was on its way: the program ends at once, with no box.
    QVERIFY(ShownWaitBox() == nullptr);
    if (way == QLatin1String("close"))
        QVERIFY(!m_scene->window.isVisible());
    QTest::qWait(50);
    QVERIFY(m_scene->log.Sheets().isEmpty());
    QVERIFY(m_scene->boxes.boxes.isEmpty());
}

void WindowExitTest::leavingAfterPrintSendsNothingMore_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Exit button") << "button";
    QTest::newRow("Exit menu item") << "menu";
    QTest::newRow("closing the window") << "close";
}

void WindowExitTest::leavingAfterPrintSendsNothingMore()
{
    QFETCH(QString, way);
    RunWithPrinting();
    test::Find<QPushButton>(m_scene->window, Control::cmdPrint)->click();
    QVERIFY(m_scene->window.printer().WaitForHandOver(test::HandOverWaitMs));
    Leave(way);
    QVERIFY(ShownWaitBox() == nullptr);
    QCOMPARE(m_scene->ends.ends, way == QLatin1String("close") ? 0 : 1);
    QTest::qWait(50);
    QCOMPARE(m_scene->log.Sheets().size(), 1);
}

void WindowExitTest::leavingWithNothingPendingIsQuiet()
{
    test::Find<QPushButton>(m_scene->window, "cmdExit")->click();
    QCOMPARE(m_scene->ends.ends, 1);
    QVERIFY(ShownWaitBox() == nullptr);
    QVERIFY(m_scene->log.Sheets().isEmpty());
    QVERIFY(m_scene->boxes.boxes.isEmpty());
}

void WindowExitTest::leavingWaitsWithTheWindowAnswering_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("end");
    for (const char* way : {"button", "menu", "Escape", "close"}) {
        QTest::addRow("%s, the sheet taken", way) << way << "taken";
        QTest::addRow("%s, Leave Now", way) << way << "Leave Now";
    }
    QTest::newRow("Escape, the time limit") << "Escape"
                                            << "limit";
    QTest::newRow("closing the window, the time limit") << "close"
                                                        << "limit";
}

void WindowExitTest::leavingWaitsWithTheWindowAnswering()
{
    QFETCH(QString, way);
    QFETCH(QString, end);
    frmLotto& window = m_scene->window;
    m_scene->log.SetTimeLimit(ShortTimeLimit);
    RunWithPrinting();
    m_scene->log.HoldBack();
    QElapsedTimer sinceSent;
    sinceSent.start();
    test::Find<QPushButton>(window, Control::cmdPrint)->click();
    QVERIFY(window.printer().IsHandingOver());

    EventLoopProbe probe;
    Leave(way);
    // Nothing stood still to get here, and the program has not ended yet.
    QVERIFY(!window.printer().Document().IsPending());
    QCOMPARE(m_scene->ends.ends, 0);
    QVERIFY(window.isVisible());
    WaitBox* box = ShownWaitBox();
    QVERIFY(box != nullptr);
    QVERIFY(box->isVisible());
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QVERIFY2(box->Text().startsWith(QStringLiteral("Sending the pick sheet to the printer")),
             qPrintable(box->Text()));
    auto* leaveNow = box->findChild<QPushButton*>();
    QVERIFY(leaveNow != nullptr);
    QCOMPARE(leaveNow->text(), QStringLiteral("&Leave Now"));
    // The window keeps handling events while it waits.
    QTest::qWait(300);
    QCOMPARE(m_scene->ends.ends, 0);
    QVERIFY(window.printer().IsHandingOver());

    if (end == QLatin1String("taken"))
        m_scene->log.Release();
    else if (end == QLatin1String("Leave Now"))
        QTest::mouseClick(leaveNow, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_scene->ends.ends, 1, 10000);
    const qint64 endedAfter = sinceSent.elapsed();
    QVERIFY2(
        probe.LongestGap() < 100,
        qPrintable(QStringLiteral("the event loop stood still for %1 ms").arg(probe.LongestGap())));
    QVERIFY(ShownWaitBox() == nullptr);

    if (end == QLatin1String("taken")) {
        QCOMPARE(m_scene->log.Sheets().size(), 1);
        QVERIFY(!window.printer().IsHandingOver());
    } else {
        // Left with the sheet still on its way: the window does not stay on
        // the screen while the printer has its last word.
        QVERIFY(window.printer().IsHandingOver());
        QVERIFY(!window.isVisible());
    }
    if (end == QLatin1String("limit")) {
        QVERIFY2(endedAfter >= ShortTimeLimit.count() - 50,
                 qPrintable(QStringLiteral("ended %1 ms after Print").arg(endedAfter)));
    } else {
        QVERIFY2(endedAfter < ShortTimeLimit.count(),
                 qPrintable(QStringLiteral("ended %1 ms after Print").arg(endedAfter)));
    }
    // The end came once, and nothing was told: the user chose to leave.
    m_scene->log.Release();
    QTest::qWait(100);
    QCOMPARE(m_scene->ends.ends, 1);
    QVERIFY(m_scene->boxes.boxes.isEmpty());
}

void WindowExitTest::whileLeavingWaitsNothingElseRuns()
{
    frmLotto& window = m_scene->window;
    RunWithPrinting(2);
    m_scene->log.HoldBack();
    test::Find<QPushButton>(window, Control::cmdPrint)->click();
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(ShownWaitBox() != nullptr);
    QTRY_VERIFY(ShownWaitBox()->isActiveWindow());

    // What the window system would deliver to the window under the box: it
    // is held back, as the box is modal to the window.
    QWindow* under = window.windowHandle();
    QTest::keyClick(under, Qt::Key_Escape);
    QTest::keyClick(under, Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(under, Qt::Key_X, Qt::AltModifier);
    QTest::mouseClick(
        under, Qt::LeftButton, {},
        test::Find<QPushButton>(window, Control::cmdClear)
            ->mapTo(&window, test::Find<QPushButton>(window, Control::cmdClear)->rect().center()));
    // Every way out again, as the program itself would take it.
    test::Find<QPushButton>(window, "cmdExit")->click();
    test::Find<QAction>(window, "mnuExit")->trigger();
    QVERIFY(!window.close());
    QTest::qWait(100);
    QCOMPARE(window.findChildren<WaitBox*>().size(), 1);
    QCOMPARE(m_scene->ends.ends, 0);
    QCOMPARE(window.MaxID(), std::int16_t{2});
    QVERIFY(window.lblSet().Label(1)->isVisible());
    QVERIFY(window.isVisible());

    m_scene->log.Release();
    QTRY_COMPARE_WITH_TIMEOUT(m_scene->ends.ends, 1, 10000);
    QCOMPARE(m_scene->log.Sheets().size(), 1);
    // The way out taken once more after the end ends nothing a second time.
    test::Find<QPushButton>(window, "cmdExit")->click();
    QTest::qWait(50);
    QCOMPARE(m_scene->ends.ends, 1);
    QCOMPARE(window.findChildren<WaitBox*>().size(), 0);
}

void WindowExitTest::aFailureWhileLeavingIsToldBeforeTheEnd_data()
{
    QTest::addColumn<HandOverKind>("outcome");
    QTest::addColumn<bool>("mayStillPrint");
    // How the wait ends: the printer's answer, or "Leave Now" before it.
    QTest::addColumn<bool>("leaveNow");
    // The answer to the box: OK, or "Save as PDF..." (MsgBoxOffered).
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("told");
    QTest::newRow("refused") << HandOverKind::NotAccepting << false << false << MsgBoxOk << true;
    QTest::newRow("refused, saved")
        << HandOverKind::NotAccepting << false << false << MsgBoxOffered << true;
    QTest::newRow("no answer in time")
        << HandOverKind::NotAnswering << false << false << MsgBoxOk << true;
    QTest::newRow("may still print")
        << HandOverKind::NotAnswering << true << false << MsgBoxOk << true;
    // The user chose to leave at once; the sheet's fate comes too late.
    QTest::newRow("Leave Now, then refused")
        << HandOverKind::NotAccepting << false << true << MsgBoxOk << false;
    // Taken by a stopped queue, the sheet waits there: nothing to tell.
    QTest::newRow("queued") << HandOverKind::Queued << false << false << MsgBoxOk << false;
}

void WindowExitTest::aFailureWhileLeavingIsToldBeforeTheEnd()
{
    QFETCH(HandOverKind, outcome);
    QFETCH(bool, mayStillPrint);
    QFETCH(bool, leaveNow);
    QFETCH(int, answer);
    QFETCH(bool, told);
    frmLotto& window = m_scene->window;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    m_scene->saveDialog.paths = {path};
    HandOverResult result(outcome, QStringLiteral("The printer is off line."),
                          QStringLiteral("Desk"));
    result.mayStillPrint = mayStillPrint;
    result.jobLeft = mayStillPrint ? 7 : 0;
    m_scene->log.AnswerNext({result});
    // What the box met: whether the program had ended and the wait was up.
    QList<int> endsWhenTold;
    QList<bool> waitingWhenTold;
    OfferBoxFunction recorder;
    recorder = SetOfferBoxFunction([&](const QString& text, const QString& title, int style,
                                       const QString& offer, QWidget* parent) {
        endsWhenTold << m_scene->ends.ends;
        waitingWhenTold << (ShownWaitBox() != nullptr);
        return recorder(text, title, style, offer, parent);
    });
    m_scene->boxes.answers = {answer};

    RunWithPrinting();
    m_scene->log.HoldBack();
    test::Find<QPushButton>(window, Control::cmdPrint)->click();
    QTest::keyClick(&window, Qt::Key_Escape);
    WaitBox* box = ShownWaitBox();
    QVERIFY(box != nullptr);
    if (leaveNow)
        QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
    m_scene->log.Release();
    QTRY_COMPARE_WITH_TIMEOUT(m_scene->ends.ends, 1, 10000);
    QTest::qWait(100);
    SetOfferBoxFunction(std::exchange(recorder, {}));
    QCOMPARE(m_scene->ends.ends, 1);

    if (!told) {
        QVERIFY(endsWhenTold.isEmpty());
        QVERIFY(m_scene->boxes.boxes.isEmpty());
        return;
    }
    // Told once, with the sheet offered for saving, after the wait and
    // before the end; the sheet is no longer kept, so Print is not offered.
    QCOMPARE(endsWhenTold, QList<int>{0});
    QCOMPARE(waitingWhenTold, QList<bool>{false});
    QVERIFY(ShownWaitBox() == nullptr);
    QVERIFY(!window.printer().Document().IsPending());
    QCOMPARE(m_scene->boxes.boxes.size(), answer == MsgBoxOffered ? 2 : 1);
    const test::ShownBox failure = m_scene->boxes.boxes.first();
    QCOMPARE(failure.offer, SaveAsPdf);
    QVERIFY2(!failure.text.contains(QLatin1String("press Print")), qPrintable(failure.text));
    if (mayStillPrint) {
        QVERIFY2(failure.text.startsWith(
                     SheetMayStillPrint.arg(7).arg(ForeignName(QStringLiteral("Desk")))),
                 qPrintable(failure.text));
    }
    if (answer == MsgBoxOffered) {
        QCOMPARE(m_scene->saveDialog.asked.size(), 1);
        QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
        const QString said = m_scene->boxes.boxes.last().text;
        QVERIFY2(said.startsWith(QStringLiteral("The pick sheet was saved as")), qPrintable(said));
        QVERIFY2(!said.contains(QLatin1String("Print")), qPrintable(said));
    } else {
        QVERIFY(m_scene->saveDialog.asked.isEmpty());
    }
}

void WindowExitTest::aSignalLeavesAsExitDoes_data()
{
    // What is under way when the signal comes, and how it ends.
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("sheetsSent");
    QTest::newRow("nothing pending") << "none" << 1 << 0;
    QTest::newRow("a sheet not printed") << "pending" << 1 << 0;
    QTest::newRow("on its way, then taken") << "taken" << 1 << 1;
    QTest::newRow("on its way, then refused") << "refused" << 1 << 1;
    QTest::newRow("on its way for longer than a signal waits") << "held" << 1 << 1;
    QTest::newRow("on its way, asked twice") << "held" << 2 << 1;
}

void WindowExitTest::aSignalLeavesAsExitDoes()
{
    QFETCH(QString, sheet);
    QFETCH(int, asked);
    QFETCH(int, sheetsSent);
    frmLotto& window = m_scene->window;
    if (sheet == QLatin1String("refused"))
        m_scene->log.Answer(HandOverKind::NotAccepting, QStringLiteral("The printer is off line."));
    if (sheet != QLatin1String("none"))
        RunWithPrinting();
    const bool onItsWay = sheetsSent > 0;
    if (onItsWay) {
        m_scene->log.HoldBack();
        test::Find<QPushButton>(window, Control::cmdPrint)->click();
    }
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < asked; ++i)
        window.LeaveOnSignal();
    QVERIFY(!window.printer().Document().IsPending());
    const bool waits = onItsWay && asked == 1;
    QCOMPARE(m_scene->ends.ends, waits ? 0 : 1);
    if (waits) {
        QVERIFY(ShownWaitBox() != nullptr);
        if (sheet != QLatin1String("held"))
            m_scene->log.Release();
        QTRY_COMPARE_WITH_TIMEOUT(m_scene->ends.ends, 1, 10000);
    }
    // A signal waits for a sheet on its way only briefly, and tells nothing.
    QVERIFY2(clock.elapsed() < SignalWaitMs + SignalSlackMs,
             qPrintable(QStringLiteral("ended %1 ms after the signal").arg(clock.elapsed())));
    m_scene->log.Release();
    QTest::qWait(100);
    QCOMPARE(m_scene->ends.ends, 1);
    QVERIFY(m_scene->boxes.boxes.isEmpty());
    QVERIFY(ShownWaitBox() == nullptr);
    QCOMPARE(m_scene->log.Sheets().size(), sheetsSent);
}

void WindowExitTest::theAboutBoxDoesNotOpenOnceTheProgramEnds_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Exit button") << "button";
    QTest::newRow("Exit menu item") << "menu";
    QTest::newRow("Escape") << "Escape";
}

void WindowExitTest::theAboutBoxDoesNotOpenOnceTheProgramEnds()
{
    // The About item chosen right behind a way out, before the program has
    // left its event loop, opens no box over a program that is ending.
    QFETCH(QString, way);
    Leave(way);
    test::Find<QAction>(m_scene->window, "mnuAbout")->trigger();
    QCOMPARE(m_scene->ends.ends, 1);
    QVERIFY(m_scene->boxes.boxes.isEmpty());
}

QTEST_MAIN(WindowExitTest)
#include "WindowExitTest.moc"
