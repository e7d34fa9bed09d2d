// Data cursors: defaults and streaming, the pointers of each style on both
// plots, pointers and hint on the recording canvas, dragging, keys,
// snapping to data points and the interpolated Y lookup.

#include "controls/plot/objects/PlotDataCursor.h"
#include "controls/plot/plots/PlotClasses.h"
#include "controls/plot/plots/StripChartPlot.h"
#include "controls/plot/plots/XYPlot.h"
#include "platform/forms/FormText.h"
#include "platform/forms/Menus.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/gfx/Canvas.h"
#include "tests/controls/plot/objects/OverlayTestSupport.h"
#include "tests/support/gui/GuiApplicationEnvironment.h"

#include <gtest/gtest.h>

namespace {

TiPlotDataCursor* CursorOf(TiPlotComponent& plot, int index = 0) {
    return static_cast<TiPlotDataCursor*>(plot.KindObject(korvan::plot::kind::DataCursor, index));
}

// Fixture: a prepared strip chart whose channel 0 has eleven points, with its first cursor made
// visible and the layout computed, so view is the data rectangle that the pixel helpers and the
// drawn pointers share.
class PlotDataCursorTest : public ::testing::Test {
protected:
    PlotDataCursorTest() {
        korvan::testing::PrepareOverlayPlot(strip);
        // Casts with static_cast, so the caller relies on the DataCursor slot at that index
        // holding a TiPlotDataCursor. Index 0 is the cursor each new plot already has.
        for (int i = 0; i <= 10; ++i)
            strip.Channel(0)->AddXY(i * 10, i * i);
        cursor = CursorOf(strip);
        cursor->SetVisible(true);
        // The layout has to be recalculated before DataViewRect is read. Otherwise view would not
        // match where the cursor draws.
        strip.ReCalcLayout();
        view = strip.DataViewRect();
    }
    // Turns a pointer position in percent of the data view into a pixel X through the plot itself,
    // so expectations round the same way the cursor does.
    int PointerX(double percent) {
        int x = 0;
        strip.DataViewPercentToPixelsX(percent, x);
        return x;
    }
    // Clears the canvas, draws only the cursor, and returns the calls with the given name. The
    // full recording stays on canvas, so tests can ask it for other call names afterwards.
    std::vector<korvan::gfx::DrawCall> Drawn(const std::string& op) {
        canvas.Clear();
        cursor->Draw(canvas, clBlack);
        return canvas.CallsNamed(op);
    }
    void Key(std::uint16_t key, TShiftState shift = 0) { cursor->iKeyDown(key, shift, nullptr); }

