#pragma once
// What a printer did with a sheet after its queue took it, as far as the
// user needs to hear of it; how a job is followed is FollowControl's. A job
// that completes is no news. Nothing here talks to a printing system; a
// destination follows its own jobs (SheetDestination).

#include <QMetaType>
#include <QString>

namespace tumblepick {

enum class JobNewsKind
{
    None,         // completed, still under way when following ended, or not known
    Stopped,      // the printer stopped the job; it waits until the printer is started
    Aborted,      // the printer gave up on it
    Cancelled,    // cancelled by someone or something other than this program
    HeldForLogin, // held until someone logs in
    Held,         // held in the queue for another reason, until it is released
    NeedsPaper,   // the printer waits for paper
    Waiting,      // not moving: the printer is offline, not connected or not ready
};

struct JobNews
{
    JobNewsKind kind = JobNewsKind::None;
    int jobId = 0;
    QString printer; // the queue's name
    QString message; // the printer's own state message; may be empty
    // The printing system's keyword for why the job waits or is held
    // ("offline-report", "connecting-to-device", ...); may be empty.
    QString reason;

    bool IsNews() const { return kind != JobNewsKind::None; }
};

} // namespace tumblepick

Q_DECLARE_METATYPE(tumblepick::JobNews)
