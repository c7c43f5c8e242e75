// Draws many sets of every game through the program's own quick-pick run and
// generator, once with the real clock and once with a frozen one, and writes
// the fairness report with its charts. With --raw it instead writes the
// generator's values, as the run uses them, to standard output for an outside
// test suite.
//
//   tumblepick_fairness [--sets N] [--out docs/fairness.md] [--dieharder FILE]
//                       [--command TEXT]
//   tumblepick_fairness --raw real|frozen

#include "ClockGenerator.h"
#include "GameTally.h"
#include "OneGameHost.h"
#include "QuickPickRun.h"
#include "Report.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tumblepick;
using namespace tumblepick::fairness;

ClockGenerator::Clock FrozenClock()
{
    return
        [] { return std::chrono::system_clock::time_point{std::chrono::seconds{1'700'000'000}}; };
}

// Runs after runs of the game until `sets` sets have been counted.
GameTally Draw(GameKind game, std::uint64_t sets, Generator& generator)
{
    GameTally tally(game);
    auto add = [&tally](const Set& set) { tally.Add(set); };
    const std::int16_t most = RuleOf(game).maxSets;
    OneGameHost host(game, most, add);
    while (tally.Sets() < sets) {
        const std::uint64_t left = sets - tally.Sets();
        host.SetHowMany(left < static_cast<std::uint64_t>(most) ? static_cast<std::int16_t>(left)
                                                                : most);
        QuickPickRun(host, generator);
    }
    return tally;
}

// Hands the run the generator's values and copies each one out as the three
// bytes of its 24 bits, low byte first.
class StreamingGenerator final : public Generator
{
public:
    explicit StreamingGenerator(ClockGenerator& inner) : m_inner(inner) {}

    void Reseed() override { m_inner.Reseed(); }
    float NextValue() override
    {
        const float value = m_inner.NextValue();
        const auto bits = static_cast<std::uint32_t>(value * 0x1p24f);
        m_buffer.push_back(static_cast<char>(bits & 0xff));
        m_buffer.push_back(static_cast<char>((bits >> 8) & 0xff));
        m_buffer.push_back(static_cast<char>((bits >> 16) & 0xff));
        return value;
    }

    // False once the reader has gone away.
    bool Flush()
    {
        const bool written =
            std::fwrite(m_buffer.data(), 1, m_buffer.size(), stdout) == m_buffer.size();
        m_buffer.clear();
        return written;
    }

private:
    ClockGenerator& m_inner;
    std::string m_buffer;
};

int StreamRaw(bool frozen)
{
    // A reader that has read enough closes the pipe; the write then fails
    // and the stream ends instead of the process being killed.
    std::signal(SIGPIPE, SIG_IGN);
    ClockGenerator inner(frozen ? FrozenClock() : ClockGenerator::SystemClock());
    StreamingGenerator generator(inner);
    auto discard = [](const Set&) {};
    OneGameHost host(GameKind::Lotto, RuleOf(GameKind::Lotto).maxSets, discard);
    do {
        for (int run = 0; run < 1000; ++run) {
            QuickPickRun(host, generator);
        }
    } while (generator.Flush());
    return 0;
}

std::optional<std::string> ReadFile(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int Usage()
{
    std::cerr << "usage: tumblepick_fairness [--sets N] [--out FILE.md] [--dieharder FILE] "
                 "[--command TEXT]\n       tumblepick_fairness --raw real|frozen\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::uint64_t sets = 1'000'000;
    std::filesystem::path out = "docs/fairness.md";
    std::string dieharderFile;
    std::string command = "scripts/fairness";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--raw" && hasValue) {
            const std::string clock = argv[++i];
            if (clock != "real" && clock != "frozen") {
                return Usage();
            }
            return StreamRaw(clock == "frozen");
        } else if (arg == "--sets" && hasValue) {
            const std::string value = argv[++i];
            if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) {
                return Usage();
            }
            sets = std::stoull(value);
        } else if (arg == "--out" && hasValue) {
            out = argv[++i];
        } else if (arg == "--dieharder" && hasValue) {
            dieharderFile = argv[++i];
        } else if (arg == "--command" && hasValue) {
            command = argv[++i];
        } else {
            return Usage();
        }
    }
    if (sets < 2) {
        std::cerr << "tumblepick_fairness: --sets needs at least 2\n";
        return 2;
    }

    ReportInput input;
    input.setsPerGame = sets;
    input.command = command;

    const auto started = std::chrono::steady_clock::now();
    ClockGenerator real;
    ClockGenerator frozen(FrozenClock());
    input.startedFromEntropy = real.StartedFromEntropy() && frozen.StartedFromEntropy();
    for (const GameKind game : AllGames) {
        GameTally realTally = Draw(game, sets, real);
        GameTally frozenTally = Draw(game, sets, frozen);
        input.games.push_back({std::move(realTally), std::move(frozenTally)});
    }
    input.drawSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    ClockGenerator start(FrozenClock());
    ClockGenerator startAgain(FrozenClock());
    input.stuckStart = Draw(GameKind::Lotto, 1, start).Last();
    input.stuckStartAgain = Draw(GameKind::Lotto, 1, startAgain).Last();

    if (dieharderFile.empty()) {
        input.dieharder = "Not run: `scripts/fairness` runs it when Debian's `dieharder` is "
                          "installed.\n";
    } else if (const auto text = ReadFile(dieharderFile)) {
        input.dieharder = *text;
    } else {
        std::cerr << "tumblepick_fairness: cannot read " << dieharderFile << "\n";
        return 1;
    }

    const std::filesystem::path chartFolder = out.parent_path() / "fairness";
    std::filesystem::create_directories(chartFolder);
    const Report report = MakeReport(input, "fairness");
    for (const Chart& chart : report.charts) {
        std::ofstream(chartFolder / chart.fileName) << chart.svg;
    }
    std::ofstream file(out);
    file << report.markdown;
    if (!file) {
        std::cerr << "tumblepick_fairness: cannot write " << out << "\n";
        return 1;
    }
    std::cout << "wrote " << out.string() << " and " << report.charts.size() << " charts in "
              << chartFolder.string() << " (" << input.drawSeconds << " s drawing)\n";
    return 0;
}
