#pragma once
// What the scheduler holds of a job whose hand-over went wrong half-way: the
// job's state when the answer to its document was lost, and the job itself
// when the answer to Create-Job was lost, its number unknown, so that it
// would wait in the queue without a document. Each sends one request.

#include <QList>
#include <ctime>
#include <cups/cups.h>

namespace tumblepick {

// This user's unfinished jobs on dest that are titled title, hold no
// document and were made at or after since. Empty when there are none or
// the scheduler does not say.
QList<int> EmptyJobsOf(http_t* http, const cups_dest_t* dest, const char* title, std::time_t since);

// The job's state (IPP_JSTATE_PENDING ... IPP_JSTATE_COMPLETED), or 0 when
// the scheduler does not say.
int JobState(http_t* http, const cups_dest_t* dest, int jobId);

} // namespace tumblepick
