// Axis scale: clamps of Min, Span and DesiredIncrement, the change events
// and their order, and the conversions between values, pixels and
// fractions on linear, logarithmic and reversed scales.

#include "controls/plot/axes/PixelRounding.h"
#include "platform/gfx/Canvas.h"
#include "tests/controls/plot/axes/AxisTestSupport.h"
#include "tests/support/gui/GuiApplicationEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace {

using korvan::testing::AxisFixture;

// NaN and infinity feed the clamping, pixel and rounding cases.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class AxisScaleTest : public ::testing::Test, public AxisFixture {
protected:
    korvan::gfx::RecordingCanvas canvas{200, 200};
};

TEST_F(AxisScaleTest, OutOfRangeValuesAreClamped) {
    struct Case {
        const char* what;
        void (TiPlotAxis::*set)(double);
        double (TiPlotAxis::*get)() const;
        double value, stored;
    };
    // Min is held within ±1e300, and NaN goes to the low end. Span is held within 1e-300..1e300,
    // so zero and negative give 1e-300. DesiredIncrement is held within 0..1e300, with NaN going
    // to 0.
    const Case cases[] = {
        {"min above the range", &TiPlotAxis::SetMin, &TiPlotAxis::Min, 1e301, 1e300},
        {"min below the range", &TiPlotAxis::SetMin, &TiPlotAxis::Min, -kInf, -1e300},
        {"min not a number", &TiPlotAxis::SetMin, &TiPlotAxis::Min, kNaN, -1e300},
        {"span zero", &TiPlotAxis::SetSpan, &TiPlotAxis::Span, 0, 1e-300},
        {"span negative", &TiPlotAxis::SetSpan, &TiPlotAxis::Span, -5, 1e-300},
        {"span huge", &TiPlotAxis::SetSpan, &TiPlotAxis::Span, 1e305, 1e300},
        {"increment negative", &TiPlotAxis::SetDesiredIncrement, &TiPlotAxis::DesiredIncrement, -1, 0},
        {"increment huge", &TiPlotAxis::SetDesiredIncrement, &TiPlotAxis::DesiredIncrement, 2e300, 1e300},
        {"increment not a number", &TiPlotAxis::SetDesiredIncrement, &TiPlotAxis::DesiredIncrement, kNaN, 0},
    };
    for (const Case& c : cases) {
        auto axis = MakeAxis();
        ((*axis).*c.set)(c.value);
        EXPECT_EQ(((*axis).*c.get)(), c.stored) << c.what;
    }
}

TEST_F(AxisScaleTest, MinAndSpanEventsAndTheirOrder) {
    auto axis = MakeAxis();
    axis->SetMin(-100);
    axis->SetMin(-100); // unchanged: nothing
    axis->SetSpan(120);
    // Each setter raises its own event and then the pair's, both written as old>new; setting the
    // same Min again raises nothing.
    EXPECT_EQ(host.events, (std::vector<std::string>{"min 0>-100", "minspan 0,100>-100,100", "span 100>120",
                                                     "minspan -100,100>-100,120"}));
    host.events.clear();
    axis->SetMinSpan(-50, 120); // only Min changes
    axis->SetMinSpan(-50, 120); // nothing
    // Changing both in one call raises the min event and the span event, then a single pair event
    // from -50,120 to 0,60.
    axis->SetMinSpan(0, 60);
    EXPECT_EQ(host.events, (std::vector<std::string>{"min -100>-50", "minspan -100,120>-50,120", "min -50>0",
                                                     "span 120>60", "minspan -50,120>0,60"}));
    // Only Span changes (as on an axis stretching with its data): one change
    // notice and the same events; a span held at its smallest value still
    // tells the pair, without a span event when it stays the same.
    host.events.clear();
    const int changes = master.changes;
    axis->SetMinSpan(0, 90);
    axis->SetMinSpan(0, 0);
    axis->SetMinSpan(0, -1);
    // A span of 0 and a span of -1 are both held at 1e-300, which the recorded events show as 0.
    EXPECT_EQ(axis->Span(), 1e-300);
    EXPECT_EQ(host.events, (std::vector<std::string>{"span 60>90", "minspan 0,60>0,90", "span 90>0",
                                                     "minspan 0,90>0,0", "minspan 0,0>0,0"}));
    // Three calls give two change notices: the last leaves the span at 1e-300 and adds no notice,
    // though it still raises the pair's event.
    EXPECT_EQ(master.changes, changes + 2);
}

