// The simulated unit answers as the command table says, keeps its state and
// misbehaves on demand. Driven directly through Feed, with no transport.

#include "tests/support/SimUnit.h"
#include "device/protocol/CommandCodes.h"
#include "device/protocol/CommandRecords.h"
#include "device/protocol/Frame.h"

#include <gtest/gtest.h>

using namespace korvan::test;
namespace img = korvan::test::sim_image;

namespace {

// Each test gets a fresh SimUnit in its default state; requests are framed with BuildFrame and fed
// straight in.
struct SimFixture : ::testing::Test {
    SimUnit unit;

    // Sends one request; returns the reply the unit wrote (whole frame).
    std::vector<SimOutput> Exchange(const LCmd& record) {
        // The record is framed just as it would be sent, so framing is exercised too. Feed returns
        // every output the bytes produced, which may be none, one or several.
        const Bytes frame = BuildFrame(record);
        return unit.Feed(frame.data(), frame.size());
    }
    // The reply's code and payload.
    LCmd Ask(const LCmd& record) {
        const auto outputs = Exchange(record);
        // Exactly one reply is expected; with none, a default LCmd is returned rather than reading
        // outputs[0].
        EXPECT_EQ(outputs.size(), 1u);
        return outputs.empty() ? LCmd() : LCmd(outputs[0].bytes);
    }
};

TEST_F(SimFixture, AnswersEveryRequestOfTheConnectSequence) {
    // Preset 4 is set first so the factory reset at the end has something to undo: the current
    // preset then reads 0.
    unit.SetCurrentPreset(4);
    struct Case {
        LCmd request;
        std::uint8_t code;
        std::size_t payloadSize;
    };
    for (const Case& c :
         {Case{CM_MCS_CMD(1, MCS_CONNECT), MCS_CONNECT, 0},
          Case{CM_MCS_CMD(1, MCS_IDENTITY), MCS_IDENTITY, 21},
          Case{CM_MCS_CMD(1, MCS_LOCK_STATE), MCS_LOCK_STATE, 6},
          Case{CM_MCS_CMD(1, MCS_PRESET_FLAGS), MCS_PRESET_FLAGS, 20},
          Case{CM_MCS_CMD(1, MCS_CURRENT_PRESET), MCS_CURRENT_PRESET, 1},
          Case{CM_MCS_CMD(1, MCS_READ_PRESET_NAME, 19), MCS_READ_PRESET_NAME, 15},
          Case{CM_MCS_CMD(1, MCS_READ_STATE_PAGE, 28), MCS_STATE_PAGE, 51},
          Case{CM_MCS_CMD(1, MCS_READ_PRESET_PAGE, 3), MCS_READ_PRESET_PAGE, 51},
          Case{CM_MCS_CMD(1, MCS_LEVELS), MCS_LEVELS, 38},
          Case{CM_MCS_READ_EEPROM(1, 0, 18), MCS_READ_EEPROM, 18},
          Case{CM_MCS_CMD(1, MCS_ALIVE), MCS_ALIVE, 0}, Case{CM_MCS_CMD(1, MCS_SELECT_PRESET, 2), MCS_ACK, 0},
          Case{CM_MCS_CMD(1, MCS_STORE_PRESET, 2), MCS_ACK, 0},
          Case{CM_MCS_CMD(1, MCS_RECALL_PRESET, 2), MCS_ACK, 0},
          Case{CM_MCS_CMD(1, MCS_COPY_CHANNEL, 0, 1), MCS_ACK, 0},
          Case{CM_MCS_PRESETNAME(1, "Stage Left    "), MCS_ACK, 0}, Case{CM_MCS_GAIN(1, 4, 300), MCS_ACK, 0},
          Case{CM_MCS_CMD(1, MCS_FACTORY_RESET), MCS_ACK, 0}}) {
        const LCmd reply = Ask(c.request);
        // Replies carry the request's id, 1. The request code is printed as an int so a failing
        // case names itself.
        EXPECT_EQ(reply.GetId(), 1) << int(c.request.GetCode());
        EXPECT_EQ(reply.GetCode(), c.code) << int(c.request.GetCode());
        // Page replies are 51 bytes: the page number, then 50 bytes of image, as the upload loop
        // below relies on.
        EXPECT_EQ(reply.GetPayload().size(), c.payloadSize) << int(c.request.GetCode());
    }
    // All 18 cases count as received; this check comes before the next Ask adds one more.
    EXPECT_EQ(unit.ReceivedCount(), 18u);
    EXPECT_EQ(Ask(CM_MCS_CMD(1, MCS_CURRENT_PRESET)).GetPayload()[0], 0); // after the factory reset
}

TEST_F(SimFixture, IdentityStartsWithTheVersionTheEditorChecks) {
    const auto text = Ask(CM_MCS_CMD(1, MCS_IDENTITY)).GetPayload();
    // Only the first 11 bytes of the 21-byte identity are compared as text.
    EXPECT_EQ(std::string(text.begin(), text.begin() + 11), "KORVAN V010");
}

TEST_F(SimFixture, SettersLandInTheImage) {
    // Only the first four of the eight bytes are set; the rest are zero.
    const char name[8] = {'B', 'a', 's', 's'};
    Exchange(CM_MCS_GAIN(1, 4, 400));
    Exchange(CM_MCS_DELAY(1, 2, 960));
    Exchange(CM_MCS_MUTE(1, 5, 1));
    Exchange(CM_MCS_POLARITY(1, 1, 7));
    Exchange(CM_MCS_PEQ(1, 11, 8, PeqBand{130, 285, 50, 3}, 1));
    Exchange(CM_MCS_GEQ(1, 3, 30, 200));
    Exchange(CM_MCS_MIX(1, 7, 2, 100));
    // The high bit of 0x10F does not reach the stored source mask, which reads 0x0F.
    Exchange(CM_MCS_MATRIX(1, 6, 0x10F));
    Exchange(CM_MCS_HIGH_PASS(1, 0, 44, 5));
    Exchange(CM_MCS_LOW_PASS(1, 0, 250, 6));
    Exchange(CM_MCS_COMP(1, 9, CompSetting{3, 10, 20, 4, 100}));
    Exchange(CM_MCS_LIMIT(1, 10, LimitSetting{1, 2, 3, 4}));
    Exchange(CM_MCS_GATE(1, 0, GateSetting{5, 6, 7, 8}));
    Exchange(CM_MCS_CHANNEL_NAME(1, 8, name));
    Exchange(CM_MCS_CMD(1, MCS_LINK, 1, 0x03));
    Exchange(CM_MCS_CMD(1, MCS_PEQ_BYPASS, 6, 1));
    Exchange(CM_MCS_CMD(1, MCS_GEQ_BYPASS, 2, 1));
    Exchange(CM_MCS_WORK_MODE(1, 3, 12));
    Exchange(CM_MCS_DELAYUNIT(1, 2));

    EXPECT_EQ(unit.ImageWord(img::Gain(4)), 400);
    EXPECT_EQ(unit.ImageWord(img::Delay(2)), 960);
    // Mute of channel 5 sets bit 1 and output PEQ bypass of channel 6 sets bit 2, so output bits
    // count from channel 4. GEQ bypass of channel 2 sets bit 2 directly.
    EXPECT_EQ(unit.ImageWord(img::OutputMuteMask), 1 << 1);
    EXPECT_EQ(unit.ImageWord(img::Polarity(1)), 1);
    // The PEQ band is stored as two words, then two bytes at +4 and +5. Its bypass flag sets bit 8
    // of channel 11's word at BandBypassMasks + 2 * 11.
    EXPECT_EQ(unit.ImageWord(img::PeqBand(11, 8)), 130);
    EXPECT_EQ(unit.ImageWord(img::PeqBand(11, 8) + 2), 285);
    EXPECT_EQ(img::PeqBand(11, 8), 1376u); // the last band of the image
    EXPECT_EQ(unit.Image()[img::PeqBand(11, 8) + 4], 50);
    EXPECT_EQ(unit.Image()[img::PeqBand(11, 8) + 5], 3);
    EXPECT_EQ(unit.ImageWord(img::BandBypassMasks + 2 * 11), 1 << 8);
    EXPECT_EQ(unit.ImageWord(img::GeqBand(3, 30)), 200);
    EXPECT_EQ(unit.ImageWord(img::Mix(7, 2)), 100);
    EXPECT_EQ(unit.ImageWord(img::SourceMask(6)), 0x0F);
    EXPECT_EQ(unit.ImageWord(img::Crossover(0)), 44);
    EXPECT_EQ(unit.ImageWord(img::Crossover(0) + 2), 250);
    EXPECT_EQ(unit.Image()[img::Crossover(0) + 4], 5);
    EXPECT_EQ(unit.Image()[img::Crossover(0) + 5], 6);
    EXPECT_EQ(unit.ImageWord(img::Comp(9) + 8), 100);
    EXPECT_EQ(unit.ImageWord(img::Limit(10) + 6), 4);
    EXPECT_EQ(unit.ImageWord(img::Gate(0) + 6), 8);
    // Channel name bytes start at the channel's entry; only the first, 'B', is checked.
    EXPECT_EQ(unit.Image()[img::Channel(8)], 'B');
    EXPECT_EQ(unit.ImageWord(img::LinkMask(1)), 3);
    EXPECT_EQ(unit.ImageWord(img::OutputPeqBypass), 1 << 2);
    EXPECT_EQ(unit.ImageWord(img::GeqBypass), 1 << 2);
    // The work-mode command sets two words: the mode, 3, and the sine frequency, 12.
    EXPECT_EQ(unit.ImageWord(img::WorkMode), 3);
    EXPECT_EQ(unit.ImageWord(img::SineFrequency), 12);
    EXPECT_EQ(unit.ImageWord(img::DelayUnit), 2);
}

// One record per edit: the unit writes a linked setter's value into the
// edited channel's whole group, and a routing setter into that channel
// alone.
TEST_F(SimFixture, LinkedSettersCoverTheEditedChannelsGroup) {
    Exchange(CM_MCS_CMD(1, MCS_LINK, 4, 0b101)); // Out1 with Out3
    // Gain on channel 4 also writes channel 6, because bits 0 and 2 of its link mask are set;
    // channel 5 is untouched.
    Exchange(CM_MCS_GAIN(1, 4, 333));
    Exchange(CM_MCS_MATRIX(1, 4, 0x3));
    EXPECT_EQ(unit.ImageWord(img::Gain(6)), 333);
    Exchange(CM_MCS_GAIN(1, 6, 111)); // Out3's own mask: Out3 alone
    // A fresh unit supplies the default values that untouched channels are compared against.
    const SimUnit fresh;
    EXPECT_EQ(unit.ImageWord(img::Gain(4)), 333);
    EXPECT_EQ(unit.ImageWord(img::Gain(5)), fresh.ImageWord(img::Gain(5)));
    EXPECT_EQ(unit.ImageWord(img::Gain(6)), 111);
    // The matrix setter reaches only channel 4, even though it is linked to channel 6.
    EXPECT_EQ(unit.ImageWord(img::SourceMask(4)), 0x3);
    EXPECT_EQ(unit.ImageWord(img::SourceMask(6)), fresh.ImageWord(img::SourceMask(6)));
}

TEST_F(SimFixture, DefaultImageFollowsTheFactoryTable) {
    const Bytes image = SimUnit::DefaultImage();
    // The 14 bytes from offset 2 hold the factory preset name.
    EXPECT_EQ(std::string(image.begin() + 2, image.begin() + 16), "Default Preset");
    EXPECT_EQ(unit.ImageWord(img::Gain(0)), 0);
    EXPECT_EQ(unit.ImageWord(img::Gain(4)), 280);
    // Link masks default to each channel's own bit. Channel 3 gets 1 << 3 = 8, and channel 11,
    // which is output 7 counting from channel 4, gets 1 << 7 = 128.
    EXPECT_EQ(unit.ImageWord(img::LinkMask(3)), 8);
    EXPECT_EQ(unit.ImageWord(img::LinkMask(11)), 128);
    EXPECT_EQ(unit.ImageWord(img::SourceMask(8)), 1);
    EXPECT_EQ(unit.ImageWord(img::PeqBand(0, 4) + 2), 170);
    EXPECT_EQ(unit.ImageWord(img::Comp(4) + 8), 220);
}

TEST_F(SimFixture, StoreNamesAndReadsBackAPreset) {
    Exchange(CM_MCS_GAIN(1, 4, 123));
    Exchange(CM_MCS_PRESETNAME(1, "Stage Left    "));
    Exchange(CM_MCS_CMD(1, MCS_STORE_PRESET, 5));
    EXPECT_TRUE(unit.IsSlotUsed(5));
    // Stored slot 5 shows at flag byte 4 and is named by READ_PRESET_NAME 4, so both count from
    // index 0 for slot 1.
    EXPECT_EQ(Ask(CM_MCS_CMD(1, MCS_PRESET_FLAGS)).GetPayload()[4], 0xFF);
    const auto name = Ask(CM_MCS_CMD(1, MCS_READ_PRESET_NAME, 4)).GetPayload();
    // The name payload has one byte before its 14 characters.
    EXPECT_EQ(std::string(name.begin() + 1, name.end()), "Stage Left    ");

    // Upload: select, then read its pages.
    Exchange(CM_MCS_CMD(1, MCS_SELECT_PRESET, 5));
    Bytes image;
    // 29 pages of 50 bytes make the whole image. Each reply echoes its page number in byte 0,
    // which is dropped when the pages are joined.
    for (std::uint8_t page = 0; page < 29; ++page) {
        const auto p = Ask(CM_MCS_CMD(1, MCS_READ_PRESET_PAGE, page)).GetPayload();
        ASSERT_EQ(p[0], page);
        image.insert(image.end(), p.begin() + 1, p.end());
    }
    // A stored image starts with 0xFF, the same head byte the strict test checks on a used slot.
    EXPECT_EQ(image[0], 0xFF);
    EXPECT_EQ(image[img::Gain(4)], 123);

    // Recall of the factory preset and of the stored one.
    Exchange(CM_MCS_GAIN(1, 4, 1));
    Exchange(CM_MCS_CMD(1, MCS_RECALL_PRESET, 5));
    EXPECT_EQ(unit.ImageWord(img::Gain(4)), 123);
    EXPECT_EQ(unit.CurrentPreset(), 5);
    // Recall 0 loads the factory image, not a stored slot.
    Exchange(CM_MCS_CMD(1, MCS_RECALL_PRESET, 0));
    EXPECT_EQ(unit.Image(), SimUnit::DefaultImage());
}

TEST_F(SimFixture, DownloadWritesPagesAndEepromIntoTheUnit) {
    Bytes page(50, 0x5A);
    // Slot argument 2 stores into slot 3, again counting from 0. The ack echoes page 28, and page
    // 28 covers bytes 1400 to 1449, where 1447 lies.
    const auto ack = Ask(CM_MCS_DOWNLOAD(1, 2, 28, 50, page.data()));
    EXPECT_EQ(ack.GetCode(), MCS_DOWNLOAD);
    EXPECT_EQ(ack.GetPayload(), Bytes{28});
    EXPECT_TRUE(unit.IsSlotUsed(3));
    EXPECT_EQ(unit.StoredImage(3)[1447], 0x5A);

    const std::uint8_t info[17] = {9, 8, 7};
    // Written at offset 1, so a read from 0 sees 9 at payload byte 1, and DeviceInfo holds 7 at 1
    // + 2 = 3.
    Exchange(CM_MCS_WRITE_EEPROM(1, 1, 17, info));
    EXPECT_EQ(Ask(CM_MCS_READ_EEPROM(1, 0, 18)).GetPayload()[1], 9);
    EXPECT_EQ(unit.DeviceInfo()[3], 7);
}

TEST_F(SimFixture, LockedPanelChecksThePassword) {
    unit.SetLocked(true);
    // The locked flag is the sixth payload byte.
    EXPECT_EQ(Ask(CM_MCS_CMD(1, MCS_LOCK_STATE)).GetPayload()[5], 1);
    // A second reply byte of 0 means refused and 1 accepted, as the lock checks after each
    // submission show.
    EXPECT_EQ(Ask(CM_MCS_PASS_SUBMIT(1, 0, "0000")).GetPayload(), (Bytes{0, 0}));
    EXPECT_TRUE(unit.IsLocked());
    EXPECT_EQ(Ask(CM_MCS_PASS_SUBMIT(1, 0, "8362")).GetPayload(), (Bytes{0, 1}));
    EXPECT_FALSE(unit.IsLocked());
    // Setting a lock both locks the panel and replaces the password.
    Exchange(CM_MCS_SET_LOCK(1, "1234"));
    EXPECT_TRUE(unit.IsLocked());
    EXPECT_EQ(unit.Password(), "1234");
}

TEST_F(SimFixture, FaultsShapeTheOutput) {
    SimFaults faults;
    // A silent unit produces no output at all.
    faults.silent = true;
    unit.SetFaults(faults);
    EXPECT_TRUE(Exchange(CM_MCS_CMD(1, MCS_CONNECT)).empty());

    faults = {};
    // shortReply cuts the reply to its first 4 bytes, and the delay is carried on the output.
    faults.shortReply = 4;
    faults.delayMs = 250;
    unit.SetFaults(faults);
    auto outputs = Exchange(CM_MCS_CMD(1, MCS_CONNECT));
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].bytes, (Bytes{0x10, 0x02, 0x01, 0x00}));
    EXPECT_EQ(outputs[0].delayMs, 250);

    faults = {};
    faults.garbage = {1, 2, 3};
    // The garbage bytes are sent in place of the reply.
    faults.garbageInsteadOfReply = true;
    unit.SetFaults(faults);
    EXPECT_EQ(Exchange(CM_MCS_CMD(1, MCS_CONNECT))[0].bytes, (Bytes{1, 2, 3}));

    faults = {};
    faults.dropLink = true;
    unit.SetFaults(faults);
    outputs = Exchange(CM_MCS_CMD(1, MCS_CONNECT));
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_TRUE(outputs[0].dropLink);
    // dropLink clears itself after it is used once.
    EXPECT_FALSE(unit.Faults().dropLink); // once
}

