/*
 * Tests LUnitControl's preset (.prs) and unit (.unt) files against a FakeUnitHost, which records
 * save dialogs, information messages, write errors and every record sent to the unit. A preset
 * file is a 16-byte header, then image bytes 2 to 1435, then CR LF: 16 + 1434 + 2 = 1452 bytes. A
 * unit file is a 34-byte head and then 20 records of 1448 bytes each, one per slot. An open checks
 * every value before it changes anything, so a bad file leaves the model as it was and sends
 * nothing. A good load sends 385 records in image order.
 */
#include "device/model/LUnitControl.h"
#include "platform/sys/FileIo.h"
#include "platform/text/AnsiText.h"
#include "tests/support/FakeUnitHost.h"
#include "tests/support/FifoWait.h"
#include "tests/support/PatternImages.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

using korvan::Bytes;
using korvan::test::FakeUnitHost;
using korvan::testing::ReturnsWithoutAWriter;
namespace fs = std::filesystem;

// Copies the characters byte for byte, so an expected file can be built from PresetToText.
Bytes ToBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Members are built in declaration order: the scratch folder exists before dir_ refers to its
// path, and host exists before model is bound to it.
class ModelPresetFiles : public ::testing::Test {
protected:
    // Places a file name inside the scratch folder that this fixture owns.
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // A preset that differs from the default in places the load must carry.
    static PresetImage EditedImage() {
        // EditedImage is static, so it cannot use the fixture's host and builds its own.
        FakeUnitHost host;
        LUnitControl source(host);
        source.SetCurrentName("Edited preset!");
        source.SetGain(1, 333);
        source.SetMute(1, 1);
        source.SetMute(11, 1);
        source.SetPeq(5, 8, PeqBand{50, 250, 70, 3}, 1);
        source.SetLinkMask(6, 0x0104);
        // The literal has eight characters before its terminator, "Vox" and five NULs; the 0x3D
        // check in LoadSendsEveryParameterInImageOrder expects eight name bytes.
        source.SetChName(3, "Vox\0\0\0\0\0");
        PresetImage image = source.GetImage();
        // Setting a high byte with a low byte of 0 checks that the load reads polarity as the
        // whole word.
        image.SetU16(korvan::layout::PolarityOffset(1), 0x0100); // non-zero, low byte 0
        return image;
    }

    // A stored preset read from the unit page by page, as an upload does.
    void ReceiveStoredPreset(int slot, Bytes image) {
        // The image is padded to 29 pages of 50 bytes, 1450 in all, so the last page is full.
        image.resize(29 * 50);
        for (int p = 0; p < 29; ++p) {
            // Each page starts with its page index, 0 to 28, followed by the 50 bytes that start
            // at p * 50.
            Bytes page{static_cast<std::uint8_t>(p)};
            page.insert(page.end(), image.begin() + p * 50, image.begin() + p * 50 + 50);
            model.ReceivePresetBlock(slot, page);
        }
    }
    // Fails the test at once if the scratch file cannot be written, instead of opening a stale
    // file.
    void WriteFile(const std::string& name, const Bytes& bytes) {
        ASSERT_TRUE(korvan::sys::WriteFileReplacing(Path(name), bytes));
    }

    korvan::testing::ScratchFolder scratch_{"model-files"};
    const fs::path& dir_ = scratch_.Path();
    FakeUnitHost host;
    LUnitControl model{host};
};

