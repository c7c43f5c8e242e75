// "&Clear", "&Print" and the printing switch over in-memory controls and
// labels, with a real Printer whose sheets go to a destination in memory.

#include "Commands.h"

#include "FakeCommandHost.h"
#include "FakeLabels.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTest>
#include <memory>

using namespace tumblepick;
using tumblepick::test::FakeCommandHost;
using tumblepick::test::FakeLabels;

// Runs the window's commands against recorded state instead of real widgets. A Scene ties a fake
// host, fake labels and a Printer together, Run puts a finished run on show, and a test then calls
// one command and compares the logs, the label contents and the sheets that arrived. Sheets are
// handed over on the printer's worker thread, so a test calls WaitForHandOver before it counts
// them. Run empties the logs at its end, which leaves only the command's own steps to compare.
Q_DECLARE_METATYPE(tumblepick::GameKind)

namespace {

// The limit for every WaitForHandOver call here. The tests check its result, so a hand-over that
// does not finish fails the test instead of being miscounted.
constexpr int HandOverWait = 5000;

// Takes every sheet it is handed and keeps its lines; asked from the
// printer's worker thread, read from the test's.
class RecordingDestination : public SheetDestination
{
public:
    // Answers Printed with no message, so the printer sees each hand-over as a success. Only the
    // text lines are copied, which means the document need not outlive the call.
    HandOverResult HandOver(const PrinterDocument& document) override
    {
        QMutexLocker lock(&mutex);
        sheets << document.TextLines();
        return {HandOverKind::Printed, QString()};
    }
    // Returns a copy made under the lock, so the test can inspect it while the worker thread may
    // still be adding sheets.
    QList<QStringList> Sheets() const
    {
        QMutexLocker lock(&mutex);
        return sheets;
    }

private:
    // Mutable so that the const Sheets can lock it.
    mutable QMutex mutex;
    QList<QStringList> sheets;
};

// The same game and index give the same set, which lets Run call it twice for one label. Digits
// wrap from 9 to 0: index 9 with three digits gives 9, 0, 1. Other games stay within 1 to 49
// without repeats: Lotto at index 2 gives 3, 6, 9, 12, 15, 18.
Set SetFor(GameKind game, int index)
{
    Set set;
    for (int k = 0; k < SetSize(game); ++k)
        set.push_back(static_cast<std::int16_t>(RuleOf(game).digits ? (index + k) % 10
                                                                    : 1 + (index + 3 * k) % 49));
    return set;
}

// A window showing the sets of one run, with a printer that holds a sheet
// when printing was on.
struct Scene
{
    explicit Scene(bool printingOn = true)
    {
        auto owned = std::make_unique<RecordingDestination>();
        // The raw pointer must be taken before the move below, which leaves owned null. The
        // printer then owns the destination, so the pointer is valid only while the printer lives.
        destination = owned.get();
        printer = std::make_unique<Printer>(std::move(owned));
        // Leaves a document pending without sending it; this is the sheet that the commands later
        // send or discard.
        if (printingOn)
            printer->Print({{1, QStringLiteral("Tumblepick quick picks")}});
        // ShowingResults writes the host's fields directly, so this setup neither adds to the log
        // nor settles pendingAtFirstCall.
        host.ShowingResults(0, printingOn);
        host.Watch(*printer);
    }

    // Puts a finished run on show. ShowSet fills in caption and place but not the description, so
    // that is set here, with the index raised by one: index 0 of 5 is spoken as set 1 of 5.
    void Run(GameKind game, int sets)
    {
        for (int i = 0; i < sets; ++i) {
            const auto index = static_cast<std::int16_t>(i);
            ShowSet(labels, index, game, SetFor(game, i));
            labels.SetDescription(index,
                                  SpokenSet(game, static_cast<std::int16_t>(i + 1),
                                            static_cast<std::int16_t>(sets), SetFor(game, i)));
        }
        // Takes the printing state from the check mark, so a second Run keeps the setting the
        // Scene was built with.
        host.ShowingResults(static_cast<std::int16_t>(sets),
                            host.checkedState[Control::mnuPrintOn]);
        // Drops the "create" entries of the run. The list of faults is kept, so misuse of the
        // labels during the run still fails the checks made after the command.
        labels.log.clear();
        host.log.clear();
    }

