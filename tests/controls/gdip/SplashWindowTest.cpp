// The splash window: its two modes (ordinary and layered), what reaches the
// screen in each, fades, the window region, the progress bar, items and
// clicks; with pictures of what a person sees.
#include "SplashTestSupport.h"
#include "controls/gdip/SplashScreen.h"
#include "platform/forms/LayeredWindow.h"
#include "platform/forms/WindowStyles.h"
#include "tests/support/gui/GuiHarness.h"

#include <gtest/gtest.h>

namespace {

using korvan::forms::LayeredPicture;
using korvan::forms::LayeredPushCount;
using korvan::gdip::testing::EditorSplash;

class SplashWindowTest : public korvan::testing::GuiTest {
protected:
    // A splash screen of its own size with a plain fill.
    std::unique_ptr<TDovOveruvAvovozIrurid> Plain(std::uint8_t opacity, TDisplayStyle style = dsNormal) {
        // AutoShow and CloseOnMainFormShow are switched off so the window shows and hides only
        // when a test calls Show and Hide.
        auto s = std::make_unique<TDovOveruvAvovozIrurid>(nullptr);
        s->SetAutoShow(false);
        s->SetCloseOnMainFormShow(false);
        s->SetDisplayStyle(style);
        s->SetWidth(200);
        s->SetHeight(120);
        // With ColorTo and BorderColor at clNone the fill is one flat colour with no border. The
        // opacity argument picks the mode: the tests below show 255 giving an ordinary window and
        // anything lower a layered one.
        s->Fill()->SetColor(TColor(0x804020));
        s->Fill()->SetColorTo(clNone);
        s->Fill()->SetBorderColor(clNone);
        s->Fill()->SetOpacity(opacity);
        return s;
    }
    // main is rebuilt for each test. It owns the editor splash in the first test and is the active
    // form in the click test.
    std::unique_ptr<TForm> main = std::make_unique<TForm>(nullptr);
};

TEST_F(SplashWindowTest, TheEditorsSplashIsALayeredWindowOfItsPicturesSize) {
    // The returned splash is owned by main, so it is not deleted here and lives until the fixture
    // drops main.
    TDovOveruvAvovozIrurid* s = EditorSplash(main.get());
    s->SetCloseOnMainFormShow(false);
    s->Show();
    TSplashScreenWindow* w = s->SplashWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Layered());
    EXPECT_TRUE(korvan::forms::IsLayered(*w));
    EXPECT_TRUE(korvan::forms::IsNoActivate(*w));
    EXPECT_TRUE(korvan::forms::IsTopMost(*w));
    EXPECT_EQ(w->BorderStyle(), bsNone);
    ASSERT_NE(w->MainBuffer(), nullptr);
    // 622 x 352 is the picture's size. The sizing test below gets the same numbers from a border
    // of width 1.
    EXPECT_EQ(int(w->MainBuffer()->GetWidth()), 622);
    EXPECT_EQ(int(w->MainBuffer()->GetHeight()), 352);
    EXPECT_EQ(w->Opacity(), 255);
    // Show has pushed the picture to the screen exactly once.
    EXPECT_EQ(LayeredPushCount(*w), 1);

