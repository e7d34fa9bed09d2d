// A form's bounds follow its window wherever the window manager puts it: a
// drag of the title bar, a size the manager grants, a maximise, a restore.
// A size change after a move, the program's own included, keeps the window
// where the manager put it; the form's window state is the window's; and
// what is placed by the main form (a dialog centred on it) uses the place
// the main window has now. Given the normal state back by the program, the
// form has its normal place back at once.

#include "platform/forms/Form.h"
#include "tests/support/gui/GuiHarness.h"
#include "tests/support/gui/WindowSystem.h"

#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <utility>

// Places on the screen as the failures print them.
void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
}
void PrintTo(const QPoint& p, std::ostream* out) {
    *out << "(" << p.x() << ", " << p.y() << ")";
}

namespace {

using korvan::testing::GuiTest;
namespace windowsystem = korvan::testing::windowsystem;

constexpr TRect Designed{40, 30, 440, 330}; // the main form's bounds as it opens

class FormGeometry : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        main = std::make_unique<TForm>(nullptr);
        main->SetName("main");
        Reset();
        ShowForm(main.get());
        opened = Window()->geometry();
    }
    void TearDown() override {
        main.reset();
        GuiTest::TearDown();
    }

    QWindow* Window() const { return main->Window()->windowHandle(); }
    // The program puts the form back where it opened.
    void Reset() {
        main->SetBounds(Designed.Left, Designed.Top, Designed.Width(), Designed.Height());
        ProcessEvents();
    }
    // The user drags the title bar: the manager moves the window.
    QRect MoveBy(int dx, int dy) {
        const QRect moved = Window()->geometry().translated(dx, dy);
        windowsystem::Configure(Window(), moved);
        ProcessEvents();
        return moved;
    }
    // The window is at `where` on the screen, the widget agrees, and the
    // form's bounds moved and grew with the window since it opened.
    void ExpectWindowAt(const QRect& where) const {
        EXPECT_EQ(Window()->geometry(), where);
        EXPECT_EQ(main->Window()->geometry(), where);
        EXPECT_EQ(main->Left(), Designed.Left + where.x() - opened.x());
        EXPECT_EQ(main->Top(), Designed.Top + where.y() - opened.y());
        EXPECT_EQ(main->Width(), Designed.Width() + where.width() - opened.width());
        EXPECT_EQ(main->Height(), Designed.Height() + where.height() - opened.height());
    }

    std::unique_ptr<TForm> main;
    QRect opened; // the window as it opened
};

TEST_F(FormGeometry, AMoveByTheWindowManagerIsTheFormsNewPlace) {
    const QRect moved = MoveBy(150, 90);
    ExpectWindowAt(moved);
    // Moved back by the program, the form goes where the program says.
    Reset();
    ExpectWindowAt(opened);
}

