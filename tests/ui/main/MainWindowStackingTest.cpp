// The editor's secondary windows and the window manager: the exit box that
// the close box shows stays above the main window however the main window
// is clicked, and Channel Copy, minimised while it runs modally, comes back
// above the main window when the user clicks the main window or its menu.

#include "platform/forms/GuiThread.h"
#include "platform/forms/Menus.h"
#include "tests/support/gui/WindowSystem.h"
#include "tests/ui/main/MainWindowFixture.h"
#include "ui/dialogs/FCopy.h"
#include "ui/main/MainWindowView.h"

#include <QMenuBar>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

using namespace korvan;
using namespace korvan::test;
namespace windowsystem = korvan::testing::windowsystem;

namespace {

QWindow* WindowOf(TCustomForm* form) {
    return form->Window()->windowHandle();
}

::testing::AssertionResult Above(TCustomForm* upper, TCustomForm* lower) {
    return korvan::testing::StackedAbove(upper, lower);
}

class MainWindowStackingTest : public MainWindowTest {
protected:
    // A press and release on the main window's menu bar, over its first
    // item, as the window system delivers them.
    void ClickMenuBar() {
        QWidget* window = fmMain->Window();
        QMenuBar* bar = fmMain->Menu()->Bar();
        ASSERT_TRUE(bar && bar->isVisible());
        const QRect item = bar->actionGeometry(bar->actions().front());
        const QPoint local = bar->mapTo(window, item.center());
        const QPoint global = window->mapToGlobal(local);
        QWindow* handle = window->windowHandle();
        windowsystem::ActivateForClick(handle, global);
        windowsystem::Mouse(handle, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            Qt::NoModifier, 1000);
        windowsystem::Mouse(handle, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                            Qt::NoModifier, 1050);
    }
};

TEST_F(MainWindowStackingTest, TheExitBoxStaysAboveTheMainWindowWhenTheMainWindowIsClicked) {
    CreateWindows();
    input.CloseRequest(fmMain);
    ASSERT_TRUE(fmExit->Visible());
    ASSERT_FALSE(fmExit->Modal());
    EXPECT_TRUE(Above(fmExit, fmMain));
    input.Click(fmMain->lbShowIp);
    EXPECT_TRUE(Above(fmExit, fmMain));
    // An information box that comes and goes meanwhile leaves it there.
    MainWindowView view;
    view.Attach(fmMain);
    forms::Gui().Post([&] { input.Click(fmInformation->btnOK); });
    view.ShowInformation("Done");
    EXPECT_FALSE(fmInformation->Visible());
    input.Click(fmMain->lbShowIp);
    EXPECT_TRUE(Above(fmExit, fmMain));
    input.Click(fmExit->btnCancel);
    EXPECT_FALSE(fmExit->Visible());
    EXPECT_TRUE(fmMain->Visible());
}

TEST_F(MainWindowStackingTest, AMinimisedChannelCopyComesBackOnAClickOnTheMainWindowOrItsMenuBar) {
    CreateWindows();
    const std::vector<std::pair<std::string, std::function<void()>>> clicks{
        {"main window", [&] { input.Click(fmMain->lbShowIp); }},
        {"menu bar", [&] { ClickMenuBar(); }},
    };
    for (const auto& [where, click] : clicks) {
        SCOPED_TRACE(where);
        bool ran = false;
        forms::Gui().Post([&, click = click] {
            ran = true;
            QWindow* copy = WindowOf(fmCopy);
            windowsystem::Iconify(copy);
            EXPECT_FALSE(windowsystem::Mapped(copy));
            click();
            EXPECT_TRUE(windowsystem::Mapped(copy));
            EXPECT_FALSE(fmCopy->Window()->isMinimized());
            EXPECT_TRUE(Above(fmCopy, fmMain));
            EXPECT_TRUE(fmCopy->Active());
            if (windowsystem::Mapped(copy))
                input.Click(fmCopy->bnExit);
            else
                CloseWindow(fmCopy);
        });
        fmMain->Copy->Click(); // returns when Channel Copy has gone
        EXPECT_TRUE(ran);
        EXPECT_FALSE(fmCopy->Visible());
    }
}

} // namespace
