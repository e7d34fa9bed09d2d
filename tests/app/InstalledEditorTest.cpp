// The program as a user installs it: `cmake --install` of this build into a
// scratch prefix puts the program, its desktop entry, its icon, the udev rule
// and the README's user part where a Linux desktop looks for them; and the
// installed program starts offscreen, reads the simulated unit on
// 127.0.0.1 and ends by itself once its connect read is done.

#include "tests/app/ChildProcess.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimPtyTransport.h"
#include "tests/support/SimUnit.h"

#include <QImage>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>

using namespace korvan::test;
namespace fs = std::filesystem;

namespace {

constexpr auto InstallBound = std::chrono::seconds(60);
// The program's start, first paint and connect read take about a second.
constexpr auto RunBound = std::chrono::seconds(60);

const fs::path Source = KORVAN_SOURCE_DIR;

// A short scratch folder below the system's temporary folder (the program's
// single-instance socket goes into it, and socket paths are short), removed
// with its contents at the end.
class ShortScratch {
public:
    ShortScratch() {
        std::string pattern = (fs::temp_directory_path() / "korvan-install-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no scratch folder");
        path_ = pattern;
    }
    ~ShortScratch() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ShortScratch(const ShortScratch&) = delete;
    ShortScratch& operator=(const ShortScratch&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// A TCP port on loopback that refuses every connection: bound, never
// listening, for as long as the object lives.
class RefusingPort {
public:
    RefusingPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no port to refuse on");
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() { close(fd_); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int Port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

class InstalledEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ChildProcess install(
            {KORVAN_CMAKE_COMMAND, "--install", KORVAN_BUILD_DIR, "--prefix", prefix.string()},
            EnvironmentWith({"DESTDIR="}, {}), scratch.Path() / "install.log");
        const auto code = install.Wait(InstallBound);
        ASSERT_EQ(code, 0) << (install.TimedOut() ? "timed out\n" : "")
                           << ReadText(scratch.Path() / "install.log");
    }

    // The "key=value" lines of a desktop entry's main group.
    static std::map<std::string, std::string> DesktopKeys(const std::string& text) {
        std::map<std::string, std::string> keys;
        std::istringstream lines(text);
        std::string line;
        bool inEntry = false;
        while (std::getline(lines, line)) {
            if (!line.empty() && line.front() == '[')
                inEntry = line == "[Desktop Entry]";
            else if (const auto eq = line.find('='); inEntry && eq != std::string::npos)
                keys[line.substr(0, eq)] = line.substr(eq + 1);
        }
        return keys;
    }

    // Starts the installed program, not the one in the build folder, on the
    // offscreen platform with the serial port `serialPort` and a network
    // port on loopback that refuses (that candidate's watchdog ends it after
    // 2 s), and waits for the program's end. Returns the figures of its
    // start-up report by name; `why` tells what a start that fails went
    // through.
    std::map<std::string, double> Start(const std::string& serialPort,
                                        const std::function<std::string()>& why) {
        const fs::path report = scratch.Path() / "report";
        fs::remove(report);
        fs::create_directories(scratch.Path() / "run");
        const auto env = EnvironmentWith(
            {"QT_QPA_PLATFORM=", "KORVAN_", "XDG_RUNTIME_DIR=", "XDG_CONFIG_HOME="},
            {"QT_QPA_PLATFORM=offscreen", "KORVAN_UNIT_ADDRESS=127.0.0.1",
             "KORVAN_UNIT_PORT=" + std::to_string(refusing.Port()), "KORVAN_SERIAL_PORTS=1=" + serialPort,
             "XDG_RUNTIME_DIR=" + (scratch.Path() / "run").string(),
             "XDG_CONFIG_HOME=" + (scratch.Path() / "config").string(),
             "KORVAN_STARTUP_REPORT=" + report.string()});
        ChildProcess editor({(prefix / "bin/korvan-editor").string()}, env, scratch.Path() / "editor.log");
        const auto code = editor.Wait(RunBound);
        EXPECT_EQ(code, 0) << (editor.TimedOut() ? "did not end in time\n" : "")
                           << ReadText(scratch.Path() / "editor.log") << why();

        std::map<std::string, double> figures;
        std::istringstream lines(ReadText(report));
        std::string name;
        double value = 0;
        while (lines >> name >> value)
            figures[name] = value;
        return figures;
    }

    ShortScratch scratch;
    const fs::path prefix = scratch.Path() / "usr";
    const RefusingPort refusing;
};

TEST_F(InstalledEditorTest, PutsEachFileWhereALinuxDesktopLooksForIt) {
    struct Copy {
        const char* installed;
        const char* source;
    };
    for (const Copy& c :
         {Copy{"share/applications/korvan-editor.desktop", "resources/desktop/korvan-editor.desktop"},
          Copy{"share/icons/hicolor/scalable/apps/korvan-editor.svg", "resources/icon/korvan-editor.svg"},
          Copy{"lib/udev/rules.d/70-korvan-unit.rules", "resources/udev/70-korvan-unit.rules"}}) {
        SCOPED_TRACE(c.installed);
        ASSERT_TRUE(fs::is_regular_file(prefix / c.installed));
        EXPECT_EQ(ReadText(prefix / c.installed), ReadText(Source / c.source));
    }

    const fs::path program = prefix / "bin/korvan-editor";
    ASSERT_TRUE(fs::is_regular_file(program));
    EXPECT_NE(fs::status(program).permissions() & fs::perms::others_exec, fs::perms::none);

    // The menu entry starts the program by the name it is installed under
    // and shows the icon by the name the theme holds it under.
    const auto keys = DesktopKeys(ReadText(prefix / "share/applications/korvan-editor.desktop"));
    EXPECT_EQ(keys.count("Name"), 1u);
    EXPECT_EQ(keys.count("Type") ? keys.at("Type") : "", "Application");
    EXPECT_EQ(keys.count("Exec") ? keys.at("Exec") : "", program.filename().string());
    EXPECT_EQ(keys.count("Icon") ? keys.at("Icon") : "", "korvan-editor");

    // Each picture in a fixed-size folder is of that size; a desktop finds
    // one at 48 by 48 whatever else it looks for.
    std::set<int> sizes;
    for (const auto& folder : fs::directory_iterator(prefix / "share/icons/hicolor")) {
        const std::string name = folder.path().filename().string();
        if (name == "scalable")
            continue;
        SCOPED_TRACE(name);
        const int size = std::atoi(name.c_str());
        ASSERT_EQ(name, std::to_string(size) + "x" + std::to_string(size));
        QImage icon;
        ASSERT_TRUE(icon.load(QString::fromStdString((folder.path() / "apps/korvan-editor.png").string())));
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
        sizes.insert(size);
    }
    EXPECT_EQ(sizes.count(48), 1u);

    // The README's user part: how to set up and install, not the
    // developers' notes.
    const std::string readme = ReadText(prefix / "share/doc/korvan-editor/README.md");
    EXPECT_NE(readme.find("\n    make run\n"), std::string::npos) << readme;
    EXPECT_NE(readme.find("\n    make test\n"), std::string::npos);
    EXPECT_NE(readme.find("## Install"), std::string::npos);
    EXPECT_EQ(readme.find("## For developers"), std::string::npos);
}

// The program paints its window, reads the unit on the serial line and ends
// by itself (its start-up report ends it). The serial line, because the
// network candidate's watchdog of 2 s runs on the real clock and on the
// thread that paints, which a computer busy with many other programs can
// hold up longer.
//
// A serial connect request has 100 ms for its answer, or the scan gives the
// port up. Beside 40 other busy programs on 8 cores, the terminal line has
// been seen to hold the request 140 ms before the unit could read it: the
// scan then says it found no unit, and a user presses Start Scan again. So
// does this test, by starting the program again, a few times at most. Any
// other end fails at once.
TEST_F(InstalledEditorTest, TheInstalledEditorStartsReadsTheUnitAndEnds) {
    constexpr int MaxStarts = 3;
    SimUnit unit;
    // When each request came, to tell where a start that fails stopped.
    const auto started = std::chrono::steady_clock::now();
    std::mutex timelineLock;
    std::ostringstream timeline;
    unit.SetObserver([&](const UnitRequest& request) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        const std::lock_guard<std::mutex> hold(timelineLock);
        timeline << ms.count() << " ms: 0x" << std::hex << int(request.code) << std::dec << "\n";
    });
    SimPtyTransport line(unit);
    const auto received = [&] {
        const std::lock_guard<std::mutex> hold(timelineLock);
        return "the unit received:\n" + timeline.str();
    };

    std::map<std::string, double> figures;
    for (int start = 1; start <= MaxStarts; ++start) {
        figures = Start(line.SlavePath(), received);
        if (HasFailure() || !figures.count("scan_gave_up_ms"))
            break;
        std::fprintf(stderr, "start %d: the scan found no unit\n%s", start, received().c_str());
    }
    for (const char* figure : {"first_paint_ms", "connect_read_ms", "rss_kb"})
        EXPECT_EQ(figures.count(figure), 1u) << figure << " missing\n" << received();
    EXPECT_GT(unit.ReceivedCount(), 1u);
}

// With no unit on any line the start-up scan says so, and the program, its
// report written, still ends.
TEST_F(InstalledEditorTest, TheInstalledEditorEndsAScanThatFindsNoUnit) {
    PtyPair silent;
    const auto figures = Start(silent.SlavePath(), [] { return std::string(); });
    EXPECT_EQ(figures.count("first_paint_ms"), 1u);
    EXPECT_EQ(figures.count("scan_gave_up_ms"), 1u);
    EXPECT_EQ(figures.count("connect_read_ms"), 0u);
}

} // namespace
