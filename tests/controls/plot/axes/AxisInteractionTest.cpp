// Axis interaction: drags, the wheel and the keys in scroll and zoom mode,
// scroll limits, tracking of new values with snaps and margins, resume
// values, fitting and the popup menu.

#include "platform/forms/Menus.h"
#include "platform/gfx/Canvas.h"
#include "platform/text/Exception.h"
#include "tests/controls/plot/axes/AxisTestSupport.h"
#include "tests/support/gui/GuiApplicationEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using korvan::testing::AxisFixture;

class AxisInteractionTest : public ::testing::Test, public AxisFixture {
protected:
    // In this file the canvas serves only CalcScaleRect and CalcTickList; at 400 by 400 it holds
    // the 200 by 40 draw rectangle every axis here gets.
    korvan::gfx::RecordingCanvas canvas{400, 400};

    // A horizontal axis 0..100 along x = 0..200.
    TiPlotObjectPtr<TiPlotXAxis> Axis(TiPlotAxisMode mode = ipamScroll) {
        auto axis = MakeAxis();
        axis->SetHorizontal(true);
        axis->SetMode(mode);
        axis->SetDrawRect(Rect(0, 0, 200, 40));
        // Computing the scale rectangle gives the axis its 2 pixels per unit, so the drag, wheel
        // point and ZoomToRect pixels below turn into values.
        axis->CalcScaleRect(canvas);
        // Setting up the axis raises events of its own; clearing them leaves each test with only
        // the events its own calls cause.
        host.events.clear();
        return axis;
    }
};

// A drag of 20 pixels is 10 units on this axis. In scroll mode the range follows the drag, so Min
// goes from 0 to -10. In zoom mode the span is divided by 10^0.025 about its middle 50: 100
// becomes about 94.41, so Min is about 2.80.
TEST_F(AxisInteractionTest, DraggingScrollsOrZoomsAndCtrlExchangesThem) {
    struct Case {
        TiPlotAxisMode mode;
        TShiftState shift;
        double min, span;
    };
    const double zoomed = 100 / std::pow(10.0, 0.025);
    // Ctrl swaps the two modes. The scroll-mode case with Ctrl expects the zoom result, and the
    // zoom-mode case with Ctrl expects the scroll result.
    for (const Case& c :
         {Case{ipamScroll, 0, -10, 100}, Case{ipamZoom, 0, 50 - zoomed / 2, zoomed},
          Case{ipamScroll, ssCtrl, 50 - zoomed / 2, zoomed}, Case{ipamZoom, ssCtrl, -10, 100}}) {
        auto axis = Axis(c.mode);
        TiHintData hint;
        axis->iMouseDown(mbLeft, c.shift, 100, 20, 0, 0, nullptr);
        axis->iMouseMove(hint, c.shift, 110, 20, 0, 0, false);
        axis->iMouseMove(hint, c.shift, 120, 20, 0, 0, false);
        axis->iMouseUp(mbLeft, c.shift, 120, 20, 0, 0, false, nullptr);
        EXPECT_NEAR(axis->Min(), c.min, 1e-9) << c.mode << " " << c.shift;
        EXPECT_NEAR(axis->Span(), c.span, 1e-9) << c.mode << " " << c.shift;
        // A drag turns tracking off, so later values no longer move the range.
        EXPECT_FALSE(axis->TrackingEnabled());
        ASSERT_GE(host.events.size(), 2u);
        // The release reports a click, then, last, a finished event whose text starts with the
        // range before the drag, 0,100.
        EXPECT_EQ(host.events[host.events.size() - 2], "click");
        EXPECT_EQ(host.events.back().rfind("finished 0,100>", 0), 0u) << host.events.back();
    }
}

