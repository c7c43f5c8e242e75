// The printer service with a destination the test controls: what EndDoc and
// KillDoc send, what stays pending after each outcome, and that a slow or
// stuck hand-over never holds the calling thread.

#include "Printer.h"

#include "EventLoopProbe.h"
#include "FakeDestination.h"
#include "ReportSpy.h"
#include "SheetText.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace tumblepick;
using tumblepick::test::EventLoopProbe;
using tumblepick::test::HandOverWaitMs;
using tumblepick::test::ReportSpy;
using tumblepick::test::SheetLog;
using Outcome = HandOverKind;

// QTest's addColumn and QFETCH accept a type only once Qt's meta-type system knows it. The macro
// specialises a Qt template, so it has to stand at global scope, before the first test table that
// uses Outcome.
Q_DECLARE_METATYPE(Outcome)

namespace {

// The order of the members matters: the printer is built from the log's destination, the spies
// attach to the printer, and the references name spies inside reports. Destruction runs the other
// way, so the spies go before the printer and the printer before the log.
struct Rig
{
    SheetLog log;
    std::unique_ptr<Printer> printer = std::make_unique<Printer>(log.Destination());
    ReportSpy reports{printer.get()};
    QSignalSpy& printed = reports.printed;
    QSignalSpy& queued = reports.queued;
    QSignalSpy& notPrinted = reports.notPrinted;

    int Reports() const { return reports.Count(); }
    bool WaitForReport(int msecs = HandOverWaitMs) { return reports.Wait(msecs); }
};

// Prints the text 1440 twips, one inch, in and down, then a blank line. The old contents are not
// cleared first, so a test that wants a new sheet calls KillDoc before writing again.
void WriteSheet(Printer& printer, const QString& text)
{
    printer.Document().SetCurrentX(1440);
    printer.Document().SetCurrentY(1440);
    printer.Document().Print({{0, text}});
    printer.Document().Print({});
}

} // namespace

// Tests of a hand-over in flight share one order: HoldBack before EndDoc, WaitForCalls(1) where
// the sheet must have reached the destination, then the action under test, then Release. Without
// the hold the outcome could arrive before the action and another case would be tested.
class PrinterTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void printedLinesArePending();
    // QTest runs a slot whose name ends in _data to fill the table for the slot of the same name,
    // so the two names must change together.
    void nothingPendingSendsNothing_data();
    void nothingPendingSendsNothing();
    void outcomeOfHandOver_data();
    void outcomeOfHandOver();
    void failedSheetIsSentAgain();
    void secondEndDocWhileInFlightSendsNothing();
    void killDocDuringHandOver_data();
    void killDocDuringHandOver();
    void newerSheetWaitsForTheOneOnItsWay_data();
    void newerSheetWaitsForTheOneOnItsWay();
    void sheetKilledWhileWaitingItsTurnIsNotSent();
    void waitForHandOverIsBounded();
    void handOverEndsAfterItsOutcome_data();
    void handOverEndsAfterItsOutcome();
    void eventLoopRunsDuringSlowHandOver();
    void destroyedWhileHandingOver_data();
    void destroyedWhileHandingOver();
};

void PrinterTest::printedLinesArePending()
{
    Rig rig;
    QVERIFY(!rig.printer->Document().IsPending());
    WriteSheet(*rig.printer, QStringLiteral("Good Luck !!!"));
    QVERIFY(rig.printer->Document().IsPending());
    QVERIFY(SheetText(rig.printer->Document())
                .join(QLatin1Char('\n'))
                .contains(QStringLiteral("Good Luck !!!")));
    QCOMPARE(rig.log.Calls(), 0);
}

