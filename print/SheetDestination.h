#pragma once
// Where a finished sheet goes. A destination is asked from a worker thread,
// never from the window's, and answers with what became of the sheet.

#include "FollowControl.h"
#include "HandOverResult.h"
#include "JobNews.h"
#include "PrinterDocument.h"

#include <chrono>

namespace tumblepick {

// How long one hand-over may take: a destination gives up on a printing
// system that has not answered by then, and a program on its way out waits
// no longer than this for a sheet on its way.
inline constexpr std::chrono::milliseconds HandOverTimeLimit{8000};

class SheetDestination
{
public:
    virtual ~SheetDestination() = default;
    // Renders the document for the destination's page and hands it over.
    // Runs on a worker thread; returns within about TimeLimit().
    virtual HandOverResult HandOver(const PrinterDocument& document) = 0;
    // Called from another thread when no one will wait for the hand-over
    // under way, as the program ends: it returns at once, and the hand-over
    // ends as soon as it can, leaving no job that it made and did not
    // finish. Hand-overs after it may fail at once.
    virtual void Abandon() {}
    // How long this destination may take with one hand-over.
    virtual std::chrono::milliseconds TimeLimit() const { return HandOverTimeLimit; }
    // Follows the job of a sheet it took (accepted.jobId) until the job is
    // done with, control says to end, or its deadline passes, and says what
    // the user should hear of it. Runs on a thread of its own, also while
    // another sheet is handed over. A destination that cannot follow its
    // jobs has no news.
    virtual JobNews FollowJob(const HandOverResult& accepted, const FollowControl& control)
    {
        (void)accepted;
        (void)control;
        return {};
    }
};

} // namespace tumblepick