TEST_F(AxisInteractionTest, WheelNotchesAndKeysStepOnce) {
    struct Case {
        const char* what;
        TiPlotAxisMode mode;
        int wheel;
        std::uint16_t key;
        double min, span;
    };
    // One wheel notch in zoom mode uses the same factor as the drag: the span becomes
    // 100/10^0.025, about 94.41, still centred on 50.
    const double notch = 100 / std::pow(10.0, 0.025);
    // Traced on 0..100 in scroll mode: a notch moves 5 whatever its size, since 360 and -1 each
    // give one step. Page Up moves a whole span, to Min 100, and Down a hundredth, to -1. In zoom
    // mode Page Up shrinks the span tenfold to 10 and Page Down grows it to 1000, both about 50,
    // so Min is 45 or -450.
    const Case cases[] = {
        {"wheel forward scrolls up 5 percent", ipamScroll, 360, 0, 5, 100},
        {"wheel back", ipamScroll, -1, 0, -5, 100},
        {"wheel zooms in", ipamZoom, 1, 0, 50 - notch / 2, notch},
        {"Page Up scrolls a span", ipamScroll, 0, 33, 100, 100},
        {"Down scrolls a hundredth", ipamScroll, 0, 40, -1, 100},
        {"Page Up zooms to a tenth", ipamZoom, 0, 33, 45, 10},
        {"Page Down zooms out tenfold", ipamZoom, 0, 34, -450, 1000},
        {"other keys move nothing", ipamScroll, 0, 'A', 0, 100},
    };
    for (const Case& c : cases) {
        auto axis = Axis(c.mode);
        if (c.wheel != 0) {
            EXPECT_TRUE(axis->iMouseWheel(c.wheel, 0, Point(100, 20))) << c.what;
        } else {
            // iKeyDown is given a local variable rather than the const case member.
            std::uint16_t key = c.key;
            axis->iKeyDown(key, 0, nullptr);
        }
        EXPECT_NEAR(axis->Min(), c.min, 1e-9) << c.what;
        EXPECT_NEAR(axis->Span(), c.span, 1e-9) << c.what;
        // Wheel and keys alike turn tracking off.
        EXPECT_FALSE(axis->TrackingEnabled()) << c.what;
    }
    // A key raises the finished event once, the wheel none.
    auto axis = Axis();
    std::uint16_t pageUp = 33;
    axis->iKeyDown(pageUp, ssCtrl, nullptr);
    axis->iMouseWheel(1, 0, Point(100, 20));
    int finished = 0;
    for (const std::string& e : host.events)
        finished += e.rfind("finished", 0) == 0;
    EXPECT_EQ(finished, 1);
}

TEST_F(AxisInteractionTest, ScrollingStaysWithinItsLimits) {
    struct Case {
        int wheel;
        double startMin, min;
    };
    for (const Case& c : {Case{-1, -1, 0}, Case{1, 79, 80}, Case{1, 40, 41}}) {
        auto axis = Axis();
        // With scroll limits on, a span of 20 is kept within 0..100. From -1 a step back would
        // reach -2 and stops at 0. From 79 a step of 5 percent of 20, which is 1, lands on 80 with
        // the end at 100. From 40 the same step is free and gives 41.
        axis->SetScrollMinMaxEnabled(true);
        axis->SetMinSpan(c.startMin, 20);
        axis->iMouseWheel(c.wheel, 0, Point(100, 20));
        EXPECT_DOUBLE_EQ(axis->Min(), c.min) << c.startMin;
        EXPECT_DOUBLE_EQ(axis->Span(), 20);
    }
}

TEST_F(AxisInteractionTest, TrackingStyles) {
    struct Case {
        TiPlotTrackingStyle style;
        std::vector<double> values;
        double compressMax;
        double min, span;
    };
    // Traced from 0..100: smooth scroll puts 130 at the top, so Min is 30, and page scroll moves a
    // whole span, to 100 or to -100. ScaleMax stretches to 0..130. ScaleMin and ExpandMinMax
    // stretch to -10..100, while ScaleMinMax keeps the span 100 from -10. With a compress max of
    // 200 the span stretches to 150 and then 260, and 270 brings it back to 200 ending at 270.
    const Case cases[] = {
        {iptsScrollSmooth, {130}, 0, 30, 100},       {iptsScrollPage, {130}, 0, 100, 100},
        {iptsScrollPage, {-10}, 0, -100, 100},       {iptsScaleMax, {130}, 0, 0, 130},
        {iptsScaleMin, {-10}, 0, -10, 110},          {iptsScaleMinMax, {-10}, 0, -10, 100},
        {iptsExpandMinMax, {-10}, 0, -10, 110},      {iptsScrollSmooth, {150}, 200, 0, 150},
        {iptsScrollSmooth, {150, 260}, 200, 0, 260}, {iptsScrollSmooth, {150, 260, 270}, 200, 70, 200},
    };
    for (const Case& c : cases) {
        auto axis = Axis();
        // With no first-value alignment the value 50 below leaves 0..100 as it is, so each case
        // starts from that range.
        axis->SetTrackingAlignFirstStyle(ipafsNone);
        axis->SetTrackingStyle(c.style);
        // A compress max of 0 is given to every case but the last three.
        axis->SetTrackingScrollCompressMax(c.compressMax);
        axis->NewTrackingData(50); // the first value aligns nothing
        for (double v : c.values)
            axis->NewTrackingData(v);
        EXPECT_DOUBLE_EQ(axis->Min(), c.min) << c.style << " " << c.values.back();
        EXPECT_DOUBLE_EQ(axis->Span(), c.span) << c.style << " " << c.values.back();
    }
}

