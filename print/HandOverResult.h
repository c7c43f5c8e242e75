#pragma once
// What became of one sheet handed to a destination: printed, waiting in a
// stopped queue, or not printed, and why. The kind says what went wrong so
// that the window can choose its words from it; the message adds the details
// the destination knows (where the printing system is, what it said, what to
// set right). Nothing here talks to a printing system.

#include <QMetaType>
#include <QString>
#include <utility>

namespace tumblepick {

enum class HandOverKind
{
    Printed,
    // Taken by a queue that is stopped: it prints once the queue is started.
    // A notice, not a failure; the sheet has been handed over.
    Queued,
    // Every kind below is a failure: the sheet was not printed.
    NoPrintingSystem,  // nothing takes a connection where the printing system should be
    NotAnswering,      // it took the connection, then gave no answer in time
    WentAway,          // it closed the connection and takes no new one
    ConnectionDropped, // the connection broke off, though the printing system is still there
    NotPrintingSystem, // something answered, but not as a printing system does
    NoDefaultPrinter,
    NotAccepting, // the default printer does not take jobs
    NeedsLogin,
    Refused,      // the printing system answered the request with an error
    CannotRender, // the sheet could not be drawn for the printer's paper
    Unexpected,   // the printer service itself failed
};

struct HandOverResult
{
    HandOverResult() = default;
    HandOverResult(HandOverKind kind, QString message = {}, QString printer = {}, int jobLeft = 0)
        : kind(kind), message(std::move(message)), printer(std::move(printer)), jobLeft(jobLeft)
    {
    }

    HandOverKind kind = HandOverKind::Unexpected;
    QString message; // the details, one or more whole sentences; may be empty
    QString printer; // the queue's name, when it was known
    // A job the printing system made for the sheet that could not be
    // withdrawn and may remain in its queue; 0 when none is left behind.
    int jobLeft = 0;
    // The job left behind (jobLeft) may hold the whole sheet and print it:
    // the printing system did not say in time. The sheet is not offered for
    // another Print, which could print it twice.
    bool mayStillPrint = false;
    // The job the printing system made for a sheet it took (Printed or
    // Queued), so that it can be followed; 0 when there is none to follow.
    int jobId = 0;

    bool IsFailure() const { return kind != HandOverKind::Printed && kind != HandOverKind::Queued; }
};

} // namespace tumblepick

Q_DECLARE_METATYPE(tumblepick::HandOverResult)
