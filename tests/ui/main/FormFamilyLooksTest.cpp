// The real main form's control families as the window stores them: every
// fader, rounded edit, pack control and transfer plot read control by
// control, and close-up pictures of each kept as test output.

#include "controls/gdip/CurvyControls.h"
#include "controls/panels/BmpButton.h"
#include "controls/panels/ComboBox.h"
#include "controls/panels/DemoButton.h"
#include "controls/panels/Label.h"
#include "controls/panels/PowerButton.h"
#include "controls/panels/PushButton.h"
#include "controls/plot/axes/XYAxes.h"
#include "controls/plot/plots/XYPlot.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/ExtCtrls.h"
#include "tests/ui/main/MainWindowFixture.h"
#include "ui/curves/MyPEQType8.h"
#include "ui/main/form/Faders.h"
#include "ui/main/form/PageNames.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <cstdlib>
#include <functional>
#include <string_view>

using namespace korvan;
using namespace korvan::test;

namespace {

// Checks the stored look of the main form's control families: faders, rounded edits, pack
// controls, bitmap buttons, dynamics entries, transfer plots and the dynamics pages' layout. The
// fixture creates the windows before each test. Tests then reach controls by name through C, or by
// class through All, which walks the form's components in order. They assert stored properties,
// often with an exact count of a family, so adding or removing a control fails a test. For drawn
// looks, a page is shown by clicking its menu button and the control is grabbed to a QImage. That
// image is counted with CountPixels or CountNear, and Keep saves it as a PNG for test output.
constexpr TColor PaleCyan = TColor(16777183); // red 223, green 255, blue 255

class FormFamilyLooksTest : public MainWindowTest {
protected:
    // The base set-up runs first, then the windows are created, so every test starts on a freshly
    // built form.
    void SetUp() override {
        MainWindowTest::SetUp();
        CreateWindows();
    }
    // Looks a component up by its name and casts it to TControl. A missing or non-control name
    // records a non-fatal failure naming it and returns null, so the test goes on; callers that go
    // on to use the control assert on it themselves.
    TControl* C(const std::string& name) {
        auto* control = dynamic_cast<TControl*>(fmMain->FindComponent(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // Every component of the form of class T, with its name.
    template <class T> std::vector<T*> All() {
        // Collects in the form's component order, so T may be a base class (TControl gathers every
        // control) and each match is taken once.
        std::vector<T*> found;
        for (int i = 0; i < fmMain->ComponentCount(); ++i)
            if (auto* c = dynamic_cast<T*>(fmMain->Components(i)))
                found.push_back(c);
        return found;
    }
    // Grabs the control as it stands now and fails the test, naming the picture, if SavePng gives
    // back an empty string.
    void Keep(TControl* control, const std::string& name) {
        EXPECT_FALSE(korvan::testing::SavePng(korvan::testing::Grab(control), name).empty()) << name;
    }
};

// Used to pick families out by the prefix of their component names, such as "cvd", "rzc" or
// "isGeqCh".
bool StartsWith(const std::string& s, std::string_view prefix) {
    return std::string_view(s).starts_with(prefix);
}

// Counts exact matches only, from column fromX to the right edge on every row. The fader test
// passes 17 so that the columns left of that are not counted.
int CountPixels(const QImage& image, QRgb colour, int fromX = 0) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x < image.width(); ++x)
            n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}

// Pixels within `tolerance` of `colour` in each of red, green and blue:
// antialiased text reaches its colour only in part of its strokes.
int CountNear(const QImage& image, QRgb colour, int tolerance = 24) {
    // For example, with the default tolerance 24 and colour (0, 128, 128), a pixel (20, 110, 150)
    // counts, while (0, 128, 160) does not, since its blue is 32 away.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += std::abs(qRed(p) - qRed(colour)) <= tolerance &&
                         std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
                         std::abs(qBlue(p) - qBlue(colour)) <= tolerance
                     ? 1
                     : 0;
        }
    return n;
}

// ColorToRGB gives red in the low byte, green in the next and blue in the third. For example,
// 0x00FF8040 becomes qRgb(0x40, 0x80, 0xFF), matching what the grabbed pictures hold.
QRgb Rgb(TColor colour) {
    const auto rgb = ColorToRGB(colour);
    return qRgb(int(rgb & 0xFF), int(rgb >> 8 & 0xFF), int(rgb >> 16 & 0xFF));
}

TEST_F(FormFamilyLooksTest, EveryFaderDrawsAThinGrooveAndItsThumbOnly) {
    // The PEQ gain fader of input A serves as the template every other fader is compared with. The
    // ASSERT below makes sure it has a picture at all, so that equal sizes mean something.
    mainform::FaderLook template_;
    ASSERT_TRUE(mainform::ReadFaderLook(C("isEqGainInA"), template_));
    ASSERT_NE(template_.picture, mainform::FaderLook::Size{});

    int faders = 0;
    for (TControl* control : All<TControl>()) {
        mainform::FaderLook look;
        // ReadFaderLook returning false marks a control that is not a fader. Such controls are
        // skipped and not counted.
        if (!mainform::ReadFaderLook(control, look))
            continue;
        ++faders;
        const std::string& name = control->Name();
        SCOPED_TRACE(name);
        EXPECT_TRUE(look.vertical);
        EXPECT_TRUE(look.showFocus);
        EXPECT_FALSE(look.trackHint);
        EXPECT_FALSE(look.ticks);
        EXPECT_TRUE(look.pointerThumb);
        EXPECT_EQ(look.sliderSize, 3);
        EXPECT_EQ(look.sliderBorderColor, clMedGray);
        // The thumb's sizes follow its picture on a vertical bar.
        EXPECT_EQ(look.thumbSize, look.picture.width);
        EXPECT_EQ(look.thumbWidth, look.picture.height);
        // The graphic-EQ faders take the template's three pictures; the
        // others carry a disabled picture too.
        const bool geq = StartsWith(name, "isGeqCh");
        EXPECT_EQ(look.picture, template_.picture);
        EXPECT_EQ(look.hot, template_.hot);
        EXPECT_EQ(look.down, template_.down);
        // An empty disabled picture must go with an isGeqCh name, and a non-empty one with every
        // other name, so a fader in either group with the wrong picture set fails here.
        EXPECT_EQ(look.disabled == mainform::FaderLook::Size{}, geq);
    }
    // The exact number of faders on the form; adding or removing one changes it.
    EXPECT_EQ(faders, 284);

    // Drawn: no tick comb (no black right of the groove), the groove's
    // medium-grey frame, and the dotted black frame only while focused.
    const QRgb black = qRgb(0, 0, 0);
    const QRgb medGray = qRgb(0xA0, 0xA0, 0xA4);
    for (const char* name : {"isEqGainInA", "isLowCutFreqOut2", "isGainBackupInC", "isDelayOut4",
                             "isGeqCh31InD", "isCompAttackOut1", "isLimitThresholdOut8", "isGateHoldInB"}) {
        SCOPED_TRACE(name);
        auto* fader = dynamic_cast<TWinControl*>(C(name));
        ASSERT_NE(fader, nullptr);
        const QImage plain = korvan::testing::Grab(fader);
        // Starting at column 17 keeps the groove and thumb out of the count, so any black found is
        // a tick comb.
        EXPECT_EQ(CountPixels(plain, black, 17), 0);
        int grooveFrame = 0;
        // Column 15 must hold the groove frame's grey on more than half of the picture's rows.
        for (int y = 0; y < plain.height(); ++y)
            grooveFrame += plain.pixel(15, y) == medGray ? 1 : 0;
        EXPECT_GT(grooveFrame, plain.height() / 2);
    }
    // Shows the input A page, so that the fader stands on the shown page before it is given focus.
    input.Click(C("rzbMenuInA"));
    auto* focused = dynamic_cast<TWinControl*>(C("isEqGainInA"));
    ASSERT_NE(focused, nullptr);
    focused->SetFocus();
    ProcessEvents();
    ASSERT_TRUE(focused->Focused());
    const QImage framed = korvan::testing::Grab(focused);
    // A dotted top edge alternates black with other pixels. For example, a width of 30 scans x 0
    // to 28, and the checks below accept 14 to 16 black pixels.
    int dots = 0;
    for (int x = 0; x < framed.width() - 1; ++x)
        dots += framed.pixel(x, 0) == black ? 1 : 0;
    EXPECT_GE(dots, framed.width() / 2 - 1);
    EXPECT_LE(dots, framed.width() / 2 + 1);
    Keep(focused, "look-fader-focused");
    // The fader stays disabled after this picture is taken, so the graphic-EQ fader kept next is a
    // different control.
    focused->SetEnabled(false);
    Keep(focused, "look-fader-disabled");
    Keep(C("isGeqCh05InA"), "look-fader-geq");
}

TEST_F(FormFamilyLooksTest, EveryRoundedEditHasItsStoredColoursAndFont) {
    int edits = 0, readOuts = 0;
    for (TCurvyEdit* edit : All<TCurvyEdit>()) {
        // Only edits whose names start with "cvd" are checked and counted. Of the 216, the 84
        // read-only ones are the read-outs.
        if (StartsWith(edit->Name(), "cvd") == false)
            continue;
        ++edits;
        readOuts += edit->ReadOnly() ? 1 : 0;
        SCOPED_TRACE(edit->Name());
        EXPECT_EQ(edit->Rounding(), 6);
        EXPECT_EQ(edit->Height(), 24);
        EXPECT_EQ(edit->Alignment(), taCenter);
        EXPECT_EQ(edit->BorderColor(), clHighlightText);
        // Read-outs take the pale cyan fill and typed-entry fields white, so ReadOnly alone picks
        // the colour.
        EXPECT_EQ(edit->Color(), edit->ReadOnly() ? PaleCyan : clWhite);
        EXPECT_EQ(edit->Font().Name(), "Tahoma");
        EXPECT_EQ(edit->Font().Height(), -11);
        EXPECT_EQ(edit->Font().Color(), clBlack);
        EXPECT_FALSE(edit->AutoSelect());
        EXPECT_FALSE(edit->HideSelection());
        EXPECT_TRUE(edit->EditTabStop());
    }
    EXPECT_EQ(edits, 216);
    EXPECT_EQ(readOuts, 84);

    // The read-outs of the faders the user steers by keys or mouse, and
    // the typed-entry fields.
    struct Case {
        const char* name;
        bool readOut;
    };
    for (const Case& c : {Case{"cvdEqFreqInA", true},
                          {"cvdEqBwOut8", true},
                          {"cvdEqGainInC", true},
                          {"cvdGainOut1", true},
                          {"cvdGainBackupInB", true},
                          {"cvdLowCutFreqOut3", true},
                          {"cvdHighCutFreqInD", true},
                          {"cvdDelayInA", false},
                          {"cvdCompRatioOut2", false},
                          {"cvdLimitReleaseOut5", false},
                          {"cvdGateHoldInC", false},
                          {"cvdAMatrixOut1", false}}) {
        SCOPED_TRACE(c.name);
        auto* edit = dynamic_cast<TCurvyEdit*>(C(c.name));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->ReadOnly(), c.readOut);
        // The body above the inner edit shows the fill.
        const QImage image = korvan::testing::Grab(edit);
        // Row 3 at the middle column lies on the edit's own body above the inner field. PaleCyan's
        // components are written out there, because the grabbed picture holds RGB.
        EXPECT_EQ(image.pixel(edit->Width() / 2, 3), c.readOut ? qRgb(223, 255, 255) : qRgb(255, 255, 255));
    }
    Keep(C("cvdEqFreqInA"), "look-edit-readout");
    Keep(C("cvdDelayInA"), "look-edit-entry");
}