TEST_F(ModelPresetFiles, SaveThenOpenIsByteExact) {
    LUnitControl source(host);
    source.SetGain(7, 123);
    source.SetPeq(0, 0, PeqBand{1, 2, 3, 4}, 1);
    source.SetDelayUnit(2);
    // The name is given with an upper-case extension, and the file is then read back as
    // "live.prs".
    host.saveFileName = Path("live.PRS");
    ASSERT_TRUE(source.SavePresetFile());
    EXPECT_EQ(host.saveDialogs, std::vector{korvan::PresetFileKind::Preset});
    const auto file = korvan::sys::ReadFileBytes(Path("live.prs"), 2000);
    ASSERT_TRUE(file);
    // The file holds exactly PresetToText followed by CR LF.
    EXPECT_EQ(*file, ToBytes(source.PresetToText() + "\r\n"));
    EXPECT_EQ(file->size(), 1452u);

    // The model is given values that the file cannot carry, so the test can show that the load
    // leaves them alone.
    model.SetDelayUnit(1);
    model.SetGeqBypassMask(3);
    host.Clear();
    ASSERT_TRUE(model.OpenPresetFile(Path("live.prs")));
    const auto& loaded = model.GetImage().bytes;
    const auto& saved = source.GetImage().bytes;
    // Only image bytes 2 to 1435 come from the file; bytes 0 and 1 are left out of the comparison.
    EXPECT_TRUE(std::equal(loaded.begin() + 2, loaded.begin() + 1436, saved.begin() + 2));
    EXPECT_EQ(model.GetDelayUnit(), 1) << "bytes after 1435 are not in the file";
    EXPECT_EQ(model.GetGeqBypassMask(), 3);
    EXPECT_TRUE(host.information.empty());
}

// A typed name goes to the file and back to the unit as bytes of the
// system code page, one byte per accented letter.
TEST_F(ModelPresetFiles, NamesAreStoredAndSentInTheSystemCodePage) {
    // Sets Windows-1252 as the code page for this test, so é is stored as 0xE9 and € as 0x80.
    korvan::text::ScopedAnsiCodePage latin(korvan::text::AnsiCodePage::Windows1252);
    LUnitControl source(host);
    source.SetCurrentName(korvan::text::ToAnsiField("Caf\u00e9 \u20ac", 14, ' '));
    source.SetChName(2, korvan::text::ToAnsiField("B\u00e4sse", 8, '\0').data());
    host.saveFileName = Path("accents.prs");
    ASSERT_TRUE(source.SavePresetFile());
    const auto file = korvan::sys::ReadFileBytes(Path("accents.prs"), 2000);
    ASSERT_TRUE(file);
    // The name takes the 14 file bytes from 16 to 29, that is image bytes 2 to 15. "Café €" is six
    // characters and is padded with eight spaces.
    EXPECT_EQ(Bytes(file->begin() + 16, file->begin() + 30), ToBytes("Caf\xE9 \x80        "));
    // Maps image offset n to file offset 16 + n - 2, the same mapping that Put's callers use.
    const std::size_t channel2 = 16 + korvan::layout::NameOffset(2) - 2;
    EXPECT_EQ(Bytes(file->begin() + channel2, file->begin() + channel2 + 8),
              (Bytes{'B', 0xE4, 's', 's', 'e', 0, 0, 0}));

    host.Clear();
    ASSERT_TRUE(model.OpenPresetFile(Path("accents.prs")));
    ASSERT_FALSE(host.sent.empty());
    // The first record sent carries the preset name.
    EXPECT_EQ(host.sent.front().payload, ToBytes("Caf\xE9 \x80        "));
    bool channelNameSent = false;
    for (const auto& record : host.sent)
        if (record.code == 0x3D && record.payload.at(0) == 2) {
            EXPECT_EQ(record.payload, (Bytes{2, 'B', 0xE4, 's', 's', 'e', 0, 0, 0}));
            channelNameSent = true;
        }
    EXPECT_TRUE(channelNameSent);
    // Converting the stored bytes back through the code page gives the typed text, padding
    // included.
    EXPECT_EQ(korvan::text::FromAnsiField({model.GetPresetNameChars(), 14}), "Caf\u00e9 \u20ac        ");
}

TEST_F(ModelPresetFiles, RejectedPresetFilesChangeAndSendNothing) {
    const Bytes good = ToBytes(model.PresetToText() + "\r\n");
    Bytes wrongIdentity = good;
    // Changes one header byte, so the file has the right length but is refused on its header.
    wrongIdentity[3] = 'k';
    const std::vector<std::pair<std::string, Bytes>> files = {
        {"short.prs", Bytes(good.begin(), good.end() - 1)},
        {"long.prs",
         [&] {
             Bytes b = good;
             b.push_back(0);
             return b;
         }()},
        {"identity.prs", wrongIdentity},
    };
    model.SetGain(0, 99);
    host.Clear();
    for (const auto& [name, bytes] : files) {
        ASSERT_TRUE(korvan::sys::WriteFileReplacing(Path(name), bytes));
        EXPECT_FALSE(model.OpenPresetFile(Path(name))) << name;
    }
    EXPECT_FALSE(model.OpenPresetFile(Path("missing.prs")));
    // Four errors: the three rejected files and the missing one.
    EXPECT_EQ(host.information, std::vector<std::string>(4, "SID_INFO_ERROR_FILE"));
    EXPECT_EQ(model.GetGain(0), 99);
    EXPECT_TRUE(host.sent.empty());
}

