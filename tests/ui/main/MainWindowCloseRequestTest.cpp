// The window manager's close request on the editor's windows that have no
// close box: each ends as its Demo, Cancel or OK button ends it, or is
// refused where nothing may end it (a scan under way, a transfer's progress
// window). No close leaves the connection button or the Connect item
// disabled.

#include "tests/support/gui/WindowClose.h"
#include "tests/ui/main/MainWindowFixture.h"
#include "ui/dialogs/FFactory.h"
#include "ui/dialogs/FPeqRst.h"

#include <functional>
#include <string>

using namespace korvan;
using namespace korvan::test;
using korvan::testing::RequestWindowClose;

namespace {

class CloseRequestTest : public MainWindowTest {
protected:
    // True only when both the link button and the Connect menu item are enabled; each test checks
    // it after its close so that a refused or accepted close never leaves the user unable to
    // connect again.
    bool ConnectControlsEnabled() const {
        return fmMain->rzbMenuLink->Enabled() && fmMain->Connect->Enabled();
    }
};

TEST_F(CloseRequestTest, TheScanDialogStaysDuringAScanAndThenEndsAsDemo) {
    CreateWindows();
    fmMain->AutoIp = 1; // no network candidate, and no serial port: nothing is found
    bool refusedWhileScanning = false, closed = false;
    // Runs on every pump turn. While btnExit is disabled the scan is still running, so the one
    // close request sent then counts as refused only if the dialog stays visible with ModalResult
    // still mrNone.
    pump.reactions.push_back([&] {
        if (!fmNetwork->Visible() || closed)
            return;
        if (!fmNetwork->btnExit->Enabled()) {
            if (!refusedWhileScanning) {
                RequestWindowClose(*fmNetwork);
                refusedWhileScanning = fmNetwork->Visible() && fmNetwork->ModalResult() == mrNone;
            }
            return;
        }
        // The accepted close is sent only after a refusal was seen and the scan has reported no
        // device, so it lands after the scan has finished.
        if (refusedWhileScanning && fmNetwork->lblScan->Caption() == "No Device found.") {
            closed = true;
            RequestWindowClose(*fmNetwork);
        }
    });
    // Checking Modal as well as Visible confirms that the dialog's modal loop has unwound, not
    // just that the window is hidden.
    ASSERT_TRUE(pump.RunUntil([&] { return closed && !fmNetwork->Visible() && !fmNetwork->Modal(); }));
    EXPECT_TRUE(refusedWhileScanning);
    EXPECT_TRUE(ConnectControlsEnabled());
    EXPECT_FALSE(fmMain->Connection().Online);
    // The button connects again.
    bool reopened = false;
    // The first reaction now returns at once because closed is set, so this one alone ends the
    // reopened dialog and lets Click return.
    pump.reactions.push_back([&] {
        if (fmNetwork->Visible() && !reopened) {
            reopened = true;
            CloseWindow(fmNetwork);
        }
    });
    fmMain->rzbMenuLink->Click();
    // reopened is set inside the modal loop that Click runs, so it can be read as soon as Click
    // has returned.
    EXPECT_TRUE(reopened);
}

TEST_F(CloseRequestTest, TheUnlockPromptEndsAsCancel) {
    unit.SetLocked(true);
    StartUnit();
    CreateWindows();
    bool requested = false;
    pump.reactions.push_back([&] {
        if (!requested && fmLockPassWord->Visible()) {
            requested = true;
            RequestWindowClose(*fmLockPassWord);
        }
    });
    // Cancelling the unlock prompt closes the link, so the wait ends only once the link is shut as
    // well as the prompt hidden.
    ASSERT_TRUE(pump.RunUntil(
        [&] { return requested && !fmLockPassWord->Visible() && !fmMain->Connection().IsLinkOpen(); }));
    EXPECT_FALSE(fmMain->Connection().Online);
    EXPECT_FALSE(fmMain->Connection().IsUnlockPromptOpen());
    EXPECT_TRUE(ConnectControlsEnabled());
    EXPECT_EQ(CountOf(MCS_PASS_SUBMIT), 0u);
    EXPECT_EQ(CountOf(MCS_READ_STATE_PAGE), 0u);
}

TEST_F(CloseRequestTest, TheBoxesEndAsTheirCancelOrOkAndSendNothing) {
    ASSERT_TRUE(ConnectToUnit());
    // The pump is stopped so that each case can add its reaction before the turns start again at
    // the Start call below.
    pump.Stop();
    struct Case {
        const char* what;
        TCustomForm* form;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"information", fmInformation, [] { ShowModalOnce(fmInformation); }},
        {"factory reset", fmFactory, [] { fmMain->FactoryDefault->Click(); }},
        {"EQ reset", fmPeqRst,
         [] {
             fmPeqRst->SetResetChannel(1);
             ShowModalOnce(fmPeqRst);
         }},
        {"exit from the menu", fmExit, [] { fmMain->Exit->Click(); }},
        {"exit from the main window's close", fmExit, [] { RequestWindowClose(*fmMain); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count taken before the box opens lets the check below look only at requests sent
        // while the box was up.
        const std::size_t before = unit.ReceivedCount();
        bool requested = false;
        pump.reactions.push_back([&] {
            if (!requested && c.form->Visible()) {
                requested = true;
                RequestWindowClose(*c.form);
            }
        });
        pump.Start();
        // The open step may run the box's modal loop and return only after the reaction has closed
        // it.
        c.open();
        ASSERT_TRUE(pump.RunUntil([&] { return requested && !c.form->Visible() && LinkIdle(); }));
        // Each case removes its own reaction, so the next case's box is answered only by its own
        // reaction.
        pump.reactions.pop_back();
        EXPECT_FALSE(c.form->Modal());
        EXPECT_EQ(fmMain->QuitConfirmed, 0);
        EXPECT_TRUE(fmMain->Visible());
        EXPECT_TRUE(fmMain->Connection().Online);
        // Only the level poll and keep-alives went on: no reset, no band.
        const auto received = unit.Received();
        for (std::size_t i = before; i < received.size(); ++i)
            EXPECT_TRUE(received[i].code == MCS_LEVELS || received[i].code == MCS_ALIVE)
                << int(received[i].code);
    }
}

TEST_F(CloseRequestTest, AProgressWindowStaysUntilItsTransferEnds) {
    ASSERT_TRUE(ConnectToUnit());
    pump.Stop();
    bool requested = false, stayed = false;
    pump.reactions.push_back([&] {
        // The close request is sent only once the window runs its modal loop; stayed is read
        // straight after, before the transfer can end.
        if (!requested && fmProcess->Visible() && fmProcess->Modal()) {
            requested = true;
            RequestWindowClose(*fmProcess);
            stayed = fmProcess->Visible() && fmProcess->ModalResult() == mrNone;
        }
    });
    pump.Start();
    fmMain->Connection().StorePreset(2, "Kept Open     "); // returns once the window has gone
    ASSERT_TRUE(pump.RunUntil([&] { return LinkIdle() && fmMain->Connection().JobState == JobIdle; }));
    EXPECT_TRUE(requested);
    EXPECT_TRUE(stayed);
    EXPECT_FALSE(fmProcess->Visible());
    EXPECT_EQ(CountOf(MCS_STORE_PRESET), 1u);
    // A used slot 3 after storing preset 2 shows that the refused close did not cut the store
    // short.
    EXPECT_TRUE(unit.IsSlotUsed(3));
}

} // namespace