TEST_F(AxisScaleTest, SwitchingToLogMovesMinWithoutEvents) {
    auto axis = MakeAxis();
    axis->SetMin(-5);
    host.events.clear();
    const int changes = master.changes;
    // Switching to log lifts a Min of -5 to 1 with one change notice and no min, span or pair
    // event.
    axis->SetScaleType(ipstLog10);
    EXPECT_EQ(axis->Min(), 1.0);
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(master.changes, changes + 1);
    // On a log axis the pair never starts at or below zero.
    axis->SetMinSpan(-3, 0);
    EXPECT_EQ(axis->Min(), 1.0);
    // A span of 0 comes out here as 1, not the 1e-300 of the linear axis.
    EXPECT_EQ(axis->Span(), 1.0);
}

TEST_F(AxisScaleTest, ValuesToPixels) {
    struct Case {
        const char* what;
        bool horizontal, reverse;
        TiPlotScaleType scale;
        double min, span, value;
        int pixel;
    };
    // Horizontal scale x = 0..400, vertical y = 0..400 (values grow upward).
    const Case cases[] = {
        {"editor axis, start", true, false, ipstLinear, -100, 120, -100, 0},
        {"editor axis, end", true, false, ipstLinear, -100, 120, 20, 400},
        {"editor axis, zero", true, false, ipstLinear, -100, 120, 0, 333},
        {"reversed", true, true, ipstLinear, -100, 120, -100, 400},
        {"vertical", false, false, ipstLinear, -100, 120, 20, 0},
        {"vertical reversed", false, true, ipstLinear, -100, 120, 20, 400},
        {"far beyond the end", true, false, ipstLinear, 0, 1, 1e6, 32000},
        {"far before the start", true, false, ipstLinear, 0, 1, -1e300, -32000},
        {"infinite", true, false, ipstLinear, 0, 1, kInf, 32000},
        {"not a number", true, false, ipstLinear, 0, 1, kNaN, 0},
        {"log decade", true, false, ipstLog10, 1, 999, 10, 133},
        {"log end", true, false, ipstLog10, 1, 999, 1000, 400},
        {"log value not above 0 counts as 1", true, false, ipstLog10, 1, 999, -5, 0},
        {"log far beyond", true, false, ipstLog10, 1, 999, 1e300, 40000},
        {"log not a number", true, false, ipstLog10, 1, 999, kNaN, 0},
    };
    // Traced on -100..20 over 400 pixels: 0 is at 100/120 × 400 = 333.3, rounded to 333, and
    // reversed or vertical scales swap the ends. Linear values far off are held at ±32000, and NaN
    // maps to 0. On log 1..1000 a decade is 400/3 pixels, so 10 is at 133. 1e300 is 300 decades,
    // 100 × 400 = 40000, past the ±32000 the linear cases are held at.
    for (const Case& c : cases) {
        auto axis = MakeAxis();
        axis->SetHorizontal(c.horizontal);
        axis->SetReverseScale(c.reverse);
        axis->SetScaleType(c.scale);
        axis->SetMinSpan(c.min, c.span);
        // Each scale is 400 pixels along the axis and 30 across.
        Place(*axis, canvas, c.horizontal ? Rect(0, 0, 400, 30) : Rect(0, 0, 30, 400));
        EXPECT_EQ(axis->PositionToPixels(c.value), c.pixel) << c.what;
    }
}

