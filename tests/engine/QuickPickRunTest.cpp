// The run against a recording window and a scripted generator: the whole
// order of its calls, what it draws, shows and prints, and the state it
// leaves the window in.

#include "QuickPickRun.h"

#include "GameOptions.h"
#include "RecordingHost.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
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

// Ties one log to a host with a single selected button and to a generator scripted for that
// button's game, so window calls and drawn values appear in one sequence. The run waits for
// Start(), which lets a test change the host beforehand.
struct RecordedRun
{
    // Must stay the first member: host and generator are both constructed with it.
    RunLog log;
    RecordingHost host;
    ScriptedGenerator generator;

    RecordedRun(Control option, std::int16_t howMany, std::vector<bool> printing)
        : host(log, howMany, {option}, std::move(printing)),
          generator(log, ScriptedTop(GameOfButton(option)))
    {
    }
    void Start() { QuickPickRun(host, generator); }
};

// The conversation the run should have for a count the game allows and a
// printing switch that does not change.
RunLog ExpectedLog(Control option, int sets, bool printing)
{
    // Builds the log in four parts: the locks and the printing switch, the search for the selected
    // button, one block for each set, and the unlocking. With sets at 0 the third part vanishes
    // and the others stay. PrintingOn appears sets + 2 times: at the start, after each set is
    // shown, and at the end.
    const GameKind game = GameOfButton(option);
    RunLog log{"HowMany", "SetMaxID(0)"};
    for (const Control control : LockedDuringResults) {
        log.push_back("SetEnabled(" + NameOf(control) + ",off)");
    }
    log.push_back("PrintingOn");
    // With printing on, cmdPrint is left alone here and is enabled at the very end; with it off,
    // the button is disabled now and not touched again.
    log.push_back(printing ? "PrintHeader" : "SetEnabled(cmdPrint,off)");
    for (const Control tested : OptionButtons) {
        log.push_back("IsSelected(" + NameOf(tested) + ")");
        // The selected button is itself tested before the search stops, so opt6 gives two entries,
        // optBig and opt6.
        if (tested == option) {
            break;
        }
    }
    for (int n = 0; n < sets; ++n) {
        const std::string numbers = TextOf(ScriptedSet(game, n));
        log.push_back("Reseed");
        // One value for each number is exact because the scripted values cause no redraw; a
        // rejected candidate would add a NextValue.
        log.insert(log.end(), static_cast<std::size_t>(SetSize(game)), "NextValue");
        log.push_back("ShowSet(" + std::to_string(n) + "," + NameOf(game) + "," + numbers + ",of " +
                      std::to_string(sets) + ")");
        log.push_back("PrintingOn");
        if (printing) {
            log.push_back("PrintSet(" + NameOf(game) + "," + std::to_string(n + 1) + "," + numbers +
                          ")");
        }
        // MaxID follows the showing and printing of a set, so it holds the number of finished
        // sets. The set with index 0 is printed as number 1 and then moves MaxID to 1.
        log.push_back("SetMaxID(" + std::to_string(n + 1) + ")");
    }
    log.push_back("SetEnabled(cmdClear,on)");
    log.push_back("PrintingOn");
    if (printing) {
        log.push_back("SetEnabled(cmdPrint,on)");
    }
    return log;
}

TEST(QuickPickRunTest, OneLottoSetWithPrintingOffInFull)
{
    RecordedRun run(Control::opt6, 1, {false});
    run.Start();
    // Written out by hand instead of through ExpectedLog, so a mistake in that helper cannot hide
    // here.
    const RunLog expected{
        "HowMany",
        "SetMaxID(0)",
        "SetEnabled(optBig,off)",
        "SetEnabled(opt6,off)",
        "SetEnabled(opt5,off)",
        "SetEnabled(optKeno,off)",
        "SetEnabled(opt4,off)",
        "SetEnabled(opt3,off)",
        "SetEnabled(hsbHowMany,off)",
        "SetEnabled(mnuPrintOn,off)",
        "SetEnabled(mnuPrintOff,off)",
        "SetEnabled(cmdDoQuickPick,off)",
        "PrintingOn",
        "SetEnabled(cmdPrint,off)",
        "IsSelected(optBig)",
        "IsSelected(opt6)",
        "Reseed",
        "NextValue",
        "NextValue",
        "NextValue",
        "NextValue",
        "NextValue",
        "NextValue",
        "ShowSet(0,Lotto,[1 2 3 4 5 6],of 1)",
        "PrintingOn",
        "SetMaxID(1)",
        "SetEnabled(cmdClear,on)",
        "PrintingOn",
    };
    EXPECT_EQ(run.log, expected);
}

