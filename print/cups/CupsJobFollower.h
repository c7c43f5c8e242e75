#pragma once
// Follows one job the CUPS destination made for a sheet, on the thread that
// calls it, over a connection of its own: it looks at the job, and at its
// printer, once each pause until the job is done with or the control says to
// end, and returns the one thing the user should hear of it: that the
// printer stopped, gave up on, holds or waits with the job (offline, not
// connected, out of paper, or whatever reason the scheduler names that
// lasts), or that someone cancelled it. A job that completes is no news; so
// is a scheduler that cannot be asked. Every wait on the scheduler ends at the control's deadline
// or its stop, so leaving the program is never held up by it.

#include "FollowControl.h"
#include "HandOverResult.h"
#include "JobNews.h"

namespace tumblepick {

JobNews FollowCupsJob(const HandOverResult& accepted, const FollowControl& control);

} // namespace tumblepick
