// Labels: angles and their normalising, the room turned captions need,
// where flat turned text is anchored, auto size with frames, blinking on
// the shared timer, fly-by colour, condensed captions, disabled 3-D text
// and the label read from a form.

#include "controls/panels/Label.h"
#include "controls/panels/PanelClasses.h"
#include "platform/forms/FormText.h"
#include "platform/gfx/Fonts.h"
#include "tests/controls/panels/PanelTestSupport.h"
#include "tests/support/gui/GuiHarness.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>

namespace {

using korvan::panels::ArcRadii;
using korvan::panels::CenterPointOf;
using korvan::panels::FlatTextPlace;
using korvan::panels::NormalizeAngle;
using korvan::panels::PlaceFlatText;
using korvan::panels::RotatedExtent;
using korvan::panels::TextAnchor;
using korvan::testing::Grab;
using korvan::testing::GuiTest;
using korvan::testing::PixelAt;

// ---------------------------------------------------------------- geometry tables

TEST(LabelGeometry, AnglesNormaliseIntoOneTurn) {
    // Each pair is an input angle and the angle it normalises to, in 0..359: -721 gains two turns
    // to -1 and lands on 359; 7200 is twenty whole turns and lands on 0.
    const std::pair<int, int> cases[] = {{0, 0},      {45, 45},    {359, 359}, {360, 0},
                                         {450, 90},   {-1, 359},   {-90, 270}, {-360, 0},
                                         {-450, 270}, {-721, 359}, {7200, 0},  {-7201, 359}};
    // The input angle is streamed into the failure message, so a failing row names itself.
    for (auto [in, out] : cases)
        EXPECT_EQ(NormalizeAngle(in), out) << in;
}

// The box is the caption's width and height projected on the turned axes, rounded to a pixel: at
// 30 degrees 40·cos30 + 10·sin30 ≈ 39.6 gives 40 and 40·sin30 + 10·cos30 ≈ 28.7 gives 29, and at
// 45 both come to (40 + 10)·0.707 ≈ 35; -30 gives the same box as 30.
TEST(LabelGeometry, ATurnedCaptionNeedsTheBoxAroundIt) {
    struct Case {
        int angle;
        TSize expected;
    };
    // A 40 x 10 caption.
    const Case cases[] = {
        {0, {40, 10}},  {90, {10, 40}},  {180, {40, 10}}, {270, {10, 40}}, {45, {35, 35}},
        {30, {40, 29}}, {120, {29, 40}}, {210, {40, 29}}, {300, {29, 40}}, {-30, {40, 29}},
    };
    // Each row passes the same 40 x 10 caption and only changes the angle.
    for (const Case& c : cases)
        EXPECT_EQ(RotatedExtent({40, 10}, c.angle), c.expected) << c.angle;
}

// At 0 degrees Y is 24, the centre 30 less half the line height, and right-justified X is 60, the
// width 100 less the caption's 40. At 90 the text reads upward from a baseline 3 right of the
// centre: left-justified it starts at the bottom edge 60, right-justified at 40 so that it ends at
// the top, and centred at 30 + 20 = 50. The 180 and 270 rows mirror these about the centre.
TEST(LabelGeometry, FlatTurnedTextAnchors) {
    struct Case {
        int angle;
        TAlignment alignment;
        int shadow;
        FlatTextPlace expected;
    };
    // T = 100 x 60, centre (50, 30), line height 12 (q = 3), caption 40 wide.
    const Case cases[] = {
        {0, taCenter, 0, {50, 24, TextAnchor::TopCenter}},
        {0, taLeftJustify, 0, {0, 24, TextAnchor::TopLeft}},
        {0, taRightJustify, 0, {60, 24, TextAnchor::TopLeft}},
        {0, taRightJustify, 1, {58, 24, TextAnchor::TopLeft}},
        {0, taLeftJustify, 1, {1, 24, TextAnchor::TopLeft}},
        {90, taCenter, 0, {53, 50, TextAnchor::Baseline}},
        {90, taLeftJustify, 0, {53, 60, TextAnchor::Baseline}},
        {90, taRightJustify, 0, {53, 40, TextAnchor::Baseline}},
        {180, taCenter, 0, {70, 27, TextAnchor::Baseline}},
        {180, taLeftJustify, 0, {100, 27, TextAnchor::Baseline}},
        {180, taRightJustify, 0, {40, 27, TextAnchor::Baseline}},
        {270, taCenter, 0, {47, 10, TextAnchor::Baseline}},
        {270, taLeftJustify, 0, {47, 0, TextAnchor::Baseline}},
        {270, taRightJustify, 0, {47, 20, TextAnchor::Baseline}},
        {45, taCenter, 0, {52, 32, TextAnchor::BaselineCenter}},
        {135, taLeftJustify, 0, {52, 28, TextAnchor::BaselineCenter}},
    };
    // The scoped trace names the angle, alignment and shadow of a failing row, because the three
    // checks below share one loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " align " << c.alignment << " shadow " << c.shadow);
        const FlatTextPlace p =
            PlaceFlatText(Rect(0, 0, 100, 60), c.angle, c.alignment, Point(50, 30), 12, 40, c.shadow);
        EXPECT_EQ(p.X, c.expected.X);
        EXPECT_EQ(p.Y, c.expected.Y);
        EXPECT_EQ(p.Anchor, c.expected.Anchor);
    }
}

