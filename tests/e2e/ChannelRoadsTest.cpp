// Channel roads: names from the list window and from a channel's own
// window, copying a channel, linking two outputs and editing one, and a
// gain fader dragged and wheeled; the outcome read from the unit.

#include "platform/forms/VirtualKeys.h"
#include "tests/e2e/UserRoadsFixture.h"
#include "ui/dialogs/FChNameList.h"
#include "ui/dialogs/FChannelName.h"
#include "ui/dialogs/FCopy.h"
#include "ui/dialogs/FLinkSel.h"
#include "ui/main/form/Faders.h"

using namespace korvan;
using namespace korvan::test;

namespace {

constexpr int InA = 0, InC = 2, Out1 = 4, Out2 = 5;

class ChannelRoads : public UserRoadsTest {
protected:
    // Opens a combo box's list by a click and picks the item `steps` below
    // the shown one by keys.
    void PickBelow(TComboBox* box, int steps) {
        input.Click(box);
        for (int i = 0; i < steps; ++i)
            input.Key(box, VK_DOWN);
        input.Key(box, VK_RETURN, 0, "\r");
    }
    TControl* Control(const std::string& name) { return korvan::testing::Find<TControl>(fmMain, name); }
    int FaderPosition(const std::string& name) {
        mainform::FaderRange range;
        EXPECT_TRUE(mainform::ReadFaderRange(Control(name), range));
        return range.position;
    }
    // The centre of a fader's thumb, where the fader itself draws it.
    TPoint ThumbOf(const std::string& name) {
        TRect thumb{};
        EXPECT_TRUE(mainform::ReadFaderThumb(Control(name), thumb)) << name;
        return TPoint{(thumb.Left + thumb.Right) / 2, (thumb.Top + thumb.Bottom) / 2};
    }
    bool Settled() { return LinkIdle() && fmMain->Connection().JobState == JobIdle; }
};

TEST_F(ChannelRoads, NamesFromTheListAndFromOneChannelsWindow) {
    ASSERT_TRUE(ConnectToUnit());
    When([] { return Up(fmChNameList); },
         [this] {
             Retype(fmChNameList->edMatrixChName[InA], "Kick");
             Retype(fmChNameList->edMatrixChName[Out2], "Fill L");
             input.Click(fmChNameList->btnOK);
         });
    ClickMenu(fmMain->ChNameList);
    ASSERT_TRUE(pump.RunUntil([&] { return Settled() && UnitName(Out2) == std::string("Fill L\0\0", 8); }));
    EXPECT_EQ(UnitName(InA), std::string("Kick\0\0\0\0", 8));

    // The channel's own window from its name on the block diagram (its
    // page opened first); the name is selected when it opens, so typing
    // replaces it.
    When([] { return Up(fmChannelName); },
         [this] {
             Focus(fmChannelName);
             input.Type(fmChannelName->edName, "Snare");
             input.Click(fmChannelName->btnOK);
         });
    input.Click(Control("rzbMenuMatrix"));
    input.Click(Control("lbMatrixChNameInC"));
    ASSERT_TRUE(pump.RunUntil([&] { return Settled() && UnitName(InC) == std::string("Snare\0\0\0", 8); }));

    // Closed by the window system, the list sends nothing.
    unit.ClearReceived();
    When([] { return Up(fmChNameList); },
         [this] {
             Retype(fmChNameList->edMatrixChName[InA], "Never");
             input.CloseRequest(fmChNameList);
         });
    ClickMenu(fmMain->ChNameList);
    EXPECT_FALSE(fmChNameList->Visible());
    ASSERT_TRUE(pump.RunUntil([&] { return Settled() && CountOf(MCS_LEVELS) >= 2; }));
    EXPECT_TRUE(JobRequests().empty());
    EXPECT_EQ(UnitName(InA), std::string("Kick\0\0\0\0", 8));
}

TEST_F(ChannelRoads, CopyAnInputOntoAnother) {
    Bytes image = SimUnit::DefaultImage();
    for (int band = 0; band < 8; ++band)
        image[sim_image::PeqBand(InA, band) + 1] = std::uint8_t(band + 3);
    unit.SetImage(image);
    ASSERT_TRUE(ConnectToUnit());
    When([] { return Up(fmCopy); },
         [this] {
             // InA onto InC: the destination shows InB when the window
             // opens, so its list steps down once.
             PickBelow(fmCopy->cbInDestination, 1);
             input.Click(fmCopy->bnInChCopy);
             pump.RunUntil([&] { return Settled() && CountOf(MCS_COPY_CHANNEL) >= 1; });
             input.CloseRequest(fmCopy);
         });
    ClickMenu(fmMain->Copy);
    EXPECT_FALSE(fmCopy->Visible());
    ASSERT_TRUE(pump.RunUntil([&] { return Settled(); }));
    const Bytes after = unit.Image();
    for (int band = 0; band < 8; ++band)
        EXPECT_EQ(after[sim_image::PeqBand(InC, band) + 1], band + 3) << band;
}

TEST_F(ChannelRoads, LinkTwoOutputsAndEditOne) {
    ASSERT_TRUE(ConnectToUnit());
    When([] { return Up(fmLinkSel); },
         [this] {
             input.Click(fmLinkSel->LinkButton(Out2, Out1));
             input.Click(fmLinkSel->bnSet);
             if (fmLinkSel->Visible())
                 input.CloseRequest(fmLinkSel);
         });
    ClickMenu(fmMain->Link);
    EXPECT_FALSE(fmLinkSel->Visible());
    ASSERT_TRUE(pump.RunUntil([&] { return Settled(); }));
    EXPECT_NE(unit.ImageWord(sim_image::LinkMask(Out1)) & (1 << (Out2 - 4)), 0);

    // A wheel turn up on Out1's fader moves both outputs of the group.
    const std::uint16_t before = unit.ImageWord(sim_image::Gain(Out1));
    const TPoint thumb = ThumbOf("isGainBackupOut1");
    input.Wheel(Control("isGainBackupOut1"), thumb.X, thumb.Y, 120);
    ASSERT_TRUE(pump.RunUntil([&] { return Settled() && unit.ImageWord(sim_image::Gain(Out2)) != before; }));
    EXPECT_EQ(unit.ImageWord(sim_image::Gain(Out1)), unit.ImageWord(sim_image::Gain(Out2)));
    EXPECT_EQ(unit.ImageWord(sim_image::Gain(Out1)), fmMain->Model().GetGain(Out1));
}

// The gain starts at the fader's foot: its thumb dragged up, then wheeled
// down two notches over the thumb where it now is.
TEST_F(ChannelRoads, AFaderDraggedAndWheeled) {
    ASSERT_TRUE(ConnectToUnit());
    const std::string name = "isGainBackupInA";
    TControl* fader = Control(name);
    const int start = FaderPosition(name);

    const TPoint thumb = ThumbOf(name);
    input.MouseDown(fader, thumb.X, thumb.Y);
    input.MouseMove(fader, thumb.X, thumb.Y - 30);
    input.MouseMove(fader, thumb.X, thumb.Y - 60);
    input.MouseUp(fader, thumb.X, thumb.Y - 60);
    const int dragged = FaderPosition(name);
    EXPECT_GT(dragged, start);
    ASSERT_TRUE(pump.RunUntil(
        [&] { return Settled() && unit.ImageWord(sim_image::Gain(InA)) == fmMain->Model().GetGain(InA); }));
    EXPECT_EQ(fmMain->Model().GetGain(InA), 280 + dragged);

    // Two notches down: two steps down, on the unit too.
    const TPoint moved = ThumbOf(name);
    input.Wheel(fader, moved.X, moved.Y, -120);
    input.Wheel(fader, moved.X, moved.Y, -120);
    EXPECT_EQ(FaderPosition(name), dragged - 2);
    ASSERT_TRUE(pump.RunUntil(
        [&] { return Settled() && unit.ImageWord(sim_image::Gain(InA)) == fmMain->Model().GetGain(InA); }));
    EXPECT_EQ(fmMain->Model().GetGain(InA), 280 + dragged - 2);
}

} // namespace
