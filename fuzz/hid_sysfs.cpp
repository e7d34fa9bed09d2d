// A hidraw node's sysfs files as the kernel could leave them: the input,
// cut at its zero bytes, gives the HID device's uevent (with HID_ID), the
// USB device's manufacturer, product, serial and release files, the HID
// device's folder name, then (when the input goes on that far) the USB
// device's busnum and devnum, the node's name and the HID device's report
// descriptor. The node is read, described and opened for identification
// through the Linux backend; every string it hands out is well-formed
// UTF-16, a node it reads names itself, and a descriptor it hands out is
// the file's.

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

// The last field takes the rest of the input, zero bytes included: a report
// descriptor has them.
enum Field {
    kUevent,
    kManufacturer,
    kProduct,
    kSerial,
    kRelease,
    kFolder,
    kBusnum,
    kDevnum,
    kNode,
    kDescriptor
};
constexpr std::size_t kFieldCount = kDescriptor + 1;

// The fields the input gives; the ones past its end are missing.
std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> out;
    while (out.size() + 1 < kFieldCount) {
        const std::size_t zero = text.find('\0');
        if (zero == std::string_view::npos)
            break;
        out.push_back(text.substr(0, zero));
        text.remove_prefix(zero + 1);
    }
    out.push_back(text);
    return out;
}

void Write(const fs::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary).write(text.data(), std::streamsize(text.size()));
}

// A file name the file system takes, or the kernel's usual one.
std::string FileName(std::string_view name, const char* usual) {
    if (name.empty() || name.size() > 200 || name == "." || name == ".." ||
        name.find('/') != std::string_view::npos)
        return usual;
    return std::string(name);
}

void CheckText(const std::u16string& text) {
    // Once converted, the text goes back and forth unchanged: no lone
    // surrogate or cut sequence is handed out.
    FuzzCheck(Utf8ToUtf16(Utf16ToUtf8(text)) == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto fields = Fields(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::size_t given = fields.size();
    fields.resize(kFieldCount);
    const fs::path sys = FuzzScratchFolder() / "sys", dev = FuzzScratchFolder() / "dev";
    std::error_code ec;
    fs::remove_all(sys, ec);
    const fs::path usb = sys / "devices/usb1/1-2";
    const fs::path hid = usb / "1-2:1.0" / FileName(fields[kFolder], "0003:0168:0821.0001");
    const std::string name = FileName(fields[kNode], "hidraw0");
    const fs::path node = hid / "hidraw" / name;
    fs::create_directories(node, ec);
    fs::create_directories(sys / "class/hidraw", ec);
    fs::create_directories(dev, ec);
    if (ec)
        return 0;
    Write(usb / "idVendor", "0168\n");
    Write(usb / "1-2:1.0/bInterfaceNumber", "00\n");
    Write(hid / "uevent", fields[kUevent]);
    Write(usb / "manufacturer", fields[kManufacturer]);
    Write(usb / "product", fields[kProduct]);
    Write(usb / "serial", fields[kSerial]);
    Write(usb / "bcdDevice", fields[kRelease]);
    // Files the kernel may leave out are written only when the input names them.
    if (given > kBusnum)
        Write(usb / "busnum", fields[kBusnum]);
    if (given > kDevnum)
        Write(usb / "devnum", fields[kDevnum]);
    if (given > kDescriptor)
        Write(hid / "report_descriptor", fields[kDescriptor]);
    fs::create_directory_symlink("../..", node / "device", ec);
    fs::create_directory_symlink(fs::relative(node, sys / "class/hidraw"), sys / "class/hidraw" / name, ec);

    const auto read = hid::ReadHidrawNode(sys, name);
    if (read) {
        FuzzCheck(read->name == name);
        const hid::HidInterfaceInfo info = hid::DescribeNode(*read, dev);
        FuzzCheck(info.devicePath == (dev / name).string());
        (void)hid::NodeVersion(*read);
    }
    hid::LinuxHidBackend backend(sys, dev);
    const auto found = backend.EnumerateInterfaces();
    FuzzCheck(found && found->size() == (read ? 1u : 0u));
    const auto handle = backend.Open((dev / name).string(), hid::HidAccess::Identify);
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
    // Identified without opening the node, the handle has only the file.
    std::vector<std::uint8_t> descriptor;
    FuzzCheck(handle->GetReportDescriptor(descriptor) == (given > kDescriptor));
    if (given > kDescriptor)
        FuzzCheck(std::string_view(reinterpret_cast<const char*>(descriptor.data()), descriptor.size()) ==
                  fields[kDescriptor]);
    return 0;
}
