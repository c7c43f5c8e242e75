/*
 * Counts the sets of one game as they arrive, sizing its tables once from the game's rule. Add
 * checks a set's length, turns its numbers into cells through Index, updates the tables and then
 * compares the set with the previous one. Sets must therefore be added in drawing order.
 */
#include "GameTally.h"

#include <algorithm>
#include <stdexcept>

namespace tumblepick::fairness {

GameTally::GameTally(GameKind game)
    : m_game(game), m_rule(RuleOf(game)), m_range(m_rule.digits ? 10 : m_rule.top)
{
    const auto range = static_cast<std::size_t>(m_range);
    const auto count = static_cast<std::size_t>(m_rule.count);
    m_numbers.assign(range, 0);
    m_places.assign(range * count, 0);
    if (m_rule.digits) {
        // Three digits give 1000 cells, one for each string from 000 to 999.
        std::size_t outcomes = 1;
        for (std::size_t i = 0; i < count; ++i) {
            outcomes *= 10;
        }
        m_outcomes.assign(outcomes, 0);
    } else {
        m_pairs.assign(range * range, 0);
    }
    m_extras.assign(static_cast<std::size_t>(m_rule.extraTop), 0);
    // Sharing runs from none to all, hence one cell more than count.
    m_sharedWithBefore.assign(count + 1, 0);
}

int GameTally::Index(std::int16_t number) const
{
    const int index = m_rule.digits ? number : number - 1;
    if (index < 0 || index >= m_range) {
        // A number off the ticket is a fault of the drawing, not a statistic.
        throw std::out_of_range("drawn number " + std::to_string(number) + " is off the range");
    }
    return index;
}

void GameTally::Add(const Set& set)
{
    const int count = m_rule.count;
    if (static_cast<int>(set.size()) != SetSize(m_game)) {
        throw std::length_error("a set of " + std::to_string(set.size()) + " numbers");
    }
    std::vector<int> main;
    for (int place = 0; place < count; ++place) {
        const int index = Index(set[static_cast<std::size_t>(place)]);
        main.push_back(index);
        ++m_numbers[static_cast<std::size_t>(index)];
        // Row-major by place: with ten digits, a 7 in place 2 lands in cell 27.
        ++m_places[static_cast<std::size_t>(place * m_range + index)];
    }

    if (m_rule.digits) {
        std::size_t outcome = 0;
        for (const int digit : main) {
            // The digits 4, 0, 7 build up as 4, 40, 407, so order matters.
            outcome = outcome * 10 + static_cast<std::size_t>(digit);
        }
        ++m_outcomes[outcome];
    } else {
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < count; ++j) {
                // Taking only the ascending order counts each pair once, whatever order it was
                // drawn in; 3 and 10 go to row 2, column 9.
                if (main[i] < main[j]) {
                    ++m_pairs[static_cast<std::size_t>(main[i] * m_range + main[j])];
                }
            }
        }
    }

    if (m_rule.extraTop > 0) {
        const std::int16_t extra = set.back();
        if (extra < 1 || extra > m_rule.extraTop) {
            throw std::out_of_range("B number " + std::to_string(extra) + " is off its range");
        }
        ++m_extras[static_cast<std::size_t>(extra - 1)];
        // The search stops before the extra number itself, which would otherwise always be found.
        if (std::find(set.begin(), set.begin() + count, extra) != set.begin() + count) {
            ++m_extraEqualsMain;
        }
    }

    // The first set has no predecessor, so the cells of m_sharedWithBefore sum to one less than
    // m_sets.
    if (m_sets > 0) {
        int shared = 0;
        for (int place = 0; place < count; ++place) {
            const auto at = static_cast<std::size_t>(place);
            if (m_rule.digits) {
                // Digits must match in place: 123 after 321 shares only the middle one.
                shared += set[at] == m_before[at] ? 1 : 0;
            } else {
                shared += std::find(m_before.begin(), m_before.begin() + count, set[at]) !=
                                  m_before.begin() + count
                              ? 1
                              : 0;
            }
        }
        ++m_sharedWithBefore[static_cast<std::size_t>(shared)];
        const bool sameExtra = m_rule.extraTop == 0 || set.back() == m_before.back();
        if (shared == count && sameExtra) {
            ++m_sameAsBefore;
        }
    }
    // Replaced only after the comparison, which still needs the previous set.
    m_before = set;
    ++m_sets;
}

} // namespace tumblepick::fairness
