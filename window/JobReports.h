#pragma once
// The window's words for what a printer later did with a sheet its queue had
// taken: which printer, which job, what happened, the printer's own message
// and what the user may do. It only words; it shows nothing.

#include "JobNews.h"

#include <QString>

namespace tumblepick {

// news.IsNews() holds.
QString JobNewsText(const JobNews& news);

} // namespace tumblepick
