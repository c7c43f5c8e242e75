// A random walk of user actions over the real window, checked after every
// step against a small model of it (walk/WindowModel.h); a failing walk is
// shrunk to its shortest sequence and printed. The long walk is
// bench/walk/WindowWalk. Also: the check sees a window that strays from the
// model, and the shrinker keeps exactly what makes a walk fail.

#include "LabelArray.h"
#include "ProgramTexts.h"
#include "ScrollBar.h"
#include "TextBox.h"
#include "WalkCheck.h"
#include "WalkDriver.h"
#include "WalkRunner.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

using namespace tumblepick;
using namespace tumblepick::walk;

// Lets these types be columns of a data table, fetched back by QFETCH. The macro has to stand
// outside any namespace, before the first use as a column.
Q_DECLARE_METATYPE(std::function<void(frmLotto&)>)
Q_DECLARE_METATYPE(tumblepick::walk::Action)

class WindowWalkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void walkAgreesWithTheModel_data();
    void walkAgreesWithTheModel();
    void leavingWhileASheetIsOnItsWayAgreesWithTheModel_data();
    void leavingWhileASheetIsOnItsWayAgreesWithTheModel();
    void checkSeesAWindowThatStrays_data();
    void checkSeesAWindowThatStrays();
    void shrinkKeepsWhatFails();
    void captionsAndSheetsReadBack();
};

void WindowWalkTest::initTestCase()
{
    // Each way out opens a fresh window; the closed one must not end the test.
    QApplication::setQuitOnLastWindowClosed(false);
    QuietMenuComplaints();
}

void WindowWalkTest::walkAgreesWithTheModel_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("steps");
    for (const quint64 seed : {1, 2, 3, 4})
        QTest::addRow("seed %llu", seed) << seed << 1500;
}

void WindowWalkTest::walkAgreesWithTheModel()
{
    QFETCH(quint64, seed);
    QFETCH(int, steps);
    QElapsedTimer timer;
    timer.start();
    const WalkOutcome outcome = RunRandomWalk(seed, static_cast<std::size_t>(steps));
    // The failure is looked at first, because QFAIL leaves the function with the full report; the
    // step count alone would only say that the walk was short.
    if (outcome.failure)
        QFAIL(qPrintable(Report(seed, *outcome.failure)));
    // A walk that stops early without a failure must not pass.
    QCOMPARE(outcome.steps, static_cast<std::size_t>(steps));
    qInfo("%d steps over %zu windows in %lld ms", steps, outcome.windows,
          static_cast<long long>(timer.elapsed()));
}

void WindowWalkTest::leavingWhileASheetIsOnItsWayAgreesWithTheModel_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<Action>("leave");
    const std::pair<const char*, Action> ways[] = {
        {"Escape", {Kind::Key, KeyEscape}},
        {"Alt+X", {Kind::AccessKey, 'X'}},
        {"the close box", {Kind::CloseBox}},
    };
    const std::pair<const char*, Outcome> outcomes[] = {
        {"printed", Outcome::Printed}, {"queued", Outcome::Queued}, {"failed", Outcome::Failed}};
    for (const auto& [way, action] : ways) {
        for (const auto& [name, outcome] : outcomes)
            QTest::addRow("%s, %s", way, name) << static_cast<int>(outcome) << action;
    }
}

void WindowWalkTest::leavingWhileASheetIsOnItsWayAgreesWithTheModel()
{
    // Print, and a way out right behind it, before the printer's answer
    // has come back.
    QFETCH(int, outcome);
    QFETCH(Action, leave);
    // leave is this function's own copy from the table, so marking it chained changes no other
    // row. Chained, it follows straight behind the print.
    leave.chained = true;
    // The order counts: the answer has to be chosen and printing switched on before Alt+P hands
    // the sheet over.
    const Walk walk{{Kind::Answer, outcome},
                    {Kind::Menu, static_cast<int>(MenuItem::PrintOn)},
                    {Kind::AccessKey, 'Q'},
                    {Kind::AccessKey, 'P'},
                    leave};
    const WalkOutcome replayed = Replay(5, walk);
    if (replayed.failure)
        QFAIL(qPrintable(replayed.failure->difference));
    QCOMPARE(replayed.steps, walk.size());
    // The sheet still arrives although the window is being left, and it arrives once.
    QCOMPARE(replayed.sheets, std::size_t{1});
    // Only a failed hand-over is told to the user: one box for failed, none for printed or queued.
    const std::size_t told = outcome == static_cast<int>(Outcome::Failed) ? 1 : 0;
    QCOMPARE(replayed.boxes, told);
}