// A value past the end of a scaling axis stretches its span: one change
// notice, the span event and the pair's event, as a range change from
// outside gives; on a log axis too.
TEST_F(AxisInteractionTest, AValuePastTheEndStretchesTheSpanWithItsEvents) {
    for (const bool log : {false, true}) {
        auto axis = Axis();
        // On the log axis Min is 1, so the range starts above zero. 151 then ends it 150 above 1,
        // the same span that 150 gives from 0 on the linear axis.
        if (log)
            axis->SetMinSpan(1, 100);
        axis->SetScaleType(log ? ipstLog10 : ipstLinear);
        axis->SetTrackingStyle(iptsScaleMinMax);
        axis->SetTrackingAlignFirstStyle(ipafsNone);
        axis->NewTrackingData(50); // the first value aligns nothing
        // Only the events of the stretching value are compared, in order: the span event, then the
        // pair's event.
        host.events.clear();
        // Change notices are counted on master; the stretch must add exactly one.
        const int changes = master.changes;
        axis->NewTrackingData(log ? 151 : 150);
        // Compared exactly, so the span must come out as 150 on the log scale too.
        EXPECT_EQ(axis->Span(), 150) << log;
        const std::string min = log ? "1" : "0";
        EXPECT_EQ(host.events,
                  (std::vector<std::string>{"span 100>150", "minspan " + min + ",100>" + min + ",150"}))
            << log;
        EXPECT_EQ(master.changes, changes + 1) << log;
    }
}

TEST_F(AxisInteractionTest, FirstValuesSnapsAndMargins) {
    struct Case {
        const char* what;
        TiPlotAlignFirstStyle align;
        TiPlotTrackingIncrementStyle snap;
        double startMin, startSpan, minMargin, maxMargin;
        std::vector<double> values;
        double min, span;
    };
    // Traced: auto alignment moves Min to 140 for 140, and max alignment puts 140 at the top,
    // giving Min 40. 3..97 snapped outward to majors of 20 by the values 0 and 50 becomes 0..100.
    // -3..40 with 0 and 10 snaps Min down to -20 and keeps 40, so the span is 60. With margins of
    // 10 on a span of 100, 95 lifts the end to 105, and 5 shifts the range down to -5..95.
    const Case cases[] = {
        {"auto inside changes nothing", ipafsAuto, iptisMinimum, 0, 100, 0, 0, {40}, 0, 100},
        {"auto outside moves min", ipafsAuto, iptisMinimum, 0, 100, 0, 0, {140}, 140, 100},
        {"max puts the value at the top", ipafsMax, iptisMinimum, 0, 100, 0, 0, {140}, 40, 100},
        {"snap outward to majors", ipafsNone, iptisMajor, 3, 94, 0, 0, {0, 50}, 0, 100},
        {"snap a negative min down", ipafsNone, iptisMajor, -3, 43, 0, 0, {0, 10}, -20, 60},
        {"upper margin grows the span", ipafsNone, iptisMinimum, 0, 100, 0, 10, {0, 95}, 0, 105},
        {"lower margin shifts the range", ipafsNone, iptisMinimum, 0, 100, 10, 0, {0, 5}, -5, 100},
    };
    for (const Case& c : cases) {
        auto axis = Axis();
        // Snapping works to the major increment, so 20 is asked for, labels are hidden and the
        // tick list is computed, and MajorIncrement is checked to be 20 before each case runs.
        axis->SetDesiredIncrement(20);
        axis->SetLabelsVisible(false);
        axis->CalcTickList(canvas);
        ASSERT_DOUBLE_EQ(axis->MajorIncrement(), 20);
        axis->SetMinSpan(c.startMin, c.startSpan);
        axis->SetTrackingStyle(iptsScaleMinMax);
        axis->SetTrackingAlignFirstStyle(c.align);
        axis->SetTrackingIncrementStyle(c.snap);
        axis->SetTrackingMinMargin(c.minMargin);
        axis->SetTrackingMaxMargin(c.maxMargin);
        for (double v : c.values)
            axis->NewTrackingData(v);
        EXPECT_DOUBLE_EQ(axis->Min(), c.min) << c.what;
        EXPECT_DOUBLE_EQ(axis->Span(), c.span) << c.what;
    }
}

