/*
 * Checks what ParseReportDescriptor builds from descriptor bytes: the capability summary of each
 * fixture, the link collection tree, button and value caps, how item data is widened, pushed and
 * popped, and which malformed inputs are refused. The fixture-driven tests go through the Parse
 * helper and the hidp query functions. The rest parse inline byte vectors and inspect the controls
 * list directly. A refusal shows as an empty parse result together with a non-empty error text.
 */
#include "platform/sys/hid/HidReportDescriptor.h"
#include "platform/sys/hid/HidParsing.h"
#include "tests/platform/sys/HidFixtures.h"

#include <gtest/gtest.h>

using namespace korvan::sys::hid;
using korvan::test::LoadDescriptor;

namespace {

// EXPECT_TRUE rather than ASSERT lets the calling test go on with a default HidPreparsedData after
// a failed parse, so its later checks fail too, with the fixture name and parser error shown here.
HidPreparsedData Parse(const std::string& fixture) {
    std::string error;
    auto parsed = ParseReportDescriptor(LoadDescriptor(fixture), &error);
    EXPECT_TRUE(parsed) << fixture << ": " << error;
    return parsed.value_or(HidPreparsedData{});
}

// One row of expected GetCaps results and report-ID use per fixture descriptor.
struct CapsCase {
    const char* fixture;
    USAGE usagePage, usage;
    std::uint16_t input, output, feature; // report byte lengths
    std::uint16_t inputButtons, inputValues, inputIndices;
    // Link collection nodes, the top-level one included.
    std::uint16_t nodes;
    bool usesIds;
};

class DescriptorCaps : public ::testing::TestWithParam<CapsCase> {};

// Lengths count the report-ID byte even without report IDs: 64 data bytes
// give 65.
TEST_P(DescriptorCaps, ReportLengthsAndCounts) {
    const CapsCase& c = GetParam();
    const HidPreparsedData data = Parse(c.fixture);
    HIDP_CAPS caps;
    ASSERT_EQ(hidp::GetCaps(data, caps), HIDP_STATUS_SUCCESS);
    EXPECT_EQ(caps.UsagePage, c.usagePage);
    EXPECT_EQ(caps.Usage, c.usage);
    EXPECT_EQ(caps.InputReportByteLength, c.input);
    EXPECT_EQ(caps.OutputReportByteLength, c.output);
    EXPECT_EQ(caps.FeatureReportByteLength, c.feature);
    EXPECT_EQ(caps.NumberInputButtonCaps, c.inputButtons);
    EXPECT_EQ(caps.NumberInputValueCaps, c.inputValues);
    EXPECT_EQ(caps.NumberInputDataIndices, c.inputIndices);
    EXPECT_EQ(caps.NumberLinkCollectionNodes, c.nodes);
    EXPECT_EQ(data.usesReportIds, c.usesIds);
}

// Worked from the comments: the keyboard's eight data bytes give an input length of 9, and its 8
// modifier indices plus 102 key usages give 110 data indices.
INSTANTIATE_TEST_SUITE_P(Fixtures, DescriptorCaps,
                         ::testing::Values(
                             // one value array each way
                             CapsCase{"korvan-unit", 0xFF00, 1, 65, 65, 0, 0, 1, 1, 1, false},
                             // modifiers (8 indices) and the key array (102 usages); LEDs out
                             CapsCase{"boot-keyboard", 0x01, 6, 9, 2, 0, 2, 0, 110, 1, false},
                             // report 1: 4 data bytes; report 2 feature: 4 bytes; two collections
                             CapsCase{"mouse-report-ids", 0x01, 2, 5, 0, 5, 1, 3, 6, 2, true},
                             // X, the value array, four buttons and four padding bits
                             CapsCase{"gamepad", 0x01, 5, 7, 0, 0, 1, 2, 6, 1, false}),
                         [](const auto& instance) {
                             // gtest parameter names allow only letters, digits and underscores,
                             // so the hyphens are dropped, giving names such as bootkeyboard.
                             std::string name = instance.param.fixture;
                             std::erase(name, '-');
                             return name;
                         });

TEST(ReportDescriptor, LinkCollectionsFormOneTree) {
    const HidPreparsedData data = Parse("mouse-report-ids");
    HIDP_LINK_COLLECTION_NODE nodes[2];
    // One slot is too few for the two nodes, so the call writes back the count it needs, which the
    // next call then uses as its room.
    std::uint32_t n = 1;
    EXPECT_EQ(hidp::GetLinkCollectionNodes(data, nodes, n), HIDP_STATUS_BUFFER_TOO_SMALL);
    EXPECT_EQ(n, 2u);
    ASSERT_EQ(hidp::GetLinkCollectionNodes(data, nodes, n), HIDP_STATUS_SUCCESS);
    // Node 0 is the application collection, with the physical collection as its only child; the
    // child points back to it through Parent.
    EXPECT_EQ(nodes[0].CollectionType, 1); // application
    EXPECT_EQ(nodes[0].NumberOfChildren, 1);
    EXPECT_EQ(nodes[0].FirstChild, 1);
    EXPECT_EQ(nodes[1].CollectionType, 0); // physical
    EXPECT_EQ(nodes[1].LinkUsage, 1);
    EXPECT_EQ(nodes[1].LinkUsagePage, 1);
    EXPECT_EQ(nodes[1].Parent, 0);

    // The buttons and axes live in the physical collection.
    HIDP_VALUE_CAPS values[3];
    std::uint16_t count = 3;
    // Page, link collection and usage of zero act as wildcards here, so all three input values
    // come back in descriptor order, X first and the wheel (0x38) last.
    ASSERT_EQ(hidp::GetSpecificValueCaps(data, HidP_Input, 0, 0, 0, values, count), HIDP_STATUS_SUCCESS);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(values[0].LinkCollection, 1);
    EXPECT_EQ(values[0].LinkUsage, 1);
    EXPECT_EQ(values[0].NotRange.Usage, 0x30);
    EXPECT_EQ(values[2].NotRange.Usage, 0x38);
    // A logical extent of -127..127 and relative values; each value carries ID 1, the report it
    // travels in.
    EXPECT_EQ(values[0].LogicalMin, -127);
    EXPECT_EQ(values[0].LogicalMax, 127);
    EXPECT_FALSE(values[0].IsAbsolute);
    EXPECT_EQ(values[0].ReportID, 1);
}

TEST(ReportDescriptor, ButtonCapsOfRangesAndArrays) {
    const HidPreparsedData data = Parse("boot-keyboard");
    HIDP_BUTTON_CAPS caps[4];
    std::uint16_t n = 4;
    ASSERT_EQ(hidp::GetSpecificButtonCaps(data, HidP_Input, 0x07, 0, 0, caps, n), HIDP_STATUS_SUCCESS);
    ASSERT_EQ(n, 2);
    // The modifiers form a range caps in which usages 0xE0..0xE7 get data indices 0..7. The key
    // array's caps continues from index 8, up to usage 0x65.
    EXPECT_TRUE(caps[0].IsRange);
    EXPECT_EQ(caps[0].Range.UsageMin, 0xE0);
    EXPECT_EQ(caps[0].Range.UsageMax, 0xE7);
    EXPECT_EQ(caps[0].Range.DataIndexMin, 0);
    EXPECT_EQ(caps[0].Range.DataIndexMax, 7);
    EXPECT_EQ(caps[1].Range.UsageMax, 0x65);
    EXPECT_EQ(caps[1].Range.DataIndexMin, 8);
    // Bit 1 of the main item data is clear for an array.
    EXPECT_EQ(caps[1].BitField & 0x02, 0); // array

    // Asking for one usage finds only the caps that holds it.
    n = 4;
    // 0xE3 falls in the modifier range only.
    ASSERT_EQ(hidp::GetSpecificButtonCaps(data, HidP_Input, 0x07, 0, 0xE3, caps, n), HIDP_STATUS_SUCCESS);
    EXPECT_EQ(n, 1);
    n = 4;
    // The keyboard declares no feature report, so nothing matches and n drops to 0.
    EXPECT_EQ(hidp::GetSpecificButtonCaps(data, HidP_Feature, 0, 0, 0, caps, n), HIDP_STATUS_USAGE_NOT_FOUND);
    EXPECT_EQ(n, 0);
    n = 1;
    // With room for one of the two caps the count stays 1, unlike GetLinkCollectionNodes above,
    // which writes back what it needs.
    EXPECT_EQ(hidp::GetSpecificButtonCaps(data, HidP_Input, 0, 0, 0, caps, n), HIDP_STATUS_BUFFER_TOO_SMALL);
    EXPECT_EQ(n, 1);
    n = 4;
    // Values past the three report types are refused.
    EXPECT_EQ(hidp::GetSpecificButtonCaps(data, HIDP_REPORT_TYPE(7), 0, 0, 0, caps, n),
              HIDP_STATUS_INVALID_REPORT_TYPE);
}

TEST(ReportDescriptor, ExtentsAreSignedOnlyWhenMeantSigned) {
    // Logical 0..255 written as 25 FF would read -1; with a non-negative
    // minimum it is meant unsigned.
    const std::vector<std::uint8_t> d = {0x05, 0x01, 0x09, 0x30, 0xA1, 0x01, 0x15, 0x00, 0x25,
                                         0xFF, 0x75, 0x08, 0x95, 0x01, 0x81, 0x02, 0xC0};
    const auto data = ParseReportDescriptor(d);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->controls.size(), 1u);
    EXPECT_EQ(data->controls[0].logicalMin, 0);
    EXPECT_EQ(data->controls[0].logicalMax, 255);
}

