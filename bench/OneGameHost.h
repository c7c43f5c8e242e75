#pragma once
// The window as the benchmarks and the fairness report drive a run: one game
// selected, printing off, and every set it is shown handed to a consumer (a
// tally, or a sink that keeps the compiler from dropping the draw). It owns
// nothing but the count it answers with and MaxID.

#include "GameOptions.h"
#include "QuickPickRun.h"

#include <cstdint>

namespace tumblepick {

template <typename Consumer> class OneGameHost final : public RunHost
{
public:
    OneGameHost(GameKind game, std::int16_t howMany, Consumer& consumer)
        : m_option(OptionOf(game)), m_howMany(howMany), m_consumer(consumer)
    {
    }

    void SetHowMany(std::int16_t howMany) { m_howMany = howMany; }

    void SetEnabled(Control, bool) override {}
    std::int16_t MaxID() const override { return m_maxID; }
    void SetMaxID(std::int16_t value) override { m_maxID = value; }
    std::int16_t HowMany() const override { return m_howMany; }
    bool IsSelected(Control option) const override { return option == m_option; }
    bool PrintingOn() const override { return false; }
    void ShowSet(std::int16_t, GameKind, const Set& numbers, std::int16_t) override
    {
        m_consumer(numbers);
    }
    void PrintHeader() override {}
    void PrintSet(GameKind, std::int16_t, const Set&) override {}

private:
    Control m_option;
    std::int16_t m_howMany;
    Consumer& m_consumer;
    std::int16_t m_maxID = 0;
};

} // namespace tumblepick
