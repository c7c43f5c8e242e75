#pragma once
// The paper a CUPS destination prints on by default, as the sheet renderer
// takes it: the page size and its unprintable edges.

#include "SheetRenderer.h"

#include <cups/cups.h>

namespace tumblepick {

// CUPS knows the size and printable area when the queue lists its media; a
// raw queue only names its default paper, which gets quarter-inch margins; a
// queue that names none prints on Letter.
PageGeometry PaperOf(http_t* http, cups_dest_t* dest, cups_dinfo_t* info);

} // namespace tumblepick
