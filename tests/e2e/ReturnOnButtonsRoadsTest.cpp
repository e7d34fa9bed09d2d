// Return on a focused button that stays down or toggles, on the real
// windows with keys through the window system: the button goes down (or
// up) as a click would take it, and the unit receives what the button now
// shows. The button takes the focus by Tab, or from a press slid off it (a
// press that clicks nothing).

#include "controls/gdip/CurvyControls.h"
#include "platform/forms/ControlBridge.h"
#include "platform/forms/VirtualKeys.h"
#include "tests/e2e/UserRoadsFixture.h"
#include "ui/dialogs/FLinkSel.h"

#include <QApplication>

#include <chrono>

using namespace korvan;
using namespace korvan::test;

namespace {

constexpr int InA = 0, Out1 = 4, Out2 = 5;

class ReturnOnButtonsRoads : public UserRoadsTest {
protected:
    bool Settled() {
        return pump.RunUntil([&] { return LinkIdle() && fmMain->Connection().JobState == JobIdle; },
                             std::chrono::seconds(10));
    }
    static TWinControl* Focused() { return forms::ControlOfWidget(QApplication::focusWidget()); }
    // Tab from the focused control until `target` has the focus.
    void TabTo(TWinControl* target) {
        for (int i = 0; i < 400 && Focused() != target; ++i)
            input.Key(Focused(), VK_TAB, 0, "\t");
        ASSERT_EQ(Focused(), target) << target->Name() << " is not reached by Tab";
    }
    // A press on the button slid off it before the release: the button
    // has the focus and nothing was clicked.
    void FocusBySlide(TRzBmpButton* button) {
        input.MouseDown(button, 5, 5);
        input.MouseMove(button, -8, 5);
        input.MouseUp(button, -8, 5);
        ASSERT_EQ(Focused(), button) << button->Name();
    }
    void Return(TControl* control) { input.Key(control, VK_RETURN, 0, "\r"); }
    // Of a button and its twin on another page, the one the user sees.
    TRzBmpButton* Shown(const std::string& first, const std::string& second) {
        for (const std::string& name : {first, second}) {
            auto* button = Control<TRzBmpButton>(name);
            bool visible = true;
            for (TControl* c = button; c != nullptr && c != fmMain; c = c->Parent())
                visible = visible && c->Visible();
            if (visible)
                return button;
        }
        ADD_FAILURE() << "neither " << first << " nor " << second << " is shown";
        return nullptr;
    }
    void Save(TControl* control, const std::string& name) {
        ProcessEvents();
        EXPECT_FALSE(korvan::testing::SavePng(korvan::testing::Grab(control), "return-" + name).empty());
    }
};

// Delay page: Tab from "ms" to "m" and Return. The unit is told metres and
// "m" is the button held down; 10 typed then is 10 m (2794 samples) at the
// unit, and the field shows metres.
TEST_F(ReturnOnButtonsRoads, ReturnOnTheMetreButtonHoldsItDownAndTheUnitWorksInMetres) {
    ASSERT_TRUE(ConnectToUnit());
    OpenPage("Delay");
    auto* ms = Control<TRzBmpButton>("rzbUnit0");
    auto* m = Control<TRzBmpButton>("rzbUnit1");
    input.Click(ms);
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(ms->Down());
    ASSERT_EQ(unit.ImageWord(sim_image::DelayUnit), 0);
    TabTo(m);
    Return(m);
    ASSERT_TRUE(Settled());
    Save(m->Parent(), "delay-units");
    EXPECT_EQ(unit.ImageWord(sim_image::DelayUnit), 1);
    EXPECT_TRUE(m->Down());
    EXPECT_EQ(m->State(), bsExclusive);
    EXPECT_FALSE(ms->Down());
    EXPECT_EQ(ms->State(), bsUp);

    auto* field = Control<TCurvyEdit>("cvdDelayInA");
    Retype(field->Edit(), "10");
    Return(field->Edit());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(unit.ImageWord(sim_image::Delay(InA)), 2794);
    EXPECT_EQ(unit.ImageWord(sim_image::DelayUnit), 1);
    EXPECT_EQ(field->Text(), "9.997 m"); // 2794 samples
    EXPECT_TRUE(m->Down());
}

// Gain page, InA's Mute: Return toggles it as a click does, both ways,
// and the unit's mute mask follows the button.
TEST_F(ReturnOnButtonsRoads, ReturnOnMuteTogglesItBothWays) {
    ASSERT_TRUE(ConnectToUnit());
    OpenPage("Gain");
    TRzBmpButton* mute = Shown("rzbMuteBackupInA", "rzbMuteInA");
    ASSERT_NE(mute, nullptr);
    auto muted = [&] { return (unit.ImageWord(sim_image::InputMuteMask) & (1 << InA)) != 0; };
    ASSERT_FALSE(mute->Down());
    ASSERT_FALSE(muted());

    FocusBySlide(mute);
    Return(mute);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(mute->Down());
    EXPECT_TRUE(muted());

    // Clicked back up, then Return mutes again; Return once more unmutes.
    input.Click(mute);
    ASSERT_TRUE(Settled());
    ASSERT_FALSE(mute->Down());
    ASSERT_FALSE(muted());
    Return(mute);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(mute->Down());
    EXPECT_TRUE(muted());
    Save(mute, "mute-down");
    Return(mute);
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(mute->Down());
    EXPECT_FALSE(muted());
}

// Return on a page button shows its page, and that button is the one held
// down.
TEST_F(ReturnOnButtonsRoads, ReturnOnAPageButtonShowsThePageWithItsButtonDown) {
    ASSERT_TRUE(ConnectToUnit());
    OpenPage("Gain");
    auto* gain = Control<TRzBmpButton>("rzbMenuGain");
    auto* inA = Control<TRzBmpButton>("rzbMenuInA");
    ASSERT_TRUE(gain->Down());
    FocusBySlide(inA);
    Return(inA);
    ASSERT_TRUE(Settled());
    Save(inA->Parent(), "page-buttons");
    EXPECT_TRUE(Control("rzgParamInA")->Visible());
    EXPECT_FALSE(Control("rzgParamGain")->Visible());
    EXPECT_TRUE(inA->Down());
    EXPECT_FALSE(gain->Down());
}

// Link Selection: Return on Out2's cell under Out1, then Set: the unit
// links Out2 to Out1.
TEST_F(ReturnOnButtonsRoads, ReturnOnALinkCellThenSetSendsTheLink) {
    ASSERT_TRUE(ConnectToUnit());
    ASSERT_EQ(unit.ImageWord(sim_image::LinkMask(Out1)) & (1 << (Out2 - 4)), 0);
    bool returned = false;
    When([] { return Up(fmLinkSel); },
         [&] {
             Focus(fmLinkSel);
             TRzBmpButton* cell = fmLinkSel->LinkButton(Out2, Out1);
             FocusBySlide(cell);
             Return(cell);
             returned = cell->Down();
             Save(fmLinkSel, "link-cell");
             input.Click(fmLinkSel->bnSet);
             if (fmLinkSel->Visible())
                 input.CloseRequest(fmLinkSel);
         });
    ClickMenu(fmMain->Link);
    EXPECT_FALSE(fmLinkSel->Visible());
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(returned);
    EXPECT_NE(unit.ImageWord(sim_image::LinkMask(Out1)) & (1 << (Out2 - 4)), 0);
}

} // namespace
