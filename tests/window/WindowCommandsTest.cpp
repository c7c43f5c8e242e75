// "&Clear", "&Print" and the printing switch on the window, with the sheets
// going to a destination in memory: the state of every control after each
// command and what reaches the printer.

#include "ClientArea.h"
#include "LabelArray.h"
#include "ProgramTexts.h"
#include "ResultLabels.h"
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

namespace {

// Drives a fresh window through runs, "&Clear", "&Print" and the printing items, then compares the
// controls, the label array, the pending document and the sheets in the log with what is expected.
// The _data functions supply rows of commands and results, and the function of the same name runs
// once for each row. StateProblem turns a wrong control state into text that the calling test
// reports. Handing over a sheet goes on after the click returns, so tests that press Print wait
// for it before going on.
struct Expected
{
    bool locked; // the game buttons, the count, the printing items and "Do Quick Picks"
    bool clear;
    bool print;
};

// Returns the first difference found, or an empty string when the window matches. It returns text
// because QVERIFY can't be used in a function with a return value, and the caller can then report
// the row that failed.
QString StateProblem(frmLotto& window, const Expected& expected)
{
    for (Control control : LockedDuringResults) {
        // Enabled and locked are opposites, so equal values are the error: a locked control that
        // is enabled, or an unlocked one that is disabled.
        if (test::IsEnabled(window, control) == expected.locked)
            return QStringLiteral("control %1 is %2")
                .arg(int(control))
                .arg(expected.locked ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    }
    if (test::Find<QPushButton>(window, Control::cmdClear)->isEnabled() != expected.clear)
        return QStringLiteral("Clear");
    if (test::Find<QPushButton>(window, Control::cmdPrint)->isEnabled() != expected.print)
        return QStringLiteral("Print");
    // Expected has no field for Exit because it has to be enabled in every state checked here.
    if (!test::Find<QPushButton>(window, "cmdExit")->isEnabled())
        return QStringLiteral("Exit");
    return QString();
}

} // namespace

class WindowCommandsTest : public ActiveWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void stateAfterEachCommand_data();
    void stateAfterEachCommand();
    void clearBringsTheWindowBackToReady_data();
    void clearBringsTheWindowBackToReady();
    void clearAfterKenoGivesTheSizeBack();
    void printSendsTheSheetOnce();
    void clearWithoutPrintSendsNothing();
    void printingSwitchSetsBothMarks_data();
    void printingSwitchSetsBothMarks();
};

void WindowCommandsTest::stateAfterEachCommand_data()
{
    QTest::addColumn<bool>("printingOn");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<bool>("print");
    // The last three columns are the fields of Expected in order: locked, clear, print. Clear
    // follows locked in each row, while print also needs the printing switch on.
    QTest::newRow("start") << false << QStringList{} << false << false << false;
    QTest::newRow("showing results, printing off")
        << false << QStringList{"run"} << true << true << false;
    QTest::newRow("showing results, printing on")
        << true << QStringList{"run"} << true << true << true;
    // Sending the sheet does not disable Print; the button stays enabled until Clear.
    QTest::newRow("after Print") << true << QStringList{"run", "print"} << true << true << true;
    QTest::newRow("after Print twice")
        << true << QStringList{"run", "print", "print"} << true << true << true;
    QTest::newRow("after Clear") << true << QStringList{"run", "clear"} << false << false << false;
    QTest::newRow("after Print and Clear")
        << true << QStringList{"run", "print", "clear"} << false << false << false;
    // Shows that Clear leaves the printing switch on: the second run enables Print again without
    // the switch being touched.
    QTest::newRow("a second run after Clear")
        << true << QStringList{"run", "clear", "run"} << true << true << true;
}

void WindowCommandsTest::stateAfterEachCommand()
{
    QFETCH(bool, printingOn);
    QFETCH(QStringList, commands);
    QFETCH(bool, locked);
    QFETCH(bool, clear);
    QFETCH(bool, print);
    frmLotto& window = m_scene->window;
    if (printingOn)
        test::Find<QAction>(window, Control::mnuPrintOn)->trigger();
    for (const QString& command : commands) {
        // A command other than "run" and "print" counts as Clear, so a misspelt one in a row would
        // press Clear.
        QPushButton* button = command == QLatin1String("run")
                                  ? test::Find<QPushButton>(window, Control::cmdDoQuickPick)
                              : command == QLatin1String("print")
                                  ? test::Find<QPushButton>(window, Control::cmdPrint)
                                  : test::Find<QPushButton>(window, Control::cmdClear);
        // Sends real mouse events, which a disabled button ignores, so a row whose button is
        // wrongly disabled ends in a different state from the one it lists.
        QTest::mouseClick(button, Qt::LeftButton);
        // "&Clear" stays enabled while a sent sheet is on its way, and after.
        QVERIFY(window.printer().WaitForHandOver(test::HandOverWaitMs));
    }
    const QString problem = StateProblem(window, {locked, clear, print});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The two marks have to stay opposite, and no command in the rows may change them.
    QCOMPARE(test::Find<QAction>(window, Control::mnuPrintOn)->isChecked(), printingOn);
    QCOMPARE(test::Find<QAction>(window, Control::mnuPrintOff)->isChecked(), !printingOn);
}

