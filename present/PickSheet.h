#pragma once
// The pick sheet's layout: which items a header and a set put at which
// columns. It writes its statements into the document it is given and keeps
// nothing; where they land on paper is the renderer's business.

#include "GameKind.h"
#include "PrinterDocument.h"

#include <cstdint>

namespace tumblepick {

void PrintHeader(PrinterDocument& sheet);
void PrintSet(PrinterDocument& sheet, GameKind game, std::int16_t setNumber, const Set& numbers);

} // namespace tumblepick
