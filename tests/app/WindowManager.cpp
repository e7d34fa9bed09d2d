#include "tests/app/WindowManager.h"

#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace korvan::test {
namespace {

// icewm's own task bar stays, as a user has it (a window comes back from
// it, and it keeps its part of the screen from other windows), without the
// monitors that would poll the machine and a mailbox on every tick.
constexpr const char* IcewmPreferences = R"(TaskBarShowClock=0
TaskBarShowCPUStatus=0
TaskBarShowMEMStatus=0
TaskBarShowNetStatus=0
TaskBarShowMailboxStatus=0
TaskBarShowAPMStatus=0
AutoReloadMenus=0
)";

void Write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

// Its folder of settings replaces the user's: the preferences above, and
// empty lists of hotkeys and task bar launchers, so that no key a test
// presses starts a program.
ManagerStart Icewm(const fs::path& folder) {
    const fs::path settings = folder / "icewm";
    fs::create_directories(settings);
    Write(settings / "preferences", IcewmPreferences);
    Write(settings / "keys", "");
    Write(settings / "toolbar", "");
    // The manager alone: icewm-session would start a background setter, a
    // tray and the user's startup programs beside it.
    return {{"/usr/bin/icewm"}, {"ICEWM_PRIVCFG=" + settings.string()}};
}

} // namespace

ManagerStart PrepareManager(const std::string& manager, const fs::path& folder) {
    const fs::path config = folder / "wm-config";
    fs::create_directories(config);
    ManagerStart start{{"/usr/bin/" + manager}, {"XDG_CONFIG_HOME=" + config.string(), "NO_AT_BRIDGE=1"}};
    // xfwm4 reads its settings over a session bus, without which it does
    // not start; its compositor would only slow every step.
    if (manager == "xfwm4")
        start.argv = {"/usr/bin/dbus-run-session", "--", "/usr/bin/xfwm4", "--compositor=off",
                      "--sm-client-disable"};
    if (manager == "icewm") {
        const ManagerStart icewm = Icewm(config);
        start.argv = icewm.argv;
        start.environment.insert(start.environment.end(), icewm.environment.begin(), icewm.environment.end());
    }
    return start;
}

} // namespace korvan::test