void WindowCommandsTest::clearBringsTheWindowBackToReady_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one set") << 1;
    QTest::newRow("twenty sets") << 20;
}

void WindowCommandsTest::clearBringsTheWindowBackToReady()
{
    QFETCH(int, count);
    frmLotto& window = m_scene->window;
    m_scene->Run(test::Find<QRadioButton>(window, Control::opt4), count, false);
    // Confirms that the run filled the elements first; without that, the checks after Clear could
    // pass on a window that never showed results.
    QCOMPARE(int(window.MaxID()), count);
    test::Find<QPushButton>(window, Control::cmdClear)->click();
    LabelArray& labels = window.lblSet();
    QCOMPARE(window.MaxID(), std::int16_t{0});
    // Element 0 stays in the array after Clear; the elements above it are removed.
    QCOMPARE(labels.Count(), 1);
    // The labels of the removed elements are kept for the next run, hidden
    // and empty; only the two headings are on show.
    int shownLabels = 0;
    for (const QLabel* label : test::ClientOf(window)->findChildren<QLabel*>()) {
        // isVisibleTo asks whether the label would show if the client area did, so the count does
        // not depend on the window being on screen.
        if (label->isVisibleTo(test::ClientOf(window)))
            ++shownLabels;
        else
            QVERIFY(label->text().isEmpty());
    }
    QCOMPARE(shownLabels, 2);
    // For a count of 20 that makes 22 labels: two headings, element 0 and 19 kept ones.
    QCOMPARE(test::ClientOf(window)->findChildren<QLabel*>().size(), 2 + count);
    // The kept ones answer to no element's name.
    int unnamed = 0;
    for (const QLabel* label : test::ClientOf(window)->findChildren<QLabel*>())
        unnamed += label->objectName().isEmpty() ? 1 : 0;
    // Element 0 keeps its name, so a count of 20 leaves 19 unnamed labels and a count of 1 leaves
    // none.
    QCOMPARE(unnamed, count - 1);
    QVERIFY(labels.Label(0)->isHidden());
    QCOMPARE(labels.Text(0), QString());
    // The description has to go along with the text, or a screen reader could still read out the
    // old one.
    QCOMPARE(labels.Label(0)->accessibleDescription(), QString());
    QCOMPARE(labels.Width(0), OrdinaryLabelWidth);
    QCOMPARE(labels.Height(0), OrdinaryLabelHeight);
    // The game and the count are as they were.
    QVERIFY(test::Find<QRadioButton>(window, Control::opt4)->isChecked());
    QCOMPARE(test::Find<ScrollBar>(window, Control::hsbHowMany)->value(), count);
}

void WindowCommandsTest::clearAfterKenoGivesTheSizeBack()
{
    frmLotto& window = m_scene->window;
    LabelArray& labels = window.lblSet();
    m_scene->Run(test::Find<QRadioButton>(window, Control::optKeno), 5, false);
    // Proves that Keno changed the size, so the checks after Clear show a real return to the
    // ordinary one.
    QCOMPARE(labels.Width(0), KenoLabelWidth);
    QCOMPARE(labels.Height(0), KenoLabelHeight);
    test::Find<QPushButton>(window, Control::cmdClear)->click();
    QCOMPARE(labels.Width(0), OrdinaryLabelWidth);
    QCOMPARE(labels.Height(0), OrdinaryLabelHeight);
    // Checks the widget's real geometry besides the sizes the array reports. At 15 twips per pixel
    // the rectangle is 217 x 25 pixels at (176, 72).
    const QString mismatch =
        test::TwipsMismatch(*labels.Label(0), QRect(2640, 1080, 3255, 375), window.Scale());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // The next run of another game shows ordinary labels again.
    m_scene->Run(test::Find<QRadioButton>(window, Control::opt6), 3, false);
    // Keno made five labels and this run needs three, so labels that last had Keno's size are used
    // again, and each must get the ordinary size back.
    for (std::int16_t i = 0; i < 3; ++i) {
        QCOMPARE(labels.Width(i), OrdinaryLabelWidth);
        QCOMPARE(labels.Height(i), OrdinaryLabelHeight);
    }
    test::Find<QPushButton>(window, Control::cmdClear)->click();
    QCOMPARE(labels.Width(0), OrdinaryLabelWidth);
    QCOMPARE(labels.Height(0), OrdinaryLabelHeight);
}

