/*
 * Answers HidP-style queries against a HidPreparsedData: its controls, link collections, per-type
 * report lengths, report IDs and data-index counts. A report is a byte buffer whose byte 0 holds
 * the report ID, and every field sits at a bit position after it, packed least significant bit
 * first; ReadBits and WriteBits move those bits. Report calls first pass CheckReport, then find
 * the control through FindUsage or FindValue, where a match also needs the control's report ID to
 * equal report[0]. GetUsages, GetUsagesEx and GetData count every match and fill the caller's
 * buffer as far as it goes. They return the total, with HIDP_STATUS_BUFFER_TOO_SMALL when it does
 * not fit.
 */
#include "platform/sys/hid/HidParsing.h"

#include <algorithm>
#include <map>
#include <set>
#include <type_traits>
#include <vector>

namespace korvan::sys::hid::hidp {
namespace {

// Adding it to bitOffset means offset 0 is bit 0 of report[1].
constexpr std::uint32_t kIdBits = 8; // the report-ID byte ahead of every field

// The type is then used as an index into the per-type tables, so only these three pass.
bool ValidType(HIDP_REPORT_TYPE type) {
    return type == HidP_Input || type == HidP_Output || type == HidP_Feature;
}

NTSTATUS CheckReport(const HidPreparsedData& data, HIDP_REPORT_TYPE type, const std::uint8_t* report,
                     std::uint32_t reportLength) {
    if (!ValidType(type))
        return HIDP_STATUS_INVALID_REPORT_TYPE;
    const std::uint16_t expected = data.reportByteLength[type];
    // The length must match exactly, so a type with no reports (length 0) refuses every buffer.
    // Passing here also makes report[0] readable.
    if (report == nullptr || expected == 0 || reportLength != expected)
        return HIDP_STATUS_INVALID_REPORT_LENGTH;
    return HIDP_STATUS_SUCCESS;
}

// Bit i of the result comes from report bit bit + i, low bits first. For example, bit 10 with size
// 3 takes bits 2 to 4 of report[1].
std::uint32_t ReadBits(const std::uint8_t* report, std::uint32_t bit, std::uint16_t size) {
    std::uint32_t v = 0;
    for (std::uint16_t i = 0; i < size; ++i, ++bit)
        if (report[bit / 8] & (1u << (bit % 8)))
            v |= 1u << i;
    return v;
}

// Each bit is set or cleared on its own, so neighbouring fields that share a byte keep their bits.
// Bits of v above size are not written.
void WriteBits(std::uint8_t* report, std::uint32_t bit, std::uint16_t size, std::uint32_t v) {
    for (std::uint16_t i = 0; i < size; ++i, ++bit) {
        const std::uint8_t mask = std::uint8_t(1u << (bit % 8));
        if (v & (1u << i))
            report[bit / 8] |= mask;
        else
            report[bit / 8] &= std::uint8_t(~mask);
    }
}

std::uint32_t FieldBit(const HidControl& c, std::uint32_t field) {
    // Example: bitOffset 4, bitSize 8 and field 2 give 8 + 4 + 16 = 28, which is bit 4 of
    // report[3].
    return kIdBits + c.bitOffset + field * c.bitSize;
}

std::int64_t SignExtend(std::uint32_t raw, std::uint16_t size) {
    // Sizes 0 and 32 have no bit to extend from, so the raw bits are read as a 32-bit signed
    // value.
    if (size == 0 || size >= 32)
        return std::int32_t(raw);
    const std::uint32_t sign = 1u << (size - 1);
    // Example with size 4: raw 14 (1110) gives (14 ^ 8) - 8 = -2, and raw 6 gives (6 ^ 8) - 8 = 6.
    return std::int64_t(std::int32_t((raw ^ sign) - sign));
}

std::uint32_t Mask(std::uint16_t size) {
    // Size 32 is handled apart because 1u << 32 is undefined; size 5 gives 0x1F.
    return size >= 32 ? 0xFFFFFFFFu : (1u << size) - 1;
}

// The value a field holds, signed when the control's logical extent is.
std::int64_t FieldValue(const HidControl& c, const std::uint8_t* report, std::uint32_t field) {
    const std::uint32_t raw = ReadBits(report, FieldBit(c, field), c.bitSize);
    // Only a negative logical minimum makes the field signed; raw 0xFF of 8 bits then reads -1,
    // and 255 otherwise.
    return c.logicalMin < 0 ? SignExtend(raw, c.bitSize) : std::int64_t(raw);
}

// The usage an array field's value selects in this entry, 0 for none (usage
// 0 is the "nothing pressed" entry of array items).
USAGE ArrayUsage(const HidControl& c, std::int64_t value) {
    // Example: with arrayValueMin 1 and usages 0x04 to 0x1D, value 1 gives 0x04 and 26 gives 0x1D,
    // while 0 and 27 give 0.
    if (value < c.arrayValueMin || value > c.arrayValueMin + (c.usageMax - c.usageMin))
        return 0;
    return USAGE(c.usageMin + (value - c.arrayValueMin));
}

bool Matches(const HidControl& c, HIDP_REPORT_TYPE type, USAGE page, std::uint16_t linkCollection) {
    // A page or link collection of 0 matches any, so collection 0 cannot be asked for on its own.
    return c.reportType == type && (page == 0 || c.usagePage == page) &&
           (linkCollection == 0 || c.linkCollection == linkCollection);
}

template <class Caps> void FillCommon(const HidPreparsedData& data, const HidControl& c, Caps& caps) {
    caps.UsagePage = c.usagePage;
    caps.ReportID = c.reportId;
    caps.BitField = c.bitField;
    caps.LinkCollection = c.linkCollection;
    // A link collection index past the table leaves the link usage fields at zero.
    if (c.linkCollection < data.collections.size()) {
        caps.LinkUsage = data.collections[c.linkCollection].LinkUsage;
        caps.LinkUsagePage = data.collections[c.linkCollection].LinkUsagePage;
    }
    caps.IsRange = c.isRange;
    caps.IsStringRange = c.isStringRange;
    caps.IsDesignatorRange = c.isDesignatorRange;
    caps.IsAbsolute = c.isAbsolute;
    // Both the range and the single-usage views are filled, the latter from each minimum, whatever
    // IsRange says.
    caps.Range = {c.usageMin,      c.usageMax,      c.stringMin,    c.stringMax,
                  c.designatorMin, c.designatorMax, c.dataIndexMin, c.dataIndexMax};
    caps.NotRange = {c.usageMin, c.stringMin, c.designatorMin, c.dataIndexMin};
}

template <class Caps>
NTSTATUS SpecificCaps(const HidPreparsedData& data, HIDP_REPORT_TYPE type, USAGE page, std::uint16_t lc,
                      USAGE usage, bool buttons, Caps* out, std::uint16_t& length) {
    if (!ValidType(type))
        return HIDP_STATUS_INVALID_REPORT_TYPE;
    // found counts every match, and copied counts only those that fit in out; with out null
    // nothing is copied. A usage of 0 matches every usage.
    std::uint16_t found = 0, copied = 0;
    for (const HidControl& c : data.controls) {
        if (c.isButton != buttons || !Matches(c, type, page, lc) || (usage != 0 && !c.HasUsage(usage)))
            continue;
        ++found;
        if (out != nullptr && copied < length) {
            Caps caps{};
            FillCommon(data, c, caps);
            // Only value caps have these members, so the branch is chosen at compile time and
            // drops out for the button caps type.
            if constexpr (std::is_same_v<Caps, HIDP_VALUE_CAPS>) {
                caps.HasNull = c.hasNull;
                caps.BitSize = c.bitSize;
                caps.ReportCount = c.reportCount;
                caps.UnitsExp = c.unitsExp;
                caps.Units = c.units;
                caps.LogicalMin = c.logicalMin;
                caps.LogicalMax = c.logicalMax;
                caps.PhysicalMin = c.physicalMin;
                caps.PhysicalMax = c.physicalMax;
            }
            out[copied++] = caps;
        }
    }
    if (found == 0) {
        length = 0;
        return HIDP_STATUS_USAGE_NOT_FOUND;
    }
    // length returns the count copied; BUFFER_TOO_SMALL marks that some matches were left out.
    const bool fits = copied == found;
    length = copied;
    return fits ? HIDP_STATUS_SUCCESS : HIDP_STATUS_BUFFER_TOO_SMALL;
}

// Finds the control that carries a usage in the report named by byte 0.
struct Found {
    const HidControl* control = nullptr;
    // Stays USAGE_NOT_FOUND unless the usage exists, but only in reports with other IDs.
    NTSTATUS status = HIDP_STATUS_USAGE_NOT_FOUND;
};

Found FindUsage(const HidPreparsedData& data, HIDP_REPORT_TYPE type, USAGE page, std::uint16_t lc,
                USAGE usage, bool button, std::uint8_t reportId) {
    Found f;
    // The first control in data.controls order that has the usage and the right report ID wins. A
    // control under another report ID only changes the status, and the search goes on.
    for (const HidControl& c : data.controls) {
        if (c.isButton != button || !Matches(c, type, page, lc) || !c.HasUsage(usage))
            continue;
        if (c.reportId != reportId) {
            f.status = HIDP_STATUS_INCOMPATIBLE_REPORT_ID;
            continue;
        }
        return {&c, HIDP_STATUS_SUCCESS};
    }
    return f;
}

// The field of a value control that carries a usage.
std::uint32_t ValueField(const HidControl& c, USAGE usage) {
    // A usage past the last field clamps to that field: usageMin 0x30 with reportCount 2 puts
    // usage 0x32 in field 1.
    return std::min<std::uint32_t>(usage - c.usageMin, c.reportCount - 1u);
}

// Visits every button of the report that is on.
template <class Visit>
void ForEachOnButton(const HidPreparsedData& data, HIDP_REPORT_TYPE type, USAGE page, std::uint16_t lc,
                     const std::uint8_t* report, Visit&& visit) {
    for (const HidControl& c : data.controls) {
        // Value controls are skipped, as are controls whose report ID differs from report[0].
        if (!c.isButton || !Matches(c, type, page, lc) || c.reportId != report[0])
            continue;
        for (std::uint32_t f = 0; f < c.reportCount; ++f) {
            // Every entry of an array item reads the same fields and, through ArrayUsage, reports
            // only the values inside its own range.
            if (c.isArray) {
                const USAGE u = ArrayUsage(c, FieldValue(c, report, f));
                if (u != 0)
                    visit(c, u);
            } else if (ReadBits(report, FieldBit(c, f), 1)) {
                // Variable buttons hold one bit per field; a field past the usage range is
                // reported as usageMax.
                visit(c, USAGE(std::min<std::uint32_t>(c.usageMin + f, c.usageMax)));
            }
        }
    }
}

// Whether an array field's value selects a usage of any entry of its item.
bool ArrayFieldUsed(const HidPreparsedData& data, const HidControl& c, std::int64_t value) {
    // A field counts as free when no entry of the same group maps its value to a usage, for
    // example value 0 when arrayValueMin is 1.
    for (const HidControl& other : data.controls)
        if (other.group == c.group && ArrayUsage(other, value) != 0)
            return true;
    return false;
}

// Turns one button on or off. Array buttons take a free field when turned
// on and give theirs back when turned off.
NTSTATUS SetButton(const HidPreparsedData& data, const HidControl& c, USAGE usage, bool on,
                   std::uint8_t* report) {
    if (!c.isArray) {
        // Variable buttons map a usage to a field as ValueField does. Turning off a button that is
        // already off returns BUTTON_NOT_PRESSED and leaves the report unchanged.
        const std::uint32_t f = std::min<std::uint32_t>(usage - c.usageMin, c.reportCount - 1u);
        if (!on && !ReadBits(report, FieldBit(c, f), 1))
            return HIDP_STATUS_BUTTON_NOT_PRESSED;
        WriteBits(report, FieldBit(c, f), 1, on ? 1 : 0);
        return HIDP_STATUS_SUCCESS;
    }
    // This is the field value that selects the usage: with arrayValueMin 1 and usageMin 0x04,
    // usage 0x06 gives 3.
    const std::int64_t value = c.arrayValueMin + (usage - c.usageMin);
    for (std::uint32_t f = 0; f < c.reportCount; ++f)
        if (FieldValue(c, report, f) == value) {
            if (!on)
                WriteBits(report, FieldBit(c, f), c.bitSize, 0);
            return HIDP_STATUS_SUCCESS;
        }
    if (!on)
        return HIDP_STATUS_BUTTON_NOT_PRESSED;
    // Turning a button on takes the first free field. When all fields are in use the call fails
    // with BUFFER_TOO_SMALL.
    for (std::uint32_t f = 0; f < c.reportCount; ++f)
        if (!ArrayFieldUsed(data, c, FieldValue(c, report, f))) {
            WriteBits(report, FieldBit(c, f), c.bitSize, std::uint32_t(value) & Mask(c.bitSize));
            return HIDP_STATUS_SUCCESS;
        }
    return HIDP_STATUS_BUFFER_TOO_SMALL;
}

NTSTATUS ChangeUsages(const HidPreparsedData& data, HIDP_REPORT_TYPE type, USAGE page, std::uint16_t lc,
                      const USAGE* usages, std::uint32_t& length, std::uint8_t* report,
                      std::uint32_t reportLength, bool on) {
    if (NTSTATUS s = CheckReport(data, type, report, reportLength); s != HIDP_STATUS_SUCCESS)
        return s;
    // Usage 0 entries are skipped. On the first failure, length becomes the index of the failing
    // usage, and the changes made before it stay in the report.
    for (std::uint32_t i = 0; i < length; ++i) {
        if (usages[i] == 0)
            continue;
        const Found f = FindUsage(data, type, page, lc, usages[i], true, report[0]);
        NTSTATUS s = f.control ? SetButton(data, *f.control, usages[i], on, report) : f.status;
        if (s != HIDP_STATUS_SUCCESS) {
            length = i;
            return s;
        }
    }
    return HIDP_STATUS_SUCCESS;
}

// offset * span / range, with a product past 64 bits: both spans may be
// the whole 32-bit range. The result lies within span.
std::int64_t Rescale(std::int64_t offset, std::int64_t span, std::int64_t range) {
    // Truncates toward zero: offset 128, span 1000 and range 255 give 128000 / 255 = 501.
    return std::int64_t(static_cast<__int128>(offset) * span / range);
}

bool BadExtents(const HidControl& c) {
    // Equal extents would leave Rescale a zero range to divide by.
    return c.logicalMin >= c.logicalMax || c.physicalMin >= c.physicalMax;
}

// What a value call needs of the control: one value per usage, one that is
// also scaled (which takes sound logical and physical extents), or a whole
// value array.
enum class ValueKind { kPlain, kScaled, kArray };

NTSTATUS FindValue(const HidPreparsedData& data, HIDP_REPORT_TYPE type, USAGE page, std::uint16_t lc,
                   USAGE usage, const std::uint8_t* report, std::uint32_t reportLength, ValueKind kind,
                   const HidControl*& control) {
    if (NTSTATUS s = CheckReport(data, type, report, reportLength); s != HIDP_STATUS_SUCCESS)
        return s;
    const Found f = FindUsage(data, type, page, lc, usage, false, report[0]);
    // control is set before the later checks run, so it may be non-null when the call fails.
    control = f.control;
    if (f.status != HIDP_STATUS_SUCCESS)
        return f.status;
    const bool array = kind == ValueKind::kArray;
    // A value array must be read with the array calls, and every other value with the single-value
    // calls.
    if (control->IsValueArray() != array)
        return array ? HIDP_STATUS_NOT_VALUE_ARRAY : HIDP_STATUS_IS_VALUE_ARRAY;
    if (kind == ValueKind::kScaled && BadExtents(*control))
        return HIDP_STATUS_BAD_LOG_PHY_VALUES;
    return HIDP_STATUS_SUCCESS;
}

} // namespace

NTSTATUS GetCaps(const HidPreparsedData& data, HIDP_CAPS& caps) {
    caps = HIDP_CAPS{};
    // The first link collection is the top one; without any, usage and page stay 0.
    const HIDP_LINK_COLLECTION_NODE top =
        data.collections.empty() ? HIDP_LINK_COLLECTION_NODE{} : data.collections.front();
    caps.Usage = top.LinkUsage;
    caps.UsagePage = top.LinkUsagePage;
    caps.InputReportByteLength = data.reportByteLength[HidP_Input];
    caps.OutputReportByteLength = data.reportByteLength[HidP_Output];
    caps.FeatureReportByteLength = data.reportByteLength[HidP_Feature];
    caps.NumberLinkCollectionNodes = std::uint16_t(data.collections.size());
    std::uint16_t buttons[3] = {}, values[3] = {};
    for (const HidControl& c : data.controls)
        ++(c.isButton ? buttons : values)[c.reportType];
    caps.NumberInputButtonCaps = buttons[HidP_Input];
    caps.NumberInputValueCaps = values[HidP_Input];
    caps.NumberInputDataIndices = data.dataIndexCount[HidP_Input];
    caps.NumberOutputButtonCaps = buttons[HidP_Output];
    caps.NumberOutputValueCaps = values[HidP_Output];
    caps.NumberOutputDataIndices = data.dataIndexCount[HidP_Output];
    caps.NumberFeatureButtonCaps = buttons[HidP_Feature];
    caps.NumberFeatureValueCaps = values[HidP_Feature];
    caps.NumberFeatureDataIndices = data.dataIndexCount[HidP_Feature];
    return HIDP_STATUS_SUCCESS;
}

NTSTATUS GetLinkCollectionNodes(const HidPreparsedData& data, HIDP_LINK_COLLECTION_NODE* nodes,
                                std::uint32_t& length) {
    const auto count = std::uint32_t(data.collections.size());
    // A short or missing buffer gets the needed count back, and nothing is copied.
    if (nodes == nullptr || length < count) {
        length = count;
        return HIDP_STATUS_BUFFER_TOO_SMALL;
    }
    std::copy(data.collections.begin(), data.collections.end(), nodes);
    length = count;
    return HIDP_STATUS_SUCCESS;
}

NTSTATUS GetSpecificButtonCaps(const HidPreparsedData& data, HIDP_REPORT_TYPE type, USAGE usagePage,
                               std::uint16_t linkCollection, USAGE usage, HIDP_BUTTON_CAPS* caps,
                               std::uint16_t& length) {
    return SpecificCaps(data, type, usagePage, linkCollection, usage, true, caps, length);
}

NTSTATUS GetSpecificValueCaps(const HidPreparsedData& data, HIDP_REPORT_TYPE type, USAGE usagePage,
                              std::uint16_t linkCollection, USAGE usage, HIDP_VALUE_CAPS* caps,
                              std::uint16_t& length) {
    return SpecificCaps(data, type, usagePage, linkCollection, usage, false, caps, length);
}

std::uint32_t MaxDataListLength(const HidPreparsedData& data, HIDP_REPORT_TYPE type) {
    if (!ValidType(type))
        return 0;
    // GetData lists one report: every field of a button item can be on
    // (an array's fields can all hold the same key, whatever its count of
    // data indices), and each value field with a data index of its own.
    std::map<std::uint8_t, std::uint32_t> perReport;
    std::set<std::uint32_t> arraysCounted;
    for (const HidControl& c : data.controls) {
        if (c.reportType != type)
            continue;
        std::uint32_t fields = 0;
        // An array item's fields are counted once for its whole group. A value item adds one per
        // field, up to its number of data indices, and value arrays add nothing.
        if (c.isButton)
            fields = !c.isArray || arraysCounted.insert(c.group).second ? c.reportCount : 0;
        else if (!c.IsValueArray())
            fields =
                std::min<std::uint32_t>(c.reportCount, std::uint32_t(c.dataIndexMax - c.dataIndexMin) + 1);
        // Counts are kept per report ID because GetData reads one report. For example, 8 variable
        // buttons and a 2-field value with indices 10 to 11 under ID 1 give 10.
        perReport[c.reportId] += fields;
    }
    // The result is never below the type's count of data indices.
    std::uint32_t most = data.dataIndexCount[type];
    for (const auto& [id, count] : perReport)
        most = std::max(most, count);
    return most;
}

std::uint32_t MaxUsageListLength(const HidPreparsedData& data, HIDP_REPORT_TYPE type, USAGE usagePage) {
    std::uint32_t n = 0;
    std::vector<std::uint32_t> arraysCounted;
    // Sums over all reports of the type, not per report, and filters by page only. An array item's
    // fields count once per group.
    for (const HidControl& c : data.controls) {
        if (!c.isButton || !Matches(c, type, usagePage, 0))
            continue;
        if (c.isArray) { // the item's fields are shared by its entries
            if (std::find(arraysCounted.begin(), arraysCounted.end(), c.group) != arraysCounted.end())
                continue;
            arraysCounted.push_back(c.group);
        }
        n += c.reportCount;
    }
    return n;
}

NTSTATUS GetUsages(const HidPreparsedData& data, HIDP_REPORT_TYPE type, USAGE usagePage,
                   std::uint16_t linkCollection, USAGE* usages, std::uint32_t& length,
                   const std::uint8_t* report, std::uint32_t reportLength) {
    if (NTSTATUS s = CheckReport(data, type, report, reportLength); s != HIDP_STATUS_SUCCESS)
        return s;
    std::uint32_t n = 0;
    // Every button that is on is counted, but only those that fit are stored.
    ForEachOnButton(data, type, usagePage, linkCollection, report, [&](const HidControl&, USAGE u) {
        if (usages != nullptr && n < length)
            usages[n] = u;
        ++n;
    });
    // A call with length 0 thus learns the needed size from BUFFER_TOO_SMALL; when no button is
    // on, it succeeds with 0.
    const bool fits = n <= length;
    length = n;
    return fits ? HIDP_STATUS_SUCCESS : HIDP_STATUS_BUFFER_TOO_SMALL;
}

NTSTATUS GetUsagesEx(const HidPreparsedData& data, HIDP_REPORT_TYPE type, std::uint16_t linkCollection,
                     USAGE_AND_PAGE* usages, std::uint32_t& length, const std::uint8_t* report,
                     std::uint32_t reportLength) {
    if (NTSTATUS s = CheckReport(data, type, report, reportLength); s != HIDP_STATUS_SUCCESS)
        return s;
    std::uint32_t n = 0;
    // Page 0 takes buttons of every page, and each pair carries the page of the control it came
    // from.
    ForEachOnButton(data, type, 0, linkCollection, report, [&](const HidControl& c, USAGE u) {
        if (usages != nullptr && n < length)
            usages[n] = {u, c.usagePage};
        ++n;
    });
    const bool fits = n <= length;
    length = n;
    return fits ? HIDP_STATUS_SUCCESS : HIDP_STATUS_BUFFER_TOO_SMALL;
}

NTSTATUS SetUsages(const HidPreparsedData& data, HIDP_REPORT_TYPE type, USAGE usagePage,
                   std::uint16_t linkCollection, const USAGE* usages, std::uint32_t& length,
                   std::uint8_t* report, std::uint32_t reportLength) {
    return ChangeUsages(data, type, usagePage, linkCollection, usages, length, report, reportLength, true);
}

NTSTATUS UnsetUsages(const HidPreparsedData& data, HIDP_REPORT_TYPE type, USAGE usagePage,
                     std::uint16_t linkCollection, const USAGE* usages, std::uint32_t& length,
                     std::uint8_t* report, std::uint32_t reportLength) {
    return ChangeUsages(data, type, usagePage, linkCollection, usages, length, report, reportLength, false);
}

NTSTATUS GetUsageValue(const HidPreparsedData& data, HIDP_REPORT_TYPE type, USAGE usagePage,
                       std::uint16_t linkCollection, USAGE usage, std::uint32_t& value,
                       const std::uint8_t* report, std::uint32_t reportLength) {
    const HidControl* c = nullptr;
    if (NTSTATUS s = FindValue(data, type, usagePage, linkCollection, usage, report, reportLength,
                               ValueKind::kPlain, c);
        s != HIDP_STATUS_SUCCESS)
        return s;
    // The raw bits come back unsigned, even for a control with a negative logical minimum.
    value = ReadBits(report, FieldBit(*c, ValueField(*c, usage)), c->bitSize);
    return HIDP_STATUS_SUCCESS;
}

NTSTATUS SetUsageValue(const HidPreparsedData& data, HIDP_REPORT_TYPE type, USAGE usagePage,
                       std::uint16_t linkCollection, USAGE usage, std::uint32_t value, std::uint8_t* report,
                       std::uint32_t reportLength) {
    const HidControl* c = nullptr;
    if (NTSTATUS s = FindValue(data, type, usagePage, linkCollection, usage, report, reportLength,
                               ValueKind::kPlain, c);
        s != HIDP_STATUS_SUCCESS)
        return s;
    // Bits above bitSize are dropped, so value 0x1F written to a 4-bit field stores 0xF.
    WriteBits(report, FieldBit(*c, ValueField(*c, usage)), c->bitSize, value & Mask(c->bitSize));
    return HIDP_STATUS_SUCCESS;
}

NTSTATUS GetScaledUsageValue(const HidPreparsedData& data, HIDP_REPORT_TYPE type, USAGE usagePage,
                             std::uint16_t linkCollection, USAGE usage, std::int32_t& value,
                             const std::uint8_t* report, std::uint32_t reportLength) {
    const HidControl* c = nullptr;
    if (NTSTATUS s = FindValue(data, type, usagePage, linkCollection, usage, report, reportLength,
                               ValueKind::kScaled, c);
        s != HIDP_STATUS_SUCCESS)
        return s;
    const std::int64_t v = FieldValue(*c, report, ValueField(*c, usage));
    // A field outside the logical extent fails instead of being scaled.
    if (v < c->logicalMin || v > c->logicalMax)
        return HIDP_STATUS_VALUE_OUT_OF_RANGE;
    const std::int64_t span = std::int64_t(c->physicalMax) - c->physicalMin;
    // Example: with logical -127 to 127 and physical -1000 to 1000, raw 0x81 (8 bits) reads -127,
    // which is offset 0, so the result is -1000.
    value = std::int32_t(c->physicalMin +
                         Rescale(v - c->logicalMin, span, std::int64_t(c->logicalMax) - c->logicalMin));
    return HIDP_STATUS_SUCCESS;
}

NTSTATUS SetScaledUsageValue(const HidPreparsedData& data, HIDP_REPORT_TYPE type, USAGE usagePage,
                             std::uint16_t linkCollection, USAGE usage, std::int32_t value,
                             std::uint8_t* report, std::uint32_t reportLength) {
    const HidControl* c = nullptr;
    if (NTSTATUS s = FindValue(data, type, usagePage, linkCollection, usage, report, reportLength,
                               ValueKind::kScaled, c);
        s != HIDP_STATUS_SUCCESS)
        return s;
    if (value < c->physicalMin || value > c->physicalMax)
        return HIDP_STATUS_VALUE_OUT_OF_RANGE;
    const std::int64_t span = std::int64_t(c->logicalMax) - c->logicalMin;
    // Example with logical 0 to 255 and physical 0 to 1000: 500 gives 500 * 255 / 1000 = 127,
    // which reads back as 498 because both directions truncate.
    const std::int64_t v = c->logicalMin + Rescale(std::int64_t(value) - c->physicalMin, span,
                                                   std::int64_t(c->physicalMax) - c->physicalMin);
    // Masking stores a negative logical value as its low bitSize bits; for example, -2 in 4 bits
    // is stored as 1110.
    WriteBits(report, FieldBit(*c, ValueField(*c, usage)), c->bitSize, std::uint32_t(v) & Mask(c->bitSize));
    return HIDP_STATUS_SUCCESS;
}

NTSTATUS GetUsageValueArray(const HidPreparsedData& data, HIDP_REPORT_TYPE type, USAGE usagePage,
                            std::uint16_t linkCollection, USAGE usage, std::uint8_t* buffer,
                            std::uint16_t byteLength, const std::uint8_t* report,
                            std::uint32_t reportLength) {
    const HidControl* c = nullptr;
    if (NTSTATUS s = FindValue(data, type, usagePage, linkCollection, usage, report, reportLength,
                               ValueKind::kArray, c);
        s != HIDP_STATUS_SUCCESS)
        return s;
    // The array's fields lie back to back from field 0, so bitSize 12 with reportCount 3 is 36
    // bits, or 5 bytes.
    const std::uint32_t bits = std::uint32_t(c->bitSize) * c->reportCount;
    if (buffer == nullptr || byteLength < (bits + 7) / 8)
        return HIDP_STATUS_BUFFER_TOO_SMALL;
    // WriteBits touches only the copied bits, so this fill clears the padding bits of the last
    // byte (4 bits in the example).
    std::fill(buffer, buffer + (bits + 7) / 8, std::uint8_t(0));
    for (std::uint32_t i = 0; i < bits; ++i)
        WriteBits(buffer, i, 1, ReadBits(report, FieldBit(*c, 0) + i, 1));
    return HIDP_STATUS_SUCCESS;
}

NTSTATUS SetUsageValueArray(const HidPreparsedData& data, HIDP_REPORT_TYPE type, USAGE usagePage,
                            std::uint16_t linkCollection, USAGE usage, const std::uint8_t* buffer,
                            std::uint16_t byteLength, std::uint8_t* report, std::uint32_t reportLength) {
    const HidControl* c = nullptr;
    if (NTSTATUS s = FindValue(data, type, usagePage, linkCollection, usage, report, reportLength,
                               ValueKind::kArray, c);
        s != HIDP_STATUS_SUCCESS)
        return s;
    const std::uint32_t bits = std::uint32_t(c->bitSize) * c->reportCount;
    if (buffer == nullptr || byteLength < (bits + 7) / 8)
        return HIDP_STATUS_BUFFER_TOO_SMALL;
    // Bits are copied one at a time, so the report bits around the array keep their values; buffer
    // bits past the array are ignored.
    for (std::uint32_t i = 0; i < bits; ++i)
        WriteBits(report, FieldBit(*c, 0) + i, 1, ReadBits(buffer, i, 1));
    return HIDP_STATUS_SUCCESS;
}

NTSTATUS GetData(const HidPreparsedData& data, HIDP_REPORT_TYPE type, HIDP_DATA* list, std::uint32_t& length,
                 const std::uint8_t* report, std::uint32_t reportLength) {
    if (NTSTATUS s = CheckReport(data, type, report, reportLength); s != HIDP_STATUS_SUCCESS)
        return s;
    // Besides passing the length check, byte 0 must be a report ID listed for this type.
    if (!data.reportIds[type].count(report[0]))
        return HIDP_STATUS_INCOMPATIBLE_REPORT_ID;
    std::uint32_t n = 0;
    auto add = [&](std::uint16_t index, std::uint32_t raw, bool on) {
        if (list != nullptr && n < length) {
            list[n] = HIDP_DATA{};
            list[n].DataIndex = index;
            list[n].RawValue = raw;
            list[n].On = on;
        }
        ++n;
    };
    // Buttons come first, each marked On with RawValue 1. A range control's index is dataIndexMin
    // plus the usage's offset, and a single-usage control uses dataIndexMin.
    ForEachOnButton(data, type, 0, 0, report, [&](const HidControl& c, USAGE u) {
        add(std::uint16_t(c.dataIndexMin + (c.isRange ? u - c.usageMin : 0)), 1, true);
    });
    for (const HidControl& c : data.controls) {
        // Value fields follow, one entry per data index up to dataIndexMax; value arrays give
        // none.
        if (c.isButton || c.reportType != type || c.reportId != report[0] || c.IsValueArray())
            continue;
        for (std::uint32_t f = 0; f < c.reportCount && c.dataIndexMin + f <= c.dataIndexMax; ++f)
            add(std::uint16_t(c.dataIndexMin + f), ReadBits(report, FieldBit(c, f), c.bitSize), false);
    }
    const bool fits = n <= length;
    length = n;
    return fits ? HIDP_STATUS_SUCCESS : HIDP_STATUS_BUFFER_TOO_SMALL;
}

NTSTATUS SetData(const HidPreparsedData& data, HIDP_REPORT_TYPE type, const HIDP_DATA* list,
                 std::uint32_t& length, std::uint8_t* report, std::uint32_t reportLength) {
    if (NTSTATUS s = CheckReport(data, type, report, reportLength); s != HIDP_STATUS_SUCCESS)
        return s;
    for (std::uint32_t i = 0; i < length; ++i) {
        const HIDP_DATA& d = list[i];
        const HidControl* c = nullptr;
        // The first control of this type whose data indices include the entry's index takes the
        // entry.
        for (const HidControl& k : data.controls)
            if (k.reportType == type && k.HasDataIndex(d.DataIndex)) {
                c = &k;
                break;
            }
        // A button entry becomes a usage through its index offset from dataIndexMin and is then
        // set or cleared as in SetUsages. A value entry's RawValue is masked to bitSize.
        NTSTATUS s = HIDP_STATUS_SUCCESS;
        if (c == nullptr)
            s = HIDP_STATUS_DATA_INDEX_NOT_FOUND;
        else if (c->reportId != report[0])
            s = HIDP_STATUS_INCOMPATIBLE_REPORT_ID;
        else if (c->isButton)
            s = SetButton(data, *c, USAGE(c->usageMin + (d.DataIndex - c->dataIndexMin)), d.On, report);
        else if (c->IsValueArray())
            s = HIDP_STATUS_IS_VALUE_ARRAY;
        else
            WriteBits(report, FieldBit(*c, d.DataIndex - c->dataIndexMin), c->bitSize,
                      d.RawValue & Mask(c->bitSize));
        // On failure, length becomes the failing entry's index, and the entries before it stay
        // written.
        if (s != HIDP_STATUS_SUCCESS) {
            length = i;
            return s;
        }
    }
    return HIDP_STATUS_SUCCESS;
}

NTSTATUS GetExtendedAttributes(const HidPreparsedData& data, HIDP_REPORT_TYPE type, std::uint16_t dataIndex,
                               HIDP_EXTENDED_ATTRIBUTES* attributes, std::uint32_t& length) {
    if (!ValidType(type))
        return HIDP_STATUS_INVALID_REPORT_TYPE;
    const bool known = std::any_of(data.controls.begin(), data.controls.end(), [&](const HidControl& c) {
        return c.reportType == type && c.HasDataIndex(dataIndex);
    });
    if (!known)
        return HIDP_STATUS_DATA_INDEX_NOT_FOUND;
    // length is measured in bytes; the struct comes back zeroed, with no attributes listed.
    if (attributes == nullptr || length < sizeof(HIDP_EXTENDED_ATTRIBUTES)) {
        length = sizeof(HIDP_EXTENDED_ATTRIBUTES);
        return HIDP_STATUS_BUFFER_TOO_SMALL;
    }
    *attributes = HIDP_EXTENDED_ATTRIBUTES{};
    length = sizeof(HIDP_EXTENDED_ATTRIBUTES);
    return HIDP_STATUS_SUCCESS;
}

NTSTATUS InitializeReportForID(const HidPreparsedData& data, HIDP_REPORT_TYPE type, std::uint8_t reportId,
                               std::uint8_t* report, std::uint32_t reportLength) {
    if (NTSTATUS s = CheckReport(data, type, report, reportLength); s != HIDP_STATUS_SUCCESS)
        return s;
    // An unknown ID fails before the buffer is touched; otherwise the whole report is cleared and
    // then byte 0 is set.
    if (!data.reportIds[type].count(reportId))
        return HIDP_STATUS_REPORT_DOES_NOT_EXIST;
    std::fill(report, report + reportLength, std::uint8_t(0));
    report[0] = reportId;
    return HIDP_STATUS_SUCCESS;
}

} // namespace korvan::sys::hid::hidp
