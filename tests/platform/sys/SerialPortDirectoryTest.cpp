/*
 * Tests SerialPortDirectory: the mapping between port numbers and COM names, the listing of ports
 * found in a sysfs-like tty tree, overrides that map a number to any device path, and display
 * names. Each directory reads a scratch folder laid out like the sysfs tty directory and forms
 * device paths under /dev.
 */
#include "platform/sys/SerialPortDirectory.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using korvan::sys::SerialPortDirectory;
namespace fs = std::filesystem;

namespace {

TEST(SerialPortDirectory, NamesAndNumbers) {
    struct Case {
        int number;
        const char* name;
    };
    for (const Case& c : {Case{1, "COM1"}, Case{3, "COM3"}, Case{9, "COM9"}, Case{10, "\\\\.\\COM10"},
                          Case{12, "\\\\.\\COM12"}, Case{98, "\\\\.\\COM98"}}) {
        EXPECT_EQ(SerialPortDirectory::PortName(c.number), c.name);
        EXPECT_EQ(SerialPortDirectory::PortNumber(c.name), c.number);
    }
    // The plain form is also read above 9.
    EXPECT_EQ(SerialPortDirectory::PortNumber("COM12"), 12);
    // Only 1 to 98 count as port numbers; a missing or non-digit number, or another prefix, gives
    // nullopt.
    for (const char* bad : {"COM0", "COM99", "COM", "COMX", "LPT1", "", "\\\\.\\COM"})
        EXPECT_EQ(SerialPortDirectory::PortNumber(bad), std::nullopt) << bad;
}

// A sysfs tree of tty entries: `device/driver` marks hardware behind ttyS,
// `type` 0 marks a ttyS with no UART.
class FakeSysfs : public ::testing::Test {
protected:
    // root binds to scratch's path, so scratch must stay declared first to be built before root is
    // bound.
    korvan::testing::ScratchFolder scratch{"serial-sysfs"};
    const fs::path& root = scratch.Path();

    // The type file is written only when type is 0 or more.
    void Add(const std::string& name, bool device, bool driver, int type = -1) {
        fs::create_directories(root / name);
        if (device)
            fs::create_directories(root / name / "device");
        if (driver)
            fs::create_directories(root / name / "device" / "driver");
        if (type >= 0)
            std::ofstream(root / name / "type") << type << "\n";
    }
};

TEST_F(FakeSysfs, FindsRealPortsInFixedRanges) {
    // Each driver family has a fixed range: ttyS n gives n+1, ttyAMA starts at 33, ttyUSB at 41
    // and ttyACM at 71, so ttyACM2 is 73.
    Add("ttyS0", true, true, 4);
    Add("ttyS1", true, true, 0); // no UART
    Add("ttyS2", false, false);  // no device
    Add("ttyAMA0", true, false);
    Add("ttyUSB0", true, false);
    Add("ttyUSB1", false, false);
    Add("ttyACM2", true, false);
    // Names outside those families, or with no number, are not ports.
    Add("tty5", true, true);
    Add("ttyUSBx", true, true);
    SerialPortDirectory directory(root.string(), "/dev", false);
    std::vector<std::pair<int, std::string>> found;
    for (const auto& entry : directory.List())
        found.emplace_back(entry.number, entry.devicePath);
    EXPECT_EQ(found,
              (std::vector<std::pair<int, std::string>>{
                  {1, "/dev/ttyS0"}, {33, "/dev/ttyAMA0"}, {41, "/dev/ttyUSB0"}, {73, "/dev/ttyACM2"}}));
    // Port 41 is the third entry in number order and takes the prefixed name form.
    EXPECT_EQ(directory.List()[2].name, "\\\\.\\COM41");
    EXPECT_EQ(directory.DevicePathFor(41), "/dev/ttyUSB0");
    // Port 2 would be ttyS1, whose type is 0.
    EXPECT_EQ(directory.DevicePathFor(2), std::nullopt);
}

TEST_F(FakeSysfs, OverridesWinAndCanStandAlone) {
    Add("ttyS0", true, true, 4);
    SerialPortDirectory directory(root.string(), "/dev", false);
    // Entries split on ';' or ',' with spaces allowed, and a number may be bare or written as
    // COMn. 99 is outside the port range and junk has no '=', so both are skipped.
    directory.ParseOverrides("1=/dev/pts/7;COM12=/tmp/unit, 99=/ignored,junk");
    EXPECT_EQ(directory.DevicePathFor(1), "/dev/pts/7");
    EXPECT_EQ(directory.DevicePathFor(12), "/tmp/unit");
    EXPECT_EQ(directory.DevicePathFor(99), std::nullopt);
    // Hiding system ports drops ttyS0, yet 1 stays listed through its override, beside the
    // overrides 3 and 12.
    directory.SetSystemPortsHidden(true);
    directory.SetOverride(3, "/dev/pts/9");
    std::vector<int> numbers;
    for (const auto& entry : directory.List())
        numbers.push_back(entry.number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 3, 12}));
}

// The label shows the device the user knows beside the port's name; a name
// with no device behind it, or no port number, stays as it is.
TEST_F(FakeSysfs, DisplayNamesShowTheDeviceBesideThePort) {
    // ttyS2 is port 3, so COM3 shows it.
    Add("ttyS2", true, true, 4);
    Add("ttyUSB0", true, false);
    SerialPortDirectory directory(root.string(), "/dev", false);
    directory.SetOverride(12, "/dev/pts/4");
    struct Case {
        const char* name;
        const char* shown;
    };
    for (const Case& c :
         {Case{"COM3", "COM3 (/dev/ttyS2)"}, Case{"\\\\.\\COM41", "\\\\.\\COM41 (/dev/ttyUSB0)"},
          Case{"COM41", "COM41 (/dev/ttyUSB0)"}, Case{"\\\\.\\COM12", "\\\\.\\COM12 (/dev/pts/4)"},
          Case{"COM4", "COM4"}, Case{"COM99", "COM99"}, Case{"ttyUSB0", "ttyUSB0"}, Case{"", ""}})
        EXPECT_EQ(directory.DisplayName(c.name), c.shown) << c.name;
}

} // namespace
