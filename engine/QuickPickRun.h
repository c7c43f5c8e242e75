#pragma once
// One press of "Do &Quick Picks": it reads the game and the count and ends
// with every set on show, and on the sheet while printing is on. The run owns
// the order of its steps and the life of MaxID during a run; it reaches the
// window only through RunHost, so it is exercised without one. It draws with
// the Generator it is given and keeps no state between runs.

#include "Controls.h"
#include "GameKind.h"
#include "Generator.h"

#include <cstdint>

namespace tumblepick {

class RunHost : public virtual ControlHost
{
public:
    virtual std::int16_t HowMany() const = 0;          // value of hsbHowMany
    virtual bool IsSelected(Control option) const = 0; // one of the six option buttons
    virtual bool PrintingOn() const = 0;               // check mark of mnuPrintOn
    // setCount is the count the run read, for the labels' spoken "set 3 of 5".
    virtual void ShowSet(std::int16_t index, GameKind game, const Set& numbers,
                         std::int16_t setCount) = 0;
    virtual void PrintHeader() = 0;
    virtual void PrintSet(GameKind game, std::int16_t setNumber, const Set& numbers) = 0;
};

// Performs the run behind "Do &Quick Picks" from start to end.
void QuickPickRun(RunHost& host, Generator& generator);

} // namespace tumblepick
