// The CUPS destination as a module the program loads on its first hand-over
// (ModuleDestination), so that the program itself does not link libcups.

#include "CupsDestination.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT tumblepick::SheetDestination* tumblepick_cups_destination()
{
    return new tumblepick::CupsDestination();
}
