// Escape and Enter in the editor's windows, pressed as a user presses
// them: Escape does what the window's Cancel, Exit or Close button does
// where it has one and nothing where it has none; Enter on a focused
// bitmap button presses that button.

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

TEST_F(DialogKeysTest, EscapeDoesWhatTheCancelExitOrCloseButtonDoesAndNothingWithoutOne) {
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
        {&testSignal, true, 0}, {&information, false, 0}, {&process, false, 0}, {&about, false, 0},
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
