#include "CupsReasons.h"

namespace tumblepick::cups_reasons {
namespace {

QString NotPrinted(const QString& reason)
{
    return QStringLiteral("The sheet was not printed: ") + reason;
}

QString Quoted(const QString& printer)
{
    return QStringLiteral("\"%1\"").arg(printer);
}

} // namespace

// Each reason says what went wrong and what to set right in the printing
// system; whether the sheet was kept for another "&Print" is the window's to
// say, since only it knows whether the sheet has been cleared meanwhile.

QString NotReachable(const QString& server, const QString& why)
{
    return NotPrinted(QStringLiteral("the printing system (CUPS at %1) cannot be reached (%2). "
                                     "Check that CUPS is running.")
                          .arg(server, why));
}

QString TimedOut(const QString& server, int seconds, const QString& printer)
{
    const QString where =
        printer.isEmpty()
            ? QString()
            : QStringLiteral(" while taking it for the printer %1").arg(Quoted(printer));
    return NotPrinted(QStringLiteral("the printing system (CUPS at %1) did not answer within %2 "
                                     "seconds%3 (time-out). Check that CUPS is working.")
                          .arg(server)
                          .arg(seconds)
                          .arg(where));
}

QString NeedsLogin(const QString& printer)
{
    const QString who = printer.isEmpty() ? QStringLiteral("the printing system")
                                          : QStringLiteral("the printer %1").arg(Quoted(printer));
    return NotPrinted(QStringLiteral("%1 asks for a login (user name and password), and this "
                                     "program does not ask for passwords. Allow printing without "
                                     "a login or choose another default printer.")
                          .arg(who));
}

QString NoDefaultPrinter()
{
    return NotPrinted(QStringLiteral("no default printer is set up. Choose a default printer in "
                                     "the system's printer settings (or with lpoptions -d)."));
}

QString DefaultUnknown(const QString& server, const QString& why)
{
    return NotPrinted(QStringLiteral("the printing system (CUPS at %1) could not say which "
                                     "printer is the default (%2).")
                          .arg(server, why));
}

QString NotAccepting(const QString& printer)
{
    return NotPrinted(QStringLiteral("the printer %1 is not accepting jobs. Have it accept jobs "
                                     "again (for example with cupsaccept %2).")
                          .arg(Quoted(printer), printer));
}

QString ConnectionBroke(const QString& server, const QString& printer, const QString& why)
{
    return NotPrinted(QStringLiteral("the connection to the printing system (CUPS at %1) broke "
                                     "off while the sheet went to the printer %2 (%3).")
                          .arg(server, Quoted(printer), why));
}

QString Refused(const QString& printer, const QString& why)
{
    return NotPrinted(QStringLiteral("the printer %1 refused it (%2).").arg(Quoted(printer), why));
}

QString NotRendered(const QString& printer, const QString& why)
{
    // The renderer's reason is a whole sentence of its own.
    return QStringLiteral("%1 (Printer %2.)").arg(why, Quoted(printer));
}

QString WaitsInStoppedQueue(const QString& printer)
{
    return QStringLiteral("The sheet is waiting in the queue of the printer %1, which is stopped; "
                          "it prints when the printer is started again.")
        .arg(Quoted(printer));
}

QString JobMayRemain(const QString& printer, int jobId)
{
    return QStringLiteral("Job %1 could not be withdrawn from the printer %2 and may still print: "
                          "look at the printer's queue before pressing Print again.")
        .arg(jobId)
        .arg(Quoted(printer));
}

} // namespace tumblepick::cups_reasons