// Faults set for later start with the request after the count-th (of the
// code, when one is given), also when that one came in the same read; new
// faults cancel them.
TEST_F(SimFixture, LaterFaultsStartRightAfterTheCountedRequest) {
    SimFaults drop;
    drop.dropLink = true;
    // Only READ_PRESET_PAGE requests count. CONNECT does not, page 0 is the first and page 1 the
    // second, and the fault starts with the next request, even the CONNECT sharing page 1's read.
    unit.SetFaultsAfter(2, drop, MCS_READ_PRESET_PAGE);
    EXPECT_FALSE(Exchange(CM_MCS_CMD(1, MCS_CONNECT))[0].dropLink);
    EXPECT_FALSE(Exchange(CM_MCS_CMD(1, MCS_READ_PRESET_PAGE, 0))[0].dropLink);
    // The counted request and the next one in one read.
    Bytes both = BuildFrame(CM_MCS_CMD(1, MCS_READ_PRESET_PAGE, 1));
    const Bytes next = BuildFrame(CM_MCS_CMD(1, MCS_CONNECT));
    both.insert(both.end(), next.begin(), next.end());
    const auto outputs = unit.Feed(both.data(), both.size());
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_FALSE(outputs[0].dropLink);
    EXPECT_FALSE(outputs[0].bytes.empty());
    EXPECT_TRUE(outputs[1].dropLink);
    // HangUps counts the links dropped so far.
    EXPECT_EQ(unit.HangUps(), 1u);
    // The drop fires once and does not repeat.
    EXPECT_FALSE(Exchange(CM_MCS_CMD(1, MCS_CONNECT))[0].dropLink);

    // Any code counts when none is given.
    SimFaults hold;
    hold.delayMs = 5;
    // With no code given, every request counts: the first passes and the second is delayed.
    unit.SetFaultsAfter(1, hold);
    EXPECT_EQ(Exchange(CM_MCS_CMD(1, MCS_CONNECT))[0].delayMs, 0);
    EXPECT_EQ(Exchange(CM_MCS_CMD(1, MCS_CONNECT))[0].delayMs, 5);

    unit.SetFaultsAfter(1, drop);
    // SetFaults also cancels pending later faults, so the drop set just before never fires and
    // HangUps stays 1.
    unit.SetFaults({});
    EXPECT_FALSE(Exchange(CM_MCS_CMD(1, MCS_CONNECT))[0].dropLink);
    EXPECT_FALSE(Exchange(CM_MCS_CMD(1, MCS_CONNECT))[0].dropLink);
    EXPECT_EQ(unit.HangUps(), 1u);
}

