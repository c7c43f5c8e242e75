#pragma once
// Which option button stands for which game: the one table the run reads the
// chosen game from, and that whatever drives a run (a benchmark, a report)
// selects a game through. It says nothing of captions or places on the window.

#include "Controls.h"
#include "GameKind.h"

#include <array>

namespace tumblepick {

struct GameOption
{
    Control option;
    GameKind game;
};

// The option buttons in the order the run tests them, the order of AllGames;
// the first selected one gives the game.
inline constexpr std::array<GameOption, 6> GameOptions{{
    {Control::optBig, GameKind::BigGame},
    {Control::opt6, GameKind::Lotto},
    {Control::opt5, GameKind::Cash5},
    {Control::optKeno, GameKind::Keno},
    {Control::opt4, GameKind::Pick4},
    {Control::opt3, GameKind::Pick3},
}};

constexpr Control OptionOf(GameKind game)
{
    for (const GameOption& entry : GameOptions) {
        if (entry.game == game)
            return entry.option;
    }
    return Control::opt6;
}

// The game of an option button; Lotto for a control that is none of them.
constexpr GameKind GameOf(Control option)
{
    for (const GameOption& entry : GameOptions) {
        if (entry.option == option)
            return entry.game;
    }
    return GameKind::Lotto;
}

} // namespace tumblepick
