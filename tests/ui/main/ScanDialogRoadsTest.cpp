// The scan dialog as a user meets it, on the real windows with input through
// the window system: "Set" brings the ID and address dialog up above the
// scan dialog with the keyboard in it, a field the user empties stops Set
// with the conversion error, and a link lost right after the unit answered
// its identity is reported as a broken link.

#include "tests/support/gui/WindowSystem.h"
#include "tests/ui/main/MainWindowFixture.h"
#include "ui/dialogs/FNetworkSetup.h"

#include "platform/forms/VirtualKeys.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <optional>
#include <string>

using namespace korvan;
using namespace korvan::test;

namespace {

class ScanDialogRoadsTest : public MainWindowTest {
protected:
    // The scan ended with nothing found and gave its buttons back.
    static bool ScanIdle() {
        return fmNetwork->Visible() && fmNetwork->btnId->Enabled() && !fmNetwork->tmConnect->Enabled() &&
               !fmNetwork->tmLinkBroken->Enabled();
    }
    static bool HasKeyboard(TCustomForm* form) {
        korvan::testing::windowsystem::Flush();
        return QGuiApplication::focusWindow() != nullptr &&
               QGuiApplication::focusWindow() == form->Window()->windowHandle();
    }
    // The window-manager layer a window asks for: windows that stay on top
    // are kept above all others, whatever was raised last.
    static int Layer(TCustomForm* form) {
        return form->Window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? 1 : 0;
    }
    // The unit hangs up (or falls silent) once it has received `after`
    // requests; the text the scan dialog shows once it gave its buttons
    // back.
    std::optional<std::string> ReportAfterDrop(std::size_t after, bool silent = false) {
        StartUnit();
        CreateWindows();
        dropped = false;
        std::optional<std::string> report;
        pump.reactions.push_back([&] {
            if (!dropped && unit.ReceivedCount() >= after) {
                dropped = true;
                SimFaults faults;
                faults.dropLink = !silent;
                faults.silent = silent;
                unit.SetFaults(faults);
            }
            // The pump holds the clock while a request waits for its reply;
            // from a silent unit none comes, and the wait runs out.
            if (dropped && silent && fmMain->Connection().IsLinkOpen())
                clock.Advance(50);
        });
        When([&] { return dropped && !fmMain->Connection().IsLinkOpen() && ScanIdle(); },
             [&] {
                 report = fmNetwork->lblScan->Caption();
                 input.Click(fmNetwork->btnExit);
             });
        EXPECT_TRUE(pump.RunUntil([&] { return report.has_value() && !fmNetwork->Visible(); }));
        pump.reactions.clear();
        return report;
    }

