#pragma once
// Where the program's sheets go: the default CUPS queue, through the CUPS
// module, which is loaded on the first hand-over so that starting the
// program loads no printing system. Part of the program, not of the window.

#include "SheetDestination.h"

#include <memory>

namespace tumblepick {

std::unique_ptr<SheetDestination> ProgramDestination();

} // namespace tumblepick