// The centre sits on the rectangle inset by the border width of 3, at (3, 3) for upper left and
// (97, 57) for lower right. A radius is the full or half span less twice the border: a corner
// point gets 100 − 6 = 94 and 60 − 6 = 54, the centre 50 − 6 = 44 and 30 − 6 = 24.
TEST(LabelGeometry, CentrePointsAndArcRadii) {
    struct Case {
        TCenterPoint point;
        TPoint centre, radii;
    };
    // 100 x 60 with a border width of 3.
    const Case cases[] = {
        {cpUpperLeft, {3, 3}, {94, 54}},    {cpUpperCenter, {50, 3}, {44, 54}},
        {cpUpperRight, {97, 3}, {94, 54}},  {cpLeftCenter, {3, 30}, {94, 24}},
        {cpCenter, {50, 30}, {44, 24}},     {cpRightCenter, {97, 30}, {94, 24}},
        {cpLowerLeft, {3, 57}, {94, 54}},   {cpLowerCenter, {50, 57}, {44, 54}},
        {cpLowerRight, {97, 57}, {94, 54}},
    };
    for (const Case& c : cases) {
        // The enum is cast to int so the trace prints a number.
        SCOPED_TRACE(int(c.point));
        EXPECT_EQ(CenterPointOf(c.point, 100, 60, 3), c.centre);
        EXPECT_EQ(ArcRadii(c.point, 100, 60, 3), c.radii);
    }
}

// CenterPointOf for lower right with kMin reaches 100 − kMin, which is past kMax and stops there.
// The centre radii 50 − 2·kMax stop at kMin, and upper-left radii 100 − 2·kMin stop at kMax. A
// kMax caption turned 45 degrees stays at kMax.
TEST(LabelGeometry, HugeBorderWidthsStopAtTheEndsOfInt) {
    // Widths a stored form may carry: the sums saturate, never wrap round.
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(CenterPointOf(cpLowerRight, 100, 60, kMin), Point(kMax, kMax));
    EXPECT_EQ(ArcRadii(cpCenter, 100, 60, kMax), Point(kMin, kMin));
    EXPECT_EQ(ArcRadii(cpUpperLeft, 100, 60, kMin), Point(kMax, kMax));
    EXPECT_EQ(RotatedExtent({kMax, kMax}, 45), (TSize{kMax, kMax}));
}