// A tracking setting changed while values come in acts on the next value
// inside the range.
TEST_F(AxisInteractionTest, TrackingSettingsActFromTheNextValue) {
    struct Case {
        const char* what;
        std::function<void(TiPlotAxis&)> set;
        double value, min, span;
    };
    // Traced on 0..100: a max margin of 10 makes 95 stretch the top to 105. A min margin of 10
    // makes 5 shift the range to -5..95. A span minimum of 200 widens the range about 50 to
    // -50..150.
    const Case cases[] = {
        {"max margin", [](TiPlotAxis& a) { a.SetTrackingMaxMargin(10); }, 95, 0, 105},
        {"min margin", [](TiPlotAxis& a) { a.SetTrackingMinMargin(10); }, 5, -5, 100},
        {"span minimum", [](TiPlotAxis& a) { a.SetTrackingSpanMinimum(200); }, 50, -50, 200},
    };
    for (const Case& c : cases) {
        auto axis = Axis();
        axis->SetTrackingAlignFirstStyle(ipafsNone);
        axis->NewTrackingData(50); // the first value aligns nothing
        // 60 lies inside 0..100 and raises no event, so the setting changes while values keep
        // coming and no earlier value has moved the range.
        axis->NewTrackingData(60); // inside: nothing
        ASSERT_TRUE(host.events.empty()) << c.what;
        c.set(*axis);
        axis->NewTrackingData(c.value);
        EXPECT_DOUBLE_EQ(axis->Min(), c.min) << c.what;
        EXPECT_DOUBLE_EQ(axis->Span(), c.span) << c.what;
    }
}

// A value inside the range leaves it alone only where nothing else acts on
// it: a span minimum still widens it and a log axis below zero is still
// lifted; a scroll or scale style keeps it as it is.
TEST_F(AxisInteractionTest, ValuesInsideTheRange) {
    struct Case {
        const char* what;
        TiPlotTrackingStyle style;
        double spanMinimum;
        bool log;
        double min, span;
        bool moved;
    };
    const Case cases[] = {
        {"scale keeps the range", iptsScaleMinMax, 0, false, 0, 100, false},
        {"scroll keeps the range", iptsScrollSmooth, 0, false, 0, 100, false},
        {"expand keeps the range", iptsExpandMinMax, 0, false, 0, 100, false},
        {"a span minimum still widens", iptsScaleMinMax, 200, false, -50, 200, true},
        {"a log axis below zero is lifted", iptsScaleMinMax, 0, true, 1, 100, true},
    };
    for (const Case& c : cases) {
        auto axis = Axis();
        axis->SetTrackingAlignFirstStyle(ipafsNone);
        axis->SetTrackingStyle(c.style);
        axis->SetTrackingSpanMinimum(c.spanMinimum);
        if (c.log) {
            axis->SetScaleType(ipstLog10);
            // Min is asked to be 0 after the switch to log; after the value 40 the case expects
            // the range 1..101 and events.
            axis->SetMin(0);
        }
        axis->NewTrackingData(50); // the first value aligns nothing
        host.events.clear();
        axis->NewTrackingData(40);
        EXPECT_DOUBLE_EQ(axis->Min(), c.min) << c.what;
        EXPECT_DOUBLE_EQ(axis->Span(), c.span) << c.what;
        // Whether the value 40 raised any event tells a moved range from a kept one.
        EXPECT_EQ(!host.events.empty(), c.moved) << c.what;
    }
}

