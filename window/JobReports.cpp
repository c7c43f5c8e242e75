/*
 * Builds the message about a sheet's later fate from one JobNews value, in up to three paragraphs
 * set apart by blank lines. JobNewsText runs the steps in order: WhatHappened gives the opening
 * sentence, then come the printer's own message and the advice from WhatToDo, each left out when
 * empty. WhyItWaits is consulted only for a waiting job. Nothing is stored between calls.
 */
#include "JobReports.h"

#include "ForeignText.h"

namespace tumblepick {
namespace {

// Why a job waits, in words, from the printing system's keyword; one the
// program does not know is named as it is.
QString WhyItWaits(const QString& reason)
{
    // Matched by its beginning, so "offline-report" counts too; the other keywords must match
    // whole.
    if (reason.startsWith(QLatin1String("offline")))
        return QStringLiteral("the printer is offline or not connected");
    if (reason == QLatin1String("connecting-to-device"))
        return QStringLiteral("the printing system cannot connect to the printer");
    // An empty reason shares this wording, so the sentence in WhatHappened never ends with nothing
    // after its colon.
    if (reason.isEmpty() || reason == QLatin1String("resources-are-not-ready"))
        return QStringLiteral("the printer is not ready");
    return QStringLiteral("the printing system reports %1")
        .arg(ForeignText(reason, ShownNameLength));
}

// What happened to the sheet, and what it means.
QString WhatHappened(const JobNews& news, const QString& printer, const QString& job)
{
    // Both values go into one arg call, which fills the places in a single pass: a "%2" inside the
    // printer's name stays as it is, where chained calls would put the job number there.
    switch (news.kind) {
    case JobNewsKind::Stopped:
        return QStringLiteral("The printer %1 stopped the pick sheet (job %2). It waits in the "
                              "queue until the printer is started again.")
            .arg(printer, job);
    case JobNewsKind::Aborted:
        return QStringLiteral("The printer %1 gave up on the pick sheet (job %2): it was not "
                              "printed.")
            .arg(printer, job);
    case JobNewsKind::Cancelled:
        return QStringLiteral("The pick sheet (job %2) was cancelled in the queue of the "
                              "printer %1: it was not printed.")
            .arg(printer, job);
    case JobNewsKind::HeldForLogin:
        return QStringLiteral("The printer %1 holds the pick sheet (job %2) until someone logs "
                              "in to it.")
            .arg(printer, job);
    case JobNewsKind::Held:
        return QStringLiteral("The printer %1 holds the pick sheet (job %2) in its queue.")
            .arg(printer, job);
    case JobNewsKind::NeedsPaper:
        return QStringLiteral("The printer %1 is out of paper: the pick sheet (job %2) waits in "
                              "its queue.")
            .arg(printer, job);
    case JobNewsKind::Waiting:
        return QStringLiteral("The pick sheet (job %2) waits in the queue of the printer %1: %3.")
            .arg(printer, job, WhyItWaits(news.reason));
    case JobNewsKind::None:
        break;
    }
    // Reached for None and for a value without a case, so the message always has an opening
    // sentence.
    return QStringLiteral("The printer %1 has news of the pick sheet (job %2).").arg(printer, job);
}

// What the user may do; nothing for a sheet that is gone for good.
QString WhatToDo(const JobNews& news)
{
    switch (news.kind) {
    case JobNewsKind::Held:
        // Job 42 gives "lp -i 42 -H resume".
        return QStringLiteral("It prints once the job is released in the printer's queue (from "
                              "a terminal: lp -i %1 -H resume).")
            .arg(news.jobId);
    case JobNewsKind::NeedsPaper:
        return QStringLiteral("It prints once the printer has paper; there is no need to print "
                              "it again.");
    case JobNewsKind::Waiting:
        return QStringLiteral("It prints when the printer is back; there is no need to print it "
                              "again.");
    // Stopped and HeldForLogin end here too: their opening sentences already say what the job
    // waits for.
    default:
        return QString();
    }
}

} // namespace

QString JobNewsText(const JobNews& news)
{
    QString text = WhatHappened(news, ForeignName(news.printer), QString::number(news.jobId));
    // Tested after ForeignText has run, so a message that comes back empty adds no bare "The
    // printer says:".
    if (const QString said = ForeignText(news.message); !said.isEmpty())
        text += QStringLiteral("\n\nThe printer says: ") + said;
    if (const QString todo = WhatToDo(news); !todo.isEmpty())
        text += QStringLiteral("\n\n") + todo;
    return text;
}

} // namespace tumblepick
