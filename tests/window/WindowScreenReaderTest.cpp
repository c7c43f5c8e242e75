// What a screen reader is told of the window: after a run the focus rests on
// an object named with the sets, where a second Enter keeps them; "&Clear"
// and a printed sheet are said too; the printing items are checkable; the
// box that waits for a sheet is an alert.

#include "ClientArea.h"
#include "LabelArray.h"
#include "ScrollBar.h"
#include "WaitBox.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tumblepick;
using tumblepick::test::ActiveWindowTest;

// The tests drive real widgets of the scene's window with keys, clicks and actions, then read the
// QAccessible interfaces and compare them with what the widgets themselves hold. Named finds a
// widget or action, Focused reads the object that has the focus, and SpokenSets builds the
// sentence expected for the current sets.
class WindowScreenReaderTest : public ActiveWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void runLeavesTheFocusOnTheSetsSaid_data();
    void runLeavesTheFocusOnTheSetsSaid();
    void clearIsSaidWhereTheFocusRests_data();
    void clearIsSaidWhereTheFocusRests();
    void printedSheetIsSaidWithoutTakingTheFocus();
    void printingItemsAreCheckable();
    void waitBoxIsAnAlert();
    void gameButtonsFormOneNamedGroup();

private:
    // Looks an object up by its object name and type; null if either does not match, so these
    // tests depend on the names given in the window.
    template <typename T = QWidget> T* Named(const char* name) const
    {
        return m_scene->window.findChild<T*>(QString::fromLatin1(name));
    }
    // What a screen reader reads of the control that has the focus.
    static QAccessibleInterface* Focused()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    }
    // Joins the set labels' descriptions in index order: three sets give "a; b; c.", and no sets
    // would give just the full stop.
    QString SpokenSets() const
    {
        QStringList sets;
        for (std::int16_t i = 0; i < m_scene->window.MaxID(); ++i)
            sets << m_scene->window.lblSet().Label(i)->accessibleDescription();
        return sets.join(QStringLiteral("; ")) + QLatin1Char('.');
    }
};

void WindowScreenReaderTest::runLeavesTheFocusOnTheSetsSaid_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("count");
    QTest::newRow("Enter on Do Quick Picks") << "cmdDoQuickPick" << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter on the window") << "client" << int(Qt::Key_Return) << 3;
    // The key goes to Exit, which has the focus, so this row shows that Alt+Q starts a run from
    // another button and does not press that button.
    QTest::newRow("Alt+Q on Exit") << "cmdExit" << int(Qt::Key_Q) << 20;
}

void WindowScreenReaderTest::runLeavesTheFocusOnTheSetsSaid()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, count);
    // Set by property name because Named returns a plain QWidget here. If "value" were not a
    // declared property, Qt would merely add a dynamic one, and the count check below would catch
    // it for 3 and 20.
    Named("hsbHowMany")->setProperty("value", count);
    QWidget* start = m_scene->window.findChild<QWidget*>(focus);
    start->setFocus();
    const auto modifiers = key == Qt::Key_Q ? Qt::AltModifier : Qt::NoModifier;
    QTest::keyClick(start, Qt::Key(key), modifiers);
    QCOMPARE(m_scene->window.MaxID(), std::int16_t(count));
    QAccessibleInterface* focused = Focused();
    QVERIFY(focused != nullptr);
    QCOMPARE(focused->text(QAccessible::Name), SpokenSets());
    // Comparing with SpokenSets ties the name to the labels but would also pass if both were
    // wrong; this literal beginning pins the actual words.
    QVERIFY(focused->text(QAccessible::Name).startsWith(QStringLiteral("Lotto, set 1")));
    QCOMPARE(focused->role(), QAccessible::Notification);

    // A second Enter at once changes nothing.
    const QString sets = SpokenSets();
    // Sent to whatever has the focus now, not to start: Enter on the starting control would make
    // another run.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(m_scene->window.MaxID(), std::int16_t(count));
    // A new run would again make count sets and leave MaxID as it was, so the set texts have to be
    // compared as well.
    QCOMPARE(SpokenSets(), sets);
    QVERIFY(Named("cmdClear")->isEnabled());
    QCOMPARE(m_scene->ends.ends, 0);
    // Tab goes on to the command buttons.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()) != nullptr);
}