TEST(ReportDescriptor, FourByteUsagesCarryTheirPage) {
    // Usage (0x0009:0x0003) names page 9 for itself under page 1.
    const std::vector<std::uint8_t> d = {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x0B, 0x03, 0x00, 0x09, 0x00,
                                         0x15, 0x00, 0x25, 0x01, 0x75, 0x01, 0x95, 0x08, 0x81, 0x02, 0xC0};
    const auto data = ParseReportDescriptor(d);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->controls.size(), 1u);
    EXPECT_EQ(data->controls[0].usagePage, 9);
    EXPECT_EQ(data->controls[0].usageMin, 3);
}

TEST(ReportDescriptor, PushAndPopRestoreGlobals) {
    const std::vector<std::uint8_t> d = {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x75, 0x08,
                                         0x95, 0x01, 0xA4, 0x75, 0x10, 0x09, 0x30, 0x81,
                                         0x02, 0xB4, 0x09, 0x31, 0x81, 0x02, 0xC0};
    const auto data = ParseReportDescriptor(d);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->controls.size(), 2u);
    // Push saves the eight-bit size, so sixteen bits apply to the first field only, and pop brings
    // eight back for the second.
    EXPECT_EQ(data->controls[0].bitSize, 16);
    EXPECT_EQ(data->controls[1].bitSize, 8);
    // Offsets count from the first data bit, not from the ID byte: the second field starts after
    // the first field's 16 bits.
    EXPECT_EQ(data->controls[1].bitOffset, 16u);
    // One ID byte plus two and one data bytes makes 4.
    EXPECT_EQ(data->reportByteLength[HidP_Input], 4);
}

