// "&Clear", "&Print" and the printing switch against the recording window,
// labels and sheet: the whole order of their steps and the state they leave.

#include "Commands.h"

#include "RecordingHost.h"
#include "ResultLabelSizes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tumblepick::test {
namespace {

// Host, labels and sheet write to one shared log, so a test can compare the order of steps across
// all three. The constructor must add no entries of its own, since the tests compare the whole log
// from the command's first step on.
struct Scene
{
    // The window after a run of `sets` sets whose labels have the given size.
    Scene(std::int16_t sets, bool printing, int width = OrdinaryLabelWidth,
          int height = OrdinaryLabelHeight)
        : host(log, sets, {}, {printing}), labels(log), sheet(log, printing)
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

    // KillDoc is expected first in each case, with printing off as well. Print and Clear then go
    // off before any label is touched.
    RunLog expected{"KillDoc", "SetEnabled(cmdPrint,off)", "SetEnabled(cmdClear,off)"};
    // Counts down so that the highest label goes first, and MaxID drops before its label does. For
    // two sets this gives SetMaxID(1), Remove(1), SetMaxID(0). Label 0 is emptied and hidden
    // instead of removed, so a single set gives no Remove.
    for (int k = c.sets - 1; k >= 0; --k) {
        expected.push_back("SetMaxID(" + std::to_string(k) + ")");
        if (k > 0) {
            expected.push_back("Remove(" + std::to_string(k) + ")");
        }
    }
    expected.push_back("Empty(0)");
    expected.push_back("SetVisible(0,off)");
    const RunLog enabled = EnabledAgain();
    expected.insert(expected.end(), enabled.begin(), enabled.end());
    // The size steps come last, each just for a side that has the Keno measure; at ordinary size
    // the log ends with the last unlock.
    if (c.width == KenoLabelWidth) {
        expected.push_back("SetWidth(0,3255)");
    }
    if (c.height == KenoLabelHeight) {
        expected.push_back("SetHeight(0,375)");
    }
    EXPECT_EQ(scene.log, expected);

    EXPECT_TRUE(scene.labels.faults.empty());
    // ASSERT ends the test on a wrong count, before at(0) could throw for a missing label.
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
    // Comparing the whole log also shows that Print itself is not switched and no label is
    // touched. Clear stays off until EndDoc has returned.
    EXPECT_EQ(scene.log, (RunLog{"SetEnabled(cmdClear,off)", "EndDoc", "SetEnabled(cmdClear,on)"}));
    EXPECT_EQ(scene.sheet.sent, 1);

    // A second press finds nothing to send; the sets stay on show.
    PrintResults(scene.host, scene.sheet);
    // The log is not compared for the second press; the unchanged count shows that nothing more
    // was sent.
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
    RecordingHost host(log, 1, {}, {true});
    RecordingSheet sheet(log, true);
    host.SetChecked(Control::mnuPrintOn, true);
    host.SetChecked(Control::mnuPrintOff, false);
    // Setting up the check marks is logged too, so the log is emptied to leave just the steps of
    // the switch.
    log.clear();

    SwitchPrintingOff(host, sheet);
    // The old mark is cleared before the new one is set, so the two are not both checked at any
    // point.
    EXPECT_EQ(log, (RunLog{"KillDoc", "SetChecked(mnuPrintOn,off)", "SetChecked(mnuPrintOff,on)"}));
    EXPECT_FALSE(sheet.pending);

    // Choosing it again, with nothing pending, leaves the switch as it is.
    SwitchPrintingOff(host, sheet);
    EXPECT_FALSE(host.checked.at(Control::mnuPrintOn));
    EXPECT_TRUE(host.checked.at(Control::mnuPrintOff));
    EXPECT_EQ(sheet.sent, 0);
}

TEST(PrintingSwitchTest, OnOnlyMovesTheCheckMarks)
{
    RunLog log;
    RecordingHost host(log, 1, {}, {false});

    SwitchPrintingOn(host);
    // As when switching off, the mark being left is cleared first.
    EXPECT_EQ(log, (RunLog{"SetChecked(mnuPrintOff,off)", "SetChecked(mnuPrintOn,on)"}));
    SwitchPrintingOn(host);
    EXPECT_TRUE(host.checked.at(Control::mnuPrintOn));
    EXPECT_FALSE(host.checked.at(Control::mnuPrintOff));
    // Nothing but the two check marks is touched.
    EXPECT_EQ(host.enabled, ReadyState());
}

} // namespace
} // namespace tumblepick::test
