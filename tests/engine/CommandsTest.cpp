// "&Clear", "&Print" and the printing switch against the recording window,
// labels and sheet: the state they leave, and the orders that matter: a
// pending sheet goes first, the labels go highest first, the window is
// unlocked in the run's order, and "&Clear" is off while a sheet is sent.

#include "Commands.h"

#include "RecordingHost.h"
#include "ResultLabelSizes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tumblepick::test {
namespace {

struct Scene
{
    // The window after a run of `sets` sets whose labels have the given size.
    Scene(std::int16_t sets, bool printing, int width = OrdinaryLabelWidth,
          int height = OrdinaryLabelHeight)
        : host(log, sets, {}, printing), labels(log), sheet(log, printing)
    {
        host.ShowingResults(sets, printing);
        labels.Shown(sets, width, height);
    }

    // Declared first because members are built in this order: the log must exist before the three
    // recorders that are handed it.
    RunLog log;
    RecordingHost host;
    RecordingLabels labels;
    RecordingSheet sheet;
};

// Follows the order of LockedDuringResults, so that order is part of what ClearAfterRun checks.
RunLog EnabledAgain()
{
    RunLog steps;
    for (const Control control : LockedDuringResults) {
        steps.push_back("SetEnabled(" + NameOf(control) + ",on)");
    }
    return steps;
}

// The controls "&Clear" switches: "&Print" and itself off, then the run's
// locks undone in the run's order.
RunLog SwitchedByClear()
{
    RunLog switched{"SetEnabled(cmdPrint,off)", "SetEnabled(cmdClear,off)"};
    const RunLog again = EnabledAgain();
    switched.insert(switched.end(), again.begin(), again.end());
    return switched;
}

// The entries of the log that start with the prefix, in order.
RunLog EntriesStartingWith(const RunLog& log, const std::string& prefix)
{
    RunLog entries;
    for (const std::string& entry : log) {
        if (entry.rfind(prefix, 0) == 0) {
            entries.push_back(entry);
        }
    }
    return entries;
}

struct ClearCase
{
    const char* name;
    std::int16_t sets;
    bool printing;
    int width;
    int height;
};

class ClearAfterRun : public testing::TestWithParam<ClearCase>
{
};

TEST_P(ClearAfterRun, DiscardsTheSheetFirstRemovesHighestFirstAndUnlocks)
{
    const ClearCase c = GetParam();
    Scene scene(c.sets, c.printing, c.width, c.height);

    ClearResults(scene.host, scene.labels, scene.sheet);

    // The unsent sheet is thrown away before anything else happens.
    ASSERT_FALSE(scene.log.empty());
    EXPECT_EQ(scene.log.front(), "KillDoc");
    EXPECT_EQ(std::count(scene.log.begin(), scene.log.end(), "KillDoc"), 1);
    // The labels the run made go highest first; element 0 stays.
    RunLog removed;
    for (int k = c.sets - 1; k >= 1; --k) {
        removed.push_back("Remove(" + std::to_string(k) + ")");
    }
    EXPECT_EQ(EntriesStartingWith(scene.log, "Remove("), removed);
    // "&Print" and "&Clear" go off, and the controls the run locked come on
    // again in the run's order, once the sets have gone.
    EXPECT_EQ(EntriesStartingWith(scene.log, "SetEnabled("), SwitchedByClear());
    EXPECT_LT(PlaceOf(scene.log, "SetVisible(0,off)"), PlaceOf(scene.log, EnabledAgain().front()));

    EXPECT_TRUE(scene.labels.faults.empty());
    ASSERT_EQ(scene.labels.elements.size(), 1u);
    const auto element0 = scene.labels.elements.at(0);
    EXPECT_FALSE(element0.visible);
    EXPECT_FALSE(element0.holdsText);
    EXPECT_EQ(element0.width, OrdinaryLabelWidth);
    EXPECT_EQ(element0.height, OrdinaryLabelHeight);
    EXPECT_EQ(scene.host.MaxID(), 0);
    EXPECT_FALSE(scene.sheet.pending);
    EXPECT_EQ(scene.sheet.sent, 0);

    // Ready again, and the printing switch keeps its check marks.
    EXPECT_EQ(scene.host.enabled, ReadyState());
    EXPECT_EQ(scene.host.checked.at(Control::mnuPrintOn), c.printing);
    EXPECT_EQ(scene.host.checked.at(Control::mnuPrintOff), !c.printing);
}

// One set is the case without a Remove and two the smallest with one. Googletest needs the names
// given by the lambda to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Runs, ClearAfterRun,
    testing::Values(ClearCase{"OneLottoSet", 1, true, 3255, 375},
                    ClearCase{"TwoCash5Sets", 2, true, 3255, 375},
                    ClearCase{"TwentyBigGameSets", 20, true, 3255, 375},
                    ClearCase{"TwentyPick3SetsPrintingOff", 20, false, 3255, 375},
                    ClearCase{"OneKenoSet", 1, true, 6510, 750},
                    ClearCase{"FiveKenoSetsPrintingOff", 5, false, 6510, 750}),
    [](const testing::TestParamInfo<ClearCase>& info) { return std::string(info.param.name); });

