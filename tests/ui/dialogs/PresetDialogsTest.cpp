// The store and recall lists and the preset-name window: rows, picking a
// row, the name typed and cut, and the jobs they start through the host.

#include "platform/forms/PressGuard.h"
#include "platform/forms/VirtualKeys.h"
#include "tests/support/gui/GuiHarness.h"
#include "tests/ui/dialogs/RecordingHost.h"
#include "ui/dialogs/FRecallPreset.h"
#include "ui/dialogs/FStoreName.h"
#include "ui/dialogs/FStorePreset.h"

#include <algorithm>
#include <memory>

using namespace korvan;
using namespace korvan::test;
using korvan::testing::Grab;
using korvan::testing::RunModal;
using korvan::testing::SavePng;

namespace {

// The name every row holds until one is set. It is exactly 14 characters, the length names are
// padded to.
const std::string DefaultRow = "Default Preset";

class PresetDialogsTest : public korvan::testing::GuiTest {
protected:
    // The three forms are made fresh for each test on this host, after it is set to English and on
    // line. TearDown deletes them in reverse order of creation and nulls the pointers, so no later
    // test reaches a deleted form.
    void SetUp() override {
        GuiTest::SetUp();
        host.UseEnglishTexts();
        host.SetOnLine(true);
        fmStorePreset = new TfmStorePreset(nullptr, host);
        fmRecallPreset = new TfmRecallPreset(nullptr, host);
        fmStoreName = new TfmStoreName(nullptr, host);
    }
    void TearDown() override {
        delete fmStoreName;
        delete fmRecallPreset;
        delete fmStorePreset;
        fmStoreName = nullptr;
        fmRecallPreset = nullptr;
        fmStorePreset = nullptr;
        GuiTest::TearDown();
    }
    // The store and recall forms share the PresetListForm base, so one test body can drive either
    // list.
    PresetListForm* List(bool recall) {
        return recall ? static_cast<PresetListForm*>(fmRecallPreset)
                      : static_cast<PresetListForm*>(fmStorePreset);
    }
    // Shows the list and clicks data row `row` (1-based) of it.
    void Pick(PresetListForm* list, int row) {
        ShowForm(list);
        // The click lands mid-row: data row n is reached at n row heights from the top, past a
        // heading row. Row 3, for example, is clicked at 3.5 row heights.
        input.Click(list->vledPresetName, 100,
                    row * PresetNameList::RowHeight + PresetNameList::RowHeight / 2);
        ProcessEvents();
    }

