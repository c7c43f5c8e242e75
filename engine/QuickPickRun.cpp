#include "QuickPickRun.h"

#include "DrawSet.h"
#include "GameOptions.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tumblepick {

namespace {

std::optional<GameKind> SelectedGame(const RunHost& host)
{
    for (const GameOption& entry : GameOptions) {
        if (host.IsSelected(entry.option)) {
            return entry.game;
        }
    }
    return std::nullopt;
}

// How many sets the loop makes. The scroll bar keeps the count from 1 to the
// game's most sets; should a host hand over more, the run still stops at that
// most, which keeps the labels on the window and the 16-bit set counter from
// running past its end. A count below 1 makes no sets. With no game selected
// (the buttons form one group, so the real window always has one) nothing is
// drawn, but the run still ends as usual, so "&Clear" can unlock the window.
std::int16_t SetsToMake(std::int16_t requested, std::optional<GameKind> game)
{
    if (!game) {
        return 0;
    }
    return std::min(requested, RuleOf(*game).maxSets);
}

} // namespace

void QuickPickRun(RunHost& host, Generator& generator)
{
    const std::int16_t requested = host.HowMany();
    std::int16_t counter = 1;
    host.SetMaxID(0);

    for (const Control control : LockedDuringResults) {
        host.SetEnabled(control, false);
    }

    // "&Print" is left alone while printing is on: the run enables it at the end.
    if (host.PrintingOn()) {
        host.PrintHeader();
    } else {
        host.SetEnabled(Control::cmdPrint, false);
    }

    const std::optional<GameKind> game = SelectedGame(host);
    const std::int16_t sets = SetsToMake(requested, game);

    while (!(counter > sets)) {
        ++counter;
        // A fresh seed for every set, before its first number and never within it.
        generator.Reseed();
        const Set set = DrawSet(*game, generator);
        host.ShowSet(host.MaxID(), *game, set, sets);
        if (host.PrintingOn()) {
            host.PrintSet(*game, static_cast<std::int16_t>(host.MaxID() + 1), set);
        }
        host.SetMaxID(static_cast<std::int16_t>(host.MaxID() + 1));
    }

    // The game, the count, the printing switch and "Do &Quick Picks" stay
    // locked until "&Clear"; the printer document stays pending for "&Print".
    host.SetEnabled(Control::cmdClear, true);
    if (host.PrintingOn()) {
        host.SetEnabled(Control::cmdPrint, true);
    }
}

} // namespace tumblepick
