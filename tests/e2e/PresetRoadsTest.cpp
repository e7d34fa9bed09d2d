// Connecting, storing a named preset, recalling it and the factory preset,
// each also with the unit hanging up in the middle and a reconnect after.

#include "tests/e2e/UserRoadsFixture.h"

using namespace korvan;
using namespace korvan::test;

namespace {

using PresetRoads = UserRoadsTest;

TEST_F(PresetRoads, ConnectStoreInSlotThreeRecallItThenTheFactoryPreset) {
    ASSERT_TRUE(ConnectToUnit());
    EXPECT_EQ(fmMain->rzbMenuLink->Caption(), "OnLine");
    EXPECT_TRUE(fmMain->Connection().Online);

    RunPresetList(fmMain->bStore, fmStorePreset, 3, "Road Three");
    ASSERT_TRUE(pump.RunUntil([&] { return JobEnded(); }));
    ASSERT_TRUE(unit.IsSlotUsed(3));
    EXPECT_EQ(NameIn(unit.StoredImage(3)), "Road Three    ");
    EXPECT_EQ(fmMain->lbPstNum->Caption(), "U03");

    // The live state moves away from the stored one; the recall brings the
    // stored one back, on the unit and in the window.
    Bytes changed = unit.Image();
    const std::string other = "Somewhere Else";
    std::copy(other.begin(), other.end(), changed.begin() + sim_image::PresetName);
    unit.SetImage(changed);
    unit.SetCurrentPreset(0);
    RunPresetList(fmMain->bRecall, fmRecallPreset, 4);
    ASSERT_TRUE(pump.RunUntil([&] { return JobEnded(); }));
    EXPECT_EQ(unit.CurrentPreset(), 3);
    EXPECT_EQ(NameIn(unit.Image()), "Road Three    ");
    EXPECT_EQ(fmMain->lbPstNum->Caption(), "U03");
    EXPECT_EQ(fmMain->lbPstName->Caption(), "Road Three    ");

    RunPresetList(fmMain->bRecall, fmRecallPreset, 1);
    ASSERT_TRUE(pump.RunUntil([&] { return JobEnded(); }));
    EXPECT_EQ(unit.CurrentPreset(), 0);
    EXPECT_EQ(fmMain->lbPstNum->Caption(), "F00");
    EXPECT_EQ(fmMain->lbPstName->Caption(), NameIn(unit.Image()));
}

// The unit hangs up once the job's first request reached it: the editor
// ends off line with no job left, and the link button connects it again.
TEST_F(PresetRoads, LinkDroppedInTheMiddleOfEachPresetJobThenReconnect) {
    struct Case {
        const char* job;
        std::uint8_t firstCode;
        TRzBmpButton* TfmMain::*button;
        bool store;
        int row;
    } cases[] = {
        {"store", MCS_PRESETNAME, &TfmMain::bStore, true, 3},
        {"recall", MCS_RECALL_PRESET, &TfmMain::bRecall, false, 4},
        {"factory", MCS_RECALL_PRESET, &TfmMain::bRecall, false, 1},
    };
    ASSERT_TRUE(ConnectToUnit());
    unit.SetStoredPreset(3, SimUnit::DefaultImage());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        const std::size_t kept = pump.reactions.size();
        DropLinkAfterRequests(1, c.firstCode);
        RunPresetList(fmMain->*c.button,
                      c.store ? static_cast<PresetListForm*>(fmStorePreset)
                              : static_cast<PresetListForm*>(fmRecallPreset),
                      c.row, c.store ? "Dropped Store" : "");
        ASSERT_TRUE(pump.RunUntil([&] { return reported && !fmNetwork->Visible(); }));
        pump.reactions.resize(kept);
        ExpectEndedOffLine();
        Reconnect();
    }
}

} // namespace
