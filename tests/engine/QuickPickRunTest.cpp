// The run against a recording window and a scripted generator: what it
// shows, what it writes to the sheet and the state it leaves the window in,
// and the orders that matter: the window is locked before the sheet's header
// and the first set, each set is drawn from a fresh seed, and "&Clear" is
// unlocked only once every set is on show.

#include "QuickPickRun.h"

#include "GameOptions.h"
#include "RecordingHost.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tumblepick::test {
namespace {

// Showing results: only "&Clear", and "&Print" when printing is on.
std::map<Control, bool> ShowingResultsState(bool printing)
{
    // Starts with the ten locked controls off and then adds the two buttons, giving twelve
    // entries. Tests compare the whole map, so a control missing from the host's record fails as
    // surely as one in the wrong state.
    std::map<Control, bool> state;
    for (const Control control : LockedDuringResults) {
        state[control] = false;
    }
    state[Control::cmdPrint] = printing;
    state[Control::cmdClear] = true;
    return state;
}

// Compares whole entries, arguments included: "Reseed" matches as it stands, but "IsSelected"
// without its button name would count nothing.
long Occurrences(const RunLog& log, const std::string& entry)
{
    return std::count(log.begin(), log.end(), entry);
}

// The ten locks as the run makes them, in the window's order.
RunLog Locks()
{
    RunLog locks;
    for (const Control control : LockedDuringResults) {
        locks.push_back("SetEnabled(" + NameOf(control) + ",off)");
    }
    return locks;
}

struct RecordedRun
{
    // Must stay the first member: host and generator are both constructed with it.
    RunLog log;
    RecordingHost host;
    ScriptedGenerator generator;

    RecordedRun(Control option, std::int16_t howMany, bool printing)
        : host(log, howMany, {option}, printing), generator(log, ScriptedTop(GameOfButton(option)))
    {
    }
    void Start() { QuickPickRun(host, generator); }
};

// What a run of the game's button should show and print.
std::vector<std::string> ExpectedShown(Control option, int sets)
{
    const GameKind game = GameOfButton(option);
    std::vector<std::string> shown;
    for (int n = 0; n < sets; ++n) {
        shown.push_back(ShownText(static_cast<std::int16_t>(n), game, ScriptedSet(game, n),
                                  static_cast<std::int16_t>(sets)));
    }
    return shown;
}

std::vector<std::string> ExpectedSheet(Control option, int sets)
{
    const GameKind game = GameOfButton(option);
    std::vector<std::string> sheet{"header"};
    for (int n = 0; n < sets; ++n) {
        sheet.push_back(SheetText(game, static_cast<std::int16_t>(n + 1), ScriptedSet(game, n)));
    }
    return sheet;
}

// Where in the log the entries start that match the prefix, in order.
std::vector<std::size_t> PlacesStartingWith(const RunLog& log, const std::string& prefix)
{
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].rfind(prefix, 0) == 0) {
            places.push_back(i);
        }
    }
    return places;
}

