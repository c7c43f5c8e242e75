// Ends the program through the application's event loop.

#include "ProgramEnd.h"

#include <QCoreApplication>
#include <utility>

namespace tumblepick {

namespace {

ProgramEndFunction& Current()
{
    static ProgramEndFunction current;
    return current;
}

} // namespace

void EndProgram()
{
    if (const ProgramEndFunction& function = Current()) {
        function();
        return;
    }
    QCoreApplication::exit(0);
}

ProgramEndFunction SetProgramEndFunction(ProgramEndFunction function)
{
    return std::exchange(Current(), std::move(function));
}

} // namespace tumblepick
