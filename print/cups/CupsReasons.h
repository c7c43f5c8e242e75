#pragma once
// The words the CUPS destination adds to what became of a sheet: where the
// printing system is, what it said and what to set right. The kind of a
// failure carries the headline, which the window words; these are the
// details after it. Nothing here decides what went wrong or talks to CUPS.

#include "CupsRequest.h"

#include <QString>

namespace tumblepick::cups_reasons {

// server is where the scheduler is (a socket path, or host:port); printer is
// the queue's name, or empty when it is not known yet; why is the transport's
// or the scheduler's own word for it (empty when it just takes no
// connections). Every one of them is shown as data (ForeignText.h).
QString NotReachable(const QString& server, const QString& why);
QString NotAnswering(const QString& server, int seconds, CupsRequest request,
                     const QString& printer);
QString WentAway(const QString& server, CupsRequest request, const QString& printer,
                 const QString& why);
QString ConnectionDropped(const QString& server, CupsRequest request, const QString& printer,
                          const QString& why);
// Something answered at server, but not as a printing system does.
QString NotPrintingSystem(const QString& server, CupsRequest request, const QString& printer);
QString NeedsLogin();
QString NoDefaultPrinter();
QString NotAccepting(const QString& printer);
QString Refused(const QString& server, CupsRequest request, const QString& printer,
                const QString& why);
QString NotRendered(const QString& printer, const QString& why);
QString WaitsInStoppedQueue(const QString& printer);

} // namespace tumblepick::cups_reasons
