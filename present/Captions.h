#pragma once
// The texts a set is shown and spoken with: the caption a result label
// shows, the words a screen reader says for it, and the game's name. Where a
// label stands and when it is shown is ResultLabels' business, not this.

#include "GameKind.h"

#include <QString>
#include <cstdint>

namespace tumblepick {

// The caption of a set as a label shows it, e.g. " 2  -  9  -  18  -  27  -  39".
QString SetCaption(GameKind game, const Set& numbers);

// The same set as speech: "Lotto, set 3 of 5: 4, 11, 23, 30, 38, 49", or
// "The Big Game, set 1: 3, 17, 22, 41, 50, B number 7" when the run made one.
QString SpokenSet(GameKind game, std::int16_t setNumber, std::int16_t setCount, const Set& numbers);

// The game's name as the window's option button reads, without access keys.
QString GameName(GameKind game);

} // namespace tumblepick
