// A hidraw node's sysfs files as the kernel could leave them: the input,
// cut at its zero bytes, gives the HID device's uevent (with HID_ID), the
// USB device's manufacturer, product, serial and release files, and the
// HID device's folder name. The node is read, described and opened for
// identification through the Linux backend; every string it hands out is
// well-formed UTF-16, and a node it reads names itself.

#include "fuzz/FuzzTarget.h"
#include "fuzz/ScratchFolder.h"
#include "platform/sys/Utf16Text.h"
#include "platform/sys/hid/HidSysfs.h"
#include "platform/sys/hid/LinuxHidBackend.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;
using namespace korvan::sys;

namespace {

std::vector<std::string_view> Fields(std::string_view text, std::size_t count) {
    std::vector<std::string_view> out;
    while (out.size() + 1 < count) {
        const std::size_t zero = text.find('\0');
        if (zero == std::string_view::npos)
            break;
        out.push_back(text.substr(0, zero));
        text.remove_prefix(zero + 1);
    }
    out.push_back(text);
    out.resize(count);
    return out;
}

void Write(const fs::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary).write(text.data(), std::streamsize(text.size()));
}

// A folder name the file system takes, or the kernel's usual one.
std::string FolderName(std::string_view name) {
    if (name.empty() || name.size() > 200 || name == "." || name == ".." ||
        name.find('/') != std::string_view::npos)
        return "0003:0168:0821.0001";
    return std::string(name);
}

void CheckText(const std::u16string& text) {
    // Once converted, the text goes back and forth unchanged: no lone
    // surrogate or cut sequence is handed out.
    FuzzCheck(Utf8ToUtf16(Utf16ToUtf8(text)) == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = Fields(std::string_view(reinterpret_cast<const char*>(data), size), 6);
    const fs::path sys = FuzzScratchFolder() / "sys", dev = FuzzScratchFolder() / "dev";
    std::error_code ec;
    fs::remove_all(sys, ec);
    const fs::path usb = sys / "devices/usb1/1-2";
    const fs::path hid = usb / "1-2:1.0" / FolderName(fields[5]);
    const fs::path node = hid / "hidraw/hidraw0";
    fs::create_directories(node, ec);
    fs::create_directories(sys / "class/hidraw", ec);
    fs::create_directories(dev, ec);
    if (ec)
        return 0;
    Write(usb / "idVendor", "0168\n");
    Write(usb / "1-2:1.0/bInterfaceNumber", "00\n");
    Write(hid / "uevent", fields[0]);
    Write(usb / "manufacturer", fields[1]);
    Write(usb / "product", fields[2]);
    Write(usb / "serial", fields[3]);
    Write(usb / "bcdDevice", fields[4]);
    fs::create_directory_symlink("../..", node / "device", ec);
    fs::create_directory_symlink(fs::relative(node, sys / "class/hidraw"), sys / "class/hidraw/hidraw0", ec);

    const auto read = hid::ReadHidrawNode(sys, "hidraw0");
    if (read) {
        FuzzCheck(read->name == "hidraw0" && read->minor == 0);
        const hid::HidInterfaceInfo info = hid::DescribeNode(*read, dev);
        FuzzCheck(info.devicePath == (dev / "hidraw0").string());
        (void)hid::NodeVersion(*read);
    }
    hid::LinuxHidBackend backend(sys, dev);
    const auto found = backend.EnumerateInterfaces();
    FuzzCheck(found && found->size() == (read ? 1u : 0u));
    const auto handle = backend.Open((dev / "hidraw0").string(), hid::HidAccess::Identify);
    FuzzCheck(bool(handle) == bool(read));
    if (!handle)
        return 0;
    HIDD_ATTRIBUTES attributes;
    FuzzCheck(handle->GetAttributes(attributes));
    FuzzCheck(attributes.VendorID == read->vendor && attributes.ProductID == read->product);
    std::u16string text;
    if (handle->GetManufacturerString(text))
        CheckText(text);
    if (handle->GetProductString(text))
        CheckText(text);
    if (handle->GetSerialNumberString(text))
        CheckText(text);
    if (handle->GetIndexedString(0, text))
        FuzzCheck(text.size() == 1);
    return 0;
}