    TiPlot strip{nullptr};
    TiPlotDataCursor* cursor = nullptr;
    TRect view{};
    korvan::gfx::RecordingCanvas canvas{500, 300};
};

// Uses a fresh plot rather than the fixture's, so the cursor every plot creates is seen with its
// untouched defaults.
TEST_F(PlotDataCursorTest, ThePlotsCursorHasItsDefaultsAndStreams) {
    TiPlot plot(nullptr);
    ASSERT_EQ(plot.DataCursorCount(), 1);
    TiPlotDataCursor* made = CursorOf(plot);
    EXPECT_EQ(made->Name(), "Cursor 1");
    EXPECT_EQ(made->ChannelName(), "Channel 1");
    EXPECT_FALSE(made->Visible());
    EXPECT_TRUE(made->Enabled());
    EXPECT_EQ(made->Style(), ipcsValueXY);
    EXPECT_EQ(made->Color(), clYellow);
    EXPECT_TRUE(made->UseChannelColor());
    EXPECT_EQ(made->Pointer1Position(), 50);
    EXPECT_EQ(made->Pointer2Position(), 60);
    EXPECT_EQ(made->HintPosition(), 50);
    EXPECT_EQ(made->HintOrientationSide(), iosBottomRight);
    EXPECT_EQ(made->MenuItemCaption(ipcsDeltaY), "Peak-Peak");
    EXPECT_EQ(made->MenuItemCaption(ipcsInverseDeltaX), "Frequency");
    // Positions are clamped to 0..100: 150 reads back as 100 and -3 reads back as 0.
    made->SetPointer1Position(150);
    EXPECT_EQ(made->Pointer1Position(), 100);
    made->SetPointer1Position(-3);
    EXPECT_EQ(made->Pointer1Position(), 0);

    korvan::plot::RegisterPlotClasses();
    plot.SetName("Plot1");
    // (A position of 0 is not written and reads back as the constructor's.)
    made->SetPointer1Position(12.5);
    made->SetStyle(ipcsDeltaX);
    made->SetMenuItemCaptionDeltaX("Width");
    made->SetHintPosition(20);
    // The text is read into a second plot and written again. Getting the same text shows that the
    // read kept every streamed value.
    const std::string text = korvan::forms::WriteComponentText(&plot);
    TiPlot read(nullptr);
    korvan::forms::ReadComponentText(text, &read);
    ASSERT_EQ(read.DataCursorCount(), 1) << text;
    EXPECT_EQ(CursorOf(read)->Style(), ipcsDeltaX);
    EXPECT_EQ(CursorOf(read)->MenuItemCaption(ipcsDeltaX), "Width");
    EXPECT_EQ(CursorOf(read)->Pointer1Position(), 12.5);
    EXPECT_EQ(korvan::forms::WriteComponentText(&read), text);
}

// Each row gives a style, the plot type (xy true for the XY plot, false for the fixture's strip
// chart), which pointers show, and the expected orientations.
TEST_F(PlotDataCursorTest, EachStyleChoosesItsPointersOnBothPlots) {
    struct Case {
        TiPlotDataCursorStyle style;
        bool xy;
        bool p1, p2;
        TiOrientation o1, o2, hint;
    };
    const Case cases[] = {
        {ipcsValueXY, true, true, true, ioVertical, ioHorizontal, ioVertical},
        {ipcsValueX, true, true, false, ioVertical, ioHorizontal, ioVertical},
        {ipcsValueY, true, false, true, ioVertical, ioHorizontal, ioHorizontal},
        {ipcsValueY, false, true, false, ioVertical, ioHorizontal, ioVertical},
        {ipcsValueXY, false, true, false, ioVertical, ioHorizontal, ioVertical},
        {ipcsDeltaX, false, true, true, ioVertical, ioVertical, ioVertical},
        {ipcsDeltaY, true, true, true, ioHorizontal, ioHorizontal, ioHorizontal},
        {ipcsInverseDeltaX, true, true, true, ioVertical, ioVertical, ioVertical},
    };
    TiXYPlot xy(nullptr);
    for (const Case& c : cases) {
        TiPlotDataCursor* subject = c.xy ? CursorOf(xy) : cursor;
        // Switching to some other style first makes the second SetStyle a real change, so the
        // pointer settings are recomputed even when the cursor already had c.style.
        subject->SetStyle(c.style == ipcsValueXY ? ipcsDeltaY : ipcsValueXY);
        subject->SetStyle(c.style);
        EXPECT_EQ(subject->Pointer1Show(), c.p1) << c.style << c.xy;
        EXPECT_EQ(subject->Pointer2Show(), c.p2) << c.style << c.xy;
        // Orientation is only checked for pointers the style shows.
        if (c.p1) {
            EXPECT_EQ(subject->Pointer1Orientation(), c.o1) << c.style << c.xy;
        }
        if (c.p2) {
            EXPECT_EQ(subject->Pointer2Orientation(), c.o2) << c.style << c.xy;
        }
        EXPECT_EQ(subject->HintOrientation(), c.hint) << c.style << c.xy;
    }
    // With the XY axes reversed, the horizontal pointer and hint of DeltaY turn vertical.
    cursor->SetStyle(ipcsDeltaY);
    cursor->SetXYAxesReversed(true);
    EXPECT_EQ(cursor->Pointer1Orientation(), ioVertical);
    EXPECT_EQ(cursor->HintOrientation(), ioVertical);
}

TEST_F(PlotDataCursorTest, PointersAndHintAreDrawnWithTheChannelsValues) {
    strip.Channel(0)->SetColor(clLime);
    cursor->SetPointer1Position(50);
    const auto lines = Drawn("LineTo");
    ASSERT_FALSE(lines.empty());
    // Pointer 1 at 50 percent is a vertical line from the top to the bottom of the data view. It
    // is drawn in the channel's colour because UseChannelColor is on by default.
    EXPECT_EQ(lines[0].Args, (std::vector<int>{PointerX(50), view.Top, PointerX(50), view.Bottom}));
    EXPECT_EQ(lines[0].PenColor, clLime);
    // The pointer's hit rectangle runs from 5 pixels left of its line to 6 pixels right of it,
    // over the full view height.
    EXPECT_EQ(cursor->Pointer1Rect(), (TRect{PointerX(50) - 5, view.Top, PointerX(50) + 6, view.Bottom}));
    EXPECT_NEAR(cursor->ValueX(), strip.XAxis(0)->PixelsToPosition(PointerX(50)), 1e-9);
    EXPECT_EQ(cursor->Status(), ipdpsValid);
    // The last text is the hint's (the first one measures it).
    const auto texts = canvas.CallsNamed("DrawText");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().Text, cursor->CursorDisplayText());
    EXPECT_EQ(texts.back().FontColor, clInfoText);
    EXPECT_TRUE(cursor->HintShowing());
    // With the default bottom-right side, the hint starts 5 pixels right of the pointer.
    EXPECT_EQ(cursor->HintRect().Left, PointerX(50) + 5);

