// The keyboard on the window: the access keys of the games, Enter as the
// default button's key (or the focused command button's), Escape as the
// cancel button's, and Tab among the enabled command buttons only.

#include "ClientArea.h"
#include "LabelArray.h"
#include "ScrollBar.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tumblepick;
using tumblepick::test::ActiveWindowTest;
using tumblepick::test::Scene;

// Sends key presses and clicks to the window and checks what came of them: the chosen game, the
// number of sets made, the focus, and how often the program was asked to end. Most keys go through
// one helper that looks up the focused widget anew for each press, so a sequence follows the focus
// as it moves. Ends are counted by the scene, which lets a test examine the window after Exit or
// Escape. Printing is switched on before a run wherever a test needs a pending sheet or an enabled
// Print button.
class WindowKeysTest : public ActiveWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void altSelectsItsGame_data();
    void altSelectsItsGame();
    void theBigGameHasNoAccessKey();
    void enterPressesDoQuickPicks_data();
    void enterPressesDoQuickPicks();
    void enterPressesTheFocusedCommandButton();
    void enterAfterARunPressesNothing();
    void escapeLeavesAsExitDoes();
    void tabMovesAmongEnabledCommandButtons_data();
    void tabMovesAmongEnabledCommandButtons();
    void tabPassesGamesAndCountThatHadTheFocus_data();
    void tabPassesGamesAndCountThatHadTheFocus();

private:
    QWidget* Focused() const { return QApplication::focusWidget(); }
    // Falls back to the window when no widget has the focus, as can happen after a button is
    // disabled by its own press.
    void Key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* target = Focused() != nullptr ? Focused() : &m_scene->window;
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
};

void WindowKeysTest::altSelectsItsGame_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("game");
    // The game chosen beforehand has to differ from the expected one, or the check would pass
    // without the key. Alt+L therefore starts from opt3, while the others start from opt6.
    QTest::addColumn<QString>("before");
    QTest::newRow("Alt+L") << int(Qt::Key_L) << "opt6"
                           << "opt3";
    QTest::newRow("Alt+5") << int(Qt::Key_5) << "opt5"
                           << "opt6";
    QTest::newRow("Alt+K") << int(Qt::Key_K) << "optKeno"
                           << "opt6";
    QTest::newRow("Alt+4") << int(Qt::Key_4) << "opt4"
                           << "opt6";
    QTest::newRow("Alt+3") << int(Qt::Key_3) << "opt3"
                           << "opt6";
}

void WindowKeysTest::altSelectsItsGame()
{
    QFETCH(int, key);
    QFETCH(QString, game);
    QFETCH(QString, before);
    frmLotto& window = m_scene->window;
    test::ClientOf(window)->findChild<QRadioButton*>(before)->setChecked(true);
    // Nine fits the limit of 20 but not Keno's 5, so Alt+K has to lower the limit below the
    // current count.
    test::Find<ScrollBar>(window, Control::hsbHowMany)->setValue(9);
    Key(key, Qt::AltModifier);
    auto* option = test::ClientOf(window)->findChild<QRadioButton*>(game);
    QTRY_VERIFY(option->isChecked());
    // The game's handler ran: the count's limit is that game's.
    QCOMPARE(test::Find<ScrollBar>(window, Control::hsbHowMany)->maximum(),
             game == QLatin1String("optKeno") ? 5 : 20);
}

void WindowKeysTest::theBigGameHasNoAccessKey()
{
    frmLotto& window = m_scene->window;
    QVERIFY(!test::Find<QRadioButton>(window, Control::optBig)->text().contains(QLatin1Char('&')));
    for (int key : {Qt::Key_T, Qt::Key_B, Qt::Key_G})
        Key(key, Qt::AltModifier);
    // Leaves time for a press that acts late, before checking that the choice is still opt6.
    QTest::qWait(50);
    QVERIFY(!test::Find<QRadioButton>(window, Control::optBig)->isChecked());
    QVERIFY(test::Find<QRadioButton>(window, Control::opt6)->isChecked());
}

void WindowKeysTest::enterPressesDoQuickPicks_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("window, Return") << "client" << int(Qt::Key_Return);
    // Qt has separate key codes for Return and the keypad's Enter, so each needs its own row.
    QTest::newRow("window, keypad Enter") << "client" << int(Qt::Key_Enter);
    QTest::newRow("option button") << "opt5" << int(Qt::Key_Return);
    QTest::newRow("scroll bar") << "hsbHowMany" << int(Qt::Key_Return);
    QTest::newRow("Do Quick Picks itself") << "cmdDoQuickPick" << int(Qt::Key_Return);
}

