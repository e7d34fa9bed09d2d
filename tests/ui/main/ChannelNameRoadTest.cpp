// A channel renamed through its name label, with input through the window
// system on the real windows: the new name reaches the unit and, at once,
// every place the main window fills from the channel names.

#include "tests/ui/main/MainWindowFixture.h"
#include "ui/dialogs/FChannelName.h"

#include "platform/forms/VirtualKeys.h"

#include <string>

using namespace korvan;
using namespace korvan::test;

namespace {

using ChannelNameRoadTest = MainWindowTest;

TEST_F(ChannelNameRoadTest, ANewNameShowsAtOnceWhereverTheNamesShow) {
    ASSERT_TRUE(ConnectToUnit());
    input.Click(korvan::testing::Find<TControl>(fmMain, "rzbMenuMatrix"));
    auto* label = korvan::testing::Find<TControl>(fmMain, "lbMatrixChNameInA");
    ASSERT_TRUE(label->Visible());
    auto* other = korvan::testing::Find<TControl>(fmMain, "lbMatrixChNameInB");
    const std::string otherName = other->Caption();
    unit.ClearReceived();
    bool typed = false;
    pump.reactions.push_back([&] {
        if (typed || !fmChannelName->Visible() || !fmChannelName->edName->Focused())
            return;
        typed = true;
        // The dialog comes up with the old name selected: typing replaces
        // it, Enter confirms.
        input.Type(fmChannelName->edName, "Kick");
        input.Key(fmChannelName->edName, VK_RETURN, 0, "\r");
    });
    pump.Start();
    input.Click(label);
    ASSERT_TRUE(pump.RunUntil([&] { return typed && !fmChannelName->Visible() && LinkIdle(); }));

    EXPECT_EQ(label->Caption(), "Kick");
    EXPECT_EQ(korvan::testing::Find<TControl>(fmMain, "rzbMenuInA")->Hint(), "Kick");
    // The other channels keep theirs.
    EXPECT_EQ(other->Caption(), otherName);
    std::size_t sent = 0;
    for (const UnitRequest& r : unit.Received()) {
        if (r.code != MCS_CHANNEL_NAME)
            continue;
        ++sent;
        EXPECT_EQ(r.payload, (Bytes{0, 'K', 'i', 'c', 'k', 0, 0, 0, 0}));
    }
    EXPECT_EQ(sent, 1u);
    // The name list shows the new name when it opens next.
    EXPECT_EQ(std::string(fmMain->Model().GetChannelNameChars(0), 4), "Kick");
}

} // namespace
