/*
 * Starts the editor on its own virtual desktop for each case and gives the cases their checks of
 * windows, keyboard and menus. SetUp builds the desktop first, then starts the editor aimed at the
 * transport's port, and waits until the unit has been polled and the main window is up, keeping
 * that window's place in main. The checks read the unit's received requests and the server's
 * windows through the desktop's Xdo and Run calls.
 */
#include "tests/app/EditorOnDesktop.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace korvan::test {

void EditorOnDesktop::SetUp() {
    // An X server killed by the test before may still hold its display as
    // the next one starts: a start that finds no display tries again.
    for (int attempt = 1; !desktop; ++attempt) {
        try {
            desktop.emplace(scratch.Path(), GetParam());
        } catch (const std::runtime_error& e) {
            // Attempts one and two retry; a third failure fails the assertion, which returns from
            // SetUp and so ends the loop.
            ASSERT_LT(attempt, 3) << e.what();
        }
    }
    fs::create_directories(scratch.Path() / "run");
    editor.emplace(
        std::vector<std::string>{std::string(KORVAN_BUILD_DIR) + "/app/korvan-editor"},
        desktop->Environment({"QT_QPA_PLATFORM=xcb", "KORVAN_UNIT_ADDRESS=127.0.0.1",
                              "KORVAN_UNIT_PORT=" + std::to_string(transport.Port()),
                              "KORVAN_SERIAL_PORTS=", "XDG_RUNTIME_DIR=" + (scratch.Path() / "run").string(),
                              "XDG_CONFIG_HOME=" + (scratch.Path() / "config").string()}),
        scratch.Path() / "editor.log");
    // On line: the unit's values read and the level poll running.
    ASSERT_TRUE(Eventually([&] { return Polled() && desktop->Window(MainTitle) != 0; }, 30s))
        << ReadText(scratch.Path() / "editor.log");
    // Read only once the main window is seen; OnlyMainWindowUp and the focus checks compare
    // against this id.
    main = desktop->Place(desktop->Window(MainTitle));
}

void EditorOnDesktop::TearDown() {
    if (HasFailure())
        std::cerr << "the editor's output:\n" << ReadText(scratch.Path() / "editor.log");
}

bool EditorOnDesktop::Polled() const {
    for (const UnitRequest& r : unit.Received())
        if (r.code == LevelPoll)
            return true;
    return false;
}

std::vector<long> EditorOnDesktop::EditorWindows() const {
    std::vector<long> windows;
    // An empty search output gives an empty list, which OnlyMainWindowUp then counts as true.
    std::istringstream ids(desktop->Xdo({"search", "--onlyvisible", "--classname", "korvan-editor"}));
    for (long id = 0; ids >> id;)
        windows.push_back(id);
    return windows;
}

bool EditorOnDesktop::KeysActInMainWindow() const {
    const auto menuUp = [&] {
        for (long window : EditorWindows())
            if (desktop->Run({"/usr/bin/xwininfo", "-id", std::to_string(window)})
                    .find("Override Redirect State: yes") != std::string::npos)
                return true;
        return false;
    };
    // A menu already up would pass the check without the keys acting, so it fails at once.
    if (menuUp())
        return false;
    desktop->Key("F10");
    desktop->Key("Down");
    const bool dropped = Eventually(menuUp);
    desktop->Key("Escape");
    desktop->Key("Escape");
    return dropped && Eventually([&] { return !menuUp(); });
}

bool EditorOnDesktop::OnlyMainWindowUp() const {
    const std::vector<long> windows = EditorWindows();
    return std::all_of(windows.begin(), windows.end(), [&](long w) { return w == main.id; });
}

void EditorOnDesktop::CaughtUp() {
    const auto polls = [&] {
        std::size_t n = 0;
        for (const UnitRequest& r : unit.Received())
            n += r.code == LevelPoll;
        return n;
    };
    const std::size_t before = polls();
    // With 7 polls counted before, this waits until 9 have arrived; if polling stops, the wait's
    // bound ends it and the case fails.
    EXPECT_TRUE(Eventually([&] { return polls() >= before + 2; }));
}

} // namespace korvan::test