void WindowKeysTest::enterPressesDoQuickPicks()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    frmLotto& window = m_scene->window;
    // The client area is the root of the search and findChild looks only below it, so it cannot be
    // found by name.
    QWidget* target = focus == QLatin1String("client")
                          ? static_cast<QWidget*>(test::ClientOf(window))
                          : test::ClientOf(window)->findChild<QWidget*>(focus);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // The count was left at its starting value, so the run makes one set. The braces give both
    // sides the same type, which QCOMPARE needs.
    QCOMPARE(window.MaxID(), std::int16_t{1});
    QVERIFY(window.lblSet().Label(0)->isVisible());
    QVERIFY(!test::Find<QPushButton>(window, Control::cmdDoQuickPick)->isEnabled());
    QCOMPARE(m_scene->ends.ends, 0);
}

void WindowKeysTest::enterPressesTheFocusedCommandButton()
{
    frmLotto& window = m_scene->window;
    test::Find<QPushButton>(window, "cmdExit")->setFocus();
    QTest::keyClick(test::Find<QPushButton>(window, "cmdExit"), Qt::Key_Return);
    QCOMPARE(m_scene->ends.ends, 1);
    // No run was made: the focused button took Enter in place of the default one.
    QCOMPARE(window.MaxID(), std::int16_t{0});
}

void WindowKeysTest::enterAfterARunPressesNothing()
{
    frmLotto& window = m_scene->window;
    // The run disables the button that has the focus. Qt would then normally hand the focus to the
    // next widget in the tab order, and the second Enter could leave the program.
    test::Find<QPushButton>(window, Control::cmdDoQuickPick)->setFocus();
    Key(Qt::Key_Return);
    QCOMPARE(window.MaxID(), std::int16_t{1});
    // The focus did not pass on to "E&xit": a second Enter does nothing.
    QVERIFY(Focused() != test::Find<QPushButton>(window, "cmdExit"));
    Key(Qt::Key_Return);
    QCOMPARE(m_scene->ends.ends, 0);
    QCOMPARE(window.MaxID(), std::int16_t{1});
    // Clear was available and still not pressed; had it been, the number of sets would be back at
    // 0.
    QVERIFY(test::Find<QPushButton>(window, Control::cmdClear)->isEnabled());
}

void WindowKeysTest::escapeLeavesAsExitDoes()
{
    frmLotto& window = m_scene->window;
    test::Find<QAction>(window, Control::mnuPrintOn)->trigger();
    test::Find<QPushButton>(window, Control::cmdDoQuickPick)->click();
    QVERIFY(window.printer().Document().IsPending());
    // With the focus on another enabled button, Escape must still reach the cancel button.
    test::Find<QPushButton>(window, Control::cmdClear)->setFocus();
    Key(Qt::Key_Escape);
    QCOMPARE(m_scene->ends.ends, 1);
    // Leaving drops the pending sheet, and the next check shows that it was not sent either.
    QVERIFY(!window.printer().Document().IsPending());
    QVERIFY(m_scene->log.Sheets().isEmpty());
}

void WindowKeysTest::tabMovesAmongEnabledCommandButtons_data()
{
    QTest::addColumn<bool>("afterRun");
    QTest::addColumn<bool>("printingOn");
    // The first name is where the focus starts, and the last repeats it to prove that Tab wraps
    // round. Disabled buttons are absent: after a run with printing off, only Clear and Exit
    // remain.
    QTest::addColumn<QStringList>("order");
    QTest::newRow("at start") << false << false
                              << QStringList{"cmdDoQuickPick", "cmdExit", "cmdDoQuickPick"};
    QTest::newRow("showing results, printing on")
        << true << true << QStringList{"cmdPrint", "cmdClear", "cmdExit", "cmdPrint"};
    QTest::newRow("showing results, printing off")
        << true << false << QStringList{"cmdClear", "cmdExit", "cmdClear"};
}

