#pragma once
// The commands that act on a run's outcome: "&Clear", "&Print" and the two
// items of the printing switch. Each performs its steps in a fixed order
// through the narrow interfaces it is given; none of them owns a widget.

#include "Controls.h"
#include "Printer.h"
#include "ResultLabels.h"

namespace tumblepick {

class CommandHost : public ControlHost
{
public:
    // Check marks of mnuPrintOn and mnuPrintOff.
    virtual void SetChecked(Control menuItem, bool checked) = 0;
};

void ClearResults(CommandHost& host, LabelArrayOps& labels, Printer& printer); // cmdClear_Click
void PrintResults(CommandHost& host, Printer& printer);                        // cmdPrint_Click
void SwitchPrintingOn(CommandHost& host);                                      // mnuPrintOn_Click
void SwitchPrintingOff(CommandHost& host, Printer& printer);                   // mnuPrintOff_Click

} // namespace tumblepick
