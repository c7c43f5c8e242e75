#pragma once
// The requests one hand-over makes of the CUPS scheduler, in their order.
// A failure is worded and judged by the request that was under way.

namespace tumblepick {

enum class CupsRequest
{
    Connect,
    GetDefault,           // which printer is the default (CUPS-Get-Default)
    GetPrinterAttributes, // the default printer's paper and state
    CreateJob,
    SendDocument,
    Confirm, // the scheduler's answer to the whole document
};

} // namespace tumblepick
