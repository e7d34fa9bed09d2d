// Forms and the window manager: every window besides the main one stays
// above the main window, modal or not, and a click on the main window never
// hides one. A modal form that the user minimised comes back, raised and
// with the keyboard, when the window it blocks is clicked. Whichever way the
// user comes back to a window that takes no input, its family comes back in
// the order it had, and the window that last had the keyboard gets it with
// what was typed into it, under a manager that hands the keyboard to the
// window the user came to and under one that hands it to the modal window.
// Keys typed while the manager has the keyboard on a window that takes no
// input go on to the window that does.

#include "platform/forms/Application.h"
#include "platform/forms/StdCtrls.h"
#include "tests/support/gui/GuiHarness.h"
#include "tests/support/gui/WindowSystem.h"

#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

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

::testing::AssertionResult Above(TCustomForm* upper, TCustomForm* lower) {
    return korvan::testing::StackedAbove(upper, lower);
}

class WindowStacking : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        main = std::make_unique<TForm>(nullptr);
        main->SetName("main");
        main->SetBounds(0, 0, 320, 240);
        onMain = Clickable(main.get(), "onMain");
        box = std::make_unique<TForm>(nullptr);
        box->SetName("box");
        box->SetBounds(400, 0, 320, 240); // beside the main window: both can be clicked
        onBox = Clickable(box.get(), "onBox");
        onBox->SetModalResult(mrOk);
        edit = new TEdit(box.get());
        edit->SetParent(box.get());
        edit->SetBounds(10, 10, 120, 24);
        ShowForm(main.get());
    }
    void TearDown() override {
        box.reset();
        main.reset();
        GuiTest::TearDown();
    }
    // A form with a field, shown later than the others.
    std::unique_ptr<TForm> FormWithField(const std::string& name, TEdit*& field) {
        auto form = std::make_unique<TForm>(nullptr);
        form->SetName(name);
        form->SetBounds(100, 300, 320, 240);
        field = new TEdit(form.get());
        field->SetParent(form.get());
        field->SetBounds(10, 10, 120, 24);
        return form;
    }
    TButton* Clickable(TForm* form, const std::string& name) {
        auto* b = new TButton(form);
        b->SetName(name);
        b->SetParent(form);
        b->SetBounds(10, 60, 80, 24);
        b->OnClick = [this, name](TObject*) { clicks.push_back(name); };
        return b;
    }

    // The ways back to the main window while it takes no input, as the user
    // takes them.
    std::vector<std::pair<std::string, std::function<void()>>> WaysBackToMain(bool restore = true) {
        QWindow* window = WindowOf(main.get());
        std::vector<std::pair<std::string, std::function<void()>>> ways{
            {"click on its client area", [this] { input.Click(onMain); }},
            {"click on its title bar", [window] { windowsystem::ClickFrame(window); }},
            {"key while it has the keyboard",
             [window] {
                 // The manager left the keyboard with it.
                 windowsystem::Key(window, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
                 windowsystem::Key(window, QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
             }},
        };
        if (restore)
            ways.emplace_back("minimised and restored from the task bar", [window] {
                windowsystem::Iconify(window);
                EXPECT_FALSE(windowsystem::Mapped(window));
                windowsystem::Restore(window);
            });
        return ways;
    }

    std::unique_ptr<TForm> main, box;
    TButton *onMain = nullptr, *onBox = nullptr;
    TEdit* edit = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(WindowStacking, AModelessWindowOfAnyBorderStaysAboveTheClickedMainWindow) {
    for (TFormBorderStyle style : {bsSizeable, bsSingle, bsDialog, bsToolWindow, bsSizeToolWin, bsNone}) {
        SCOPED_TRACE(int(style));
        box->SetBorderStyle(style);
        box->Show();
        ProcessEvents();
        input.Click(onMain);
        EXPECT_TRUE(main->Active()); // the main window takes the click: nothing blocks it
        EXPECT_TRUE(Above(box.get(), main.get()));
        input.Click(onBox);
        input.Click(onMain);
        EXPECT_TRUE(Above(box.get(), main.get()));
        box->Hide();
        ProcessEvents();
    }
    EXPECT_EQ(clicks.size(), 18u);
    // The title bar keeps the buttons the border icons name.
    box->SetBorderStyle(bsSizeable);
    box->SetBorderIcons(biSystemMenu | biMinimize);
    const Qt::WindowFlags flags = box->Window()->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(WindowStacking, AModalWindowStaysAboveTheBlockedMainWindowWhenItIsClicked) {
    EXPECT_EQ(RunModal(box.get(),
                       [&] {
                           input.Click(onMain);
                           EXPECT_TRUE(Above(box.get(), main.get()));
                           EXPECT_TRUE(box->Active());
                           input.Click(onBox);
                       }),
              mrOk);
    EXPECT_EQ(clicks, (std::vector<std::string>{"onBox"}));
}

TEST_F(WindowStacking, AWindowShownDuringAModalLoopStaysAboveItsFamily) {
    auto later = std::make_unique<TForm>(nullptr);
    later->SetName("later");
    later->SetBounds(0, 300, 320, 240);
    TButton* onLater = Clickable(later.get(), "onLater");
    EXPECT_EQ(RunModal(box.get(),
                       [&] {
                           later->Show();
                           ProcessEvents();
                           input.Click(onLater); // it takes input: it belongs to the modal window
                           input.Click(edit);
                           EXPECT_TRUE(Above(later.get(), box.get()));
                           EXPECT_TRUE(Above(box.get(), main.get()));
                           input.Click(onMain);
                           EXPECT_TRUE(Above(later.get(), box.get()));
                           EXPECT_TRUE(Above(box.get(), main.get()));
                           input.Click(onBox);
                       }),
              mrOk);
    // Up when the box goes modal again, it waits like the main window, and
    // the box stays above both.
    EXPECT_EQ(RunModal(box.get(),
                       [&] {
                           input.Click(onLater);
                           input.Click(onMain);
                           EXPECT_TRUE(Above(box.get(), main.get()));
                           EXPECT_TRUE(box->Active());
                           input.Click(onBox);
                       }),
              mrOk);
    EXPECT_EQ(clicks, (std::vector<std::string>{"onLater", "onBox", "onBox"}));
    input.Click(onLater);
    EXPECT_EQ(clicks.back(), "onLater");
}

TEST_F(WindowStacking, AMinimisedModalWindowComesBackWhenTheUserComesToTheBlockedWindow) {
    box->SetBorderStyle(bsDialog);
    box->SetActiveControl(edit);
    for (const auto& [how, comeBack] : WaysBackToMain(false)) {
        SCOPED_TRACE(how);
        edit->SetText("");
        EXPECT_EQ(RunModal(box.get(),
                           [&, comeBack = comeBack] {
                               windowsystem::Iconify(WindowOf(box.get()));
                               // The manager hands the keyboard on: the box stays minimised.
                               EXPECT_FALSE(windowsystem::Mapped(WindowOf(box.get())));
                               EXPECT_FALSE(box->Active());
                               comeBack();
                               EXPECT_TRUE(windowsystem::Mapped(WindowOf(box.get())));
                               EXPECT_FALSE(box->Window()->isMinimized());
                               EXPECT_TRUE(Above(box.get(), main.get()));
                               EXPECT_TRUE(box->Active());
                               // The keyboard is back where it was.
                               input.Type(edit, "back");
                               box->SetModalResult(mrOk);
                           }),
                  mrOk);
        EXPECT_EQ(edit->Text(), "back");
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(WindowStacking, AWindowOfTheModalFamilyKeepsWhatWasTypedWhenTheUserComesBack) {
    // `later` joins the modal box's family and takes the keyboard from it.
    TEdit* typed = nullptr;
    auto later = FormWithField("later", typed);
    for (windowsystem::Style style : {windowsystem::Style::FocusClicked, windowsystem::Style::FocusModal}) {
        windowsystem::ScopedStyle manager(style);
        for (const auto& [how, comeBack] : WaysBackToMain()) {
            SCOPED_TRACE(std::string(style == windowsystem::Style::FocusModal ? "modal first, " : "") + how);
            typed->SetText("");
            EXPECT_EQ(RunModal(box.get(),
                               [&, comeBack = comeBack] {
                                   later->Show();
                                   input.Type(typed, "ab");
                                   comeBack();
                                   // The keyboard goes to the modal box, as
                                   // Qt's modality hands it; the window it
                                   // owns keeps what was typed there.
                                   EXPECT_TRUE(Above(box.get(), main.get()));
                                   EXPECT_TRUE(box->Active());
                                   input.Click(typed);
                                   input.Type(typed, "c");
                                   later->Hide();
                                   box->SetModalResult(mrOk);
                               }),
                      mrOk);
            EXPECT_EQ(typed->Text(), "abc");
        }
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(WindowStacking, ABoxShownAndClosedOverTheFamilyGivesTheKeyboardBackWhereItWas) {
    TEdit* typed = nullptr;
    auto later = FormWithField("later", typed);
    auto over = std::make_unique<TForm>(nullptr);
    over->SetName("over");
    over->SetBounds(400, 300, 320, 240);
    TButton* onOver = Clickable(over.get(), "onOver");
    onOver->SetModalResult(mrOk);
    for (windowsystem::Style style : {windowsystem::Style::FocusClicked, windowsystem::Style::FocusModal}) {
        windowsystem::ScopedStyle manager(style);
        typed->SetText("");
        EXPECT_EQ(RunModal(box.get(),
                           [&] {
                               later->Show();
                               input.Type(typed, "ab");
                               EXPECT_EQ(RunModal(over.get(), [&] { input.Click(onOver); }), mrOk);
                               ProcessEvents();
                               EXPECT_TRUE(Above(later.get(), box.get()));
                               EXPECT_TRUE(later->Active());
                               input.Type(typed, "c");
                               later->Hide();
                               box->SetModalResult(mrOk);
                           }),
                  mrOk);
        EXPECT_EQ(typed->Text(), "abc");
    }
}

TEST_F(WindowStacking, AMinimisedWindowOfADisabledFormComesBackWhenTheFormIsClicked) {
    // A long job disables the main window under a window of its own.
    box->SetBorderStyle(bsSingle);
    box->SetBorderIcons(biSystemMenu | biMinimize);
    box->SetActiveControl(edit);
    for (windowsystem::Style style : {windowsystem::Style::FocusClicked, windowsystem::Style::FocusModal}) {
        windowsystem::ScopedStyle manager(style);
        main->SetEnabled(false);
        box->Show();
        ProcessEvents();
        windowsystem::Iconify(WindowOf(box.get()));
        // The manager hands the keyboard on; the user comes back through it.
        windowsystem::Activate(WindowOf(main.get()));
        EXPECT_TRUE(windowsystem::Mapped(WindowOf(box.get())));
        EXPECT_TRUE(Above(box.get(), main.get()));
        EXPECT_TRUE(box->Active());
        windowsystem::Iconify(WindowOf(box.get()));
        input.Click(onMain);
        windowsystem::Flush(); // the box's activation, asked for as the click came
        EXPECT_TRUE(windowsystem::Mapped(WindowOf(box.get())));
        EXPECT_TRUE(Above(box.get(), main.get()));
        EXPECT_TRUE(box->Active());
        box->Hide();
        main->SetEnabled(true);
        ProcessEvents();
    }
    EXPECT_TRUE(clicks.empty()); // the disabled window took no click
}

// A manager whose focus follows the pointer hands the keyboard for a moment
// to the window under it (a popup's grab of the pointer ending over it):
// what the user types meanwhile goes on into the window that takes the
// input, the modal box or the window a disabled form owns, none of it
// lost, key for key as typed.
TEST_F(WindowStacking, KeysTypedWhileTheKeyboardIsOnAWindowTakingNoInputGoWhereTheyBelong) {
    const auto typeOnMain = [&](const std::string& text) {
        for (const char c : text) {
            const int key = Qt::Key_A + (c - 'a');
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                windowsystem::Key(WindowOf(main.get()), type, key, Qt::NoModifier, QString(QChar(c)));
        }
    };
    EXPECT_EQ(RunModal(box.get(),
                       [&] {
                           input.Click(edit);
                           input.Type(edit, "ab");
                           typeOnMain("cd");
                           input.Type(edit, "e");
                           box->SetModalResult(mrOk);
                       }),
              mrOk);
    EXPECT_EQ(edit->Text(), "abcde");

    // A long job: the main window disabled under a window of its own.
    edit->SetText("");
    main->SetEnabled(false);
    box->Show();
    ProcessEvents();
    input.Click(edit);
    input.Type(edit, "a");
    typeOnMain("b");
    input.Type(edit, "c");
    EXPECT_EQ(edit->Text(), "abc");
    box->Hide();
    main->SetEnabled(true);
    ProcessEvents();
    EXPECT_TRUE(clicks.empty());
}

} // namespace