TEST(LabelGeometry, TheAnchorIsWhereTheTurnedTextStands) {
    QImage image(10, 10, QImage::Format_RGB32);
    TCanvas c(&image);
    // The fixed measurer makes every character 6 wide and the ascent 11, so the expected origins
    // below can be worked out by hand.
    korvan::gfx::ScopedTextMeasurer fixed(std::make_unique<korvan::gfx::FixedTextMeasurer>(6, 11, 2));
    // "abcd" is 24 wide with an ascent of 11.
    EXPECT_EQ(korvan::panels::AnchoredCellOrigin(c, 50, 50, "abcd", TextAnchor::TopCenter), Point(38, 50));
    // The origin is the top left of the text's cell. Top-centre moves it left by half of 24, to
    // 38; baseline-centre also moves it up by the ascent 11, to 39.
    EXPECT_EQ(korvan::panels::AnchoredCellOrigin(c, 50, 50, "abcd", TextAnchor::BaselineCenter),
              Point(38, 39));
    c.Font().SetOrientation(900); // reads upwards: the glyphs' tops face left
    // Turned a quarter turn, the ascent runs along x: the baseline anchor puts the origin 11 to
    // the left, at 39. Centring then moves it down by half of 24, to 62.
    EXPECT_EQ(korvan::panels::AnchoredCellOrigin(c, 50, 50, "abcd", TextAnchor::Baseline), Point(39, 50));
    EXPECT_EQ(korvan::panels::AnchoredCellOrigin(c, 50, 50, "abcd", TextAnchor::BaselineCenter),
              Point(39, 62));
    // At a half turn the glyphs' tops face down, so the origin sits the ascent 11 below the
    // anchor, at 61.
    c.Font().SetOrientation(1800);
    EXPECT_EQ(korvan::panels::AnchoredCellOrigin(c, 50, 50, "abcd", TextAnchor::Baseline), Point(50, 61));
}

// ---------------------------------------------------------------- the control

class Label : public GuiTest {
protected:
    // The form is freed first, while the harness the base class tears down is still up.
    void TearDown() override {
        form.reset();
        GuiTest::TearDown();
    }
    // Bounds are set before the caption. With auto size on, the caption then resizes the label, so
    // a "Hello" label ends 30 x 13 rather than 65 x 17.
    TRzLabel* Add(const std::string& caption, int left = 10, int top = 10) {
        auto* l = new TRzLabel(form.get());
        l->SetBounds(left, top, 65, 17);
        l->SetCaption(caption);
        l->SetParent(form.get());
        return l;
    }
    // The colours a picture holds.
    static std::set<TColor> Colours(const QImage& image) {
        std::set<TColor> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                seen.insert(PixelAt(image, x, y));
        return seen;
    }
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    // The measurer is scoped to each test, so "Hello" measures 30 wide and auto size gives it 13
    // high.
    korvan::gfx::ScopedTextMeasurer fixed{std::make_unique<korvan::gfx::FixedTextMeasurer>(6, 11, 2)};
};

TEST_F(Label, ARunTimeLabelAutoSizesAndDrawsItsCaptionPlainly) {
    form->SetColor(clWhite);
    TRzLabel* l = Add("Hello");
    l->Font().SetColor(clNavy);
    // Without antialiasing no blended pixels appear, so the picture can hold exactly the two
    // colours checked below.
    l->Font().SetQuality(fqNonAntialiased);
    EXPECT_EQ(l->Width(), 30);
    EXPECT_EQ(l->Height(), 13);
    EXPECT_EQ(l->Color(), clWhite); // the parent's colour
    ShowForm(form.get());
    const QImage image = Grab(l);
    const std::set<TColor> colours = Colours(image);
    EXPECT_EQ(colours, (std::set<TColor>{clWhite, clNavy}));
    // The text starts at the top left: the first rows hold the caption.
    bool inkNearCorner = false;
    // Only an 8 x 8 square at the top left is scanned, which is enough to show where the text
    // starts.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            inkNearCorner |= PixelAt(image, x, y) == clNavy;
    EXPECT_TRUE(inkNearCorner);
}