void PrinterTest::nothingPendingSendsNothing_data()
{
    // Each row is a little script of step names that the test below carries out in order. A new
    // step name needs a branch there, since a name without one does nothing.
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("EndDoc on a fresh printer") << QStringList{"EndDoc"};
    QTest::newRow("KillDoc on a fresh printer") << QStringList{"KillDoc"};
    QTest::newRow("EndDoc after KillDoc") << QStringList{"write", "KillDoc", "EndDoc"};
    QTest::newRow("a position set, nothing printed") << QStringList{"move", "EndDoc", "KillDoc"};
    QTest::newRow("EndDoc again after the sheet went")
        << QStringList{"write", "EndDoc", "settle", "EndDoc", "EndDoc"};
}

void PrinterTest::nothingPendingSendsNothing()
{
    QFETCH(QStringList, steps);
    Rig rig;
    int expectedCalls = 0;
    for (const QString& step : steps) {
        if (step == QLatin1String("write")) {
            WriteSheet(*rig.printer, QStringLiteral("sheet"));
        } else if (step == QLatin1String("move")) {
            rig.printer->Document().SetCurrentX(1440);
            rig.printer->Document().SetCurrentY(720);
        } else if (step == QLatin1String("EndDoc")) {
            rig.printer->EndDoc();
        } else if (step == QLatin1String("KillDoc")) {
            rig.printer->KillDoc();
        } else if (step == QLatin1String("settle")) {
            // The one sheet that was written goes and is reported once.
            QVERIFY(rig.WaitForReport());
            // Waiting here means the two EndDoc steps that follow find an empty document and no
            // hand-over in flight. Without the wait they would test a repeated EndDoc during a
            // hand-over, which has its own test.
            QCOMPARE(rig.printed.count(), 1);
            expectedCalls = 1;
        }
    }
    // The count is taken before the pause and compared after it, so a report that comes late
    // through the event loop shows up. In the row with "settle" one call and one report must still
    // be one of each after two further EndDoc steps.
    const int reports = rig.Reports();
    QVERIFY(!rig.printer->IsHandingOver());
    QTest::qWait(100);
    QCOMPARE(rig.log.Calls(), expectedCalls);
    QCOMPARE(rig.Reports(), reports);
    QCOMPARE(rig.notPrinted.count(), 0);
    QVERIFY(!rig.printer->Document().IsPending());
}

void PrinterTest::outcomeOfHandOver_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("stillPending");
    // Only a failure keeps the sheet. A queued one counts as delivered and leaves the document,
    // because printing it again would put a second copy in the queue.
    QTest::newRow("printed") << Outcome::Printed << QString() << false;
    QTest::newRow("queued") << Outcome::Queued << QStringLiteral("waits in the queue of X")
                            << false;
    QTest::newRow("failed") << Outcome::NotAccepting << QStringLiteral("X is not accepting jobs")
                            << true;
}

void PrinterTest::outcomeOfHandOver()
{
    QFETCH(Outcome, outcome);
    QFETCH(QString, message);
    QFETCH(bool, stillPending);
    Rig rig;
    rig.log.AnswerNext({{outcome, message, QStringLiteral("X")}});
    WriteSheet(*rig.printer, QStringLiteral("the sheet"));
    // Read before EndDoc, because after a printed or queued outcome the document is empty and
    // there would be nothing to compare the log with.
    const QStringList sheet = SheetText(rig.printer->Document());

    rig.printer->EndDoc();
    QVERIFY(rig.WaitForReport());
    // The first report has already come; the pause gives a second one, or a second call, time to
    // appear before both are counted.
    QTest::qWait(50);
    QCOMPARE(rig.Reports(), 1);
    QCOMPARE(rig.log.Calls(), 1);
    QCOMPARE(rig.log.Sheets().first(), sheet);
    // The destination's kind, printer and words reach the window unchanged.
    const auto reported = [](const QSignalSpy& spy) {
        // Takes the first argument of the first emission. The spy must not be empty, so each use
        // comes after a check that its count is 1, which leaves the test when it fails.
        return spy.first().first().value<HandOverResult>();
    };
    if (outcome == Outcome::Printed) {
        QCOMPARE(rig.printed.count(), 1);
    } else if (outcome == Outcome::Queued) {
        QCOMPARE(rig.queued.count(), 1);
        QCOMPARE(reported(rig.queued).kind, Outcome::Queued);
        QCOMPARE(reported(rig.queued).message, message);
        QCOMPARE(reported(rig.queued).printer, QStringLiteral("X"));
    } else {
        QCOMPARE(rig.notPrinted.count(), 1);
        QCOMPARE(reported(rig.notPrinted).kind, outcome);
        QCOMPARE(reported(rig.notPrinted).message, message);
        QCOMPARE(reported(rig.notPrinted).printer, QStringLiteral("X"));
        QCOMPARE(rig.notPrinted.first().at(1).toBool(), true); // kept for another EndDoc
    }
    QCOMPARE(rig.printer->Document().IsPending(), stillPending);
    QVERIFY(!rig.printer->IsHandingOver());
}