TEST_F(FormFamilyLooksTest, PackControlsHaveTheirStoredLook) {
    // The PEQ grids' rows are the pack's label, button and list.
    for (const char* name : {"peqPeqInA", "peqPeqOut8"}) {
        SCOPED_TRACE(name);
        auto* grid = dynamic_cast<TMyPEQType8*>(C(name));
        ASSERT_NE(grid, nullptr);
        // Each of the grid's ChannelNumber rows must carry a label, a drop-down list that cannot
        // be typed in, and a bypass button that does not follow the theme.
        for (int b = 0; b < grid->ChannelNumber(); ++b) {
            EXPECT_NE(dynamic_cast<TRzLabel*>(grid->RowLabel(b)), nullptr) << b;
            EXPECT_NE(dynamic_cast<TRzComboBox*>(grid->TypeList(b)), nullptr) << b;
            EXPECT_EQ(grid->TypeList(b)->Style(), csDropDownList) << b;
            ASSERT_NE(grid->BypassButton(b), nullptr) << b;
            EXPECT_FALSE(grid->BypassButton(b)->ThemeAware()) << b;
        }
        EXPECT_NE(dynamic_cast<TRzLabel*>(grid->TitleLabel(0)), nullptr);
    }

    // The slope lists.
    int lists = 0;
    for (TRzComboBox* list : All<TRzComboBox>()) {
        if (!StartsWith(list->Name(), "rzc"))
            continue;
        ++lists;
        SCOPED_TRACE(list->Name());
        EXPECT_EQ(list->Style(), csDropDown);
        EXPECT_TRUE(list->FlatButtons());
        EXPECT_FALSE(list->AllowEdit());
        EXPECT_EQ(list->Color(), PaleCyan);
        EXPECT_EQ(list->Font().Name(), "Arial");
        EXPECT_EQ(list->Font().Height(), -11);
        // Each slope list holds 20 items with the last, index 19, chosen, and that item's text is
        // "LK -48".
        EXPECT_EQ(list->Items()->Count(), 20);
        EXPECT_EQ(list->ItemIndex(), 19);
        EXPECT_EQ(list->Text(), "LK -48");
    }
    EXPECT_EQ(lists, 24);

    // The LED switches: olive off, yellow on, flat on black, 16 high, 47
    // wide (the show-all switches 118), each caption in the curve colour of
    // the channel that the switch names (its Tag).
    int leds = 0;
    for (TVrPowerButton* button : All<TVrPowerButton>()) {
        ++leds;
        SCOPED_TRACE(button->Name());
        EXPECT_EQ(button->Palette()->Low(), clOlive);
        EXPECT_EQ(button->Palette()->High(), clYellow);
        EXPECT_EQ(button->BevelWidth(), 0);
        EXPECT_EQ(button->OutlineWidth(), 0);
        EXPECT_EQ(button->Color(), clBlack);
        EXPECT_EQ(button->Height(), 16);
        // Only names starting "vrbEqShowAll" are 118 wide; every other power button is 47.
        EXPECT_EQ(button->Width(), StartsWith(button->Name(), "vrbEqShowAll") ? 118 : 47);
        EXPECT_EQ(button->Font().Name(), "Tahoma");
        EXPECT_EQ(button->Font().Height(), -11);
        EXPECT_EQ(button->Font().Color(), mainform::OverlayColour(button->Tag()));
    }
    EXPECT_EQ(leds, 92);
    // Drawn: the caption right of the LED in its channel's colour, none of
    // it white.
    struct Caption {
        const char* page;
        const char* name;
        QRgb colour;
    };
    for (const Caption& c :
         {Caption{"InA", "vrbShowCInA", qRgb(0, 128, 128)}, Caption{"Out2", "vrbShow1Out2", qRgb(255, 0, 0)},
          Caption{"Gain", "vrbShow6Gain", qRgb(0, 255, 255)},
          Caption{"Out4", "vrbEqShowAllOut4", qRgb(0, 0, 255)}}) {
        SCOPED_TRACE(c.name);
        input.Click(C(std::string("rzbMenu") + c.page));
        TControl* button = C(c.name);
        const QImage image = korvan::testing::Grab(button);
        // More than three pixels near the channel's colour shows that the caption is drawn in it.
        EXPECT_GT(CountNear(image, c.colour), 3);
        Keep(button, std::string("look-led-caption-") + c.name);
        // The LED's lit ring is all the white there is.
        const std::string caption = button->Caption();
        // The picture grabbed above still holds the caption. Clearing the caption and grabbing
        // again must leave the count of white pixels unchanged, so the caption adds no white. The
        // caption is put back afterwards.
        button->SetCaption("");
        EXPECT_EQ(CountNear(image, qRgb(255, 255, 255)),
                  CountNear(korvan::testing::Grab(button), qRgb(255, 255, 255)));
        button->SetCaption(caption);
    }
    auto* show = dynamic_cast<TVrPowerButton*>(C("vrbShowBInA"));
    ASSERT_NE(show, nullptr);
    // Switched off, the LED shows olive and no pure yellow; switched on, it shows yellow. The
    // button is left active.
    show->SetActive(false);
    const QImage off = korvan::testing::Grab(show);
    EXPECT_GT(CountPixels(off, qRgb(128, 128, 0)), 0);
    EXPECT_EQ(CountPixels(off, qRgb(255, 255, 0)), 0);
    Keep(show, "look-led-off");
    show->SetActive(true);
    const QImage on = korvan::testing::Grab(show);
    EXPECT_GT(CountPixels(on, qRgb(255, 255, 0)), 0);
    Keep(show, "look-led-on");

    // The flat reset and bypass buttons, on every channel display and
    // every graphic-EQ display.
    int flat = 0;
    for (TVrDemoButton* button : All<TVrDemoButton>()) {
        ++flat;
        SCOPED_TRACE(button->Name());
        // The flat buttons are only the reset and bypass buttons; any other TVrDemoButton on the
        // form fails here.
        EXPECT_TRUE(StartsWith(button->Name(), "vrbEqReset") || StartsWith(button->Name(), "vrbEqBypass"));
        EXPECT_EQ(button->Width(), 65);
        EXPECT_EQ(button->Height(), 17);
        EXPECT_EQ(button->Top(), 3);
        EXPECT_EQ(button->Color(), clBlack);
        EXPECT_EQ(button->BevelWidth(), 1);
        // Both the font used while the mouse is over the button and the one used after it leaves
        // must match, so the caption does not change look on hover.
        for (TFont* font : {button->FontEnter(), button->FontLeave()}) {
            EXPECT_EQ(font->Name(), "Arial");
            EXPECT_EQ(font->Height(), -11);
            EXPECT_EQ(font->Color(), clActiveBorder);
        }
    }
    EXPECT_EQ(flat, 32);
    // Drawn: black inside the bevel, the caption light grey, none white.
    input.Click(C("rzbMenuOut5"));
    for (const char* name : {"vrbEqBypassOut5", "vrbEqResetOut5"}) {
        SCOPED_TRACE(name);
        TControl* button = C(name);
        const QImage image = korvan::testing::Grab(button);
        // With a bevel width of 1, the pixel at (2, 2) already lies inside the bevel.
        EXPECT_EQ(image.pixel(2, 2), qRgb(0, 0, 0));
        EXPECT_GT(CountNear(image, Rgb(clActiveBorder)), 3);
        // The bevel's light edge is all the white there is.
        const std::string caption = button->Caption();
        button->SetCaption("");
        // A tolerance of 8 keeps light-grey caption pixels out of the white count, which is taken
        // with and then without the caption.
        EXPECT_EQ(CountNear(image, qRgb(255, 255, 255), 8),
                  CountNear(korvan::testing::Grab(button), qRgb(255, 255, 255), 8));
        button->SetCaption(caption);
    }
    Keep(C("vrbEqResetOut5"), "look-reset");
    Keep(C("vrbEqBypassOut5"), "look-bypass");
}

