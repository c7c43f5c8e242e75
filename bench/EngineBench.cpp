// How long the engine's pieces take: one value, one re-seed, one set of each
// game and one whole run at a game's most sets against a window that does
// nothing.

#include "ClockGenerator.h"
#include "DrawSet.h"
#include "QuickPickRun.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstddef>

namespace {

using namespace tumblepick;

constexpr std::array<Control, 6> Options{Control::optBig,  Control::opt6, Control::opt5,
                                         Control::optKeno, Control::opt4, Control::opt3};

// Answers like the real window with one game selected and printing off, and
// throws every set away.
class NullHost final : public RunHost
{
public:
    NullHost(Control option, std::int16_t howMany) : m_option(option), m_howMany(howMany) {}

    void SetEnabled(Control, bool) override {}
    std::int16_t MaxID() const override { return m_maxID; }
    void SetMaxID(std::int16_t value) override { m_maxID = value; }
    std::int16_t HowMany() const override { return m_howMany; }
    bool IsSelected(Control option) const override { return option == m_option; }
    bool PrintingOn() const override { return false; }
    void ShowSet(std::int16_t, GameKind, const Set& numbers, std::int16_t) override
    {
        benchmark::DoNotOptimize(numbers.data());
    }
    void PrintHeader() override {}
    void PrintSet(GameKind, std::int16_t, const Set&) override {}

private:
    Control m_option;
    std::int16_t m_howMany;
    std::int16_t m_maxID = 0;
};

GameKind GameAt(const benchmark::State& state)
{
    return AllGames[static_cast<std::size_t>(state.range(0))];
}

void BM_NextValue(benchmark::State& state)
{
    ClockGenerator generator;
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator.NextValue());
    }
}
BENCHMARK(BM_NextValue);

void BM_Reseed(benchmark::State& state)
{
    ClockGenerator generator;
    for (auto _ : state) {
        generator.Reseed();
    }
    benchmark::DoNotOptimize(generator.NextValue());
}
BENCHMARK(BM_Reseed);

// Argument: the game's place in AllGames (The Big Game, Lotto, Cash 5, Keno,
// Pick 4, Pick 3).
void BM_DrawSet(benchmark::State& state)
{
    const GameKind game = GameAt(state);
    ClockGenerator generator;
    for (auto _ : state) {
        const Set set = DrawSet(game, generator);
        benchmark::DoNotOptimize(set.data());
    }
}
BENCHMARK(BM_DrawSet)->DenseRange(0, 5);

// A whole run at the game's most sets (twenty, five for Keno), re-seeding
// before each set as the window does.
void BM_QuickPickRun(benchmark::State& state)
{
    const GameKind game = GameAt(state);
    NullHost host(Options[static_cast<std::size_t>(state.range(0))], RuleOf(game).maxSets);
    ClockGenerator generator;
    for (auto _ : state) {
        QuickPickRun(host, generator);
    }
    state.counters["sets"] = RuleOf(game).maxSets;
}
BENCHMARK(BM_QuickPickRun)->DenseRange(0, 5);

} // namespace
