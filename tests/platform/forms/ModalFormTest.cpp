// Forms: a non-zero ModalResult ends the modal loop after the close rules
// agree; ShowModal resets it; on a form that is not modal it changes
// nothing.

#include "platform/forms/Application.h"
#include "platform/forms/GuiThread.h"
#include "platform/forms/StdCtrls.h"
#include "platform/text/Exception.h"
#include "tests/support/gui/GuiHarness.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using korvan::testing::GuiTest;
using korvan::testing::RunModal;

class ModalForm : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        main = std::make_unique<TForm>(nullptr);
        dialog = std::make_unique<TForm>(nullptr);
        button = new TButton(dialog.get());
        button->SetParent(dialog.get());
        button->SetModalResult(mrOk);
    }
    void TearDown() override {
        dialog.reset();
        main.reset();
        GuiTest::TearDown();
    }
    std::unique_ptr<TForm> main, dialog;
    TButton* button = nullptr;
};

TEST_F(ModalForm, AButtonsModalResultEndsTheModalLoop) {
    ASSERT_EQ(Application->MainForm(), main.get());
    ShowForm(main.get());
    int shows = 0;
    dialog->OnShow = [&](TObject*) { ++shows; };
    EXPECT_EQ(RunModal(dialog.get(), [&] { input.Click(button); }), mrOk);
    EXPECT_FALSE(dialog->Visible());
    // Shown again: ModalResult starts at 0, and the form is the same window.
    EXPECT_EQ(RunModal(dialog.get(),
                       [&] {
                           EXPECT_EQ(dialog->ModalResult(), mrNone);
                           dialog->Close();
                       }),
              mrCancel);
    EXPECT_EQ(shows, 2);
}

TEST_F(ModalForm, CloseQueryCanKeepTheModalLoopRunning) {
    int asked = 0;
    dialog->OnCloseQuery = [&](TObject*, bool& canClose) {
        canClose = ++asked > 1;
        if (!canClose)
            korvan::forms::Gui().Post([&] {
                // Refused: the loop goes on with ModalResult back at 0.
                EXPECT_TRUE(dialog->Visible());
                EXPECT_EQ(dialog->ModalResult(), mrNone);
                dialog->SetModalResult(mrNo);
            });
    };
    EXPECT_EQ(RunModal(dialog.get(), [&] { dialog->SetModalResult(mrYes); }), mrNo);
    EXPECT_EQ(asked, 2);
}

TEST_F(ModalForm, ModalResultOnTheMainWindowChangesNothing) {
    auto* mainButton = new TButton(main.get());
    mainButton->SetParent(main.get());
    mainButton->SetModalResult(5);
    int clicks = 0;
    mainButton->OnClick = [&](TObject*) { ++clicks; };
    ShowForm(main.get());
    input.Click(mainButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(main->ModalResult(), 5);
    EXPECT_TRUE(main->Visible());
}

TEST_F(ModalForm, AFormShownDuringTheLoopTakesInputAndTheWindowsUpBeforeDoNot) {
    // Three windows side by side, none covering another.
    auto later = std::make_unique<TForm>(nullptr);
    main->SetBounds(0, 0, 320, 240);
    dialog->SetBounds(400, 0, 320, 240);
    later->SetBounds(0, 300, 320, 240);
    std::map<std::string, int> clicks;
    auto clickable = [&](TForm* form, const std::string& name) {
        auto* b = new TButton(form);
        b->SetParent(form);
        b->SetBounds(10, 60, 80, 24);
        b->OnClick = [&clicks, name](TObject*) { ++clicks[name]; };
        return b;
    };
    TButton* onMain = clickable(main.get(), "main");
    TButton* onLater = clickable(later.get(), "later");
    auto* edit = new TEdit(later.get());
    edit->SetParent(later.get());
    edit->SetBounds(10, 10, 120, 24);
    ShowForm(main.get());

    EXPECT_EQ(RunModal(dialog.get(),
                       [&] {
                           later->Show();
                           ProcessEvents();
                           input.Click(onMain);
                           input.CloseRequest(main.get());
                           input.Click(onLater);
                           input.Click(edit);
                           input.Type(edit, "ok");
                           input.Click(button);
                       }),
              mrOk);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"later", 1}}));
    EXPECT_EQ(edit->Text(), "ok");
    EXPECT_TRUE(main->Visible());

    // Still up when the dialog goes modal again: it was there before the
    // loop began, so it waits like the main window.
    EXPECT_EQ(RunModal(dialog.get(),
                       [&] {
                           input.Click(onLater);
                           input.CloseRequest(later.get());
                           input.Click(button);
                       }),
              mrOk);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"later", 1}}));
    EXPECT_TRUE(later->Visible());
    // With no modal loop left every window takes input again.
    input.Click(onMain);
    input.Click(onLater);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"later", 2}, {"main", 1}}));
}