    // Leaves the scan dialog off line with its Demo button. The window
    // stand-in leaves the activation on a modal window that hid over another
    // modal one, so the keyboard comes back by a click on the frame first.
    void Demo() {
        if (!HasKeyboard(fmNetwork))
            input.Activate(fmNetwork);
        input.Click(fmNetwork->btnExit);
    }
    // "Set" of the scan dialog, by the keyboard: the button takes the focus
    // from a press slid off it, then Enter. (A click would open the dialog
    // from inside the release, which the input script still holds while the
    // dialog's loop runs, so the dialog's own clicks would go to the scan
    // dialog.)
    void OpenSetup() {
        input.MouseDown(fmNetwork->btnId, 10, 10);
        input.MouseMove(fmNetwork->btnId, -8, 10);
        input.MouseUp(fmNetwork->btnId, -8, 10);
        input.Key(fmNetwork->btnId, VK_RETURN, 0, "\r");
    }
    // Empties a field as a user does: a click into it, then Backspace.
    void Empty(TEdit* field) {
        input.Click(field);
        input.Key(field, VK_END);
        for (int i = 0; i < 3; ++i)
            input.Key(field, VK_BACK);
    }
};

TEST_F(ScanDialogRoadsTest, SetOpensTheIdDialogAboveTheScanDialogWithTheKeyboard) {
    CreateWindows();
    fmMain->AutoIp = 1; // no network candidate: the scan ends with nothing found
    struct Seen {
        bool up = false, keyboard = false, scanStillUp = false;
        int setupLayer = -1, scanLayer = -1;
        TWinControl* focused = nullptr;
        std::string typed;
    } seen;
    When([] { return fmNetworkSetup->Visible(); },
         [&] {
             seen.up = true;
             seen.keyboard = HasKeyboard(fmNetworkSetup);
             seen.scanStillUp = fmNetwork->Visible();
             seen.setupLayer = Layer(fmNetworkSetup);
             seen.scanLayer = Layer(fmNetwork);
             seen.focused = fmNetworkSetup->ActiveControl();
             // Clicked after the "1" of the ID, 7 replaces the ID.
             TEdit* id = fmNetworkSetup->edId;
             input.Click(id, id->ClientWidth() - 4, id->ClientHeight() / 2);
             input.Type(id, "7");
             seen.typed = id->Text();
             input.Click(fmNetworkSetup->bnExit);
         });
    When([&] { return seen.up && !fmNetworkSetup->Visible() && ScanIdle(); }, [this] { Demo(); });
    When([] { return ScanIdle() && fmNetwork->lblScan->Caption() == "No Device found."; },
         [this] { OpenSetup(); });
    ASSERT_TRUE(
        pump.RunUntil([&] { return seen.up && !fmNetwork->Visible() && !fmNetworkSetup->Visible(); }));
    EXPECT_TRUE(seen.keyboard);
    EXPECT_TRUE(seen.scanStillUp);
    // No layer of the window manager keeps the scan dialog over it.
    EXPECT_GE(seen.setupLayer, seen.scanLayer);
    EXPECT_EQ(seen.focused, fmNetworkSetup->edId);
    EXPECT_EQ(seen.typed, "7");
    // Outside a show over a window that stays on top, the dialog is an
    // ordinary window again.
    EXPECT_EQ(Layer(fmNetworkSetup), 0);
}

// Off line, an octet the user emptied stops Set: the exception box shows the
// conversion error once, the dialog stays up and the address is neither
// stored nor dialled.
TEST_F(ScanDialogRoadsTest, AnEmptiedOctetStopsSetWithTheConversionError) {
    CreateWindows();
    fmMain->AutoIp = 1;
    struct Seen {
        std::uint32_t address = 0;
        std::string shown;
        bool stayed = false;
        std::size_t boxes = 0;
        std::string text;
    } seen;
    When([] { return fmNetworkSetup->Visible(); },
         [&] {
             seen.address = fmMain->Connection().IpAddress;
             seen.shown = fmMain->lbShowIp->Caption();
             TEdit* third = fmNetworkSetup->edIp3;
             input.Click(third);
             input.Type(third, "3");
             Empty(fmNetworkSetup->edIp4);
             dialogs->boxes.clear();
             input.Click(fmNetworkSetup->bnSet);
             ProcessEvents();
             seen.stayed = fmNetworkSetup->Visible();
             seen.boxes = dialogs->boxes.size();
             if (!dialogs->boxes.empty())
                 seen.text = dialogs->boxes.back().text;
             input.Click(fmNetworkSetup->bnExit);
         });
    When([&] { return seen.stayed && !fmNetworkSetup->Visible() && ScanIdle(); }, [this] { Demo(); });
    When([] { return ScanIdle() && fmNetwork->lblScan->Caption() == "No Device found."; },
         [this] { OpenSetup(); });
    ASSERT_TRUE(pump.RunUntil([&] { return seen.stayed && !fmNetwork->Visible(); }));
    EXPECT_EQ(seen.boxes, 1u);
    EXPECT_EQ(seen.text, "'' is not a valid integer value.");
    EXPECT_EQ(fmMain->Connection().IpAddress, seen.address);
    EXPECT_EQ(fmMain->lbShowIp->Caption(), seen.shown);
    EXPECT_FALSE(fmMain->Connection().ClientSocket.IsActive());
}

// The unit hangs up during the start-up read that follows its identity
// answer: the third request asks for the lock state, the 30th for a
// parameter page.
TEST_F(ScanDialogRoadsTest, ALinkLostWhileTheScanDialogClosesIsReportedAsBroken) {
    EXPECT_EQ(ReportAfterDrop(3), "Link Broken");
    EXPECT_FALSE(fmMain->Connection().Online);
}

TEST_F(ScanDialogRoadsTest, AUnitFallingSilentDuringTheStartUpReadIsReportedAsBroken) {
    EXPECT_EQ(ReportAfterDrop(30, true), "Link Broken");
    EXPECT_FALSE(fmMain->Connection().Online);
}

} // namespace