// The orders every run keeps, whatever its game, count and printing: the ten
// locks come first, in the window's order, and with printing off "&Print"
// is switched off with them; the header follows them; each set is shown
// right after its fresh seed and printed after it is shown; "&Clear" and
// "&Print" come on last.
void ExpectRunOrder(const RunLog& log, int sets, bool printing)
{
    const RunLog locks = Locks();
    ASSERT_GE(log.size(), locks.size() + 1);
    EXPECT_EQ(RunLog(log.begin(), log.begin() + static_cast<long>(locks.size())), locks);
    EXPECT_EQ(log[locks.size()], printing ? "PrintHeader" : "SetEnabled(cmdPrint,off)");

    const std::vector<std::size_t> seeds = PlacesStartingWith(log, "Reseed");
    const std::vector<std::size_t> shows = PlacesStartingWith(log, "ShowSet(");
    const std::vector<std::size_t> prints = PlacesStartingWith(log, "PrintSet(");
    ASSERT_EQ(seeds.size(), static_cast<std::size_t>(sets));
    ASSERT_EQ(shows.size(), static_cast<std::size_t>(sets));
    ASSERT_EQ(prints.size(), printing ? static_cast<std::size_t>(sets) : 0u);
    for (std::size_t n = 0; n < seeds.size(); ++n) {
        EXPECT_EQ(shows[n], seeds[n] + 1) << "set " << n;
        if (printing) {
            EXPECT_EQ(prints[n], shows[n] + 1) << "set " << n;
        }
    }

    const RunLog end = printing ? RunLog{"SetEnabled(cmdClear,on)", "SetEnabled(cmdPrint,on)"}
                                : RunLog{"SetEnabled(cmdClear,on)"};
    EXPECT_EQ(RunLog(log.end() - static_cast<long>(end.size()), log.end()), end);
    // Nothing else is switched: the locks, "&Print" off or the header, the
    // sets, and the end.
    const std::size_t opening = locks.size() + 1;
    EXPECT_EQ(log.size(), opening + seeds.size() + shows.size() + prints.size() + end.size());
}

TEST(QuickPickRunTest, OneLottoSetWithPrintingOffShowsItAndLeavesPrintOff)
{
    RecordedRun run(Control::opt6, 1, false);
    run.Start();

    EXPECT_EQ(run.host.shown, (std::vector<std::string>{"0: Lotto [1 2 3 4 5 6], set 1 of 1"}));
    EXPECT_TRUE(run.host.sheet.empty());
    EXPECT_EQ(run.host.MaxID(), 1);
    EXPECT_EQ(run.generator.valuesTaken, 6);
    EXPECT_EQ(run.host.enabled, ShowingResultsState(false));
    // "&Print" is switched off with the locks, before the set is drawn.
    EXPECT_LT(PlaceOf(run.log, "SetEnabled(cmdPrint,off)"), PlaceOf(run.log, "Reseed"));
    ExpectRunOrder(run.log, 1, false);
}

TEST(QuickPickRunTest, OneBigGameSetWithPrintingOnWritesTheHeaderFirst)
{
    RecordedRun run(Control::optBig, 1, true);
    run.Start();

    EXPECT_EQ(run.host.shown, (std::vector<std::string>{"0: BigGame [1 2 3 4 5 3], set 1 of 1"}));
    EXPECT_EQ(run.host.sheet, (std::vector<std::string>{"header", "BigGame 1: [1 2 3 4 5 3]"}));
    EXPECT_EQ(run.host.MaxID(), 1);
    EXPECT_EQ(run.host.enabled, ShowingResultsState(true));
    // The header comes after the last lock and before the set is drawn.
    EXPECT_LT(PlaceOf(run.log, "SetEnabled(cmdDoQuickPick,off)"), PlaceOf(run.log, "PrintHeader"));
    EXPECT_LT(PlaceOf(run.log, "PrintHeader"), PlaceOf(run.log, "Reseed"));
    ExpectRunOrder(run.log, 1, true);
}

struct RunCase
{
    std::string name;
    Control option;
    std::int16_t howMany;
    bool printing;
};

class QuickPickRunCases : public testing::TestWithParam<RunCase>
{
};

TEST_P(QuickPickRunCases, ShowsAndPrintsEverySetInOrderAndLeavesResultsShowing)
{
    const RunCase& c = GetParam();
    RecordedRun run(c.option, c.howMany, c.printing);
    run.Start();

    EXPECT_EQ(run.host.shown, ExpectedShown(c.option, c.howMany));
    EXPECT_EQ(run.host.sheet,
              c.printing ? ExpectedSheet(c.option, c.howMany) : std::vector<std::string>{});
    EXPECT_EQ(run.host.MaxID(), c.howMany);
    EXPECT_EQ(run.host.enabled, ShowingResultsState(c.printing));
    ExpectRunOrder(run.log, c.howMany, c.printing);
}

