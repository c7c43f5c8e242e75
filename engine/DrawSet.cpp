#include "DrawSet.h"

#include <algorithm>
#include <cmath>

namespace tumblepick {

namespace {

// A game whose numbers must all differ but asks for more of them than its
// range holds would redraw for ever.
constexpr bool EveryGameCanBeDrawn()
{
    for (const GameKind kind : AllGames) {
        const GameRule rule = RuleOf(kind);
        if (!rule.digits && rule.count > rule.top) {
            return false;
        }
    }
    return true;
}
static_assert(EveryGameCanBeDrawn());

// The whole part of a value meant to lie from low to high. A source that
// breaks its promise of 0 <= r < 1 (1.0, a negative value, NaN) still yields
// a number on the ticket rather than one past its range.
std::int16_t WholePartWithin(double value, std::int16_t low, std::int16_t high)
{
    const double whole = std::floor(value);
    if (!(whole >= low)) {
        return low;
    }
    if (whole > high) {
        return high;
    }
    return static_cast<std::int16_t>(whole);
}

} // namespace

std::int16_t LotteryNumber(std::int16_t top, float r)
{
    return WholePartWithin(top * static_cast<double>(r) + 1, 1, top);
}

std::int16_t Digit(float r)
{
    return WholePartWithin(10 * static_cast<double>(r), 0, 9);
}

Set DrawSet(GameKind kind, ValueSource& source)
{
    const GameRule rule = RuleOf(kind);
    Set set;
    set.reserve(static_cast<std::size_t>(SetSize(kind)));

    if (rule.digits) {
        // Digits may repeat, so each is drawn once and compared with nothing.
        for (std::int16_t place = 0; place < rule.count; ++place) {
            set.push_back(Digit(source.NextValue()));
        }
    } else {
        // Only the candidate for the current place is drawn again; the numbers
        // already accepted keep their places and the set never starts over.
        for (std::int16_t place = 0; place < rule.count; ++place) {
            std::int16_t candidate = LotteryNumber(rule.top, source.NextValue());
            while (std::find(set.begin(), set.end(), candidate) != set.end()) {
                candidate = LotteryNumber(rule.top, source.NextValue());
            }
            set.push_back(candidate);
        }
    }

    // The Big Game's B number comes from its own range and may equal one of
    // the main numbers.
    if (rule.extraTop > 0) {
        set.push_back(LotteryNumber(rule.extraTop, source.NextValue()));
    }
    return set;
}

} // namespace tumblepick
