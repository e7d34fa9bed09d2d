// Escape and Enter in the editor's windows, pressed as a user presses
// them: Escape does what the window's Cancel, Exit or Close button does
// where it has one, what OK does where OK is the only answer, and nothing
// where the window has neither or the button is off or hidden; Enter on a
// focused bitmap button presses that button.

#include "platform/forms/ExtCtrls.h"
#include "platform/forms/VirtualKeys.h"
#include "tests/support/gui/GuiHarness.h"
#include "tests/ui/dialogs/RecordingHost.h"
#include "ui/dialogs/FAbout.h"
#include "ui/dialogs/FExit.h"
#include "ui/dialogs/FFactory.h"
#include "ui/dialogs/FInformation.h"
#include "ui/dialogs/FLinkSel.h"
#include "ui/dialogs/FLockPassWord.h"
#include "ui/dialogs/FLockSetup.h"
#include "ui/dialogs/FNetWorkScan.h"
#include "ui/dialogs/FNetworkSetup.h"
#include "ui/dialogs/FPeqRst.h"
#include "ui/dialogs/FProcess.h"
#include "ui/dialogs/FTest.h"

#include <functional>
#include <string>
#include <vector>

using namespace korvan;
using namespace korvan::test;

namespace {

class DialogKeysTest : public korvan::testing::GuiTest {
protected:
    DialogKeysTest() {
        host.UseEnglishTexts();
        host.SetOnLine(true);
    }
    // Escape to whatever has the keyboard in the form.
    void Escape(TCustomForm* form) { input.Key(form, VK_ESCAPE, 0, "\x1b"); }
    RecordingHost host;
};

TEST_F(DialogKeysTest, EscapeDoesWhatCancelExitCloseOrALoneOkDoesAndNothingWithoutOne) {
    TfmExit exitBox(nullptr, host);
    TfmFactory factory(nullptr, host);
    TfmPeqRst peqReset(nullptr, host);
    TfmLockSetup lockSetup(nullptr, host);
    TfmLockPassWord unlock(nullptr, host);
    TfmNetworkSetup networkSetup(nullptr, host);
    TfmNetwork scan(nullptr, host);
    TfmLinkSel linkSel(nullptr, host);
    TfmTest testSignal(nullptr, host);
    TfmInformation information(nullptr, host);
    TfmProcess process(nullptr, host);
    TfmAbout about(nullptr, host);
    struct Case {
        TCustomForm* form;
        bool closes;
        int linkCloses; // the unlock prompt's Cancel drops the link
    } cases[] = {
        {&exitBox, true, 0},    {&factory, true, 0},      {&peqReset, true, 0}, {&lockSetup, true, 0},
        {&unlock, true, 1},     {&networkSetup, true, 0}, {&scan, true, 0},     {&linkSel, true, 0},
        {&testSignal, true, 0}, {&information, true, 0},  {&process, false, 0}, {&about, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form->Name());
        host.linkCloses = 0;
        ShowForm(c.form);
        Escape(c.form);
        ProcessEvents();
        AdvanceTimers(500);
        EXPECT_EQ(c.form->Visible(), !c.closes);
        // Nothing was sent or started: the way out, not OK.
        EXPECT_TRUE(host.sent.empty());
        EXPECT_TRUE(host.calls.empty());
        EXPECT_EQ(host.linkCloses, c.linkCloses);
        c.form->Hide();
    }
}

// A window whose Escape button is off, or sits on a part that is off or
// hidden, stays up on Escape; the button pressable again, Escape presses it.
class EscapeButtonForm : public HostedForm {
public:
    explicit EscapeButtonForm(WindowHost& host) : HostedForm(nullptr, host) {
        SetBounds(0, 0, 200, 120);
        panel = new TPanel(this);
        panel->SetBounds(0, 0, 200, 120);
        panel->SetParent(this);
        exit = new TRzBmpButton(this);
        exit->SetBounds(10, 10, 60, 24);
        exit->SetParent(panel);
        exit->OnClick = [this](TObject*) { Close(); };
        SetEscapeButton(exit);
    }
    TPanel* panel;
    TRzBmpButton* exit;
};

TEST_F(DialogKeysTest, EscapeNeverPressesAButtonThatIsOffOrHidden) {
    EscapeButtonForm form(host);
    struct Case {
        const char* name;
        std::function<void(bool)> set; // false: the button cannot be pressed
    } cases[] = {
        {"button off", [&](bool on) { form.exit->SetEnabled(on); }},
        {"button hidden", [&](bool on) { form.exit->SetVisible(on); }},
        {"panel off", [&](bool on) { form.panel->SetEnabled(on); }},
        {"panel hidden", [&](bool on) { form.panel->SetVisible(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowForm(&form);
        c.set(false);
        Escape(&form);
        EXPECT_TRUE(form.Visible());
        c.set(true);
        Escape(&form);
        EXPECT_FALSE(form.Visible());
    }
    // The scan dialog during a scan: Demo is off, the dialog stays.
    TfmNetwork scan(nullptr, host);
    ShowForm(&scan);
    for (TRzBmpButton* button : {scan.btnOK, scan.btnId, scan.btnExit})
        button->SetEnabled(false);
    Escape(&scan);
    EXPECT_TRUE(scan.Visible());
    EXPECT_TRUE(host.calls.empty());
}

// The focused button takes Enter, whichever it is.
TEST_F(DialogKeysTest, EnterPressesTheFocusedBitmapButton) {
    TfmFactory factory(nullptr, host);
    ShowForm(&factory);
    factory.bnCancel->SetFocus();
    input.Key(factory.bnCancel, VK_RETURN, 0, "\r");
    EXPECT_FALSE(factory.Visible());
    EXPECT_TRUE(host.calls.empty());
    ShowForm(&factory);
    factory.btnOK->SetFocus();
    input.Key(factory.btnOK, VK_RETURN, 0, "\r");
    EXPECT_FALSE(factory.Visible());
    EXPECT_EQ(host.calls, std::vector<std::string>{"factory reset"});
    // Escape on the focused OK button is still Cancel.
    host.calls.clear();
    ShowForm(&factory);
    factory.btnOK->SetFocus();
    Escape(&factory);
    EXPECT_FALSE(factory.Visible());
    EXPECT_TRUE(host.calls.empty());
}

} // namespace
