// Escape, pressed through the window system: during a scan it ends nothing
// (the Demo button it stands for is off), and in the windows whose only
// answer is OK it does what OK, or the close box, does.

#include "platform/forms/VirtualKeys.h"
#include "platform/sys/SerialPort.h"
#include "tests/e2e/UserRoadsFixture.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimPtyTransport.h"
#include "ui/dialogs/FAbout.h"
#include "ui/dialogs/FRs232Code.h"
#include "ui/dialogs/FRs232CodeEnglish.h"

#include <functional>
#include <string>
#include <vector>

using namespace korvan;
using namespace korvan::test;

namespace {

class EscapeRoads : public UserRoadsTest {
protected:
    // How a window left the screen, by OK (or its close box) or by Escape.
    struct Outcome {
        bool closedByTheKey = false;
        bool gone = false;
        TModalResult result = mrNone;
        bool mainHasKeyboard = false;
        std::string message;
        bool operator==(const Outcome&) const = default;
    };
    // Opens `window` by `open`, then ends it by `answer` once it is up.
    Outcome Answer(TCustomForm* window, const std::function<void()>& open,
                   const std::function<void()>& answer) {
        Outcome outcome;
        const std::size_t kept = pump.reactions.size();
        bool answered = false;
        When([window] { return Up(window); },
             [&, window] {
                 Focus(window);
                 if (window == fmInformation)
                     outcome.message = fmInformation->lbMessage->Caption();
                 answered = true;
                 answer();
                 outcome.closedByTheKey = window->ModalResult() != mrNone || !window->Visible();
                 // Left up by the key: the close box ends the window, so
                 // that the test goes on and reports.
                 if (!outcome.closedByTheKey)
                     input.CloseRequest(window);
             });
        open();
        EXPECT_TRUE(pump.RunUntil([&] { return answered && !window->Visible(); }, std::chrono::seconds(10)))
            << window->Name();
        pump.reactions.resize(kept);
        outcome.gone = !window->Visible();
        outcome.result = window->ModalResult();
        outcome.mainHasKeyboard = HasKeyboard(fmMain->Window());
        return outcome;
    }
    void Escape(TCustomForm* window) { input.Key(window, VK_ESCAPE, 0, "\x1b"); }

