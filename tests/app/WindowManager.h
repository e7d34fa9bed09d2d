#pragma once
// How a test starts each window manager: its command line, and the
// variables and settings files it reads, all inside the test's folder so
// that nothing from the user's home comes in.

#include <filesystem>
#include <string>
#include <vector>

namespace korvan::test {

struct ManagerStart {
    std::vector<std::string> argv;
    std::vector<std::string> environment; // added to the desktop's
};

// Writes what `manager` reads into `folder` and says how to start it.
ManagerStart PrepareManager(const std::string& manager, const std::filesystem::path& folder);

} // namespace korvan::test
