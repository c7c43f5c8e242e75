#pragma once
// Where the numbers come from. A ValueSource yields values uniformly in
// [0, 1); a Generator can also be re-seeded from the clock before each set.
// DrawSet only ever asks a ValueSource, so tests can script the values.

namespace tumblepick {

class ValueSource
{
public:
    virtual ~ValueSource() = default;
    // The next value r of the sequence, 0 <= r < 1.
    virtual float NextValue() = 0;
};

class Generator : public ValueSource
{
public:
    // Re-seeds from the system clock, mixed with the current state, so that two
    // re-seeds under the same clock reading do not restart the sequence.
    virtual void Reseed() = 0;
};

} // namespace tumblepick
