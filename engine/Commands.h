#pragma once
// The commands that act on a run's outcome: "&Clear", "&Print" and the two
// items of the printing switch. Each performs its steps in a fixed order
// through the narrow interfaces it is given, like the run beside them; none
// of them owns a widget or knows how a sheet is printed.

#include "Controls.h"
#include "PendingSheet.h"

#include <cstdint>

namespace tumblepick {

class CommandHost : public virtual ControlHost
{
public:
    // Check marks of mnuPrintOn and mnuPrintOff.
    virtual void SetChecked(Control menuItem, bool checked) = 0;
};

// What "&Clear" does to the array of result labels: remove the labels a run
// created, empty and hide element 0 and give it back its ordinary size.
// Sizes are in whole twips.
class ClearableLabels
{
public:
    virtual ~ClearableLabels() = default;
    virtual void Remove(std::int16_t i) = 0; // i >= 1; element 0 always exists
    // The caption, and what a screen reader says for it, become empty.
    virtual void Empty(std::int16_t i) = 0;
    virtual void SetVisible(std::int16_t i, bool visible) = 0;
    virtual int Width(std::int16_t i) const = 0;
    virtual int Height(std::int16_t i) const = 0;
    virtual void SetWidth(std::int16_t i, int twips) = 0;
    virtual void SetHeight(std::int16_t i, int twips) = 0;
};

void ClearResults(CommandHost& host, ClearableLabels& labels,
                  PendingSheet& sheet);                         // cmdClear_Click
void PrintResults(CommandHost& host, PendingSheet& sheet);      // cmdPrint_Click
void SwitchPrintingOn(CommandHost& host);                       // mnuPrintOn_Click
void SwitchPrintingOff(CommandHost& host, PendingSheet& sheet); // mnuPrintOff_Click

} // namespace tumblepick
