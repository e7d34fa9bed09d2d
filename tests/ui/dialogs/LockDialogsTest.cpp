// The panel lock windows on the driven clock: the lock setup sends the
// password and closes the link 100 ms later; the unlock prompt polls every
// 100 ms for the unit's answer and gives up after 30 polls.

#include "tests/support/gui/WindowClose.h"
#include "tests/ui/dialogs/DialogTest.h"
#include "ui/dialogs/FLockPassWord.h"
#include "ui/dialogs/FLockSetup.h"

#include "device/protocol/CommandCodes.h"

using namespace korvan;
using namespace korvan::test;

namespace {

using LockSetupTest = DialogTest<TfmLockSetup>;

// The unit ID set before Show becomes the first field of the recorded send. The typed "ab" reads
// back as "AB", so the edit upper-cases what it takes. The password goes out as four bytes, with
// the two unused places as zero.
TEST_F(LockSetupTest, SendsThePasswordThenClosesTheLink) {
    host.unitId = 2;
    Show();
    EXPECT_EQ(dialog->edName->Text(), "8362");
    dialog->edName->SetText("ab");
    EXPECT_EQ(dialog->edName->Text(), "AB");
    dialog->btnOK->Click();
    EXPECT_EQ(host.sent, (std::vector<RecordingHost::Sent>{{2, MCS_SET_LOCK, {'A', 'B', 0, 0}, true}}));
    // 99 ms after OK the link is still open and the window still up. The 100th ms closes both. The
    // further 500 ms add no second close, so the close happens once.
    AdvanceTimers(99);
    EXPECT_EQ(host.linkCloses, 0);
    EXPECT_TRUE(dialog->Visible());
    AdvanceTimers(1);
    EXPECT_EQ(host.linkCloses, 1);
    EXPECT_FALSE(dialog->Visible());
    AdvanceTimers(500);
    EXPECT_EQ(host.linkCloses, 1);
}

// Exit sends nothing and closes no link, even 500 ms later. The next Show puts back the default
// password and the title key, not the "1234" left in the field.
TEST_F(LockSetupTest, CancelSendsNothingAndTheNextShowOffersTheDefault) {
    Show();
    dialog->edName->SetText("1234");
    dialog->btnExit->Click();
    AdvanceTimers(500);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.linkCloses, 0);
    Show();
    EXPECT_EQ(dialog->edName->Text(), "8362");
    EXPECT_EQ(dialog->Caption(), "SID_LOCK_TITLE");
}

// The window manager's close request: as Cancel while nothing was sent; once
// a password went out the dialog stays until it closes the link itself.
TEST_F(LockSetupTest, ACloseRequestEndsAsCancelUnlessThePasswordWentOut) {
    // The dialog has no border icons, so the close request here comes through RequestWindowClose
    // and ProcessEvents, not through a title-bar button.
    EXPECT_EQ(dialog->BorderIcons(), 0u);
    Show();
    korvan::testing::RequestWindowClose(*dialog);
    ProcessEvents();
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.linkCloses, 0);

    // Once OK has sent the password, a close request leaves the window up. Only the 100 ms timer
    // takes it down, closing the link once, and the single send stays the only one.
    Show();
    dialog->btnOK->Click();
    korvan::testing::RequestWindowClose(*dialog);
    ProcessEvents();
    EXPECT_TRUE(dialog->Visible());
    AdvanceTimers(100);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_EQ(host.linkCloses, 1);
    EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(LockSetupTest, Picture) {
    SavePicture("lock-setup-dialog");
}

class UnlockPromptTest : public DialogTest<TfmLockPassWord> {
protected:
    // Every unlock test starts with the prompt shown and "8362" submitted, so each begins with
    // that one send recorded and the polling already running.
    void SetUp() override {
        DialogTest::SetUp();
        Show();
        dialog->edName->SetText("8362");
        dialog->btnOK->Click();
    }
};

// This fixture sets no unitId, and the send names unit 1. The bytes are a leading zero and then
// the four typed digits.
TEST_F(UnlockPromptTest, SubmitsThePassword) {
    EXPECT_EQ(host.sent,
              (std::vector<RecordingHost::Sent>{{1, MCS_PASS_SUBMIT, {0, '8', '3', '6', '2'}, true}}));
}

TEST_F(UnlockPromptTest, WrongPasswordIsReportedAndThePromptStays) {
    AdvanceTimers(250);
    // SetCheckResult(0) is the unit's refusal, and the poll within the next 100 ms reads it. The
    // prompt then masks the field and stops its check timer. A further 5 s brings no second box
    // and no link close.
    dialog->SetCheckResult(0);
    AdvanceTimers(100);
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].text, "Password Error!!");
    EXPECT_EQ(dialog->edName->Text(), "****");
    EXPECT_TRUE(dialog->Visible());
    EXPECT_FALSE(dialog->tmCheck->Enabled());
    AdvanceTimers(5000);
    EXPECT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(host.linkCloses, 0);
}

TEST_F(UnlockPromptTest, AcceptedPasswordRequestsThePresetFlags100msLater) {
    AdvanceTimers(300);
    // The poll that reads the answer 1 sends nothing yet. The preset-flags request, with no data
    // bytes, goes out one tick later, 200 ms after the answer was set, and the prompt closes with
    // no box.
    dialog->SetCheckResult(1);
    AdvanceTimers(100);
    EXPECT_EQ(host.sent.size(), 1u);
    EXPECT_TRUE(dialog->Visible());
    AdvanceTimers(100);
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(host.sent[1], (RecordingHost::Sent{1, MCS_PRESET_FLAGS, {}, false}));
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(UnlockPromptTest, NoAnswerTimesOutAfterThirtyPolls) {
    // 3000 ms is 30 ticks of 100 ms with no answer, and the prompt still waits. The next tick, at
    // 3100 ms, reports the time-out, closes the link and hides the prompt.
    AdvanceTimers(3000);
    EXPECT_TRUE(dialogs->boxes.empty());
    EXPECT_TRUE(dialog->Visible());
    AdvanceTimers(100);
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].text, "Check Time Out!");
    EXPECT_EQ(host.linkCloses, 1);
    EXPECT_FALSE(dialog->Visible());
}

TEST_F(UnlockPromptTest, Picture) {
    SavePicture("unlock-prompt");
}

} // namespace
