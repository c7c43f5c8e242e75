#pragma once
// The six games the program makes quick picks for, and the rule each one
// draws its sets by. This header owns the shared vocabulary of a game and a
// set; it draws nothing itself (see DrawSet.h) and knows nothing of captions
// or screens.

#include <array>
#include <cstdint>
#include <vector>

namespace tumblepick {

enum class GameKind : std::int16_t
{
    BigGame,
    Lotto,
    Cash5,
    Keno,
    Pick4,
    Pick3
};

// Every game in the order the window lists its option buttons and the run
// tests them.
inline constexpr std::array<GameKind, 6> AllGames{GameKind::BigGame, GameKind::Lotto,
                                                  GameKind::Cash5,   GameKind::Keno,
                                                  GameKind::Pick4,   GameKind::Pick3};

// One set's numbers as they came out of the draw, left unsorted; a Big Game
// set ends with its B number, after the other five.
using Set = std::vector<std::int16_t>;

struct GameRule
{
    std::int16_t count;    // numbers (or digits) drawn before any extra number
    std::int16_t top;      // numbers run from 1 to top; digits from 0 to 9
    bool digits;           // Pick 4 and Pick 3: digits that may repeat
    std::int16_t extraTop; // The Big Game's B number runs from 1 to extraTop; 0 for none
    std::int16_t maxSets;  // most sets one run may make
};

constexpr GameRule RuleOf(GameKind kind)
{
    switch (kind) {
    case GameKind::BigGame:
        return {5, 50, false, 25, 20};
    case GameKind::Lotto:
        return {6, 49, false, 0, 20};
    case GameKind::Cash5:
        return {5, 39, false, 0, 20};
    case GameKind::Keno:
        return {22, 80, false, 0, 5};
    case GameKind::Pick4:
        return {4, 9, true, 0, 20};
    case GameKind::Pick3:
        return {3, 9, true, 0, 20};
    }
    return {0, 0, false, 0, 0};
}

// How many numbers a finished set of the game holds, the B number included.
constexpr std::int16_t SetSize(GameKind kind)
{
    const GameRule rule = RuleOf(kind);
    return static_cast<std::int16_t>(rule.count + (rule.extraTop > 0 ? 1 : 0));
}

} // namespace tumblepick
