// Files from the File menu through the toolkit's own file dialog, a path
// typed into it: a ".prs" saved and loaded back into the unit, and every
// stored preset read into a ".unt" and written back into the unit.

#include "device/model/PresetFiles.h"
#include "tests/e2e/UserRoadsFixture.h"
#include "tests/support/PatternImages.h"
#include "tests/support/ScratchFolder.h"
#include "ui/main/form/PageNames.h"

#include <fstream>
#include <iterator>

using namespace korvan;
using namespace korvan::test;

namespace {

// A stored preset (its first byte marks the slot used) whose other bytes
// tell its slot and place, each value inside its range, named `name`.
Bytes SlotImage(int slot, const std::string& name) {
    Bytes image = StoredPatternImage(slot);
    std::copy(name.begin(), name.end(), image.begin() + sim_image::PresetName);
    return image;
}

// Another preset a unit can hold: `image` with its name, a channel name,
// gains, a PEQ band, a crossover, a mute and a routing changed. (A preset
// file carries the parameters only, not the test tone or the bypass words
// at the image's end, so these stay.)
Bytes Edited(Bytes image) {
    const std::string name = "Other Preset  ";
    std::copy(name.begin(), name.end(), image.begin() + sim_image::PresetName);
    const std::string channel = "Edited\0\0";
    std::copy(channel.begin(), channel.end(), image.begin() + std::ptrdiff_t(sim_image::Channel(5)));
    auto put = [&image](std::size_t at, std::uint16_t word) {
        image[at] = std::uint8_t(word & 0xFF);
        image[at + 1] = std::uint8_t(word >> 8);
    };
    put(sim_image::Gain(0), 200);
    put(sim_image::Gain(9), 300);
    const std::size_t band = sim_image::PeqBand(2, 3);
    put(band, std::uint16_t((image[band] | image[band + 1] << 8) + 12));
    put(sim_image::Crossover(6), 40);
    put(sim_image::OutputMuteMask, 0x21);
    put(sim_image::SourceMask(7), 0x5);
    return image;
}

Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FileRoads : public UserRoadsTest {
protected:
    // A File menu item that asks for a file: the path typed into the dialog.
    void RunFileItem(TMenuItem* item, const std::filesystem::path& path) {
        bool typed = false;
        const std::size_t kept = pump.reactions.size();
        TypeIntoFileDialog(path.string(), typed);
        ClickMenu(item);
        ASSERT_TRUE(pump.RunUntil([&] { return typed; }));
        pump.reactions.resize(kept);
    }

    korvan::testing::ScratchFolder folder{"roads"};
};

TEST_F(FileRoads, SaveAPresetFileAndLoadItBackIntoTheUnit) {
    ASSERT_TRUE(ConnectToUnit());
    const Bytes saved = unit.Image();
    const auto path = folder.Path() / "road.prs";
    RunFileItem(fmMain->Save, path);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), kPresetFileSize);

    // Another preset on the unit, then the file loaded back.
    unit.SetStoredPreset(5, Edited(saved));
    RunPresetList(fmMain->bRecall, fmRecallPreset, 6);
    ASSERT_TRUE(pump.RunUntil([&] { return JobEnded(); }));
    ASSERT_NE(unit.Image(), saved);

    const std::size_t alive = CountOf(MCS_ALIVE);
    RunFileItem(fmMain->Open, path);
    ASSERT_TRUE(pump.RunUntil([&] {
        return LinkIdle() && CountOf(MCS_ALIVE) > alive && fmMain->Connection().FileLoadState == 0 &&
               !fmProcess->Visible();
    }));
    EXPECT_EQ(unit.Image(), saved);
    const Bytes file = ReadBytes(path);
    ASSERT_EQ(file.size(), kPresetFileSize);
    EXPECT_TRUE(std::equal(file.begin() + 16, file.begin() + 16 + 1434, saved.begin() + 2));
    EXPECT_EQ(fmMain->lbPstName->Caption(), NameIn(saved));
}