TEST_F(FormGeometry, EverySizeChangeAfterAMoveKeepsTheWindowWhereTheManagerPutIt) {
    constexpr QSize Growth(60, 48);
    struct Road {
        const char* how;
        std::function<void(const QRect& moved)> resize;
    };
    const Road roads[] = {
        {"the manager grants a size",
         [&](const QRect& moved) {
             windowsystem::Configure(Window(), QRect(moved.topLeft(), moved.size() + Growth));
         }},
        {"the user drags the bottom right corner",
         [&](const QRect& moved) {
             // Each step of the drag: the window stays put and grows.
             for (int step = 1; step <= 6; ++step) {
                 windowsystem::Configure(Window(), QRect(moved.topLeft(), moved.size() + Growth * step / 6));
                 ProcessEvents();
                 EXPECT_EQ(Window()->geometry().topLeft(), moved.topLeft()) << "step " << step;
             }
         }},
        {"the program sets the size",
         [&](const QRect&) {
             main->SetWidth(main->Width() + Growth.width());
             main->SetHeight(main->Height() + Growth.height());
         }},
        {"the program sets the client size",
         [&](const QRect&) {
             main->SetClientWidth(main->ClientWidth() + Growth.width());
             main->SetClientHeight(main->ClientHeight() + Growth.height());
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.how);
        Reset();
        const QRect moved = MoveBy(150, 90);
        road.resize(moved);
        ProcessEvents();
        ExpectWindowAt(QRect(moved.topLeft(), moved.size() + Growth));
    }
}

TEST_F(FormGeometry, MaximisedOrMinimisedAndRestoredTheWindowComesBackWhereTheManagerPutIt) {
    struct Road {
        const char* how;
        std::function<void()> away, back;
        TWindowState state; // while away
    };
    const Road roads[] = {
        {"maximised and restored by the manager", [&] { windowsystem::Maximize(Window(), true); },
         [&] { windowsystem::Maximize(Window(), false); }, wsMaximized},
        {"maximised by the manager, restored by the program", [&] { windowsystem::Maximize(Window(), true); },
         [&] { main->SetWindowState(wsNormal); }, wsMaximized},
        {"maximised by the program, restored by the manager", [&] { main->SetWindowState(wsMaximized); },
         [&] { windowsystem::Maximize(Window(), false); }, wsMaximized},
        {"minimised and restored from the task bar", [&] { windowsystem::Iconify(Window()); },
         [&] { windowsystem::Restore(Window()); }, wsMinimized},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.how);
        Reset();
        const QRect moved = MoveBy(150, 90);
        road.away();
        ProcessEvents();
        EXPECT_EQ(main->WindowState(), road.state);
        if (road.state == wsMaximized) {
            // The form is as large as the window the manager made.
            EXPECT_GT(Window()->geometry().width(), moved.width());
            ExpectWindowAt(Window()->geometry());
        }
        road.back();
        ProcessEvents();
        EXPECT_EQ(main->WindowState(), wsNormal);
        ExpectWindowAt(moved);
    }
}

// Restored by the program, the form is back at its normal place at once,
// before the manager has answered: a size given straight after (a form
// that closes maximised gives itself the size it opens at next time) keeps
// that place, there and at the next showing.
TEST_F(FormGeometry, RestoredByTheProgramTheFormIsAtOnceWhereItWasBeforeItWasMaximised) {
    constexpr QSize Growth(60, 48);
    const std::pair<const char*, std::function<void()>> maximisers[] = {
        {"maximised by the manager", [&] { windowsystem::Maximize(Window(), true); }},
        {"maximised by the program", [&] { main->SetWindowState(wsMaximized); }},
    };
    for (const auto& [how, maximise] : maximisers) {
        SCOPED_TRACE(how);
        Reset();
        const QRect moved = MoveBy(150, 90);
        maximise();
        ProcessEvents();
        ASSERT_EQ(main->WindowState(), wsMaximized);
        main->SetWindowState(wsNormal);
        EXPECT_EQ(main->Left(), Designed.Left + moved.x() - opened.x());
        EXPECT_EQ(main->Top(), Designed.Top + moved.y() - opened.y());
        main->SetWidth(main->Width() + Growth.width());
        main->SetHeight(main->Height() + Growth.height());
        main->Hide();
        ProcessEvents();
        ShowForm(main.get());
        EXPECT_EQ(main->WindowState(), wsNormal);
        ExpectWindowAt(QRect(moved.topLeft(), moved.size() + Growth));
    }
}

TEST_F(FormGeometry, HiddenAndShownAgainTheWindowComesBackWhereTheManagerPutIt) {
    const QRect moved = MoveBy(150, 90);
    main->Hide();
    ProcessEvents();
    ShowForm(main.get());
    ExpectWindowAt(moved);
}

TEST_F(FormGeometry, ADialogCentredOnTheMainFormCentresOnWhereTheManagerMovedIt) {
    const QRect moved = MoveBy(150, 90);
    for (const TPosition position : {poMainFormCenter, poOwnerFormCenter}) {
        TForm dialog(main.get());
        dialog.SetBounds(0, 0, 200, 120);
        dialog.SetPosition(position);
        ShowForm(&dialog);
        // Both have the same border: their windows share the centre.
        EXPECT_EQ(dialog.Window()->geometry().center(), moved.center()) << position;
    }
}

} // namespace
