#pragma once
// The command line: --help, --help-all and --version, read before any
// application object exists, so that they answer without a display. The
// toolkit's own options (-platform, -display, -style, ...) are let through
// for QApplication to take. Anything else is named as ignored on standard
// error and the window opens all the same: a launcher or a file manager may
// pass a file or an option meant for another program. It starts nothing and
// owns nothing.

#include <optional>

namespace tumblepick {

// Reads the arguments. Returns the exit status 0 when help or the version
// was printed and the program should end now, or nothing when the window
// should start.
std::optional<int> HandleCommandLine(int argc, char* argv[]);

} // namespace tumblepick
