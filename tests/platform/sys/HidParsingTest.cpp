/*
 * Exercises the hidp accessors against three parsed descriptors. They read and write button
 * usages, single values, scaled values, value arrays and data lists inside raw report buffers.
 * Every buffer starts with the report-ID byte, which is zero where the descriptor uses no IDs, so
 * a keyboard report of eight data bytes is nine long. Each accessor takes the parsed data and a
 * report type, and usually a page, a link collection and a usage. It reports its outcome as an
 * HIDP_STATUS code, often writing a count back through a reference as well.
 */
#include "platform/sys/hid/HidParsing.h"
#include "platform/sys/hid/HidReportDescriptor.h"
#include "tests/platform/sys/HidFixtures.h"

#include <gtest/gtest.h>

#include <vector>

using namespace korvan::sys::hid;
using korvan::test::LoadDescriptor;

namespace {

// gtest builds a new fixture for each test, so the three parses run again per test and a report
// changed by one test never reaches another.
class HidParsing : public ::testing::Test {
protected:
    // value() throws when the descriptor fails to parse, so a broken fixture fails the test at
    // setup instead of handing on empty data.
    static HidPreparsedData Load(const char* fixture) {
        return ParseReportDescriptor(LoadDescriptor(fixture)).value();
    }

    HidPreparsedData keyboard = Load("boot-keyboard");
    HidPreparsedData mouse = Load("mouse-report-ids");
    HidPreparsedData pad = Load("gamepad");
};

TEST_F(HidParsing, KeyboardUsagesFromBitsAndArray) {
    // Left Shift (0xE1) and Right Alt (0xE6) held; keys A (4) and Z (0x1D).
    const std::vector<std::uint8_t> report = {0x00, 0x42, 0x00, 0x04, 0x1D, 0x00, 0x00, 0x00, 0x00};
    // Fourteen is the keyboard's whole usage list: eight modifier bits plus the six fields of the
    // key array, as MaxUsageListLength confirms below.
    USAGE usages[14];
    // n is in-out: the room in the array on entry, the usages written on return.
    std::uint32_t n = 14;
    ASSERT_EQ(hidp::GetUsages(keyboard, HidP_Input, 0x07, 0, usages, n, report.data(), 9),
              HIDP_STATUS_SUCCESS);
    // Modifiers come first, in bit order, then the array keys in field order; the zero fields of
    // the array are not listed.
    EXPECT_EQ(std::vector<USAGE>(usages, usages + n), (std::vector<USAGE>{0xE1, 0xE6, 0x04, 0x1D}));
    EXPECT_EQ(hidp::MaxUsageListLength(keyboard, HidP_Input, 0x07), 14u);

    // With room for two of the four held usages the call fails and writes back 4, the room it
    // needs.
    n = 2;
    EXPECT_EQ(hidp::GetUsages(keyboard, HidP_Input, 0x07, 0, usages, n, report.data(), 9),
              HIDP_STATUS_BUFFER_TOO_SMALL);
    EXPECT_EQ(n, 4u);
    n = 14;
    // One byte short of the nine the input report takes is refused outright rather than read in
    // part.
    EXPECT_EQ(hidp::GetUsages(keyboard, HidP_Input, 0x07, 0, usages, n, report.data(), 8),
              HIDP_STATUS_INVALID_REPORT_LENGTH);

    USAGE_AND_PAGE both[14];
    n = 14;
    // GetUsagesEx takes no page and pairs each usage with its page, so keys from several pages
    // come back in one call.
    ASSERT_EQ(hidp::GetUsagesEx(keyboard, HidP_Input, 0, both, n, report.data(), 9), HIDP_STATUS_SUCCESS);
    ASSERT_EQ(n, 4u);
    EXPECT_EQ(both[2], (USAGE_AND_PAGE{0x04, 0x07}));
}

TEST_F(HidParsing, SetAndUnsetUsagesRoundTrip) {
    std::vector<std::uint8_t> report(9, 0);
    const USAGE keys[] = {0xE0, 0x04, 0x05};
    std::uint32_t n = 3;
    // A modifier becomes a bit and other keys go into the first free array fields, giving 0x01 in
    // byte 1 and the two keys in bytes 3 and 4.
    ASSERT_EQ(hidp::SetUsages(keyboard, HidP_Input, 0x07, 0, keys, n, report.data(), 9), HIDP_STATUS_SUCCESS);
    EXPECT_EQ(report, (std::vector<std::uint8_t>{0, 0x01, 0, 0x04, 0x05, 0, 0, 0, 0}));

    const USAGE release[] = {0x04};
    n = 1;
    // Unsetting a key clears its array field; unsetting it a second time finds nothing to clear.
    ASSERT_EQ(hidp::UnsetUsages(keyboard, HidP_Input, 0x07, 0, release, n, report.data(), 9),
              HIDP_STATUS_SUCCESS);
    EXPECT_EQ(report[3], 0);
    n = 1;
    EXPECT_EQ(hidp::UnsetUsages(keyboard, HidP_Input, 0x07, 0, release, n, report.data(), 9),
              HIDP_STATUS_BUTTON_NOT_PRESSED);

    // Six keys fill the array; a seventh does not fit.
    const USAGE many[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15};
    // Key 0x05 still holds one of the six fields, so only five of these fit and the call stops at
    // the sixth.
    n = 6;
    EXPECT_EQ(hidp::SetUsages(keyboard, HidP_Input, 0x07, 0, many, n, report.data(), 9),
              HIDP_STATUS_BUFFER_TOO_SMALL);
    EXPECT_EQ(n, 5u); // the index of the usage that failed

    const USAGE unknown[] = {0x99};
    n = 1;
    // 0x99 is neither a modifier nor in the key array's usage range, and n names entry 0 of the
    // list as the one that failed.
    EXPECT_EQ(hidp::SetUsages(keyboard, HidP_Input, 0x07, 0, unknown, n, report.data(), 9),
              HIDP_STATUS_USAGE_NOT_FOUND);
    EXPECT_EQ(n, 0u);
}

TEST_F(HidParsing, ReportIdSelectsTheControls) {
    // Report 1: button 2, X = -3, Y = 5, wheel = -1.
    const std::vector<std::uint8_t> report = {0x01, 0x02, 0xFD, 0x05, 0xFF};
    USAGE usages[3];
    std::uint32_t n = 3;
    // Byte 0 names report 1, so the controls of that report are read, and only button 2 is set.
    ASSERT_EQ(hidp::GetUsages(mouse, HidP_Input, 0x09, 0, usages, n, report.data(), 5), HIDP_STATUS_SUCCESS);
    ASSERT_EQ(n, 1u);
    EXPECT_EQ(usages[0], 2);

    std::uint32_t raw = 0;
    // The value comes back raw: X = -3 in an eight-bit field is 0xFD, not sign-extended. Link
    // collection 0 here searches every collection.
    ASSERT_EQ(hidp::GetUsageValue(mouse, HidP_Input, 0x01, 0, 0x30, raw, report.data(), 5),
              HIDP_STATUS_SUCCESS);
    EXPECT_EQ(raw, 0xFDu);
    // The link collection narrows the search: the axes are in node 1 only.
    EXPECT_EQ(hidp::GetUsageValue(mouse, HidP_Input, 0x01, 1, 0x31, raw, report.data(), 5),
              HIDP_STATUS_SUCCESS);
    EXPECT_EQ(raw, 5u);

    // The same usages asked of a buffer that names another report.
    const std::vector<std::uint8_t> other = {0x02, 0, 0, 0, 0};
    // The axes belong to report 1, so a buffer naming report 2 is refused rather than read as if
    // it were report 1.
    EXPECT_EQ(hidp::GetUsageValue(mouse, HidP_Input, 0x01, 0, 0x30, raw, other.data(), 5),
              HIDP_STATUS_INCOMPATIBLE_REPORT_ID);
    // 0x32 is not among the mouse's input values, whatever the report.
    EXPECT_EQ(hidp::GetUsageValue(mouse, HidP_Input, 0x01, 0, 0x32, raw, report.data(), 5),
              HIDP_STATUS_USAGE_NOT_FOUND);

    // A feature buffer starts with report 2.
    std::vector<std::uint8_t> feature(5, 0xAA);
    // The buffer is zeroed and byte 0 set to the ID; report 1 has no feature part, so asking for
    // it fails.
    ASSERT_EQ(hidp::InitializeReportForID(mouse, HidP_Feature, 2, feature.data(), 5), HIDP_STATUS_SUCCESS);
    EXPECT_EQ(feature, (std::vector<std::uint8_t>{2, 0, 0, 0, 0}));
    EXPECT_EQ(hidp::InitializeReportForID(mouse, HidP_Feature, 1, feature.data(), 5),
              HIDP_STATUS_REPORT_DOES_NOT_EXIST);
}

TEST_F(HidParsing, ScaledValuesFollowThePhysicalExtent) {
    std::vector<std::uint8_t> report(7, 0);
    report[1] = 255;
    std::int32_t scaled = 0;
    // A raw 255 reads as 10000, the top of the physical extent.
    ASSERT_EQ(hidp::GetScaledUsageValue(pad, HidP_Input, 0x01, 0, 0x30, scaled, report.data(), 7),
              HIDP_STATUS_SUCCESS);
    EXPECT_EQ(scaled, 10000);
    ASSERT_EQ(hidp::SetScaledUsageValue(pad, HidP_Input, 0x01, 0, 0x30, 5000, report.data(), 7),
              HIDP_STATUS_SUCCESS);
    EXPECT_EQ(report[1], 127);
    // 10001 lies past the physical top that 255 maps to, so it is refused rather than clamped.
    EXPECT_EQ(hidp::SetScaledUsageValue(pad, HidP_Input, 0x01, 0, 0x30, 10001, report.data(), 7),
              HIDP_STATUS_VALUE_OUT_OF_RANGE);

    // The mouse axes declare no physical extent.
    const std::vector<std::uint8_t> m = {0x01, 0, 1, 2, 3};
    // With no physical extent there is nothing to scale to, and the call fails rather than return
    // the raw value.
    EXPECT_EQ(hidp::GetScaledUsageValue(mouse, HidP_Input, 0x01, 0, 0x30, scaled, m.data(), 5),
              HIDP_STATUS_BAD_LOG_PHY_VALUES);

    // Both extents the whole 32-bit range: the product of the two spans is
    // past 64 bits, the value is not.
    const HidPreparsedData wide =
        ParseReportDescriptor(std::vector<std::uint8_t>{0x09, 0x30, 0x17, 0x00, 0x00, 0x00, 0x80,
                                                        0x27, 0xFF, 0xFF, 0xFF, 0x7F, 0x37, 0x00,
                                                        0x00, 0x00, 0x80, 0x47, 0xFF, 0xFF, 0xFF,
                                                        0x7F, 0x75, 0x20, 0x95, 0x01, 0x81, 0x02})
            .value();
    // Each value must come back unchanged, both ends of the range included, so any overflow or
    // rounding in the conversion shows here. The ID byte plus four data bytes makes r five long.
    for (const std::int32_t value : {INT32_MAX, INT32_MIN, -1, 0, 12345}) {
        std::vector<std::uint8_t> r(5, 0);
        ASSERT_EQ(hidp::SetScaledUsageValue(wide, HidP_Input, 0, 0, 0x30, value, r.data(), 5),
                  HIDP_STATUS_SUCCESS);
        ASSERT_EQ(hidp::GetScaledUsageValue(wide, HidP_Input, 0, 0, 0x30, scaled, r.data(), 5),
                  HIDP_STATUS_SUCCESS);
        EXPECT_EQ(scaled, value);
    }
}

TEST_F(HidParsing, ValueArraysMoveAsAWhole) {
    std::vector<std::uint8_t> report(7, 0);
    const std::uint8_t bytes[4] = {1, 2, 3, 4};
    // The four bytes are written as one block, into report bytes 2 to 5 after the ID byte and X.
    ASSERT_EQ(hidp::SetUsageValueArray(pad, HidP_Input, 0xFF00, 0, 0x20, bytes, 4, report.data(), 7),
              HIDP_STATUS_SUCCESS);
    EXPECT_EQ(report, (std::vector<std::uint8_t>{0, 0, 1, 2, 3, 4, 0}));
    std::uint8_t back[4] = {};
    // A buffer shorter than the whole array is refused; the array is never read in part.
    EXPECT_EQ(hidp::GetUsageValueArray(pad, HidP_Input, 0xFF00, 0, 0x20, back, 3, report.data(), 7),
              HIDP_STATUS_BUFFER_TOO_SMALL);
    ASSERT_EQ(hidp::GetUsageValueArray(pad, HidP_Input, 0xFF00, 0, 0x20, back, 4, report.data(), 7),
              HIDP_STATUS_SUCCESS);
    EXPECT_EQ(back[3], 4);

    std::uint32_t raw;
    // Single-value and array accessors do not mix: each refuses the other's kind of control.
    EXPECT_EQ(hidp::GetUsageValue(pad, HidP_Input, 0xFF00, 0, 0x20, raw, report.data(), 7),
              HIDP_STATUS_IS_VALUE_ARRAY);
    EXPECT_EQ(hidp::GetUsageValueArray(pad, HidP_Input, 0x01, 0, 0x30, back, 4, report.data(), 7),
              HIDP_STATUS_NOT_VALUE_ARRAY);
}

TEST_F(HidParsing, DataListsCoverButtonsAndValues) {
    // X = 9, buttons 1 and 4 pressed.
    std::vector<std::uint8_t> report = {0, 9, 0, 0, 0, 0, 0x09};
    HIDP_DATA list[6];
    std::uint32_t n = 6;
    // Six data indices: X, the value array and four buttons.
    ASSERT_EQ(hidp::MaxDataListLength(pad, HidP_Input), 6u);
    ASSERT_EQ(hidp::GetData(pad, HidP_Input, list, n, report.data(), 7), HIDP_STATUS_SUCCESS);
    ASSERT_EQ(n, 3u); // two buttons and X; the value array is not listed
    // Buttons are listed before values. Button 1 has index 2 and button 4 has index 5, matching
    // bits 0 and 3 of byte 6 (0x09). X, at index 0, comes last with its raw value.
    EXPECT_EQ(list[0].DataIndex, 2);
    EXPECT_TRUE(list[0].On);
    EXPECT_EQ(list[1].DataIndex, 5);
    EXPECT_EQ(list[2].DataIndex, 0);
    EXPECT_EQ(list[2].RawValue, 9u);

    // Release button 1, press button 2, set X to 200.
    HIDP_DATA set[3];
    set[0].DataIndex = 2;
    set[0].On = false;
    set[1].DataIndex = 3;
    set[1].On = true;
    set[2].DataIndex = 0;
    set[2].RawValue = 200;
    n = 3;
    // Entries apply by data index. Button 1 off and button 2 on turn byte 6 from 0x09 into 0x0A,
    // with button 4 kept, and X becomes 200.
    ASSERT_EQ(hidp::SetData(pad, HidP_Input, set, n, report.data(), 7), HIDP_STATUS_SUCCESS);
    EXPECT_EQ(report[1], 200);
    EXPECT_EQ(report[6], 0x0A);

    set[0].DataIndex = 40;
    n = 1;
    // An index past the six in use fails, and n names entry 0 as the one that failed.
    EXPECT_EQ(hidp::SetData(pad, HidP_Input, set, n, report.data(), 7), HIDP_STATUS_DATA_INDEX_NOT_FOUND);
    EXPECT_EQ(n, 0u);

    HIDP_EXTENDED_ATTRIBUTES attributes;
    std::uint32_t length = sizeof attributes;
    // Index 5 is the last one in use; index 6 is one past it.
    EXPECT_EQ(hidp::GetExtendedAttributes(pad, HidP_Input, 5, &attributes, length), HIDP_STATUS_SUCCESS);
    EXPECT_EQ(attributes.NumGlobalUnknowns, 0);
    EXPECT_EQ(hidp::GetExtendedAttributes(pad, HidP_Input, 6, &attributes, length),
              HIDP_STATUS_DATA_INDEX_NOT_FOUND);
}

TEST_F(HidParsing, DataListRoomCoversEveryFieldOfAnArray) {
    // Two keys, six array fields: one key held in every field gives six
    // entries though the array has only two data indices.
    const std::vector<std::uint8_t> descriptor = {0x05, 0x07, 0x09, 0x04, 0x09, 0x05, 0x15, 0x01,
                                                  0x25, 0x02, 0x75, 0x08, 0x95, 0x06, 0x81, 0x00};
    const HidPreparsedData twoKeys = ParseReportDescriptor(descriptor).value();
    // The room is six, more than the two data indices, because each of the six array fields can
    // report a key.
    const std::uint32_t room = hidp::MaxDataListLength(twoKeys, HidP_Input);
    EXPECT_EQ(room, 6u);
    // Byte 0 is the ID slot. Logical 1 in each field names the first usage, so every field holds
    // the same key and each field becomes its own entry.
    const std::vector<std::uint8_t> report = {0, 1, 1, 1, 1, 1, 1};
    std::vector<HIDP_DATA> list(room);
    std::uint32_t n = room;
    ASSERT_EQ(hidp::GetData(twoKeys, HidP_Input, list.data(), n, report.data(), 7), HIDP_STATUS_SUCCESS);
    EXPECT_EQ(n, 6u);

    // Wherever GetData lists more than the data indices, the room is
    // what it needs; elsewhere it stays the count of data indices.
    for (const HidPreparsedData* data : {&keyboard, &mouse, &pad})
        EXPECT_EQ(hidp::MaxDataListLength(*data, HidP_Input), data->dataIndexCount[HidP_Input]);
}

} // namespace