    RecordingHost host;
};

// A row is 27 characters: five blanks, the slot (U01), "=", two blanks, the 14-character name and
// CR LF (5+3+1+2+14+2). The store list holds U01 to U20; the recall list puts F00 first, 21 rows.
// Before showing, both captions read "Preset Select".
TEST_F(PresetDialogsTest, ListsHoldTheirRowsAndTakeTheirTextsWhenShown) {
    struct Case {
        bool recall;
        int rows;
        std::string firstRow, lastRow, title;
    } cases[] = {
        {false, 20, "     U01=  Default Preset\r\n", "     U20=  Default Preset\r\n", "Store Preset"},
        {true, 21, "     F00=  Default Preset\r\n", "     U20=  Default Preset\r\n", "Recall Preset"},
    };
    for (const Case& c : cases) {
        PresetListForm* list = List(c.recall);
        const std::string text = list->vledPresetName->Text();
        ASSERT_EQ(text.size(), std::size_t(27 * c.rows));
        EXPECT_EQ(text.substr(0, 27), c.firstRow);
        EXPECT_EQ(text.substr(text.size() - 27), c.lastRow);
        EXPECT_EQ(list->Caption(), "Preset Select");
        ShowForm(list);
        EXPECT_EQ(list->Caption(), c.title);
        EXPECT_EQ(list->lPresetSelect->Caption(), c.title);
        EXPECT_EQ(list->bnCancel->Caption(), "Cancel");
        EXPECT_EQ(list->vledPresetName->KeyTitle(), "Number");
        EXPECT_EQ(list->vledPresetName->ValueTitle(), "Name");
        EXPECT_FALSE(list->vledPresetName->TabStop());
        list->bnCancel->Click();
        EXPECT_FALSE(list->Visible());
    }
}

// Row 19 is the store list's last row, U20. The first 27 × 19 characters stay exactly as they
// were.
TEST_F(PresetDialogsTest, SetPresetRowChangesOnlyThatRow) {
    const std::string before = fmStorePreset->vledPresetName->Text();
    fmStorePreset->SetPresetRow(19, "Last Row Name ");
    const std::string after = fmStorePreset->vledPresetName->Text();
    EXPECT_EQ(after.substr(0, 27 * 19), before.substr(0, 27 * 19));
    EXPECT_EQ(after.substr(27 * 19), "     U20=  Last Row Name \r\n");

    fmRecallPreset->SetPresetRow(0, "Factory       ");
    EXPECT_EQ(fmRecallPreset->RowName(0), "Factory       ");
    EXPECT_EQ(fmRecallPreset->RowName(1), DefaultRow);

    // A name shown with characters of more than one byte keeps the later rows.
    fmRecallPreset->SetPresetRow(1, "Größe         ");
    // Row 2 is set after the multibyte name in row 1, and rows 2 and 3 read back right. So the
    // wider name shifted no later row, and the list still counts 21 data rows.
    fmRecallPreset->SetPresetRow(2, "Next          ");
    EXPECT_EQ(fmRecallPreset->RowName(1), "Größe         ");
    EXPECT_EQ(fmRecallPreset->RowName(2), "Next          ");
    EXPECT_EQ(fmRecallPreset->RowName(3), DefaultRow);
    EXPECT_EQ(fmRecallPreset->vledPresetName->DataRowCount(), 21);
}

TEST_F(PresetDialogsTest, PickingARowOpensTheNameWindowForIt) {
    // Row 6 (U07) gets a name holding a CR and blanks; the name window shows only "Stage". The
    // preset number is the clicked row less one in both lists, so recall row 1 (F00) is 0 and row
    // 21 (U20) is 20. Mode is 1 for store and 0 for recall, and only mode 1 enables the name edit
    // once activated.
    fmStorePreset->SetPresetRow(6, "Stage   \r     ");
    struct Case {
        bool recall;
        int row;
        std::string title, name;
        int number, mode;
    } cases[] = {
        {false, 7, "U07 : ", "Stage", 6, 1},
        {false, 1, "U01 : ", DefaultRow, 0, 1},
        {true, 1, "F00 : ", DefaultRow, 0, 0},
        {true, 21, "U20 : ", DefaultRow, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        PresetListForm* list = List(c.recall);
        Pick(list, c.row);
        ASSERT_TRUE(fmStoreName->Visible());
        EXPECT_FALSE(fmStoreName->Modal());
        EXPECT_TRUE(list->Visible()); // the list stays open behind it
        EXPECT_EQ(fmStoreName->lTitle->Caption(), c.title);
        EXPECT_EQ(fmStoreName->edName->Text(), c.name);
        EXPECT_EQ(fmStoreName->GetPresetNumber(), c.number);
        EXPECT_EQ(fmStoreName->GetStoreMode(), c.mode);
        fmStoreName->FormActivate(fmStoreName);
        EXPECT_EQ(fmStoreName->edName->Enabled(), c.mode == 1);
        EXPECT_EQ(fmStoreName->Caption(), "Name");
        EXPECT_EQ(fmStoreName->btnOK->Caption(), "OK");
        EXPECT_EQ(fmStoreName->bnCancel->Caption(), "Cancel");
        // Cancel closes only the name window.
        fmStoreName->bnCancel->Click();
        EXPECT_FALSE(fmStoreName->Visible());
        EXPECT_TRUE(list->Visible());
        list->bnCancel->Click();
    }
    // Neither Cancel in any case reached the host.
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(PresetDialogsTest, TypingReplacesTheSelectedName) {
    // Row 3 is U03, preset 2. FormActivate selects the name, so "ab" replaces it. The stored name
    // is padded to 14: "ab" and 12 blanks.
    Pick(fmStorePreset, 3);
    ShowForm(fmStoreName);
    fmStoreName->FormActivate(fmStoreName);
    input.Type(fmStoreName->edName, "ab");
    EXPECT_EQ(fmStoreName->edName->Text(), "ab");
    // Enter confirms.
    input.Key(fmStoreName->edName, 13);
    EXPECT_EQ(host.calls, std::vector<std::string>{"store 2 [ab            ]"});
}

TEST_F(PresetDialogsTest, TheNameWindowTakesInputWhileTheListRunsModally) {
    // The main window shows the lists modally; the name window they open
    // is shown without waiting and must still take the user's keys and
    // clicks.
    enum class Confirm { Enter, Ok, Cancel };
    struct Case {
        bool recall;
        int row;
        std::string typed;
        Confirm confirm;
        std::vector<std::string> calls;
    } cases[] = {
        {false, 3, "ab", Confirm::Enter, {"store 2 [ab            ]"}},
        {false, 7, "Live", Confirm::Ok, {"store 6 [Live          ]"}},
        {true, 5, "", Confirm::Ok, {"recall 4"}},
        {true, 1, "", Confirm::Enter, {"recall 0"}},
        {false, 2, "xy", Confirm::Cancel, {}},
        {true, 2, "", Confirm::Cancel, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + (c.recall ? " recall" : " store"));
        host.calls.clear();
        PresetListForm* list = List(c.recall);
        bool listUpAfterCancel = false;
        // RunModal shows the list modally and runs the lambda inside its loop. A confirm must
        // close both windows so the run can end. A Cancel in the name window leaves the list
        // modal, and its own Cancel ends it. A list still up is a failure and is closed here so
        // RunModal returns.
        RunModal(list, [&] {
            input.Click(list->vledPresetName, 100,
                        c.row * PresetNameList::RowHeight + PresetNameList::RowHeight / 2);
            EXPECT_TRUE(fmStoreName->Visible());
            EXPECT_TRUE(fmStoreName->Active());
            if (!c.typed.empty())
                input.Type(fmStoreName->edName, c.typed);
            switch (c.confirm) {
            case Confirm::Enter:
                input.Key(fmStoreName->ActiveControl(), VK_RETURN, 0, "\r");
                break;
            case Confirm::Ok:
                AdvanceTimers(forms::PressGuardTime); // the user reads the window first
                input.Click(fmStoreName->btnOK);
                break;
            case Confirm::Cancel:
                // The same wait precedes Cancel, or the press guard would take the click too.
                AdvanceTimers(forms::PressGuardTime);
                input.Click(fmStoreName->bnCancel);
                EXPECT_FALSE(fmStoreName->Visible());
                listUpAfterCancel = list->Visible() && list->Modal();
                input.Click(list->bnCancel);
                break;
            }
            if (list->Visible()) {
                ADD_FAILURE() << "the list is still up";
                list->Close();
            }
        });
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_FALSE(fmStoreName->Visible());
        EXPECT_FALSE(list->Visible());
        EXPECT_EQ(listUpAfterCancel, c.confirm == Confirm::Cancel);
        if (!c.recall && c.confirm != Confirm::Cancel) {
            // For a store, the list row must now hold the 14 characters that follow "[" in the
            // recorded call.
            EXPECT_EQ(fmStorePreset->RowName(c.row - 1), c.calls[0].substr(c.calls[0].find('[') + 1, 14));
        }
    }
}

// The name window comes up over the list with its OK where U12 lies. A
// press there soon after it came up, the second click of a double-click on
// U12 however slow, or a click there after one on U02 (a user correcting
// the pick), confirms nothing: the name window is up for the first pick,
// with the keyboard, and the unit is asked for nothing. Once the user has
// had the moment to see it, OK confirms.
TEST_F(PresetDialogsTest, APressOnTheNameWindowAsItComesUpConfirmsNothing) {
    // gap runs from the first click's release to the second press. A double-click on U12 is tried
    // both fast and at 400 ms. The U02 cases repick at 150 and 300 ms.
    struct Case {
        const char* what;
        bool fromU02;
        sys::Millis gap; // from the first click's release to the second press
    } cases[] = {
        {"a double-click on U12", false, 0},
        {"a slow double-click on U12", false, 400},
        {"U02, then U12 0.15 s later", true, 150},
        {"U02, then U12 0.3 s later", true, 300},
    };
    for (const bool recall : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(recall ? "recall: " : "store: ") + c.what);
            host.calls.clear();
            host.sent.clear();
            PresetListForm* list = List(recall);
            PresetNameList* rows = list->vledPresetName;
            const int first = recall ? 1 : 0; // the recall list begins with F00
            // rowY turns a slot into the middle of its row. In the recall list F00 takes the first
            // data row, so U12 sits one row lower there than in the store list.
            auto rowY = [&](int slot) {
                return (slot + first) * PresetNameList::RowHeight + PresetNameList::RowHeight / 2;
            };
            const int x = 50, u12 = rowY(12), picked = c.fromU02 ? 2 : 12;
            bool up = false;
            std::string title;
            RunModal(list, [&] {
                input.MouseDown(rows, x, rowY(picked));
                input.MouseUp(rows, x, rowY(picked));
                input.Wait(c.gap);
                AdvanceTimers(c.gap);
                // The pointer is where U12 was: OK now lies under it.
                TButton* ok = fmStoreName->btnOK;
                // U12's point is mapped from the list into OK's client coordinates. If the name
                // window is not up, or OK is not under that point, the case's premise fails and
                // the modal run is ended here.
                const TPoint at = ok->ScreenToClient(rows->ClientToScreen(Point(x, u12)));
                if (!fmStoreName->Visible() || !ok->ClientRect().Contains(at)) {
                    ADD_FAILURE() << "OK is not up at U12's place: " << at.X << "," << at.Y;
                    list->Close();
                    return;
                }
                // This press comes within the guard time, so it calls and sends nothing. The
                // window stays active with the first pick's title.
                input.MouseDown(ok, at.X, at.Y);
                input.MouseUp(ok, at.X, at.Y);
                ProcessEvents();
                up = fmStoreName->Visible() && fmStoreName->Active();
                title = fmStoreName->lTitle->Caption();
                EXPECT_TRUE(host.calls.empty()) << host.calls.front();
                EXPECT_TRUE(host.sent.empty());
                // Once the user has seen it, OK confirms.
                input.Wait(forms::PressGuardTime);
                AdvanceTimers(forms::PressGuardTime);
                input.Click(ok);
                if (list->Visible()) {
                    ADD_FAILURE() << "the list is still up";
                    list->Close();
                }
            });
            EXPECT_TRUE(up);
            EXPECT_EQ(title, c.fromU02 ? "U02 : " : "U12 : ");
            // The number is the slot less one, plus one in the recall list. Store U12 is 11,
            // recall U12 is 12, and U02 gives 1 or 2.
            const int number = picked - 1 + first;
            EXPECT_EQ(host.calls, std::vector<std::string>{recall ? "recall " + std::to_string(number)
                                                                  : "store " + std::to_string(number) +
                                                                        " [Default Preset]"});
            EXPECT_FALSE(list->Visible());
        }
    }
}

// Names are padded with blanks to 14 characters. Leading blanks and the "%" are kept, and an empty
// name stores 14 blanks. Row 3 of the store list is preset 2. It is written to store row 2 and to
// recall row 3, one lower because of F00.
TEST_F(PresetDialogsTest, OkStoresTheNameCutAndPaddedAndWritesBothLists) {
    struct Case {
        std::string typed, stored;
    } cases[] = {
        {"ab", "ab            "},
        {"50% level", "50% level     "},
        {"  lead blanks", "  lead blanks "},
        {"", "              "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        host.calls.clear();
        Pick(fmStorePreset, 3);
        fmStoreName->edName->SetText(c.typed);
        fmStoreName->btnOK->Click();
        EXPECT_EQ(host.calls, std::vector<std::string>{"store 2 [" + c.stored + "]"});
        EXPECT_EQ(fmStoreName->edName->Text(), c.stored);
        EXPECT_EQ(fmStorePreset->RowName(2), c.stored);
        EXPECT_EQ(fmRecallPreset->RowName(3), c.stored);
        EXPECT_FALSE(fmStoreName->Visible());
        EXPECT_FALSE(fmStorePreset->Visible());
    }
    // The edit holds 14 characters at most; a longer name set in code is cut.
    EXPECT_EQ(fmStoreName->edName->MaxLength(), 14);
    host.calls.clear();
    // Row 20 is preset 19. The 17 letters set in code are cut to the first 14.
    Pick(fmStorePreset, 20);
    fmStoreName->edName->SetText("ABCDEFGHIJKLMNOPQ");
    fmStoreName->btnOK->Click();
    EXPECT_EQ(host.calls, std::vector<std::string>{"store 19 [ABCDEFGHIJKLMN]"});
    EXPECT_EQ(fmStorePreset->RowName(19), "ABCDEFGHIJKLMN");
}

TEST_F(PresetDialogsTest, TheListLeavesTheScreenBeforeTheJobStartsOnLine) {
    struct Case {
        bool recall, online, listShownDuringJob;
        std::string call;
    } cases[] = {
        {false, true, false, "store 4 [Default Preset]"},
        {true, true, false, "recall 4"},
        {true, false, false, "recall 4"},
    };
    for (const Case& c : cases) {
        host.SetOnLine(c.online);
        host.calls.clear();
        PresetListForm* list = List(c.recall);
        bool shown = true;
        // onCall records at the host call whether either window was still up. False in all three
        // cases means both left the screen before the job started, on line and, for recall, off
        // line too. Row 5 is preset 4 in either list.
        host.onCall = [&] { shown = list->Visible() || fmStoreName->Visible(); };
        Pick(list, 5);
        fmStoreName->btnOK->Click();
        EXPECT_EQ(host.calls, std::vector<std::string>{c.call});
        EXPECT_EQ(shown, c.listShownDuringJob);
        EXPECT_FALSE(list->Visible());
    }
}

TEST_F(PresetDialogsTest, PicturesOfTheListsAndTheNameWindow) {
    // Store row 2 and recall row 3 are both U03, so the two lists show the same name.
    fmStorePreset->SetPresetRow(2, "Live Stage    ");
    fmRecallPreset->SetPresetRow(3, "Live Stage    ");
    ShowForm(fmStorePreset);
    SavePng(Grab(fmStorePreset), "preset_store_list");
    ShowForm(fmRecallPreset);
    SavePng(Grab(fmRecallPreset), "preset_recall_list");
    Pick(fmStorePreset, 3);
    ShowForm(fmStoreName);
    fmStoreName->FormActivate(fmStoreName);
    SavePng(Grab(fmStoreName), "preset_name_window");
}

// The recall list opens with the keyboard in its rows: the keys move the
// current row within the 21 rows, and Enter or Space picks it as a click
// does. Escape is left to the window (its Cancel button).
TEST_F(PresetDialogsTest, TheKeysMoveThroughTheRowsAndPickOne) {
    PresetListForm* list = fmRecallPreset;
    PresetNameList* rows = list->vledPresetName;
    ShowForm(list);
    ASSERT_TRUE(rows->Focused());
    ASSERT_EQ(rows->CurrentRow(), 1);
    // page is the rows that fit less the heading row; Page Up and Page Down move by it. The clamp
    // keeps the expected row within 1 to 21. Up at row 1 and Down at row 21 stay put, and the last
    // Up lands one row above where Page Down left the current row.
    const int page = rows->ClientHeight() / PresetNameList::RowHeight - 1;
    struct Step {
        std::uint16_t key;
        int row;
    } steps[] = {
        {VK_UP, 1},   {VK_DOWN, 2},        {VK_DOWN, 3},
        {VK_END, 21}, {VK_DOWN, 21},       {VK_PRIOR, 21 - page},
        {VK_HOME, 1}, {VK_NEXT, 1 + page}, {VK_UP, std::min(1 + page, 21) - 1},
    };
    for (const Step& s : steps) {
        input.Key(rows, s.key);
        EXPECT_EQ(rows->CurrentRow(), std::clamp(s.row, 1, 21)) << "key " << s.key;
    }
    // Home then Down makes row 2, U01, current, since row 1 is F00. Enter opens U01. After closing
    // the name window, the list is activated again so the keys reach its rows, and End then Space
    // picks U20.
    input.Key(rows, VK_HOME);
    input.Key(rows, VK_DOWN);
    input.Key(rows, VK_RETURN, 0, "\r");
    EXPECT_TRUE(fmStoreName->Visible());
    EXPECT_EQ(fmStoreName->lTitle->Caption(), "U01 : ");
    fmStoreName->Close();
    ProcessEvents();
    input.Activate(list);
    input.Key(rows, VK_END);
    input.Key(rows, VK_SPACE, 0, " ");
    EXPECT_TRUE(fmStoreName->Visible());
    EXPECT_EQ(fmStoreName->lTitle->Caption(), "U20 : ");
}

} // namespace
