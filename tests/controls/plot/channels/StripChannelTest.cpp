// The strip-chart channel: the X order rule, the adders, the lookups by X
// (binary search, interpolation, cursor values), and its drawing: the
// visible range, the fast reduction, steps, fill and bars.

#include "controls/plot/channels/StripChannel.h"
#include "tests/controls/plot/channels/ChannelTestSupport.h"
#include "tests/support/gui/GuiApplicationEnvironment.h"

#include <gtest/gtest.h>

namespace {

using korvan::testing::RaisedMessage;
using Lines = std::vector<std::vector<int>>;

// Every test gets a channel tied to the fixture's axes, with a clock read from now. Paint redraws
// from a cleared canvas, so Drawn and CallsNamed show only that paint's calls.
class StripChannelTest : public ::testing::Test, public korvan::testing::ChannelFixture {
protected:
    // The clock reading is in days: a step of 30/86400 reads back below as 30 elapsed seconds.
    // Tests move it forward to stand for time passing.
    double now = 45000.0;
    // The lambda passed to SetClock reads now at each call, so later changes to now reach the
    // channel's time-stamped adders.
    TiPlotObjectPtr<TiPlotChannel> channel = [this] {
        auto c = MakeOn<TiPlotChannel>();
        c->SetXAxisName("X-Axis 1");
        c->SetYAxisName("Y-Axis 1");
        c->SetClock([this] { return now; });
        return c;
    }();
    void Paint() {
        canvas.Clear();
        channel->PrepareDraw();
        // Draw runs only when PrepareDraw leaves something to draw. When every point lies outside
        // the axis, as in the draw-range test, CanDraw is false.
        if (channel->CanDraw())
            channel->Draw(canvas, clBlack);
    }
};

TEST_F(StripChannelTest, OutOfOrderXIsRefusedAgainstTheFirstTwoPoints) {
    channel->SetAllowOutOfOrderXValues(false);
    channel->AddXY(1, 0);
    channel->AddXY(2, 0);
    // With the check on, the first two points (1, then 2) set an increasing direction, so 1.5 is
    // refused and the count stays at 2.
    EXPECT_EQ(RaisedMessage([&] { channel->AddXY(1.5, 0); }), "New Data-Point X-Value is out of order");
    EXPECT_EQ(channel->Count(), 2);
    // An X equal to the last one is still in order. AddXY returns the new point's index, 2.
    EXPECT_EQ(channel->AddXY(2, 5), 2);
    auto down = MakeOn<TiPlotChannel>();
    down->SetAllowOutOfOrderXValues(false);
    for (double x : {5.0, 4.0, 3.0})
        down->AddXY(x, 0);
    // Falling points 5, 4, 3 set a decreasing direction, so 3.5 is refused. The null-point adder's
    // message ends with a period, so each message is compared exactly.
    EXPECT_EQ(RaisedMessage([&] { down->AddXNull(3.5); }), "New Data-Point X-Value is out of order.");
    channel->SetAllowOutOfOrderXValues(true);
    channel->AddXY(0, 0);
    // Once out-of-order X values are allowed, X 0 after X 2 is accepted, bringing the count to 4.
    EXPECT_EQ(channel->Count(), 4);
}

TEST_F(StripChannelTest, TwoPointsGoingDownStillCountAsIncreasing) {
    channel->AddXY(10, 1);
    channel->AddXY(5, 1);
    channel->PrepareDraw();
    // Two points always count as increasing, even when the second is lower. The direction is read
    // after PrepareDraw.
    EXPECT_TRUE(channel->XIncreasing());
    channel->AddXY(1, 1);
    channel->PrepareDraw();
    EXPECT_FALSE(channel->XIncreasing());
}

TEST_F(StripChannelTest, TimeStampedAddersUseTheClock) {
    channel->ResetElapsedStartTime();
    now += 30.0 / 86400;
    channel->AddYElapsedSeconds(1);
    // Elapsed seconds are the days since the reset times 86400: (30/86400) × 86400 = 30.
    EXPECT_NEAR(channel->GetPointX(0), 30, 1e-6);
    channel->AddYElapsedTime(2);
    EXPECT_NEAR(channel->GetPointX(1), 30.0 / 86400, 1e-9);
    channel->AddYNow(3);
    EXPECT_EQ(channel->GetPointX(2), now);
    channel->Clear();
    // With this switch on, the first point after Clear resets the start time, so its X is 0 even
    // though a whole day has passed.
    channel->SetResetStartTimeOnFirstDataPoint(true);
    now += 1;
    channel->AddYElapsedSeconds(1);
    EXPECT_EQ(channel->GetPointX(0), 0);
}

TEST_F(StripChannelTest, ArrayContinuesFromTheLastX) {
    channel->AddXY(10, 0);
    // The array continues from the last X in steps of 0.5: its three values land at X 10, 10.5 and
    // 11, giving four points in all.
    channel->AddYArray(0.5, {{0}, {2}, {1, 2, 3}});
    EXPECT_EQ(channel->Count(), 4);
    EXPECT_EQ(channel->GetPointX(1), 10);
    EXPECT_EQ(channel->GetPointX(3), 11);
    EXPECT_EQ(channel->GetPointY(3), 3);
    EXPECT_EQ(RaisedMessage([&] {
                  channel->AddYArray(1, {{0, 0}, {1, 1}, {1, 2, 3, 4}});
              }),
              "Y-Data array must be 1 dimensional");
    EXPECT_EQ(RaisedMessage([&] {
                  channel->AddYArray(1, {{0}, {5}, {1, 2}});
              }),
              "Array bounds do not match its values");
    // Both bad arrays are refused before anything is added, so the count is still 4.
    EXPECT_EQ(channel->Count(), 4);
}

TEST_F(StripChannelTest, HighLowPointsKeepTheirFourValuesOnTheFullList) {
    channel->SetDataStyle(ipdsFullFeature);
    // The arguments are X, high, low, open and close, which the candle test below confirms through
    // its pixels. The running count stays at 0 for this adder.
    channel->AddHighLow(1, 9, 2, 4, 7);
    EXPECT_EQ(channel->RunningCount(), 0);
    EXPECT_EQ(channel->List().GetHigh(0), 9);
    EXPECT_EQ(channel->List().GetClose(0), 7);
}

TEST_F(StripChannelTest, CalcIndexFindsTheFirstPointAtOrAfterTheTarget) {
    for (double x : {0.0, 1.0, 2.0, 3.0})
        channel->AddXY(x, x * 10);
    struct Case {
        double target;
        int index;
    };
    // Targets outside the X range give -1 at both ends, including -1 below the first point. Inside
    // the range, 2.5 finds point 3 at X 3, and exact matches find their own point.
    for (const Case& c : {Case{2.5, 3}, Case{-1, -1}, Case{2, 2}, Case{0, 0}, Case{3, 3}, Case{3.5, -1}})
        EXPECT_EQ(channel->CalcIndex(c.target), c.index) << c.target;
}

TEST_F(StripChannelTest, InterpolationAtPixelResolution) {
    channel->AddXY(1, 10);
    channel->AddXY(2, 20);
    channel->AddXY(3, 10);
    double y = 0;
    EXPECT_TRUE(channel->GetYInterpolated(1.5, y));
    EXPECT_EQ(y, 15);
    // 2.25 is on pixel 22 (22.5 rounded): 8 of the 10 pixels back from 3.
    EXPECT_TRUE(channel->GetYInterpolated(2.25, y));
    EXPECT_EQ(y, 18);
    EXPECT_FALSE(channel->GetYInterpolated(3.5, y));
    channel->SetInterpolationStyle(ipistDifferential);
    // The differential style holds the Y of the point at or before X. So 1.5 takes point 0's value
    // of 10, and 9, past the end, keeps the last point's 10.
    EXPECT_EQ(channel->GetYAtX(1.5, y), ipdpsValid);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(channel->GetYAtX(9, y), ipdpsValid);
    EXPECT_EQ(y, 10);
    channel->SetInterpolationStyle(ipistDifferentialTerminated);
    // The terminated style stops at the last point, so X 9 is reported as empty.
    EXPECT_EQ(channel->GetYAtX(9, y), ipdpsEmpty);
}

TEST_F(StripChannelTest, DrawRangeIsFoundByBinarySearchWithOnePointEachSide) {
    // X runs from 0 to 499.5 in steps of 0.5, so point i sits at X i/2.
    for (int i = 0; i < 1000; ++i)
        channel->AddXY(i * 0.5, i % 7);
    xAxis->SetMinSpan(100, 100);
    channel->CalcStartIndex();
    channel->CalcStopIndex();
    // An axis from 100 to 200 starts at point 200 (X 100) and stops at point 400 (X 200), both
    // exact hits.
    EXPECT_EQ(channel->DrawStartIndex(), 200);
    EXPECT_EQ(channel->DrawStopIndex(), 400);
    xAxis->SetMinSpan(100.2, 100);
    channel->CalcStartIndex();
    channel->CalcStopIndex();
    EXPECT_EQ(channel->DrawStartIndex(), 200);
    // An axis from 100.2 to 200.2 takes point 200 (X 100), the one before 100.2, and point 401 (X
    // 200.5), the first after 200.2.
    EXPECT_EQ(channel->DrawStopIndex(), 401);
    xAxis->SetMinSpan(1000, 10);
    channel->PrepareDraw();
    // An axis starting at 1000 lies past the last X of 499.5, so there is nothing to draw.
    EXPECT_FALSE(channel->CanDraw());
}

TEST_F(StripChannelTest, PointsOnOneColumnDrawOneVerticalLine) {
    for (int i = 0; i < 10; ++i)
        channel->AddXY(50 + i * 0.001, i);
    Paint();
    // All ten X values fall on column 500, and Y 0 to 9 maps to pixels 1000 to 910, so a single
    // vertical line is drawn.
    EXPECT_EQ(Drawn(), (Lines{{500, 1000, 500, 910}}));
}

TEST_F(StripChannelTest, FastDrawJoinsColumnsAndBreaksAtNullPoints) {
    channel->AddXY(10, 10);
    channel->AddXY(10.01, 20);
    channel->AddXY(20, 30);
    channel->AddXNull(30);
    channel->AddXY(40, 40);
    channel->AddXY(50, 50);
    Paint();
    // X 10 and 10.01 share column 100 and draw as one vertical run from 900 to 800. The null point
    // at 30 ends the line at X 20, and a new line runs from 40 to 50.
    EXPECT_EQ(Drawn(), (Lines{{100, 900, 100, 800}, {100, 800, 200, 700}, {400, 600, 500, 500}}));
}

TEST_F(StripChannelTest, DenseDataCostsAFewSegmentsPerColumn) {
    // 100000 points over X 0 to 99.999 put 100 points in each of the 1000 columns. Each column is
    // held to at most four polylines.
    for (int i = 0; i < 100000; ++i)
        channel->AddXY(i * 0.001, (i * 7919) % 100);
    Paint();
    EXPECT_LE(int(canvas.CallsNamed("Polyline").size()), 4 * 1000);
    EXPECT_GT(int(canvas.CallsNamed("Polyline").size()), 100);
}

TEST_F(StripChannelTest, StepTraces) {
    channel->AddXY(0, 1);
    channel->AddXY(5, 3);
    channel->SetInterpolationStyle(ipistDifferential);
    Paint();
    // Points (0, 1) and (5, 3): the level 1 holds at pixel 990 up to column 50, steps up to 970,
    // and the differential style holds it to the axis end at column 1000.
    EXPECT_EQ(Drawn(), (Lines{{0, 990, 50, 990}, {50, 990, 50, 970}, {50, 970, 1000, 970}}));
    channel->SetInterpolationStyle(ipistDifferentialTerminated);
    Paint();
    // The terminated style stops at the last point, so the final hold to 1000 is gone.
    EXPECT_EQ(Drawn(), (Lines{{0, 990, 50, 990}, {50, 990, 50, 970}}));
}

TEST_F(StripChannelTest, FillDownToTheReferenceUnlessClear) {
    channel->AddXY(10, 50);
    channel->AddXY(20, 60);
    channel->SetFillEnabled(true);
    channel->SetFillReference(0);
    Paint();
    // The polygon runs from the last point down to the reference 0 at pixel 1000, up to (200,
    // 400), across to (100, 500) and back down to 1000.
    EXPECT_EQ(Drawn("Polygon"), (Lines{{200, 1000, 200, 400, 100, 500, 100, 1000}}));
    channel->SetFillStyle(bsClear);
    Paint();
    EXPECT_TRUE(canvas.CallsNamed("Polygon").empty());
}

TEST_F(StripChannelTest, BarsAreAtLeastOnePixelWide) {
    channel->SetBarEnabled(true);
    channel->SetBarWidth(4);
    channel->AddXY(50, 30);
    channel->AddXY(60, 0);
    Paint();
    // A width of 4 spans 40 pixels here, centred on X 50 at pixel 500. The bar for Y 0 has zero
    // height, from 1000 to 1000.
    EXPECT_EQ(Drawn("Rectangle"), (Lines{{480, 700, 520, 1000}, {580, 1000, 620, 1000}}));
    channel->SetBarWidth(0);
    Paint();
    // A width of 0 still draws a bar one pixel wide, from 500 to 501.
    EXPECT_EQ(Drawn("Rectangle"), (Lines{{500, 700, 501, 1000}, {600, 1000, 601, 1000}}));
}

TEST_F(StripChannelTest, RightPressNearTheCurveHitsTheChannel) {
    channel->AddXY(0, 0);
    channel->AddXY(100, 100);
    // The curve from (0, 0) to (100, 100) passes pixel (500, 500). This press is 5 pixels off it
    // and the far one below is 20 pixels off.
    TiPlotMouseData near = korvan::plot::MakeMouseData(false, 500, 505);
    near.Button = mbRight;
    plot.selectActive = false;
    TiPlotMouseData far = near;
    // The far press moves both Y and YAxisPixels to 520.
    far.Y = far.YAxisPixels = 520;
    // The hit test is protected: reach it through a member pointer taken in
    // a derived scope, called on the channel itself (no cast to a type the
    // channel is not).
    struct Probe : TiPlotChannel {
        static bool Hit(TiPlotChannel& c, const TiPlotMouseData& data) {
            // Naming the member through Probe passes the protected access check, and the pointer's
            // class is still TiPlotChannel, so it can be applied to the channel.
            return (c.*&Probe::DoHitTest)(data);
        }
    };
    const auto hit = [&](const TiPlotMouseData& data) { return Probe::Hit(*channel, data); };
    EXPECT_TRUE(hit(near));
    EXPECT_FALSE(hit(far));
    near.Button = mbLeft;
    // The same near position with the left button is not a hit.
    EXPECT_FALSE(hit(near));
}

TEST_F(StripChannelTest, InterpolatingStylesDrawOneValuePerColumnAndFeedTheCursor) {
    channel->AddXY(0, 0);
    channel->AddXY(50, 50);
    channel->AddXY(100, 0);
    double y = 0;
    channel->SetInterpolationStyle(ipistPolynomial);
    Paint();
    // One polyline for each column from 0 to 1000 inclusive.
    EXPECT_EQ(canvas.CallsNamed("Polyline").size(), 1001u);
    EXPECT_EQ(channel->GetYAtX(25, y), ipdpsValid);
    // The parabola through (0, 0), (50, 50) and (100, 0) is y = 2x - x²/50, so at 25 it gives 50 -
    // 12.5 = 37.5.
    EXPECT_DOUBLE_EQ(y, 37.5);
    channel->SetInterpolationStyle(ipistCubicSpline);
    Paint();
    EXPECT_EQ(channel->GetYAtX(50, y), ipdpsValid);
    EXPECT_DOUBLE_EQ(y, 50);
    EXPECT_EQ(channel->GetYAtX(25, y), ipdpsValid);
    // The spline passes through the point (50, 50) and bows above the straight chord, whose value
    // at 25 is 25.
    EXPECT_GT(y, 25);
    // A fill is drawn as one vertical line a column.
    channel->SetFillEnabled(true);
    Paint();
    EXPECT_EQ(canvas.CallsNamed("Polyline").size(), 2 * 1001u + 1);
    channel->SetFillEnabled(false);
    channel->SetInterpolationStyle(ipistRational);
    Paint();
    EXPECT_EQ(canvas.CallsNamed("Polyline").size(), 1001u);
}

TEST_F(StripChannelTest, SplineRunsBreakAtNullPoints) {
    channel->SetInterpolationStyle(ipistCubicSpline);
    channel->AddXY(10, 10);
    channel->AddXY(20, 20);
    channel->AddXNull(30);
    channel->AddXY(40, 40);
    channel->AddXY(50, 20);
    Paint();
    // The runs 10 to 20 and 40 to 50 each cover 10 units of 10 pixels, which is 101 columns. The
    // null point at 30 splits them into two runs.
    EXPECT_EQ(canvas.CallsNamed("Polyline").size(), 2 * 101u);
    double y = 0;
    // The cursor query at the null point's own X reports null.
    EXPECT_EQ(channel->GetYAtX(30, y), ipdpsNull);
}

// A spline run reaching past X Max is drawn up to it, and one lying wholly
// beyond it draws nothing; neither stops the channel's markers and high-low
// drawing that follow the trace.
TEST_F(StripChannelTest, SplineRunsAreClippedToTheAxisAndTheRestOfTheChannelStillDraws) {
    channel->SetDataStyle(ipdsFullFeature);
    channel->SetInterpolationStyle(ipistCubicSpline);
    channel->SetMarkersVisible(true);
    channel->SetHighLowEnabled(true);
    channel->AddHighLow(90, 12, 3, 10, 5);
    channel->AddHighLow(95, 12, 3, 10, 5);
    channel->AddXY(110, 40);
    channel->AddXNull(120);
    channel->AddXY(130, 40);
    channel->AddXY(140, 20);
    Paint();
    // Columns 900..1000 of the run from 90 to 110, none of the run beyond.
    EXPECT_EQ(canvas.CallsNamed("Polyline").size(), 101u);
    // The draw range: the points up to X Max and the first beyond it, each
    // with its marker and its open, close and bar rectangles.
    EXPECT_EQ(Drawn("Ellipse").size(), 3u);
    // Three points each draw three rectangles: open, close and bar.
    EXPECT_EQ(canvas.CallsNamed("Rectangle").size(), 3u * 3);
    double y = 0;
    // The cursor still interpolates inside the clipped run.
    EXPECT_EQ(channel->GetYAtX(95, y), ipdpsValid);
}

TEST_F(StripChannelTest, DigitalTraceHoldsLevelsAndStepsAtTransitions) {
    channel->SetDigitalEnabled(true);
    // Points take their own marker switch when added.
    channel->SetMarkersVisible(true);
    for (double y : {0.0, 0.0, 1.0, 1.0, 0.0})
        channel->AddXY(channel->Count(), y);
    Paint();
    // X steps 10 pixels per unit, so the step at X 2 sits at pixel 20. Low is drawn at 900 and
    // high at 100, not at the pixels of Y 0 and 1.
    EXPECT_EQ(Drawn(),
              (Lines{{0, 900, 20, 900}, {20, 900, 20, 100}, {20, 100, 40, 100}, {40, 100, 40, 900}}));
    // Markers stand on the levels, not on the values.
    const Lines markers = Drawn("Ellipse");
    ASSERT_EQ(markers.size(), 5u);
    // Point 2 has its marker centred on the high level at (20, 100), 3 pixels each way.
    EXPECT_EQ(markers[2], (std::vector<int>{17, 97, 23, 103}));
    korvan::testing::FakeCursor cursor;
    cursor.style = ipcsValueY;
    cursor.p1 = 3;
    channel->UpdateDataCursor(cursor);
    // X 3 lies on the high level, so the value cursor's text is "High".
    EXPECT_EQ(cursor.text, "High");
    EXPECT_EQ(channel->DataCursorYText(), "High");
    cursor.style = ipcsValueXY;
    cursor.p1 = 1;
    channel->UpdateDataCursor(cursor);
    // In the XY style, the text is the X text, a comma, then the level at point 1.
    EXPECT_EQ(cursor.text, channel->GetXValueText(1) + ", Low");
}

TEST_F(StripChannelTest, CandlesAreBearishWhenOpenAboveClose) {
    channel->SetDataStyle(ipdsFullFeature);
    channel->SetHighLowEnabled(true);
    channel->SetHighLowStyle(iphlsCandleStick);
    channel->SetTraceVisible(false);
    channel->AddHighLow(20, 12, 3, 10, 5);
    channel->AddHighLow(40, 12, 3, 5, 10);
    Paint();
    const auto bodies = canvas.CallsNamed("Rectangle");
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0].BrushColor, channel->HighLowBearishColor());
    EXPECT_EQ(bodies[1].BrushColor, channel->HighLowBullishColor());
    // Open 10 and close 5 map to pixels 900 and 950, and the body spans X 20 at pixel 200 from 198
    // to 203.
    EXPECT_EQ(bodies[0].Args, (std::vector<int>{198, 900, 203, 950}));
    // The wick runs from high 12 (pixel 880) to low 3 (pixel 970).
    EXPECT_EQ(Drawn("LineTo")[0], (std::vector<int>{200, 880, 200, 970}));
}

TEST_F(StripChannelTest, OpenCloseBarsDrawTheirTicksThenTheBar) {
    channel->SetDataStyle(ipdsFullFeature);
    channel->SetHighLowEnabled(true);
    channel->SetTraceVisible(false);
    channel->AddHighLow(20, 12, 3, 10, 5);
    Paint();
    const auto rects = canvas.CallsNamed("Rectangle");
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0].BrushColor, channel->HighLowOpenColor());
    EXPECT_EQ(rects[1].BrushColor, channel->HighLowCloseColor());
    // The rectangles come in the order open tick, close tick, then bar, each in its own colour.
    EXPECT_EQ(rects[2].BrushColor, channel->HighLowBarColor());
}

TEST_F(StripChannelTest, PixelCacheRefusesColumnsOutsideThePreparedSpan) {
    channel->AddXY(1, 1);
    channel->PrepareDraw();
    channel->StorePixelValue(1000, 5);
    // After PrepareDraw, column 1000 is the last one the cache accepts, so 1001 raises.
    EXPECT_EQ(RaisedMessage([&] { channel->StorePixelValue(1001, 5); }), "Pixel List XPixel out of Range");
}

} // namespace
