/*
 * Exercises LUnitControl against a FakeUnitHost that records the list rows it is given and what is
 * sent: preset-used flags, preset list names through the system code page, the current name, state
 * and stored-preset transfers in 29 pages of 50 bytes, clamping of received values to their
 * ranges, device info padding, and copying one channel's settings onto another. Each page carries
 * its page number in byte 0; the state is applied only when page 28 completes, and stored presets
 * go to a numbered slot without touching the image.
 */
#include "device/model/LUnitControl.h"
#include "platform/text/AnsiText.h"
#include "tests/support/FakeUnitHost.h"
#include "tests/support/PatternImages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using korvan::PageResult;
using korvan::test::FakeUnitHost;
using Payload = std::vector<std::uint8_t>;

// Page p of a 1450-byte source: page number, then its 50 bytes.
Payload Page(const std::vector<std::uint8_t>& source, int p) {
    // The source must hold at least 50 * (p + 1) bytes; page 28 takes bytes 1400 to 1449.
    Payload payload(51);
    payload[0] = static_cast<std::uint8_t>(p);
    std::copy_n(source.begin() + 50 * p, 50, payload.begin() + 1);
    return payload;
}

// Byte i is i * 3 + 1 cut to 8 bits, so i = 0 gives 1 and i = 85 gives 256, stored as 0.
std::vector<std::uint8_t> Pattern() {
    std::vector<std::uint8_t> bytes(29 * 50);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 3 + 1);
    return bytes;
}

class PresetTransfer : public ::testing::Test {
protected:
    FakeUnitHost host;
    // Declared after host, which it is given, because members are initialised in declaration
    // order.
    LUnitControl model{host};
};

TEST_F(PresetTransfer, PresetFlagsShortPayloadReadsAsEmpty) {
    // In these cases only 0xFF marks a slot as used: 0x00, 0xFE and 1 do not, and slots past the
    // end of a short payload read as unused.
    model.SetPresetFlags(Payload{0xFF, 0x00, 0xFE, 0xFF});
    EXPECT_TRUE(model.IsPresetUsed(0));
    EXPECT_FALSE(model.IsPresetUsed(1));
    EXPECT_FALSE(model.IsPresetUsed(2));
    EXPECT_TRUE(model.IsPresetUsed(3));
    for (int n = 4; n < 20; ++n)
        EXPECT_FALSE(model.IsPresetUsed(n)) << n;
    Payload all(20, 0xFF);
    all[19] = 1;
    model.SetPresetFlags(all);
    EXPECT_TRUE(model.IsPresetUsed(18));
    EXPECT_FALSE(model.IsPresetUsed(19));
}

