// A HID report descriptor and a report through every report function. The
// first two bytes give the descriptor's length, the descriptor follows and
// the rest fills the reports. Whatever the descriptor, every call stays
// inside the report it is given, the room the length queries give is the
// room the list calls need, and a list written back reads back.

#include "fuzz/FuzzTarget.h"
#include "platform/sys/hid/HidParsing.h"
#include "platform/sys/hid/HidReportDescriptor.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <span>
#include <vector>

using namespace korvan::sys::hid;

namespace {

void CheckCollections(const HidPreparsedData& data) {
    std::uint32_t count = 0;
    FuzzCheck(hidp::GetLinkCollectionNodes(data, nullptr, count) == HIDP_STATUS_BUFFER_TOO_SMALL);
    std::vector<HIDP_LINK_COLLECTION_NODE> nodes(count);
    FuzzCheck(hidp::GetLinkCollectionNodes(data, nodes.data(), count) == HIDP_STATUS_SUCCESS);
    for (const HIDP_LINK_COLLECTION_NODE& node : nodes) {
        FuzzCheck(node.Parent < count && node.FirstChild < count && node.NextSibling < count);
        FuzzCheck(node.NumberOfChildren < count);
    }
}

// The caps of the control a value call takes for a usage: the first that
// carries it in the report, in the order the caps are listed. The caps are
// asked for with usage 0, which there means "any usage" (while the value
// calls take 0 as a usage like any other), and the usage is matched here.
HIDP_VALUE_CAPS CapsInUse(const HidPreparsedData& data, HIDP_REPORT_TYPE type, const HIDP_VALUE_CAPS& c,
                          USAGE usage, std::uint8_t reportId, std::uint16_t valueCaps) {
    std::vector<HIDP_VALUE_CAPS> all(valueCaps);
    std::uint16_t n = valueCaps;
    hidp::GetSpecificValueCaps(data, type, c.UsagePage, c.LinkCollection, 0, all.data(), n);
    for (std::uint16_t i = 0; i < n; ++i)
        if (all[i].ReportID == reportId && usage >= all[i].Range.UsageMin && usage <= all[i].Range.UsageMax)
            return all[i];
    FuzzCheck(false);
    return c;
}

// Every value the caps name, read and written in one report.
void ExerciseValues(const HidPreparsedData& data, HIDP_REPORT_TYPE type, std::uint16_t valueCaps,
                    std::vector<std::uint8_t>& report) {
    std::vector<HIDP_VALUE_CAPS> caps(valueCaps);
    std::uint16_t n = valueCaps;
    const NTSTATUS listed = hidp::GetSpecificValueCaps(data, type, 0, 0, 0, caps.data(), n);
    FuzzCheck(valueCaps == 0 || listed == HIDP_STATUS_SUCCESS);
    FuzzCheck(n == valueCaps);
    const auto length = std::uint32_t(report.size());
    for (const HIDP_VALUE_CAPS& c : caps) {
        const USAGE usage = c.IsRange ? c.Range.UsageMax : c.NotRange.Usage;
        std::uint32_t value = 0;
        if (hidp::GetUsageValue(data, type, c.UsagePage, c.LinkCollection, usage, value, report.data(),
                                length) == HIDP_STATUS_SUCCESS) {
            FuzzCheck(hidp::SetUsageValue(data, type, c.UsagePage, c.LinkCollection, usage, value,
                                          report.data(), length) == HIDP_STATUS_SUCCESS);
            std::uint32_t again = ~value;
            hidp::GetUsageValue(data, type, c.UsagePage, c.LinkCollection, usage, again, report.data(),
                                length);
            FuzzCheck(again == value);
        }
        std::int32_t scaled = 0;
        if (hidp::GetScaledUsageValue(data, type, c.UsagePage, c.LinkCollection, usage, scaled, report.data(),
                                      length) == HIDP_STATUS_SUCCESS) {
            const HIDP_VALUE_CAPS used = CapsInUse(data, type, c, usage, report[0], valueCaps);
            FuzzCheck(scaled >= used.PhysicalMin && scaled <= used.PhysicalMax);
            hidp::SetScaledUsageValue(data, type, c.UsagePage, c.LinkCollection, usage, scaled, report.data(),
                                      length);
        }
        const std::uint32_t bytes = (std::uint32_t(c.BitSize) * c.ReportCount + 7) / 8;
        std::vector<std::uint8_t> array(std::max<std::uint32_t>(bytes, 1));
        const auto room = std::uint16_t(std::min<std::size_t>(array.size(), 0xFFFF));
        if (hidp::GetUsageValueArray(data, type, c.UsagePage, c.LinkCollection, usage, array.data(), room,
                                     report.data(), length) == HIDP_STATUS_SUCCESS)
            FuzzCheck(hidp::SetUsageValueArray(data, type, c.UsagePage, c.LinkCollection, usage, array.data(),
                                               room, report.data(), length) == HIDP_STATUS_SUCCESS);
    }
}

// The buttons that are on, in the room MaxUsageListLength gives, pressed
// again and released.
void ExerciseButtons(const HidPreparsedData& data, HIDP_REPORT_TYPE type, std::uint16_t buttonCaps,
                     std::vector<std::uint8_t>& report) {
    std::vector<HIDP_BUTTON_CAPS> caps(buttonCaps);
    std::uint16_t n = buttonCaps;
    hidp::GetSpecificButtonCaps(data, type, 0, 0, 0, caps.data(), n);
    FuzzCheck(n == buttonCaps);
    const auto length = std::uint32_t(report.size());
    const std::uint32_t room = hidp::MaxUsageListLength(data, type, 0);
    std::vector<USAGE_AND_PAGE> both(room);
    std::uint32_t count = room;
    const NTSTATUS got = hidp::GetUsagesEx(data, type, 0, both.data(), count, report.data(), length);
    FuzzCheck(got != HIDP_STATUS_BUFFER_TOO_SMALL);
    if (got != HIDP_STATUS_SUCCESS)
        return;
    FuzzCheck(count <= room);
    for (const HIDP_BUTTON_CAPS& c : caps) {
        std::vector<USAGE> usages(
            std::max<std::uint32_t>(hidp::MaxUsageListLength(data, type, c.UsagePage), 1));
        std::uint32_t on = std::uint32_t(usages.size());
        FuzzCheck(hidp::GetUsages(data, type, c.UsagePage, 0, usages.data(), on, report.data(), length) ==
                  HIDP_STATUS_SUCCESS);
        std::uint32_t done = on;
        hidp::SetUsages(data, type, c.UsagePage, 0, usages.data(), done, report.data(), length);
        done = on;
        hidp::UnsetUsages(data, type, c.UsagePage, 0, usages.data(), done, report.data(), length);
        FuzzCheck(done <= on);
    }
}

// The data list in the room MaxDataListLength gives, written into a clean
// report of the same ID.
void ExerciseDataList(const HidPreparsedData& data, HIDP_REPORT_TYPE type,
                      std::vector<std::uint8_t>& report) {
    const auto length = std::uint32_t(report.size());
    const std::uint32_t room = hidp::MaxDataListLength(data, type);
    std::vector<HIDP_DATA> list(std::max<std::uint32_t>(room, 1));
    std::uint32_t n = room;
    const NTSTATUS got = hidp::GetData(data, type, list.data(), n, report.data(), length);
    FuzzCheck(got != HIDP_STATUS_BUFFER_TOO_SMALL);
    if (got != HIDP_STATUS_SUCCESS)
        return;
    FuzzCheck(n <= room);
    std::vector<std::uint8_t> clean(report.size());
    FuzzCheck(hidp::InitializeReportForID(data, type, report[0], clean.data(), length) ==
              HIDP_STATUS_SUCCESS);
    std::uint32_t written = n;
    hidp::SetData(data, type, list.data(), written, clean.data(), length);
    FuzzCheck(written <= n);
    for (std::uint32_t i = 0; i < n; ++i) {
        HIDP_EXTENDED_ATTRIBUTES attributes;
        std::uint32_t size = sizeof attributes;
        FuzzCheck(hidp::GetExtendedAttributes(data, type, list[i].DataIndex, &attributes, size) ==
                  HIDP_STATUS_SUCCESS);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::size_t descriptorSize = std::min<std::size_t>(data[0] | data[1] << 8, size - 2);
    const std::span<const std::uint8_t> descriptor(data + 2, descriptorSize);
    const std::span<const std::uint8_t> fill =
        std::span<const std::uint8_t>(data, size).subspan(2 + descriptorSize);
    const auto parsed = ParseReportDescriptor(descriptor.data(), descriptor.size());
    if (!parsed)
        return 0;
    const HidPreparsedData& hid = *parsed;
    HIDP_CAPS caps;
    FuzzCheck(hidp::GetCaps(hid, caps) == HIDP_STATUS_SUCCESS);
    CheckCollections(hid);
    const std::uint16_t buttons[] = {caps.NumberInputButtonCaps, caps.NumberOutputButtonCaps,
                                     caps.NumberFeatureButtonCaps};
    const std::uint16_t values[] = {caps.NumberInputValueCaps, caps.NumberOutputValueCaps,
                                    caps.NumberFeatureValueCaps};
    std::size_t at = 0;
    for (HIDP_REPORT_TYPE type : {HidP_Input, HidP_Output, HidP_Feature}) {
        const std::uint16_t length = hid.reportByteLength[type];
        if (length == 0)
            continue;
        // The report's bytes come from the input, its ID is one the
        // descriptor declares (or the input's, when it declares none).
        std::vector<std::uint8_t> report(length, 0);
        for (std::size_t i = 0; i < length && at < fill.size(); ++i)
            report[i] = fill[at++];
        const std::set<std::uint8_t>& ids = hid.reportIds[type];
        if (!ids.empty() && !ids.count(report[0]))
            report[0] = *std::next(ids.begin(), report[0] % ids.size());
        // A report one byte short or long is refused by every call.
        std::vector<std::uint8_t> longer(report);
        longer.push_back(0);
        std::uint32_t none = 0;
        FuzzCheck(hidp::GetData(hid, type, nullptr, none, longer.data(), length + 1u) ==
                  HIDP_STATUS_INVALID_REPORT_LENGTH);
        FuzzCheck(hidp::GetUsagesEx(hid, type, 0, nullptr, none, report.data(), length - 1u) ==
                  HIDP_STATUS_INVALID_REPORT_LENGTH);
        ExerciseValues(hid, type, values[type], report);
        ExerciseButtons(hid, type, buttons[type], report);
        ExerciseDataList(hid, type, report);
    }
    return 0;
}