    // Every window of the table ended once by `ok` and once by Escape: the
    // same outcome, the window gone.
    struct Window {
        const char* name;
        TCustomForm* form;
        std::function<void()> open;
        std::function<void()> ok;
        std::string message = {}; // an information box's text
    };
    void ExpectEscapeDoesWhatOkDoes(const std::vector<Window>& windows) {
        for (const Window& w : windows) {
            SCOPED_TRACE(w.name);
            const std::size_t requests = JobRequests().size();
            const Outcome byOk = Answer(w.form, w.open, w.ok);
            const Outcome byEscape = Answer(w.form, w.open, [&] { Escape(w.form); });
            EXPECT_EQ(byOk.message, w.message);
            EXPECT_TRUE(byEscape.closedByTheKey);
            EXPECT_TRUE(byEscape.gone);
            EXPECT_TRUE(byEscape.mainHasKeyboard);
            Outcome expected = byOk;
            expected.closedByTheKey = true;
            EXPECT_EQ(byEscape, expected)
                << "OK: result " << byOk.result << ", message " << byOk.message << "; Escape: result "
                << byEscape.result << ", message " << byEscape.message;
            EXPECT_EQ(JobRequests().size(), requests);
        }
    }
};

TEST_F(EscapeRoads, EscapeClosesTheWindowsWhoseOnlyAnswerIsOk) {
    ASSERT_TRUE(ConnectToUnit());
    ASSERT_FALSE(unit.IsSlotUsed(1));
    ExpectEscapeDoesWhatOkDoes({
        {"no stored preset", fmInformation, [this] { ClickMenu(fmMain->Upload); },
         [this] { input.Click(fmInformation->btnOK); }, "No Saving Preset Exist !!"},
        {"about", fmAbout, [this] { ClickMenu(fmMain->About); }, [this] { input.Click(fmAbout->btnOK); }},
        {"protocol table", fmRs232CodeEnglish, [this] { ClickMenu(fmMain->Rs232Code); },
         [this] { input.CloseRequest(fmRs232CodeEnglish); }},
    });

    // Off line, the box that asks for a link first.
    input.Click(fmMain->rzbMenuLink);
    ASSERT_TRUE(
        pump.RunUntil([&] { return !fmMain->Connection().IsLinkOpen() && fmMain->rzbMenuLink->Enabled(); }));
    ExpectEscapeDoesWhatOkDoes({
        {"connect first", fmInformation, [this] { ClickMenu(fmMain->Upload); },
         [this] { input.Click(fmInformation->btnOK); }, "You Must Connect First !!"},
    });
}

// The scan tries COM3, a port another program holds, then COM4 with a
// silent unit. COM3 is reported as a broken link and the buttons come back
// while its watchdog runs; when the scan goes on to COM4 they are off
// again, so Escape while "Scaning COM4" shows leaves the dialog up and the
// scan running. The scan ends with nothing found, and the unit heard one
// connect request. (Had Escape pressed Demo, the dialog would go while the
// scan ran on, and the link button, given back, would start a second scan
// that asks the unit once more.)
TEST_F(EscapeRoads, EscapeDuringAScanLeavesTheScanDialogUp) {
    PtyPair taken;
    sys::SerialPort holder;
    ASSERT_TRUE(holder.Open(taken.SlavePath(), sys::SerialSettings{})) << holder.Error();
    ports.SetOverride(3, taken.SlavePath());
    SimUnit serialUnit;
    SimFaults silent;
    silent.silent = true;
    serialUnit.SetFaults(silent);
    SimPtyTransport line(serialUnit);
    ports.SetOverride(4, line.SlavePath());
    CreateWindows();
    fmMain->AutoIp = 1; // the serial ports only

    auto scanningCom4 = [] { return fmNetwork->lblScan->Caption().rfind("ScaningCOM4", 0) == 0; };
    auto connects = [&] {
        std::size_t n = 0;
        for (const auto& r : serialUnit.Received())
            n += r.code == MCS_CONNECT;
        return n;
    };
    // The link waits for a reply that never comes: once the unit has the
    // request (its line is read by a thread of its own), the clock goes on.
    pump.reactions.push_back([&] {
        if (fmMain->Connection().ComLink && fmMain->Connection().ComLink->Engine().IsBusy() &&
            connects() >= 1)
            clock.Advance(50);
    });
    struct Seen {
        bool brokenWithButtons = false, escaped = false, upAfter = false, demoOff = false, relinked = false;
        std::string ended;
    } seen;
    pump.reactions.push_back([&] {
        seen.brokenWithButtons =
            seen.brokenWithButtons || (Up(fmNetwork) && fmNetwork->lblScan->Caption() == "Link Broken" &&
                                       fmNetwork->btnExit->Enabled());
    });
    When([&] { return Up(fmNetwork) && scanningCom4() && connects() >= 1; },
         [&] {
             Focus(fmNetwork);
             seen.demoOff = !fmNetwork->btnExit->Enabled();
             Escape(fmNetwork);
             seen.escaped = true;
             seen.upAfter = fmNetwork->Visible() && fmNetwork->ModalResult() == mrNone;
             EXPECT_FALSE(
                 korvan::testing::SavePng(korvan::testing::Grab(fmNetwork), "escape-scan-com4").empty());
         });
    // What a user does when the dialog has gone and the link button is
    // there to press.
    When(
        [&] {
            return seen.escaped && seen.ended.empty() && !fmNetwork->Visible() &&
                   fmMain->rzbMenuLink->Enabled();
        },
        [&] {
            seen.relinked = true;
            input.Click(fmMain->rzbMenuLink);
        });
    // The scan ends with nothing found and gives the buttons back; Demo
    // then ends the dialog.
    When([&] { return seen.escaped && Up(fmNetwork) && fmNetwork->btnExit->Enabled() && !scanningCom4(); },
         [&] {
             seen.ended = fmNetwork->lblScan->Caption();
             input.Click(fmNetwork->btnExit);
         });
    ASSERT_TRUE(pump.RunUntil([&] { return !seen.ended.empty() && !fmNetwork->Visible(); }));
    EXPECT_TRUE(seen.brokenWithButtons);
    EXPECT_TRUE(seen.demoOff);
    EXPECT_TRUE(seen.upAfter);
    EXPECT_FALSE(seen.relinked);
    EXPECT_EQ(seen.ended, "No Device found.");
    EXPECT_EQ(connects(), 1u);
}

} // namespace