TEST_F(Label, AutoSizeCountsFramesMarginsShadowsAndTheTurn) {
    TRzLabel* l = Add("Hello"); // 30 x 13
    l->SetTextMargin(1);        // repaints; counts at the next sizing
    EXPECT_EQ(l->Width(), 30);
    l->SetBorderOuter(fsFlat); // 1 a side
    l->SetBorderWidth(2);
    // Each side takes 1 of frame, 2 of band and 1 of margin: 30 + 2·(1 + 2 + 1) = 38, and 13 + 8 =
    // 21.
    EXPECT_EQ(l->Width(), 30 + 2 + 4 + 2);
    EXPECT_EQ(l->Height(), 13 + 2 + 4 + 2);
    l->SetBorderSides(sdTop | sdLeft); // frame and band on two sides only
    // The frame and band now count on one side only, while the margin stays on both: 30 + 1 + 2 +
    // 2 = 35.
    EXPECT_EQ(l->Width(), 30 + 1 + 2 + 2);
    EXPECT_EQ(l->Height(), 13 + 1 + 2 + 2);
    l->SetBorderSides(sdAllSides);
    l->SetBorderInner(fsFlatBold); // counts as it takes room in the layout
    // Flat bold adds 4 to the 38 from before.
    EXPECT_EQ(l->Width(), 42);
    l->SetTextMargin(0);
    l->SetBorderInner(fsNone);
    l->SetBorderOuter(fsNone);
    l->SetBorderWidth(0);
    EXPECT_EQ(l->Width(), 30);
    // The shadow style is set while the caption is empty. The caption set afterwards sizes the
    // label with the shadow counted, 2 wider and 2 higher than plain "Hello".
    TRzLabel* shadowed = Add("");
    shadowed->SetTextStyle(tsShadow);
    shadowed->SetCaption("Hello");
    EXPECT_EQ(shadowed->Width(), 32);
    EXPECT_EQ(shadowed->Height(), 15);
    l->SetTextStyle(tsNormal);
    // Setting an angle on this unturned label switches it to flat rotation, and at 90 degrees
    // width and height swap.
    l->SetAngle(90);
    EXPECT_EQ(l->Rotation(), roFlat);
    EXPECT_EQ(l->Width(), 13);
    EXPECT_EQ(l->Height(), 30);
    l->SetAngle(120); // box of a 30 x 13 caption turned by 120 degrees
    EXPECT_EQ(l->Width(), RotatedExtent({30, 13}, 120).cx);
    EXPECT_EQ(l->Height(), RotatedExtent({30, 13}, 120).cy);
}

TEST_F(Label, AngleAndRotationRules) {
    TRzLabel* l = Add("Turn");
    l->SetAngle(-90);
    EXPECT_EQ(l->Angle(), 270);
    // A negative angle is stored normalised, and setting it makes the label flat.
    EXPECT_EQ(l->Rotation(), roFlat);
    l->SetAngle(450);
    EXPECT_EQ(l->Angle(), 90);
    l->SetAngle(-450);
    EXPECT_EQ(l->Angle(), 270);
    l->SetCenterPoint(cpLowerRight);
    l->SetRotation(roCurve);
    EXPECT_EQ(l->Angle(), 270); // a curve keeps its angle
    // Going from curve to flat resets both the angle and the centre point that was chosen for the
    // curve.
    l->SetRotation(roFlat);
    EXPECT_EQ(l->Angle(), 0);
    EXPECT_EQ(l->CenterPoint(), cpCenter);
    l->SetAngle(30);
    l->SetRotation(roNone);
    // Dropping the rotation drops the angle with it.
    EXPECT_EQ(l->Angle(), 0);
    l->SetRotation(roCurve);
    l->SetAngle(30);
    EXPECT_EQ(l->Rotation(), roCurve); // a turn does not flatten a curve
}

