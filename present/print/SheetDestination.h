#pragma once
// Where a finished sheet goes. A destination is asked from a worker thread,
// never from the window's, and answers with what became of the sheet.

#include "HandOverResult.h"
#include "PrinterDocument.h"

namespace tumblepick {

class SheetDestination
{
public:
    virtual ~SheetDestination() = default;
    // Renders the document for the destination's page and hands it over.
    // Runs on a worker thread; must return within a bounded time.
    virtual HandOverResult HandOver(const PrinterDocument& document) = 0;
};

} // namespace tumblepick
