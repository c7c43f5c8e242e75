#pragma once
// The pick sheet's layout: which items a header and a set put at which
// columns. It writes into the Printer it is given and keeps nothing.

#include "GameKind.h"
#include "Printer.h"

#include <cstdint>

namespace tumblepick {

void PrintHeader(Printer& printer);
void PrintSet(Printer& printer, GameKind game, std::int16_t setNumber, const Set& numbers);

} // namespace tumblepick