void PrinterTest::failedSheetIsSentAgain()
{
    Rig rig;
    // Only one answer is set, so the second EndDoc gets the destination's default answer, which
    // the printed count further down expects to be success.
    rig.log.AnswerNext({{Outcome::NotAccepting, QStringLiteral("no scheduler")}});
    WriteSheet(*rig.printer, QStringLiteral("keep me"));
    const QStringList sheet = SheetText(rig.printer->Document());

    rig.printer->EndDoc();
    QVERIFY(rig.WaitForReport());
    QCOMPARE(rig.notPrinted.count(), 1);
    QCOMPARE(SheetText(rig.printer->Document()), sheet);

    rig.printer->EndDoc();
    QVERIFY(rig.WaitForReport());
    QCOMPARE(rig.printed.count(), 1);
    QCOMPARE(rig.log.Calls(), 2);
    QCOMPARE(rig.log.Sheets().at(1), sheet);
    QVERIFY(!rig.printer->Document().IsPending());
}

void PrinterTest::secondEndDocWhileInFlightSendsNothing()
{
    Rig rig;
    rig.log.HoldBack();
    WriteSheet(*rig.printer, QStringLiteral("once"));
    rig.printer->EndDoc();
    QVERIFY(rig.log.WaitForCalls(1));
    QVERIFY(rig.printer->IsHandingOver());
    // The document still holds the very sheet that is on its way, so these calls must be dropped,
    // not remembered for later. A newer sheet is treated differently, as
    // newerSheetWaitsForTheOneOnItsWay shows.
    rig.printer->EndDoc();
    rig.printer->EndDoc();
    QTest::qWait(50);
    QCOMPARE(rig.Reports(), 0);

    rig.log.Release();
    QVERIFY(rig.WaitForReport());
    // A wrongly remembered EndDoc could start only after the first result is back, so the calls
    // are counted after a further pause, not straight after the report.
    QTest::qWait(50);
    QCOMPARE(rig.log.Calls(), 1);
    QCOMPARE(rig.printed.count(), 1);
    QCOMPARE(rig.Reports(), 1);
}

void PrinterTest::killDocDuringHandOver_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<bool>("rewrite");
    QTest::newRow("killed, then printed") << Outcome::Printed << false;
    QTest::newRow("killed and rewritten, then printed") << Outcome::Printed << true;
    QTest::newRow("killed and rewritten, then queued") << Outcome::Queued << true;
    QTest::newRow("killed and rewritten, then failed") << Outcome::NotAccepting << true;
}

