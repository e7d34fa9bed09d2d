// The store, recall and factory-reset jobs run from the preset strip's
// buttons and the menu against the simulated unit over TCP: the requests in
// order, the progress window, and the model, lists and captions afterwards;
// a cancelled choice and the off-line window send nothing.

#include "tests/ui/main/MainWindowFixture.h"
#include "ui/curves/PeqBandGrid.h"
#include "ui/dialogs/FFactory.h"
#include "ui/dialogs/FRecallPreset.h"
#include "ui/dialogs/FStoreName.h"
#include "ui/dialogs/FStorePreset.h"
#include "ui/main/editors/CurveEditors.h"

using namespace korvan;
using namespace korvan::test;

namespace {

class PresetJobsTest : public MainWindowTest {
protected:
    // Only bStore maps to the store list; any other button, bRecall included, gets the recall
    // list.
    static PresetListForm* ListOf(const TRzBmpButton* button) {
        return button == fmMain->bStore ? static_cast<PresetListForm*>(fmStorePreset)
                                        : static_cast<PresetListForm*>(fmRecallPreset);
    }
    // Clicks the strip's `button` and, from inside the list's modal loop,
    // picks data row `row` (1-based), types `name` when given and confirms.
    // Notes the progress window's status and maximum while it is up.
    void RunList(TRzBmpButton* button, int row, const std::string& name = {}) {
        // The reaction below captures picked and name by reference, so it is popped before RunList
        // returns and never outlives them.
        bool picked = false;
        PresetListForm* list = ListOf(button);
        // This runs from the pump while Click blocks inside the list's modal loop, so it must act
        // on the first pump turn where the list is up and then stay quiet; picked keeps it from
        // choosing twice.
        pump.reactions.push_back([&, list, row] {
            if (!picked && list->Visible() && list->Modal()) {
                picked = true;
                // Choosing the cell brings up the name window, which both lists confirm through. A
                // recall passes no name, so only OK is clicked.
                list->vledPresetNameSelectCell(1, row);
                if (!name.empty())
                    fmStoreName->edName->SetText(name);
                fmStoreName->btnOK->Click();
            }
            // Only the first progress window seen is noted, so a test that runs two jobs must
            // clear progressStatus between them.
            if (fmProcess->Visible() && progressStatus.empty()) {
                progressStatus = fmProcess->StatusBar->Caption();
                progressMax = fmProcess->ProgressBar->Max();
            }
        });
        // The pump has to run before the click, because Click does not return until the list's
        // modal loop ends.
        pump.Start();
        button->Click();
        EXPECT_TRUE(picked);
        // This removes only the last reaction pushed, so reactions a test pushed before calling
        // RunList stay active for its RunUntil.
        pump.reactions.pop_back();
    }
    // A job counts as ended only once the level poll is running again, not merely when the job
    // state is idle.
    bool JobEnded() {
        return LinkIdle() && fmMain->Connection().JobState == JobIdle && !fmProcess->Visible() &&
               fmMain->Connection().IsLevelPollRunning();
    }

    // Set by RunList's reaction; both keep their values across calls until a test resets them.
    std::string progressStatus;
    int progressMax = 0;
};

TEST_F(PresetJobsTest, StoreToU05SendsTheNameThenTheStoreThenAlive) {
    ASSERT_TRUE(ConnectToUnit());
    pump.Stop();
    unit.ClearReceived();

    // Store row 5 is slot 5. That is model index 4, store list RowName(4) and recall list
    // RowName(5), checked below.
    RunList(fmMain->bStore, 5, "Live Stage");
    ASSERT_TRUE(pump.RunUntil([&] { return JobEnded(); }));

    const auto requests = JobRequests();
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests[0].code, MCS_PRESETNAME);
    // The name is padded with spaces to 14 characters: "Live Stage" is 10, plus 4 spaces.
    EXPECT_EQ(std::string(requests[0].payload.begin(), requests[0].payload.end()), "Live Stage    ");
    EXPECT_EQ(requests[1].code, MCS_STORE_PRESET);
    EXPECT_EQ(requests[1].payload, Bytes{5});
    EXPECT_EQ(requests[2].code, MCS_ALIVE);
    EXPECT_EQ(progressStatus, "Store preset now , please wait...");
    // The maximum is 2 although three requests go out, so the closing ALIVE takes no step of the
    // bar.
    EXPECT_EQ(progressMax, 2);

