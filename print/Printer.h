#pragma once
// The printer service the program prints through. It holds the pending
// document, hands it to its destination on a worker thread when EndDoc sends
// it, and tells the window what became of it. Which destination that is (the
// default CUPS queue in the program, a fake in tests) is its owner's choice;
// the service knows nothing of any printing system. The
// window's thread never waits on the printing system: EndDoc returns at once.
//
// A sheet stays pending until the destination has accepted it, so a failed
// "&Print" can be pressed again; KillDoc discards it at any time.

#include "JobNews.h"
#include "PendingSheet.h"
#include "PrinterDocument.h"
#include "SheetDestination.h"

#include <QObject>
#include <chrono>
#include <memory>

namespace tumblepick {

class Printer : public QObject, public PendingSheet
{
    Q_OBJECT
public:
    // destination must not be null.
    explicit Printer(std::unique_ptr<SheetDestination> destination, QObject* parent = nullptr);
    // A hand-over still under way is abandoned (SheetDestination::Abandon)
    // and waited for a few seconds.
    ~Printer() override;

    // Sends the pending document; with none pending nothing is sent and
    // nothing reported. While a hand-over is under way the sheet on its way is
    // not sent twice; a newer sheet (the earlier one cleared and a new one
    // written) is sent as soon as the hand-over ends.
    void EndDoc() override;
    // Discards the pending document; with none pending nothing happens.
    void KillDoc() override;

    bool IsHandingOver() const;
    // Waits at most msecs for a hand-over in flight; true when none is left.
    bool WaitForHandOver(int msecs);
    // How much of its destination's time limit the hand-over in flight has
    // left; zero when none is in flight or it has overrun its limit.
    std::chrono::milliseconds HandOverTimeLeft() const;

    // The pending document, written to directly; what is written after a
    // sheet was sent is a newer sheet.
    PrinterDocument& Document();
    const PrinterDocument& Document() const;
    // The sheet as the last hand-over sent it, when that hand-over failed,
    // whether or not it is still pending (leaving or "&Clear" may have thrown
    // the pending one away meanwhile); null otherwise. It can still be saved.
    const PrinterDocument* UnprintedSheet() const;

    // A sheet a queue took is followed to the paper for at most followFor,
    // looking every pause (two minutes, every second, unless set); news of it
    // comes as JobNewsArrived. Destroying the Printer ends the following.
    void SetJobFollowing(std::chrono::milliseconds followFor, std::chrono::milliseconds pause);

Q_SIGNALS:
    void SheetPrinted();
    // notice.kind is HandOverKind::Queued.
    void SheetQueued(const tumblepick::HandOverResult& notice);
    // failure.IsFailure() holds. sheetKept: the sheet is still pending, so
    // another EndDoc can send it; false when it was discarded while it was on
    // its way, or when it may still print (failure.mayStillPrint).
    void SheetNotPrinted(const tumblepick::HandOverResult& failure, bool sheetKept);
    // A hand-over has ended, after the signal that tells what became of its
    // sheet. Another may be in flight already: a newer sheet sent meanwhile.
    void HandOverEnded();
    // Once at most for each sheet taken: the printer stopped, aborted or
    // cancelled its job, or holds it for something the user can do.
    void JobNewsArrived(const tumblepick::JobNews& news);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace tumblepick
