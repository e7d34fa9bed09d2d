/*
 * Tests the splash progress pieces: how the appearance turns a range and a position into a value
 * text, how a bar takes its geometry and values from an appearance or from another bar, and how
 * the bar's progress and glow animations advance on the harness timers. The last test draws two
 * appearances into a bitmap and saves it as a PNG for inspection, without checking pixels.
 */
#include "controls/gdip/SplashProgress.h"
#include "tests/support/gui/GuiHarness.h"

#include <gtest/gtest.h>

namespace {

class SplashProgressTest : public korvan::testing::GuiTest {};

// Traced cases: vtAbsolute prints 42.4 as "42%"; vtPercentage gives 50 of 0..200 as 25 and 15 of
// 10..20 as 50; a position of 99 above a maximum of 10 prints the maximum, "10.0"; a format asking
// for an integer and a string gives an empty text.
TEST_F(SplashProgressTest, ValueTexts) {
    TGDIPSplashProgress a;
    struct Case {
        TGDIPProgressValueType type;
        const char* format;
        double min, max, position;
        const char* text;
    };
    for (const Case& c :
         {Case{vtAbsolute, "%.0f%%", 0, 100, 42.4, "42%"}, Case{vtPercentage, "%.0f%%", 0, 200, 50, "25%"},
          Case{vtPercentage, "%.0f%%", 10, 20, 15, "50%"},
          Case{vtPercentage, "%.0f", 5, 5, 5, "5"}, // no range: the maximum itself
          Case{vtAbsolute, "%.1f", 0, 10, 99, "10.0"}, Case{vtAbsolute, "%d %s", 0, 10, 5, ""}}) {
        a.SetValueType(c.type);
        a.SetValueFormat(c.format);
        // The format is streamed as the failure message so a failing case can be told from the
        // others.
        EXPECT_EQ(a.ValueText(c.min, c.max, c.position), c.text) << c.format;
    }
}

// The appearance's left, top, height, maximum, position and visibility all land on the bar when it
// is assigned.
TEST_F(SplashProgressTest, AppearanceAppliesToTheBar) {
    TAdvSplashProgressBar bar(nullptr);
    TGDIPSplashProgress look;
    look.SetLeft(160);
    look.SetTop(220);
    look.SetHeight(12);
    look.SetMaximum(50);
    look.SetPosition(20);
    look.SetVisible(true);
    bar.SetAppearance(&look);
    EXPECT_EQ(bar.Left(), 160);
    EXPECT_EQ(bar.Top(), 220);
    EXPECT_EQ(bar.Height(), 12);
    EXPECT_EQ(bar.Maximum(), 50);
    EXPECT_EQ(bar.Position(), 20);
    EXPECT_TRUE(bar.Visible());
    // The maximum lowered below the position: the position follows, no event.
    int events = 0;
    bar.OnPositionChanged = [&](TObject*, double) { ++events; };
    bar.SetMaximum(10);
    EXPECT_EQ(bar.Position(), 10);
    EXPECT_EQ(events, 0);
    // A request above the maximum is clamped to 10, the value the bar already holds, yet the
    // handler still runs once.
    bar.SetPosition(99);
    EXPECT_EQ(bar.Position(), 10);
    EXPECT_EQ(events, 1);
}

// One bar takes another's values and appearance; anything else leaves it
// as it was.
TEST_F(SplashProgressTest, ABarTakesAnotherBarsValuesAndAppearance) {
    TAdvSplashProgressBar source(nullptr);
    TGDIPSplashProgress look;
    look.SetLeft(5);
    look.SetTop(6);
    look.SetWidth(200);
    look.SetHeight(14);
    look.SetStep(4);
    look.SetMaximum(40);
    look.SetPosition(30);
    look.ProgressFill()->SetColor(clRed);
    source.SetAppearance(&look);
    TAdvSplashProgressBar copy(nullptr);
    copy.Assign(&source);
    EXPECT_EQ(copy.Step(), 4);
    EXPECT_EQ(copy.Maximum(), 40);
    EXPECT_EQ(copy.Position(), 30);
    EXPECT_EQ(copy.ShownPosition(), 30);
    // Left 5 plus width 200 gives right 205; top 6 plus height 14 gives bottom 20.
    EXPECT_EQ(copy.BoundsRect(), Rect(5, 6, 205, 20));
    EXPECT_EQ(copy.Appearance()->ProgressFill()->Color(), clRed);
    TGDIPSplashProgress other;
    // The source is an appearance, not a bar; the maximum of 40 checked after it shows the bar's
    // values are untouched.
    EXPECT_NO_THROW(copy.Assign(&other));
    EXPECT_EQ(copy.Maximum(), 40);
}

TEST_F(SplashProgressTest, ProgressAnimationClosesAFifteenthPerTick) {
    TAdvSplashProgressBar bar(nullptr);
    bar.SetProgressAnimation(true);
    std::vector<double> seen;
    bar.OnPositionChanged = [&](TObject*, double v) { seen.push_back(v); };
    bar.SetPosition(80);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(bar.AnimationInProgress());
    AdvanceTimers(10);
    // ASSERT stops the test here so the later reads of seen never run on an empty vector.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(bar.ShownPosition(), 80.0 / 15, 1e-9);
    AdvanceTimers(10);
    EXPECT_NEAR(bar.ShownPosition(), 80.0 / 15 + (80 - 80.0 / 15) / 15, 1e-9);
    // 400 further ticks are more than enough for the gap to close and the animation to end.
    AdvanceTimers(10 * 400);
    EXPECT_FALSE(bar.AnimationInProgress());
    const std::size_t before = seen.size();
    AdvanceTimers(10);
    EXPECT_EQ(seen.size(), before + 1) << "a resting value still reports each tick";
    EXPECT_DOUBLE_EQ(seen.back(), 80);
}

// At the minimum position the glow does not move: 100 ms of ticks leave it at -40. Once the
// position is 50, one 10 ms tick moves it 3, to -37.
TEST_F(SplashProgressTest, GlowNeedsAPositionAboveMinimum) {
    TAdvSplashProgressBar bar(nullptr);
    bar.SetGlowAnimation(true);
    AdvanceTimers(100);
    EXPECT_EQ(bar.GlowPos(), -40);
    bar.SetPosition(50);
    AdvanceTimers(10);
    EXPECT_EQ(bar.GlowPos(), -37);
}

// Draws two appearances into one 320×70 bitmap filled with a single colour. One is a Luna-styled
// bar at 65 of 100 with bold Tahoma text. The other has no background colours, a grey border and a
// white-to-0xFFCC99 fill at 30 of 100.
TEST_F(SplashProgressTest, Picture) {
    Gdiplus::Bitmap page(320, 70);
    page.Pixels().fill(0xFF204080u);
    Gdiplus::Graphics g(page);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    TAdvSplashProgressBar styled(nullptr);
    styled.SetComponentStyle(tsOffice2007Luna);
    TGDIPSplashProgress* a = styled.Appearance();
    a->SetValueVisible(true);
    a->Font()->SetName("Tahoma");
    a->Font()->SetStyle(fsBold);
    // The progress font copies the whole main font first, so only its colour differs from it.
    a->ProgressFont()->Assign(*a->Font());
    a->ProgressFont()->SetColor(clNavy);
    a->Draw(g, Rect(10, 10, 310, 27), 0, 100, 65);
    TGDIPSplashProgress plain; // the editor's: white to light blue in a grey frame
    plain.BackGroundFill()->SetColor(clNone);
    plain.BackGroundFill()->SetColorMirror(clNone);
    plain.BackGroundFill()->SetColorMirrorTo(clNone);
    plain.BackGroundFill()->SetBorderColor(clGray);
    plain.ProgressFill()->SetColor(clWhite);
    plain.ProgressFill()->SetColorTo(0xFFCC99);
    plain.SetValueVisible(true);
    plain.Font()->SetColor(clWhite);
    plain.Draw(g, Rect(10, 40, 310, 52), 0, 100, 30);
    korvan::testing::SavePng(page.Pixels(), "splash_progress");
    SUCCEED();
}

} // namespace
