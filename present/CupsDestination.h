#pragma once
// The default CUPS queue as a sheet destination. Each hand-over opens its own
// connection to the scheduler (CUPS_SERVER is honoured, a domain socket
// included), finds the default destination and its paper, renders the sheet
// to PDF for that paper and submits it as one job. It never prompts: a queue
// that wants a login fails with a message. It keeps no connection and no
// state between hand-overs, and it is never used on the window's thread.

#include "SheetDestination.h"

namespace tumblepick {

// How long one hand-over may take. The connection gets connectMs to be made;
// after that every wait for the scheduler gives up once totalMs have passed
// since the hand-over began, so a scheduler that accepts a connection and
// never answers cannot hold the hand-over much longer than totalMs.
struct CupsLimits
{
    int connectMs = 5000;
    int totalMs = static_cast<int>(HandOverTimeLimit.count());
};

class CupsDestination : public SheetDestination
{
public:
    explicit CupsDestination(CupsLimits limits = {});

    HandOverResult HandOver(const PrinterDocument& document) override;
    std::chrono::milliseconds TimeLimit() const override;

private:
    CupsLimits m_limits;
};

} // namespace tumblepick
