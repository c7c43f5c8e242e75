// Keys and clicks that come back to back are handled in the order they come,
// each by an enabled control only: an access key acts at once, as Enter
// does, and no handler acts for a control that is disabled, however late a
// click on it arrives. While results are shown no run starts and neither the
// game nor the count changes.

#include "ClientArea.h"
#include "LabelArray.h"
#include "ProgramTexts.h"
#include "ScrollBar.h"
#include "SheetText.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tumblepick;
using tumblepick::test::ActiveWindowTest;

namespace {

// Longer than Qt's animated click (100 ms), so that a click still on its way
// has come by the second look.
constexpr int LateClickWait = 300;

// What the window shows, in one line, so a wrong state reads at a glance.
QString Shown(frmLotto& window)
{
    QString game;
    for (const QRadioButton* option : test::OptionButtonsOf(window)) {
        if (option != nullptr && option->isChecked())
            game = option->objectName();
    }
    const auto on = [](bool enabled) {
        return enabled ? QStringLiteral("on") : QStringLiteral("off");
    };
    return QStringLiteral("%1 count %2/%3 sets %4 quick %5 print %6 clear %7 printing %8")
        .arg(game)
        .arg(test::Find<ScrollBar>(window, Control::hsbHowMany)->value())
        .arg(test::Find<ScrollBar>(window, Control::hsbHowMany)->maximum())
        .arg(window.MaxID())
        .arg(on(test::Find<QPushButton>(window, Control::cmdDoQuickPick)->isEnabled()),
             on(test::Find<QPushButton>(window, Control::cmdPrint)->isEnabled()),
             on(test::Find<QPushButton>(window, Control::cmdClear)->isEnabled()),
             on(test::Find<QAction>(window, Control::mnuPrintOn)->isChecked()));
}

// How often the sheet header has been written: into the pending document and
// into the sheets sent.
int Headers(frmLotto& window, const test::SheetLog& log)
{
    const QString header = SheetGreeting;
    int headers = 0;
    for (const QString& line : SheetText(window.printer().Document()))
        headers += line.trimmed() == header ? 1 : 0;
    for (const QStringList& sheet : log.Sheets()) {
        for (const QString& line : sheet)
            headers += line.trimmed() == header ? 1 : 0;
    }
    return headers;
}

} // namespace

class WindowInputOrderTest : public ActiveWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void inputBackToBack_data();
    void inputBackToBack();
    void handlersActForEnabledControlsOnly_data();
    void handlersActForEnabledControlsOnly();

private:
    // One step of input: "Alt+Q", "Return", "Space", "focus cmdClear" or
    // "click cmdClear".
    void Input(const QString& step);
};

void WindowInputOrderTest::Input(const QString& step)
{
    frmLotto& window = m_scene->window;
    if (step.startsWith(QLatin1String("click "))) {
        auto* button = test::ClientOf(window)->findChild<QPushButton*>(step.mid(6));
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                             : static_cast<QWidget*>(&window);
    if (step.startsWith(QLatin1String("focus "))) {
        test::ClientOf(window)->findChild<QWidget*>(step.mid(6))->setFocus();
        return;
    }
    if (step == QLatin1String("Return") || step == QLatin1String("Space")) {
        QTest::keyClick(target, step == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Space);
        return;
    }
    QVERIFY(step.startsWith(QLatin1String("Alt+")) && step.size() == 5);
    QTest::keyClick(target, step.at(4).toLatin1(), Qt::AltModifier);
}

void WindowInputOrderTest::inputBackToBack_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("printingOn");
    QTest::addColumn<bool>("runFirst");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("headers");
    QTest::addColumn<int>("ends");

    // One run: its header once, its sets alone on the sheet.
    QTest::newRow("Alt+Q, Enter")
        << "opt6" << 2 << true << false << QStringList{"Alt+Q", "Return"}
        << "opt6 count 2/20 sets 2 quick off print on clear on printing on" << 1 << 0;
    // Keno is chosen first, so the run makes five Keno sets.
    QTest::newRow("Lotto at 12, Alt+K, Enter")
        << "opt6" << 12 << false << false << QStringList{"Alt+K", "Return"}
        << "optKeno count 5/5 sets 5 quick off print off clear on printing off" << 0 << 0;
    QTest::newRow("Keno at 4, Alt+L, Enter")
        << "optKeno" << 4 << false << false << QStringList{"Alt+L", "Return"}
        << "opt6 count 4/20 sets 4 quick off print off clear on printing off" << 0 << 0;
    // The sheet is sent, then Clear brings the window back to Ready.
    QTest::newRow("Alt+P, click on Clear")
        << "opt5" << 1 << true << true << QStringList{"Alt+P", "click cmdClear"}
        << "opt5 count 1/20 sets 0 quick on print off clear off printing on" << 1 << 0;
    // Clear first, so Enter finds "Do Quick Picks" enabled and makes a new run.
    QTest::newRow("Alt+C, Enter")
        << "opt4" << 3 << false << true << QStringList{"Alt+C", "Return"}
        << "opt4 count 3/20 sets 3 quick off print off clear on printing off" << 0 << 0;
    // Space presses the focused button as it is let go, not later.
    QTest::newRow("Space on Clear, Enter")
        << "opt3" << 2 << false << true << QStringList{"focus cmdClear", "Space", "Return"}
        << "opt3 count 2/20 sets 2 quick off print off clear on printing off" << 0 << 0;
    // The program is on its way out: nothing more is done.
    QTest::newRow("Alt+X, Enter")
        << "opt6" << 1 << false << false << QStringList{"Alt+X", "Return"}
        << "opt6 count 1/20 sets 0 quick on print off clear off printing off" << 0 << 1;
    QTest::newRow("Alt+X, Alt+X")
        << "opt6" << 1 << false << false << QStringList{"Alt+X", "Alt+X"}
        << "opt6 count 1/20 sets 0 quick on print off clear off printing off" << 0 << 1;
    // Disabled controls take no access key, before or after a run.
    QTest::newRow("Enter, Alt+3, Alt+Q")
        << "opt6" << 2 << false << false << QStringList{"Return", "Alt+3", "Alt+Q"}
        << "opt6 count 2/20 sets 2 quick off print off clear on printing off" << 0 << 0;
}