    FakeCommandHost host;
    FakeLabels labels;
    RecordingDestination* destination = nullptr;
    std::unique_ptr<Printer> printer;
};

// Built from LockedDuringResults itself, so the commands must enable the controls in that list's
// order.
QStringList EnabledAgain()
{
    QStringList steps;
    for (const Control control : LockedDuringResults)
        steps << QStringLiteral("enable ") + test::ControlName(control);
    return steps;
}

} // namespace

class CommandsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clearAfterRun_data();
    void clearAfterRun();
    void clearGivesBackOnlyTheKenoSize_data();
    void clearGivesBackOnlyTheKenoSize();
    void runAfterKenoAndClearHasOrdinaryLabels();
    void printSendsTheSheetOnce();
    void clearAfterPrintSendsNothingMore();
    void switchingOffDiscardsAPendingSheet();
    void switchingOnOnlyMovesTheCheckMarks();
};

// One set means no created labels; twenty ordinary sets fill both columns, and five Keno sets fill
// the single one. With printing off there is no sheet to discard, and the steps must still be the
// same.
void CommandsTest::clearAfterRun_data()
{
    QTest::addColumn<GameKind>("game");
    QTest::addColumn<int>("sets");
    QTest::addColumn<bool>("printingOn");
    QTest::newRow("one Lotto set") << GameKind::Lotto << 1 << true;
    QTest::newRow("two Cash 5 sets") << GameKind::Cash5 << 2 << true;
    QTest::newRow("twenty Big Game sets") << GameKind::BigGame << 20 << true;
    QTest::newRow("twenty Pick 3 sets, printing off") << GameKind::Pick3 << 20 << false;
    QTest::newRow("one Keno set") << GameKind::Keno << 1 << true;
    QTest::newRow("five Keno sets") << GameKind::Keno << 5 << false;
}

void CommandsTest::clearAfterRun()
{
    QFETCH(GameKind, game);
    QFETCH(int, sets);
    QFETCH(bool, printingOn);

    Scene scene(printingOn);
    scene.Run(game, sets);
    QCOMPARE(scene.printer->HasPendingDocument(), printingOn);

    ClearResults(scene.host, scene.labels, *scene.printer);

    // The sheet is thrown away before any control is touched, and never sent.
    QCOMPARE(scene.host.pendingAtFirstCall, std::optional<bool>(false));
    QVERIFY(!scene.printer->HasPendingDocument());
    // Waiting first gives a wrongly sent sheet time to arrive; otherwise the check for no sheets
    // could pass too early.
    QVERIFY(scene.printer->WaitForHandOver(HandOverWait));
    QVERIFY(scene.destination->Sheets().isEmpty());

    // The created labels go highest first; element 0 stays.
    QStringList removed;
    // For three sets this expects 2, then 1. For a single set the loop adds nothing and the label
    // log must be empty.
    for (int i = sets - 1; i >= 1; --i)
        removed << QStringLiteral("remove %1").arg(i);
    QCOMPARE(scene.labels.log, removed);
    QVERIFY2(scene.labels.faults.isEmpty(), qPrintable(scene.labels.faults.join(u", ")));
    QCOMPARE(scene.labels.elements.keys(), QList<std::int16_t>{0});
    const auto element0 = scene.labels.elements.value(0);
    QVERIFY(element0.text.isEmpty());
    QVERIFY(element0.description.isEmpty());
    QVERIFY(!element0.visible);
    QCOMPARE(element0.left, 2640);
    QCOMPARE(element0.top, 1080);
    QCOMPARE(element0.width, 3255);
    QCOMPARE(element0.height, 375);

    // The host sees the steps in their fixed order, MaxID counting down to 0.
    QStringList steps{QStringLiteral("disable cmdPrint"), QStringLiteral("disable cmdClear")};
    // Goes one step further than the removals: three sets give 2, 1, 0, and a single set still
    // gives one "MaxID 0". Reads of MaxID are not logged.
    for (int k = sets - 1; k >= 0; --k)
        steps << QStringLiteral("MaxID %1").arg(k);
    steps << EnabledAgain();
    QCOMPARE(scene.host.log, steps);
    QCOMPARE(scene.host.maxID, std::int16_t{0});

    // Ready again: everything a run locks is enabled, "&Clear" and "&Print"
    // are not, and the printing switch keeps its check marks.
    for (const Control control : LockedDuringResults)
        QVERIFY2(scene.host.enabledState.value(control), qPrintable(test::ControlName(control)));
    QVERIFY(!scene.host.enabledState.value(Control::cmdClear));
    QVERIFY(!scene.host.enabledState.value(Control::cmdPrint));
    QCOMPARE(scene.host.checkedState.value(Control::mnuPrintOn), printingOn);
    QCOMPARE(scene.host.checkedState.value(Control::mnuPrintOff), !printingOn);
}