    const QImage shown = korvan::gdip::testing::LayeredScreenshot(*w, "splash_editor_layered");
    ASSERT_FALSE(shown.isNull());
    const std::unique_ptr<Gdiplus::Bitmap> picture = LayeredPicture(*w);
    // The fill draws its picture, blue and opaque, inside a see-through
    // margin of the border's width; the text in white.
    const QRgb centre = picture->Qt().pixel(400, 300);
    EXPECT_EQ(qAlpha(centre), 255);
    EXPECT_GT(qBlue(centre), qRed(centre));
    // (0, 0) and (621, 351) are the first and last pixels of a 622 x 352 picture, so both lie in
    // the see-through margin.
    EXPECT_EQ(qAlpha(picture->Qt().pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(picture->Qt().pixel(621, 351)), 0);
    // Pixels with red above 230 are counted in a 340 x 40 band. More than 300 of them can only
    // come from drawn text.
    int white = 0;
    for (int y = 130; y < 170; ++y)
        for (int x = 60; x < 400; ++x)
            white += qRed(picture->Qt().pixel(x, y)) > 230 ? 1 : 0;
    EXPECT_GT(white, 300) << "the program name";
    s->Hide();
}

TEST_F(SplashWindowTest, SizeAndPlaceFollowThePictureTheBorderAndTheLocation) {
    struct Case {
        bool adapt;
        bool picture;
        int borderWidth;
        TColor borderColor;
        TSize size;
        TRect inner;
    };
    // The size grows by 2 in each direction for a border of width 4 (622 to 624). A border with no
    // colour leaves the inner rectangle at the full client, right edge width - 1. A coloured
    // border insets it: 1 pixel for width 1, 2 pixels for width 4 (2..621 in 624). Without
    // adapting or without a picture, Plain's 200 x 120 stays.
    const Case cases[] = {
        {true, true, 1, clNone, {622, 352}, Rect(0, 0, 621, 351)},
        {true, true, 4, clNone, {624, 354}, Rect(0, 0, 623, 353)},
        {true, true, 1, clGray, {622, 352}, Rect(1, 1, 620, 350)},
        {true, true, 4, clGray, {624, 354}, Rect(2, 2, 621, 351)},
        {false, true, 1, clNone, {200, 120}, Rect(0, 0, 199, 119)},
        {true, false, 1, clNone, {200, 120}, Rect(0, 0, 199, 119)},
    };
    for (const Case& c : cases) {
        // Each failure is tagged with the case's fields so the failing row can be told apart.
        SCOPED_TRACE(testing::Message() << c.adapt << c.picture << c.borderWidth << c.borderColor);
        auto s = Plain(255);
        s->SetAutoAdaptPictureSize(c.adapt);
        if (c.picture)
            s->Fill()->Picture()->LoadFromStream(korvan::gdip::testing::BackgroundPng());
        s->Fill()->SetBorderWidth(c.borderWidth);
        s->Fill()->SetBorderColor(c.borderColor);
        s->Show();
        TSplashScreenWindow* w = s->SplashWindow();
        EXPECT_EQ(w->ClientWidth(), c.size.cx);
        EXPECT_EQ(w->ClientHeight(), c.size.cy);
        EXPECT_EQ(w->InnerRect(), c.inner);
        s->Hide();
    }
    // A fixed place on the screen; the layered pushes keep it there.
    auto s = Plain(200);
    s->SetDisplayLocation(dlFixedPos);
    s->SetDisplayPosX(30);
    s->SetDisplayPosY(40);
    s->Show();
    EXPECT_EQ(s->SplashWindow()->Left(), 30);
    EXPECT_EQ(s->SplashWindow()->Top(), 40);
    s->Refresh();
    EXPECT_EQ(s->SplashWindow()->Left(), 30);
    EXPECT_EQ(s->SplashWindow()->Top(), 40);
    s->Hide();
}

TEST_F(SplashWindowTest, OnlyARefreshReachesTheScreenOfALayeredWindow) {
    auto s = Plain(200);
    s->Show();
    TSplashScreenWindow* w = s->SplashWindow();
    ASSERT_TRUE(w->Layered());
    // The baseline: one push from Show.
    EXPECT_EQ(LayeredPushCount(*w), 1);
    // Invalidations and paints show nothing new.
    s->SetTextRendering(tAntiAlias);
    s->SetStayOnTop(false);
    s->TopLayerItems()->Add();
    w->Repaint();
    ProcessEvents();
    EXPECT_EQ(LayeredPushCount(*w), 1);
    // Refresh, EndUpdate and clearing a list redraw and push.
    s->Refresh();
    EXPECT_EQ(LayeredPushCount(*w), 2);
    // The updates nest: only the outer EndUpdate pushes, so the count is still 2 after the inner
    // one and 3 after the outer.
    s->BeginUpdate();
    s->BeginUpdate();
    s->EndUpdate();
    EXPECT_EQ(LayeredPushCount(*w), 2);
    s->EndUpdate();
    EXPECT_EQ(LayeredPushCount(*w), 3);
    s->Items()->Add()->SetText("added");
    EXPECT_EQ(LayeredPushCount(*w), 3) << "adding an item does not redraw";
    s->Items()->Clear();
    EXPECT_EQ(LayeredPushCount(*w), 4);
    // Adding a list item pushes nothing, while clearing does: 4 becomes 5.
    s->ListItems()->Add();
    s->ListItems()->Clear();
    EXPECT_EQ(LayeredPushCount(*w), 5);
    s->BasicProgramInfo()->ProgramName()->SetText("Renamed");
    EXPECT_EQ(LayeredPushCount(*w), 6);
    // The fill's opacity changing later does not change the mode.
    s->Fill()->SetOpacity(255);
    s->Refresh();
    EXPECT_TRUE(w->Layered());
    EXPECT_TRUE(korvan::forms::IsTopMost(*w)) << "top-most at every render, whatever StayOnTop says";
    s->Hide();
}

TEST_F(SplashWindowTest, AnOpaqueFillMakesAnOrdinaryWindow) {
    struct Case {
        TDisplayStyle style;
        int maxOpacity;
        bool alphaBlend;
    };
    // In dsNormal with MaxOpacity 200, alpha blending stays off, yet AlphaBlendValue still reads
    // 200. In dsFadeInOut with 255, blending is on and the fade ends at 255.
    for (const Case c : {Case{dsNormal, 200, false}, Case{dsFadeInOut, 255, true}}) {
        auto s = Plain(255, c.style);
        s->SetMaxOpacity(std::uint8_t(c.maxOpacity));
        // Both fill opacities are 255, which keeps the window ordinary. The end of this test shows
        // that an OpacityTo of 254 alone is enough to make it layered.
        s->Fill()->SetOpacityTo(255);
        s->Show();
        TSplashScreenWindow* w = s->SplashWindow();
        EXPECT_FALSE(w->Layered());
        EXPECT_FALSE(korvan::forms::IsLayered(*w));
        // An ordinary window keeps no main buffer; it paints itself instead.
        EXPECT_EQ(w->MainBuffer(), nullptr);
        EXPECT_EQ(w->ClientWidth(), 200);
        EXPECT_EQ(w->ClientHeight(), 120);
        // The loop runs any fade to its end in 5 ms ticks so the final blend state is what gets
        // read.
        while (w->Fading())
            AdvanceTimers(5);
        EXPECT_EQ(w->AlphaBlend(), c.alphaBlend);
        EXPECT_EQ(w->AlphaBlendValue(), c.maxOpacity);
        // It paints itself: the fill colour is on the window.
        const QImage grabbed = korvan::testing::Grab(w);
        // (100, 60) is the centre of the 200 x 120 window.
        const QRgb mid = grabbed.pixel(100, 60);
        EXPECT_EQ(qRed(mid), 0x20);
        EXPECT_EQ(qBlue(mid), 0x80);
        s->Hide();
    }
    // A translucent end colour alone makes it layered too.
    auto s = Plain(255);
    s->Fill()->SetOpacityTo(254);
    s->Show();
    EXPECT_TRUE(s->SplashWindow()->Layered());
    s->Hide();
}

TEST_F(SplashWindowTest, AnOrdinaryWindowFadesInStepsOfFiveUpToMaxOpacity) {
    // 202 is not reached by steps of 5 from 10, so that case checks that the last step stops at
    // the maximum.
    for (const int max : {200, 202}) {
        auto s = Plain(255, dsFadeInOut);
        s->SetMaxOpacity(std::uint8_t(max));
        s->Show();
        TSplashScreenWindow* w = s->SplashWindow();
        EXPECT_TRUE(w->AlphaBlend());
        std::vector<int> values{w->AlphaBlendValue()};
        while (w->Fading()) {
            AdvanceTimers(5);
            values.push_back(w->AlphaBlendValue());
        }
        // The values run 10, 15, ... 200, which is 39 values. For 202 one more step ends at 202
        // instead of 205.
        std::vector<int> expected;
        for (int v = 10; v <= 200; v += 5)
            expected.push_back(v);
        if (max == 202)
            expected.push_back(202);
        EXPECT_EQ(values, expected) << max;

        // Hide fades down by 20 every 15 ms to 10.
        s->Hide();
        // Hide takes its first step at once, so the first value read is max - 20.
        std::vector<int> down{w->AlphaBlendValue()};
        // Each step takes 15 ms: after 14 ms the value is unchanged, and the 15th millisecond
        // moves it.
        while (w->Fading()) {
            AdvanceTimers(14);
            EXPECT_EQ(w->AlphaBlendValue(), down.back());
            AdvanceTimers(1);
            down.push_back(w->AlphaBlendValue());
        }
        EXPECT_EQ(down.front(), max - 20);
        // Steps of 20 from 200 or 202 never land on 10: from 200 they go 180 ... 20 and then stop
        // at 10 rather than 0.
        EXPECT_EQ(down.back(), 10);
        EXPECT_FALSE(w->Visible());
    }
}

TEST_F(SplashWindowTest, FadeInAndOutByHand) {
    auto s = Plain(200);
    // There is no window before Show, so this call must do nothing and fault nothing.
    s->FadeIn(10, 1, 255); // no window: nothing
    s->Show();
    TSplashScreenWindow* w = s->SplashWindow();
    // The window's own opacity starts at 255 whatever the fill opacity is; the two are separate.
    EXPECT_EQ(w->Opacity(), 255);
    // The first step comes at once and later ones every 2 ms: 255 - 50 = 205, then 155, then 105,
    // and then the fade stops at 100 instead of 55.
    s->FadeOut(50, 2, 100);
    std::vector<int> values{w->Opacity()};
    while (w->Fading()) {
        AdvanceTimers(2);
        values.push_back(w->Opacity());
    }
    EXPECT_EQ(values, (std::vector<int>{205, 155, 105, 100}));
    const int pushes = LayeredPushCount(*w);
    // FadeIn waits three times as long between its steps.
    s->FadeIn(100, 2, 255);
    EXPECT_EQ(w->Opacity(), 200);
    AdvanceTimers(5);
    EXPECT_EQ(w->Opacity(), 200);
    AdvanceTimers(1);
    EXPECT_EQ(w->Opacity(), 255);
    EXPECT_EQ(LayeredPushCount(*w), pushes + 2);
    // The pushed picture carries the constant alpha.
    s->FadeOut(155, 1, 100);
    EXPECT_EQ(w->Opacity(), 100);
    const QRgb mid = LayeredPicture(*w)->Qt().pixel(100, 60);
    // The pushed alpha is the fill's 200 scaled by the window's 100 / 255, about 78.
    EXPECT_NEAR(qAlpha(mid), 200 * 100 / 255, 1);
    s->Hide();
}

TEST_F(SplashWindowTest, TheWindowRegionFollowsTheFillsRounding) {
    struct Case {
        TFillRoundingType type;
        bool topLeft, topRight, bottomLeft, bottomRight;
    };
    // A true flag means the point just inside that corner stays in the region, so that corner is
    // not rounded.
    const Case cases[] = {
        {rtNone, true, true, true, true},   {rtBoth, false, false, false, false},
        {rtTop, false, false, true, true},  {rtBottom, true, true, false, false},
        {rtLeft, false, true, false, true}, {rtRight, true, false, true, false},
    };
    for (const Case& c : cases) {
        auto s = Plain(255);
        s->Fill()->SetRounding(10);
        s->Fill()->SetRoundingType(c.type);
        s->Show();
        // An empty region means no window region is set, so the window shows as a full rectangle.
        const korvan::gfx::Region region = korvan::forms::WindowRegion(*s->SplashWindow());
        if (c.type == rtNone) {
            EXPECT_TRUE(region.IsEmpty());
        } else {
            // The points (1, 1), (198, 1), (1, 118) and (198, 118) sit one pixel inside the
            // corners of 200 x 120. A rounding of 10 cuts them off, while the centre (100, 60)
            // always stays.
            EXPECT_EQ(region.Contains(1, 1), c.topLeft) << int(c.type);
            EXPECT_EQ(region.Contains(198, 1), c.topRight) << int(c.type);
            EXPECT_EQ(region.Contains(1, 118), c.bottomLeft) << int(c.type);
            EXPECT_EQ(region.Contains(198, 118), c.bottomRight) << int(c.type);
            EXPECT_TRUE(region.Contains(100, 60)) << int(c.type);
        }
        s->Hide();
    }
    // No rounding, no region.
    auto s = Plain(255);
    // Even with rtBoth, a rounding of 0 must give no region.
    s->Fill()->SetRounding(0);
    s->Fill()->SetRoundingType(rtBoth);
    s->Show();
    EXPECT_TRUE(korvan::forms::WindowRegion(*s->SplashWindow()).IsEmpty());
    s->Hide();
}

TEST_F(SplashWindowTest, TheProgressBarIsDrawnIntoTheLayeredPicture) {
    // Opacity 240 makes the window layered, so the bar can only show through a push.
    auto s = Plain(240);
    std::vector<double> positions;
    // The event reports the splash as its sender, not the bar, and records each position in order.
    s->OnProgressPositionChanged = [&](TObject* sender, double value) {
        EXPECT_EQ(sender, s.get());
        positions.push_back(value);
    };
    // The bar covers x 20..179 and y 80..93. Row 87 is its middle, x 50 lies toward its filled
    // left and x 150 toward its empty right.
    TGDIPSplashProgress* bar = s->ProgressBar();
    bar->SetLeft(20);
    bar->SetTop(80);
    bar->SetWidth(160);
    bar->SetHeight(14);
    bar->ProgressFill()->SetColor(clLime);
    bar->ProgressFill()->SetColorTo(clLime);
    bar->BackGroundFill()->SetColor(clWhite);
    bar->BackGroundFill()->SetColorTo(clWhite);
    s->Show();
    TSplashScreenWindow* w = s->SplashWindow();
    EXPECT_FALSE(w->ProgressBar()->Visible());
    const int pushes = LayeredPushCount(*w);
    bar->SetVisible(true);
    EXPECT_TRUE(w->ProgressBar()->Visible());
    EXPECT_GT(LayeredPushCount(*w), pushes);
    // Clearing drops anything reported while the bar was set up and made visible, so only the
    // SetPosition is checked.
    positions.clear();
    bar->SetPosition(50);
    EXPECT_EQ(w->ProgressBar()->Position(), 50);
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions.back(), 50);
    const QImage shown = korvan::gdip::testing::LayeredScreenshot(*w, "splash_layered_progress");
    const std::unique_ptr<Gdiplus::Bitmap> picture = LayeredPicture(*w);
    const QRgb filled = picture->Qt().pixel(50, 87), empty = picture->Qt().pixel(150, 87);
    EXPECT_GT(qGreen(filled), 200);
    EXPECT_LT(qRed(filled), 100);
    EXPECT_GT(qRed(empty), 200);
    // A maximum above the old one lets the position past it.
    bar->SetMaximum(200);
    bar->SetPosition(150);
    EXPECT_EQ(w->ProgressBar()->Maximum(), 200);
    EXPECT_EQ(w->ProgressBar()->Position(), 150);
    s->Hide();
}

