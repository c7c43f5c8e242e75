#pragma once
// Text that comes from the printing system (a queue's name, a printer's
// message, a server's reason) shown inside the program's own sentences. It
// is data, not words of the program: it is shown as plain text set apart
// from the sentence around it (a first-strong isolate, so that a name that
// reads right to left, or carries its own direction marks, turns nothing
// around it), on one line, and cut to a readable length. Nothing here knows
// where the text came from.

#include <QString>

namespace tumblepick {

// How many characters of a name, and of a message, are shown; longer ones
// end in an ellipsis.
inline constexpr int ShownNameLength = 40;
inline constexpr int ShownMessageLength = 240;

// text on one line: line breaks, tabs and runs of spaces become one space,
// other control characters and direction controls become U+FFFD; cut to
// length characters with an ellipsis; a long word gets places where a line
// may break (U+200B); set apart in FSI ... PDI. Empty stays empty.
QString ForeignText(const QString& text, int length = ShownMessageLength);

// A queue's name in quotes, set apart as above: "Office".
QString ForeignName(const QString& name);

// The printer named so, for a sentence: the printer "Office"; just "the
// printer" while its name is not known.
QString ThePrinter(const QString& name);

// name as one word of a shell command, quoted when a shell would read
// anything in it; empty when it cannot be written so that a person can
// paste it (control or direction characters, or too long to show whole).
QString ShellWord(const QString& name);

} // namespace tumblepick