// Width and height are judged separately, and only an exact match is reset: 6510 by 375 becomes
// 3255 by 375, while 6509 by 751 stays untouched.
void CommandsTest::clearGivesBackOnlyTheKenoSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("widthAfter");
    QTest::addColumn<int>("heightAfter");
    QTest::newRow("Keno size") << 6510 << 750 << 3255 << 375;
    QTest::newRow("ordinary size") << 3255 << 375 << 3255 << 375;
    QTest::newRow("Keno width only") << 6510 << 375 << 3255 << 375;
    QTest::newRow("Keno height only") << 3255 << 750 << 3255 << 375;
    QTest::newRow("near the Keno size") << 6509 << 751 << 6509 << 751;
    QTest::newRow("some other size") << 4000 << 500 << 4000 << 500;
}

void CommandsTest::clearGivesBackOnlyTheKenoSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, widthAfter);
    QFETCH(int, heightAfter);

    Scene scene;
    scene.Run(GameKind::Lotto, 1);
    // Overwrites what ShowSet chose, so the size that ClearResults meets comes from the row alone.
    scene.labels.SetWidth(0, width);
    scene.labels.SetHeight(0, height);

    ClearResults(scene.host, scene.labels, *scene.printer);

    QCOMPARE(scene.labels.Width(0), widthAfter);
    QCOMPARE(scene.labels.Height(0), heightAfter);
}

// FakeLabels makes a new element as a copy of element 0, so a Keno size left there would pass to
// the labels created next. Eleven sets reach one past the first column: index 9 stands at top
// 5400, index 10 back at 1080 but at left 6100.
void CommandsTest::runAfterKenoAndClearHasOrdinaryLabels()
{
    Scene scene;
    scene.Run(GameKind::Keno, 5);
    ClearResults(scene.host, scene.labels, *scene.printer);
    scene.Run(GameKind::Pick4, 11);

    for (std::int16_t i = 0; i < 11; ++i) {
        const auto label = scene.labels.elements.value(i);
        QCOMPARE(label.width, 3255);
        QCOMPARE(label.height, 375);
        QCOMPARE(label.left, i < 10 ? 2640 : 6100);
        QCOMPARE(label.top, 1080 + 480 * (i % 10));
    }
    QVERIFY2(scene.labels.faults.isEmpty(), qPrintable(scene.labels.faults.join(u", ")));
}

