#pragma once
// A desktop for a test: a virtual X server with a real window manager, the
// tools that put a user's clicks and keys into it (xdotool) and read back
// what the server holds (xwininfo, xprop). Everything is another process:
// each step waits, within a bound, for what the server shows next.

#include "tests/app/ChildProcess.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvan::test {

inline constexpr std::chrono::milliseconds StepBound{10000}; // one step of a loaded machine

// The window managers every desktop case runs under: they differ in how
// they hand a family's keyboard on and stack what a window owns.
inline constexpr const char* Managers[] = {"jwm", "openbox", "xfwm4", "icewm"};

// A scratch folder of its own, removed with everything in it.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Polls `done` until it holds or `bound` passes: the other side is another
// process, which no clock of ours steps.
bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds bound = StepBound);

// Polls until `state` has held for a while (a tenth of a second): a click
// or key put into the server reaches the window manager and the program a
// little later, and each may move the keyboard on its own way first.
bool Settles(const std::function<bool()>& state, std::chrono::milliseconds bound = StepBound);

struct Geometry {
    long id = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

// "WxH+X+Y", as a failure prints a place.
std::string Text(const Geometry& g);
bool SamePlace(const Geometry& a, const Geometry& b);

// One X server with one window manager, for one test.
class Desktop {
public:
    // Starts both, each ready for the next step; throws std::runtime_error
    // when either does not come up.
    Desktop(const std::filesystem::path& folder, const std::string& manager);
    // Stops both, and waits for the server to be gone.
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // This process's environment for a program on this desktop.
    std::vector<std::string> Environment(const std::vector<std::string>& add) const;
    // A tool's output on this desktop ("" when it failed or hung).
    std::string Run(const std::vector<std::string>& argv) const;
    std::string Xdo(const std::vector<std::string>& args) const;

    // The visible window with exactly this title (0: none).
    long Window(const std::string& title) const;
    // The window's client area on the screen.
    Geometry Place(long window) const;
    long Focus() const;
    // The window's title ("" when it has none).
    std::string Title(long window) const;
    // The titles of the visible windows of a program, by its class name.
    std::vector<std::string> VisibleTitles(const std::string& className) const;
    // The atoms of a window property as xprop prints them ("" when unset).
    std::string Property(long window, const std::string& name) const;

    void Click(const Geometry& on, int x, int y) const;
    void Type(const std::string& text) const;
    void Key(const std::string& key) const;

    // Whether `upper` lies above `lower`: their frames in the server's
    // stacking order, which xwininfo lists top first. (Pointing at them
    // would move the keyboard under a manager whose focus follows the
    // pointer.)
    bool Above(long upper, long lower) const;
    // The child of the root window that holds a window: its frame.
    long FrameOf(long window) const;
    // The window a window names as its owner (0: none).
    long Owner(long window) const;

    // A maximise or a restore asked of the manager, as a task bar asks for
    // it (jwm missed a double click on the title bar now and then).
    void Maximise(long window, bool on) const;
    // The server marks the window maximised both ways; neither way.
    bool MarkedMaximised(long window) const;
    bool MarkedRestored(long window) const;
    // The part of the screen the manager leaves to windows (its panels are
    // outside).
    Geometry WorkArea() const;
    // Whether the window's frame covers the work area as a maximised one
    // does: no edge of the frame inside the area, none beyond it by more
    // than the frame's border on that side (icewm lays a maximised frame's
    // borders just past the area's edges, where the others fit them in),
    // and the window's client area inside the area.
    bool CoversWorkArea(long window) const;

    const std::string& Display() const { return display_; }

private:
    void StartManager(const std::string& manager);

    std::filesystem::path folder_;
    std::string display_;
    std::optional<ChildProcess> xvfb_;
    std::optional<ChildProcess> manager_;
};

} // namespace korvan::test