    // Near the right edge the hint goes to the pointer's left.
    cursor->SetPointer1Position(99);
    // Drawing is what places the hint; the returned Rectangle calls are not needed here.
    Drawn("Rectangle");
    EXPECT_EQ(cursor->HintOrientationSide(), iosTopLeft);
    EXPECT_EQ(cursor->HintRect().Right, PointerX(99) - 5);

    // A channel name that matches no channel still draws a hint, with the text "No Channel".
    cursor->SetChannelName("Missing");
    ASSERT_FALSE(Drawn("DrawText").empty());
    EXPECT_EQ(canvas.CallsNamed("DrawText").back().Text, "No Channel");
    cursor->SetChannelName(TiPlotDataCursor::AllChannels);
    EXPECT_TRUE(Drawn("Rectangle").empty()) << "no hint for every channel";
    EXPECT_FALSE(cursor->HintShowing());
    // An invisible cursor records no calls at all.
    cursor->SetVisible(false);
    EXPECT_TRUE(Drawn("LineTo").empty());
}

TEST_F(PlotDataCursorTest, DraggingAPointerMeasuresWhereItIsReleased) {
    std::vector<int> changes;
    strip.OnDataCursorChange = [&](int index) { changes.push_back(index); };
    int clicks = 0;
    strip.DataCursorEvents.OnClick = [&](int) { ++clicks; };
    cursor->SetPointer1Position(50);
    Drawn("LineTo");
    // The vertical midpoint of the view keeps the mouse inside the pointer's hit rectangle.
    const int y = (view.Top + view.Bottom) / 2;
    EXPECT_EQ(cursor->GetMouseCursor({PointerX(50), y}), crHandPoint);
    // The press lands 2 pixels right of the line, inside the hit rectangle, and the release is 100
    // pixels further left. The pointer keeps the grab offset, so it ends 100 pixels left of
    // PointerX(50).
    korvan::testing::Drag(*cursor, {PointerX(50) + 2, y}, {PointerX(50) + 2 - 100, y});
    // Pixel offset from view.Left scaled to percent of the view width. For instance, with
    // view.Left 50, a width of 400 and the pointer at pixel 250, this gives (150 - 50) * 100 / 400
    // = 25.
    const double expected = (PointerX(50) - 100 - view.Left) * 100.0 / view.Width();
    EXPECT_NEAR(cursor->Pointer1Position(), expected, 1e-9);
    EXPECT_FALSE(changes.empty());
    EXPECT_NEAR(cursor->ValueX(), strip.XAxis(0)->PixelsToPosition(PointerX(cursor->Pointer1Position())),
                1e-9);
    // A click is only counted when the release falls where the pointer was last drawn.
    EXPECT_EQ(clicks, 0) << "released away from where the pointer was drawn";
    // The redraw moves the pointer's drawn position to where it now is, so the zero-length drag
    // below lands on it and counts as a click.
    Drawn("LineTo");
    const int at = PointerX(cursor->Pointer1Position());
    korvan::testing::Drag(*cursor, {at, y}, {at, y});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PlotDataCursorTest, KeysMoveThePointersByPixelsAndToTheEnds) {
    cursor->SetStyle(ipcsValueX);
    cursor->SetPointer1Position(50);
    Drawn("LineTo");
    // One pixel expressed in percent of the view width.
    const double pixel = 100.0 / view.Width();
    Key(VK_RIGHT);
    EXPECT_NEAR(cursor->Pointer1Position(), 50 + pixel, 1e-9);
    // Page Up moves five pixels, which together with the earlier Right makes six.
    Key(VK_PRIOR);
    EXPECT_NEAR(cursor->Pointer1Position(), 50 + 6 * pixel, 1e-9);
    const double hint = cursor->HintPosition();
    Key(VK_UP);
    EXPECT_GT(cursor->HintPosition(), hint) << "the hint slides up a vertical pointer";
    // End jumps to 100, and a further Right stays clamped there. Home jumps to 0.
    Key(VK_END);
    EXPECT_EQ(cursor->Pointer1Position(), 100);
    Key(VK_RIGHT);
    EXPECT_EQ(cursor->Pointer1Position(), 100);
    Key(VK_HOME);
    EXPECT_EQ(cursor->Pointer1Position(), 0);
    // Ctrl sends the key to pointer 2. In the ValueX style pointer 2 is hidden, so its position
    // stays at the default 60.
    Key(VK_END, ssCtrl);
    EXPECT_EQ(cursor->Pointer2Position(), 60) << "no second pointer in this style";
    cursor->SetStyle(ipcsDeltaX);
    Key(VK_END, ssCtrl);
    EXPECT_EQ(cursor->Pointer2Position(), 100);
}

