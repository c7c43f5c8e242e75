#pragma once
// A value source for the drawing tests that hands out a fixed list of values
// in order and says how many it has handed out. Running past the end throws,
// so a draw that asks for more values than expected fails the test instead of
// redrawing for ever.

#include "Generator.h"

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tumblepick::test {

class ScriptedValues final : public ValueSource
{
public:
    explicit ScriptedValues(std::vector<float> values) : m_values(std::move(values)) {}

    float NextValue() override
    {
        if (m_next == m_values.size()) {
            throw std::out_of_range("the draw asked for more values than were scripted");
        }
        return m_values[m_next++];
    }

    std::size_t Used() const { return m_next; }
    std::size_t Remaining() const { return m_values.size() - m_next; }

private:
    std::vector<float> m_values;
    std::size_t m_next = 0;
};

} // namespace tumblepick::test
