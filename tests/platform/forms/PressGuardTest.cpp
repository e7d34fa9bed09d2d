// A form that guards its presses takes none for a moment after it comes up
// (shown, or shown again): a press then reaches no control of it, nor does
// its drag, its release or a double click Qt makes of it, and the window
// stays up with the keyboard. Keys are never held back; a form that does
// not ask for the guard takes a press at once.

#include "platform/forms/PressGuard.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/VirtualKeys.h"
#include "tests/support/gui/GuiHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using korvan::forms::PressGuardTime;
using korvan::testing::GuiTest;

class PressGuard : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        asking = std::make_unique<TForm>(nullptr);
        asking->SetGuardsPresses(true);
        asking->SetBounds(100, 100, 320, 160);
        name = new TEdit(asking.get());
        name->SetBounds(10, 10, 200, 24);
        name->SetParent(asking.get());
        ok = new TButton(asking.get());
        ok->SetBounds(10, 60, 100, 30);
        ok->SetParent(asking.get());
        ok->SetDefault(true);
        ok->OnClick = [this](TObject*) { log.push_back("ok click"); };
        pad = new TPaintBox(asking.get());
        pad->SetBounds(120, 60, 100, 50);
        pad->SetParent(asking.get());
        pad->OnMouseDown = [this](TObject*, TMouseButton, TShiftState s, int, int) {
            log.push_back((s & ssDouble) ? "pad down double" : "pad down");
        };
        pad->OnMouseMove = [this](TObject*, TShiftState s, int, int) {
            if (s & ssLeft)
                log.push_back("pad drag");
        };
        pad->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("pad up"); };
        pad->OnClick = [this](TObject*) { log.push_back("pad click"); };
        pad->OnDblClick = [this](TObject*) { log.push_back("pad dblclick"); };
    }
    void TearDown() override {
        asking.reset();
        GuiTest::TearDown();
    }

    // The window up with the keyboard.
    bool UpWithKeyboard() const { return asking->Visible() && asking->Active(); }

    std::unique_ptr<TForm> asking;
    TEdit* name = nullptr;
    TButton* ok = nullptr;
    TPaintBox* pad = nullptr;
    std::vector<std::string> log;
};

TEST_F(PressGuard, APressSoonAfterTheWindowCameUpDoesNothing) {
    struct Case {
        const char* what;
        bool guarded;
        bool onButton;
        korvan::sys::Millis after;
        std::vector<std::string> log;
    } cases[] = {
        {"the button at once", true, true, 0, {}},
        {"the button just before the moment ends", true, true, PressGuardTime - 1, {}},
        {"the button once the moment is over", true, true, PressGuardTime, {"ok click"}},
        {"a painted control at once", true, false, 0, {}},
        {"a painted control once the moment is over",
         true,
         false,
         PressGuardTime,
         {"pad down", "pad click", "pad up"}},
        {"the button of a window without the guard", false, true, 0, {"ok click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        asking->SetGuardsPresses(c.guarded);
        asking->Hide();
        ShowForm(asking.get());
        AdvanceTimers(c.after);
        const TWinControl* focused = asking->ActiveControl();
        input.Click(c.onButton ? static_cast<TControl*>(ok) : pad);
        ProcessEvents();
        EXPECT_EQ(log, c.log);
        if (c.log.empty()) {
            EXPECT_TRUE(UpWithKeyboard());
            EXPECT_EQ(asking->ActiveControl(), focused);
        }
    }
}

// Held from within the moment, the press stays kept when the moment ends:
// its drag and release do nothing, and so does the click after it within
// the double-click time, the double click Qt makes of the two. A click
// after that is the user's.
TEST_F(PressGuard, AKeptPressStaysKeptWithItsDragReleaseAndDoubleClick) {
    ShowForm(asking.get());
    AdvanceTimers(PressGuardTime - 100);
    input.MouseDown(pad, 10, 10);
    AdvanceTimers(200);
    input.MouseMove(pad, 12, 10);
    input.MouseUp(pad, 10, 10);
    input.MouseDown(pad, 10, 10);
    input.MouseUp(pad, 10, 10);
    ProcessEvents();
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_TRUE(UpWithKeyboard());
    EXPECT_TRUE(name->Focused());
    input.Wait(1000);
    input.Click(pad, 10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"pad down", "pad click", "pad up"}));
}

// What it asks changes when it is shown again (another row picked): the
// user has to see that first.
TEST_F(PressGuard, ShownAgainTheMomentStartsAgain) {
    ShowForm(asking.get());
    AdvanceTimers(PressGuardTime - 100);
    asking->Show();
    AdvanceTimers(PressGuardTime - 100);
    input.Click(ok);
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_TRUE(UpWithKeyboard());
    EXPECT_TRUE(name->Focused());
    AdvanceTimers(100);
    input.Click(ok);
    EXPECT_EQ(log, std::vector<std::string>{"ok click"});
}

// A keyboard user's keys are deliberate: typed the moment the window is
// up, they go where they always go.
TEST_F(PressGuard, KeysAreNotHeldBack) {
    ShowForm(asking.get());
    ASSERT_TRUE(name->Focused());
    input.Type(name, "ab");
    EXPECT_EQ(name->Text(), "ab");
    input.Key(name, VK_RETURN, 0, "\r");
    EXPECT_EQ(log, std::vector<std::string>{"ok click"});
}

} // namespace