TEST_F(PlotDataCursorTest, SnappingPutsAReleasedPointerOnTheNearestPoint) {
    cursor->SetSnapToDataPoint(true);
    cursor->SetPointer1Position(50);
    Drawn("LineTo");
    const int y = (view.Top + view.Bottom) / 2;
    // A release at X = 33 is nearest to the point at X = 30, which is index 3.
    const int target = strip.XAxis(0)->PositionToPixels(33);
    korvan::testing::Drag(*cursor, {PointerX(50), y}, {target, y});
    EXPECT_NEAR(cursor->Pointer1Position(), strip.XAxis(0)->PositionToPercent(30) * 100, 1e-9);
    EXPECT_EQ(cursor->SnapToIndexData(), 3);
    // With snapping on, Right steps to the next data point instead of one pixel, and End steps to
    // the last index.
    Key(VK_RIGHT);
    EXPECT_EQ(cursor->SnapToIndexData(), 4);
    Key(VK_END);
    EXPECT_EQ(cursor->SnapToIndexData(), 10);

    // Among every channel the closest point wins.
    strip.AddChannel();
    strip.Channel(1)->AddXY(57, 1);
    cursor->SetChannelName(TiPlotDataCursor::AllChannels);
    cursor->SetPointer1Position(strip.XAxis(0)->PositionToPercent(56) * 100);
    cursor->SetPointer2Position(strip.XAxis(0)->PositionToPercent(89) * 100);
    cursor->DoSnapToDataPoint();
    EXPECT_NEAR(cursor->Pointer1Position(), strip.XAxis(0)->PositionToPercent(57) * 100, 1e-9);
    EXPECT_NEAR(cursor->Pointer2Position(), strip.XAxis(0)->PositionToPercent(90) * 100, 1e-9);
    EXPECT_EQ(cursor->SnapToIndexChannel(), 0) << "the last snap was pointer 2's";
}

