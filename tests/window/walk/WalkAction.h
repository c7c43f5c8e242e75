#pragma once
// The user actions of the random walk over the window, as plain values that
// can be generated from a seed, replayed, shrunk and printed. What an action
// does to the window is the driver's business (WalkDriver), what it should
// do is the model's (WindowModel).

#include <cstdint>
#include <string>
#include <vector>

namespace tumblepick::walk {

// What the pointer can land on or the focus can rest on. None is the window
// itself: the focus is on no control, or the click falls on the picture.
enum class Target : std::uint8_t
{
    None,
    optBig,
    opt6,
    opt5,
    optKeno,
    opt4,
    opt3,
    hsbHowMany,
    cmdDoQuickPick,
    cmdPrint,
    cmdClear,
    cmdExit,
    lblWhatType,
    lblHowMany,
    txtHowMany,
    lblSet0,
};

enum class Kind : std::uint8_t
{
    Click,     // arg: the Target clicked with the left button
    AccessKey, // arg: the letter or digit pressed with Alt
    Key,       // arg: a WalkKey sent to the control with the focus
    BarKey,    // arg: a WalkKey sent to the scroll bar, which has the focus
    BarArrow,  // arg: -1 the left arrow, +1 the right arrow
    BarTrough, // arg: -1 left of the thumb, +1 right of it; button: the mouse button
    BarDrag,   // arg: the value the thumb is let go at, beyond the ends as well
    BarWheel,  // arg: -1 the wheel turned away from the user, +1 towards
    // arg: a BarPart pressed with button and held while the key in held is
    // pressed, then let go, with no event processed in between
    BarHold,
    Menu,     // arg: a MenuItem, clicked in its menu
    CloseBox, // the window system closes the window
    Answer,   // arg: the Outcome the sheet destination gives from now on
};

enum WalkKey : int
{
    KeyReturn,
    KeyEnter, // on the keypad
    KeyEscape,
    KeySpace,
    KeyTab,
    KeyBacktab,
    KeyLeft,
    KeyRight,
    KeyUp,
    KeyDown,
    KeyPageUp,
    KeyPageDown,
    KeyHome,
    KeyEnd,
};

enum BarPart : int
{
    LeftArrow = -2,
    TroughLeft = -1,
    Thumb = 0,
    TroughRight = 1,
    RightArrow = 2,
};

// The key pressed while a part of the scroll bar is held.
struct HeldKey
{
    bool access = false; // Alt with the letter or digit in key; otherwise a WalkKey
    int key = 0;
};

enum class MenuItem : int
{
    PrintOff,
    PrintOn,
    Exit,
    About
};

enum class Outcome : int
{
    Printed,
    Queued,
    Failed
};

enum class Button : int
{
    Left,
    Middle,
    Right
};

struct Action
{
    Action(Kind kind = Kind::Click, int arg = 0, Button button = Button::Left, bool chained = false)
        : kind(kind), arg(arg), button(button), chained(chained)
    {
    }

    Kind kind = Kind::Click;
    int arg = 0;
    Button button = Button::Left;
    HeldKey held;
    // Sent right after the action before it, with no event processed between
    // them and no check of the window in between.
    bool chained = false;
};

using Walk = std::vector<Action>;

std::string Describe(const Action& action);
std::string Describe(Target target);
// One action a line, numbered from 1; chained ones marked with "+".
std::string Describe(const Walk& walk);

} // namespace tumblepick::walk
