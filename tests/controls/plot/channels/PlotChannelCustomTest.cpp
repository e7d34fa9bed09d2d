// The channel base: defaults, settings, adding and removing points with
// their running values, the data style switch, axis lookup and tracking,
// and the marker allowance of the fit queries.

#include "tests/controls/plot/channels/ChannelTestSupport.h"
#include "tests/support/gui/GuiApplicationEnvironment.h"

#include <gtest/gtest.h>

namespace {

using korvan::testing::RaisedMessage;

// Joins the gtest fixture with ChannelFixture, which supplies the members used below without
// qualification: the plot, its xAxis and yAxis, the master's change counter, the canvas, Drawn and
// the MakeOn and MakeChannel helpers.
class PlotChannelCustomTest : public ::testing::Test, public korvan::testing::ChannelFixture {
protected:
    // Both axes scale to take in new values; the first value only aligns.
    void TrackBothAxes() {
        // The casts give the braced list a single element type, so the range-for can deduce an
        // initializer_list of TiPlotAxis pointers from the two axis holders.
        for (TiPlotAxis* axis :
             {static_cast<TiPlotAxis*>(xAxis.get()), static_cast<TiPlotAxis*>(yAxis.get())}) {
            axis->SetTrackingStyle(iptsScaleMinMax);
            axis->SetTrackingAlignFirstStyle(ipafsNone);
            axis->SetTrackingEnabled(true);
        }
    }
};

// MakeOn gives a channel with no axis names set (its XAxis is null in the axes test below). These
// are the values a channel has before anything touches it.
TEST_F(PlotChannelCustomTest, NewChannelDefaults) {
    auto channel = MakeOn<TiXYPlotChannel>();
    EXPECT_EQ(channel->Color(), TColor(255));
    EXPECT_EQ(channel->TraceLineWidth(), 1);
    EXPECT_EQ(channel->TraceLineStyle(), iplsSolid);
    EXPECT_FALSE(channel->MarkersVisible());
    EXPECT_EQ(channel->MarkersSize(), 3);
    EXPECT_EQ(channel->MarkersPenColor(), TColor(255));
    EXPECT_EQ(channel->MarkersBrushColor(), TColor(255));
    EXPECT_EQ(channel->MarkersFont()->Color(), clWhite);
    EXPECT_TRUE(channel->MarkersFont()->Style() & fsBold);
    EXPECT_TRUE(channel->XAxisTrackingEnabled());
    EXPECT_TRUE(channel->YAxisTrackingEnabled());
    EXPECT_TRUE(channel->VisibleInLegend());
    EXPECT_TRUE(channel->TraceVisible());
    EXPECT_EQ(channel->DataStyle(), ipdsStandard);
    EXPECT_EQ(channel->Count(), 0);
    // The running extremes start at opposite sentinels, 1e300 and -1e300, so the first point added
    // replaces both the minimum and the maximum.
    EXPECT_EQ(channel->RunningXMin(), 1e300);
    EXPECT_EQ(channel->RunningXMax(), -1e300);
    // On an empty channel, -1 stands for "no point" in the first X, the last index and the draw
    // stop index.
    EXPECT_EQ(channel->XFirst(), -1);
    EXPECT_EQ(channel->IndexLast(), -1);
    EXPECT_EQ(channel->DrawStopIndex(), -1);
}

TEST_F(PlotChannelCustomTest, SettersNotifyByTheirRule) {
    auto channel = MakeChannel();
    struct Case {
        const char* what;
        std::function<void()> set;
        int changes;
    };
    // The cases run in order on one channel, so "same title" counts as unchanged only because
    // "changed title" set "T" just before it. The colour setter notifies even when given its
    // current value, while the tag, hint, moving and same axis name setters stay silent.
    const std::vector<Case> cases{
        {"changed title", [&] { channel->SetTitleText("T"); }, 1},
        {"same title", [&] { channel->SetTitleText("T"); }, 0},
        {"list default, same value", [&] { channel->SetColor(channel->Color()); }, 1},
        {"marker size", [&] { channel->SetMarkersSize(7); }, 1},
        {"hints: silent", [&] { channel->SetShowDataPointHints(true); }, 0},
        {"moving: silent", [&] { channel->SetUserCanMoveDataPoints(true); }, 0},
        {"tag: silent", [&] { channel->SetTag(TVariant(3)); }, 0},
        {"font", [&] { channel->MarkersFont()->SetSize(20); }, 1},
        {"same axis name", [&] { channel->SetXAxisName("X-Axis 1"); }, 0},
        {"ring size", [&] { channel->SetRingBufferSize(0); }, 1},
    };
    for (const Case& c : cases) {
        // The counter is zeroed before each case so it counts only that one setter's notices.
        master.changes = 0;
        c.set();
        EXPECT_EQ(master.changes, c.changes) << c.what;
    }
}

TEST_F(PlotChannelCustomTest, RunningValuesFollowAddsAndStayOnDelete) {
    auto channel = MakeChannel();
    channel->AddXY(0, 0);
    channel->AddXY(-100, -100);
    EXPECT_EQ(channel->Count(), 2);
    // Trace of the two adds: X values 0 and -100 give minimum -100, maximum 0 and mean (0 - 100) /
    // 2 = -50.
    EXPECT_EQ(channel->RunningXMin(), -100);
    EXPECT_EQ(channel->RunningXMax(), 0);
    EXPECT_EQ(channel->RunningXMean(), -50);
    // Deleting the whole count also clears the running values, so the next add starts them afresh:
    // a mean of 10 and a count of 1 from a single point.
    channel->DeletePoints(2);
    channel->AddXY(10, 10);
    EXPECT_EQ(channel->RunningXMean(), 10);
    EXPECT_EQ(channel->RunningCount(), 1);
}

TEST_F(PlotChannelCustomTest, DeletePointsWholeCountClearsOtherwiseCutsOldest) {
    auto channel = MakeChannel();
    // On an empty channel, 4 is more than the count of 0, so the delete raises before any points
    // exist.
    EXPECT_EQ(RaisedMessage([&] { channel->DeletePoints(4); }), "Delete size out of Range");
    for (int i = 0; i < 4; ++i)
        channel->AddXY(i, i * 10);
    channel->DeletePoints(1);
    EXPECT_EQ(channel->Count(), 3);
    EXPECT_EQ(channel->XFirst(), 1);
    // A partial cut drops the oldest point (XFirst is now 1) but leaves the running values alone:
    // the count of 4 and the minimum of 0 still include the deleted point.
    EXPECT_EQ(channel->RunningCount(), 4);
    EXPECT_EQ(channel->RunningXMin(), 0);
    // Three is now the whole count, so this is a clear, and the running values go back to their
    // sentinels.
    channel->DeletePoints(3);
    EXPECT_EQ(channel->Count(), 0);
    EXPECT_EQ(channel->RunningCount(), 0);
    EXPECT_EQ(channel->RunningXMin(), 1e300);
    EXPECT_EQ(RaisedMessage([&] { channel->DeletePoints(-1); }), "Delete size out of Range");
}

TEST_F(PlotChannelCustomTest, TheEditorsCallPatternReplacesTheCurveEachTime) {
    auto channel = MakeChannel();
    for (int round = 0; round < 3; ++round) {
        // Each round empties the channel by passing the whole count, which resets the running
        // values. That is why RunningCount stays at 4 rather than growing by 4 each round.
        channel->DeletePoints(channel->Count());
        channel->AddXY(0, 0);
        channel->AddXY(-30, -30 + round);
        channel->AddXY(-50, -40);
        channel->AddXY(-100, -100);
        EXPECT_EQ(channel->Count(), 4);
        EXPECT_EQ(channel->GetPointY(1), -30 + round);
        EXPECT_EQ(channel->RunningCount(), 4);
    }
}

TEST_F(PlotChannelCustomTest, DataStyleSwitchDropsPointsKeepsSettings) {
    auto channel = MakeChannel();
    channel->SetColor(clBlue);
    channel->SetMarkersSize(9);
    channel->SetRingBufferSize(50);
    channel->AddXY(1, 1);
    // Switching the data style drops the stored points, but colour, marker size and ring buffer
    // size survive the switch.
    channel->SetDataStyle(ipdsCompact);
    EXPECT_EQ(channel->Count(), 0);
    EXPECT_EQ(channel->Color(), clBlue);
    EXPECT_EQ(channel->MarkersSize(), 9);
    EXPECT_EQ(channel->RingBufferSize(), 50);
    EXPECT_EQ(channel->DataStyle(), ipdsCompact);
}

TEST_F(PlotChannelCustomTest, CountWriteShrinksAndRefusesNegative) {
    auto channel = MakeChannel();
    for (int i = 0; i < 5; ++i)
        channel->AddXY(i, i);
    channel->SetCount(2);
    EXPECT_EQ(channel->Count(), 2);
    EXPECT_EQ(channel->Capacity(), 2);
    // Shrinking keeps the first points: of X 0 to 4, a count of 2 keeps X 0 and 1, and capacity
    // shrinks to match.
    EXPECT_EQ(channel->XLast(), 1);
    // A negative count raises, and the count stays at 2.
    EXPECT_EQ(RaisedMessage([&] { channel->SetCount(-1); }), "Exceed Maximum List Size");
    EXPECT_EQ(channel->Count(), 2);
}

TEST_F(PlotChannelCustomTest, ArraysAreCheckedBeforeAnythingIsAdded) {
    auto channel = MakeChannel();
    const TiPlotValueArray x{{0}, {2}, {1, 2, 3}}, y{{1}, {3}, {1, 2, 3}};
    // The first braces hold the low bounds: X starts at 0 and Y at 1. The bounds differ, so the
    // call raises before adding any point, and the count stays 0.
    EXPECT_EQ(RaisedMessage([&] { channel->AddXYArrays(x, y); }),
              "X-Data and Y-Data low bound dimension must match");
    EXPECT_EQ(channel->Count(), 0);
    // A two-dimensional array whose second dimension runs 0 to 2 gives three points. The test
    // checks only that the last one has Y 30.
    channel->AddXYArray({{0, 0}, {1, 2}, {1, 2, 3, 10, 20, 30}});
    EXPECT_EQ(channel->Count(), 3);
    EXPECT_EQ(channel->GetPointY(2), 30);
}

TEST_F(PlotChannelCustomTest, AxesAreFoundByNameAndForgottenOnRemoveAndRename) {
    auto channel = MakeOn<TiXYPlotChannel>();
    EXPECT_EQ(channel->XAxis(), nullptr);
    channel->SetXAxisName("X-Axis 1");
    channel->SetYAxisName("Y-Axis 1");
    EXPECT_EQ(channel->XAxis(), xAxis.get());
    EXPECT_TRUE(channel->HasAxes());
    xAxis->SetName("Time");
    // A rename notice makes the channel store the axis's new name as its own X axis name.
    channel->NotifyRename(xAxis.get());
    EXPECT_EQ(channel->XAxisName(), "Time");
    channel->NotifyRemove(yAxis.get());
    // The remove notice comes first and the axis then leaves the plot's list. With the list
    // cleared, a lookup by the old name could not find it either.
    plot.yAxes.clear();
    EXPECT_EQ(channel->YAxis(), nullptr);
}

TEST_F(PlotChannelCustomTest, TrackingFeedsXAlwaysAndYOnlyForValidPoints) {
    auto channel = MakeChannel();
    TrackBothAxes();
    channel->AddXY(0, 0);
    channel->AddXY(200, 300);
    EXPECT_GE(xAxis->Max(), 200);
    EXPECT_GE(yAxis->Max(), 300);
    // A true third argument adds a null point. X tracking still grows to 500 for it, but Y
    // tracking ignores it, so the Y axis never reaches 900.
    channel->AddDataPoint(500, 900, true, false);
    EXPECT_GE(xAxis->Max(), 500);
    EXPECT_LT(yAxis->Max(), 900);
}

// With markers shown the axes take in the new point's markers on both
// sides, and a null point (which draws no marker) feeds neither axis.
TEST_F(PlotChannelCustomTest, TrackingWithMarkersShownTakesInTheMarkers) {
    auto channel = MakeChannel();
    TrackBothAxes();
    channel->AddXY(0, 0); // the first value only aligns
    channel->SetMarkersVisible(true);
    channel->SetMarkersSize(5);
    channel->AddXY(200, 300);
    EXPECT_GT(xAxis->Max(), 200);
    EXPECT_GT(yAxis->Max(), 300);
    channel->AddDataPoint(900, 900, true, false);
    // Unlike the test above, the null point does not feed X here either: with markers shown, a
    // null point feeds neither axis.
    EXPECT_LT(xAxis->Max(), 900);
    EXPECT_LT(yAxis->Max(), 900);
}

// The fixture's axes put 10 pixels on a unit (X 50 draws at pixel 500 in the strip tests), so a
// marker size of 5 adds 0.5 units on either side of the point.
TEST_F(PlotChannelCustomTest, MarkerAllowanceIsTheMarkerSizeInAxisUnits) {
    auto channel = MakeChannel();
    channel->AddXY(50, 50);
    channel->AddDataPoint(60, 60, true, false);
    // With markers hidden there is no allowance, so the query returns the bare X value of 50.
    EXPECT_EQ(channel->GetXPlusMarker(0), 50);
    channel->SetMarkersVisible(true);
    channel->SetMarkersSize(5);
    EXPECT_DOUBLE_EQ(channel->GetXPlusMarker(0), 50.5);
    EXPECT_DOUBLE_EQ(channel->GetYMinusMarker(0), 49.5);
    // Point 1 is the null point, so asking for its marker allowance raises.
    EXPECT_EQ(RaisedMessage([&] { channel->GetXPlusMarker(1); }), "Data Point Null");
    // A channel from MakeOn has no axis names, so once markers are shown the allowance has no Y
    // axis to convert through, and the call raises.
    auto lost = MakeOn<TiXYPlotChannel>();
    lost->AddXY(1, 1);
    lost->SetMarkersVisible(true);
    EXPECT_EQ(RaisedMessage([&] { lost->GetYPlusMarker(0); }), "Y-Axis not assigned");
}

TEST_F(PlotChannelCustomTest, ScansSkipNullAndEmptyPoints) {
    auto channel = MakeChannel();
    channel->AddXY(1, 10);
    channel->AddDataPoint(-5, -50, true, false);
    channel->AddDataPoint(99, 99, false, true);
    channel->AddXY(3, 30);
    // The running minimum took in the null point's X when that point was added. The scans below
    // skip both the null point and the empty one.
    EXPECT_EQ(channel->RunningXMin(), -5);
    EXPECT_EQ(channel->GetXMin(), 1);
    EXPECT_EQ(channel->GetXMax(), 3);
    // The mean is (10 + 30) / 2 = 20: neither skipped point's Y enters it.
    EXPECT_EQ(channel->GetYMean(), 20);
    // Recomputing from the stored list skips the same two points, so the running count drops from
    // 4 to 2.
    channel->ReCalcRunningMinMaxMean();
    EXPECT_EQ(channel->RunningCount(), 2);
    EXPECT_EQ(channel->RunningYMax(), 30);
}

} // namespace
