#pragma once
// Ending the program at once, and the seam that lets a test see the program
// end without its test runner ending. It releases nothing itself: whoever
// ends the program has discarded what must be discarded first.

#include <functional>

namespace tumblepick {

// Leaves the application's event loop, so that main returns.
void EndProgram();

// What EndProgram calls; a test puts a recorder here. Returns the one
// replaced. An empty function puts the real ending back.
using ProgramEndFunction = std::function<void()>;
ProgramEndFunction SetProgramEndFunction(ProgramEndFunction function);

} // namespace tumblepick