void WindowScreenReaderTest::clearIsSaidWhereTheFocusRests_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("from where the run left it") << "";
    QTest::newRow("Clear itself") << "cmdClear";
    QTest::newRow("Exit") << "cmdExit";
}

void WindowScreenReaderTest::clearIsSaidWhereTheFocusRests()
{
    QFETCH(QString, focus);
    // The run gives Clear something to throw away. The number of sets is left at its starting
    // value, which the last checks expect to be 1.
    Named<QPushButton>("cmdDoQuickPick")->click();
    if (!focus.isEmpty())
        m_scene->window.findChild<QWidget*>(focus)->setFocus();
    // Alt+C goes to the focused widget, so in the first and last rows it has to reach Clear from
    // elsewhere in the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(m_scene->window.MaxID(), std::int16_t{0});
    // Fetched after the key, since the focus may have moved: even when Clear itself had it, the
    // focused object must now carry the sentence as its name.
    QAccessibleInterface* focused = Focused();
    QVERIFY(focused != nullptr);
    QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("The sets are cleared."));
    // Ready again: Enter makes a new run from here.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The same object that ignores Enter while sets are shown starts a run once they are cleared.
    QCOMPARE(m_scene->window.MaxID(), std::int16_t{1});
    QCOMPARE(Focused()->text(QAccessible::Name), SpokenSets());
}

void WindowScreenReaderTest::printedSheetIsSaidWithoutTakingTheFocus()
{
    m_scene->Run(Named<QRadioButton>("optKeno"), 2, true);
    auto* print = Named<QPushButton>("cmdPrint");
    print->setFocus();
    QWidget* notice = Named("notice");
    QVERIFY(notice != nullptr);
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(notice);
    // Read before printing, so that the change of name further down can be put down to the print.
    const QString sets = said->text(QAccessible::Name);
    QVERIFY(sets.startsWith(QStringLiteral("Keno, set 1 of 2: ")));
    print->click();
    // The hand-over ends after click() returns, so the name is read again while events are
    // processed, until it matches or the wait runs out.
    QTRY_COMPARE(said->text(QAccessible::Name),
                 QStringLiteral("The pick sheet has gone to the printer."));
    QCOMPARE(m_scene->log.Sheets().size(), 1);
    QCOMPARE(QApplication::focusWidget(), print);
}

void WindowScreenReaderTest::printingItemsAreCheckable()
{
    auto* on = Named<QAction>("mnuPrintOn");
    auto* off = Named<QAction>("mnuPrintOff");
    auto* menu = Named<QMenu>("mnuPrintOptions");
    QAccessibleInterface* options = QAccessible::queryAccessibleInterface(menu);
    QCOMPARE(options->childCount(), 2);
    // The menu keeps its place under "Printing Options".
    QVERIFY(options->parent() != nullptr);
    QCOMPARE(options->parent()->text(QAccessible::Name), QStringLiteral("Printing Options"));
    // The first round takes the starting state as it finds it; the second sees the state after On
    // was triggered.
    for (int step = 0; step < 2; ++step) {
        const QAction* const items[] = {off, on};
        for (int i = 0; i < 2; ++i) {
            QAccessibleInterface* item = options->child(i);
            QVERIFY(item != nullptr);
            QCOMPARE(item->object(), items[i]);
            QCOMPARE(item->text(QAccessible::Name), items[i]->text());
            QCOMPARE(item->role(), QAccessible::CheckBox);
            QVERIFY(item->state().checkable);
            // checked is a one-bit integer field; the cast gives QCOMPARE two values of the same
            // type.
            QCOMPARE(bool(item->state().checked), items[i]->isChecked());
            QCOMPARE(options->indexOfChild(item), i);
            QCOMPARE(item->parent(), options);
        }
        // Checked and not checked, each way round.
        on->trigger();
        QVERIFY(on->isChecked());
        QVERIFY(!off->isChecked());
    }
    // Pressed by a screen reader, an item acts as a click on it does.
    QAccessibleInterface* offItem = options->child(0);
    // The loop left On checked, so pressing Off has a visible effect. Child 0 is Off, as the order
    // of items above established.
    offItem->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(off->isChecked());
    QVERIFY(!on->isChecked());
}

