#pragma once
// Where a finished sheet goes. A destination is asked from a worker thread,
// never from the window's, and answers with what became of the sheet.

#include "PrinterDocument.h"

#include <QString>

namespace tumblepick {

struct HandOverResult
{
    enum class Outcome
    {
        Printed,
        Queued,
        Failed
    };
    Outcome outcome = Outcome::Failed;
    QString message; // the reason for Failed, the notice for Queued
};

class SheetDestination
{
public:
    virtual ~SheetDestination() = default;
    // Renders the document for the destination's page and hands it over.
    // Runs on a worker thread; must return within a bounded time.
    virtual HandOverResult HandOver(const PrinterDocument& document) = 0;
};

} // namespace tumblepick
