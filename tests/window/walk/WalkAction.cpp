/*
 * Turns the values of a walk into readable text. A walk is printed action by action, an action is
 * worded according to its kind, and its argument is then looked up as a target, a key, a button or
 * a list entry. Those lookups use tables indexed by the enumerators' numbers, so a table here and
 * its enum in the header must keep the same order and length. The functions hold no state beyond
 * these constant tables.
 */
#include "WalkAction.h"

#include <sstream>

namespace tumblepick::walk {

namespace {

// The table stands in the order of WalkKey: KeyEscape is 2 and gives "Escape". A number outside
// the table gives "?" instead of reading past its end.
const char* KeyName(int key)
{
    static const char* const names[] = {"Return",    "keypad Enter", "Escape", "Space", "Tab",
                                        "Shift+Tab", "Left",         "Right",  "Up",    "Down",
                                        "PageUp",    "PageDown",     "Home",   "End"};
    return key >= 0 && key < static_cast<int>(std::size(names)) ? names[key] : "?";
}

const char* ButtonName(Button button)
{
    switch (button) {
    case Button::Left:
        return "left";
    case Button::Middle:
        return "middle";
    case Button::Right:
        return "right";
    }
    return "?";
}

} // namespace

// The table follows Target from None to lblSet0. The check of the window uses these names in its
// messages too, not only the printed walk.
std::string Describe(Target target)
{
    static const char* const names[] = {"the window",     "optBig",     "opt6",       "opt5",
                                        "optKeno",        "opt4",       "opt3",       "hsbHowMany",
                                        "cmdDoQuickPick", "cmdPrint",   "cmdClear",   "cmdExit",
                                        "lblWhatType",    "lblHowMany", "txtHowMany", "lblSet(0)"};
    const auto i = static_cast<std::size_t>(target);
    return i < std::size(names) ? names[i] : "?";
}

std::string Describe(const Action& action)
{
    std::ostringstream text;
    switch (action.kind) {
    case Kind::Click:
        text << "click " << Describe(static_cast<Target>(action.arg));
        break;
    case Kind::AccessKey:
        text << "Alt+" << static_cast<char>(action.arg);
        break;
    case Kind::Key:
        text << KeyName(action.arg);
        break;
    case Kind::BarKey:
        text << KeyName(action.arg) << " on the scroll bar";
        break;
    case Kind::BarArrow:
        text << "click the scroll bar's " << (action.arg < 0 ? "left" : "right") << " arrow";
        break;
    case Kind::BarTrough:
        text << ButtonName(action.button) << " click in the trough "
             << (action.arg < 0 ? "left" : "right") << " of the thumb";
        break;
    case Kind::BarDrag:
        text << "drag the thumb to " << action.arg;
        break;
    case Kind::BarWheel:
        text << "wheel " << (action.arg < 0 ? "up" : "down") << " over the scroll bar";
        break;
    case Kind::BarHold: {
        // Adding 2 moves BarPart's range of -2 to 2 onto the indexes 0 to 4: TroughRight is 1 and
        // picks parts[3]. The argument has to lie in that range, as it is not tested here.
        static const char* const parts[] = {"the left arrow", "the trough left of the thumb",
                                            "the thumb", "the trough right of the thumb",
                                            "the right arrow"};
        text << "hold " << ButtonName(action.button) << " button on " << parts[action.arg + 2]
             << ", press " << (action.held.access ? "Alt+" : "")
             << (action.held.access ? std::string(1, static_cast<char>(action.held.key))
                                    : std::string(KeyName(action.held.key)))
             << ", let go";
        break;
    }
    case Kind::Menu: {
        // Indexed by MenuItem as it stands, so the argument must be 0 to 3.
        static const char* const items[] = {"Printing Off", "Printing On", "Exit", "About"};
        text << "menu " << items[action.arg];
        break;
    }
    case Kind::CloseBox:
        text << "close box";
        break;
    case Kind::Answer: {
        // In the order of Outcome, with 0 for Printed.
        static const char* const outcomes[] = {"printed", "queued", "failed"};
        text << "destination answers " << outcomes[action.arg];
        break;
    }
    }
    return text.str();
}

std::string Describe(const Walk& walk)
{
    std::ostringstream text;
    for (std::size_t i = 0; i < walk.size(); ++i)
        text << "  " << (i + 1) << (walk[i].chained ? " + " : "   ") << Describe(walk[i]) << '\n';
    return text.str();
}

} // namespace tumblepick::walk
