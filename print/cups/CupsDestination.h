#pragma once
// The default CUPS queue as a sheet destination. Each hand-over opens its own
// connection to the scheduler (CUPS_SERVER is honoured, a domain socket
// included), finds the default destination and its paper, renders the sheet
// to PDF for that paper and submits it as one job, which counts as handed
// over only once the scheduler has confirmed the whole document. It never
// prompts: a queue that wants a login fails with a message. It keeps no
// connection and no state between hand-overs, and it is never used on the
// window's thread.

#include "SheetDestination.h"

#include <memory>

namespace tumblepick {

// How long one hand-over may take: it ends within totalMs. The connection
// gets connectMs to be made. Until a job is made the hand-over may use all of
// totalMs; from then on, sending the sheet gets what is left of totalMs after
// cleanupMs, which is kept for settling the job's fate (asking after it,
// withdrawing it) over a new connection, so a scheduler that stalls half-way
// cannot take that time too.
struct CupsLimits
{
    int connectMs = 5000;
    int totalMs = static_cast<int>(HandOverTimeLimit.count());
    int cleanupMs = 1500;
};

class CupsDestination : public SheetDestination
{
public:
    explicit CupsDestination(CupsLimits limits = {});

    HandOverResult HandOver(const PrinterDocument& document) override;
    std::chrono::milliseconds TimeLimit() const override;
    // Follows a job it made over a connection of its own (CupsJobFollower).
    JobNews FollowJob(const HandOverResult& accepted, const FollowControl& control) override;
    // Cuts the connection of the hand-over under way; a job it made that the
    // scheduler does not have whole is withdrawn within cleanupMs. Later
    // hand-overs end at once: the program is on its way out.
    void Abandon() override;

    struct Abandoning;

private:
    CupsLimits m_limits;
    std::shared_ptr<Abandoning> m_abandoning;
};

} // namespace tumblepick
