// The About box and the three ways out: the "E&xit" button, the "E&xit" menu
// item and closing the window. Each way discards a sheet not sent with
// "&Print", and none drops a sheet that "&Print" is still handing over.

#include "ClientArea.h"
#include "LabelArray.h"
#include "ScrollBar.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <chrono>
#include <thread>

using namespace tumblepick;
using tumblepick::test::ActiveWindowTest;
using tumblepick::test::Scene;

namespace {

constexpr int HandOverWait = 5000;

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
    void leavingWaitsForASheetOnItsWay();
    void leavingTellsOfASheetThatFailedOnItsWay();
    void leavingGivesUpOnAPrinterThatDoesNotAnswer();
    void theAboutBoxDoesNotOpenOnceTheProgramEnds_data();
    void theAboutBoxDoesNotOpenOnceTheProgramEnds();

private:
    void RunWithPrinting(int count = 2)
    {
        frmLotto& window = scene->window;
        window.opt4()->click();
        window.hsbHowMany()->setValue(count);
        window.mnuPrintOn()->trigger();
        window.cmdDoQuickPick()->click();
    }
    void Leave(const QString& way)
    {
        frmLotto& window = scene->window;
        if (way == QLatin1String("button"))
            QTest::mouseClick(window.cmdExit(), Qt::LeftButton);
        else if (way == QLatin1String("menu"))
            window.mnuExit()->trigger();
        else if (way == QLatin1String("Escape"))
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            window.close();
    }
};

void WindowExitTest::aboutBoxTextAndTitle()
{
    scene->window.mnuAbout()->trigger();
    QCOMPARE(scene->boxes.boxes.size(), 1);
    const test::ShownBox box = scene->boxes.boxes.first();
    QCOMPARE(box.title, QStringLiteral("About Tumblepick Lakemark for Windows 95"));
    QCOMPARE(box.style, 64);
    const QString first = QStringLiteral("Tumblepick Lakemark for Windows 95 Version 1.0");
    const QString second = QStringLiteral("Lakemark Flag graphic Corel.");
    QCOMPARE(box.text.size(), first.size() + 4 + second.size());
    QVERIFY(box.text.startsWith(first));
    QVERIFY(box.text.endsWith(second));
    const QString between = box.text.mid(first.size(), 4);
    QCOMPARE(between, QString(QChar(10)) + QChar(13) + QChar(10) + QChar(13));
}

void WindowExitTest::aboutBoxLeavesTheWindowAsItWas()
{
    frmLotto& window = scene->window;
    RunWithPrinting(3);
    const QString caption = window.lblSet().Text(2);
    window.mnuAbout()->trigger();
    QCOMPARE(scene->boxes.boxes.size(), 1);
    QCOMPARE(window.MaxID(), std::int16_t{3});
    QCOMPARE(window.lblSet().Text(2), caption);
    QVERIFY(window.cmdClear()->isEnabled());
    QVERIFY(window.cmdPrint()->isEnabled());
    QVERIFY(!window.cmdDoQuickPick()->isEnabled());
    QVERIFY(window.mnuPrintOn()->isChecked());
    QVERIFY(window.printer().HasPendingDocument());
    QCOMPARE(scene->ends.ends, 0);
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
    QVERIFY(scene->window.printer().HasPendingDocument());
    Leave(way);
    QVERIFY(!scene->window.printer().HasPendingDocument());
    QVERIFY(!scene->window.printer().IsHandingOver());
    QCOMPARE(scene->ends.ends, ends);
    if (way == QLatin1String("close"))
        QVERIFY(!scene->window.isVisible());
    QTest::qWait(50);
    QVERIFY(scene->log.Sheets().isEmpty());
    QVERIFY(scene->boxes.boxes.isEmpty());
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
    scene->window.cmdPrint()->click();
    QVERIFY(scene->window.printer().WaitForHandOver(HandOverWait));
    Leave(way);
    QTest::qWait(50);
    QCOMPARE(scene->log.Sheets().size(), 1);
}

void WindowExitTest::leavingWithNothingPendingIsQuiet()
{
    scene->window.cmdExit()->click();
    QCOMPARE(scene->ends.ends, 1);
    QVERIFY(scene->log.Sheets().isEmpty());
    QVERIFY(scene->boxes.boxes.isEmpty());
}

void WindowExitTest::leavingWaitsForASheetOnItsWay()
{
    RunWithPrinting();
    scene->log.HoldBack();
    scene->window.cmdPrint()->click();
    QVERIFY(scene->window.printer().IsHandingOver());
    // The printing system takes the sheet a moment after the user has pressed "E&xit".
    std::thread printingSystem([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        scene->log.Release();
    });
    scene->window.cmdExit()->click();
    printingSystem.join();
    QCOMPARE(scene->log.Sheets().size(), 1);
    QCOMPARE(scene->ends.ends, 1);
    QVERIFY(!scene->window.printer().IsHandingOver());
    QVERIFY(scene->boxes.boxes.isEmpty());
}

void WindowExitTest::leavingTellsOfASheetThatFailedOnItsWay()
{
    RunWithPrinting();
    scene->log.Answer(HandOverResult::Outcome::Failed, QStringLiteral("The printer is off line."));
    scene->log.HoldBack();
    scene->window.cmdPrint()->click();
    std::thread printingSystem([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        scene->log.Release();
    });
    scene->window.close();
    printingSystem.join();
    QCOMPARE(scene->boxes.boxes.size(), 1);
    const QString text = scene->boxes.boxes.first().text;
    QVERIFY(text.contains(QStringLiteral("not printed")));
    QVERIFY(text.contains(QStringLiteral("The printer is off line.")));
    // The program is ending: the sheet is not offered for another try.
    QVERIFY(!text.contains(QStringLiteral("kept")));
}

void WindowExitTest::leavingGivesUpOnAPrinterThatDoesNotAnswer()
{
    RunWithPrinting();
    scene->log.HoldBack();
    scene->window.cmdPrint()->click();
    QElapsedTimer waited;
    waited.start();
    scene->window.mnuExit()->trigger();
    // A bounded wait, then the user is told and the program ends.
    QVERIFY(waited.elapsed() >= HandOverWait - 100);
    QVERIFY(waited.elapsed() < HandOverWait + 2000);
    QCOMPARE(scene->ends.ends, 1);
    QCOMPARE(scene->boxes.boxes.size(), 1);
    QVERIFY(scene->boxes.boxes.first().text.contains(QStringLiteral("may not be printed")));
    scene->log.Release();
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
    scene->window.mnuAbout()->trigger();
    QCOMPARE(scene->ends.ends, 1);
    QVERIFY(scene->boxes.boxes.isEmpty());
}

QTEST_MAIN(WindowExitTest)
#include "WindowExitTest.moc"
