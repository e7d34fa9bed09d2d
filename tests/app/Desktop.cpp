/*
 * Drives a test desktop by starting an Xvfb server and a window manager as child processes, then
 * reading and changing what the server holds by running xprop, xwininfo, xdotool and wmctrl and
 * parsing their text output. Every query goes through Run, which starts one tool with this
 * desktop's environment, waits within CommandBound and returns its output, or "" when the tool
 * failed or hung. Eventually and Settles poll with a 20 ms pause. The constructor waits for the
 * display number, then the server's first answer, then the manager's check window, in that order,
 * since each tool needs the display first.
 */
#include "tests/app/Desktop.h"

#include "tests/app/WindowManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace korvan::test {
namespace {

// The bound for any one tool run and for a stopped child to end; a tool that hangs past it makes
// Run return "".
constexpr auto CommandBound = 10s;
// How long a hand holds the button down in a click, in seconds. A press
// and a release a millisecond apart, as only a program makes them, meet a
// race in jwm on a busy machine: it grabs the pointer to move the window
// whose title bar was pressed, sees the button already up, and takes the
// release its grab caught for a click on the desktop, which opens its
// root menu; the menu then has the keys.
constexpr const char* HandClickHold = "0.1";

} // namespace

// For example width 800, height 600, x 10, y 20 gives "800x600+10+20".
std::string Text(const Geometry& g) {
    return std::to_string(g.width) + "x" + std::to_string(g.height) + "+" + std::to_string(g.x) + "+" +
           std::to_string(g.y);
}

