#pragma once
// The paper a CUPS destination prints on by default, as the sheet renderer
// takes it: the page size and its unprintable edges.

#include "SheetRenderer.h"

#include <cups/cups.h>

namespace tumblepick {

// The paper the queue names, most trusted first: a media option set on the
// queue or by the user, the printer's own media default (for a queue with a
// driver, its PPD's default page size), then the size of its default media
// collection. The queue's figures give the printable area when it lists the
// paper; otherwise the edges are a quarter inch. A queue that names no paper
// gets the locale's, as a saved sheet does.
PageGeometry PaperOf(http_t* http, cups_dest_t* dest, cups_dinfo_t* info);

} // namespace tumblepick
