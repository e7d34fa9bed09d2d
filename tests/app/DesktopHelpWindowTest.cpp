// The protocol help window on a desktop, under each real window manager:
// opened from the main window's Help menu as a user opens it, it names the
// main window as its owner, and the manager both offers to maximise it and
// keeps it above the main window, a click on that window included;
// maximised and closed through its close box, it opens again where it was
// before it was maximised, at its normal size, unmarked.

#include "tests/app/EditorOnDesktop.h"
#include "tests/app/EditorPlaces.h"

#include <gtest/gtest.h>

#include <string>

using namespace korvan::test;

namespace {

constexpr const char* HelpTitle = "RS232 Protocal Code";
// The window's normal size (its frame 755 x 666) less the frame's border
// and caption.
constexpr int NormalWidth = 755 - 16, NormalHeight = 666 - 38;

class DesktopHelpWindowTest : public EditorOnDesktop {
protected:
    // Help, then RS232 Code Table: the help window up, with the keyboard.
    Geometry Open() {
        desktop->Click(main, HelpMenuX, MenuBarY);
        CaughtUp(); // the menu is open
        desktop->Click(main, CodeTableX, CodeTableY);
        long window = 0;
        EXPECT_TRUE(Settles([&] { return HasKeyboard(window = desktop->Window(HelpTitle)); }))
            << "the keyboard is with " << desktop->Focus();
        return desktop->Place(window);
    }
    Geometry Frame(long window) const { return desktop->Place(desktop->FrameOf(window)); }
};

TEST_P(DesktopHelpWindowTest, MaximisedAndClosedTheHelpWindowOpensAgainInItsNormalPlace) {
    const Geometry opened = Open();
    ASSERT_NE(opened.id, 0);
    // It belongs to the main window, and yet the manager offers to maximise
    // it (where it says what it offers); it keeps it above the main window.
    EXPECT_EQ(desktop->Owner(opened.id), main.id);
    const std::string offered = desktop->Property(opened.id, "_NET_WM_ALLOWED_ACTIONS");
    if (!offered.empty()) {
        EXPECT_NE(offered.find("_NET_WM_ACTION_MAXIMIZE_HORZ"), std::string::npos) << offered;
        EXPECT_NE(offered.find("_NET_WM_ACTION_MAXIMIZE_VERT"), std::string::npos) << offered;
    }
    EXPECT_TRUE(desktop->Above(opened.id, main.id));
    // A click on the main window, which it blocks, leaves it on top.
    desktop->Click(main, FreeMainX, FreeMainY);
    CaughtUp();
    EXPECT_TRUE(Settles([&] { return desktop->Above(opened.id, main.id); }));

    // Maximised: the frame covers the work area, and the window is marked.
    desktop->Maximise(opened.id, true);
    const Geometry area = desktop->WorkArea();
    ASSERT_TRUE(Settles([&] {
        return desktop->MarkedMaximised(opened.id) && desktop->CoversWorkArea(opened.id);
    })) << "maximised, the frame is at "
        << Text(Frame(opened.id)) << ", the window at " << Text(desktop->Place(opened.id))
        << " of the work area " << Text(area) << ", marked " << desktop->Property(opened.id, "_NET_WM_STATE");
    CaughtUp();

    // Closed by its close box.
    const Geometry maximised = desktop->Place(opened.id);
    desktop->Click(maximised, maximised.width - CloseBoxFromRight, TitleBarY);
    ASSERT_TRUE(Eventually([&] { return desktop->Window(HelpTitle) == 0; }));

    // Opened again: where it was before, at its normal size, unmarked.
    Geometry normal = opened;
    normal.width = NormalWidth;
    normal.height = NormalHeight;
    const Geometry again = Open();
    normal.id = again.id;
    EXPECT_TRUE(Settles([&] { return SamePlace(desktop->Place(again.id), normal); }))
        << "opened again at " << Text(desktop->Place(again.id)) << ", not at " << Text(normal);
    EXPECT_TRUE(desktop->MarkedRestored(again.id)) << desktop->Property(again.id, "_NET_WM_STATE");
    EXPECT_TRUE(desktop->Above(again.id, main.id));
}

INSTANTIATE_TEST_SUITE_P(Managers, DesktopHelpWindowTest, ::testing::ValuesIn(Managers), ManagerName);

} // namespace
