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