TEST_F(PlotDataCursorTest, ThePopupMenuOffersChannelsStylesOptionsAndSnapping) {
    TPopupMenu menu(nullptr);
    cursor->PreparePopupMenu(&menu);
    std::vector<std::string> captions;
    for (int i = 0; i < menu.Items()->Count(); ++i)
        captions.push_back(menu.Items()->Items(i)->Caption());
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Channel", "Style", "Options", "Snap to Data-Point", "Edit..."}));
    // The channel submenu holds <All> followed by each channel. The single channel's entry is
    // checked because the cursor uses Channel 1.
    TMenuItem* channels = menu.Items()->Items(0);
    ASSERT_EQ(channels->Count(), 2);
    EXPECT_EQ(channels->Items(0)->Caption(), "<All>");
    EXPECT_TRUE(channels->Items(1)->Checked());
    // OnClick is called directly with the item as sender, as the menu would call it.
    channels->Items(0)->OnClick(channels->Items(0));
    EXPECT_EQ(cursor->ChannelName(), TiPlotDataCursor::AllChannels);
    TMenuItem* styles = menu.Items()->Items(1);
    // There are six style entries: index 3 is captioned "Period" and index 4 selects DeltaY.
    ASSERT_EQ(styles->Count(), 6);
    EXPECT_EQ(styles->Items(3)->Caption(), "Period");
    styles->Items(4)->OnClick(styles->Items(4));
    EXPECT_EQ(cursor->Style(), ipcsDeltaY);

    // The same menu is prepared again and ends up with 4 items, not 9, so its items are replaced
    // rather than added to.
    TiXYPlot xy(nullptr);
    CursorOf(xy)->PreparePopupMenu(&menu);
    EXPECT_EQ(menu.Items()->Count(), 4) << "no snapping on an XY plot";
}

TEST_F(PlotDataCursorTest, TheInterpolatedLookupLeavesCursorAndAxisAsTheyWere) {
    cursor->SetVisible(false);
    cursor->SetStyle(ipcsDeltaX);
    // These settings are checked after the lookup to show it restored them.
    cursor->SetPointer1Position(12);
    double y = -1;
    // X = 45 lies between (40, 16) and (50, 25); straight-line interpolation gives 20.5, checked
    // with a tolerance of 2.
    EXPECT_EQ(cursor->GetInterpolatedYValue("Channel 1", 45, y), ipdpsValid);
    EXPECT_NEAR(y, 0.5 * (16 + 25), 2.0);
    EXPECT_FALSE(cursor->Visible());
    EXPECT_EQ(cursor->Style(), ipcsDeltaX);
    EXPECT_EQ(cursor->ChannelName(), "Channel 1");
    EXPECT_EQ(cursor->Pointer1Position(), 12);
    EXPECT_EQ(strip.XAxis(0)->Min(), 0);
    // An unknown channel returns ipdpsNull and overwrites y with 0.
    EXPECT_EQ(cursor->GetInterpolatedYValue("Nothing", 45, y), ipdpsNull);
    EXPECT_EQ(y, 0);
}

// The lookup moves the X axis and back, in either lookup mode; the plot's
// axis events hear of neither move, and afterwards they are heard again.
TEST_F(PlotDataCursorTest, TheInterpolatedLookupRaisesNoAxisEvents) {
    // Records each X axis event by name; any entry during a lookup means an event got through.
    std::vector<std::string> events;
    strip.OnXAxisMinChange = [&](int, double, double) { events.push_back("min"); };
    strip.OnXAxisSpanChange = [&](int, double, double) { events.push_back("span"); };
    strip.OnXAxisMinSpanChange = [&](int, double, double, double, double) { events.push_back("min span"); };
    for (bool cached : {false, true}) {
        SCOPED_TRACE(cached);
        cursor->SetUseCachedInterpolatedData(cached);
        double y = -1;
        EXPECT_EQ(cursor->GetInterpolatedYValue("Channel 1", 45, y), ipdpsValid);
        // gtest only evaluates the streamed message on failure, so front() is never called on an
        // empty vector.
        EXPECT_TRUE(events.empty()) << events.front();
        EXPECT_EQ(strip.XAxis(0)->Min(), 0);
        // The block flag is off again after the lookup, so later changes are reported.
        EXPECT_FALSE(strip.XAxis(0)->BlockMinSpanEvents());
    }
    // A real SetMin afterwards raises the min event and then the min-span event, showing the
    // events were unblocked.
    strip.XAxis(0)->SetMin(5);
    EXPECT_EQ(events, (std::vector<std::string>{"min", "min span"}));
}

} // namespace
