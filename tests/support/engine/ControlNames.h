#pragma once
// The tests' own names for the window's controls and the games, and the
// option buttons in the order the window lists them with the game each one
// stands for. Every test that writes a control or a game as text (a run's
// log, a widget's object name, a table row) takes it from here, so the names
// are written once. The table is the tests' expectation, kept apart from the
// program's own (engine/GameOptions.h) on purpose: a run that read the wrong
// game for a button must disagree with it. No Qt, so the engine tests use it.

#include "Controls.h"
#include "GameKind.h"

#include <array>
#include <string>

namespace tumblepick::test {

// The control's name as the window's widget is called ("optBig", "cmdPrint").
std::string NameOf(Control control);
// The game's name in a run's log ("BigGame", "Pick3").
std::string NameOf(GameKind game);

// The six option buttons from the top of the window down, the order of
// AllGames.
inline constexpr std::array<Control, 6> OptionButtons{
    Control::optBig, Control::opt6, Control::opt5, Control::optKeno, Control::opt4, Control::opt3};

// The game the option button stands for.
GameKind GameOfButton(Control option);
// The option button that stands for the game.
Control ButtonOf(GameKind game);

} // namespace tumblepick::test