void WindowCommandsTest::printSendsTheSheetOnce()
{
    frmLotto& window = m_scene->window;
    m_scene->Run(test::Find<QRadioButton>(window, Control::opt3), 2, true);
    test::Find<QPushButton>(window, Control::cmdPrint)->click();
    QVERIFY(window.printer().WaitForHandOver(test::HandOverWaitMs));
    // Print is still enabled here, so this click reaches its handler; the sheet has already gone
    // and must not go again.
    test::Find<QPushButton>(window, Control::cmdPrint)->click();
    QVERIFY(window.printer().WaitForHandOver(test::HandOverWaitMs));
    test::Find<QPushButton>(window, Control::cmdClear)->click();
    const QList<QStringList> sheets = m_scene->log.Sheets();
    // One sheet after two presses of Print and a Clear: neither the second press nor Clear may
    // send another.
    QCOMPARE(sheets.size(), 1);
    // The header, then a line and a blank line for each of the two sets.
    const QStringList lines = sheets.first();
    // Three header lines and two lines for each of the two sets make 3 + 2 * 2 = 7. The check also
    // guards the indexing below, which reaches lines[5].
    QVERIFY(lines.size() >= 7);
    QCOMPARE(lines[0].trimmed(), WindowTitle);
    QCOMPARE(lines[1].trimmed(), SheetGreeting);
    QVERIFY(lines[3].trimmed().startsWith(QStringLiteral("[Game 1 ]")));
    QVERIFY(lines[5].trimmed().startsWith(QStringLiteral("[Game 2 ]")));
    QVERIFY(m_scene->boxes.boxes.isEmpty());
}

void WindowCommandsTest::clearWithoutPrintSendsNothing()
{
    frmLotto& window = m_scene->window;
    m_scene->Run(test::Find<QRadioButton>(window, Control::optBig), 4, true);
    // The run itself prepares the document when printing is on; Print has not been pressed yet.
    QVERIFY(window.printer().Document().IsPending());
    test::Find<QPushButton>(window, Control::cmdClear)->click();
    QVERIFY(!window.printer().Document().IsPending());
    QVERIFY(!window.printer().IsHandingOver());
    // Printing Off with nothing pending: no printer activity and no message.
    test::Find<QAction>(window, Control::mnuPrintOff)->trigger();
    // Lets the event loop run, so that a sheet or a box arriving late would still be recorded
    // before the checks.
    QTest::qWait(50);
    QVERIFY(m_scene->log.Sheets().isEmpty());
    QVERIFY(m_scene->boxes.boxes.isEmpty());
}

void WindowCommandsTest::printingSwitchSetsBothMarks_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("on");
    QTest::newRow("On") << QStringList{"mnuPrintOn"} << true;
    // Toggling alone would leave the item unmarked after the second choice, so this row passes
    // only if the handler sets the mark again.
    QTest::newRow("On twice") << QStringList{"mnuPrintOn", "mnuPrintOn"} << true;
    // The Off item starts out marked, so choosing it toggles the mark away and the handler has to
    // restore it.
    QTest::newRow("Off while off") << QStringList{"mnuPrintOff"} << false;
    QTest::newRow("On, then Off") << QStringList{"mnuPrintOn", "mnuPrintOff"} << false;
    QTest::newRow("On, Off, On") << QStringList{"mnuPrintOn", "mnuPrintOff", "mnuPrintOn"} << true;
}

void WindowCommandsTest::printingSwitchSetsBothMarks()
{
    QFETCH(QStringList, items);
    QFETCH(bool, on);
    frmLotto& window = m_scene->window;
    // Each item is chosen as the user chooses it, so Qt toggles its mark
    // before the handler sets both.
    for (const QString& item : items)
        window.findChild<QAction*>(item)->trigger();
    QCOMPARE(test::Find<QAction>(window, Control::mnuPrintOn)->isChecked(), on);
    QCOMPARE(test::Find<QAction>(window, Control::mnuPrintOff)->isChecked(), !on);
    // The run reads the switch from the mark.
    m_scene->Run(test::Find<QRadioButton>(window, Control::opt6), 1, false);
    // Run was given false and so left the printing items alone; a pending document can come only
    // from the choices made above.
    QCOMPARE(window.printer().Document().IsPending(), on);
    QCOMPARE(test::Find<QPushButton>(window, Control::cmdPrint)->isEnabled(), on);
}

// The test class is declared in a .cpp file, so its generated moc code has to be included after
// it.
QTEST_MAIN(WindowCommandsTest)
#include "WindowCommandsTest.moc"