    EXPECT_EQ(fmMain->lbPstNum->Caption(), "U05");
    EXPECT_EQ(fmMain->lbPstName->Caption(), "Live Stage    ");
    EXPECT_TRUE(fmMain->Model().IsPresetUsed(4));
    EXPECT_TRUE(unit.IsSlotUsed(5));
    EXPECT_EQ(fmStorePreset->RowName(4), "Live Stage    ");
    EXPECT_EQ(fmRecallPreset->RowName(5), "Live Stage    ");
    EXPECT_FALSE(fmStorePreset->Visible());
}

// A store changes the preset's number and name only: every channel keeps
// the band chosen on it.
// The unit answers the store before anyone could read a progress window:
// none comes on screen, and the main window is the active one after it.
TEST_F(PresetJobsTest, AStoreTheUnitAnswersAtOnceShowsNoProgressWindow) {
    ASSERT_TRUE(ConnectToUnit());
    pump.Stop();
    // The unit answers within this delay, so the modal progress window never gets shown.
    fmProcess->SetModalShowDelay(progressShowDelay);
    bool shown = false;
    // Pushed before RunList, so RunList's pop_back leaves this reaction in place for the RunUntil
    // below.
    pump.reactions.push_back([&] { shown = shown || fmProcess->Visible(); });
    RunList(fmMain->bStore, 5, "Quick");
    ASSERT_TRUE(pump.RunUntil([&] { return JobEnded(); }));
    EXPECT_FALSE(shown);
    EXPECT_TRUE(unit.IsSlotUsed(5));
    EXPECT_TRUE(fmMain->Active());
}

TEST_F(PresetJobsTest, StoreKeepsEveryChannelsChosenBand) {
    ASSERT_TRUE(ConnectToUnit());
    pump.Stop();
    // Each pair is a channel page and a band button on it. rzbEq4InB is band index 3 on channel 1,
    // and rzbEq9Out3 is band index 8 on channel 6.
    const std::pair<const char*, const char*> chosen[] = {{"rzbMenuInB", "rzbEq4InB"},
                                                          {"rzbMenuOut3", "rzbEq9Out3"}};
    for (const auto& [page, band] : chosen) {
        input.Click(korvan::testing::Find<TControl>(fmMain, page));
        input.Click(korvan::testing::Find<TControl>(fmMain, band));
    }
    editors::PeqBandEditor& peq = fmMain->Editors().Peq();
    ASSERT_EQ(peq.SelectedBand(1), 3);
    ASSERT_EQ(peq.SelectedBand(6), 8);

    // The store must leave each channel's selected band and its pressed button as they were.
    RunList(fmMain->bStore, 2, "Kept Bands");
    ASSERT_TRUE(pump.RunUntil([&] { return JobEnded(); }));
    EXPECT_EQ(fmMain->lbPstNum->Caption(), "U02");
    EXPECT_EQ(fmMain->lbPstName->Caption(), "Kept Bands    ");
    EXPECT_EQ(peq.SelectedBand(1), 3);
    EXPECT_EQ(peq.SelectedBand(6), 8);
    EXPECT_TRUE(korvan::testing::Find<TRzBmpButton>(fmMain, "rzbEq4InB")->Down());
    EXPECT_TRUE(korvan::testing::Find<TRzBmpButton>(fmMain, "rzbEq9Out3")->Down());
}

