/*
 * Turns controls and games into their names as text, and maps between a game and its option button
 * by position in two parallel arrays, OptionButtons and AllGames.
 */
#include "ControlNames.h"

#include <algorithm>
#include <cstddef>

namespace tumblepick::test {

std::string NameOf(Control control)
{
    // There is no default label, so a compiler can warn when a new enumerator lacks a case.
    switch (control) {
    case Control::optBig:
        return "optBig";
    case Control::opt6:
        return "opt6";
    case Control::opt5:
        return "opt5";
    case Control::optKeno:
        return "optKeno";
    case Control::opt4:
        return "opt4";
    case Control::opt3:
        return "opt3";
    case Control::hsbHowMany:
        return "hsbHowMany";
    case Control::mnuPrintOn:
        return "mnuPrintOn";
    case Control::mnuPrintOff:
        return "mnuPrintOff";
    case Control::cmdDoQuickPick:
        return "cmdDoQuickPick";
    case Control::cmdPrint:
        return "cmdPrint";
    case Control::cmdClear:
        return "cmdClear";
    }
    // Reached only by a value that matches no case above.
    return "unknown";
}

std::string NameOf(GameKind game)
{
    switch (game) {
    case GameKind::BigGame:
        return "BigGame";
    case GameKind::Lotto:
        return "Lotto";
    case GameKind::Cash5:
        return "Cash5";
    case GameKind::Keno:
        return "Keno";
    case GameKind::Pick4:
        return "Pick4";
    case GameKind::Pick3:
        return "Pick3";
    }
    return "unknown";
}

// The button's index in OptionButtons picks the game at that index in AllGames, so both arrays
// must keep the same order.
GameKind GameOfButton(Control option)
{
    const auto at = std::find(OptionButtons.begin(), OptionButtons.end(), option);
    // A control that is not an option button yields Lotto, not an error.
    if (at == OptionButtons.end())
        return GameKind::Lotto;
    return AllGames[static_cast<std::size_t>(at - OptionButtons.begin())];
}

Control ButtonOf(GameKind game)
{
    const auto at = std::find(AllGames.begin(), AllGames.end(), game);
    return OptionButtons[static_cast<std::size_t>(at - AllGames.begin())];
}

} // namespace tumblepick::test