TEST_F(Label, TheBlinkColourShowsInTheOnPhaseForIntervalOn) {
    TRzLabel* a = Add("One", 10, 10);
    TRzLabel* b = Add("Two", 10, 40);
    // This label has a blink colour but does not blink. It checks that the shared timer leaves it
    // alone.
    TRzLabel* still = Add("Still", 10, 70);
    for (TRzLabel* l : {a, b, still}) {
        l->Font().SetColor(clBlack);
        l->Font().SetQuality(fqNonAntialiased);
        l->SetBlinkColor(clRed);
    }
    a->SetBlinking(true);
    b->SetBlinking(true);
    a->SetBlinkIntervalOn(200); // one list: both labels take it
    EXPECT_EQ(b->BlinkIntervalOn(), 200);
    // Only the on interval was changed; the off interval stays at 500.
    EXPECT_EQ(b->BlinkIntervalOff(), 500);
    ShowForm(form.get());

    struct Step {
        int advance;
        TColor shown; // by both blinking labels
        TBlinkState state;
    };
    // A label starts in the on state, showing its font colour until the
    // list's first on phase.
    const Step steps[] = {{499, clBlack, bsOn}, {1, clRed, bsOn},      {199, clRed, bsOn},
                          {1, clBlack, bsOff},  {499, clBlack, bsOff}, {1, clRed, bsOn}};
    int at = 0;
    for (const Step& s : steps) {
        // Timers are advanced by the step's milliseconds, not in real time, so each phase edge can
        // be hit to the millisecond.
        AdvanceTimers(s.advance);
        at += s.advance;
        SCOPED_TRACE(testing::Message() << "at " << at << " ms");
        EXPECT_EQ(a->CurrentColor(), s.shown);
        EXPECT_EQ(b->CurrentColor(), s.shown);
        EXPECT_EQ(a->BlinkState(), s.state);
        EXPECT_EQ(still->CurrentColor(), clBlack);
        // Pending paints are processed before the grab, so the picture shows the state just
        // checked.
        ProcessEvents();
        EXPECT_TRUE(Colours(Grab(b)).count(s.shown));
    }
    // Switched off in the on phase: back to the font colour at once.
    a->SetBlinking(false);
    EXPECT_EQ(a->CurrentColor(), clBlack);
    EXPECT_EQ(a->BlinkState(), bsOff);
    EXPECT_FALSE(Colours(Grab(a)).count(clRed));
}

TEST_F(Label, TheSharedListGoesWithTheLastLabel) {
    {
        TRzLabel* l = Add("x");
        // Adding one label is enough for the list to exist, since no other label exists in this
        // test.
        EXPECT_TRUE(BlinkingControlsListExists());
        delete l;
    }
    EXPECT_FALSE(BlinkingControlsListExists());
}

TEST_F(Label, FlyByColourWhileTheMouseIsOver) {
    TRzLabel* l = Add("Hover");
    l->Font().SetColor(clBlack);
    l->SetFlyByColor(clFuchsia);
    l->SetFlyByEnabled(true);
    ShowForm(form.get());
    // Hovering changes the font's colour itself, not only the colour that is drawn.
    input.MouseMove(l, 5, 5);
    EXPECT_EQ(l->Font().Color(), clFuchsia);
    EXPECT_EQ(l->CurrentColor(), clFuchsia);
    input.MoveOutside();
    EXPECT_EQ(l->Font().Color(), clBlack);
    input.MouseMove(l, 5, 5);
    // The mouse is over the label again here, so turning fly-by off restores the colour at once.
    l->SetFlyByEnabled(false); // switched off while over: the colour returns
    EXPECT_EQ(l->Font().Color(), clBlack);
    input.MoveOutside();
    EXPECT_EQ(l->Font().Color(), clBlack);
    // Switched on and off away from the mouse: a colour set meanwhile stays.
    l->SetFlyByEnabled(true);
    l->Font().SetColor(clGreen);
    l->SetFlyByEnabled(false);
    EXPECT_EQ(l->Font().Color(), clGreen);
}