// Damaged values of a preset file, each alone in an otherwise good file,
// with image offsets written out; and values at the ends of their ranges.
struct FieldValue {
    const char* what;
    std::size_t offset;
    bool word;
    std::uint16_t value;
};

// Writes the value low byte first; only words get their high byte at at + 1.
void Put(Bytes& bytes, std::size_t at, const FieldValue& f) {
    bytes.at(at) = static_cast<std::uint8_t>(f.value & 0xFF);
    if (f.word)
        bytes.at(at + 1) = static_cast<std::uint8_t>(f.value >> 8);
}

// Each entry holds an image offset and one value outside that field's range. Each is tried alone,
// in an otherwise good file.
const FieldValue kDamaged[] = {
    {"InA delay", 152, true, 65535},
    {"Out1 gain", 672, true, 999},
    {"Out1 compressor ratio", 654, true, 40},
    {"InA PEQ band 0 gain", 94, true, 300},
    {"InA PEQ band 0 frequency", 96, true, 400},
    {"Out8 PEQ band 8 Q", 1380, false, 150},
    {"Out8 PEQ band 8 type", 1381, false, 12},
    {"InA gate release below 10 ms", 26, true, 8},
    {"InD gate hold", 448, true, 999},
    {"InD graphic EQ band 30", 512, true, 241},
    {"InA low-pass frequency", 144, true, 301},
    {"Out3 high-pass type", 806, false, 21},
    {"Out1 mix of InA", 586, true, 281},
    {"Out1 source mask, a fifth input", 584, true, 0x0011},
    {"Out1 limiter threshold", 670, true, 221},
    {"Out8 compressor knee", 1388, true, 13},
    {"InA link mask, a fifth input", 154, true, 0x0011},
    {"input mute mask", 1408, true, 0x0010},
    {"InA band-bypass mask, a ninth band", 1412, true, 0x0100},
};

// Values at the ends of their ranges; they must load as they stand.
const FieldValue kAtTheEnds[] = {
    {"InA delay", 152, true, 65280},
    {"Out1 gain", 672, true, 400},
    {"Out1 compressor ratio", 654, true, 15},
    {"InA PEQ band 0 gain", 94, true, 240},
    {"InA PEQ band 0 frequency", 96, true, 300},
    {"Out8 PEQ band 8 Q", 1380, false, 100},
    {"Out8 PEQ band 8 type", 1381, false, 8},
    {"InA gate release", 26, true, 9},
    {"InB gate release", 166, true, 2999},
    {"InA low-pass frequency", 144, true, 0},
    {"Out3 high-pass type", 806, false, 20},
    {"Out1 source mask", 584, true, 0x000F},
    {"Out8 link mask", 1406, true, 0x00FF},
    {"Out8 band-bypass mask", 1434, true, 0x01FF},
    {"InA polarity", 150, true, 0xFFFF},
    {"InA name", 16, true, 0xFFFF},
};

TEST_F(ModelPresetFiles, APresetFileWithAValueOutsideItsRangeIsRefusedWholeAndSendsNothing) {
    const Bytes good = ToBytes(model.PresetToText() + "\r\n");
    const PresetImage before = model.GetImage();
    for (const FieldValue& f : kDamaged) {
        SCOPED_TRACE(f.what);
        Bytes damaged = good;
        // Image offset f.offset is file byte 16 + f.offset - 2. For example, InA delay at offset
        // 152 lands at file bytes 166 and 167.
        Put(damaged, 16 + f.offset - 2, f);
        WriteFile("damaged.prs", damaged);
        host.Clear();
        EXPECT_FALSE(model.OpenPresetFile(Path("damaged.prs")));
        EXPECT_EQ(host.information, std::vector<std::string>{"SID_INFO_ERROR_FILE"});
        EXPECT_TRUE(host.sent.empty());
        // A refused file leaves the image exactly as it was before the open.
        EXPECT_EQ(model.GetImage(), before);
    }

    // Every value at an end of its range, all in one file, loads and goes
    // to the unit as it stands.
    Bytes ends = good;
    for (const FieldValue& f : kAtTheEnds)
        Put(ends, 16 + f.offset - 2, f);
    WriteFile("ends.prs", ends);
    host.Clear();
    ASSERT_TRUE(model.OpenPresetFile(Path("ends.prs")));
    EXPECT_TRUE(host.information.empty());
    // 385 is the same count of records as a full load in LoadSendsEveryParameterInImageOrder.
    EXPECT_EQ(host.sent.size(), 385u);
    for (const FieldValue& f : kAtTheEnds)
        EXPECT_EQ(f.word ? model.GetImage().U16(f.offset) : model.GetImage().U8(f.offset), f.value) << f.what;
}

