// A disabled form takes no input, and its menu bar is part of it: a click on
// a title opens nothing until the form is enabled again, so no item of a
// disabled window (Exit among them) can be reached.

#include "platform/forms/Menus.h"
#include "tests/support/gui/GuiHarness.h"
#include "tests/support/gui/WindowSystem.h"

#include <QApplication>
#include <QMenuBar>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using korvan::testing::GuiTest;
namespace windowsystem = korvan::testing::windowsystem;

class DisabledFormMenuTest : public GuiTest {
protected:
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
    unsigned long time_ = 0;
};

TEST_F(DisabledFormMenuTest, AClickOnTheMenuBarOfADisabledFormOpensNothing) {
    TForm form(nullptr);
    auto* menu = new TMainMenu(&form);
    auto* file = new TMenuItem(&form);
    file->SetCaption("&File");
    menu->Items()->Add(file);
    auto* exit = new TMenuItem(&form);
    exit->SetCaption("E&xit");
    file->Add(exit);
    form.SetMenu(menu);
    ShowForm(&form);

    form.SetEnabled(false);
    EXPECT_FALSE(ClickOpens(form, menu->Bar(), file));
    form.SetEnabled(true);
    EXPECT_TRUE(ClickOpens(form, menu->Bar(), file));
}

} // namespace