// KillDoc empties the document but cannot call back a sheet already handed over: the log still
// holds the first one. The outcome that arrives later belongs to that sheet and must leave a newer
// one alone.
void PrinterTest::killDocDuringHandOver()
{
    QFETCH(Outcome, outcome);
    QFETCH(bool, rewrite);
    Rig rig;
    rig.log.AnswerNext({{outcome, QStringLiteral("message")}});
    rig.log.HoldBack();
    WriteSheet(*rig.printer, QStringLiteral("first sheet"));
    const QStringList first = SheetText(rig.printer->Document());
    rig.printer->EndDoc();
    QVERIFY(rig.log.WaitForCalls(1));

    QElapsedTimer clock;
    clock.start();
    rig.printer->KillDoc();
    // The destination is held until Release further down, so a KillDoc that waited for it could
    // not come back within 50 ms.
    QVERIFY2(clock.elapsed() < 50, "KillDoc waited for the hand-over");
    QVERIFY(!rig.printer->Document().IsPending());
    QStringList second;
    if (rewrite) {
        WriteSheet(*rig.printer, QStringLiteral("second sheet"));
        second = SheetText(rig.printer->Document());
    }

    rig.log.Release();
    QVERIFY(rig.WaitForReport());
    QCOMPARE(rig.log.Sheets().first(), first);
    // Holds for every outcome: without a rewrite the kill left the document empty, and with one
    // the second sheet is pending because no EndDoc was called for it.
    QCOMPARE(rig.printer->Document().IsPending(), rewrite);
    if (rewrite) {
        // The sheet written after the kill was never sent and is not lost.
        QCOMPARE(SheetText(rig.printer->Document()), second);
    }
    if (outcome == Outcome::NotAccepting) {
        // The sheet that failed was thrown away; the pending one is another.
        QCOMPARE(rig.notPrinted.first().at(1).toBool(), false);
    }
}

void PrinterTest::newerSheetWaitsForTheOneOnItsWay_data()
{
    QTest::addColumn<Outcome>("firstOutcome");
    QTest::newRow("first printed") << Outcome::Printed;
    QTest::newRow("first failed") << Outcome::NotAccepting;
}

void PrinterTest::newerSheetWaitsForTheOneOnItsWay()
{
    // Print, Clear and a new run while the first sheet is still on its way:
    // the second Print must not be lost, nor the first sheet sent twice.
    QFETCH(Outcome, firstOutcome);
    Rig rig;
    rig.log.AnswerNext({{firstOutcome, QStringLiteral("message")}});
    rig.log.HoldBack();
    WriteSheet(*rig.printer, QStringLiteral("first sheet"));
    const QStringList first = SheetText(rig.printer->Document());
    rig.printer->EndDoc();
    QVERIFY(rig.log.WaitForCalls(1));
    rig.printer->KillDoc();
    WriteSheet(*rig.printer, QStringLiteral("second sheet"));
    const QStringList second = SheetText(rig.printer->Document());
    rig.printer->EndDoc();
    // Asking twice while the sheet waits its turn must still send it once, so the log ends at two
    // calls and not three.
    rig.printer->EndDoc();

    rig.log.Release();
    // The first result comes back through the event loop, which starts the second.
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.Calls(), 2, HandOverWaitMs);
    // The call is counted before its outcome is back, so reaching two calls is not the end. This
    // wait also brings in the second result, which the printed count and the empty document depend
    // on.
    QVERIFY(rig.printer->WaitForHandOver(HandOverWaitMs));
    QTest::qWait(50);
    QCOMPARE(rig.log.Calls(), 2);
    QCOMPARE(rig.log.Sheets().at(0), first);
    QCOMPARE(rig.log.Sheets().at(1), second);
    // Only the first answer is set and the second sheet gets the default one, printed. That makes
    // 1 + 1 = 2 when the first sheet printed and 0 + 1 = 1 when it failed.
    QCOMPARE(rig.printed.count(), firstOutcome == Outcome::Printed ? 2 : 1);
    QVERIFY(!rig.printer->Document().IsPending());
}

