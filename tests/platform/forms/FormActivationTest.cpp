// A form's activation belongs to the form becoming the program's active
// form: when it is shown, or when the user moves to it from another of the
// program's windows. The program coming back to the form it was in (from
// another program, from minimised) or the keyboard coming back to it from a
// box that closed over it leaves it as it was, selection and caret
// included.

#include "platform/forms/StdCtrls.h"
#include "tests/support/gui/GuiHarness.h"
#include "tests/support/gui/WindowSystem.h"

#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using korvan::testing::GuiTest;
using korvan::testing::RunModal;
namespace windowsystem = korvan::testing::windowsystem;

QWindow* WindowOf(TCustomForm* form) {
    return form->Window()->windowHandle();
}

class FormActivation : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        main = MakeForm("main", 0);
        named = MakeForm("named", 400);
        field = new TEdit(named.get());
        field->SetParent(named.get());
        field->SetBounds(10, 10, 120, 24);
        // What the name windows do on activation.
        named->OnActivate = [this](TObject*) {
            events.push_back("activate named");
            named->FocusControl(field);
            field->SelectAll();
        };
        named->OnDeactivate = [this](TObject*) { events.push_back("deactivate named"); };
        ShowForm(main.get());
    }
    void TearDown() override {
        named.reset();
        main.reset();
        GuiTest::TearDown();
    }
    std::unique_ptr<TForm> MakeForm(const std::string& name, int left) {
        auto form = std::make_unique<TForm>(nullptr);
        form->SetName(name);
        form->SetBounds(left, 0, 320, 240);
        auto* button = new TButton(form.get());
        button->SetParent(form.get());
        button->SetBounds(10, 60, 80, 24);
        button->SetModalResult(mrOk);
        return form;
    }
    TButton* ButtonOf(TForm* form) { return static_cast<TButton*>(form->Controls(form->ControlCount() - 1)); }

    std::unique_ptr<TForm> main, named;
    TEdit* field = nullptr;
    std::vector<std::string> events;
};

TEST_F(FormActivation, ComingBackLeavesTheFormAsTheUserLeftIt) {
    const std::vector<std::pair<std::string, std::function<void()>>> roads{
        {"another program, then back",
         [&] {
             windowsystem::LeaveForAnotherProgram();
             EXPECT_FALSE(named->Active());
             windowsystem::Activate(WindowOf(named.get()));
         }},
        {"minimised and restored",
         [&] {
             windowsystem::Iconify(WindowOf(named.get()));
             windowsystem::Restore(WindowOf(named.get()));
         }},
        {"a box over it closed",
         [&] {
             auto box = MakeForm("box", 100);
             EXPECT_EQ(RunModal(box.get(), [&] { input.Click(ButtonOf(box.get())); }), mrOk);
             ProcessEvents();
         }},
    };
    named->Show();
    ProcessEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"activate named"}));
    EXPECT_EQ(field->SelLength(), int(field->Text().size())); // shown: the whole text selected
    for (const auto& [how, road] : roads) {
        SCOPED_TRACE(how);
        field->SetText("");
        input.Type(field, "Half");
        events.clear();
        road();
        EXPECT_TRUE(named->Active());
        EXPECT_EQ(field->SelLength(), 0);
        EXPECT_EQ(field->SelStart(), 4);
        input.Type(field, " Back");
        EXPECT_EQ(field->Text(), "Half Back");
        EXPECT_TRUE(std::find(events.cbegin(), events.cend(), "activate named") == events.cend());
    }
}

TEST_F(FormActivation, MovingFromAnotherWindowOrShowingAgainActivatesAfresh) {
    named->Show();
    ProcessEvents();
    input.Type(field, "Half");
    events.clear();
    windowsystem::ClickFrame(WindowOf(main.get()));
    EXPECT_TRUE(main->Active());
    windowsystem::ClickFrame(WindowOf(named.get()));
    EXPECT_EQ(events, (std::vector<std::string>{"deactivate named", "activate named"}));
    EXPECT_EQ(field->SelLength(), 4);
    // Shown again while it has the keyboard (another row picked in a list).
    input.Type(field, "Pad");
    events.clear();
    named->Show();
    ProcessEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"activate named"}));
    EXPECT_EQ(field->SelLength(), 3);
}

} // namespace