// Only position and size are compared; the id is ignored, so places of different windows can
// match.
bool SamePlace(const Geometry& a, const Geometry& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

Scratch::Scratch() {
    // mkdtemp replaces the trailing XXXXXX inside the string's own buffer, so afterwards the
    // pattern holds the created folder's name.
    std::string pattern = (fs::temp_directory_path() / "korvan-desk-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no scratch folder");
    path_ = pattern;
}

Scratch::~Scratch() {
    // Removal errors are swallowed, so the destructor never throws.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

// `done` is checked before the clock, so a state that already holds returns true at once. Once the
// deadline has passed, the call returns false without checking again, at most about 20 ms after
// `bound`.
bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

bool Settles(const std::function<bool()>& state, std::chrono::milliseconds bound) {
    int held = 0;
    // `held` counts true results in a row and drops to 0 on any false; for example true, true,
    // false, true starts over at 1, and five in a row are needed.
    return Eventually([&] { return (held = state() ? held + 1 : 0) >= 5; }, bound);
}

Desktop::Desktop(const fs::path& folder, const std::string& manager) : folder_(folder) {
    // -displayfd 1 makes Xvfb choose a display and write its number to standard output, which
    // ChildProcess sends to xvfb.log.
    xvfb_.emplace(std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen",
                                           "0", "1600x1000x24"},
                  EnvironmentWith({}, {}), folder / "xvfb.log");
    std::smatch number;
    const auto displayNumber = [&] {
        const std::string text = ReadText(folder / "xvfb.log");
        // The number must fill a whole line, at the start of the log or after a newline; group 2
        // holds its digits.
        if (!std::regex_search(text, number, std::regex(R"((^|\n)(\d+)\n)")))
            return std::string();
        return number[2].str();
    };
    // Polling also stops when the server ends; the second Running check turns that case into the
    // throw instead of reading a number from a dead server.
    if (!Eventually([&] { return !displayNumber().empty() || !xvfb_->Running(); }) || !xvfb_->Running())
        throw std::runtime_error("no X server: " + ReadText(folder / "xvfb.log"));
    // A log line "7" gives the display ":7".
    display_ = ":" + displayNumber();
    // The server named its display once it listens; it answers a client
    // before anything else starts on it.
    if (!Eventually([&] { return !Run({"/usr/bin/xprop", "-root", "-len", "1"}).empty(); }))
        throw std::runtime_error("the X server on " + display_ +
                                 " does not answer: " + ReadText(folder / "xvfb.log"));
    StartManager(manager);
}

Desktop::~Desktop() {
    // The server goes last and is waited for: its display is free, lock and
    // socket removed, before the next test's server looks for one.
    if (manager_)
        manager_->Stop(CommandBound);
    if (xvfb_)
        xvfb_->Stop(CommandBound);
}

// A manager is ready once it names its check window on the root window. One
// that ended before (a busy machine: it lost its connection as it started)
// is started again, within the bound.
void Desktop::StartManager(const std::string& manager) {
    const ManagerStart start = PrepareManager(manager, folder_);
    const auto ready = [&] {
        return Run({"/usr/bin/xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") !=
               std::string::npos;
    };
    // The retry loop is given 3 StepBounds, but each attempt's own waits use the default StepBound
    // and `end` is checked only after them, so the last attempt can run past it.
    const auto end = std::chrono::steady_clock::now() + 3 * StepBound;
    for (int attempt = 1;; ++attempt) {
        // Each attempt logs to its own file (wm-1.log, wm-2.log, …), so the failure message reads
        // the attempt that failed last.
        manager_.emplace(start.argv, Environment(start.environment),
                         folder_ / ("wm-" + std::to_string(attempt) + ".log"));
        // Success needs three things: the check window was named or the manager ended, the manager
        // is still running, and `ready` then holds for five polls in a row.
        if (Eventually([&] { return ready() || !manager_->Running(); }) && manager_->Running() &&
            Settles(ready))
            return;
        if (std::chrono::steady_clock::now() > end)
            throw std::runtime_error(manager + " did not start: " +
                                     ReadText(folder_ / ("wm-" + std::to_string(attempt) + ".log")));
        manager_->Stop(CommandBound);
    }
}

std::vector<std::string> Desktop::Environment(const std::vector<std::string>& add) const {
    // `add` comes first and DISPLAY last; the listed prefixes are dropped from this process's own
    // environment, so none of those variables reach a child unless `add` supplies them.
    std::vector<std::string> vars = add;
    vars.push_back("DISPLAY=" + display_);
    return EnvironmentWith(
        {"DISPLAY=", "QT_QPA_PLATFORM=", "KORVAN_", "XDG_RUNTIME_DIR=", "XDG_CONFIG_HOME=", "ICEWM_"}, vars);
}

std::string Desktop::Run(const std::vector<std::string>& argv) const {
    const fs::path log = folder_ / "tool.log";
    ChildProcess tool(argv, Environment({}), log);
    const auto code = tool.Wait(CommandBound);
    // A nonzero exit, a signal or a timeout all give "", so callers cannot tell a failure from
    // empty output.
    return code == 0 ? ReadText(log) : std::string();
}

std::string Desktop::Xdo(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{"/usr/bin/xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return Run(argv);
}

long Desktop::Window(const std::string& title) const {
    // The title is anchored at both ends; atol reads the first id xdotool prints, and gives 0 when
    // nothing was found.
    return std::atol(Xdo({"search", "--onlyvisible", "--name", "^" + title + "$"}).c_str());
}

Geometry Desktop::Place(long window) const {
    // Only the id is set here; any label missing from xwininfo's output leaves its field at 0.
    Geometry g{window};
    const std::string info = Run({"/usr/bin/xwininfo", "-id", std::to_string(window)});
    const std::pair<const char*, int*> fields[] = {{"Absolute upper-left X:", &g.x},
                                                   {"Absolute upper-left Y:", &g.y},
                                                   {"Width:", &g.width},
                                                   {"Height:", &g.height}};
    for (const auto& [label, value] : fields)
        if (const auto at = info.find(label); at != std::string::npos)
            *value = std::atoi(info.c_str() + at + std::strlen(label));
    return g;
}

long Desktop::Focus() const {
    return std::atol(Xdo({"getwindowfocus"}).c_str());
}

std::string Desktop::Title(long window) const {
    std::string title = Xdo({"getwindowname", std::to_string(window)});
    // Trailing newlines from xdotool are removed, so the title compares equal to the plain string.
    while (!title.empty() && title.back() == '\n')
        title.pop_back();
    return title;
}

std::vector<std::string> Desktop::VisibleTitles(const std::string& className) const {
    std::vector<std::string> titles;
    std::istringstream ids(Xdo({"search", "--onlyvisible", "--classname", "^" + className + "$"}));
    // Ids are separated by whitespace; windows without a title are left out.
    for (long id = 0; ids >> id;)
        if (std::string title = Title(id); !title.empty())
            titles.push_back(title);
    return titles;
}

std::string Desktop::Property(long window, const std::string& name) const {
    const std::string text = Run({"/usr/bin/xprop", "-id", std::to_string(window), name});
    const auto at = text.find(" = ");
    // For "_NET_WM_STATE(ATOM) = A, B" the result is "A, B", with its trailing newline kept.
    return at == std::string::npos ? std::string() : text.substr(at + 3);
}

void Desktop::Click(const Geometry& on, int x, int y) const {
    // The point is relative to `on`'s top-left corner; the button is held down for HandClickHold
    // seconds between press and release.
    Xdo({"mousemove", std::to_string(on.x + x), std::to_string(on.y + y), "mousedown", "1", "sleep",
         HandClickHold, "mouseup", "1"});
}

void Desktop::Type(const std::string& text) const {
    // Keys are typed 20 ms apart.
    Xdo({"type", "--delay", "20", text});
}

void Desktop::Key(const std::string& key) const {
    Xdo({"key", key});
}

bool Desktop::Above(long upper, long lower) const {
    const std::string children = Run({"/usr/bin/xwininfo", "-root", "-children"});
    const auto place = [&](long window) {
        char id[32];
        // This matches a child line of the listing, five spaces and a hex id, for example "\n
        // 0x1a00003 ". A lower offset means the frame is higher in the stacking order.
        std::snprintf(id, sizeof id, "\n     0x%lx ", FrameOf(window));
        return children.find(id);
    };
    const auto up = place(upper), low = place(lower);
    return up != std::string::npos && low != std::string::npos && up < low;
}

long Desktop::FrameOf(long window) const {
    // Walks up through parents at most 8 levels and returns the window whose parent is the root.
    // For example, a client whose parent is a frame that sits under the root returns that frame on
    // the second pass. The result is 0 when a tool fails or no root is reached.
    for (int depth = 0; depth < 8; ++depth) {
        const std::string tree = Run({"/usr/bin/xwininfo", "-tree", "-id", std::to_string(window)});
        std::smatch parent;
        if (!std::regex_search(tree, parent,
                               std::regex(R"(Parent window id: (0x[0-9a-f]+)( \(the root window\))?)")))
            return 0;
        if (parent[2].matched)
            return window;
        // Base 16 accepts the "0x" prefix.
        window = std::strtol(parent[1].str().c_str(), nullptr, 16);
    }
    return 0;
}

long Desktop::Owner(long window) const {
    const std::string text = Run({"/usr/bin/xprop", "-id", std::to_string(window), "WM_TRANSIENT_FOR"});
    const auto at = text.find("window id # ");
    // The offset 12 skips the length of "window id # ".
    return at == std::string::npos ? 0 : std::strtol(text.c_str() + at + 12, nullptr, 16);
}

void Desktop::Maximise(long window, bool on) const {
    Run({"/usr/bin/wmctrl", "-i", "-r", std::to_string(window), "-b",
         std::string(on ? "add" : "remove") + ",maximized_vert,maximized_horz"});
}

bool Desktop::MarkedMaximised(long window) const {
    const std::string state = Property(window, "_NET_WM_STATE");
    return state.find("_NET_WM_STATE_MAXIMIZED_VERT") != std::string::npos &&
           state.find("_NET_WM_STATE_MAXIMIZED_HORZ") != std::string::npos;
}

bool Desktop::MarkedRestored(long window) const {
    // Any MAXIMIZED atom, in either direction, counts as not restored; an unset property reads as
    // restored.
    return Property(window, "_NET_WM_STATE").find("MAXIMIZED") == std::string::npos;
}

Geometry Desktop::WorkArea() const {
    Geometry area;
    const std::string text = Run({"/usr/bin/xprop", "-root", "_NET_WORKAREA"});
    const auto at = text.find(" = ");
    // Only the first four numbers are read; if the read fails, `area` stays all zeros.
    if (at != std::string::npos)
        std::sscanf(text.c_str() + at + 3, "%d, %d, %d, %d", &area.x, &area.y, &area.width, &area.height);
    return area;
}

bool Desktop::CoversWorkArea(long window) const {
    const Geometry area = WorkArea(), frame = Place(FrameOf(window)), client = Place(window);
    int left = 0, right = 0, top = 0, bottom = 0;
    // The extents come in the order left, right, top, bottom; an unset property leaves all four at
    // 0.
    std::sscanf(Property(window, "_NET_FRAME_EXTENTS").c_str(), "%d, %d, %d, %d", &left, &right, &top,
                &bottom);
    // The frame edge lies outside the area by 0 up to the border width. For example, with area.x
    // 0, frame.x -4 and left 4, `by` is 4 and passes; with frame.x 2, `by` is -2 and fails.
    const auto beyond = [](int by, int border) { return by >= 0 && by <= border; };
    const auto inside = [](int from, int to, int areaFrom, int areaTo) {
        return from >= areaFrom && to <= areaTo;
    };
    // area.width > 0 rejects a work area that could not be read.
    return area.width > 0 && beyond(area.x - frame.x, left) && beyond(area.y - frame.y, top) &&
           beyond(frame.x + frame.width - (area.x + area.width), right) &&
           beyond(frame.y + frame.height - (area.y + area.height), bottom) &&
           inside(client.x, client.x + client.width, area.x, area.x + area.width) &&
           inside(client.y, client.y + client.height, area.y, area.y + area.height);
}

} // namespace korvan::test