void PrinterTest::sheetKilledWhileWaitingItsTurnIsNotSent()
{
    Rig rig;
    rig.log.HoldBack();
    WriteSheet(*rig.printer, QStringLiteral("first sheet"));
    rig.printer->EndDoc();
    QVERIFY(rig.log.WaitForCalls(1));
    rig.printer->KillDoc();
    WriteSheet(*rig.printer, QStringLiteral("second sheet"));
    rig.printer->EndDoc();
    // This kill must also withdraw the EndDoc that was waiting. Otherwise the first result would
    // start a hand-over for a sheet the user has thrown away, and the log would show a second
    // call.
    rig.printer->KillDoc();

    rig.log.Release();
    QVERIFY(rig.WaitForReport());
    QTest::qWait(100);
    QCOMPARE(rig.log.Calls(), 1);
    QVERIFY(!rig.printer->IsHandingOver());
}

void PrinterTest::waitForHandOverIsBounded()
{
    Rig rig;
    rig.log.HoldBack();
    WriteSheet(*rig.printer, QStringLiteral("slow"));
    rig.printer->EndDoc();

    QElapsedTimer clock;
    clock.start();
    QVERIFY(!rig.printer->WaitForHandOver(200));
    const qint64 waited = clock.elapsed();
    // The lower bound leaves 10 ms for timer rounding below the 200 asked for; the upper one is
    // wide so that a busy machine does not fail the test.
    QVERIFY2(waited >= 190 && waited < 1000,
             qPrintable(QStringLiteral("waited %1 ms").arg(waited)));
    QVERIFY(rig.printer->IsHandingOver());

    rig.log.Release();
    QVERIFY(rig.printer->WaitForHandOver(HandOverWaitMs));
    // The result is delivered by the wait itself, and only once.
    QCOMPARE(rig.printed.count(), 1);
    QVERIFY(!rig.printer->IsHandingOver());
    QVERIFY(!rig.printer->Document().IsPending());
    QTest::qWait(50);
    QCOMPARE(rig.Reports(), 1);
    // With nothing in flight the answer is true even with no time allowed, so a caller need not
    // ask IsHandingOver first.
    QVERIFY(rig.printer->WaitForHandOver(0));
}

void PrinterTest::handOverEndsAfterItsOutcome_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("printed") << Outcome::Printed;
    QTest::newRow("queued") << Outcome::Queued;
    QTest::newRow("failed") << Outcome::NotAccepting;
}

void PrinterTest::handOverEndsAfterItsOutcome()
{
    // Leaving the program waits for the end of a hand-over, within what is
    // left of its time limit, and must hear of the end only once the outcome
    // has been told.
    QFETCH(Outcome, outcome);
    Rig rig;
    rig.log.AnswerNext({{outcome, QStringLiteral("message")}});
    QStringList heard;
    connect(rig.printer.get(), &Printer::SheetPrinted, rig.printer.get(),
            [&] { heard << QStringLiteral("outcome"); });
    connect(rig.printer.get(), &Printer::SheetQueued, rig.printer.get(),
            [&] { heard << QStringLiteral("outcome"); });
    connect(rig.printer.get(), &Printer::SheetNotPrinted, rig.printer.get(),
            [&] { heard << QStringLiteral("outcome"); });
    // The handler asks the printer for its state at the moment of the signal, so plain "ended" is
    // noted only if the printer already counts itself idle by then.
    connect(rig.printer.get(), &Printer::HandOverEnded, rig.printer.get(), [&] {
        heard << (rig.printer->IsHandingOver() ? QStringLiteral("ended, another in flight")
                                               : QStringLiteral("ended"));
    });
    QCOMPARE(rig.printer->HandOverTimeLeft(), std::chrono::milliseconds::zero());

    rig.log.HoldBack();
    WriteSheet(*rig.printer, QStringLiteral("the sheet"));
    rig.printer->EndDoc();
    const auto atStart = rig.printer->HandOverTimeLeft();
    QVERIFY(atStart > HandOverTimeLimit - std::chrono::milliseconds(500));
    QVERIFY(atStart <= HandOverTimeLimit);
    QTest::qWait(200);
    // After a pause of 200 ms at least 190 must be gone from the time left, which shows that it
    // counts down from the start of the hand-over and is not a fixed figure.
    QVERIFY(rig.printer->HandOverTimeLeft() <= atStart - std::chrono::milliseconds(190));
    QVERIFY(heard.isEmpty());

    rig.log.Release();
    QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 2, HandOverWaitMs);
    QCOMPARE(heard, (QStringList{QStringLiteral("outcome"), QStringLiteral("ended")}));
    QCOMPARE(rig.printer->HandOverTimeLeft(), std::chrono::milliseconds::zero());
    QTest::qWait(50);
    QCOMPARE(heard.size(), 2);
}

