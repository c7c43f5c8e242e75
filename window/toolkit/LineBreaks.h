#pragma once
// The program builds its line breaks as a line feed followed by a carriage
// return, and the count box starts with a carriage return and a line feed.
// This file turns such text into the text a Qt widget shows; the widgets keep
// the exact text themselves.

#include <QString>

namespace tumblepick {

// The text with every break (LF CR, CR LF, or a lone CR or LF) as one line feed.
QString ShownText(const QString& exact);

} // namespace tumblepick
