// What a user types reaches the unit as typed: names with punctuation and
// accented letters in the system's code page (Windows-1252, a character it
// lacks as '?'), a number field that still refuses what is no digit, and
// the panel lock's password fields ended by Return, their upper case
// leaving the caret where the user put it.

#include "platform/forms/VirtualKeys.h"
#include "platform/text/AnsiText.h"
#include "tests/e2e/UserRoadsFixture.h"
#include "ui/dialogs/FChNameList.h"
#include "ui/dialogs/FLockPassWord.h"
#include "ui/dialogs/FLockSetup.h"
#include "ui/dialogs/FNetworkSetup.h"

using namespace korvan;
using namespace korvan::test;

namespace {

constexpr int InA = 0, Out3 = 6;

class TypingRoads : public UserRoadsTest {
protected:
    // "ab", Home, Right, "cd" and Return into a password field.
    void TypePassword(TEdit* field) {
        input.Type(field, "ab");
        input.Key(field, VK_HOME);
        input.Key(field, VK_RIGHT);
        input.Type(field, "cd");
        input.Key(field, VK_RETURN, 0, "\r");
    }
    bool Settled() { return LinkIdle() && fmMain->Connection().JobState == JobIdle; }

    text::ScopedAnsiCodePage codePage_{text::AnsiCodePage::Windows1252};
};

TEST_F(TypingRoads, PresetNamesAreStoredAsTyped) {
    ASSERT_TRUE(ConnectToUnit());
    struct Case {
        int slot;
        const char* typed;
        std::string stored; // 14 bytes, blank-padded
    } cases[] = {
        {3, "Mix #2 (50%)", "Mix #2 (50%)  "},
        {4, "Bühne 6 %&/", "B\xFChne 6 %&/   "},
        {5, "Łódź {ß}~\\\"",
         "?\xF3"
         "d? {\xDF}~\\\"   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RunPresetList(fmMain->bStore, fmStorePreset, c.slot, c.typed);
        ASSERT_TRUE(pump.RunUntil([&] { return JobEnded(); }));
        ASSERT_TRUE(unit.IsSlotUsed(c.slot));
        EXPECT_EQ(NameIn(unit.StoredImage(c.slot)), c.stored);
    }
}

// A channel name takes every character; the device ID field takes digits
// only, whatever else is typed into it.
TEST_F(TypingRoads, AChannelNameAsTypedAndTheDeviceIdFieldStillRefusingWhatIsNoDigit) {
    ASSERT_TRUE(ConnectToUnit());
    When([] { return Up(fmChNameList); },
         [this] {
             Retype(fmChNameList->edMatrixChName[InA], "Gtr #2 ü");
             Retype(fmChNameList->edMatrixChName[Out3], "(L)&R %");
             input.Click(fmChNameList->btnOK);
         });
    ClickMenu(fmMain->ChNameList);
    ASSERT_TRUE(pump.RunUntil([&] { return Settled() && UnitName(Out3) == std::string("(L)&R %\0", 8); }));
    EXPECT_EQ(UnitName(InA), "Gtr #2 \xFC");

    input.Click(fmMain->rzbMenuLink);
    ASSERT_TRUE(
        pump.RunUntil([&] { return !fmMain->Connection().IsLinkOpen() && fmMain->rzbMenuLink->Enabled(); }));
    unit.SetDeviceId(12);
    When([] { return Up(fmNetworkSetup); },
         [this] {
             Retype(fmNetworkSetup->edId, "1a!ü2");
             EXPECT_EQ(fmNetworkSetup->edId->Text(), "12");
             input.Click(fmNetworkSetup->bnSet);
         });
    ClickMenu(fmMain->NetworkSetup);
    EXPECT_FALSE(fmNetworkSetup->Visible());
    unit.ClearReceived();
    Reconnect();
    ASSERT_FALSE(unit.Received().empty());
    for (const UnitRequest& r : unit.Received())
        EXPECT_EQ(r.destination, 12);
}

// Return in either password field sends it; the field's upper case keeps
// the caret, so "ab", Home, Right, "cd" is "ACDB" in both.
TEST_F(TypingRoads, ThePanelLockedAndUnlockedByReturnInThePasswordField) {
    ASSERT_TRUE(ConnectToUnit());
    When([] { return Up(fmLockSetup); },
         [this] {
             Focus(fmLockSetup);
             TypePassword(fmLockSetup->edName);
         });
    ClickMenu(fmMain->Lock);
    ASSERT_TRUE(pump.RunUntil([&] { return !fmLockSetup->Visible() && !fmMain->Connection().IsLinkOpen(); }));
    EXPECT_TRUE(unit.IsLocked());
    EXPECT_EQ(unit.Password(), "ACDB");

    // Connecting again meets the locked panel; the prompt is answered once
    // it has put the keyboard into its field.
    bool typed = false;
    pump.reactions.push_back([&] {
        if (typed || !Up(fmLockPassWord) || !HasKeyboard(fmLockPassWord->Window()) ||
            !fmLockPassWord->edName->Focused())
            return;
        typed = true;
        TypePassword(fmLockPassWord->edName);
    });
    Reconnect();
    EXPECT_TRUE(typed);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(unit.IsLocked());
    EXPECT_FALSE(fmLockPassWord->Visible());
}

} // namespace