// Each of the six games appears at least once. Twenty sets, or five for Keno, is the most a run
// makes, so these cases reach the limit without passing it.
INSTANTIATE_TEST_SUITE_P(
    Runs, QuickPickRunCases,
    testing::Values(RunCase{"OneLottoPrintingOff", Control::opt6, 1, false},
                    RunCase{"OneLottoPrintingOn", Control::opt6, 1, true},
                    RunCase{"TwentyLottoPrintingOn", Control::opt6, 20, true},
                    RunCase{"TwentyBigGamePrintingOff", Control::optBig, 20, false},
                    RunCase{"ThreeCash5PrintingOn", Control::opt5, 3, true},
                    RunCase{"FiveKenoPrintingOn", Control::optKeno, 5, true},
                    RunCase{"FiveKenoPrintingOff", Control::optKeno, 5, false},
                    RunCase{"TwoPick4PrintingOff", Control::opt4, 2, false},
                    RunCase{"TwentyPick3PrintingOn", Control::opt3, 20, true}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

struct SelectionCase
{
    std::string name;
    std::vector<Control> selected;
    GameKind expected;
};

class FirstSelectedWins : public testing::TestWithParam<SelectionCase>
{
};

// The buttons form one group, but should two be selected the run takes the
// first in the window's order.
TEST_P(FirstSelectedWins, TakesTheFirstSelectedButtonInOrder)
{
    const SelectionCase& c = GetParam();
    RunLog log;
    RecordingHost host(log, 1, c.selected, false);
    ScriptedGenerator generator(log, ScriptedTop(c.expected));
    QuickPickRun(host, generator);

    EXPECT_EQ(host.shown,
              (std::vector<std::string>{ShownText(0, c.expected, ScriptedSet(c.expected, 0), 1)}));
}

INSTANTIATE_TEST_SUITE_P(
    Selections, FirstSelectedWins,
    testing::Values(
        SelectionCase{"BigGameBeforePick3", {Control::opt3, Control::optBig}, GameKind::BigGame},
        SelectionCase{"LottoBeforeCash5", {Control::opt5, Control::opt6}, GameKind::Lotto},
        SelectionCase{"Cash5BeforeKeno", {Control::optKeno, Control::opt5}, GameKind::Cash5},
        SelectionCase{"KenoBeforePick4", {Control::opt4, Control::optKeno}, GameKind::Keno},
        SelectionCase{"Pick4BeforePick3", {Control::opt3, Control::opt4}, GameKind::Pick4},
        SelectionCase{"Pick3Alone", {Control::opt3}, GameKind::Pick3}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

// howMany is what the host reports, sets what the run should make of it.
struct CountCase
{
    std::string name;
    Control option;
    std::int16_t howMany;
    std::int16_t sets;
};

class CountOutsideTheScrollBar : public testing::TestWithParam<CountCase>
{
};

// A count the scroll bar would never give: below 1 makes no sets; above the
// game's most sets makes that most. Either way the run ends as usual.
TEST_P(CountOutsideTheScrollBar, MakesNoSetsBelowOneAndAtMostTheGamesMost)
{
    const CountCase& c = GetParam();
    RecordedRun run(c.option, c.howMany, true);
    run.Start();

    EXPECT_EQ(run.host.shown, ExpectedShown(c.option, c.sets));
    EXPECT_EQ(run.host.sheet, ExpectedSheet(c.option, c.sets));
    EXPECT_EQ(run.host.MaxID(), c.sets);
    EXPECT_EQ(run.host.enabled, ShowingResultsState(true));
    ExpectRunOrder(run.log, c.sets, true);
}

// Keno at 20 shows that the limit depends on the game, as 20 is allowed for Lotto. -32768 and
// 32767 are the ends of the 16-bit range.
INSTANTIATE_TEST_SUITE_P(Counts, CountOutsideTheScrollBar,
                         testing::Values(CountCase{"Zero", Control::opt6, 0, 0},
                                         CountCase{"Negative", Control::opt5, -3, 0},
                                         CountCase{"Lowest", Control::opt4, -32768, 0},
                                         CountCase{"LottoAboveTwenty", Control::opt6, 21, 20},
                                         CountCase{"KenoAboveFive", Control::optKeno, 6, 5},
                                         CountCase{"KenoAtTwenty", Control::optKeno, 20, 5},
                                         CountCase{"Highest", Control::opt3, 32767, 20}),
                         [](const testing::TestParamInfo<CountCase>& info) {
                             return info.param.name;
                         });

// The program's table, which the benchmarks and the fairness report select
// games through, says what the window's buttons say.
TEST(QuickPickRunTest, EveryButtonStandsForItsGameBothWays)
{
    // The first check compares the program's table with the window's; the second goes from game to
    // button and back, which fails if two games share a button.
    for (const GameKind game : AllGames) {
        EXPECT_EQ(OptionOf(game), ButtonOf(game)) << NameOf(game);
        EXPECT_EQ(GameOf(ButtonOf(game)), game) << NameOf(game);
    }
}

TEST(QuickPickRunTest, NoGameSelectedDrawsNothingAndStillUnlocksClear)
{
    RunLog log;
    RecordingHost host(log, 3, {}, true);
    ScriptedGenerator generator(log, 49);
    QuickPickRun(host, generator);

    EXPECT_EQ(Occurrences(log, "Reseed"), 0);
    EXPECT_EQ(generator.valuesTaken, 0);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(host.sheet, std::vector<std::string>{"header"});
    EXPECT_EQ(host.MaxID(), 0);
    EXPECT_EQ(host.enabled, ShowingResultsState(true));
}

// The count is taken once, at the start: a scroll bar that moved under the
// locked window would change nothing.
TEST(QuickPickRunTest, TakesTheCountOnceBeforeLocking)
{
    RecordedRun run(Control::opt6, 3, false);
    run.host.afterChange = [&run](const std::string&) { run.host.howMany = 1; };
    run.Start();

    EXPECT_EQ(run.host.shown, ExpectedShown(Control::opt6, 3));
    EXPECT_EQ(run.host.MaxID(), 3);
}

// The switch cannot change during a run in the real window, but the run
// follows it as it stands at each step: at the header, at each set and at
// the end.
TEST(QuickPickRunTest, FollowsThePrintingSwitchAsItStandsAtEachStep)
{
    RecordedRun run(Control::opt3, 2, true);
    // Off once the first set is shown, on again once the second is, off once
    // it is printed.
    run.host.afterChange = [&run](const std::string& change) {
        if (change.rfind("ShowSet(0:", 0) == 0) {
            run.host.checked[Control::mnuPrintOn] = false;
        } else if (change.rfind("ShowSet(1:", 0) == 0) {
            run.host.checked[Control::mnuPrintOn] = true;
        } else if (change.rfind("PrintSet(", 0) == 0) {
            run.host.checked[Control::mnuPrintOn] = false;
        }
    };
    run.Start();

    EXPECT_EQ(run.host.sheet,
              (std::vector<std::string>{
                  "header", SheetText(GameKind::Pick3, 2, ScriptedSet(GameKind::Pick3, 1))}));
    // On at the header, so "&Print" was not switched off then; off at the
    // end, so it is not switched on either.
    EXPECT_EQ(Occurrences(run.log, "SetEnabled(cmdPrint,on)"), 0);
    EXPECT_EQ(Occurrences(run.log, "SetEnabled(cmdPrint,off)"), 0);
}

TEST(QuickPickRunTest, StartsAgainFromZeroWhateverMaxIDWas)
{
    RecordedRun run(Control::opt6, 2, false);
    run.host.SetMaxID(7);
    run.Start();
    EXPECT_EQ(run.host.shown, ExpectedShown(Control::opt6, 2));
    EXPECT_EQ(run.host.MaxID(), 2);
}

} // namespace
} // namespace tumblepick::test
