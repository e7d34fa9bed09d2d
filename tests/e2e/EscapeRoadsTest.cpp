// Escape, pressed through the window system: during a scan it ends nothing
// (the Demo button it stands for is off), and in the windows whose only
// answer is OK it does what OK, or the close box, does.

#include "platform/forms/VirtualKeys.h"
#include "tests/e2e/UserRoadsFixture.h"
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

// A silent unit on a serial port, the only candidate. The start-up scan
// finds nothing and the user leaves it by Demo; then "OffLine" scans again,
// and Escape while the dialog shows "Scaning COM3" leaves the dialog up
// and the scan running. It ends with nothing found, and the unit heard one
// connect request in this scan. (Had Escape ended the dialog, the user
// would press the link button again, and a second scan would ask the unit
// once more.)
TEST_F(EscapeRoads, EscapeDuringAScanLeavesTheScanDialogUp) {
    SimUnit serialUnit;
    SimFaults silent;
    silent.silent = true;
    serialUnit.SetFaults(silent);
    SimPtyTransport line(serialUnit);
    ports.SetOverride(3, line.SlavePath());
    CreateWindows();
    fmMain->AutoIp = 1; // the serial ports only

    // The link waits for replies that never come: the clock goes on.
    pump.reactions.push_back([&] {
        if (fmMain->Connection().ComLink && fmMain->Connection().ComLink->Engine().IsBusy())
            clock.Advance(50);
    });
    auto scanning = [] { return fmNetwork->lblScan->Caption().rfind("ScaningCOM3", 0) == 0; };
    auto scanEnded = [&] { return Up(fmNetwork) && fmNetwork->btnExit->Enabled() && !scanning(); };
    auto connects = [&] {
        std::size_t n = 0;
        for (const auto& r : serialUnit.Received())
            n += r.code == MCS_CONNECT;
        return n;
    };

    std::string ended;
    auto demoWhenEnded = [&] {
        ended.clear();
        When(scanEnded, [&] {
            ended = fmNetwork->lblScan->Caption();
            input.Click(fmNetwork->btnExit);
        });
    };
    demoWhenEnded();
    ASSERT_TRUE(pump.RunUntil([&] { return !ended.empty() && !fmNetwork->Visible(); }));
    ASSERT_EQ(ended, "No Device found.");
    ASSERT_TRUE(fmMain->rzbMenuLink->Enabled());
    const std::size_t before = connects();
    ASSERT_GE(before, 1u);

    struct Seen {
        bool escaped = false, upAfter = false, demoOff = false, relinked = false;
    } seen;
    When([&] { return Up(fmNetwork) && scanning() && connects() > before; },
         [&] {
             Focus(fmNetwork);
             seen.demoOff = !fmNetwork->btnExit->Enabled();
             Escape(fmNetwork);
             seen.escaped = true;
             seen.upAfter = fmNetwork->Visible() && fmNetwork->ModalResult() == mrNone;
         });
    // What a user does when the dialog has gone and the link button is
    // there to press.
    When(
        [&] {
            return seen.escaped && ended.empty() && !fmNetwork->Visible() && fmMain->rzbMenuLink->Enabled();
        },
        [&] {
            seen.relinked = true;
            input.Click(fmMain->rzbMenuLink);
        });
    demoWhenEnded();
    EXPECT_EQ(fmMain->rzbMenuLink->Caption(), "OffLine");
    input.Click(fmMain->rzbMenuLink);
    ASSERT_TRUE(pump.RunUntil([&] { return seen.escaped && !ended.empty() && !fmNetwork->Visible(); }));
    EXPECT_TRUE(seen.demoOff);
    EXPECT_TRUE(seen.upAfter);
    EXPECT_FALSE(seen.relinked);
    EXPECT_EQ(ended, "No Device found.");
    EXPECT_EQ(connects(), before + 1);
}

} // namespace