// A preset file the editor refuses: "Open File Error !!", and as for an
// accepted file no PEQ band stays selected: every band button is up and
// every channel's band faders are off.
TEST_F(FileRoads, ARefusedPresetFileLeavesNoPeqBandSelected) {
    ASSERT_TRUE(ConnectToUnit());
    const auto path = folder.Path() / "short.prs";
    std::ofstream(path, std::ios::binary) << "not a preset";
    input.Click(korvan::testing::Find<TControl>(fmMain, "rzbMenuInA"));
    ASSERT_TRUE(korvan::testing::Find<TRzBmpButton>(fmMain, "rzbEq1InA")->Down());
    ASSERT_TRUE(korvan::testing::Find<TControl>(fmMain, "isEqFreqInA")->Enabled());
    std::vector<std::string> informed;
    AnswerInformationBoxes(informed);
    RunFileItem(fmMain->Open, path);
    ASSERT_TRUE(pump.RunUntil([&] { return !informed.empty() && !fmInformation->Visible(); }));
    pump.reactions.pop_back();
    EXPECT_EQ(informed, std::vector<std::string>{"Open File Error !!"});
    for (int ch = 0; ch < 12; ++ch) {
        const std::string suffix = mainform::ChannelSuffix(ch);
        SCOPED_TRACE(suffix);
        for (int band = 1; band <= 3; ++band)
            EXPECT_FALSE(
                korvan::testing::Find<TRzBmpButton>(fmMain, "rzbEq" + std::to_string(band) + suffix)->Down());
        for (const char* fader : {"isEqFreq", "isEqBw", "isEqGain"})
            EXPECT_FALSE(korvan::testing::Find<TControl>(fmMain, fader + suffix)->Enabled());
    }
    ExpectScanConnectEditStore(9);
}

TEST_F(FileRoads, ReadTheUnitIntoAUnitFileAndWriteItBack) {
    unit.SetStoredPreset(3, SlotImage(3, "Third Slot    "));
    unit.SetStoredPreset(17, SlotImage(17, "Seventeenth   "));
    ASSERT_TRUE(ConnectToUnit());
    const auto path = folder.Path() / "stage.unt";
    RunFileItem(fmMain->Upload, path);
    ASSERT_TRUE(pump.RunUntil([&] { return std::filesystem::exists(path) && LinkIdle(); }));
    const Bytes file = ReadBytes(path);
    ASSERT_EQ(file.size(), 34u + 20u * 1448u);

    // The unit's slots change; writing the file back makes them the file's.
    unit.SetStoredPreset(3, SlotImage(4, "Changed       "));
    unit.SetStoredPreset(9, SlotImage(9, "Not In File   "));
    RunFileItem(fmMain->Download, path);
    ASSERT_TRUE(pump.RunUntil([&] { return !fmMain->Connection().IsLinkOpen() && !fmProcess->Visible(); }));
    for (int slot = 1; slot <= SimUnit::PresetSlots; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const auto record = file.begin() + std::ptrdiff_t(34 + (slot - 1) * 1448);
        const bool used = *record == slot;
        EXPECT_EQ(unit.IsSlotUsed(slot), used);
        if (used) {
            const Bytes written = unit.StoredImage(slot);
            EXPECT_TRUE(std::equal(record + 1, record + 1446, written.begin()));
        }
    }
    EXPECT_TRUE(unit.IsSlotUsed(3));
    EXPECT_TRUE(unit.IsSlotUsed(17));
    EXPECT_EQ(NameIn(unit.StoredImage(3)), "Third Slot    ");
}

// The unit hangs up in the middle of each file job: the editor ends off
// line with no job and no progress window, and connects again.
TEST_F(FileRoads, LinkDroppedInTheMiddleOfEachFileJobThenReconnect) {
    unit.SetStoredPreset(3, SlotImage(3, "Third Slot    "));
    ASSERT_TRUE(ConnectToUnit());
    const auto prs = folder.Path() / "kept.prs";
    const auto unt = folder.Path() / "kept.unt";
    RunFileItem(fmMain->Save, prs);
    RunFileItem(fmMain->Upload, unt);
    ASSERT_TRUE(pump.RunUntil([&] { return std::filesystem::exists(unt) && LinkIdle(); }));

    struct Case {
        const char* job;
        TMenuItem* TfmMain::*item;
        std::filesystem::path path;
    } cases[] = {
        {"preset file load", &TfmMain::Open, prs},
        {"unit read", &TfmMain::Upload, folder.Path() / "never.unt"},
        {"unit write", &TfmMain::Download, unt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        const std::size_t kept = pump.reactions.size();
        DropLinkAfterRequests(10);
        bool typed = false;
        TypeIntoFileDialog(c.path.string(), typed);
        // A cut download tells the user the unit's presets are incomplete
        // before the scan window reports the broken link.
        std::string told;
        pump.reactions.push_back([&] {
            if (told.empty() && Up(fmInformation)) {
                told = fmInformation->lbMessage->Caption();
                input.Click(fmInformation->btnOK);
            }
        });
        ClickMenu(fmMain->*c.item);
        ASSERT_TRUE(pump.RunUntil([&] { return reported && !fmNetwork->Visible(); }));
        pump.reactions.resize(kept);
        EXPECT_EQ(told, c.item == &TfmMain::Download ? "Download Broken: Unit's Presets Incomplete !!" : "");
        ExpectEndedOffLine();
        // A finished load waits for no level reply any more.
        EXPECT_EQ(fmMain->Connection().FileLoadState, 0);
        Reconnect();
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "never.unt"));
}

} // namespace