void WindowInputOrderTest::inputBackToBack()
{
    QFETCH(QString, game);
    QFETCH(int, count);
    QFETCH(bool, printingOn);
    QFETCH(bool, runFirst);
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    QFETCH(int, headers);
    QFETCH(int, ends);
    frmLotto& window = m_scene->window;
    test::ClientOf(window)->findChild<QRadioButton*>(game)->click();
    test::Find<ScrollBar>(window, Control::hsbHowMany)->setValue(count);
    if (printingOn)
        test::Find<QAction>(window, Control::mnuPrintOn)->trigger();
    if (runFirst)
        test::Find<QPushButton>(window, Control::cmdDoQuickPick)->click();

    for (const QString& step : steps)
        Input(step);
    // Each key and click has acted by the time it has been handed over...
    QVERIFY(window.printer().WaitForHandOver(test::HandOverWaitMs));
    QCOMPARE(Shown(window), shown);
    QCOMPARE(Headers(window, m_scene->log), headers);
    QCOMPARE(m_scene->ends.ends, ends);
    // ... and nothing more comes of it later.
    QTest::qWait(LateClickWait);
    QVERIFY(window.printer().WaitForHandOver(test::HandOverWaitMs));
    QCOMPARE(Shown(window), shown);
    QCOMPARE(Headers(window, m_scene->log), headers);
    QCOMPARE(m_scene->ends.ends, ends);
    QVERIFY(m_scene->boxes.boxes.isEmpty());
}

void WindowInputOrderTest::handlersActForEnabledControlsOnly_data()
{
    QTest::addColumn<bool>("printingOn");
    QTest::addColumn<bool>("runFirst");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");

    // The handlers themselves, called while their control is disabled.
    QTest::newRow("Do Quick Picks after a run")
        << true << true << "cmdDoQuickPick"
        << "opt6 count 12/20 sets 12 quick off print on clear on printing on";
    QTest::newRow("Keno after a run")
        << false << true << "optKeno"
        << "opt6 count 12/20 sets 12 quick off print off clear on printing off";
    QTest::newRow("Print in Ready")
        << true << false << "cmdPrint"
        << "opt6 count 12/20 sets 0 quick on print off clear off printing on";
    QTest::newRow("Clear in Ready")
        << true << false << "cmdClear"
        << "opt6 count 12/20 sets 0 quick on print off clear off printing on";
    QTest::newRow("Printing Off after a run")
        << true << true << "mnuPrintOff"
        << "opt6 count 12/20 sets 12 quick off print on clear on printing on";
    QTest::newRow("Printing On after a run")
        << false << true << "mnuPrintOn"
        << "opt6 count 12/20 sets 12 quick off print off clear on printing off";
    // A click that Qt delivers late, as it does for a screen reader's press:
    // the control was disabled by the run in between.
    QTest::newRow("late click on Keno")
        << false << false << "late optKeno"
        << "opt6 count 12/20 sets 12 quick off print off clear on printing off";
    QTest::newRow("late click on Do Quick Picks")
        << true << false << "late cmdDoQuickPick"
        << "opt6 count 12/20 sets 12 quick off print on clear on printing on";
}

void WindowInputOrderTest::handlersActForEnabledControlsOnly()
{
    QFETCH(bool, printingOn);
    QFETCH(bool, runFirst);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    frmLotto& window = m_scene->window;
    test::Find<ScrollBar>(window, Control::hsbHowMany)->setValue(12);
    if (printingOn)
        test::Find<QAction>(window, Control::mnuPrintOn)->trigger();
    if (control.startsWith(QLatin1String("late "))) {
        auto* button = test::ClientOf(window)->findChild<QAbstractButton*>(control.mid(5));
        button->animateClick();
        test::Find<QPushButton>(window, Control::cmdDoQuickPick)->click();
        QTest::qWait(LateClickWait);
    } else {
        if (runFirst)
            test::Find<QPushButton>(window, Control::cmdDoQuickPick)->click();
        const QString before = Shown(window);
        test::DeliverLateClick(window, control);
        QCOMPARE(Shown(window), before);
    }
    QVERIFY(window.printer().WaitForHandOver(test::HandOverWaitMs));
    QCOMPARE(Shown(window), shown);
    // One run at most, and whatever it wrote is still pending.
    QCOMPARE(Headers(window, m_scene->log), printingOn && window.MaxID() > 0 ? 1 : 0);
    QCOMPARE(window.printer().Document().IsPending(), printingOn && window.MaxID() > 0);
    QVERIFY(m_scene->log.Sheets().isEmpty());
}

QTEST_MAIN(WindowInputOrderTest)
#include "WindowInputOrderTest.moc"
