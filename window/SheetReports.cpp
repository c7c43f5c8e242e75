#include "SheetReports.h"

#include "ForeignText.h"
#include "ProgramTexts.h"

namespace tumblepick {
namespace {

// What went wrong, as the end of "The pick sheet was not printed: ...".
QString WhatWentWrong(const HandOverResult& failure)
{
    switch (failure.kind) {
    case HandOverKind::NoPrintingSystem:
        return QStringLiteral("the printing system cannot be reached.");
    case HandOverKind::NotAnswering:
        return QStringLiteral("the printing system stopped answering.");
    case HandOverKind::WentAway:
        return QStringLiteral("the printing system went away.");
    case HandOverKind::ConnectionDropped:
        return QStringLiteral("the connection to the printing system dropped.");
    case HandOverKind::NotPrintingSystem:
        return QStringLiteral("the server did not answer as a printing system.");
    case HandOverKind::NoDefaultPrinter:
        return QStringLiteral("no default printer is set up.");
    case HandOverKind::NotAccepting:
        return QStringLiteral("%1 is not accepting jobs.").arg(ThePrinter(failure.printer));
    case HandOverKind::NeedsLogin:
        return QStringLiteral("%1 asks for a login.").arg(ThePrinter(failure.printer));
    case HandOverKind::Refused:
        return QStringLiteral("the printing system refused it.");
    case HandOverKind::CannotRender:
        return QStringLiteral("it could not be drawn for %1.").arg(ThePrinter(failure.printer));
    case HandOverKind::Unexpected:
    case HandOverKind::Printed:
    case HandOverKind::Queued:
        break;
    }
    return QStringLiteral("the printer service failed unexpectedly.");
}

// Whether something has to be set right before another Print can succeed;
// otherwise the failure may pass by itself.
bool NeedsAChangeFirst(HandOverKind kind)
{
    switch (kind) {
    case HandOverKind::NoPrintingSystem:
    case HandOverKind::NotPrintingSystem:
    case HandOverKind::NoDefaultPrinter:
    case HandOverKind::NotAccepting:
    case HandOverKind::NeedsLogin:
    case HandOverKind::CannotRender:
        return true;
    default:
        return false;
    }
}

QString WithDetails(const QString& headline, const QString& details)
{
    return details.isEmpty() ? headline : headline + QStringLiteral("\n\n") + details;
}

// The printing system may have the whole sheet: the message says it may
// still print and invites no second Print.
QString SheetMayStillPrintText(const HandOverResult& failure)
{
    return WithDetails(SheetMayStillPrint.arg(failure.jobLeft).arg(ForeignName(failure.printer)),
                       failure.message) +
           QStringLiteral("\n\n") + SheetMayStillPrintAdvice;
}

} // namespace

QString SheetNotPrintedText(const HandOverResult& failure, bool sheetKept)
{
    if (failure.mayStillPrint)
        return SheetMayStillPrintText(failure);
    QString text =
        WithDetails(QStringLiteral("The pick sheet was not printed: ") + WhatWentWrong(failure),
                    failure.message);
    if (failure.jobLeft > 0) {
        text += QStringLiteral("\n\nJob %1 may remain in the queue of %2 and may still print: "
                               "look at the printer's queue before pressing Print again.")
                    .arg(failure.jobLeft)
                    .arg(ThePrinter(failure.printer));
    }
    // The printer keeps a sheet it could not hand over, unless "&Clear",
    // "Printing Off" or leaving the program has thrown it away meanwhile.
    if (sheetKept) {
        text += NeedsAChangeFirst(failure.kind)
                    ? QStringLiteral("\n\nThe sheet has been kept: press Print again once that "
                                     "is set right.")
                    : QStringLiteral("\n\nThe sheet has been kept: press Print to try again.");
    }
    return text;
}

QString SheetQueuedText(const HandOverResult& notice)
{
    return WithDetails(QStringLiteral("The pick sheet is waiting in the queue of %1.")
                           .arg(ThePrinter(notice.printer)),
                       notice.message);
}

} // namespace tumblepick
