// How long the engine's pieces take: one value, one re-seed, one set of each
// game and one whole run at a game's most sets against a window that does
// nothing.

#include "ClockGenerator.h"
#include "DrawSet.h"
#include "OneGameHost.h"
#include "QuickPickRun.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstddef>

namespace {

using namespace tumblepick;

GameKind GameAt(const benchmark::State& state)
{
    return AllGames[static_cast<std::size_t>(state.range(0))];
}

void BenchNextValue(benchmark::State& state)
{
    ClockGenerator generator;
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator.NextValue());
    }
}
BENCHMARK(BenchNextValue);

void BenchReseed(benchmark::State& state)
{
    ClockGenerator generator;
    for (auto _ : state) {
        generator.Reseed();
    }
    benchmark::DoNotOptimize(generator.NextValue());
}
BENCHMARK(BenchReseed);

// Argument: the game's place in AllGames (The Big Game, Lotto, Cash 5, Keno,
// Pick 4, Pick 3).
void BenchDrawSet(benchmark::State& state)
{
    const GameKind game = GameAt(state);
    ClockGenerator generator;
    for (auto _ : state) {
        const Set set = DrawSet(game, generator);
        benchmark::DoNotOptimize(set.data());
    }
}
BENCHMARK(BenchDrawSet)->DenseRange(0, 5);

// A whole run at the game's most sets (twenty, five for Keno), re-seeding
// before each set as the window does.
void BenchQuickPickRun(benchmark::State& state)
{
    const GameKind game = GameAt(state);
    const auto discard = [](const Set& numbers) { benchmark::DoNotOptimize(numbers.data()); };
    OneGameHost host(game, RuleOf(game).maxSets, discard);
    ClockGenerator generator;
    for (auto _ : state) {
        QuickPickRun(host, generator);
    }
    state.counters["sets"] = RuleOf(game).maxSets;
}
BENCHMARK(BenchQuickPickRun)->DenseRange(0, 5);

} // namespace
