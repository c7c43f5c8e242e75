/*
 * Builds the detail sentences that follow a failure's headline, as pure functions of their
 * arguments: nothing is stored and no request is made. While turns the request under way into a
 * clause, Cups names the scheduler, and FromATerminal supplies an optional command; the public
 * functions fit these into fixed English templates. CupsSession picks the function for a
 * connection or request that failed, so the choice of cause is already made when a text is built
 * here.
 */
#include "CupsReasons.h"

#include "ForeignText.h"

namespace tumblepick::cups_reasons {
namespace {

// A noun phrase without a verb, so that it can open a sentence (Refused) or stand in brackets
// inside one (NotAnswering).
QString Cups(const QString& server)
{
    return QStringLiteral("CUPS at %1").arg(ForeignText(server));
}

// What the scheduler was doing when it failed, as the end of a sentence.
QString While(CupsRequest request, const QString& printer)
{
    // Worked out for every request, but the Connect and GetDefault clauses leave it out, as the
    // queue's name may still be empty then.
    const QString name = ThePrinter(printer);
    switch (request) {
    case CupsRequest::Connect:
        return QStringLiteral("the connection was being made");
    case CupsRequest::GetDefault:
        return QStringLiteral("it was asked which printer is the default");
    case CupsRequest::GetPrinterAttributes:
        return QStringLiteral("it was asked about %1").arg(name);
    case CupsRequest::CreateJob:
        return QStringLiteral("it was making a job for the sheet on %1").arg(name);
    case CupsRequest::SendDocument:
        return QStringLiteral("the sheet was being sent to %1").arg(name);
    case CupsRequest::Confirm:
        return QStringLiteral("it was to confirm the sheet for %1").arg(name);
    }
    // Reached only by a value outside the enumeration, since all six enumerators return above; a
    // new request needs its own case, or its sentence would end in a bare "while".
    return QString();
}

// A command that does the same from a terminal, as an extra to the advice:
// left out when the name cannot be written in one.
QString FromATerminal(const char* program, const QString& printer)
{
    const QString word = ShellWord(printer);
    if (word.isEmpty())
        return QString();
    // The leading space belongs to the hint, so callers put their marker straight after a word:
    // with no hint, "settings%1." becomes "settings." with no stray gap.
    return QStringLiteral(" (from a terminal: %1 %2)").arg(QLatin1String(program), word);
}

} // namespace

QString NotReachable(const QString& server, const QString& why)
{
    // CupsSession::Connect passes an empty reason when libcups reports the service as unavailable;
    // the second template would then read "cannot be reached: ." with nothing after the colon.
    if (why.isEmpty()) {
        return QStringLiteral("Nothing takes connections where CUPS should be (%1): the printing "
                              "system is not running, or not at that address. Start CUPS, or "
                              "check its address.")
            .arg(ForeignText(server));
    }
    return QStringLiteral("%1 cannot be reached: %2. Check that CUPS is running and that its "
                          "address is right.")
        .arg(Cups(server), ForeignText(why));
}

// The seconds come from CupsSession::Seconds, which rounds the span from the hand-over's start to
// the deadline up: 9.2 seconds is told as 10.
QString NotAnswering(const QString& server, int seconds, CupsRequest request,
                     const QString& printer)
{
    return QStringLiteral("The printing system (%1) gave no answer within %2 seconds while %3 "
                          "(time-out). Check that CUPS is working.")
        .arg(Cups(server))
        .arg(seconds)
        .arg(While(request, printer));
}

QString WentAway(const QString& server, CupsRequest request, const QString& printer,
                 const QString& why)
{
    // All three texts go in with one arg call, so a "%2" inside the server's or the transport's
    // words is not taken for a marker.
    return QStringLiteral("%1 closed the connection while %2 (%3) and takes no new one: it has "
                          "stopped or is starting again. Wait a moment, or start CUPS again.")
        .arg(Cups(server), While(request, printer), ForeignText(why));
}

QString ConnectionDropped(const QString& server, CupsRequest request, const QString& printer,
                          const QString& why)
{
    // Chosen over WentAway when a fresh trial connection succeeds, which is what the closing
    // advice to try again rests on.
    return QStringLiteral("It broke off while %1 (%2). %3 still takes connections, so another "
                          "try may well work.")
        .arg(While(request, printer), ForeignText(why), Cups(server));
}

QString NotPrintingSystem(const QString& server, CupsRequest request, const QString& printer)
{
    return QStringLiteral("Something other than CUPS answers at %1, or CUPS there is broken: "
                          "what came back while %2 was no printing system's answer. Check which "
                          "printing system this computer is set to use (CUPS_SERVER, or "
                          "ServerName in the CUPS client settings).")
        .arg(ForeignText(server), While(request, printer));
}

QString NeedsLogin()
{
    return QStringLiteral("This program does not ask for passwords. Allow printing without a "
                          "login, or choose another default printer.");
}

// FailureOf also uses this when the GetDefault request itself succeeded, since a success that
// names no printer means none is set.
QString NoDefaultPrinter()
{
    return QStringLiteral("Choose a default printer in the system's printer settings (from a "
                          "terminal: lpoptions -d and the printer's name).");
}

QString NotAccepting(const QString& printer)
{
    return QStringLiteral("Its queue has been set to refuse new jobs. Have it accept jobs again "
                          "in the system's printer settings%1.")
        .arg(FromATerminal("cupsaccept", printer));
}

QString Refused(const QString& server, CupsRequest request, const QString& printer,
                const QString& why)
{
    // With GetDefault the sentence ends "while it was asked which printer is the default."
    return QStringLiteral("%1 answered %2 while %3.")
        .arg(Cups(server), ForeignText(why), While(request, printer));
}

QString NotRendered(const QString& printer, const QString& why)
{
    // The renderer's reason is a whole sentence of its own.
    return QStringLiteral("%1 (Printer %2.)").arg(why, ForeignName(printer));
}

QString WaitsInStoppedQueue(const QString& printer)
{
    return QStringLiteral("The printer is stopped; the sheet prints once it is started again in "
                          "the system's printer settings%1.")
        .arg(FromATerminal("cupsenable", printer));
}

} // namespace tumblepick::cups_reasons
