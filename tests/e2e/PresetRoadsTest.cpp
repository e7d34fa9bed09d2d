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

// The name window of a picked row holds the keyboard over its list; its
// Cancel goes back to the list for another choice, and the list then closed
// by its close box, or cancelled, leaves nothing behind; the next pick shows
// the name window above the list with the keyboard in it, so a typed name
// and Return store that name.
TEST_F(PresetRoads, TheNameWindowGoesBackToItsListAndTakesTheKeyboardWhenShownAgain) {
    ASSERT_TRUE(ConnectToUnit());
    const struct Case {
        const char* how;
        bool closeBox;
        int slot;
        const char* name;
    } cases[] = {{"close box", true, 8, "Stage 8"}, {"Cancel", false, 10, "Stage 10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        When([] { return Up(fmStorePreset); }, [this] { ClickRow(fmStorePreset, 7); });
        bool repicked = false;
        WhenSeen(fmStoreName, [this, c, &repicked] {
            repicked = fmStoreName->lTitle->Caption() == "U07 : " && HasKeyboard(fmStoreName->Window()) &&
                       fmStoreName->edName->Focused();
            input.Click(fmStoreName->bnCancel);
            repicked = repicked && !fmStoreName->Visible() && fmStorePreset->Visible();
            if (c.closeBox)
                input.CloseRequest(fmStorePreset);
            else
                input.Click(fmStorePreset->bnCancel);
        });
        input.Click(fmMain->bStore);
        EXPECT_TRUE(repicked);
        EXPECT_FALSE(fmStorePreset->Visible());
        EXPECT_FALSE(fmStoreName->Visible());

        const std::string key = c.slot < 10 ? "U0" + std::to_string(c.slot) : "U" + std::to_string(c.slot);
        When([] { return Up(fmStorePreset); }, [this, c] { ClickRow(fmStorePreset, c.slot); });
        When(
            [key] {
                return Up(fmStoreName) && fmStoreName->lTitle->Caption() == key + " : " &&
                       HasKeyboard(fmStoreName->Window());
            },
            [c] {
                for (char ch : std::string(c.name))
                    PressKey(QChar(ch).toUpper().unicode(), QString(QChar(ch)));
                PressKey(Qt::Key_Return, "\r");
            });
        input.Click(fmMain->bStore);
        ASSERT_TRUE(pump.RunUntil([&] { return JobEnded() && unit.IsSlotUsed(c.slot); }));
        std::string stored = c.name;
        stored.resize(14, ' ');
        EXPECT_EQ(NameIn(unit.StoredImage(c.slot)), stored);
        EXPECT_FALSE(unit.IsSlotUsed(7));
    }
    ExpectScanConnectEditStore(12);
}

} // namespace
