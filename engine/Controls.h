#pragma once
// Names of the window's controls that the engine and the commands switch on
// and off or read. The window maps each name to its widget or menu item; the
// engine never sees a widget.

#include <array>
#include <cstdint>

namespace tumblepick {

enum class Control : std::int16_t
{
    optBig,
    opt6,
    opt5,
    optKeno,
    opt4,
    opt3,
    hsbHowMany,
    mnuPrintOn,
    mnuPrintOff,
    cmdDoQuickPick,
    cmdPrint,
    cmdClear,
};

// The controls a run locks, in the order it disables them; "&Clear" enables
// the same ones in the same order.
inline constexpr std::array<Control, 10> LockedDuringResults{
    Control::optBig,      Control::opt6,          Control::opt5,       Control::optKeno,
    Control::opt4,        Control::opt3,          Control::hsbHowMany, Control::mnuPrintOn,
    Control::mnuPrintOff, Control::cmdDoQuickPick};

// What both the run and the commands do to the window: switch a control on
// or off, and read or write MaxID, the number of sets on show.
class ControlHost
{
public:
    virtual ~ControlHost() = default;
    virtual void SetEnabled(Control control, bool enabled) = 0;
    virtual std::int16_t MaxID() const = 0;
    virtual void SetMaxID(std::int16_t value) = 0;
};

} // namespace tumblepick