TEST_F(PresetTransfer, PresetNamesFillBothListsWithBlanksForNul) {
    // Recall rows are keyed by preset number 1 to 20 (row 0, the factory row, is left alone),
    // store rows by preset number minus one, so preset 20 lands in recall row 20 and store row 19.
    model.ResetPresetNames();
    ASSERT_EQ(host.recallRows.size(), 20u);
    ASSERT_EQ(host.storeRows.size(), 20u);
    EXPECT_EQ(host.recallRows.count(0), 0u) << "the factory row keeps its name";
    EXPECT_EQ(host.recallRows[20], "Default Preset");
    EXPECT_EQ(host.storeRows[0], "Default Preset");

    // The name is read from byte 1 on; NUL and missing bytes show as blanks, filling 14 positions.
    model.SetPresetListName(3, Payload{2, 'L', 'i', 'v', 'e', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(host.recallRows[3], "Live          ");
    EXPECT_EQ(host.storeRows[2], "Live          ");

    model.SetPresetListName(20, Payload{19, 'A', 'B'}); // short reply
    EXPECT_EQ(host.recallRows[20], "AB            ");
    EXPECT_EQ(host.storeRows[19], "AB            ");

    // Clearing first lets the empty checks prove that presets 21 and 0 write no row at all.
    host.Clear();
    model.SetPresetListName(21, Payload{20, 'X'});
    model.SetPresetListName(0, Payload{0, 'X'});
    EXPECT_TRUE(host.recallRows.empty());
    EXPECT_TRUE(host.storeRows.empty());
}

// The unit's name bytes are 8-bit text of the system code page.
TEST_F(PresetTransfer, ListNamesAreShownThroughTheSystemCodePage) {
    {
        korvan::text::ScopedAnsiCodePage latin(korvan::text::AnsiCodePage::Windows1252);
        // Blanks fill byte positions before decoding: six text bytes and eight NULs give six
        // characters and eight blanks; 0xE9 and 0x80 are é and the euro sign under Windows-1252.
        model.SetPresetListName(1, Payload{0, 'C', 'a', 'f', 0xE9, ' ', 0x80, 0, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(host.recallRows[1], "Caf\u00e9 \u20ac        ");
    }
    korvan::text::ScopedAnsiCodePage chinese(korvan::text::AnsiCodePage::Gbk);
    // Four bytes decode to two characters, the lone 0xFF shows as ?, and the nine remaining byte
    // positions become nine blanks.
    model.SetPresetListName(2, Payload{1, 0xD6, 0xD0, 0xCE, 0xC4, 0xFF, 0});
    EXPECT_EQ(host.recallRows[2], "\u4e2d\u6587?         ");
    EXPECT_EQ(host.storeRows[1], host.recallRows[2]);
}

TEST_F(PresetTransfer, CurrentNameIsPaddedWithBlanks) {
    model.SetCurrentName("Hall");
    EXPECT_EQ(std::string(model.GetPresetNameChars(), 14), "Hall          ");
    // Cut at 14 characters; the name field ends at byte 15, so a long name never reaches InA's
    // name at 16.
    model.SetCurrentName("A name far too long");
    EXPECT_EQ(std::string(model.GetPresetNameChars(), 14), "A name far too");
    EXPECT_EQ(model.GetImage().bytes[16], 'I') << "InA's name follows untouched";
}

// The state as a unit holding a preset sends it: the image, then two bytes
// past its end; every value inside its range.
std::vector<std::uint8_t> StatePattern() {
    // The two trailing bytes bring the 1448-byte image up to 1450, the length of 29 pages of 50.
    std::vector<std::uint8_t> bytes = korvan::test::StoredPatternImage(4);
    bytes.push_back(0x5A);
    bytes.push_back(0xA5);
    return bytes;
}

TEST_F(PresetTransfer, StatePagesRebuildTheImageExceptItsHead) {
    const auto source = StatePattern();
    for (int p = 0; p < 28; ++p)
        EXPECT_EQ(model.ReceiveStateBlock(Page(source, p)), PageResult::Stored);
    // Pages 0 to 27 are only buffered.
    EXPECT_EQ(model.GetImage(), DefaultPresetImage()) << "nothing is applied before page 28";
    EXPECT_EQ(model.ReceiveStateBlock(Page(source, 28)), PageResult::Completed);
    const auto& image = model.GetImage().bytes;
    // Bytes 0 and 1 stay the model's zeros whatever the pages say; the range compared stops at the
    // image end, so the two bytes past it are dropped.
    EXPECT_EQ(image[0], 0);
    EXPECT_EQ(image[1], 0);
    EXPECT_TRUE(std::equal(image.begin() + 2, image.end(), source.begin() + 2));
}

// A unit may hold values its ranges do not allow (written by another tool,
// or damaged): the model holds each at the nearest end of its range, so the
// fields, the curves, what they send and the unit file agree; every other
// byte is the unit's.
struct HeldCase {
    // word picks a little-endian 16-bit field over a single byte; sent is written into the pages
    // and held is what the model must keep, e.g. an InA PEQ band 0 frequency of 65000 is held at
    // 300 and an InA delay of 65535 at 65280.
    const char* what;
    std::size_t offset; // written out rather than computed
    bool word;
    std::uint16_t sent, held;
};
const HeldCase kHeldCases[] = {
    {"InA gate release below its 9", 26, true, 3, 9},
    {"InB graphic EQ band 0", 172, true, 241, 240},
    {"InA PEQ band 0 frequency", 96, true, 65000, 300},
    {"InA PEQ band 1 gain", 100, true, 9999, 240},
    {"InA PEQ band 1 Q", 104, false, 150, 100},
    {"InA PEQ band 1 type", 105, false, 12, 8},
    {"InA high-pass type", 146, false, 21, 20},
    {"InA delay", 152, true, 65535, 65280},
    {"InA link mask, bits of no input", 154, true, 0x00F1, 0x0001},
    {"Out1 source mask", 584, true, 0x0013, 0x0003},
    {"Out1 mix of InD", 592, true, 300, 280},
    {"Out1 compressor ratio", 654, true, 200, 15},
    {"Out1 limiter knee", 668, true, 13, 12},
    {"Out1 gain", 672, true, 999, 400},
    {"Out8 band-bypass mask, a tenth band", 1434, true, 0x0201, 0x0001},
    {"delay unit", 1440, true, 7, 2},
    {"GEQ bypass mask", 1446, true, 0x0010, 0},
};

// Low byte at offset, high byte at offset + 1 only for words, matching the image's little-endian
// layout.
void PutHeldCase(std::vector<std::uint8_t>& bytes, const HeldCase& c, std::uint16_t value) {
    bytes[c.offset] = std::uint8_t(value & 0xFF);
    if (c.word)
        bytes[c.offset + 1] = std::uint8_t(value >> 8);
}

// The 29 pages of the default image with every case's value sent, and free
// bytes (a name byte, a polarity word) that no range touches.
std::vector<std::uint8_t> OutOfRangeSource() {
    // Starts from the 1448-byte default and pads to 1450 with zeros. Byte 0 lies in the head, so
    // the state test can show the head is not taken while a stored slot keeps it.
    std::vector<std::uint8_t> source(DefaultPresetImage().bytes.begin(), DefaultPresetImage().bytes.end());
    source.resize(29 * 50);
    for (const HeldCase& c : kHeldCases)
        PutHeldCase(source, c, c.sent);
    source[0] = 0xFF;
    source[20] = 0xEE;  // a name byte: free
    // Any non-zero word reads as polarity on, as the GetPolarity check below shows, and is kept as
    // sent.
    source[150] = 0x34; // InA polarity: any non-zero word
    source[151] = 0x12;
    return source;
}

// The image bytes the source assembles into, each case's value held.
std::vector<std::uint8_t> HeldImageOf(std::vector<std::uint8_t> source) {
    // Cutting to the image length drops the two trailing bytes before the held values overwrite
    // the sent ones.
    source.resize(DefaultPresetImage().bytes.size());
    for (const HeldCase& c : kHeldCases)
        PutHeldCase(source, c, c.held);
    return source;
}

TEST_F(PresetTransfer, StateValuesOutsideTheirRangesAreHeldAtTheNearestEnd) {
    const std::vector<std::uint8_t> source = OutOfRangeSource();
    for (int p = 0; p <= 28; ++p)
        model.ReceiveStateBlock(Page(source, p));

    const PresetImage& image = model.GetImage();
    std::vector<std::uint8_t> expected = HeldImageOf(source);
    // The state never takes the head, so the 0xFF sent in byte 0 is expected back as 0.
    expected[0] = expected[1] = 0; // the head stays the model's
    for (const HeldCase& c : kHeldCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.word ? image.U16(c.offset) : image.U8(c.offset), c.held);
    }
    EXPECT_EQ(std::vector<std::uint8_t>(image.bytes.begin(), image.bytes.end()), expected);
    // The getters read the held values, not the sent ones: 300 rather than 65000, and 400 for
    // Out1's gain rather than 999.
    EXPECT_EQ(model.GetPeqBand(0, 0).freq, 300);
    EXPECT_EQ(model.GetGain(4), 400);
    EXPECT_TRUE(model.GetPolarity(0));
}

// A stored preset read for a unit file is held as the state is, head and
// all, up to the last byte the slot keeps (the GEQ bypass mask lies past it).
TEST_F(PresetTransfer, StoredPresetValuesOutsideTheirRangesAreHeldAsTheStatesAre) {
    const std::vector<std::uint8_t> source = OutOfRangeSource();
    for (int p = 0; p <= 28; ++p)
        model.ReceivePresetBlock(7, Page(source, p));

    const korvan::StoredPreset& stored = model.GetStoredPreset(7);
    std::vector<std::uint8_t> expected = HeldImageOf(source);
    // A stored slot is its slot number followed by the image bytes, head included; cutting to the
    // slot's size drops the bytes past it, among them the GEQ bypass mask case at 1446.
    expected.insert(expected.begin(), 7);
    expected.resize(stored.size());
    EXPECT_EQ(std::vector<std::uint8_t>(stored.begin(), stored.end()), expected);
    EXPECT_EQ(model.GetImage(), DefaultPresetImage()) << "a stored preset does not touch the image";
}

TEST_F(PresetTransfer, OversizedOrOutOfRangePagesAreIgnored) {
    const auto source = Pattern();
    // Page 29 is one past the last page, 255 far past it, tooLong has 52 bytes instead of 51, and
    // empty lacks even the page number.
    Payload page29 = Page(source, 28);
    page29[0] = 29;
    Payload page255 = Page(source, 0);
    page255[0] = 255;
    Payload tooLong = Page(source, 28);
    tooLong.push_back(0xEE);
    const Payload empty;
    for (const Payload* bad : std::vector<const Payload*>{&page29, &page255, &tooLong, &empty})
        EXPECT_EQ(model.ReceiveStateBlock(*bad), PageResult::Ignored);
    EXPECT_EQ(model.GetImage(), DefaultPresetImage());

    // A short last page still completes with what the buffer holds.
    EXPECT_EQ(model.ReceiveStateBlock(Payload{28, 0xAA}), PageResult::Completed);
    EXPECT_EQ(model.GetImage().bytes[1400], 0xAA);
}

TEST_F(PresetTransfer, PresetPagesFillTheirSlot) {
    const auto source = StatePattern();
    for (int p = 0; p < 28; ++p)
        EXPECT_EQ(model.ReceivePresetBlock(5, Page(source, p)), PageResult::Stored);
    EXPECT_EQ(model.ReceivePresetBlock(5, Page(source, 28)), PageResult::Completed);
    const korvan::StoredPreset& stored = model.GetStoredPreset(5);
    EXPECT_EQ(stored[0], 5);
    // Unlike the state, the slot keeps every source byte from 0 on, head included, after its slot
    // number.
    EXPECT_TRUE(std::equal(stored.begin() + 1, stored.end(), source.begin()));
    EXPECT_EQ(model.GetImage(), DefaultPresetImage()) << "a stored preset does not touch the image";
    // Slots outside 1 to 20 are refused, even on a final page.
    EXPECT_EQ(model.ReceivePresetBlock(0, Page(source, 28)), PageResult::Ignored);
    EXPECT_EQ(model.ReceivePresetBlock(21, Page(source, 28)), PageResult::Ignored);
}

TEST_F(PresetTransfer, DeviceInfoShortReplyIsPadded) {
    model.SetDeviceInfo(Payload(30, 0x42));
    EXPECT_EQ(model.GetDeviceInfo()[17], 0x42);
    // A shorter reply does not leave the earlier 0x42 bytes behind: bytes past its end read as 0.
    model.SetDeviceInfo(Payload{1, 2, 3});
    EXPECT_EQ(model.GetDeviceInfo()[2], 3);
    EXPECT_EQ(model.GetDeviceInfo()[3], 0);
    EXPECT_EQ(model.GetDeviceInfo()[17], 0);
}

class ChannelCopy : public PresetTransfer {};

TEST_F(ChannelCopy, InputCopyKeepsNameAndLinkMask) {
    model.SetGain(0, 222);
    model.SetGate(0, GateSetting{1, 2, 3, 4});
    model.SetGeq(0, 5, 7);
    model.SetPeq(0, 6, PeqBand{1, 2, 3, 4}, 1);
    model.SetHighPass(0, CrossoverSetting{77, 0, 5, 0});
    model.SetDelay(0, 500);
    model.SetPolarity(0, 1);
    model.SetMute(0, 1);
    // The mask read with index 0 has bit 0 for InA here; the copy sets bit 2 for InC, giving
    // 0b0101.
    model.SetPeqBypassMask(0, 0b0001);
    model.SetGeqBypassMask(0b0001);
    model.SetLinkMask(2, 0b1100);
    // Cleared so that the empty check below shows the copy changes only the model and sends
    // nothing.
    host.Clear();

    model.CopyChannelSettings(0, 2);
    EXPECT_EQ(model.GetGain(2), 222);
    EXPECT_EQ(model.GetGate(2), (GateSetting{1, 2, 3, 4}));
    EXPECT_EQ(model.GetGeqBand(2, 5), 7);
    EXPECT_EQ(model.GetPeqBand(2, 6), (PeqBand{1, 2, 3, 4}));
    EXPECT_TRUE(model.IsPeqBandBypassed(2, 6));
    EXPECT_EQ(model.GetCrossover(2).hpFreq, 77);
    EXPECT_EQ(model.GetDelay(2), 500);
    EXPECT_TRUE(model.GetPolarity(2));
    EXPECT_TRUE(model.IsMuted(2));
    EXPECT_EQ(model.GetPeqBypassMask(0), 0b0101);
    EXPECT_EQ(model.GetGeqBypassMask(), 0b0001) << "GEQ bypass is not copied";
    EXPECT_EQ(std::memcmp(model.GetChannelNameChars(2), "InC\0\0\0\0\0", 8), 0);
    EXPECT_EQ(model.GetLinkMask(2), 0b1100);
    EXPECT_TRUE(host.sent.empty());

    // Copying clear bits clears them.
    model.CopyChannelSettings(1, 2);
    EXPECT_FALSE(model.IsMuted(2));
    EXPECT_EQ(model.GetPeqBypassMask(0), 0b0001);
}

TEST_F(ChannelCopy, OutputCopyKeepsRoutingNameAndLinkMask) {
    model.SetComp(4, CompSetting{5, 5, 5, 5, 5});
    model.SetLimit(4, LimitSetting{6, 6, 6, 6});
    model.SetLowPass(4, CrossoverSetting{0, 100, 0, 8});
    model.SetPeq(4, 8, PeqBand{9, 9, 9, 9}, 0);
    model.SetGain(4, 111);
    model.SetMix(4, 0, 3);
    model.SetMatrix(4, 3, 1);
    // Out1 is channel 4 and Out6 channel 9; processing is copied, while Out6 keeps its own source
    // mask, mix levels, link mask and name, so none of Out1's SetMix or SetMatrix changes reach
    // it.
    model.CopyChannelSettings(4, 9);
    EXPECT_EQ(model.GetComp(9), (CompSetting{5, 5, 5, 5, 5}));
    EXPECT_EQ(model.GetLimit(9), (LimitSetting{6, 6, 6, 6}));
    EXPECT_EQ(model.GetCrossover(9).lpType, 8);
    EXPECT_EQ(model.GetPeqBand(9, 8), (PeqBand{9, 9, 9, 9}));
    EXPECT_EQ(model.GetGain(9), 111);
    EXPECT_EQ(model.GetSourceMask(9), 0b0010);
    EXPECT_EQ(model.GetMixLevel(9, 0), 280);
    EXPECT_EQ(model.GetLinkMask(9), 0b100000);
    EXPECT_EQ(std::memcmp(model.GetChannelNameChars(9), "Out6", 4), 0);
}

TEST_F(ChannelCopy, MixedKindsAreRefused) {
    model.SetGain(0, 5);
    // Input to output, output to input and a destination of 12, past the last channel 11, are all
    // refused: Out1's gain stays at the default 280 and InA's at 5.
    model.CopyChannelSettings(0, 4);
    model.CopyChannelSettings(4, 0);
    model.CopyChannelSettings(0, 12);
    EXPECT_EQ(model.GetGain(4), 280);
    EXPECT_EQ(model.GetGain(0), 5);
}

} // namespace