// What the editor itself writes opens again: the built-in default, a preset
// edited to the ends of its ranges, and the state of a unit that held
// values outside them (the model holds those at the ends).
TEST_F(ModelPresetFiles, PresetFilesTheEditorWritesOpenAgain) {
    auto saveAndOpen = [&](LUnitControl& source, const std::string& name) {
        host.saveFileName = Path(name);
        ASSERT_TRUE(source.SavePresetFile());
        host.Clear();
        EXPECT_TRUE(model.OpenPresetFile(Path(name))) << name;
        EXPECT_TRUE(host.information.empty()) << name;
        // Only bytes 2 to 1435 go through the file, so only these are compared.
        EXPECT_TRUE(std::equal(source.GetImage().bytes.begin() + 2, source.GetImage().bytes.begin() + 1436,
                               model.GetImage().bytes.begin() + 2))
            << name;
    };
    LUnitControl fresh(host);
    saveAndOpen(fresh, "default.prs");

    LUnitControl edited(host);
    edited.SetDelay(0, 65280);
    edited.SetGain(4, 400);
    // Each value is at an end of its range; kAtTheEnds lists several of them, such as ratio 15 and
    // gain 400.
    edited.SetComp(4, {.ratio = 15, .attack = 998, .release = 2999, .knee = 12, .threshold = 220});
    edited.SetLimit(11, {.attack = 0, .release = 9, .knee = 0, .threshold = 0});
    edited.SetGate(3, {.attack = 998, .release = 9, .hold = 998, .threshold = 180});
    edited.SetPeq(11, 8, PeqBand{240, 300, 100, 8}, 1);
    edited.SetHighPass(5, {.hpFreq = 300, .lpFreq = 0, .hpType = 20, .lpType = 0});
    edited.SetMix(11, 3, 280);
    for (int in = 0; in < 4; ++in)
        edited.SetMatrix(11, in, 1);
    saveAndOpen(edited, "ends.prs");

    LUnitControl read(host);
    // Unlike the preset-file loops, Put is given raw image offsets here, because a state block
    // carries the image itself and has no file header.
    Bytes state(DefaultPresetImage().bytes.begin(), DefaultPresetImage().bytes.end());
    state.resize(29 * 50);
    // Puts every damaged value into one state, which the model holds at the ends of the ranges
    // before saving.
    for (const FieldValue& f : kDamaged)
        Put(state, f.offset, f);
    for (int p = 0; p < 29; ++p) {
        Bytes page{static_cast<std::uint8_t>(p)};
        page.insert(page.end(), state.begin() + p * 50, state.begin() + p * 50 + 50);
        read.ReceiveStateBlock(page);
    }
    saveAndOpen(read, "read.prs");
    // Delay 65535 was held at 65280. Channel 4, the first output, had gain 999 held at 400. Both
    // are the values in kAtTheEnds.
    EXPECT_EQ(model.GetDelay(0), 65280);
    EXPECT_EQ(model.GetGain(4), 400);
}

