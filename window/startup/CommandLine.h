#pragma once
// The command line: --help and --version, read before any application object
// exists, so that both answer without a display. The toolkit's own options
// (-platform, -display, -style, ...) are let through for QApplication to take.
// It starts nothing and owns nothing.

#include <optional>

namespace tumblepick {

// Exit status for a command line that cannot be used, as getopt programs use.
inline constexpr int UsageErrorStatus = 2;

// Reads the arguments. Returns the exit status when the program should end
// now (help or version printed: 0; a usage error printed: 2), or nothing when
// the window should start.
std::optional<int> HandleCommandLine(int argc, char* argv[]);

} // namespace tumblepick
