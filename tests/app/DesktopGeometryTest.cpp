// The main window on a desktop, under two real window managers, with the
// user's mouse put into the server: moved by its title bar, the window
// stays where the user put it through every size change that follows (a
// size asked of the manager, a drag of its corner, a maximise and a restore
// asked of the manager as a task bar does). Maximised, it covers the work
// area and the server marks it so; restored, it has its place and its size
// back, unmarked.

#include "tests/app/EditorOnDesktop.h"
#include "tests/app/EditorPlaces.h"

#include <gtest/gtest.h>

#include <string>

using namespace korvan::test;

namespace {

constexpr int MoveX = -120, MoveY = -80; // the title bar drag, away from the screen's edges
constexpr int GrowX = 40, GrowY = 30;    // the corner drag
constexpr int Steps = 5;                 // pointer moves in a drag, as a hand makes them

class DesktopGeometryTest : public EditorOnDesktop {
protected:
    Geometry Now() const { return desktop->Place(main.id); }
    Geometry Frame() const { return desktop->Place(desktop->FrameOf(main.id)); }

    // A press of the first button at a screen point, the pointer carried to
    // another in steps, and the release there.
    void Drag(int fromX, int fromY, int toX, int toY) const {
        desktop->Xdo({"mousemove", std::to_string(fromX), std::to_string(fromY), "mousedown", "1"});
        for (int step = 1; step <= Steps; ++step)
            desktop->Xdo({"mousemove", std::to_string(fromX + (toX - fromX) * step / Steps),
                          std::to_string(fromY + (toY - fromY) * step / Steps)});
        desktop->Xdo({"mouseup", "1"});
    }
    // The window is at `where`, and stays there: the program does not put
    // it back anywhere.
    void ExpectAt(const Geometry& where, const char* after) {
        EXPECT_TRUE(Settles([&] { return SamePlace(Now(), where); }))
            << "after " << after << " the window is at " << Text(Now()) << ", not at " << Text(where);
    }
};

TEST_P(DesktopGeometryTest, AMovedMainWindowKeepsItsPlaceThroughResizesMaximiseAndRestore) {
    // The title bar dragged: the window goes where the pointer took it.
    Drag(main.x + main.width / 2, main.y + TitleBarY, main.x + main.width / 2 + MoveX,
         main.y + TitleBarY + MoveY);
    Geometry place = main;
    place.x += MoveX;
    place.y += MoveY;
    ExpectAt(place, "the title bar drag");

    // A size asked of the manager, as a tool (or the end of a corner drag
    // under some managers) asks for it.
    place.width -= 100;
    place.height -= 80;
    desktop->Xdo(
        {"windowsize", std::to_string(main.id), std::to_string(place.width), std::to_string(place.height)});
    ExpectAt(place, "the size request");

    // The frame's bottom right corner dragged out.
    const Geometry frame = Frame();
    const int cornerX = frame.x + frame.width - 2, cornerY = frame.y + frame.height - 2;
    Drag(cornerX, cornerY, cornerX + GrowX, cornerY + GrowY);
    place.width += GrowX;
    place.height += GrowY;
    ExpectAt(place, "the corner drag");
    if (HasFailure())
        return;

    // Maximised: the frame covers the work area, and the window is marked.
    desktop->Maximise(main.id, true);
    const Geometry area = desktop->WorkArea();
    EXPECT_TRUE(Settles([&] {
        return desktop->MarkedMaximised(main.id) && desktop->CoversWorkArea(main.id);
    })) << "maximised, the frame is at "
        << Text(Frame()) << ", the window at " << Text(Now()) << " of the work area " << Text(area)
        << ", marked " << desktop->Property(main.id, "_NET_WM_STATE");

    // Restored: the place and size it had, unmarked.
    desktop->Maximise(main.id, false);
    EXPECT_TRUE(Settles([&] { return desktop->MarkedRestored(main.id) && SamePlace(Now(), place); }))
        << "restored, the window is at " << Text(Now()) << ", not at " << Text(place) << ", marked "
        << desktop->Property(main.id, "_NET_WM_STATE");
}

INSTANTIATE_TEST_SUITE_P(Managers, DesktopGeometryTest, ::testing::ValuesIn(Managers), ManagerName);

} // namespace
