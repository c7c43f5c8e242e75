#pragma once
// Everything the fairness report counts about the sets of one game, fed one
// set at a time in the order they were made: how often each number came up,
// in each place, in pairs, as whole outcomes (Pick 3 and Pick 4), the B
// number, and how each set compares with the one before it. It tests
// nothing itself (see ChiSquare.h).

#include "GameKind.h"

#include <cstdint>
#include <vector>

namespace tumblepick::fairness {

class GameTally
{
public:
    explicit GameTally(GameKind game);

    void Add(const Set& set);

    GameKind Game() const { return m_game; }
    std::uint64_t Sets() const { return m_sets; }
    int Count() const { return m_rule.count; } // numbers or digits in a set, B not counted
    int Range() const { return m_range; }      // N for the numbers 1..N, 10 for digits
    bool Digits() const { return m_rule.digits; }
    bool HasExtra() const { return m_rule.extraTop > 0; }
    int ExtraRange() const { return m_rule.extraTop; }

    // Index 0 is the number 1 (the digit 0 for Pick 3 and Pick 4).
    const std::vector<std::uint64_t>& Numbers() const { return m_numbers; }
    // Place p (from 0) is row p of Count() rows of Range() cells.
    const std::vector<std::uint64_t>& Places() const { return m_places; }
    // Range() x Range(); see PairChiSquare. Empty for the digit games.
    const std::vector<std::uint64_t>& Pairs() const { return m_pairs; }
    // The whole set read as a number of Count() digits. Empty but for digits.
    const std::vector<std::uint64_t>& Outcomes() const { return m_outcomes; }
    const std::vector<std::uint64_t>& Extras() const { return m_extras; }
    std::uint64_t ExtraEqualsMain() const { return m_extraEqualsMain; }

    // Sets that make the same ticket as the set before: the same numbers in
    // any order (and the same B number), or the same digits in the same
    // order for Pick 3 and Pick 4.
    std::uint64_t SameAsBefore() const { return m_sameAsBefore; }
    // Index j counts the sets that share j numbers with the set before (for
    // the digit games: match it in j places).
    const std::vector<std::uint64_t>& SharedWithBefore() const { return m_sharedWithBefore; }
    // The set added last.
    const Set& Last() const { return m_before; }

private:
    int Index(std::int16_t number) const;

    GameKind m_game;
    GameRule m_rule;
    int m_range;
    std::uint64_t m_sets = 0;
    std::vector<std::uint64_t> m_numbers;
    std::vector<std::uint64_t> m_places;
    std::vector<std::uint64_t> m_pairs;
    std::vector<std::uint64_t> m_outcomes;
    std::vector<std::uint64_t> m_extras;
    std::uint64_t m_extraEqualsMain = 0;
    std::uint64_t m_sameAsBefore = 0;
    std::vector<std::uint64_t> m_sharedWithBefore;
    Set m_before;
};

} // namespace tumblepick::fairness