TEST(QuickPickRunTest, OneBigGameSetWithPrintingOnInFull)
{
    RecordedRun run(Control::optBig, 1, {true});
    run.Start();
    // The opening twelve calls (count, MaxID, the ten locks) are those of the
    // Lotto run above; from the printing switch on the two runs part ways.
    const RunLog tail(run.log.begin() + 12, run.log.end());
    // The sixth number repeats the 3 among the first five, yet there are just six NextValue
    // entries: the last number is drawn from its own range and is not redrawn for matching a main
    // number.
    const RunLog expected{
        "PrintingOn",
        "PrintHeader",
        "IsSelected(optBig)",
        "Reseed",
        "NextValue",
        "NextValue",
        "NextValue",
        "NextValue",
        "NextValue",
        "NextValue",
        "ShowSet(0,BigGame,[1 2 3 4 5 3],of 1)",
        "PrintingOn",
        "PrintSet(BigGame,1,[1 2 3 4 5 3])",
        "SetMaxID(1)",
        "SetEnabled(cmdClear,on)",
        "PrintingOn",
        "SetEnabled(cmdPrint,on)",
    };
    EXPECT_EQ(tail, expected);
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

// The log comparison covers the order of calls; the checks after it look at the state the host
// kept. For three sets the shown indexes are 0, 1, 2 and the printed numbers 1, 2, 3, or none with
// printing off.
TEST_P(QuickPickRunCases, MakesTheCallsInOrderAndLeavesResultsShowing)
{
    const RunCase& c = GetParam();
    RecordedRun run(c.option, c.howMany, {c.printing});
    run.Start();

    EXPECT_EQ(run.log, ExpectedLog(c.option, c.howMany, c.printing));
    EXPECT_EQ(Occurrences(run.log, "HowMany"), 1);
    EXPECT_EQ(Occurrences(run.log, "Reseed"), c.howMany);
    EXPECT_EQ(Occurrences(run.log, "PrintHeader"), c.printing ? 1 : 0);
    EXPECT_EQ(run.host.MaxID(), c.howMany);

    std::vector<std::int16_t> indexes(static_cast<std::size_t>(c.howMany));
    std::iota(indexes.begin(), indexes.end(), std::int16_t{0});
    EXPECT_EQ(run.host.shownIndexes, indexes);
    std::vector<std::int16_t> setNumbers(indexes);
    std::for_each(setNumbers.begin(), setNumbers.end(), [](std::int16_t& n) { ++n; });
    EXPECT_EQ(run.host.printedSetNumbers, c.printing ? setNumbers : std::vector<std::int16_t>{});

    EXPECT_EQ(run.host.enabled, ShowingResultsState(c.printing));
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
    // Equals the place of the winning button in OptionButtons, counted from 1.
    long optionsTested; // the run stops testing at the first selected button
};

class FirstSelectedWins : public testing::TestWithParam<SelectionCase>
{
};

TEST_P(FirstSelectedWins, TakesTheFirstSelectedButtonInOrder)
{
    const SelectionCase& c = GetParam();
    RunLog log;
    RecordingHost host(log, 1, c.selected, {false});
    ScriptedGenerator generator(log, ScriptedTop(c.expected));
    QuickPickRun(host, generator);

    // rfind with position 0 can match just at the start of the entry, which makes it a prefix
    // test.
    const long tested = std::count_if(log.begin(), log.end(), [](const std::string& entry) {
        return entry.rfind("IsSelected(", 0) == 0;
    });
    EXPECT_EQ(tested, c.optionsTested);
    const std::string shown = "ShowSet(0," + NameOf(c.expected) + ",";
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [&](const std::string& entry) { return entry.rfind(shown, 0) == 0; }),
              1);
}