// No bitmap button of the window draws a focus frame: a focused button
// looks as it does without the focus.
TEST_F(FormFamilyLooksTest, NoBitmapButtonDrawsAFocusFrame) {
    int buttons = 0;
    for (TRzBmpButton* button : All<TRzBmpButton>()) {
        ++buttons;
        EXPECT_FALSE(button->ShowFocus()) << button->Name();
    }
    // A lower bound rather than an exact count. Only the ShowFocus flag above is checked on every
    // bitmap button; the drawn pictures are compared for the five named ones.
    EXPECT_GT(buttons, 200);
    for (const char* name : {"rzbMenuMatrix", "rzbMenuInA", "rzbMenuLink", "bRecall", "rzbMuteBackupInA"}) {
        SCOPED_TRACE(name);
        auto* button = dynamic_cast<TRzBmpButton*>(C(name));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(korvan::testing::FocusLeavesPictureAsItWas(button));
        Keep(button, std::string("look-focused-") + name);
    }
}

// The dynamics pages' edits and up-downs, and the routing page's mix-gain
// up-downs, at their stored places; the longest text of each edit fits its
// inner field.
TEST_F(FormFamilyLooksTest, DynamicsAndMixGainEntriesStandAtTheirStoredPlaces) {
    // Every text an edit shows, by the edit's kind.
    std::vector<std::string> ratios = {"Limit"};
    // Sixteen ratio texts in all: "Limit" followed by the fifteen "1:" steps.
    for (const char* r : {"1.0", "1.1", "1.3", "1.5", "1.7", "2.0", "2.5", "3.0", "3.5", "4.0", "5.0", "6.0",
                          "8.0", "10", "20"})
        ratios.push_back(std::string("1:") + r);
    std::vector<std::string> knees;
    // Knee texts from "0dB" to "12dB", thirteen in all.
    for (int k = 0; k <= 12; ++k)
        knees.push_back(std::to_string(k) + "dB");
    const std::vector<std::string> levels = {"-90.0dB", "-88.8dB", "+20.0dB", "+ 0.0dB"};
    const std::vector<std::string> times = {"999ms", "3000ms", "1888ms"};
    const std::vector<std::string> mixes = {"-60.0dB", "-20.5dB", "+0.0dB"};
    struct Place {
        const char* name;
        int left, top, width;
        // Up-downs leave texts null, so only their bounds are checked.
        const std::vector<std::string>* texts = nullptr;
    };
    const Place places[] = {
        // Fader boxes at (6, 27), (68, 27), (6, 148), (68, 148): the edit
        // centred, 56 wide (a threshold's 60), 86 down the box (212 down
        // the limiter threshold's).
        {"cvdCompThresholdOut1", 6, 113, 60, &levels},
        {"cvdCompAttackOut3", 70, 113, 56, &times},
        {"cvdCompReleaseOut8", 70, 234, 56, &times},
        {"cvdLimitThresholdOut2", 6, 239, 60, &levels},
        {"cvdLimitReleaseOut5", 70, 234, 56, &times},
        {"cvdGateThresholdInA", 6, 113, 60, &levels},
        {"cvdGateHoldInD", 8, 234, 56, &times},
        // Up-down boxes at (6, 150) and (6, 210): the edit 42 wide, the
        // up-down beside it.
        {"cvdCompRatioOut1", 8, 168, 42, &ratios},
        {"udCompRatioOut1", 50, 168, 16},
        {"cvdCompKneeOut4", 8, 228, 42, &knees},
        {"udCompKneeOut4", 50, 228, 16},
        {"cvdLimitKneeOut7", 2, 18, 42, &knees},
        {"udLimitKneeOut7", 44, 18, 16},
        // The routing rows: the edit at 55, the up-down at 105 (106 for
        // the first column's first).
        {"cvdAMatrixOut1", 55, 54, 55, &mixes},
        {"udMixGainAOut1", 106, 54, 16},
        {"udMixGainBOut1", 105, 107, 16},
        {"udMixGainDOut8", 105, 214, 16},
        {"udMixGainCOut4", 105, 160, 16},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        TControl* control = C(p.name);
        ASSERT_NE(control, nullptr);
        // Every entry is 24 high. For example, cvdCompThresholdOut1 must span TRect(6, 113, 66,
        // 137).
        EXPECT_EQ(control->BoundsRect(), TRect(p.left, p.top, p.left + p.width, p.top + 24));
        if (p.texts == nullptr)
            continue;
        auto* edit = dynamic_cast<TCurvyEdit*>(control);
        ASSERT_NE(edit, nullptr);
        // The inner field keeps 2 pixels clear at each side of its text.
        const QFontMetrics metrics(edit->Edit()->Widget()->font());
        // For example, an inner field 38 wide lets a text advance at most 34 pixels.
        for (const std::string& text : *p.texts)
            EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(text)), edit->Edit()->Width() - 4)
                << text;
    }
    input.Click(C("rzbMenuComp"));
    Keep(C("rzgCompOut1"), "look-comp-column");
    input.Click(C("rzbMenuMatrix"));
    Keep(C("rzgMatrixOut1"), "look-matrix-column");
}

