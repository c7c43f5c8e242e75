// Where the focus goes when a run or "&Clear" disables the control that has
// it while the window is not the active one (a click that reaches the window
// before the window system has made it active, another program in front):
// to the window itself, as when the window is active, and never on to
// "E&xit", where the next Enter would end the program.

#include "ClientArea.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace tumblepick;
using tumblepick::test::ActiveWindowTest;

class WindowFocusTest : public ActiveWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void disabledWhileInactiveGivesTheFocusToTheWindow_data();
    void disabledWhileInactiveGivesTheFocusToTheWindow();
};

void WindowFocusTest::disabledWhileInactiveGivesTheFocusToTheWindow_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("clear");
    QTest::newRow("Do Quick Picks, then its run") << "cmdDoQuickPick" << false;
    QTest::newRow("Clear, then clearing") << "cmdClear" << true;
}

void WindowFocusTest::disabledWhileInactiveGivesTheFocusToTheWindow()
{
    QFETCH(QString, focus);
    QFETCH(bool, clear);
    frmLotto& window = m_scene->window;
    if (clear)
        test::Find<QPushButton>(window, Control::cmdDoQuickPick)->click();
    auto* control = test::ClientOf(window)->findChild<QPushButton*>(focus);
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(window.focusWidget(), control);

    control->click();
    QVERIFY(window.focusWidget() != test::Find<QPushButton>(window, "cmdExit"));

    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(QApplication::focusWidget() != test::Find<QPushButton>(window, "cmdExit"));
    // Enter presses only an enabled "Do &Quick Picks"; it does not end the program.
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(m_scene->ends.ends, 0);
}

QTEST_MAIN(WindowFocusTest)
#include "WindowFocusTest.moc"