TEST_F(PresetJobsTest, RecallReadsTheStatePagesOfThePickedPreset) {
    // The stored image differs from the live one only in its name, written at the preset name
    // offset, so the caption shows which preset was read.
    Bytes stored = SimUnit::DefaultImage();
    const std::string name = "Slot Three    ";
    std::copy(name.begin(), name.end(), stored.begin() + sim_image::PresetName);
    unit.SetStoredPreset(3, stored);
    ASSERT_TRUE(ConnectToUnit());
    pump.Stop();

    struct Case {
        int row;
        std::uint8_t preset;
        std::string number, name;
    } cases[] = {{4, 3, "U03", name}, {1, 0, "F00", "Default Preset"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        unit.ClearReceived();
        // Cleared because RunList notes the status only while it is empty.
        progressStatus.clear();
        RunList(fmMain->bRecall, c.row);
        ASSERT_TRUE(pump.RunUntil([&] { return JobEnded(); }));
        const auto requests = JobRequests();
        ASSERT_GE(requests.size(), 30u);
        EXPECT_EQ(requests[0].code, MCS_RECALL_PRESET);
        EXPECT_EQ(requests[0].payload, Bytes{c.preset});
        // After the recall request come the 29 state pages, numbered 0 to 28 in order, one
        // progress step each.
        for (int page = 0; page < 29; ++page) {
            EXPECT_EQ(requests[std::size_t(1 + page)].code, MCS_READ_STATE_PAGE);
            EXPECT_EQ(requests[std::size_t(1 + page)].payload, Bytes{std::uint8_t(page)});
        }
        EXPECT_EQ(progressStatus, "Load preset now , please wait...");
        EXPECT_EQ(progressMax, 29);
        EXPECT_EQ(fmMain->Connection().CurrentPreset, c.preset);
        EXPECT_EQ(fmMain->lbPstNum->Caption(), c.number);
        EXPECT_EQ(fmMain->lbPstName->Caption(), c.name);
    }
}

// A recalled preset that switches a bypassed band on again shows that
// band's values in its PEQ grid row, as every other row does.
TEST_F(PresetJobsTest, RecallFillsTheGridRowOfABandSwitchedOnAgain) {
    Bytes now = SimUnit::DefaultImage();
    // Bit 2 of the mask bypasses InA's band 3. Stored preset 3 is the plain default image, so
    // recalling it switches that band back on.
    now[sim_image::BandBypassMasks] |= 1u << 2; // InA's band 3
    unit.SetImage(now);
    unit.SetStoredPreset(3, SimUnit::DefaultImage());
    ASSERT_TRUE(ConnectToUnit());
    pump.Stop();
    input.Click(korvan::testing::Find<TControl>(fmMain, "rzbMenuInA"));
    auto* grid = korvan::testing::Find<TPeqBandGrid>(fmMain, "peqPeqInA");
    ASSERT_TRUE(grid->GetBypassValue(2));

    RunList(fmMain->bRecall, 4);
    ASSERT_TRUE(pump.RunUntil([&] { return JobEnded(); }));
    ASSERT_FALSE(grid->GetBypassValue(2));
    // Grid indices 1 to 3 are bands 2 to 4, including the re-enabled index 2. Each row's gain
    // read-out must match band 1's.
    for (int b : {1, 2, 3}) {
        SCOPED_TRACE("band " + std::to_string(b + 1));
        EXPECT_TRUE(grid->FrequencyEdit(b)->Visible());
        EXPECT_FALSE(grid->FrequencyEdit(b)->Text().empty());
        EXPECT_FALSE(grid->QEdit(b)->Text().empty());
        EXPECT_FALSE(grid->GainEdit(b)->Text().empty());
        EXPECT_EQ(grid->GainEdit(b)->Text(), grid->GainEdit(0)->Text());
    }
}

TEST_F(PresetJobsTest, CancelledChoicesSendNothing) {
    ASSERT_TRUE(ConnectToUnit());
    pump.Stop();
    // Cancel the list at once, or pick a row, cancel the name window (the
    // list stays up for another choice) and then cancel the list.
    struct Case {
        TRzBmpButton* button;
        bool pickFirst;
    } cases[] = {
        {fmMain->bStore, false}, {fmMain->bStore, true}, {fmMain->bRecall, false}, {fmMain->bRecall, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->Name() + (c.pickFirst ? " picked" : ""));
        unit.ClearReceived();
        PresetListForm* list = ListOf(c.button);
        bool picked = false, listUpAfterNameCancel = false, done = false;
        pump.reactions.push_back([&] {
            // Once done, the reaction stays out of the way so Cancel is not clicked again on a
            // list that is closing.
            if (done || !list->Visible() || !list->Modal())
                return;
            if (c.pickFirst && !picked) {
                picked = true;
                list->vledPresetNameSelectCell(1, 3);
                fmStoreName->edName->SetText("Never Stored");
                fmStoreName->bnCancel->Click();
                // Checked right after the name window's Cancel, while still inside the list's
                // modal loop.
                listUpAfterNameCancel = list->Visible() && !fmStoreName->Visible();
                return;
            }
            done = true;
            list->bnCancel->Click();
        });
        pump.Start();
        c.button->Click();
        pump.reactions.pop_back();
        EXPECT_TRUE(done);
        EXPECT_EQ(listUpAfterNameCancel, c.pickFirst);
        EXPECT_FALSE(list->Visible());
        // Two more level polls: nothing else went out meanwhile.
        const std::size_t polls = CountOf(MCS_LEVELS);
        // Waiting for two more polls after the list has gone gives any stray job request time to
        // appear.
        ASSERT_TRUE(pump.RunUntil([&] { return LinkIdle() && CountOf(MCS_LEVELS) >= polls + 2; }));
        pump.Stop();
        EXPECT_TRUE(JobRequests().empty());
        EXPECT_EQ(fmMain->Connection().JobState, JobIdle);
        // Store row 3 is RowName(2), so the typed name must not have reached the list.
        EXPECT_EQ(fmStorePreset->RowName(2), "Default Preset");
        EXPECT_EQ(fmMain->lbPstNum->Caption(), "F00");
    }
}

TEST_F(PresetJobsTest, OffLineTheListsOpenButOnlyTheStoreListTakesTheName) {
    CreateWindows();
    fmMain->tmStartConnect->SetEnabled(false);
    // The snapshot shows that neither the off-line store nor the recall changes the model.
    const PresetImage before = fmMain->Model().GetImage();

    RunList(fmMain->bStore, 3, "Bench");
    EXPECT_FALSE(fmStorePreset->Visible());
    // Store row 3 updates store RowName(2) and recall RowName(3), the same one-row offset as on
    // line. The model still does not mark index 2 as used.
    EXPECT_EQ(fmStorePreset->RowName(2), "Bench         ");
    EXPECT_EQ(fmRecallPreset->RowName(3), "Bench         ");

    RunList(fmMain->bRecall, 4);
    EXPECT_FALSE(fmRecallPreset->Visible());

    // Neither job ran: no progress, no link, the window and model as they were.
    EXPECT_TRUE(progressStatus.empty());
    EXPECT_FALSE(fmMain->Connection().IsLinkOpen());
    EXPECT_EQ(fmMain->Connection().JobState, JobIdle);
    EXPECT_EQ(fmMain->Connection().CurrentPreset, 0);
    EXPECT_EQ(fmMain->lbPstNum->Caption(), "F00");
    EXPECT_FALSE(fmMain->Model().IsPresetUsed(2));
    EXPECT_TRUE(fmMain->Model().GetImage() == before);
}

TEST_F(PresetJobsTest, FactoryResetAsksThenRereadsTheUnit) {
    // Slot 2 starts in use, so its being free afterwards shows that the reset cleared it.
    unit.SetStoredPreset(2, SimUnit::DefaultImage());
    ASSERT_TRUE(ConnectToUnit());
    pump.Stop();
    unit.ClearReceived();
    bool asked = false;
    pump.reactions.push_back([&] {
        if (!asked && fmFactory->Visible() && fmFactory->Modal()) {
            asked = true;
            EXPECT_EQ(fmFactory->lbMessage->Caption(), "Are you Sure to Return Factory Default?");
            fmFactory->btnOK->Click();
        }
    });
    pump.Start();
    fmMain->FactoryDefault->Click();
    ASSERT_TRUE(asked);
    // The reset is followed by a full reread, so the wait lasts until all 29 state pages have been
    // requested.
    ASSERT_TRUE(pump.RunUntil([&] { return JobEnded() && CountOf(MCS_READ_STATE_PAGE) >= 29; }));
    const auto requests = JobRequests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0].code, MCS_FACTORY_RESET);
    EXPECT_EQ(requests[1].code, MCS_PRESET_FLAGS);
    EXPECT_FALSE(unit.IsSlotUsed(2));
    EXPECT_FALSE(fmMain->Model().IsPresetUsed(1));
    EXPECT_EQ(fmMain->lbPstNum->Caption(), "F00");
}

TEST_F(PresetJobsTest, FactoryResetOffLineAsksToConnectFirst) {
    CreateWindows();
    fmMain->tmStartConnect->SetEnabled(false);
    EXPECT_EQ(InformationOf([] { fmMain->FactoryDefault->Click(); }), "You Must Connect First !!");
    EXPECT_FALSE(fmFactory->Visible());
}

TEST_F(PresetJobsTest, UnitDroppingDuringARecallEndsItOffLineWithTheModelAsBefore) {
    Bytes stored = SimUnit::DefaultImage();
    // A complete recall of preset 3 would change input 1's gain. An unchanged model therefore
    // shows that none of the pages read before the drop were applied.
    stored[sim_image::Gain(0)] = 0x12;
    unit.SetStoredPreset(3, stored);
    ASSERT_TRUE(ConnectToUnit());
    pump.Stop();
    const PresetImage before = fmMain->Model().GetImage();
    // The link drops after the fifth state page request, part way through the 29.
    DropLinkAfter(MCS_READ_STATE_PAGE, 5);
    unit.ClearReceived();
    RunList(fmMain->bRecall, 4);
    ExpectEndedOffLine();
    EXPECT_TRUE(fmMain->Model().GetImage() == before);
}

} // namespace
