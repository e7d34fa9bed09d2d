// A window that has the keyboard, closing, hands it to the window the user
// comes back to, under a window manager that leaves it with no window
// otherwise: the name window and the list below it closing together give
// it to the main window, the name window alone to the list; the keys typed
// next act there.

#include "platform/forms/StdCtrls.h"
#include "tests/support/gui/GuiHarness.h"
#include "tests/support/gui/WindowSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using korvan::testing::GuiTest;
using korvan::testing::RunModal;
namespace windowsystem = korvan::testing::windowsystem;

class KeyboardHandBack : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        main = MakeForm(0, mainField);
        list = MakeForm(400, listField);
        name = MakeForm(800, nameField);
        ShowForm(main.get());
        input.Click(mainField);
    }
    void TearDown() override {
        name.reset();
        list.reset();
        main.reset();
        GuiTest::TearDown();
    }
    std::unique_ptr<TForm> MakeForm(int left, TEdit*& field) {
        auto form = std::make_unique<TForm>(nullptr);
        form->SetBounds(left, 0, 320, 240);
        field = new TEdit(form.get());
        field->SetParent(form.get());
        field->SetBounds(10, 10, 120, 24);
        return form;
    }
    // The name window over the list, a name typed into it.
    void NameTyped() {
        name->ShowOverModal();
        ProcessEvents();
        input.Click(nameField);
        input.Type(nameField, "n");
    }

    windowsystem::ScopedStyle noFallback{windowsystem::Style::FocusNone};
    std::unique_ptr<TForm> main, list, name;
    TEdit *mainField = nullptr, *listField = nullptr, *nameField = nullptr;
};

TEST_F(KeyboardHandBack, TheNameWindowAndTheListClosingTogetherGiveTheKeysToTheMainWindow) {
    RunModal(list.get(), [&] {
        NameTyped();
        // OK: the list goes first, then the name window that has the keys;
        // the list's loop ends only once the job OK started is over.
        list->Hide();
        name->Hide();
        ProcessEvents();
        input.Type(mainField, "m");
        list->SetModalResult(mrOk);
    });
    EXPECT_EQ(mainField->Text(), "m");
}

TEST_F(KeyboardHandBack, TheNameWindowClosingAloneGivesTheKeysToTheList) {
    RunModal(list.get(), [&] {
        NameTyped();
        name->Hide();
        ProcessEvents();
        input.Type(listField, "l");
        list->SetModalResult(mrOk);
    });
    EXPECT_EQ(listField->Text(), "l");
}

} // namespace