void WindowKeysTest::tabMovesAmongEnabledCommandButtons()
{
    QFETCH(bool, afterRun);
    QFETCH(bool, printingOn);
    QFETCH(QStringList, order);
    frmLotto& window = m_scene->window;
    // Has to come before the run, as the printing menu has no effect while results are shown.
    if (printingOn)
        test::Find<QAction>(window, Control::mnuPrintOn)->trigger();
    if (afterRun)
        test::Find<QPushButton>(window, Control::cmdDoQuickPick)->click();
    test::ClientOf(window)->findChild<QWidget*>(order.first())->setFocus();
    QCOMPARE(Focused()->objectName(), order.first());
    for (qsizetype i = 1; i < order.size(); ++i) {
        Key(Qt::Key_Tab);
        QCOMPARE(Focused()->objectName(), order[i]);
    }
    // Backwards the same way round.
    for (qsizetype i = order.size() - 2; i >= 0; --i) {
        // The focus is on the last entry when this loop begins, so the first step back is to the
        // one before it: at start, cmdExit and then cmdDoQuickPick. Qt reports Shift+Tab as
        // Backtab.
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focused()->objectName(), order[i]);
    }
    // Option buttons, the scroll bar, the count box and the labels are no tab stops.
    for (QWidget* control :
         test::ClientOf(window)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QPushButton*>(control) == nullptr)
            QVERIFY2(!(control->focusPolicy() & Qt::TabFocus), qPrintable(control->objectName()));
    }
}

void WindowKeysTest::tabPassesGamesAndCountThatHadTheFocus_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("previous");
    QTest::newRow("Keno") << QStringList{"optKeno"} << "cmdDoQuickPick"
                          << "cmdExit";
    QTest::newRow("Keno, then the count's arrow")
        << QStringList{"optKeno", "hsbHowMany"} << "cmdDoQuickPick"
        << "cmdExit";
    QTest::newRow("every game, then the count's arrow")
        << QStringList{"optBig", "opt5", "optKeno", "opt4", "opt3", "opt6", "hsbHowMany"}
        << "cmdDoQuickPick"
        << "cmdExit";
    // The arrow keys move the choice, and the focus with it, to Pick 4.
    QTest::newRow("Keno, then Down") << QStringList{"optKeno", "Down"} << "cmdDoQuickPick"
                                     << "cmdExit";
}

// These controls are no tab stops but take the focus when clicked, so Tab must find its way out of
// them to the command buttons in both directions.
void WindowKeysTest::tabPassesGamesAndCountThatHadTheFocus()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, next);
    QFETCH(QString, previous);
    frmLotto& window = m_scene->window;
    for (const QString& click : clicks) {
        if (click == QLatin1String("Down")) {
            // Goes to the game clicked just before, which has the focus.
            Key(Qt::Key_Down);
            continue;
        }
        auto* control = test::ClientOf(window)->findChild<QWidget*>(click);
        // A game is clicked on its button, the count on its right arrow.
        const QPoint at =
            click == QLatin1String("hsbHowMany")
                ? QPoint(control->width() - control->height() / 2, control->height() / 2)
                : QPoint(control->height() / 2, control->height() / 2);
        // For a count 200 wide and 20 high the point is (190, 10); a game of the same height is
        // clicked at (10, 10).
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
        // Without the focus on the clicked control, the Tab below would start somewhere else and
        // prove nothing.
        QCOMPARE(Focused(), control);
    }
    QWidget* const hadFocus = Focused();
    Key(Qt::Key_Tab);
    QCOMPARE(Focused()->objectName(), next);
    // Tab has moved the focus away, so it is put back to let Backtab start from the same control.
    hadFocus->setFocus();
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Focused()->objectName(), previous);
    // And on round the command buttons, never back to a game or the count.
    for (const char* expected : {"cmdDoQuickPick", "cmdExit", "cmdDoQuickPick"}) {
        // Backtab ended on cmdExit, so the first step wraps round to cmdDoQuickPick.
        Key(Qt::Key_Tab);
        QCOMPARE(Focused()->objectName(), QString::fromLatin1(expected));
    }
    // Checked after the clicks, since having had the focus must not turn a control into a tab
    // stop.
    for (QWidget* control :
         test::ClientOf(window)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QPushButton*>(control) == nullptr)
            QVERIFY2(!(control->focusPolicy() & Qt::TabFocus), qPrintable(control->objectName()));
    }
}

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// below.
QTEST_MAIN(WindowKeysTest)
#include "WindowKeysTest.moc"