TEST_F(Label, ACondensedCaptionShowsItsEllipsis) {
    const std::string caption = "C:\\Presets\\Hall\\Long name.prs";
    for (auto [mode, flag] :
         {std::pair{ccAtEnd, DT_END_ELLIPSIS}, std::pair{ccWithinPath, DT_PATH_ELLIPSIS}}) {
        SCOPED_TRACE(int(mode));
        TRzLabel* l = Add(caption);
        l->Font().SetQuality(fqNonAntialiased);
        EXPECT_TRUE(l->AutoSize());
        // Condensing switches auto size off, so the fixed 90 x 13 bounds set next are kept.
        l->SetCondenseCaption(mode);
        EXPECT_FALSE(l->AutoSize());
        l->SetBounds(10, 10, 90, 13);
        ShowForm(form.get());
        const QImage shown = Grab(l);
        // What the text drawing makes of the caption in that width.
        TBitmap expected(90, 13);
        TCanvas& c = expected.Canvas();
        c.Brush().SetColor(l->Color());
        c.FillRect(Rect(0, 0, 90, 13));
        // A clear brush keeps DrawText from filling behind the glyphs, as the fill above already
        // did that.
        c.Brush().SetStyle(bsClear);
        c.Font().Assign(l->Font());
        TRect r = Rect(0, 0, 90, 13);
        c.DrawText(caption, r, DT_EXPANDTABS | flag);
        // Both images are converted to one format, so the comparison is pixel by pixel rather than
        // format against format.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                  expected.Image().convertToFormat(QImage::Format_RGB32));
        // The label is freed, so each mode is grabbed on a fresh label.
        delete l;
    }
}

TEST_F(Label, ADisabledLabelDrawsOnlyGreyText) {
    form->SetColor(clWhite);
    TRzLabel* l = Add("Raised");
    l->Font().SetQuality(fqNonAntialiased);
    l->Font().SetColor(clBlack);
    l->SetTextStyle(tsRaised);
    l->SetHighlightColor(clYellow);
    l->SetShadowColor(clGreen);
    ShowForm(form.get());
    // Raised text draws three copies: the text colour, the highlight and the shadow, over the
    // white form.
    EXPECT_EQ(Colours(Grab(l)), (std::set<TColor>{clWhite, clBlack, clYellow, clGreen}));
    l->SetLightTextStyle(true); // raised and light: the highlight copy only
    ProcessEvents();
    EXPECT_EQ(Colours(Grab(l)), (std::set<TColor>{clWhite, clBlack, clYellow}));
    l->SetTextStyle(tsRecessed); // recessed and light: the shade copy only
    ProcessEvents();
    EXPECT_EQ(Colours(Grab(l)), (std::set<TColor>{clWhite, clBlack, clYellow}));
    l->SetEnabled(false);
    ProcessEvents();
    // ColorToRGB turns the system colour into the RGB value that the grabbed pixels hold.
    EXPECT_EQ(Colours(Grab(l)), (std::set<TColor>{clWhite, ColorToRGB(clGrayText)}));
}

TEST_F(Label, HugeStoredWidthsSaturateAndTheLabelStillDraws) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    TRzLabel* grown = Add("Hello");
    // Here the border width sits on every side, so the sum passes kMax and the size stops there.
    grown->SetBorderWidth(kMax); // auto size: 30 + 2 * kMax stops at the end of int
    EXPECT_EQ(grown->Width(), kMax);
    EXPECT_EQ(grown->Height(), kMax);
    grown->SetAutoSize(false);
    grown->SetBorderWidth(kMin); // the band grows the rectangle past both ends
    TRect inside = Rect(0, 0, 65, 17);
    grown->ShrinkByBorders(inside, true);
    // The left and top move by kMin to kMin, and 65 − kMin and 17 − kMin pass kMax and stop there.
    EXPECT_EQ(inside, Rect(kMin, kMin, kMax, kMax));
    delete grown;

    // Every hostile width through every way of drawing the caption.
    struct Case {
        const char* name;
        // Captureless lambdas convert to this plain function pointer.
        void (*set)(TRzLabel&, int);
    };
    const Case cases[] = {
        {"border width", [](TRzLabel& l, int v) { l.SetBorderWidth(v); }},
        {"bevel width",
         [](TRzLabel& l, int v) {
             l.SetBorderOuter(fsStatus);
             l.SetBevelWidth(v);
         }},
        {"text margin", [](TRzLabel& l, int v) { l.SetTextMargin(v); }},
        {"shadow depth",
         [](TRzLabel& l, int v) {
             l.SetTextStyle(tsShadow);
             l.SetShadowDepth(v);
         }},
    };
    ShowForm(form.get());
    // Four setters, two extreme values and three rotations make 24 labels, each made and freed
    // inside the loop.
    for (const Case& c : cases)
        for (int value : {kMax, kMin})
            for (TRotation rotation : {roNone, roFlat, roCurve}) {
                SCOPED_TRACE(std::string(c.name) + " " + std::to_string(value) + " " +
                             std::to_string(int(rotation)));
                TRzLabel* l = Add("Hello");
                l->SetAutoSize(false);
                l->SetBounds(10, 10, 65, 17);
                // Flat rotation gets an angle first; curve is set with no angle.
                if (rotation == roFlat)
                    l->SetAngle(45);
                l->SetRotation(rotation);
                c.set(*l, value);
                // The grab keeps the label's 65 x 17 size, and painting returns despite the
                // extreme value.
                EXPECT_EQ(Grab(l).size(), QSize(65, 17));
                delete l;
            }
}

