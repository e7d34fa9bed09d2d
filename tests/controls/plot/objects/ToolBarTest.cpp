// The toolbar: its settings and their stream, its buttons clicked with the
// mouse (groups, tracking, zoom, output buttons), the plot's two events and
// the cancel path, and how it draws its row of buttons.

#include "controls/plot/master/MasterManager.h"
#include "controls/plot/objects/PlotToolBar.h"
#include "controls/plot/plots/PlotClasses.h"
#include "platform/forms/FormText.h"
#include "platform/gfx/Canvas.h"
#include "tests/controls/plot/objects/PlotObjectsTestSupport.h"
#include "tests/support/gui/GuiApplicationEnvironment.h"
#include "tests/support/gui/GuiHarness.h"

#include <gtest/gtest.h>

namespace {

namespace kind = korvan::plot::kind;
using korvan::testing::Click;

// Fixture on the laid-out plot. It records the plot's before and after toolbar-click events as
// "before|after <index> <type>" strings and cancels the before event when its type equals
// cancelled, which starts at -1.
class ToolBarTest : public ::testing::Test, protected korvan::testing::LaidOutPlot {
protected:
    ToolBarTest() {
        plot.OnBeforeToolBarButtonClick = [this](int index, TiPlotToolBarButtonType type, bool& cancel) {
            events.push_back("before " + std::to_string(index) + " " + std::to_string(type));
            cancel = type == cancelled;
        };
        plot.OnToolBarButtonClick = [this](int index, TiPlotToolBarButtonType type) {
            events.push_back("after " + std::to_string(index) + " " + std::to_string(type));
        };
    }
    // Centre of a button's draw rectangle.
    TPoint At(TiPlotToolBarButtonType type) const {
        const TRect r = toolBar.Button(type)->DrawRect();
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // A click where the plot would route it: the entry under the mouse.
    void ClickButton(TiPlotToolBarButtonType type) {
        // The ASSERT checks that the toolbar reports this button under its centre, and returns
        // early if not.
        const TPoint at = At(type);
        TiPlotObject* target = toolBar.GetMouseOverObject(at.X, at.Y);
        ASSERT_EQ(target, toolBar.Button(type));
        Click(*target, at);
    }
    static std::string Before(TiPlotToolBarButtonType type) { return "before 0 " + std::to_string(type); }
    static std::string After(TiPlotToolBarButtonType type) { return "after 0 " + std::to_string(type); }

    // The base LaidOutPlot is constructed before this member, so the plot's toolbar already exists
    // when the reference is bound.
    TiPlotToolBar& toolBar = *Object<TiPlotToolBar>(kind::ToolBar);
    std::vector<std::string> events;
    int cancelled = -1;
};

TEST_F(ToolBarTest, DefaultsAndTheirStreamRoundTrip) {
    EXPECT_TRUE(toolBar.Horizontal());
    EXPECT_EQ(toolBar.ZOrder(), 3);
    EXPECT_TRUE(toolBar.ShowResumeButton());
    EXPECT_FALSE(toolBar.ShowSelectButton());
    EXPECT_FALSE(toolBar.ShowPreviewButton());
    EXPECT_EQ(toolBar.ZoomInOutFactor(), 2.0);
    EXPECT_FALSE(toolBar.AxesModeZoom());
    EXPECT_TRUE(toolBar.Button(iptbbtScrollAxesMode)->Down());
    EXPECT_EQ(toolBar.Buttons().size(), 19u);
    EXPECT_EQ(toolBar.Button(iptbbtZoomBox)->Hint(), "Zoom Box");
    EXPECT_EQ(toolBar.Button(iptbbtZoomBox)->ImageName(), "SCROLLBOX");

    int changes = 0;
    // Wraps the existing handler so that changes are counted while still being passed on.
    auto forward = toolBar.OnChange;
    toolBar.OnChange = [&](TObject* sender) {
        ++changes;
        forward(sender);
    };
    // A factor below 1 is clamped to 1.0. Setting 1.0 again changes nothing, so only one change is
    // counted.
    toolBar.SetZoomInOutFactor(0.5);
    EXPECT_EQ(toolBar.ZoomInOutFactor(), 1.0);
    toolBar.SetZoomInOutFactor(1.0);
    EXPECT_EQ(changes, 1);
    // The counter lives only as long as this test body.
    toolBar.OnChange = forward;

    korvan::plot::RegisterPlotClasses();
    plot.SetName("Plot1");
    toolBar.SetShowSelectButton(true);
    toolBar.SetShowCopyButton(false);
    toolBar.SetSmallButtons(true);
    toolBar.SetZoomInOutFactor(3);
    // Small buttons switch to the SMALL-prefixed image names.
    EXPECT_EQ(toolBar.Button(iptbbtZoomBox)->ImageName(), "SMALLSCROLLBOX");
    const std::string text = korvan::forms::WriteComponentText(&plot);
    // The text is read into a TiXYPlot, and writing that plot must give the same text back.
    TiXYPlot read(nullptr);
    korvan::forms::ReadComponentText(text, &read);
    ASSERT_EQ(read.ToolBarCount(), 1) << text;
    auto* copy = dynamic_cast<TiPlotToolBar*>(read.KindObject(kind::ToolBar, 0));
    EXPECT_TRUE(copy->ShowSelectButton());
    EXPECT_FALSE(copy->ShowCopyButton());
    EXPECT_TRUE(copy->SmallButtons());
    EXPECT_EQ(copy->ZoomInOutFactor(), 3);
    EXPECT_EQ(korvan::forms::WriteComponentText(&read), text);
}

TEST_F(ToolBarTest, AxesModeButtonsAreARadioPairAndSetEveryAxis) {
    // The zoom-mode click sets every axis to zoom, releases the scroll button, and fires the
    // before and after events in that order.
    ClickButton(iptbbtZoomAxesMode);
    EXPECT_TRUE(toolBar.AxesModeZoom());
    EXPECT_FALSE(toolBar.Button(iptbbtScrollAxesMode)->Down());
    EXPECT_EQ(plot.XAxis(0)->Mode(), ipamZoom);
    EXPECT_EQ(plot.YAxis(0)->Mode(), ipamZoom);
    EXPECT_EQ(events, (std::vector<std::string>{Before(iptbbtZoomAxesMode), After(iptbbtZoomAxesMode)}));
    ClickButton(iptbbtScrollAxesMode);
    EXPECT_FALSE(toolBar.AxesModeZoom());
    EXPECT_EQ(plot.XAxis(0)->Mode(), ipamScroll);
}

// The click releases the other buttons of its group before the action asks
// the plot, so a cancelled action keeps that release: both axis-mode
// buttons end up, and the axes keep their mode.
TEST_F(ToolBarTest, ACancelledClickHasReleasedTheGroupButLeavesTheAxesAsTheyWere) {
    // Cancels only the zoom-mode button's click.
    cancelled = iptbbtZoomAxesMode;
    ClickButton(iptbbtZoomAxesMode);
    EXPECT_FALSE(toolBar.Button(iptbbtScrollAxesMode)->Down());
    EXPECT_FALSE(toolBar.Button(iptbbtZoomAxesMode)->Down());
    EXPECT_EQ(plot.XAxis(0)->Mode(), ipamScroll);
    EXPECT_EQ(plot.YAxis(0)->Mode(), ipamScroll);
    // A cancelled click fires no after event.
    EXPECT_EQ(events, (std::vector<std::string>{Before(iptbbtZoomAxesMode)}));
    // Likewise the select and zoom-box pair: the select button goes up, the
    // zoom box does not start.
    toolBar.DoButtonClickSelect();
    // Precondition: select mode is on before the zoom box is clicked.
    ASSERT_TRUE(toolBar.SelectActive());
    cancelled = iptbbtZoomBox;
    ClickButton(iptbbtZoomBox);
    EXPECT_FALSE(toolBar.Button(iptbbtSelect)->Down());
    EXPECT_FALSE(toolBar.ZoomBoxActive());
}

TEST_F(ToolBarTest, SelectAndZoomBoxReleaseEachOther) {
    toolBar.DoButtonClickSelect();
    // The toolbar's select state is mirrored on the plot.
    EXPECT_TRUE(plot.GetSelectActive());
    ClickButton(iptbbtZoomBox);
    EXPECT_FALSE(toolBar.SelectActive());
    EXPECT_TRUE(toolBar.ZoomBoxActive());
    EXPECT_FALSE(plot.GetSelectActive());
    // A second click on the zoom box turns it off again.
    ClickButton(iptbbtZoomBox);
    EXPECT_FALSE(toolBar.SelectActive());
    EXPECT_FALSE(toolBar.ZoomBoxActive());
    // The plot's select mode drives toolbar 0.
    plot.SetSelectActive(true);
    EXPECT_TRUE(toolBar.SelectActive());
    ClickButton(iptbbtCursor);
    EXPECT_TRUE(toolBar.CursorActive());
    toolBar.TurnOffCursor();
    EXPECT_FALSE(toolBar.CursorActive());
}

TEST_F(ToolBarTest, ResumeAndPauseFollowTrackingAndZoomPausesFirst) {
    // No axis tracks: Pause is drawn disabled and ignores clicks.
    Paint();
    EXPECT_TRUE(toolBar.Button(iptbbtResume)->Enabled());
    EXPECT_FALSE(toolBar.Button(iptbbtPause)->Enabled());
    // A click on the disabled Pause button fires not even a before event.
    ClickButton(iptbbtPause);
    EXPECT_TRUE(events.empty());
    ClickButton(iptbbtResume);
    EXPECT_TRUE(plot.XAxis(0)->TrackingEnabled());
    EXPECT_TRUE(plot.YAxis(0)->TrackingEnabled());
    // After Resume the axes track, so the new paint shows Resume disabled and Pause enabled.
    Paint();
    EXPECT_FALSE(toolBar.Button(iptbbtResume)->Enabled());
    EXPECT_TRUE(toolBar.Button(iptbbtPause)->Enabled());

    events.clear();
    // With a span of 100 and the default factor of 2, Zoom In halves the span to 50.
    plot.XAxis(0)->SetMinSpan(0, 100);
    ClickButton(iptbbtZoomIn);
    // While tracking, Zoom In runs Pause inside itself: Pause's before and after pair comes
    // between Zoom In's own two events, and tracking ends up off.
    EXPECT_EQ(events, (std::vector<std::string>{Before(iptbbtZoomIn), Before(iptbbtPause), After(iptbbtPause),
                                                After(iptbbtZoomIn)}));
    EXPECT_FALSE(plot.XAxis(0)->TrackingEnabled());
    EXPECT_DOUBLE_EQ(plot.XAxis(0)->Span(), 50);
    toolBar.DoButtonClickZoomOut();
    EXPECT_DOUBLE_EQ(plot.XAxis(0)->Span(), 100);
}

// Copy, save and print are followed to their output in the printing
// tests, the preview in the preview's tests; a cancelled preview shows no
// form.
TEST_F(ToolBarTest, PreviewAndEditAreAnnouncedToThePlot) {
    // The newly shown button is painted before its DrawRect is used for the click.
    toolBar.SetShowPreviewButton(true);
    Paint();
    cancelled = iptbbtPreview;
    ClickButton(iptbbtPreview);
    EXPECT_EQ(events, (std::vector<std::string>{Before(iptbbtPreview)}));
    // The editor fires no click event after it.
    events.clear();
    plot.SetEditorFormStyle(ipfsStayOnTop);
    int opened = 0;
    plot.OnAfterOpenEditor = [&](TObject*) { ++opened; };
    ClickButton(iptbbtEdit);
    EXPECT_EQ(events, (std::vector<std::string>{Before(iptbbtEdit)}));
    EXPECT_EQ(opened, 1);
    EXPECT_NE(plot.Master()->EditorForm(), nullptr);
    // The handler is cleared so it does not outlive the opened counter.
    plot.OnAfterOpenEditor = nullptr;
}

TEST_F(ToolBarTest, HintBelowTheButton) {
    // The customize handler appends "!" to whatever hint text it is given.
    plot.OnToolBarCustomizeHint = [](int, std::string& text) { text += "!"; };
    const TPoint at = At(iptbbtZoomBox);
    TiHintData hint;
    // Moving the mouse over the button fills the hint data, placed 3 pixels below the button.
    toolBar.Button(iptbbtZoomBox)->iMouseMove(hint, 0, at.X, at.Y, at.X, at.Y, false);
    EXPECT_EQ(hint.Text, "Zoom Box!");
    EXPECT_EQ(hint.Top, toolBar.Button(iptbbtZoomBox)->DrawRect().Bottom + 3);
    EXPECT_TRUE(toolBar.Button(iptbbtZoomBox)->MouseOver());
}

TEST_F(ToolBarTest, RowOfButtonsAndHiddenToolBar) {
    const TRect strip = toolBar.DrawRect();
    EXPECT_EQ(toolBar.Button(iptbbtResume)->DrawRect(),
              (TRect{strip.Left + 3, strip.Top + 3, strip.Left + 33, strip.Top + 33}));
    const int scrollLeft = toolBar.Button(iptbbtScrollAxesMode)->DrawRect().Left;
    // The scroll-mode button comes after two 30-pixel buttons and a 10-pixel spacer.
    EXPECT_EQ(scrollLeft, strip.Left + 3 + 2 * 30 + 10);
    // Without Resume and Pause their spacer goes too.
    toolBar.SetShowResumeButton(false);
    toolBar.SetShowPauseButton(false);
    korvan::gfx::RecordingCanvas canvas(500, 240);
    // The shifted position is only read after Draw, which lays the buttons out again.
    toolBar.Draw(canvas, clBlack);
    EXPECT_EQ(toolBar.Button(iptbbtScrollAxesMode)->DrawRect().Left, scrollLeft - (10 + 2 * 30));
    EXPECT_FALSE(canvas.Calls().empty());

    toolBar.SetVisible(false);
    canvas.Clear();
    toolBar.Draw(canvas, clBlack);
    EXPECT_TRUE(canvas.Calls().empty());
    // 36 is a 30-pixel button plus the 3-pixel margin on each side.
    EXPECT_EQ(toolBar.GetRequiredWidth(canvas), 36);
    toolBar.SetSmallButtons(true);
    EXPECT_EQ(toolBar.GetRequiredWidth(canvas), 28);
}

TEST_F(ToolBarTest, PictureOfThePlotWithItsToolBar) {
    ClickButton(iptbbtZoomAxesMode);
    toolBar.SetShowSelectButton(true);
    toolBar.SetShowPreviewButton(true);
    plot.SetBounds(0, 0, 600, 240);
    const QImage page = Paint();
    korvan::testing::SavePng(page, "plot_toolbar");
    // The pressed zoom-mode button is filled in the pressed colour.
    const TRect r = toolBar.Button(iptbbtZoomAxesMode)->DrawRect();
    // A pixel 3 in from the pressed button's corner has the pressed fill colour.
    EXPECT_EQ(korvan::testing::PlotPixel(page, r.Left + 3, r.Top + 3), TColor(0xEFEFEF));
}

} // namespace