TEST_F(ModelPresetFiles, AUnitFileWithAUsedRecordOutsideItsRangesIsRefused) {
    // Slots 3 and 20 read from a unit, and saved as a unit file.
    std::vector<std::uint8_t> flags(20, 0);
    // Index slot - 1 marks slots 3 and 20 as used.
    flags[2] = flags[19] = 0xFF;
    model.SetPresetFlags(flags);
    ReceiveStoredPreset(3, korvan::test::StoredPatternImage(3));
    Bytes last(DefaultPresetImage().bytes.begin(), DefaultPresetImage().bytes.end());
    last[0] = 0xFF;
    // Slot 20 gets the default image with byte 0 changed, so its record holds the bytes that cases
    // at 1436 to 1444 damage.
    ReceiveStoredPreset(20, last);
    host.saveFileName = Path("read.unt");
    ASSERT_TRUE(model.SaveUnitFile());
    const Bytes good = *korvan::sys::ReadFileBytes(Path("read.unt"), 40000);
    ASSERT_TRUE(model.ReadUnitFile(Path("read.unt")));
    EXPECT_TRUE(host.information.empty());

    // Record r's byte n + 1 is image byte n.
    auto record = [](int slot) { return 34 + 1448 * static_cast<std::size_t>(slot - 1) + 1; };
    const struct Case {
        int slot;
        FieldValue field;
        bool refused;
    } cases[] = {
        {3, {"PEQ frequency", 96, true, 65000}, true},
        {3, {"PEQ gain", 100, true, 9999}, true},
        {3, {"compressor ratio", 654, true, 200}, true},
        {20, {"work mode", 1436, true, 4}, true},
        {20, {"sine frequency index", 1438, true, 31}, true},
        {20, {"delay unit", 1440, true, 3}, true},
        {20, {"input PEQ bypass mask", 1442, true, 0x0010}, true},
        // The record ends with the low byte of the output PEQ bypass mask.
        {20, {"output PEQ bypass mask", 1444, false, 0xFF}, false},
        // An empty record (0x64 filler throughout) is not a preset.
        {5, {"PEQ frequency", 96, true, 65000}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.what + std::string(" in slot ") + std::to_string(c.slot));
        Bytes file = good;
        // Each case starts again from the good file, so only one value is damaged at a time.
        Put(file, record(c.slot) + c.field.offset, c.field);
        WriteFile("damaged.unt", file);
        host.Clear();
        // A refused unit file yields no value and exactly one download error; an accepted one
        // yields neither.
        EXPECT_EQ(model.ReadUnitFile(Path("damaged.unt")).has_value(), !c.refused);
        EXPECT_EQ(host.information, c.refused ? std::vector<std::string>{"SID_INFO_ERROR_DOWNLAOD"}
                                              : std::vector<std::string>{});
    }
}