// A window shown late (a job's progress window): the modal loop runs at
// once, the window comes up once the delay has passed, and until then a
// user's clicks, keys and close requests reach no window; a show that ends
// sooner never puts the window on screen, and input goes on as before.
class LateModalForm : public ModalForm {
protected:
    void SetUp() override {
        ModalForm::SetUp();
        main->SetBounds(0, 0, 320, 240);
        dialog->SetBounds(400, 0, 320, 240);
        onMain = new TButton(main.get());
        onMain->SetParent(main.get());
        onMain->SetBounds(10, 60, 80, 24);
        onMain->OnClick = [this](TObject*) { ++clicks; };
        edit = new TEdit(main.get());
        edit->SetParent(main.get());
        edit->SetBounds(10, 10, 120, 24);
        ShowForm(main.get());
        input.Click(edit);
        dialog->SetModalShowDelay(500);
        dialog->OnShow = [this](TObject*) { ++shows; };
    }
    // A user at the main window while the show waits.
    void UseMainWindow() {
        input.Click(onMain);
        input.Type(edit, "x");
        input.CloseRequest(main.get());
    }
    TButton* onMain = nullptr;
    TEdit* edit = nullptr;
    int clicks = 0, shows = 0;
};

TEST_F(LateModalForm, TheWindowComesUpOnceItsDelayHasPassedAndNothingReachesTheOthersMeanwhile) {
    EXPECT_EQ(RunModal(dialog.get(),
                       [&] {
                           EXPECT_TRUE(dialog->Modal());
                           AdvanceTimers(499);
                           EXPECT_FALSE(dialog->Visible());
                           UseMainWindow();
                           AdvanceTimers(1);
                           EXPECT_TRUE(dialog->Visible());
                           ProcessEvents();
                           EXPECT_TRUE(dialog->Active());
                           input.Click(button);
                       }),
              mrOk);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(edit->Text(), "");
    EXPECT_TRUE(main->Visible());
}

TEST_F(LateModalForm, AShowEndedBeforeItsDelayNeverPutsTheWindowOnScreen) {
    EXPECT_EQ(RunModal(dialog.get(),
                       [&] {
                           UseMainWindow();
                           AdvanceTimers(100);
                           dialog->SetModalResult(mrCancel);
                       }),
              mrCancel);
    AdvanceTimers(1000);
    EXPECT_EQ(shows, 0);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(main->Active());
    // The main window takes input again, where the keyboard was.
    EXPECT_EQ(edit->Text(), "");
    input.Type(edit, "ok");
    input.Click(onMain);
    EXPECT_EQ(edit->Text(), "ok");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ModalForm, AVisibleFormCannotBeMadeModal) {
    ShowForm(dialog.get());
    EXPECT_THROW(dialog->ShowModal(), EInvalidOperation);
}

TEST_F(ModalForm, ClientSizeAndBorderStyle) {
    dialog->SetBorderStyle(bsDialog);
    dialog->SetClientWidth(200);
    dialog->SetClientHeight(100);
    EXPECT_EQ(dialog->ClientWidth(), 200);
    EXPECT_EQ(dialog->ClientHeight(), 100);
    EXPECT_GT(dialog->Width(), 200);
    dialog->SetPosition(poScreenCenter);
    dialog->SetFormStyle(fsStayOnTop);
    ShowForm(dialog.get());
    EXPECT_TRUE(dialog->Window()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dialog->Widget()->size(), QSize(200, 100));
}

} // namespace
