#pragma once
// The editor as built on a desktop of its own (a virtual X server with the
// window manager the test is given), on Qt's X11 platform, talking to the
// simulated unit on 127.0.0.1: set up on line, with the level poll running.

#include "tests/app/ChildProcess.h"
#include "tests/app/Desktop.h"
#include "tests/support/SimTcpTransport.h"
#include "tests/support/SimUnit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvan::test {

// A case's name under a manager: the manager's.
inline std::string ManagerName(const ::testing::TestParamInfo<const char*>& info) {
    return info.param;
}

class EditorOnDesktop : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override;
    void TearDown() override;

    // The unit has been polled for its levels: the connect read is over.
    bool Polled() const;
    // The program has caught up with the input put into the server: its
    // event loop went round twice since (it polls the unit's levels from
    // it), taking every event that had reached it.
    void CaughtUp();
    bool HasKeyboard(long window) const { return window != 0 && desktop->Focus() == window; }
    // The editor's windows on screen, the menus it drops down included.
    std::vector<long> EditorWindows() const;
    // The next keys a user types act in the main window: F10 and Down drop
    // its first menu down (a window of the editor that bypasses the window
    // manager comes on screen), Escape twice closes it again. (The server's
    // focus alone does not tell: the program may send its keys to another
    // window of its own.)
    bool KeysActInMainWindow() const;
    // Of the editor's windows only the main window is on screen.
    bool OnlyMainWindowUp() const;

    static constexpr std::uint8_t LevelPoll = 0x40;
    static constexpr const char* MainTitle = "the Brivane KORVAN DSP Processor Editor V1.0";

    Scratch scratch;
    SimUnit unit;
    SimTcpTransport transport{unit};
    std::optional<Desktop> desktop;
    std::optional<ChildProcess> editor;
    Geometry main; // the main window as it opened
};

} // namespace korvan::test
