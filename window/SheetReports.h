#pragma once
// The window's words for what became of a sheet that "&Print" sent: a
// headline chosen by the kind of the outcome, the destination's details after
// it, and what the user may do next. It only words; it shows nothing.

#include "HandOverResult.h"

#include <QString>

namespace tumblepick {

// sheetKept: the sheet is still pending, so "&Print" can send it again.
QString SheetNotPrintedText(const HandOverResult& failure, bool sheetKept);
QString SheetQueuedText(const HandOverResult& notice);

} // namespace tumblepick