TEST_F(SplashWindowTest, ItemsDrawTheirPicturesKeyedAndTakeTheirRoom) {
    auto s = Plain(255);
    // A black fill gives keyed-out areas and the hidden item's area a known colour to compare
    // against.
    s->Fill()->SetColor(clBlack);
    s->Fill()->SetColorTo(clBlack);
    s->SetPictureGap(5);
    // images lives on the stack and is declared after s, so it is destroyed first.
    // SetImages(nullptr) at the end keeps s from pointing at a destroyed list.
    TImageListComponent images(nullptr);
    TBitmap red(16, 16);
    red.Image().fill(qRgb(255, 0, 0));
    images.Add(red);
    s->SetImages(&images);
    // The item sits at (10, 10), so the blue square at 5..14 of the picture lands on 15..24 in the
    // window: (20, 20) is blue. (11, 11) falls on keyed-out white and shows the black fill.
    TSplashItem* bmp = s->Items()->Add();
    bmp->SetPosX(10);
    bmp->SetPosY(10);
    // A white 20 x 20 picture with a blue square: its white goes.
    QImage face(20, 20, QImage::Format_ARGB32);
    face.fill(qRgb(255, 255, 255));
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x)
            face.setPixel(x, y, qRgb(0, 0, 255));
    bmp->Picture()->LoadFromStream(korvan::gdip::testing::BmpFile(face));
    // Image 0 is 16 wide from x 10, so (15, 65) falls inside it when it is drawn.
    TSplashItem* listed = s->Items()->Add();
    listed->SetPosX(10);
    listed->SetPosY(60);
    listed->SetImageIndex(0);
    listed->SetText("x");
    listed->Font()->SetColor(clWhite);
    listed->Font()->SetSize(10);
    // The invisible item has white text over the black fill, so any non-black pixel in x 100..159
    // and y 10..29 would mean it was drawn.
    TSplashItem* hidden = s->Items()->Add();
    hidden->SetVisible(false);
    hidden->SetText("hidden");
    hidden->SetPosX(100);
    hidden->SetPosY(10);
    hidden->Font()->SetColor(clWhite);
    s->Show();
    TSplashScreenWindow* w = s->SplashWindow();
    const QImage grabbed = korvan::testing::Grab(w);
    korvan::testing::SavePng(grabbed, "splash_items");
    EXPECT_EQ(grabbed.pixel(11, 11), qRgb(0, 0, 0)) << "white keyed out";
    EXPECT_EQ(grabbed.pixel(20, 20), qRgb(0, 0, 255));
    EXPECT_EQ(grabbed.pixel(15, 65), qRgb(255, 0, 0)) << "image-list image on the window";
    int hiddenInk = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 100; x < 160; ++x)
            hiddenInk += grabbed.pixel(x, y) != qRgb(0, 0, 0);
    EXPECT_EQ(hiddenInk, 0);
    s->Hide();

    // Layered: no image-list image, yet the text keeps its place.
    s->Fill()->SetOpacity(254);
    s->Show();
    korvan::gdip::testing::LayeredScreenshot(*s->SplashWindow(), "splash_items_layered");
    const std::unique_ptr<Gdiplus::Bitmap> picture = LayeredPicture(*s->SplashWindow());
    EXPECT_LT(qRed(picture->Qt().pixel(15, 65)), 50);
    int ink = 0;
    // The image's room is 16 + the picture gap of 5 = 21 pixels, x 10..30, so the text starts at x
    // 31.
    for (int y = 60; y < 76; ++y)
        for (int x = 10; x < 31; ++x)
            ink += qRed(picture->Qt().pixel(x, y)) > 128;
    EXPECT_EQ(ink, 0) << "nothing where the image would be";
    int text = 0;
    for (int y = 60; y < 80; ++y)
        for (int x = 31; x < 45; ++x)
            text += qRed(picture->Qt().pixel(x, y)) > 128;
    EXPECT_GT(text, 0) << "the text after the image's room";
    s->Hide();
    s->SetImages(nullptr);
}