TEST_F(Label, ReadFromAForm) {
    // Registering the classes lets the reader create a TRzLabel from the type name in the text.
    korvan::panels::RegisterPanelClasses();
    const std::string text = "object Form: TForm\n"
                             "  object lbTitle: TRzLabel\n"
                             "    Left = 4\n"
                             "    Top = 6\n"
                             "    Caption = 'Gain'\n"
                             "    Angle = 45\n"
                             "    TextStyle = tsShadow\n"
                             "    BorderOuter = fsFlat\n"
                             "    BlinkColor = clRed\n"
                             "    Font.Color = clMaroon\n"
                             "    FrameSides = [sdLeft]\n"
                             "  end\n"
                             "end\n";
    // The name matches the root object in the text.
    form->SetName("Form");
    korvan::forms::ReadComponentText(text, form.get());
    auto* l = korvan::testing::Find<TRzLabel>(form.get(), "lbTitle");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Angle(), 45);
    // The text has no Rotation line: the angle of 45 alone makes the label flat.
    EXPECT_EQ(l->Rotation(), roFlat);
    EXPECT_EQ(l->TextStyle(), tsShadow);
    EXPECT_EQ(l->BorderOuter(), fsFlat);
    EXPECT_EQ(l->BlinkColor(), clRed);
    EXPECT_EQ(l->CurrentColor(), clMaroon);
    // Written back, it reads the same.
    const std::string written = korvan::forms::WriteComponentText(form.get());
    EXPECT_NE(written.find("Angle = 45"), std::string::npos) << written;
    // FrameSides is accepted on reading but does not come back in the written text.
    EXPECT_EQ(written.find("FrameSides"), std::string::npos) << written;
}

} // namespace

namespace {

TEST_F(Label, AFrameControllerFramesTheLabelAndLetsGoWhenFreed) {
    auto* fc = new TRzFrameController(form.get());
    fc->SetFrameStyle(fsFlat);
    fc->SetFrameColor(clRed);
    TRzLabel* l = Add("Hello");
    l->SetFrameController(fc); // not visible yet: nothing changes
    EXPECT_EQ(l->BorderOuter(), fsNone);
    fc->SetFrameVisible(true);
    // Only when the frame becomes visible does the controller push its style and colour onto the
    // label.
    EXPECT_EQ(l->BorderOuter(), fsFlat);
    EXPECT_EQ(l->FlatColor(), clRed);
    EXPECT_EQ(l->FlatColorAdjustment(), 0);
    // Auto size counts the flat frame, 1 a side: 30 + 2.
    EXPECT_EQ(l->Width(), 32); // sized again around the new frame
    delete fc;
    // Freeing the controller clears the label's reference to it.
    EXPECT_EQ(l->FrameController(), nullptr);
}

} // namespace