// The transfer plots' marker point keeps the marker it was added with: a
// circle of half-size 5 drawn in the marker colour.
TEST_F(FormFamilyLooksTest, TheTransferPlotsMarkerKeepsItsOwnMarker) {
    input.Click(C("rzbMenuGate"));
    for (const char* name : {"ipComp", "ipLimit", "ipGate"}) {
        SCOPED_TRACE(name);
        auto* plot = dynamic_cast<TiXYPlot*>(C(name));
        ASSERT_NE(plot, nullptr);
        // Only channel 1, the marker point, allows markers of its own. The curve on channel 0 does
        // not.
        EXPECT_FALSE(plot->Channel(0)->MarkersAllowIndividual());
        TiXYPlotChannel& marker = *plot->Channel(1);
        EXPECT_TRUE(marker.MarkersAllowIndividual());
        EXPECT_TRUE(marker.MarkersVisible());
        EXPECT_EQ(marker.MarkersSize(), 5);
        EXPECT_EQ(marker.MarkersPenWidth(), 3);
    }
    const QImage gate = korvan::testing::Grab(C("ipGate"));
    // The gate plot is on the page shown above. More than 20 pixels within 2 of the marker colour
    // show that the marker is drawn.
    EXPECT_GT(CountNear(gate, Rgb(TColor(8421631)), 2), 20);
}

