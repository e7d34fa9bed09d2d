// The program as a user installs it: `cmake --install` of this build into a
// scratch prefix puts the program, its desktop entry, its icon, the udev rule
// and the README's user part where a Linux desktop looks for them; and the
// installed program starts offscreen, reads the simulated unit on
// 127.0.0.1 and ends by itself once its connect read is done.

#include "tests/app/ChildProcess.h"
#include "tests/support/SimPtyTransport.h"
#include "tests/support/SimUnit.h"

#include <QImage>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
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

    ShortScratch scratch;
    const fs::path prefix = scratch.Path() / "usr";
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

// The installed program, not the one in the build folder, starts on the
// offscreen platform against the simulated unit, paints its window, reads
// the unit and ends by itself (its start-up report ends it). The unit is
// on the serial line: the program runs on the real clock, and the network
// candidate's 2 s watchdog is shorter than a start on a computer busy with
// many other programs can take, while a serial candidate has 10 s. The
// network address is loopback, where the port refuses at once.
TEST_F(InstalledEditorTest, TheInstalledEditorStartsReadsTheUnitAndEnds) {
    SimUnit unit;
    SimPtyTransport line(unit);
    const RefusingPort refusing;
    const fs::path report = scratch.Path() / "report";
    fs::create_directories(scratch.Path() / "run");
    const auto env = EnvironmentWith({"QT_QPA_PLATFORM=", "KORVAN_", "XDG_RUNTIME_DIR=", "XDG_CONFIG_HOME="},
                                     {"QT_QPA_PLATFORM=offscreen", "KORVAN_UNIT_ADDRESS=127.0.0.1",
                                      "KORVAN_UNIT_PORT=" + std::to_string(refusing.Port()),
                                      "KORVAN_SERIAL_PORTS=1=" + line.SlavePath(),
                                      "XDG_RUNTIME_DIR=" + (scratch.Path() / "run").string(),
                                      "XDG_CONFIG_HOME=" + (scratch.Path() / "config").string(),
                                      "KORVAN_STARTUP_REPORT=" + report.string()});
    ChildProcess editor({(prefix / "bin/korvan-editor").string()}, env, scratch.Path() / "editor.log");
    const auto code = editor.Wait(RunBound);
    ASSERT_EQ(code, 0) << (editor.TimedOut() ? "did not end in time\n" : "")
                       << ReadText(scratch.Path() / "editor.log");

    std::map<std::string, double> figures;
    std::istringstream lines(ReadText(report));
    std::string name;
    double value = 0;
    while (lines >> name >> value)
        figures[name] = value;
    for (const char* figure : {"first_paint_ms", "connect_read_ms", "rss_kb"})
        EXPECT_EQ(figures.count(figure), 1u) << figure << " missing from\n" << ReadText(report);
    EXPECT_GT(unit.ReceivedCount(), 1u);
}

} // namespace