TEST_F(ModelPresetFiles, LoadSendsEveryParameterInImageOrder) {
    host.unitId = 9;
    host.updating = true; // the load does not consult the guard
    const PresetImage edited = EditedImage();
    const std::string text = korvan::PresetFileText(edited);
    // Skips the 16-character header; LoadPresetAndSend takes only the image bytes.
    const Bytes body(text.begin() + 16, text.end());
    model.LoadPresetAndSend(body);

    // The preset name record carries no channel byte, hence -1.
    std::vector<std::pair<std::uint8_t, int>> expected = {{0x26, -1}};
    // Four inputs, 39 records each: name, 0x3E, 31 records of 0x48, and six more.
    for (int i = 0; i < 4; ++i) {
        expected.insert(expected.end(), {{0x3D, i}, {0x3E, i}});
        expected.insert(expected.end(), 31, {0x48, i});
        expected.insert(expected.end(), {{0x32, i}, {0x31, i}, {0x34, i}, {0x36, i}, {0x38, i}, {0x3B, i}});
    }
    // Eight outputs, 14 records each. Then come 12 records of 0x35, and 0x33 records with 8 per
    // input and 9 per output. The count is 1 + 156 + 112 + 12 + 104 = 385.
    for (int c = 4; c < 12; ++c) {
        expected.insert(expected.end(), {{0x3D, c}, {0x3A, c}, {0x41, c}, {0x41, c}, {0x41, c}, {0x41, c}});
        expected.insert(expected.end(), {{0x32, c}, {0x31, c}, {0x30, c}, {0x3F, c}});
        expected.insert(expected.end(), {{0x34, c}, {0x36, c}, {0x38, c}, {0x3B, c}});
    }
    for (int ch = 0; ch < 12; ++ch)
        expected.push_back({0x35, ch});
    for (int ch = 0; ch < 12; ++ch)
        expected.insert(expected.end(), ch < 4 ? 8 : 9, {0x33, ch});
    ASSERT_EQ(expected.size(), 385u);

    ASSERT_EQ(host.sent.size(), expected.size());
    for (std::size_t n = 0; n < expected.size(); ++n) {
        const auto& s = host.sent[n];
        EXPECT_EQ(s.code, expected[n].first) << "record " << n;
        if (expected[n].second >= 0) {
            EXPECT_EQ(s.payload.at(0), expected[n].second) << "record " << n;
        }
        // Every record is sent with append set and with the host's unit id, 9.
        EXPECT_TRUE(s.append) << "record " << n;
        EXPECT_EQ(s.id, 9);
    }

    // Returns the payload of the first record with the given code whose payload starts with the
    // prefix, or an empty payload if none matches.
    auto find = [&](std::uint8_t code, std::vector<std::uint8_t> prefix) {
        for (const auto& s : host.sent) {
            if (s.code == code && std::equal(prefix.begin(), prefix.end(), s.payload.begin()))
                return s.payload;
        }
        return std::vector<std::uint8_t>{};
    };
    EXPECT_EQ(find(0x26, {}), ToBytes("Edited preset!"));
    EXPECT_EQ(find(0x36, {1}), (std::vector<std::uint8_t>{1, 1})) << "word 0x0100 is inverted";
    // Gain 333 is 0x014D, sent low byte first after channel 1.
    EXPECT_EQ(find(0x34, {1}), (std::vector<std::uint8_t>{1, 0x4D, 0x01}));
    // Link mask 0x0104 on channel 6 goes out as its low byte only.
    EXPECT_EQ(find(0x3B, {6}), (std::vector<std::uint8_t>{6, 0x04}));
    EXPECT_EQ(find(0x3D, {3}), (std::vector<std::uint8_t>{3, 'V', 'o', 'x', 0, 0, 0, 0, 0}));
    // Channels 1 and 11 were muted in EditedImage; channel 0 was not.
    EXPECT_EQ(find(0x35, {1}), (std::vector<std::uint8_t>{1, 1}));
    EXPECT_EQ(find(0x35, {0}), (std::vector<std::uint8_t>{0, 0}));
    EXPECT_EQ(find(0x35, {11}), (std::vector<std::uint8_t>{11, 1}));
    // Frequencies 50 and 250 are sent as little-endian words, then 70 and 3 as single bytes, then
    // the enable flag 1.
    EXPECT_EQ(find(0x33, {5, 8}), (std::vector<std::uint8_t>{5, 8, 50, 0, 250, 0, 70, 3, 1}));
    // Band 7 was never set, so its last byte, the enable flag, is 0.
    EXPECT_EQ(find(0x33, {5, 7}).back(), 0);

    EXPECT_TRUE(std::equal(edited.bytes.begin() + 2, edited.bytes.begin() + 1436,
                           model.GetImage().bytes.begin() + 2));
    EXPECT_EQ(model.GetGain(2), 0) << "nothing is spread over link groups";
}

TEST_F(ModelPresetFiles, SaveCancelledOrFailedWritesNothing) {
    // No file name stands for a cancelled dialog. Nothing is written and no write error is
    // reported.
    host.saveFileName.reset();
    EXPECT_FALSE(model.SavePresetFile());
    EXPECT_FALSE(model.SaveUnitFile());
    EXPECT_TRUE(host.writeErrors.empty());

    // The folder does not exist, so both saves fail. Each reports its path with its own extension
    // added.
    host.saveFileName = Path("missing/live");
    EXPECT_FALSE(model.SavePresetFile());
    EXPECT_FALSE(model.SaveUnitFile());
    EXPECT_EQ(host.writeErrors,
              (std::vector<std::string>{Path("missing/live.prs"), Path("missing/live.unt")}));

    // An existing file is kept when it cannot be replaced.
    const Bytes old = {1, 2, 3};
    ASSERT_TRUE(korvan::sys::WriteFileReplacing(Path("keep.prs"), old));
    // A folder named keep.unt makes the unit save fail to replace it.
    fs::create_directory(dir_ / "keep.unt");
    host.saveFileName = Path("keep.unt");
    EXPECT_FALSE(model.SaveUnitFile());
    EXPECT_EQ(korvan::sys::ReadFileBytes(Path("keep.prs"), 10), old);
}

