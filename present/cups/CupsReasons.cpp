/*
 * Builds the sentences that explain a failed or delayed hand-over. Quoted and Cups word the queue
 * and the scheduler alike throughout, and While turns the request under way into a clause that the
 * messages about the scheduler place after "while". The functions keep no state and only combine
 * what they are given.
 */
#include "CupsReasons.h"

namespace tumblepick::cups_reasons {
namespace {

QString Quoted(const QString& printer)
{
    return QStringLiteral("\"%1\"").arg(printer);
}

QString Cups(const QString& server)
{
    return QStringLiteral("CUPS at %1").arg(server);
}

// What the scheduler was doing when it failed, as the end of a sentence.
QString While(CupsRequest request, const QString& printer)
{
    // The name may still be unknown when a request fails, so the clause then reads "the printer
    // the printer" only in wording that names it; requests before that do not use it.
    const QString name = printer.isEmpty() ? QStringLiteral("the printer") : Quoted(printer);
    switch (request) {
    case CupsRequest::Connect:
        return QStringLiteral("the connection was being made");
    case CupsRequest::GetDefault:
        return QStringLiteral("it was asked which printer is the default");
    case CupsRequest::GetPrinterAttributes:
        return QStringLiteral("it was asked about the printer %1").arg(name);
    case CupsRequest::CreateJob:
        return QStringLiteral("it was making a job for the sheet on the printer %1").arg(name);
    case CupsRequest::SendDocument:
        return QStringLiteral("the sheet was being sent to the printer %1").arg(name);
    case CupsRequest::Confirm:
        return QStringLiteral("it was to confirm the sheet for the printer %1").arg(name);
    }
    // Reached only by a value that is none of the enumerators, as each of those returns above.
    return QString();
}

} // namespace

QString NotReachable(const QString& server, const QString& why)
{
    return QStringLiteral("The printing system (%1) takes no connections (%2). Check that CUPS "
                          "is running.")
        .arg(Cups(server), why);
}

// With 5 seconds and Connect this reads "gave no answer within 5 seconds while the connection was
// being made (time-out)".
QString NotAnswering(const QString& server, int seconds, CupsRequest request,
                     const QString& printer)
{
    return QStringLiteral("The printing system (%1) gave no answer within %2 seconds while %3 "
                          "(time-out). Check that CUPS is working.")
        .arg(Cups(server))
        .arg(seconds)
        .arg(While(request, printer));
}

// For a scheduler that broke off and also takes no new connection, hence the advice to check that
// it runs; ConnectionDropped claims only the break.
QString WentAway(const QString& server, CupsRequest request, const QString& printer,
                 const QString& why)
{
    // Passing the texts in one arg call fills the places in a single pass, so a "%2" inside one of
    // them is not mistaken for a place.
    return QStringLiteral("The printing system (%1) went away while %2 (%3), and it takes no new "
                          "connection. Check that CUPS is running.")
        .arg(Cups(server), While(request, printer), why);
}

QString ConnectionDropped(const QString& server, CupsRequest request, const QString& printer,
                          const QString& why)
{
    return QStringLiteral("The connection to the printing system (%1) dropped while %2 (%3).")
        .arg(Cups(server), While(request, printer), why);
}

// A login can be demanded before the queue is known; the sentence then starts with the printing
// system instead of a pair of empty quotes.
QString NeedsLogin(const QString& printer)
{
    const QString who = printer.isEmpty() ? QStringLiteral("The printing system")
                                          : QStringLiteral("The printer %1").arg(Quoted(printer));
    return QStringLiteral("%1 asks for a user name and password, and this program does not ask "
                          "for passwords. Allow printing without a login or choose another "
                          "default printer.")
        .arg(who);
}

QString NoDefaultPrinter()
{
    return QStringLiteral("Choose a default printer in the system's printer settings (or with "
                          "lpoptions -d).");
}

// The name appears twice: quoted for reading, and bare inside the command, where it can be typed
// as it stands.
QString NotAccepting(const QString& printer)
{
    return QStringLiteral("The printer %1 is not accepting jobs. Have it accept jobs again (for "
                          "example with cupsaccept %2).")
        .arg(Quoted(printer), printer);
}

// The full stop after the reason is added here, so why should come without one, unlike the whole
// sentence NotRendered takes.
QString Refused(const QString& server, CupsRequest request, const QString& printer,
                const QString& why)
{
    return QStringLiteral("The printing system (%1) refused it while %2: %3.")
        .arg(Cups(server), While(request, printer), why);
}

QString NotRendered(const QString& printer, const QString& why)
{
    // The renderer's reason is a whole sentence of its own.
    return QStringLiteral("%1 (Printer %2.)").arg(why, Quoted(printer));
}

// Words a delay and not a failure: the job is in the queue and prints once the printer is started
// again.
QString WaitsInStoppedQueue(const QString& printer)
{
    return QStringLiteral("The printer %1 is stopped; the sheet prints when the printer is "
                          "started again (for example with cupsenable %2).")
        .arg(Quoted(printer), printer);
}

} // namespace tumblepick::cups_reasons