// Pixels round halves to the even neighbour on both sides of zero, at
// every size, and saturate beyond 64 bits.
TEST_F(AxisScaleTest, PixelRoundingTakesHalvesToEven) {
    using korvan::plot::SaturatedRound64;
    // Near 2^51 a double still has a half bit, so 2^51 - 0.5 sits between the odd 2^51 - 1 and the
    // even 2^51. Above 2^53 only even integers are exact, so 2^53 + 2 is exact.
    const double big = std::ldexp(1.0, 51), bigger = std::ldexp(1.0, 53);
    // 2.4999999999999996 lies just below 2.5 and -3.5000000000000004 just past -3.5, so neither is
    // a half. 1e300 and -infinity saturate to ±9.2e18, and NaN gives 0.
    const std::pair<double, std::int64_t> cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999999999999996, 2},
        {-3.5000000000000004, -4},
        {big - 0.5, std::int64_t(big)},
        {big + 1, std::int64_t(big) + 1},
        {-big - 1, -std::int64_t(big) - 1},
        {bigger + 2, std::int64_t(bigger) + 2},
        {1e300, std::int64_t(9.2e18)},
        {-kInf, -std::int64_t(9.2e18)},
        {kNaN, 0},
    };
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(SaturatedRound64(value), rounded) << value;
    // 0.125 of a unit is 0.5 pixel on 400 pixels for 100 units.
    auto axis = MakeAxis();
    axis->SetHorizontal(true);
    axis->SetMinSpan(0, 100);
    Place(*axis, canvas, Rect(0, 0, 400, 30));
    EXPECT_EQ(axis->PositionToPixels(0.125), 0);
    // 0.375 is 1.5 pixels, which rounds to the even 2.
    EXPECT_EQ(axis->PositionToPixels(0.375), 2);
}

TEST_F(AxisScaleTest, ZeroPixelScaleMapsEverythingToItsMiddle) {
    auto axis = MakeAxis();
    axis->SetHorizontal(true);
    // The rectangle runs from x 50 to 50, so the scale has no pixels: every value goes to 50, any
    // pixel to Min and any width to 0.
    Place(*axis, canvas, Rect(50, 0, 50, 30));
    EXPECT_EQ(axis->PositionToPixels(-1e9), 50);
    EXPECT_EQ(axis->PixelsToPosition(70), axis->Min());
    EXPECT_EQ(axis->WidthToPixels(1e9), 0);
}

TEST_F(AxisScaleTest, PixelsAndFractionsToValues) {
    struct Case {
        const char* what;
        bool horizontal, reverse;
        TiPlotScaleType scale;
        double pixels, position, fraction, fromFraction;
    };
    // Traced on -100..20 over 400 pixels, 0.3 units each: pixel 100 is -100 + 30 = -70 counted
    // from the left. It is -10 counted from the right end when reversed, or from the top when
    // vertical, since values grow upward. The fraction 0.25 gives -70 unless reversed, whether
    // horizontal or vertical.
    const Case cases[] = {
        {"linear", true, false, ipstLinear, 100, -70, 0.25, -70},
        {"linear reversed", true, true, ipstLinear, 100, -10, 0.25, -10},
        {"vertical", false, false, ipstLinear, 100, -10, 0.25, -70},
        {"vertical reversed", false, true, ipstLinear, 100, -70, 0.25, -10},
    };
    for (const Case& c : cases) {
        auto axis = MakeAxis();
        axis->SetHorizontal(c.horizontal);
        axis->SetReverseScale(c.reverse);
        axis->SetMinSpan(-100, 120);
        Place(*axis, canvas, c.horizontal ? Rect(0, 0, 400, 30) : Rect(0, 0, 30, 400));
        EXPECT_DOUBLE_EQ(axis->PixelsToPosition(c.pixels), c.position) << c.what;
        EXPECT_DOUBLE_EQ(axis->PercentToPosition(c.fraction), c.fromFraction) << c.what;
        EXPECT_DOUBLE_EQ(axis->PositionToPercent(c.fromFraction), c.fraction) << c.what;
    }
    auto log = MakeAxis();
    log->SetHorizontal(true);
    log->SetScaleType(ipstLog10);
    log->SetMinSpan(1, 999);
    // Over 300 pixels each of the three decades of 1..1000 takes 100 pixels, so pixel 100 is 10
    // and two thirds is 100; reversed, two thirds gives 10.
    Place(*log, canvas, Rect(0, 0, 300, 30));
    EXPECT_NEAR(log->PixelsToPosition(100), 10, 1e-9);
    EXPECT_NEAR(log->PercentToPosition(2.0 / 3), 100, 1e-9);
    log->SetReverseScale(true);
    EXPECT_NEAR(log->PercentToPosition(2.0 / 3), 10, 1e-9);
}

