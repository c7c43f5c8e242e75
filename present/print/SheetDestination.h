#pragma once
// Where a finished sheet goes. A destination is asked from a worker thread,
// never from the window's, and answers with what became of the sheet.

#include "HandOverResult.h"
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
    // How long this destination may take with one hand-over.
    virtual std::chrono::milliseconds TimeLimit() const { return HandOverTimeLimit; }
};

} // namespace tumblepick