// Each row changes one thing without the model knowing, and names the subject the check must
// report for it.
void WindowWalkTest::checkSeesAWindowThatStrays_data()
{
    using Stray = std::function<void(frmLotto&)>;
    QTest::addColumn<Stray>("stray");
    QTest::addColumn<QString>("subject");
    QTest::newRow("Clear enabled in Ready") << Stray([](frmLotto& w) {
        test::Find<QPushButton>(w, Control::cmdClear)->setEnabled(true);
    }) << "enabled cmdClear";
    // setChecked emits toggled but not triggered, which a user's choice of the item emits as well.
    QTest::newRow("printing switched behind the menu's back")
        << Stray([](frmLotto& w) { test::Find<QAction>(w, Control::mnuPrintOn)->setChecked(true); })
        << "check marks";
    QTest::newRow("another game") << Stray([](frmLotto& w) {
        test::Find<QRadioButton>(w, Control::opt3)->setChecked(true);
    }) << "game";
    QTest::newRow("count without echo") << Stray([](frmLotto& w) {
        // The block has to come first: with signals blocked valueChanged is not sent, so the bar
        // stands at 4 while the box keeps its old text.
        test::Find<ScrollBar>(w, Control::hsbHowMany)->blockSignals(true),
            test::Find<ScrollBar>(w, Control::hsbHowMany)->setValue(4);
    }) << "count";
    QTest::newRow("echo without count") << Stray([](frmLotto& w) {
        test::Find<TextBox>(w, "txtHowMany")->SetText(QStringLiteral(" 7"));
    }) << "txtHowMany";
    QTest::newRow("MaxID") << Stray([](frmLotto& w) { w.SetMaxID(2); }) << "MaxID";
    QTest::newRow("label 0 shown in Ready")
        << Stray([](frmLotto& w) { w.lblSet().SetVisible(0, true); }) << "lblSet(0) visible";
    QTest::newRow("focus on Exit")
        << Stray([](frmLotto& w) { test::Find<QPushButton>(w, "cmdExit")->setFocus(); }) << "focus";
    QTest::newRow("a sheet pending") << Stray([](frmLotto& w) {
        w.printer().Document().Print({{0, QStringLiteral("stray")}});
    }) << "sheet pending";
    QTest::newRow("the program ended") << Stray([](frmLotto&) { EndProgram(); }) << "program ended";
}

void WindowWalkTest::checkSeesAWindowThatStrays()
{
    QFETCH(std::function<void(frmLotto&)>, stray);
    QFETCH(QString, subject);
    WalkDriver driver(7);
    QVERIFY(driver.Start());
    WindowModel model;
    // A fresh model must match a freshly started window; otherwise a difference found after the
    // stray change could have been there before it.
    QCOMPARE(Difference(model, driver.Scene()), QString());
    stray(driver.Scene().window);
    const QString difference = Difference(model, driver.Scene());
    QCOMPARE(Subject(difference), subject);
}

void WindowWalkTest::shrinkKeepsWhatFails()
{
    // A walk "fails" when Alt+Q comes before a Return, with anything between.
    Walk walk;
    // Of the 40 steps, 38 stay Tabs that play no part. Only those at 7 and 31, counted from 0,
    // make the walk fail, so these two are what shrinking must leave.
    for (int i = 0; i < 40; ++i)
        walk.push_back({Kind::Key, KeyTab});
    walk[7] = {Kind::AccessKey, 'Q'};
    walk[31] = {Kind::Key, KeyReturn, Button::Left, true};
    // alt stays true once Alt+Q has been seen, so a Return before it does not count. Only kind and
    // arg are read; the Return's chained mark has no bearing on the result.
    auto fails = [](const Walk& w) {
        bool alt = false;
        for (const Action& a : w) {
            alt = alt || (a.kind == Kind::AccessKey && a.arg == 'Q');
            if (alt && a.kind == Kind::Key && a.arg == KeyReturn)
                return true;
        }
        return false;
    };
    const Walk shortest = Shrink(walk, fails);
    QCOMPARE(shortest.size(), std::size_t{2});
    // The steps are numbered anew from 1, not by their old places 8 and 32.
    QCOMPARE(Describe(shortest), std::string("  1   Alt+Q\n  2   Return\n"));
}

void WindowWalkTest::captionsAndSheetsReadBack()
{
    QVERIFY(
        SetOfCaption(GameKind::BigGame, QStringLiteral(" 3  -  17  -  22  -  41  -  50  B  7")));
    // The same numbers with a dash where the B stood are refused: the B is what marks the last
    // number.
    QVERIFY(
        !SetOfCaption(GameKind::BigGame, QStringLiteral(" 3  -  17  -  22  -  41  -  50  -  7")));
    // Lotto refuses the 4 that stands twice, while Pick 3 below accepts a double 5, and a 0.
    QVERIFY(!SetOfCaption(GameKind::Lotto, QStringLiteral(" 4  -  4  -  23  -  30  -  38  -  49")));
    QVERIFY(!SetOfCaption(GameKind::Cash5, QStringLiteral(" 2  -  9  -  18  -  27  -  40")));
    QVERIFY(SetOfCaption(GameKind::Pick3, QStringLiteral(" 5  -  5  -  0")));
    // The leading space is part of the caption; the same digits without it are refused.
    QVERIFY(!SetOfCaption(GameKind::Pick3, QStringLiteral("5  -  5  -  0")));
    // A sheet is the title, the greeting and an empty line, then a numbered line and an empty one
    // for each set. The numbers are joined with single spaces around the dash, not the caption's
    // double ones.
    const QStringList sheet{QStringLiteral("      ") + WindowTitle,
                            QStringLiteral("      ") + SheetGreeting,
                            QString(),
                            QStringLiteral("          [Game 1] 5 - 5 - 0"),
                            QString(),
                            QStringLiteral("          [Game 2] 1 - 2 - 3"),
                            QString()};
    const auto sets = SetsOfSheet(GameKind::Pick3, sheet);
    QVERIFY(sets);
    QCOMPARE(*sets, (std::vector<Set>{{5, 5, 0}, {1, 2, 3}}));
    QStringList misnumbered = sheet;
    misnumbered[5].replace(QStringLiteral("Game 2"), QStringLiteral("Game 3"));
    QVERIFY(!SetsOfSheet(GameKind::Pick3, misnumbered));
}

QTEST_MAIN(WindowWalkTest)
#include "WindowWalkTest.moc"