TEST(ReportDescriptor, MalformedDescriptorsAreRefused) {
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"item data past the end", {0x05, 0x01, 0x26, 0xFF}},
        {"long item past the end", {0xFE, 0x10, 0x00, 0x01}},
        {"end collection without collection", {0xC0}},
        {"collection never closed", {0x09, 0x01, 0xA1, 0x01}},
        {"pop without push", {0xB4}},
        {"report ID 0", {0x85, 0x00}},
        {"usage maximum without minimum", {0x29, 0x05}},
        {"usage maximum below minimum", {0x19, 0x05, 0x29, 0x01}},
        {"report past any real length", {0x75, 0x20, 0x97, 0x00, 0x00, 0x01, 0x00, 0x81, 0x02}},
        // 65536 one-bit fields fit a report, not a caps entry's 16-bit count.
        {"report count past 16 bits", {0x75, 0x01, 0x97, 0x00, 0x00, 0x01, 0x00, 0x81, 0x02}},
        {"unknown main item", {0xD0}},
    };
    // Each case must both fail and leave an error text, named by its description on failure.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseReportDescriptor(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // A push stack deeper than any real descriptor needs.
    std::vector<std::uint8_t> deep(200, 0xA4);
    // No error string is passed here; only the refusal is checked.
    EXPECT_FALSE(ParseReportDescriptor(deep));
}

TEST(ReportDescriptor, EmptyDescriptorHasNoReports) {
    const auto data = ParseReportDescriptor(std::vector<std::uint8_t>{});
    ASSERT_TRUE(data);
    HIDP_CAPS caps;
    // The status is not checked; only the lengths and the node count matter.
    hidp::GetCaps(*data, caps);
    EXPECT_EQ(caps.InputReportByteLength, 0);
    // With no collections at all, one link collection node is still reported.
    EXPECT_EQ(caps.NumberLinkCollectionNodes, 1);
}

} // namespace