// Three edits store the hint "8", shown in grey while they are empty.
TEST_F(FormFamilyLooksTest, ThreeGateEditsShowTheirStoredHintWhenEmpty) {
    int hinted = 0;
    // Exactly three edits carry a hint. All are gate attack edits, and input A's is not one of
    // them.
    for (TCurvyEdit* edit : All<TCurvyEdit>())
        if (!edit->TextHint().empty()) {
            ++hinted;
            EXPECT_EQ(edit->TextHint(), "8") << edit->Name();
            EXPECT_TRUE(StartsWith(edit->Name(), "cvdGateAttackIn")) << edit->Name();
            EXPECT_NE(edit->Name(), "cvdGateAttackInA");
        }
    EXPECT_EQ(hinted, 3);
    input.Click(C("rzbMenuGate"));
    auto* edit = dynamic_cast<TCurvyEdit*>(C("cvdGateAttackInC"));
    ASSERT_NE(edit, nullptr);
    // The text is cleared so that the hint shows.
    edit->SetText("");
    ProcessEvents();
    // The inner field, white but for the hint.
    const QImage field = korvan::testing::Grab(edit).copy(6, 5, edit->Width() - 12, 18);
    EXPECT_LT(CountPixels(field, qRgb(255, 255, 255)), field.width() * field.height());
    Keep(edit, "look-edit-hint");
}

