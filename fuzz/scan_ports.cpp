// Serial port names and the port directory, fed the input's lines:
// - in scan order: sorted, the result holds the same names, each keyed name
//   before every unkeyed one and the keyed ones in order of their keys;
// - as KORVAN_SERIAL_PORTS: every override taken is a port 1..98 under its
//   own name, read the same from the variable as from the text;
// - as the entries of a sysfs tty folder, each with a device and driver or
//   not: every port the scan finds is one of the numbered families, at its
//   number, with its device path, and has what a port of its family needs.

#include "fuzz/EnvironmentValue.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ScratchFolder.h"
#include "platform/sys/SerialPortDirectory.h"
#include "ui/dialogs/ScanPortOrder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;
using korvan::sys::SerialPortDirectory;

namespace {

void CheckScanOrder(std::string_view text, const std::vector<std::string>& names) {
    (void)korvan::ComPortKey(text);
    std::vector<std::string> sorted = names;
    korvan::SortScanPorts(sorted);
    std::vector<std::string> a = names, b = sorted;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    FuzzCheck(a == b);
    bool unkeyedSeen = false;
    std::optional<korvan::ScanPortKey> last;
    for (const std::string& name : sorted) {
        const auto key = korvan::ScanPortSortKey(name);
        if (!key) {
            unkeyedSeen = true;
            continue;
        }
        FuzzCheck(!unkeyedSeen);
        FuzzCheck(!last || !(*key < *last));
        last = key;
    }
}

void CheckList(const std::vector<korvan::sys::SerialPortEntry>& list) {
    int previous = 0;
    for (const auto& port : list) {
        FuzzCheck(port.number > previous && port.number <= SerialPortDirectory::MaxPort);
        FuzzCheck(port.name == SerialPortDirectory::PortName(port.number));
        FuzzCheck(SerialPortDirectory::PortNumber(port.name) == port.number);
        previous = port.number;
    }
}

void CheckOverrides(const std::string& text) {
    SerialPortDirectory parsed("", "", false);
    parsed.SetSystemPortsHidden(true);
    parsed.ParseOverrides(text);
    const auto list = parsed.List();
    CheckList(list);
    for (const auto& port : list) {
        FuzzCheck(!port.devicePath.empty());
        FuzzCheck(parsed.DevicePathFor(port.number) == port.devicePath);
    }
    std::string seen;
    std::optional<SerialPortDirectory> fromEnvironment;
    {
        const ScopedEnvironmentValue variable("KORVAN_SERIAL_PORTS", text);
        seen = variable.Value();
        fromEnvironment.emplace("", "", true);
    }
    fromEnvironment->SetSystemPortsHidden(true);
    SerialPortDirectory fromText("", "", false);
    fromText.SetSystemPortsHidden(true);
    fromText.ParseOverrides(seen);
    const auto a = fromEnvironment->List(), b = fromText.List();
    FuzzCheck(a.size() == b.size());
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        FuzzCheck(a[i].number == b[i].number && a[i].devicePath == b[i].devicePath);
}

// What stands behind a tty entry, from its line's last byte: nothing, a
// device without a driver, or a device with a driver, with a port type of
// 0-2 or no type file.
struct TtyEntry {
    bool device = false, driver = false;
    std::optional<int> type;
    // What the scan takes as a port: a ttyS entry only with a driver and a
    // type other than 0 (unknown port), any other only with a device.
    bool IsPort(const std::string& name) const {
        if (name.rfind("ttyS", 0) == 0)
            return driver && type != 0;
        return device;
    }
};

TtyEntry EntryFor(std::uint8_t last) {
    TtyEntry entry;
    entry.device = last % 3 != 0;
    entry.driver = last % 3 == 2;
    if (last / 3 % 4 != 3)
        entry.type = last / 3 % 4;
    return entry;
}

// The lines that are file names become tty entries.
void CheckSysfsScan(const std::vector<std::string>& names) {
    const fs::path tty = FuzzScratchFolder() / "tty";
    std::error_code ec;
    fs::remove_all(tty, ec);
    fs::create_directories(tty, ec);
    std::map<std::string, TtyEntry> made;
    for (const std::string& name : names) {
        if (made.size() == 16 || made.count(name) || name.empty() || name.size() > 64 || name == "." ||
            name == ".." || name.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
            continue;
        const TtyEntry entry = EntryFor(std::uint8_t(name.back()));
        const fs::path folder = entry.driver   ? tty / name / "device" / "driver"
                                : entry.device ? tty / name / "device"
                                               : tty / name;
        if (!fs::create_directories(folder, ec))
            continue;
        if (entry.type)
            std::ofstream(tty / name / "type") << *entry.type;
        made[name] = entry;
    }
    SerialPortDirectory directory(tty.string(), "/dev", false);
    const auto list = directory.List();
    CheckList(list);
    for (const auto& port : list) {
        const std::string path = port.devicePath;
        FuzzCheck(path.rfind("/dev/tty", 0) == 0);
        const auto entry = made.find(path.substr(5));
        FuzzCheck(entry != made.end() && entry->second.IsPort(entry->first));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> names;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        names.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    CheckScanOrder(text, names);
    CheckOverrides(std::string(text));
    CheckSysfsScan(names);
    return 0;
}
