// A disabled form takes no input, and its menu bar is part of it: neither a
// click on a title nor the keys that take the keyboard to the bar (F10, Alt
// alone) reach it until the form is enabled again, so no item of a disabled
// window (Exit among them) can be reached.

#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"
#include "tests/support/gui/GuiHarness.h"
#include "tests/support/gui/WindowSystem.h"

#include <QApplication>
#include <QMenuBar>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using korvan::testing::GuiTest;
namespace windowsystem = korvan::testing::windowsystem;

// A form with a File menu holding Exit, and an edit to hold the keyboard.
struct MenuForm {
    MenuForm() {
        menu = new TMainMenu(&form);
        file = new TMenuItem(&form);
        file->SetCaption("&File");
        menu->Items()->Add(file);
        auto* exit = new TMenuItem(&form);
        exit->SetCaption("E&xit");
        file->Add(exit);
        form.SetMenu(menu);
        edit = new TEdit(&form);
        edit->SetParent(&form);
    }
    TForm form{nullptr};
    TMainMenu* menu = nullptr;
    TMenuItem* file = nullptr;
    TEdit* edit = nullptr;
};

class DisabledFormMenuTest : public GuiTest {
protected:
    void Show(MenuForm& shown) {
        ShowForm(&shown.form);
        shown.form.SetActiveControl(shown.edit);
    }
    // A click on the title through the window system; whether its menu
    // opened. An open menu is closed again.
    bool ClickOpens(TCustomForm& form, QMenuBar* bar, TMenuItem* title) {
        const QPoint local = bar->mapTo(form.Window(), bar->actionGeometry(title->Action()).center());
        QWindow* window = form.Window()->windowHandle();
        const QPoint global = window->mapToGlobal(local);
        time_ += 1000;
        windowsystem::Mouse(window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            {}, time_);
        windowsystem::Mouse(window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                            {}, time_ + 50);
        ProcessEvents();
        QWidget* popup = QApplication::activePopupWidget();
        const bool opened = popup != nullptr && bar->activeAction() == title->Action();
        if (popup != nullptr)
            popup->close();
        ProcessEvents();
        return opened;
    }
    // A key pressed and let go in the form's window; whether a title of
    // the bar is marked afterwards. A mark is cleared again with Escape.
    bool KeyMarks(TCustomForm& form, QMenuBar* bar, int key) {
        QWindow* window = form.Window()->windowHandle();
        windowsystem::Key(window, QEvent::KeyPress, key, Qt::NoModifier, {});
        windowsystem::Key(window, QEvent::KeyRelease, key, Qt::NoModifier, {});
        ProcessEvents();
        const bool marked = bar->activeAction() != nullptr || bar->hasFocus();
        if (marked) {
            windowsystem::Key(window, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, {});
            windowsystem::Key(window, QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, {});
            ProcessEvents();
        }
        return marked;
    }
    unsigned long time_ = 0;
};

TEST_F(DisabledFormMenuTest, AClickOnTheMenuBarOfADisabledFormOpensNothing) {
    MenuForm shown;
    Show(shown);
    shown.form.SetEnabled(false);
    EXPECT_FALSE(ClickOpens(shown.form, shown.menu->Bar(), shown.file));
    shown.form.SetEnabled(true);
    EXPECT_TRUE(ClickOpens(shown.form, shown.menu->Bar(), shown.file));
}

// F10 and Alt alone take the keyboard to the bar of an enabled form only.
TEST_F(DisabledFormMenuTest, TheKeysToTheMenuBarMarkNoTitleOfADisabledForm) {
    MenuForm shown;
    Show(shown);
    for (int key : {Qt::Key_F10, Qt::Key_Alt}) {
        SCOPED_TRACE(key);
        shown.form.SetEnabled(false);
        EXPECT_FALSE(KeyMarks(shown.form, shown.menu->Bar(), key));
        shown.form.SetEnabled(true);
        EXPECT_TRUE(KeyMarks(shown.form, shown.menu->Bar(), key));
    }
}

} // namespace
