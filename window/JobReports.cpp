/*
 * Turns one piece of printer news into text for the user. JobNewsText takes a sentence from
 * WhatHappened, picked by the kind of news, and adds the printer's own message as a separate
 * paragraph. Nothing is stored between calls.
 */
#include "JobReports.h"

namespace tumblepick {
namespace {

QString WhatHappened(const JobNews& news)
{
    const QString printer = QStringLiteral("\"%1\"").arg(news.printer);
    const QString job = QString::number(news.jobId);
    switch (news.kind) {
    case JobNewsKind::Stopped:
        // Both values go in through one arg call, so a percent sign followed by a digit in a
        // printer's name is not taken for a place marker.
        return QStringLiteral("The printer %1 stopped the pick sheet (job %2). It waits in the "
                              "queue until the printer is started again.")
            .arg(printer, job);
    case JobNewsKind::Aborted:
        return QStringLiteral("The printer %1 gave up on the pick sheet (job %2): it was not "
                              "printed.")
            .arg(printer, job);
    case JobNewsKind::Cancelled:
        return QStringLiteral("The printer %1 cancelled the pick sheet (job %2): it was not "
                              "printed.")
            .arg(printer, job);
    case JobNewsKind::HeldForLogin:
        return QStringLiteral("The printer %1 holds the pick sheet (job %2) until someone logs "
                              "in to it.")
            .arg(printer, job);
    case JobNewsKind::NeedsPaper:
        return QStringLiteral("The printer %1 needs paper for the pick sheet (job %2).")
            .arg(printer, job);
    case JobNewsKind::None:
        break;
    }
    // None, or a value outside the enumeration, ends here and still gives a full sentence.
    return QStringLiteral("The printer %1 has news of the pick sheet (job %2).").arg(printer, job);
}

} // namespace

QString JobNewsText(const JobNews& news)
{
    const QString text = WhatHappened(news);
    if (news.message.isEmpty())
        return text;
    return text + QStringLiteral("\n\nThe printer says: ") + news.message;
}

} // namespace tumblepick