TEST_F(FormFamilyLooksTest, DynamicsPagesHoldTheirPlotsAxesAndColumns) {
    struct Place {
        const char* name;
        int left, top, width, height;
    };
    for (const Place& p : {Place{"ipComp", 70, 35, 587, 230}, Place{"ipLimit", 70, 35, 587, 230},
                           // Narrowed from 810 so as not to reach under the first input's meter.
                           Place{"ipGate", 70, 40, 803, 230}, Place{"plLevelCompOut", 14, 24, 50, 247},
                           Place{"plLevelGateIn", 14, 24, 50, 247}, Place{"plLevelGateInA", 873, 24, 50, 247},
                           Place{"plLevelLimitOut1", 659, 24, 50, 247}}) {
        SCOPED_TRACE(p.name);
        TControl* control = C(p.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->BoundsRect(), TRect(p.left, p.top, p.left + p.width, p.top + p.height));
    }

    // Each axis, as stored.
    struct Axis {
        bool x;
        const char* title;
        double increment;
        int major, minor, minorCount;
        double separation, minLength;
        TColor scaleLines;
        double endsMargin;
        TiPlotTrackingIncrementStyle increments;
        TiPlotAlignFirstStyle alignFirst;
    };
    const Axis axes[] = {
        {true, "X-Axis 1", 20, 9, 13, 4, 0.0, 5.0, TColor(8454143), 1.0, iptisMajor, ipafsAuto},
        {false, "Y-Axis 1", 10, 7, 8, 1, 1.0, 3.0, clWhite, 0.5, iptisMinimum, ipafsNone}};
    for (const char* name : {"ipComp", "ipLimit", "ipGate"}) {
        auto* plot = dynamic_cast<TiXYPlot*>(C(name));
        ASSERT_NE(plot, nullptr) << name;
        for (const Axis& a : axes) {
            SCOPED_TRACE(std::string(name) + " " + a.title);
            // The cast gives both arms of the choice their common base type, so the same checks
            // run on either axis. Only the fields of Axis differ between the two.
            TiPlotAxis& axis = a.x ? static_cast<TiPlotAxis&>(*plot->XAxis(0)) : *plot->YAxis(0);
            EXPECT_EQ(axis.Horizontal(), a.x);
            EXPECT_FALSE(axis.Enabled());
            EXPECT_FALSE(axis.PopupEnabled());
            EXPECT_FALSE(axis.CanFocus());
            EXPECT_EQ(axis.Min(), -100);
            EXPECT_EQ(axis.Span(), 120);
            EXPECT_EQ(axis.DesiredStart(), 20);
            EXPECT_EQ(axis.DesiredIncrement(), a.increment);
            EXPECT_EQ(axis.Title(), a.title);
            EXPECT_FALSE(axis.TitleShow());
            EXPECT_EQ(axis.TitleFont()->Name(), "Arial");
            EXPECT_EQ(axis.MajorLength(), a.major);
            EXPECT_EQ(axis.MinorLength(), a.minor);
            EXPECT_EQ(axis.MinorCount(), a.minorCount);
            EXPECT_EQ(axis.LabelsMargin(), 0.25);
            EXPECT_EQ(axis.LabelSeparation(), a.separation);
            EXPECT_EQ(axis.LabelsFont()->Color(), clYellow);
            EXPECT_EQ(axis.LabelsFont()->Height(), -11);
            EXPECT_EQ(axis.LabelsPrecision(), 2);
            EXPECT_EQ(axis.LabelsMinLength(), a.minLength);
            EXPECT_TRUE(axis.ScaleLineShow());
            EXPECT_FALSE(axis.ScaleLinesShow());
            EXPECT_EQ(axis.ScaleLinesColor(), a.scaleLines);
            EXPECT_EQ(axis.StackingEndsMargin(), a.endsMargin);
            EXPECT_FALSE(axis.TrackingEnabled());
            EXPECT_EQ(axis.TrackingStyle(), iptsScaleMinMax);
            EXPECT_EQ(axis.TrackingIncrementStyle(), a.increments);
            EXPECT_EQ(axis.TrackingAlignFirstStyle(), a.alignFirst);
            EXPECT_FALSE(axis.RestoreValuesOnResume());
            EXPECT_FALSE(axis.MasterUIInput());
            EXPECT_TRUE(axis.GridLinesVisible());
            EXPECT_EQ(axis.CartesianStyle(), ipcsNone);
        }
    }

    // The columns: their background pictures under the title, and the
    // limiter's hidden knee boxes holding the knee's controls.
    struct Column {
        std::string name;
        int width;
    };
    std::vector<Column> columns;
    // Output channels run from InputCount to ChannelCount and each has compressor, limiter and
    // matrix columns 132 wide. Input channels each have a gate column 140 wide.
    for (int c = mainform::InputCount; c < mainform::ChannelCount; ++c) {
        columns.push_back({"Comp" + mainform::ChannelSuffix(c), 132});
        columns.push_back({"Limit" + mainform::ChannelSuffix(c), 132});
        columns.push_back({"Matrix" + mainform::ChannelSuffix(c), 132});
    }
    for (int c = 0; c < mainform::InputCount; ++c)
        columns.push_back({"Gate" + mainform::ChannelSuffix(c), 140});
    for (const Column& column : columns) {
        SCOPED_TRACE(column.name);
        auto* group = dynamic_cast<TWinControl*>(C("rzg" + column.name));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->Width(), column.width);
        auto* background = dynamic_cast<TImage*>(C("rzs" + column.name));
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->Parent(), group);
        EXPECT_FALSE(background->Picture().Bitmap().Empty());
        // The background picture must be the first of the group's controls, as well as its child.
        EXPECT_EQ(group->Controls(0), background);
    }
    for (int c = mainform::InputCount; c < mainform::ChannelCount; ++c) {
        const std::string n = mainform::ChannelSuffix(c);
        SCOPED_TRACE(n);
        auto* box = dynamic_cast<TWinControl*>(C("rzgLimitKnee" + n));
        ASSERT_NE(box, nullptr);
        // Each limiter's knee box is hidden inside its limiter column, and the knee's label, edit
        // and up-down all sit in that box.
        EXPECT_FALSE(box->Visible());
        EXPECT_EQ(box->Parent(), C("rzgLimit" + n));
        for (const char* part : {"lbLimitKnee", "cvdLimitKnee", "udLimitKnee"})
            EXPECT_EQ(C(part + n)->Parent(), box) << part;
    }

    // Each dynamics page is shown in turn and its whole panel kept as a picture.
    for (const char* page : {"Comp", "Limit", "Gate"}) {
        input.Click(C(std::string("rzbMenu") + page));
        Keep(C(std::string("rzgFft") + page), std::string("look-plot-") + page);
    }
}

} // namespace