TEST_F(AxisScaleTest, WidthsAndPointsOnTheScale) {
    auto axis = MakeAxis();
    axis->SetHorizontal(true);
    axis->SetMinSpan(-100, 120);
    Place(*axis, canvas, Rect(0, 0, 400, 30));
    // 30 of 120 units on 400 pixels is 100 pixels; 20 is the last value on the scale, and 20.5
    // falls outside it.
    EXPECT_EQ(axis->WidthToPixels(30), 100);
    EXPECT_EQ(axis->MinPixels(), 0);
    EXPECT_EQ(axis->MaxPixels(), 400);
    EXPECT_TRUE(axis->ValueOnScale(20));
    EXPECT_FALSE(axis->ValueOnScale(20.5));
    // NaN must either be off the scale or map to pixel 0.
    EXPECT_FALSE(axis->ValueOnScale(kNaN) && axis->PositionToPixels(kNaN) != 0);
}

TEST_F(AxisScaleTest, ReferenceAxesAreLookedUpAcrossAndAlongAndForgotten) {
    auto x = MakeAxis<TiPlotXAxis>();
    auto y = MakeAxis<TiPlotYAxis>();
    auto x2 = MakeAxis<TiPlotXAxis>();
    x2->SetName("X-Axis 2");
    y->SetName("Y-Axis 1");
    // The host's name maps are where the axis looks names up; y and x2 are registered under the
    // names x refers to.
    host.yAxes["Y-Axis 1"] = y.get();
    host.xAxes["X-Axis 2"] = x2.get();
    x->SetCartesianChildRefAxisName("Y-Axis 1");
    x->SetAlignRefAxisName("X-Axis 2");
    EXPECT_EQ(x->GetCartesianRefAxis(), y.get());
    EXPECT_EQ(x->GetAlignRefAxis(), x2.get());
    y->SetName("Gain");
    // After y is renamed, the notice carries the new name into x's cartesian reference. x2 kept
    // its name, so its notice leaves the align name as it was.
    x->NotifyRename(y.get());
    EXPECT_EQ(x->CartesianChildRefAxisName(), "Gain");
    x->NotifyRename(x2.get());
    EXPECT_EQ(x->AlignRefAxisName(), "X-Axis 2");
    host.yAxes.clear();
    host.xAxes.clear();
    // With both axes gone from the host's maps and their removal announced, both references come
    // back null.
    x->NotifyRemove(y.get());
    x->NotifyRemove(x2.get());
    EXPECT_EQ(x->GetCartesianRefAxis(), nullptr);
    EXPECT_EQ(x->GetAlignRefAxis(), nullptr);
}

TEST_F(AxisScaleTest, AnotherSelectionDeselectsUnlessAxesAreJoinedWithShiftOrCtrl) {
    struct Case {
        bool otherIsAxis;
        TShiftState shift;
        bool staysSelected;
    };
    // Shift or Ctrl keeps the selection only when the other object is an axis; a plain selection
    // of another axis, or any selection of a non-axis, deselects.
    for (const Case& c : {Case{true, 0, false}, Case{true, ssShift, true}, Case{true, ssCtrl, true},
                          Case{false, ssShift, false}}) {
        auto axis = MakeAxis();
        auto otherAxis = MakeAxis();
        // An object that is not an axis, made on the same host and notifiers as the axes.
        auto otherThing =
            TiPlotObjectPtr<korvan::testing::TestLayoutObject>(new korvan::testing::TestLayoutObject(
                &host, master.change, master.insert, master.remove, master.rename));
        TiPlotObject* other = c.otherIsAxis ? static_cast<TiPlotObject*>(otherAxis.get()) : otherThing.get();
        axis->SetUserSelected(true);
        other->SetUserSelected(true);
        // The shift state is set on the axis before the focus notice arrives.
        axis->SetShiftState(c.shift);
        axis->NotifySetFocus(other);
        EXPECT_EQ(axis->UserSelected(), c.staysSelected) << c.otherIsAxis << " " << c.shift;
    }
}

} // namespace