void WindowScreenReaderTest::waitBoxIsAnAlert()
{
    WaitBox box(QStringLiteral("Tumblepick"), QStringLiteral("Sending the pick sheet"),
                QStringLiteral("Stop Waiting"), std::chrono::seconds(5), &m_scene->window);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::AlertMessage);
    // The name is the title, the first constructor argument, not the message in the second.
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Tumblepick"));
}

void WindowScreenReaderTest::gameButtonsFormOneNamedGroup()
{
    frmLotto& window = m_scene->window;
    const QList<QRadioButton*> games = test::OptionButtonsOf(window);
    QCOMPARE(games.size(), 6);
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(test::ClientOf(window));
    // The group is reached upwards from a button; the checks below then find it downwards from the
    // client. They compare pointers, so both ways must give the same interface object.
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(games[0])->parent();
    QVERIFY(group != nullptr);
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Game"));
    QCOMPARE(group->childCount(), 6);
    QCOMPARE(group->parent(), client);
    // The window's area lists the group once, in place of the six, beside
    // its other nine controls.
    QList<QAccessibleInterface*> listed;
    for (int i = 0; i < client->childCount(); ++i)
        listed << client->child(i);
    QCOMPARE(listed.count(group), 1);
    QCOMPARE(client->indexOfChild(group), listed.indexOf(group));
    // One group and nine other controls make 10; with the six buttons listed singly it would be
    // 15.
    QCOMPARE(listed.size(), 10);
    for (int i = 0; i < games.size(); ++i) {
        QAccessibleInterface* game = QAccessible::queryAccessibleInterface(games[i]);
        // A button listed here as well as in the group would be met twice by a reader.
        QVERIFY(!listed.contains(game));
        QCOMPARE(game->parent(), group);
        QCOMPARE(group->child(i), game);
        QCOMPARE(group->indexOfChild(game), i);
        QCOMPARE(game->role(), QAccessible::RadioButton);
        QCOMPARE(game->text(QAccessible::Name), games[i]->accessibleName());
        QVERIFY(game->state().checkable);
        QCOMPARE(bool(game->state().checked), games[i]->isChecked());
        QVERIFY(group->rect().contains(game->rect()));
    }
    // Keno, the fourth of six, chosen by a reader's press as by a click.
    QAccessibleInterface* keno = group->child(3);
    QCOMPARE(keno->text(QAccessible::Name), QStringLiteral("Keno"));
    keno->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(games[3]->isChecked());
    QVERIFY(keno->state().checked);
    // The new maximum of 5 shows that the press also ran the window's handling of a game change,
    // not just the check mark.
    QCOMPARE(test::Find<ScrollBar>(window, Control::hsbHowMany)->maximum(), 5);
    // A point is resolved one level at a time, in screen coordinates: the client answers with the
    // group, and the group with the button.
    QCOMPARE(client->childAt(keno->rect().center().x(), keno->rect().center().y()), group);
    QCOMPARE(group->childAt(keno->rect().center().x(), keno->rect().center().y()), keno);
}

QTEST_MAIN(WindowScreenReaderTest)
#include "WindowScreenReaderTest.moc"