// In the cases with two buttons the later one is listed first, so the winner must come from the
// order of testing and not from the order of selection. The six cases stop at places 1 to 6 in
// turn.
INSTANTIATE_TEST_SUITE_P(
    Selections, FirstSelectedWins,
    testing::Values(
        SelectionCase{"BigGameBeforePick3", {Control::opt3, Control::optBig}, GameKind::BigGame, 1},
        SelectionCase{"LottoBeforeCash5", {Control::opt5, Control::opt6}, GameKind::Lotto, 2},
        SelectionCase{"Cash5BeforeKeno", {Control::optKeno, Control::opt5}, GameKind::Cash5, 3},
        SelectionCase{"KenoBeforePick4", {Control::opt4, Control::optKeno}, GameKind::Keno, 4},
        SelectionCase{"Pick4BeforePick3", {Control::opt3, Control::opt4}, GameKind::Pick4, 5},
        SelectionCase{"Pick3Alone", {Control::opt3}, GameKind::Pick3, 6}),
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
    RecordedRun run(c.option, c.howMany, {true});
    run.Start();

    // The expected log is built from the corrected count, so "of 5" must appear in ShowSet when
    // Keno is asked for 6. Zero sets still print the header and end with both Clear and Print
    // enabled.
    EXPECT_EQ(run.log, ExpectedLog(c.option, c.sets, true));
    EXPECT_EQ(run.host.MaxID(), c.sets);
    EXPECT_EQ(run.host.enabled, ShowingResultsState(true));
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
    RecordingHost host(log, 3, {}, {true});
    // The 49 has no effect, since no value is drawn.
    ScriptedGenerator generator(log, 49);
    QuickPickRun(host, generator);

    for (const Control option : OptionButtons) {
        EXPECT_EQ(Occurrences(log, "IsSelected(" + NameOf(option) + ")"), 1);
    }
    EXPECT_EQ(Occurrences(log, "Reseed"), 0);
    EXPECT_EQ(Occurrences(log, "NextValue"), 0);
    EXPECT_TRUE(host.shownIndexes.empty());
    // The header is printed before the buttons are tested, so it appears even though no set
    // follows.
    EXPECT_EQ(Occurrences(log, "PrintHeader"), 1);
    EXPECT_EQ(host.MaxID(), 0);
    EXPECT_EQ(host.enabled, ShowingResultsState(true));
}

// The switch cannot change during a run in the real window, but the run reads
// it each time it needs it rather than once.
TEST(QuickPickRunTest, ReadsThePrintingSwitchAnewEachTime)
{
    // The four readings in turn: true prints the header, false skips set 1, true prints set 2, and
    // false leaves Print as it was at the end. A run that read the switch once would print both
    // sets.
    RecordedRun run(Control::opt3, 2, {true, false, true, false});
    run.Start();

    EXPECT_EQ(Occurrences(run.log, "PrintingOn"), 4);
    EXPECT_EQ(Occurrences(run.log, "PrintHeader"), 1);
    EXPECT_EQ(run.host.printedSetNumbers, std::vector<std::int16_t>{2});
    EXPECT_EQ(Occurrences(run.log, "SetEnabled(cmdPrint,on)"), 0);
    // Print is disabled just when the first reading is false, and here that one is true.
    EXPECT_EQ(Occurrences(run.log, "SetEnabled(cmdPrint,off)"), 0);
}

TEST(QuickPickRunTest, StartsAgainFromZeroWhateverMaxIDWas)
{
    RecordedRun run(Control::opt6, 2, {false});
    // A leftover MaxID must not shift the new indexes: without the reset to 0 at the start, the
    // sets could land at 7 and 8.
    run.host.SetMaxID(7);
    run.log.clear();
    run.Start();
    EXPECT_EQ(run.host.shownIndexes, (std::vector<std::int16_t>{0, 1}));
    EXPECT_EQ(run.host.MaxID(), 2);
}

} // namespace
} // namespace tumblepick::test
