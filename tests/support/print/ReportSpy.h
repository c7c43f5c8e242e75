#pragma once
// Watches what a Printer reports about the sheets it hands over, and lets the
// event loop run while a test waits for the next report.

#include "Printer.h"
#include "TestWaits.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace tumblepick::test {

struct ReportSpy
{
    explicit ReportSpy(Printer* printer)
        : printed(printer, &Printer::SheetPrinted), queued(printer, &Printer::SheetQueued),
          notPrinted(printer, &Printer::SheetNotPrinted)
    {
    }

    int Count() const
    {
        return static_cast<int>(printed.count() + queued.count() + notPrinted.count());
    }

    // Runs the event loop until a further report arrives or msecs have passed.
    bool Wait(int msecs = HandOverWaitMs)
    {
        QElapsedTimer clock;
        clock.start();
        const int before = Count();
        while (Count() == before && clock.elapsed() < msecs) {
            QTest::qWait(5);
        }
        return Count() > before;
    }

    HandOverResult LastFailure() const
    {
        return notPrinted.isEmpty() ? HandOverResult{}
                                    : notPrinted.last().first().value<HandOverResult>();
    }
    HandOverResult LastNotice() const
    {
        return queued.isEmpty() ? HandOverResult{} : queued.last().first().value<HandOverResult>();
    }
    QString LastReason() const { return LastFailure().message; }

    QSignalSpy printed;
    QSignalSpy queued;
    QSignalSpy notPrinted;
};

} // namespace tumblepick::test
