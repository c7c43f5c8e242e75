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
    explicit ScriptedValues(std::vector<float> values) : values_(std::move(values)) {}

    float NextValue() override
    {
        if (next_ == values_.size()) {
            throw std::out_of_range("the draw asked for more values than were scripted");
        }
        return values_[next_++];
    }

    std::size_t Used() const { return next_; }
    std::size_t Remaining() const { return values_.size() - next_; }

private:
    std::vector<float> values_;
    std::size_t next_ = 0;
};

} // namespace tumblepick::test