TEST_F(SplashWindowTest, ItemUpdatesAndDeletionsAreReported) {
    auto s = Plain(255);
    // item is the first of the two items, at index 0.
    TSplashItem* item = s->Items()->Add();
    s->Items()->Add();
    std::vector<int> deleted;
    s->Items()->OnDeleteItem = [&](TObject* sender, int index) {
        EXPECT_EQ(sender, s->Items());
        deleted.push_back(index);
    };
    s->ListItems()->Add();
    // List deletions are offset by 100 so they can be told apart from item deletions in the same
    // vector.
    s->ListItems()->OnDeleteItem = [&](TObject*, int index) { deleted.push_back(100 + index); };
    s->Show();
    int listChanges = 0;
    // The handler is attached after Show, so only the Begin/End pair below is counted.
    s->ListItems()->OnChange = [&](TObject*) { ++listChanges; };
    TSplashListItem* line = s->ListItems()->Items(0);
    line->BeginUpdate();
    line->EndUpdate();
    EXPECT_EQ(listChanges, 1);
    item->BeginUpdate();
    item->EndUpdate(); // invalidates the showing window; nothing to see here but no fault
    // Deleting the item object reports index 0. The remaining item then becomes index 0 for
    // Delete(0), and clearing the list's one item reports 100, giving {0, 0, 100}.
    delete item;
    s->Items()->Delete(0);
    s->ListItems()->Clear();
    EXPECT_EQ(deleted, (std::vector<int>{0, 0, 100}));
    s->Hide();
}

TEST_F(SplashWindowTest, AClickRaisesOnClickAndLeavesTheActiveWindowActive) {
    ShowForm(main.get());
    ProcessEvents();
    // main must be the active window first so the test can show that neither showing the splash
    // nor clicking it takes activation away.
    ASSERT_TRUE(main->Active());
    auto s = Plain(255);
    int clicks = 0;
    s->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, s.get());
        ++clicks;
    };
    s->Show();
    ProcessEvents();
    EXPECT_TRUE(main->Active()) << "showing does not activate";
    // (50, 50) lies inside the 200 x 120 splash.
    input.Click(s->SplashWindow(), 50, 50);
    ProcessEvents();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(main->Active());
    s->Hide();
}

} // namespace