TEST_F(ModelPresetFiles, UnitFileHoldsUsedSlotsAndReadsBack) {
    std::vector<std::uint8_t> flags(20, 0);
    // Only used slots are read from the unit and filled with a pattern.
    flags[2] = flags[16] = 0xFF; // slots 3 and 17
    model.SetPresetFlags(flags);
    model.SetDeviceInfo(std::vector<std::uint8_t>(18, 0x5A));
    for (int slot : {3, 17})
        ReceiveStoredPreset(slot, korvan::test::StoredPatternImage(slot));
    host.saveFileName = Path("all.UNT");
    ASSERT_TRUE(model.SaveUnitFile());
    EXPECT_EQ(host.saveDialogs, std::vector{korvan::PresetFileKind::Unit});
    const auto file = korvan::sys::ReadFileBytes(Path("all.unt"), 40000);
    ASSERT_TRUE(file);
    // 34 + 20 × 1448 = 28994; every slot has a record, used or not.
    ASSERT_EQ(file->size(), 28994u);
    // Slot 3's record starts at 34 + 1448 × 2. It begins with its slot number, and byte 1446 is
    // CR, so image bytes 0 to 1444 sit at record bytes 1 to 1445.
    EXPECT_EQ((*file)[34 + 1448 * 2], 3);
    EXPECT_EQ((*file)[34 + 1448 * 2 + 1], 0xFF);
    EXPECT_EQ((*file)[34 + 1448 * 2 + 1445], korvan::test::StoredPatternImage(3)[1444]);
    EXPECT_EQ((*file)[34 + 1448 * 2 + 1446], '\r');
    // Slot 1 is unused, and its record starts with the 0x64 filler.
    EXPECT_EQ((*file)[34], 0x64);

    const auto unit = model.ReadUnitFile(Path("all.unt"));
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->UsedCount(), 2);
    EXPECT_TRUE(unit->IsUsed(16));
    EXPECT_EQ(unit->deviceInfo[17], 0x5A);
    EXPECT_TRUE(host.information.empty());
}

TEST_F(ModelPresetFiles, ShortUnitFileIsRefusedWithTheDownloadError) {
    host.saveFileName = Path("u.unt");
    ASSERT_TRUE(model.SaveUnitFile());
    auto file = *korvan::sys::ReadFileBytes(Path("u.unt"), 40000);
    // Cuts the file to 28960 bytes, 34 short of a full unit file.
    file.resize(28960);
    ASSERT_TRUE(korvan::sys::WriteFileReplacing(Path("short.unt"), file));
    EXPECT_FALSE(model.ReadUnitFile(Path("short.unt")));
    // A missing file is refused with the same download error.
    EXPECT_FALSE(model.ReadUnitFile(Path("none.unt")));
    EXPECT_EQ(host.information, std::vector<std::string>(2, "SID_INFO_ERROR_DOWNLAOD"));
}

// A FIFO (or a device) chosen as a preset or unit file: refused at once with
// the file's error, never a read that waits for a writer and blocks the GUI.
TEST_F(ModelPresetFiles, FifoOrDeviceIsRefusedAtOnce) {
    const std::string fifo = Path("pipe.prs");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The same checks run for a FIFO and for a device. The helper is always given the FIFO, so
    // that a read waiting on it cannot hang the test.
    for (const std::string& path : {fifo, std::string("/dev/null")}) {
        bool opened = true, read = true;
        EXPECT_TRUE(ReturnsWithoutAWriter(fifo, [&] { opened = model.OpenPresetFile(path); })) << path;
        EXPECT_TRUE(ReturnsWithoutAWriter(fifo, [&] { read = model.ReadUnitFile(path).has_value(); }))
            << path;
        EXPECT_FALSE(opened || read) << path;
    }
    // Each path gives the preset-file error and then the unit-file error.
    EXPECT_EQ(host.information, (std::vector<std::string>{"SID_INFO_ERROR_FILE", "SID_INFO_ERROR_DOWNLAOD",
                                                          "SID_INFO_ERROR_FILE", "SID_INFO_ERROR_DOWNLAOD"}));
    EXPECT_TRUE(host.sent.empty());
}

} // namespace