void PrinterTest::eventLoopRunsDuringSlowHandOver()
{
    Rig rig;
    rig.log.SetDelay(std::chrono::milliseconds(1500));
    WriteSheet(*rig.printer, QStringLiteral("slow"));
    // Set up before EndDoc so that the call itself is measured too. A hand-over on this thread
    // would show as a gap of about 1500 ms, far over the 100 allowed.
    EventLoopProbe probe;
    QElapsedTimer clock;
    clock.start();
    rig.printer->EndDoc();
    QVERIFY2(clock.elapsed() < 50, "EndDoc did not return at once");
    QVERIFY(rig.WaitForReport(10000));
    // Proves that the hand-over really took its 1.5 seconds; with a quick one the check on the
    // event loop would pass without testing anything.
    QVERIFY(clock.elapsed() >= 1500);
    QCOMPARE(rig.printed.count(), 1);
    QVERIFY2(
        probe.LongestGap() < 100,
        qPrintable(QStringLiteral("the event loop stood still for %1 ms").arg(probe.LongestGap())));
}

void PrinterTest::destroyedWhileHandingOver_data()
{
    QTest::addColumn<int>("releaseAfterMs");
    QTest::addColumn<bool>("leftBehind");
    // The destructor may take up to 4000 ms in the test. A release after 300 ms falls within its
    // wait, while one after 5000 comes too late, so there the printer has to give up and leave the
    // worker.
    QTest::newRow("done while the printer waits") << 300 << false;
    QTest::newRow("stuck past the printer's wait") << 5000 << true;
}

void PrinterTest::destroyedWhileHandingOver()
{
    QFETCH(int, releaseAfterMs);
    QFETCH(bool, leftBehind);
    SheetLog log;
    log.HoldBack();
    auto printer = std::make_unique<Printer>(log.Destination());
    int reports = 0;
    connect(printer.get(), &Printer::SheetPrinted, this, [&reports] { ++reports; });
    WriteSheet(*printer, QStringLiteral("going"));
    printer->EndDoc();
    QVERIFY(log.WaitForCalls(1));

    // The destructor blocks this thread, so the release has to come from another one. The lambda
    // holds its own copy of the log, which works because copies act on the same destination;
    // mutable lets it call Release on that copy.
    std::thread releaser([log, releaseAfterMs]() mutable {
        std::this_thread::sleep_for(std::chrono::milliseconds(releaseAfterMs));
        log.Release();
    });
    QElapsedTimer clock;
    clock.start();
    printer.reset();
    const qint64 farewell = clock.elapsed();
    QVERIFY2(farewell < 4000,
             qPrintable(QStringLiteral("the destructor took %1 ms").arg(farewell)));
    // Either the worker was joined with the destination gone, or it was
    // left to finish and still holds the destination.
    QCOMPARE(log.Destroyed(), !leftBehind);
    releaser.join();
    // A worker left behind finishes, lets go of the destination and reports
    // to nobody.
    QVERIFY(log.WaitForDestroyed());
    QCOMPARE(log.Finished(), 1);
    QTest::qWait(50);
    // No report may arrive in either row, even where the destructor waited for the worker to
    // finish. The receiver is the test object, which is still alive, so a signal sent during
    // destruction would be counted.
    QCOMPARE(reports, 0);
}

// An application object is needed here, unlike in the document's test, because results come back
// from the worker through the event loop.
QTEST_MAIN(PrinterTest)
#include "PrinterTest.moc"
