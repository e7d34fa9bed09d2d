// Editing on the pages: a PEQ band typed and dragged on the curve, each
// dynamics value typed, a routing switch and a mix gain typed. The unit
// ends holding what the window shows.

#include "controls/gdip/CurvyControls.h"
#include "platform/forms/VirtualKeys.h"
#include "tests/e2e/UserRoadsFixture.h"
#include "ui/curves/LMyFFTDrawHpLp6dB.h"
#include "ui/curves/MyPEQType8.h"

using namespace korvan;
using namespace korvan::test;

namespace {

constexpr int InA = 0, InD = 3, Out1 = 4, Out2 = 5, Out3 = 6;

class EditingRoads : public UserRoadsTest {
protected:
    // Empties a field by keys, types `text` and presses Enter.
    void Enter(TWinControl* field, const std::string& text) {
        Retype(field, text);
        input.Key(field, VK_RETURN, 0, "\r");
    }
    void Enter(const std::string& curvyEdit, const std::string& text) {
        Enter(Control<TCurvyEdit>(curvyEdit)->Edit(), text);
    }
    // The unit and the window's model agree on channel ch's block.
    bool UnitHoldsChannel(int ch) {
        const std::size_t from = sim_image::Channel(ch);
        const std::size_t to = from + (ch < 4 ? 140 : 104);
        const Bytes unitImage = unit.Image();
        const auto& model = fmMain->Model().GetImage().bytes;
        return std::equal(unitImage.begin() + std::ptrdiff_t(from), unitImage.begin() + std::ptrdiff_t(to),
                          model.begin() + std::ptrdiff_t(from));
    }
    // Waits until the link is idle and the unit holds the channel's block.
    bool Holds(int ch) {
        return pump.RunUntil([&] { return LinkIdle() && UnitHoldsChannel(ch); }, std::chrono::seconds(10));
    }
};

TEST_F(EditingRoads, APeqBandTypedThenDraggedOnTheCurve) {
    ASSERT_TRUE(ConnectToUnit());
    OpenPage("InA");
    auto* grid = Control<TMyPEQType8>("peqPeqInA");
    const PeqBand before = fmMain->Model().GetPeqBand(InA, 2);
    Enter(grid->GainEdit(2), "6");
    EXPECT_NE(fmMain->Model().GetPeqBand(InA, 2).gain, before.gain);
    Enter(grid->FrequencyEdit(2), "2000");
    EXPECT_NE(fmMain->Model().GetPeqBand(InA, 2).freq, before.freq);
    ASSERT_TRUE(Holds(InA));

    // The band's point dragged up and to the right on the display.
    auto* display = Control<LMyFFTDrawHpLp6dB>("fftDrawInA");
    const TRect area = display->CurvePage().Rect();
    const TPoint p = display->GetBlockPos(2);
    const TPoint from{area.Left + p.X, area.Top + p.Y};
    const PeqBand typed = fmMain->Model().GetPeqBand(InA, 2);
    input.MouseDown(display, from.X, from.Y);
    input.MouseMove(display, from.X + 20, from.Y - 15);
    input.MouseMove(display, from.X + 40, from.Y - 30);
    input.MouseUp(display, from.X + 40, from.Y - 30);
    const PeqBand dragged = fmMain->Model().GetPeqBand(InA, 2);
    ASSERT_TRUE(Holds(InA));
    EXPECT_GT(dragged.freq, typed.freq);
    EXPECT_GT(dragged.gain, typed.gain);
}

// A slope picked from its list on a page shown for the first time: the
// high-pass filter switched on by its bypass button, then its list opened
// by a click, the keys move to the slope above and Return takes it; the
// box shows it and the unit holds that filter type.
TEST_F(EditingRoads, ACrossoverSlopePickedFromItsList) {
    ASSERT_TRUE(ConnectToUnit());
    OpenPage("Out3");
    auto* bypass = Control<TRzBmpButton>("rzbLowCutBypassOut3");
    if (bypass->Down())
        input.Click(bypass);
    ASSERT_FALSE(bypass->Down());
    auto* slope = Control<TComboBox>("rzcLowCutSlopOut3");
    const int shown = slope->ItemIndex();
    ASSERT_GT(shown, 0);
    input.Click(slope);
    input.Key(slope, VK_UP);
    input.Key(slope, VK_RETURN, 0, "\r");
    ASSERT_TRUE(Holds(Out3));
    EXPECT_EQ(slope->ItemIndex(), shown - 1);
    EXPECT_EQ(slope->Text(), slope->Items()->Get(shown - 1));
    // Slope n of the list is filter type n + 1 (0 is the bypass); the unit
    // holds the window's channel block.
    EXPECT_EQ(fmMain->Model().GetCrossover(Out3).hpType, shown);
}

// Every dynamics value a user can reach, typed on its page: the field shows
// the value and the unit takes it. The limiter's knee is left out: its box
// stays hidden, so no user can type there. Each typed value differs from
// the unit's own, so a changed image shows the send.
TEST_F(EditingRoads, EachDynamicsValueTyped) {
    ASSERT_TRUE(ConnectToUnit());
    struct Case {
        const char* page;
        const char* edit;
        const char* typed;
        const char* shown;
        int ch;
    } cases[] = {
        {"Gate", "cvdGateThresholdInD", "-40", "-40.0dB", InD},
        {"Gate", "cvdGateAttackInD", "20", "20ms", InD},
        {"Gate", "cvdGateHoldInD", "300", "300ms", InD},
        {"Gate", "cvdGateReleaseInD", "200", "200ms", InD},
        {"Comp", "cvdCompThresholdOut2", "-20", "-20.0dB", Out2},
        {"Comp", "cvdCompRatioOut2", "4", "1:4.0", Out2},
        {"Comp", "cvdCompAttackOut2", "80", "80ms", Out2},
        {"Comp", "cvdCompReleaseOut2", "300", "300ms", Out2},
        {"Comp", "cvdCompKneeOut2", "6", "6dB", Out2},
        {"Limit", "cvdLimitThresholdOut2", "-6", "-6.0dB", Out2},
        {"Limit", "cvdLimitAttackOut2", "10", "10ms", Out2},
        {"Limit", "cvdLimitReleaseOut2", "400", "400ms", Out2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        OpenPage(c.page);
        const Bytes unitBefore = unit.Image();
        Enter(c.edit, c.typed);
        EXPECT_EQ(Control(c.edit)->Text(), c.shown);
        ASSERT_TRUE(Holds(c.ch));
        EXPECT_NE(unit.Image(), unitBefore);
    }
}

TEST_F(EditingRoads, ARoutingSwitchAndAMixGainTyped) {
    ASSERT_TRUE(ConnectToUnit());
    OpenPage("Matrix");
    auto* route = Control<TRzBmpButton>("rzbBMatrixOut1");
    const bool wasDown = route->Down();
    const std::uint16_t mask = unit.ImageWord(sim_image::SourceMask(Out1));
    input.Click(route);
    EXPECT_NE(route->Down(), wasDown);
    ASSERT_TRUE(Holds(Out1));
    EXPECT_NE(unit.ImageWord(sim_image::SourceMask(Out1)), mask);

    const std::uint16_t mix = unit.ImageWord(sim_image::Mix(Out2, 0));
    Enter(Control<TCurvyEdit>("cvdAMatrixOut2")->Edit(), "-6");
    ASSERT_TRUE(Holds(Out2));
    EXPECT_NE(unit.ImageWord(sim_image::Mix(Out2, 0)), mix);
}

} // namespace