struct SizeCase
{
    const char* name;
    int width;
    int height;
    int widthAfter;
    int heightAfter;
};

class ClearGivesBackOnlyTheKenoSize : public testing::TestWithParam<SizeCase>
{
};

// Each side is judged by itself: 6510 by 375 becomes 3255 by 375 because the width alone matches.
// 6509 by 751 stays as it is, which would catch a "<=" on the width or a ">=" on the height.
TEST_P(ClearGivesBackOnlyTheKenoSize, ComparesEachSideExactly)
{
    const SizeCase c = GetParam();
    Scene scene(1, false, c.width, c.height);

    ClearResults(scene.host, scene.labels, scene.sheet);

    EXPECT_EQ(scene.labels.Width(0), c.widthAfter);
    EXPECT_EQ(scene.labels.Height(0), c.heightAfter);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ClearGivesBackOnlyTheKenoSize,
                         testing::Values(SizeCase{"KenoSize", 6510, 750, 3255, 375},
                                         SizeCase{"OrdinarySize", 3255, 375, 3255, 375},
                                         SizeCase{"KenoWidthOnly", 6510, 375, 3255, 375},
                                         SizeCase{"KenoHeightOnly", 3255, 750, 3255, 375},
                                         SizeCase{"NearTheKenoSize", 6509, 751, 6509, 751},
                                         SizeCase{"SomeOtherSize", 4000, 500, 4000, 500}),
                         [](const testing::TestParamInfo<SizeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(PrintResultsTest, SendsTheSheetWithClearOffMeanwhileAndOnlyOnce)
{
    Scene scene(3, true);

    PrintResults(scene.host, scene.sheet);
    EXPECT_EQ(scene.sheet.sent, 1);
    // "&Clear" is off while the sheet is handed over, and on again after.
    const std::size_t sent = PlaceOf(scene.log, "EndDoc");
    ASSERT_LT(sent, scene.log.size());
    EXPECT_LT(PlaceOf(scene.log, "SetEnabled(cmdClear,off)"), sent);
    EXPECT_GT(PlaceOf(scene.log, "SetEnabled(cmdClear,on)"), sent);
    EXPECT_EQ(scene.log.size(), 3u);

    // A second press finds nothing to send; the sets stay on show.
    PrintResults(scene.host, scene.sheet);
    EXPECT_EQ(scene.sheet.sent, 1);
    EXPECT_TRUE(scene.host.enabled.at(Control::cmdClear));
    EXPECT_TRUE(scene.host.enabled.at(Control::cmdPrint));
    EXPECT_EQ(scene.labels.elements.size(), 3u);
    EXPECT_EQ(scene.host.MaxID(), 3);
}

TEST(PrintResultsTest, ClearAfterPrintSendsNothingMore)
{
    Scene scene(2, true);

    PrintResults(scene.host, scene.sheet);
    ClearResults(scene.host, scene.labels, scene.sheet);

    EXPECT_EQ(scene.sheet.sent, 1);
    EXPECT_FALSE(scene.sheet.pending);
}

TEST(PrintingSwitchTest, OffDiscardsAPendingSheetBeforeMovingTheCheckMarks)
{
    RunLog log;
    RecordingHost host(log, 1, {}, true);
    RecordingSheet sheet(log, true);

    SwitchPrintingOff(host, sheet);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "KillDoc");
    EXPECT_FALSE(sheet.pending);
    EXPECT_EQ(sheet.sent, 0);
    EXPECT_FALSE(host.checked.at(Control::mnuPrintOn));
    EXPECT_TRUE(host.checked.at(Control::mnuPrintOff));

    // Choosing it again, with nothing pending, leaves the switch as it is.
    SwitchPrintingOff(host, sheet);
    EXPECT_FALSE(host.checked.at(Control::mnuPrintOn));
    EXPECT_TRUE(host.checked.at(Control::mnuPrintOff));
    EXPECT_EQ(sheet.sent, 0);
}

TEST(PrintingSwitchTest, OnOnlyMovesTheCheckMarks)
{
    RunLog log;
    RecordingHost host(log, 1, {}, false);
    RecordingSheet sheet(log);

    SwitchPrintingOn(host);
    EXPECT_TRUE(host.checked.at(Control::mnuPrintOn));
    EXPECT_FALSE(host.checked.at(Control::mnuPrintOff));
    SwitchPrintingOn(host);
    EXPECT_TRUE(host.checked.at(Control::mnuPrintOn));
    EXPECT_FALSE(host.checked.at(Control::mnuPrintOff));
    // Nothing but the two check marks is touched: no sheet is ended or
    // thrown away, no control switched.
    EXPECT_EQ(EntriesStartingWith(log, "SetChecked("), log);
    EXPECT_EQ(host.enabled, ReadyState());
}

} // namespace
} // namespace tumblepick::test