void CommandsTest::printSendsTheSheetOnce()
{
    Scene scene;
    scene.Run(GameKind::Lotto, 3);

    PrintResults(scene.host, *scene.printer);
    QVERIFY(scene.printer->WaitForHandOver(HandOverWait));
    QCOMPARE(scene.host.log,
             (QStringList{QStringLiteral("disable cmdClear"), QStringLiteral("enable cmdClear")}));
    QCOMPARE(scene.destination->Sheets().size(), 1);
    // The size check above returns from the test on failure, so at(0) is reached only with a sheet
    // present. value(0) yields an empty string for a sheet without lines, and trimming keeps any
    // margin out of the comparison.
    QCOMPARE(scene.destination->Sheets().at(0).value(0).trimmed(),
             QStringLiteral("Tumblepick quick picks"));
    QVERIFY(!scene.printer->HasPendingDocument());

    // A second press finds nothing to send; the sets stay on show.
    PrintResults(scene.host, *scene.printer);
    QVERIFY(scene.printer->WaitForHandOver(HandOverWait));
    QCOMPARE(scene.destination->Sheets().size(), 1);
    QVERIFY(scene.host.enabledState.value(Control::cmdClear));
    QVERIFY(scene.host.enabledState.value(Control::cmdPrint));
    QCOMPARE(scene.labels.elements.size(), 3);
    QVERIFY(scene.labels.log.isEmpty());
}

void CommandsTest::clearAfterPrintSendsNothingMore()
{
    Scene scene;
    scene.Run(GameKind::Cash5, 2);

    PrintResults(scene.host, *scene.printer);
    // The sheet must have arrived before the clear, so that a discard cannot affect the count. The
    // second wait then gives an extra sheet time to show up.
    QVERIFY(scene.printer->WaitForHandOver(HandOverWait));
    ClearResults(scene.host, scene.labels, *scene.printer);
    QVERIFY(scene.printer->WaitForHandOver(HandOverWait));

    QCOMPARE(scene.destination->Sheets().size(), 1);
    QVERIFY(!scene.printer->HasPendingDocument());
}

void CommandsTest::switchingOffDiscardsAPendingSheet()
{
    // No run is needed: the Scene's constructor already leaves a sheet pending.
    Scene scene;
    scene.host.log.clear();

    SwitchPrintingOff(scene.host, *scene.printer);

    QCOMPARE(scene.host.pendingAtFirstCall, std::optional<bool>(false));
    QVERIFY(!scene.printer->HasPendingDocument());
    QVERIFY(scene.printer->WaitForHandOver(HandOverWait));
    QVERIFY(scene.destination->Sheets().isEmpty());
    QCOMPARE(scene.host.log, (QStringList{QStringLiteral("uncheck mnuPrintOn"),
                                          QStringLiteral("check mnuPrintOff")}));

    // Choosing it again, with nothing pending, leaves the switch as it is.
    SwitchPrintingOff(scene.host, *scene.printer);
    QVERIFY(!scene.host.checkedState.value(Control::mnuPrintOn));
    QVERIFY(scene.host.checkedState.value(Control::mnuPrintOff));
    QVERIFY(scene.destination->Sheets().isEmpty());
}

void CommandsTest::switchingOnOnlyMovesTheCheckMarks()
{
    // A bare host is used because a Scene would fill enabledState, and the last check needs that
    // map to start empty. Seeding the check marks directly keeps the log empty too.
    FakeCommandHost host;
    host.checkedState[Control::mnuPrintOff] = true;
    host.checkedState[Control::mnuPrintOn] = false;

    SwitchPrintingOn(host);
    QCOMPARE(host.log, (QStringList{QStringLiteral("uncheck mnuPrintOff"),
                                    QStringLiteral("check mnuPrintOn")}));
    SwitchPrintingOn(host);
    QVERIFY(host.checkedState.value(Control::mnuPrintOn));
    QVERIFY(!host.checkedState.value(Control::mnuPrintOff));
    // Nothing but the two check marks is touched.
    QVERIFY(host.enabledState.isEmpty());
}

QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