TEST_F(SimFixture, RequestsSplitAcrossFeedsAreRecordedWhole) {
    // The value 0x1003 is sent low byte first, so the recorded payload is channel 0, then 0x03,
    // then 0x10.
    const Bytes frame = BuildFrame(CM_MCS_GAIN(1, 0, 0x1003));
    // Five bytes are not a whole frame, so nothing is answered yet.
    EXPECT_TRUE(unit.Feed(frame.data(), 5).empty());
    const auto outputs = unit.Feed(frame.data() + 5, frame.size() - 5);
    ASSERT_EQ(outputs.size(), 1u);
    ASSERT_EQ(unit.ReceivedCount(), 1u);
    EXPECT_EQ(unit.Received()[0].frame, frame);
    EXPECT_EQ(unit.Received()[0].payload, (Bytes{0, 0x03, 0x10}));
}

} // namespace

namespace {

// Each strict switch changes its own answer, and the defaults keep the
// lenient one.
TEST_F(SimFixture, StrictnessChangesOnlyWhatTheCommandTableLeavesOpen) {
    // Slot 2 holds an image, so name index 1 is a used slot while index 0 stays empty.
    unit.SetStoredPreset(2, SimUnit::DefaultImage());
    // The same six requests are asked before and after the switch, so each answer can be compared.
    const auto lenient = [&] {
        return std::vector<LCmd>{Ask(CM_MCS_CMD(1, MCS_ALIVE)),
                                 Ask(CM_MCS_CMD(1, MCS_RELEASE)),
                                 Ask(CM_MCS_CMD(1, MCS_READ_PRESET_NAME, 0)),
                                 Ask(CM_MCS_CMD(1, MCS_READ_PRESET_NAME, 1)),
                                 Ask(CM_MCS_CMD(1, MCS_LEVELS)),
                                 Ask(CM_MCS_READ_EEPROM(1, 16, 8))};
    };
    const auto before = lenient();
    EXPECT_EQ(before[0].GetCode(), MCS_ALIVE);
    EXPECT_EQ(before[1].GetCode(), MCS_RELEASE);
    EXPECT_EQ(before[2].GetPayload()[1], 'D') << "an empty slot keeps the default name";
    // The lenient unit reports all 38 level bytes as zero.
    EXPECT_EQ(before[4].GetPayload(), Bytes(38, 0));

    unit.SetStrictness(SimStrictness::Strict());
    const auto after = lenient();
    // Strict ALIVE and RELEASE are answered with the generic ACK instead of an echo.
    EXPECT_EQ(after[0].GetCode(), MCS_ACK);
    EXPECT_EQ(after[1].GetCode(), MCS_ACK);
    EXPECT_EQ(after[2].GetPayload(), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(after[3].GetPayload(), before[3].GetPayload()) << "a used slot keeps its name";
    const Bytes levels = after[4].GetPayload();
    ASSERT_EQ(levels.size(), 38u);
    EXPECT_EQ(levels[36], 0xA5);
    EXPECT_EQ(levels[37], 0x5A);
    // The 38 level bytes hold 12 groups of three and then two more; each channel's byte at 3k + 1
    // is nonzero.
    for (int k = 0; k < 12; ++k)
        EXPECT_NE(levels[3 * k + 1], 0) << "channel " << k;
    // A strict EEPROM read from offset 16 comes back zeroed; the lenient read also has 8 bytes,
    // but their content is not checked.
    EXPECT_EQ(after[5].GetPayload(), (Bytes{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(before[5].GetPayload().size(), 8u);

    // Levels set on purpose win over the busy ones.
    unit.SetLevels(Bytes(38, 7));
    // Levels set through SetLevels are returned instead of the generated ones.
    EXPECT_EQ(Ask(CM_MCS_CMD(1, MCS_LEVELS)).GetPayload(), Bytes(38, 7));
}

TEST_F(SimFixture, StrictUnitReadsZerosFromAnEmptySlot) {
    SimStrictness strict;
    strict.blankEmptySlots = true;
    // Only blankEmptySlots is switched on here.
    unit.SetStrictness(strict);
    unit.SetStoredPreset(5, SimUnit::DefaultImage());
    ASSERT_EQ(Ask(CM_MCS_CMD(1, MCS_SELECT_PRESET, 4)).GetCode(), MCS_ACK);
    // Empty slot 4 is still selected with an ACK, but its page reads all 51 bytes as zero, page
    // byte included.
    EXPECT_EQ(Ask(CM_MCS_CMD(1, MCS_READ_PRESET_PAGE, 0)).GetPayload(), Bytes(51, 0));
    ASSERT_EQ(Ask(CM_MCS_CMD(1, MCS_SELECT_PRESET, 5)).GetCode(), MCS_ACK);
    const Bytes used = Ask(CM_MCS_CMD(1, MCS_READ_PRESET_PAGE, 0)).GetPayload();
    EXPECT_EQ(used[1], 0xFF) << "a used slot's head";
    // Used slot 5 gives its image after the page byte: used[1] is image[0], 0xFF, and used[3] is
    // image[2], the 'D' of the name.
    EXPECT_EQ(used[3], 'D');
}

TEST_F(SimFixture, StrictUnitIgnoresFramesWithAWrongCheckByte) {
    Bytes frame = BuildFrame(CM_MCS_CMD(1, MCS_CONNECT));
    // Flipping the low bit of the last byte breaks the frame's check byte.
    frame.back() ^= 0x01;
    EXPECT_EQ(unit.Feed(frame.data(), frame.size()).size(), 1u) << "the lenient unit answers";
    SimStrictness strict;
    strict.checkFrames = true;
    unit.SetStrictness(strict);
    EXPECT_TRUE(unit.Feed(frame.data(), frame.size()).empty());
    // Both feeds are recorded, the bad frame included, even though the strict unit did not answer
    // it.
    EXPECT_EQ(unit.ReceivedCount(), 2u) << "the frame is still received";
    // Good frames are still answered under the strict check.
    EXPECT_EQ(Ask(CM_MCS_CMD(1, MCS_CONNECT)).GetCode(), MCS_CONNECT);
}

} // namespace
