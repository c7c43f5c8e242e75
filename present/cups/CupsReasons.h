#pragma once
// The words the CUPS destination tells the user with: why a sheet was not
// printed, and where a sheet waits. Each reason is a whole message that says
// what happened and what to do; it names the scheduler and the printer where
// they are known. Nothing here decides what went wrong or talks to CUPS.

#include <QString>

namespace tumblepick::cups_reasons {

// server is where the scheduler is (a socket path, or host:port); printer is
// the queue's name, or empty when it is not known yet.
QString NotReachable(const QString& server, const QString& why);
QString TimedOut(const QString& server, int seconds, const QString& printer);
QString NeedsLogin(const QString& printer);
QString NoDefaultPrinter();
QString DefaultUnknown(const QString& server, const QString& why);
QString NotAccepting(const QString& printer);
QString ConnectionBroke(const QString& server, const QString& printer, const QString& why);
QString Refused(const QString& printer, const QString& why);
QString NotRendered(const QString& printer, const QString& why);
QString WaitsInStoppedQueue(const QString& printer);
// Added to a failure when the job it made could not be cancelled.
QString JobMayRemain(const QString& printer, int jobId);

} // namespace tumblepick::cups_reasons
