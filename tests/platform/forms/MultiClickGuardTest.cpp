// A double-click whose first press brings a window up under the pointer
// (or takes one away from over it): its second press reaches no control of
// the window now there, as a press, a double click or a release. A press
// that is a click of its own, later than the double-click time or farther
// than its distance, presses them as ever, and a double-click that begins
// and ends in one window is one.

#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"
#include "tests/support/gui/GuiHarness.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using korvan::testing::GuiTest;

class MultiClickGuard : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        list = std::make_unique<TForm>(nullptr);
        list->SetBounds(100, 100, 320, 240);
        row = new TPaintBox(list.get());
        row->SetBounds(10, 10, 200, 20);
        row->SetParent(list.get());
        row->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            log.push_back("row down");
            if (opens)
                ShowUnderPointer();
            else
                list->Hide();
        };
        name = std::make_unique<TForm>(nullptr);
        ok = new TButton(name.get());
        ok->SetBounds(0, 0, 100, 50);
        ok->SetParent(name.get());
        ok->OnClick = [this](TObject*) { log.push_back("ok click"); };
        pad = new TPaintBox(name.get());
        pad->SetBounds(100, 0, 100, 50);
        pad->SetParent(name.get());
        pad->OnMouseDown = [this](TObject*, TMouseButton, TShiftState s, int, int) {
            log.push_back((s & ssDouble) ? "pad down double" : "pad down");
        };
        pad->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("pad up"); };
        pad->OnClick = [this](TObject*) { log.push_back("pad click"); };
        pad->OnDblClick = [this](TObject*) { log.push_back("pad dblclick"); };
    }
    void TearDown() override {
        name.reset();
        list.reset();
        GuiTest::TearDown();
    }

    // The name window comes up with `target` under the row's press point.
    void ShowUnderPointer() {
        // The target's client origin, from the form's top left corner.
        const TPoint inForm = target->ClientToScreen(Point(0, 0));
        name->SetBounds(press.X - 20 - (inForm.X - name->Left()), press.Y - 20 - (inForm.Y - name->Top()),
                        260, 120);
        name->Show();
    }

    // A press and release on the row, `wait` ms, then a press and release
    // on the target `shift` pixels to the right of the first press.
    void ClickRowThenTarget(unsigned long wait, int shift) {
        input.MouseDown(row, RowX, RowY);
        input.MouseUp(row, RowX, RowY);
        input.Wait(wait);
        ASSERT_TRUE(name->Visible());
        const TPoint at = target->ScreenToClient(Point(press.X + shift, press.Y));
        input.MouseDown(target, at.X, at.Y);
        input.MouseUp(target, at.X, at.Y);
        ProcessEvents();
    }

    static constexpr int RowX = 50, RowY = 10;
    std::unique_ptr<TForm> list, name;
    TPaintBox* row = nullptr;
    TButton* ok = nullptr;
    TPaintBox* pad = nullptr;
    TControl* target = nullptr;
    TPoint press;
    bool opens = true;
    std::vector<std::string> log;
};

TEST_F(MultiClickGuard, TheSecondPressOfADoubleClickReachesNoControlOfTheWindowItBroughtUp) {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    struct Case {
        const char* what;
        bool onButton;
        unsigned long wait;
        int shift;
        std::vector<std::string> log;
    } cases[] = {
        {"a double-click onto the button", true, 0, 0, {"row down"}},
        {"a double-click onto a painted control", false, 0, 0, {"row down"}},
        {"within the distance", true, 0, distance, {"row down"}},
        {"past the double-click time",
         true,
         static_cast<unsigned long>(interval),
         0,
         {"row down", "ok click"}},
        {"past the time on a painted control",
         false,
         static_cast<unsigned long>(interval),
         0,
         {"row down", "pad down", "pad click", "pad up"}},
        {"beyond the distance", true, 0, distance + 1, {"row down", "ok click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        target = c.onButton ? static_cast<TControl*>(ok) : pad;
        ShowForm(list.get());
        press = row->ClientToScreen(Point(RowX, RowY));
        ClickRowThenTarget(c.wait, c.shift);
        EXPECT_EQ(log, c.log);
        EXPECT_TRUE(name->Visible());
        name->Hide();
        input.Wait(1000);
    }
}

// The first press takes its window away: the window beneath, there all
// along but never seen at that point, does not take the second.
TEST_F(MultiClickGuard, TheSecondPressDoesNotReachTheWindowThatTheFirstUncovered) {
    opens = false;
    target = ok;
    ShowForm(list.get());
    press = row->ClientToScreen(Point(RowX, RowY));
    ShowUnderPointer();
    ShowForm(list.get()); // above the name window again
    ClickRowThenTarget(0, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"row down"}));
    EXPECT_FALSE(list->Visible());
    // The next click is the user's own.
    input.Click(ok);
    EXPECT_EQ(log, (std::vector<std::string>{"row down", "ok click"}));
}

// A double-click within the window that came up is the user's: it reaches
// its controls as ever.
TEST_F(MultiClickGuard, ADoubleClickInTheWindowThatCameUpReachesIt) {
    target = pad;
    ShowForm(list.get());
    press = row->ClientToScreen(Point(RowX, RowY));
    ClickRowThenTarget(0, 0);
    input.Wait(1000);
    log.clear();
    input.DoubleClick(pad, 10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"pad down", "pad click", "pad up", "pad dblclick",
                                             "pad down double", "pad up"}));
}

} // namespace