TEST_F(AxisInteractionTest, ResumeRestoresTheRangeAndTheMenuOffersIt) {
    auto axis = Axis();
    TPopupMenu menu(nullptr);
    // A fresh axis offers four items, and Update Resume Values stays disabled until the range has
    // moved away from the one to resume.
    axis->PreparePopupMenu(&menu);
    ASSERT_EQ(menu.Items()->Count(), 4);
    EXPECT_EQ(menu.Items()->Items(0)->Caption(), "Tracking Enabled");
    EXPECT_TRUE(menu.Items()->Items(0)->Checked());
    EXPECT_EQ(menu.Items()->Items(1)->Caption(), "Update Resume Values");
    EXPECT_FALSE(menu.Items()->Items(1)->Enabled());
    EXPECT_EQ(menu.Items()->Items(2)->Caption(), "Zoom to Fit");
    EXPECT_EQ(menu.Items()->Items(3)->Caption(), "Edit...");

    axis->iMouseWheel(1, 0, Point(100, 20)); // tracking off, range 0..100 kept
    EXPECT_DOUBLE_EQ(axis->Min(), 5);
    axis->PreparePopupMenu(&menu);
    EXPECT_TRUE(menu.Items()->Items(1)->Enabled());
    menu.Items()->Items(0)->Click(); // tracking on: back to 0..100
    EXPECT_TRUE(axis->TrackingEnabled());
    EXPECT_DOUBLE_EQ(axis->Min(), 0);
}

TEST_F(AxisInteractionTest, ZoomingAndFitting) {
    auto axis = Axis();
    // Zoom by 0 throws and leaves the span at 100.
    EXPECT_THROW(axis->Zoom(0), Exception);
    EXPECT_DOUBLE_EQ(axis->Span(), 100);
    // Zoom(2) doubles the span about the middle 50: 0..100 becomes -50..150.
    axis->Zoom(2);
    EXPECT_DOUBLE_EQ(axis->Min(), -50);
    EXPECT_DOUBLE_EQ(axis->Span(), 200);
    // On -50..150 over 200 pixels one pixel is one unit, so pixels 50..150 are the values 0..100.
    axis->ZoomToRect(Rect(50, 0, 150, 40));
    EXPECT_DOUBLE_EQ(axis->Min(), 0);
    EXPECT_DOUBLE_EQ(axis->Span(), 100);
    host.channelRanges = {{-20, 10}, {5, 60}};
    host.runningRanges = {{-30, 70}};
    axis->SetTrackingMinMargin(1);
    // Fitting joins the channels' ranges, -20..10 and 5..60, to -20..60. The min margin of 1 moves
    // Min to -21 while the top stays at 60, giving a span of 81.
    axis->ZoomToFit();
    EXPECT_DOUBLE_EQ(axis->Min(), -21);
    EXPECT_DOUBLE_EQ(axis->Span(), 81);
    // The fast fit uses the running range -30..70 instead; with the margin, Min is -31.
    axis->ZoomToFitFast();
    EXPECT_DOUBLE_EQ(axis->Min(), -31);
    host.channelRanges = {{4, 4}}; // all equal: left alone
    axis->ZoomToFit();
    EXPECT_DOUBLE_EQ(axis->Min(), -31);
}

TEST_F(AxisInteractionTest, CursorFollowsTheModeAndThePlotMayReplaceIt) {
    auto axis = Axis();
    // Scroll mode shows a hand and zoom mode a resize cursor along the axis; a cursor set on the
    // host wins over both.
    EXPECT_EQ(axis->GetMouseCursor(Point(0, 0)), crHandPoint);
    axis->SetMode(ipamZoom);
    EXPECT_EQ(axis->GetMouseCursor(Point(0, 0)), crSizeWE);
    axis->SetHorizontal(false);
    EXPECT_EQ(axis->GetMouseCursor(Point(0, 0)), crSizeNS);
    host.cursorOverride = crCross;
    EXPECT_EQ(axis->GetMouseCursor(Point(0, 0)), crCross);
}

} // namespace
