// Opening and saving ".prs" preset files from the File menu, on line against
// the simulated unit and off line; the file dialogs are scripted.

#include "controls/gdip/CurvyControls.h"
#include "device/model/PresetFiles.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/sys/FlagScope.h"
#include "tests/support/ScratchFolder.h"
#include "tests/ui/main/MainWindowFixture.h"
#include "ui/main/editors/CurveEditors.h"
#include "ui/main/form/Faders.h"

#include <fstream>

using namespace korvan;
using namespace korvan::test;

namespace {

const std::string FileName = "From File     ";

class PresetFilesTest : public MainWindowTest {
protected:
    // A preset file of the model's current settings under another name,
    // cut or lengthened to `size` bytes.
    std::string WriteFile(const std::string& name, std::size_t size,
                          std::string identity = std::string(kFileIdentity)) {
        std::string text = fmMain->Model().PresetToText() + "\r\n";
        text.replace(0, identity.size(), identity);
        text.replace(kFileIdentity.size(), FileName.size(), FileName);
        text.resize(size, '\n');
        const std::string path = (folder.Path() / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    void CreateOffLine() {
        CreateWindows();
        fmMain->tmStartConnect->SetEnabled(false);
    }

    korvan::testing::ScratchFolder folder{"preset-files"};
};

TEST_F(PresetFilesTest, OpenOnLineSendsEveryRecordThenAliveAndClosesTheProgress) {
    ASSERT_TRUE(ConnectToUnit());
    pump.Stop();
    dialogs->openAnswers.push_back(WriteFile("live.prs", kPresetFileSize));
    unit.ClearReceived();
    bool progressShown = false;
    pump.reactions.push_back([&] { progressShown |= fmProcess->Visible() && fmProcess->Modal(); });
    pump.Start();
    fmMain->Open->Click(); // returns once the progress window has gone
    ASSERT_TRUE(pump.RunUntil([&] { return LinkIdle() && CountOf(MCS_ALIVE) >= 1; }));
    EXPECT_TRUE(progressShown);
    EXPECT_FALSE(fmProcess->Visible());
    std::vector<std::uint8_t> codes;
    for (const auto& r : unit.Received())
        if (r.code != MCS_LEVELS)
            codes.push_back(r.code);
    // Every record the file carries (the model's 385), then the closing ALIVE.
    ASSERT_EQ(codes.size(), 386u);
    EXPECT_EQ(std::count(codes.begin(), codes.end() - 1, MCS_ALIVE), 0);
    EXPECT_EQ(codes.back(), MCS_ALIVE);
    EXPECT_EQ(fmMain->lbPstName->Caption(), FileName);
    EXPECT_EQ(fmMain->Connection().FileLoadState, 0);
}

TEST_F(PresetFilesTest, OpenOnLineWithoutTheLevelPollLeavesNoProgressWindowUp) {
    ASSERT_TRUE(ConnectToUnit());
    pump.Stop();
    fmMain->Connection().StopLevelPoll(TfmMainConnection::Meters::Keep);
    dialogs->openAnswers.push_back(WriteFile("quiet.prs", kPresetFileSize));
    bool progressShown = false;
    pump.reactions.push_back([&] { progressShown |= fmProcess->Visible(); });
    pump.Start();
    fmMain->Open->Click();
    EXPECT_FALSE(progressShown);
    EXPECT_EQ(fmMain->Connection().FileLoadState, 0);
    EXPECT_EQ(fmMain->lbPstName->Caption(), FileName);
}

TEST_F(PresetFilesTest, OpenOffLineRefreshesOnlyAndRefusesABadFile) {
    CreateOffLine();
    struct Case {
        std::string name;
        std::size_t size;
        std::string identity;
        bool accepted;
    } cases[] = {
        {"short.prs", kPresetFileSize - 1, std::string(kFileIdentity), false},
        {"long.prs", kPresetFileSize + 1, std::string(kFileIdentity), false},
        {"other.prs", kPresetFileSize, "***OTHERSV010***", false},
        {"good.prs", kPresetFileSize, std::string(kFileIdentity), true},
    };
    bool progressShown = false;
    pump.reactions.push_back([&] { progressShown |= fmProcess->Visible(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = fmMain->lbPstName->Caption();
        dialogs->openAnswers.push_back(WriteFile(c.name, c.size, c.identity));
        const std::string shown = InformationOf([] { fmMain->Open->Click(); });
        EXPECT_EQ(shown, c.accepted ? "" : "Open File Error !!");
        EXPECT_EQ(fmMain->lbPstName->Caption(), c.accepted ? FileName : before);
    }
    EXPECT_FALSE(progressShown);
}

// A file of the right size and identity whose values lie outside the
// ranges of the preset image: refused with the file error, each damaged
// value alone and all of them in one file. Nothing reaches the unit, which
// keeps its values, and the window shows what it showed.
TEST_F(PresetFilesTest, AFileWithValuesOutsideTheirRangesIsRefusedAndNothingReachesTheUnit) {
    struct Damage {
        const char* what;
        std::size_t offset;
        bool word;
        std::uint16_t value;
    };
    const std::size_t band = sim_image::PeqBand(6, 1); // Out3, band 2
    const std::vector<Damage> damage = {
        {"InA delay", sim_image::Delay(0), true, 65535},
        {"Out1 gain", sim_image::Gain(4), true, 999},
        {"Out2 compressor ratio", sim_image::Comp(5), true, 40},
        {"PEQ band gain", band, true, 300},
        {"PEQ band frequency", band + 2, true, 400},
        {"PEQ band Q", band + 4, false, 150},
        {"PEQ band type", band + 5, false, 12},
    };
    std::vector<std::vector<Damage>> files;
    for (const Damage& d : damage)
        files.push_back({d});
    files.push_back(damage);

    ASSERT_TRUE(ConnectToUnit());
    pump.Stop();
    const Bytes held = unit.Image();
    const PresetImage model = fmMain->Model().GetImage();
    const std::string gainShown = korvan::testing::Find<TControl>(fmMain, "cvdGainOut1")->Text();
    const std::string nameShown = fmMain->lbPstName->Caption();
    for (const auto& file : files) {
        SCOPED_TRACE(file.size() == 1 ? file.front().what : "all of them");
        std::string text = fmMain->Model().PresetToText() + "\r\n";
        for (const Damage& d : file) {
            // Image byte n is file byte 16 + n - 2.
            text[16 + d.offset - 2] = char(d.value & 0xFF);
            if (d.word)
                text[16 + d.offset - 1] = char(d.value >> 8);
        }
        const std::string path = (folder.Path() / "damaged.prs").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        dialogs->openAnswers.push_back(path);
        unit.ClearReceived();
        EXPECT_EQ(InformationOf([] { fmMain->Open->Click(); }), "Open File Error !!");
        pump.Start();
        ASSERT_TRUE(pump.RunUntil([&] { return LinkIdle(); }));
        pump.Stop();
        EXPECT_TRUE(JobRequests().empty());
        EXPECT_EQ(unit.Image(), held);
        EXPECT_EQ(fmMain->Model().GetImage(), model);
        EXPECT_EQ(korvan::testing::Find<TControl>(fmMain, "cvdGainOut1")->Text(), gainShown);
        EXPECT_EQ(fmMain->lbPstName->Caption(), nameShown);
        EXPECT_FALSE(fmProcess->Visible());
    }
}

TEST_F(PresetFilesTest, SaveNamesTheFileAndReportsAnUnwritableTarget) {
    CreateOffLine();
    struct Case {
        std::string chosen, written;
    } cases[] = {{"a.PRS", "a.prs"}, {"b.prs", "b.prs"}, {"x.txt", "x.txt.prs"}, {"c", "c.prs"}};
    for (const Case& c : cases) {
        dialogs->saveAnswers.push_back((folder.Path() / c.chosen).string());
        EXPECT_EQ(InformationOf([] { fmMain->Save->Click(); }), "");
        const auto path = folder.Path() / c.written;
        ASSERT_TRUE(std::filesystem::exists(path)) << c.written;
        EXPECT_EQ(std::filesystem::file_size(path), kPresetFileSize);
    }
    EXPECT_EQ(dialogs->fileDialogs.back().Filter, "*.prs|*.prs");
    EXPECT_EQ(dialogs->fileDialogs.back().FileName, "");

    dialogs->saveAnswers.push_back((folder.Path() / "missing" / "d.prs").string());
    EXPECT_EQ(InformationOf([] { fmMain->Save->Click(); }), "Save File Error !!");
    // Cancelled: nothing is written, nothing shown.
    dialogs->saveAnswers.push_back(std::nullopt);
    EXPECT_EQ(InformationOf([] { fmMain->Save->Click(); }), "");
}

// The band faders and read-outs show the file's band 1 after a load, so a
// key step goes on from the file's value rather than the old preset's.
TEST_F(PresetFilesTest, AfterALoadTheBandFadersShowTheFilesValues) {
    CreateOffLine();
    LUnitControl& model = fmMain->Model();
    const PeqBand old = model.GetPeqBand(0, 0);
    PeqBand fromFile = old;
    fromFile.gain = 150; // +3.0 dB
    fromFile.freq = 170; // 1 kHz
    {
        sys::FlagScope guard(fmMain->Connection().Updating);
        model.SetPeq(0, 0, fromFile, 0);
    }
    dialogs->openAnswers.push_back(WriteFile("bands.prs", kPresetFileSize));
    {
        sys::FlagScope guard(fmMain->Connection().Updating);
        model.SetPeq(0, 0, old, 0);
    }
    fmMain->RefreshFromModel();
    EXPECT_EQ(InformationOf([] { fmMain->Open->Click(); }), "");
    ASSERT_EQ(model.GetPeqBand(0, 0), fromFile);

    auto position = [](const char* name) {
        mainform::FaderRange range;
        EXPECT_TRUE(mainform::ReadFaderRange(korvan::testing::Find<TControl>(fmMain, name), range)) << name;
        return range.position;
    };
    EXPECT_EQ(position("isEqGainInA"), 150);
    EXPECT_EQ(position("isEqFreqInA"), 170);
    EXPECT_EQ(korvan::testing::Find<TControl>(fmMain, "cvdEqGainInA")->Text(), "+3.0dB");
    EXPECT_EQ(korvan::testing::Find<TControl>(fmMain, "cvdEqFreqInA")->Text(), "1.00KHz");
    EXPECT_TRUE(korvan::testing::Find<TControl>(fmMain, "isEqGainInA")->Enabled());

    // One step up on the gain, through the read-out's keys and the EQ
    // timer: the page, then a click into the read-out.
    input.Click(korvan::testing::Find<TControl>(fmMain, "rzbMenuInA"));
    ProcessEvents();
    TWinControl* readOut = korvan::testing::Find<TCurvyEdit>(fmMain, "cvdEqFreqInA")->Edit();
    input.Click(readOut);
    input.Key(readOut, VK_UP);
    AdvanceTimers(1);
    EXPECT_EQ(model.GetPeqBand(0, 0).gain, 151);
    EXPECT_EQ(model.GetPeqBand(0, 0).freq, 170);
}

// A link lost while a load's progress window waits for its level reply: the
// scan dialog opens inside that window's loop, and a reconnect from it shows
// the connect read's progress as any connect does. The load waits for no
// level reply of the new link: the read's ALIVE is the only one.
TEST_F(PresetFilesTest, ALinkLostDuringALoadReconnectsWithTheReadsProgress) {
    ASSERT_TRUE(ConnectToUnit());
    pump.Stop();
    dialogs->openAnswers.push_back(WriteFile("lost.prs", kPresetFileSize));
    unit.ClearReceived();
    // The unit hangs up at the 101st request, among the file's records.
    SimFaults drop;
    drop.dropLink = true;
    unit.SetFaultsAfter(100, drop);
    int loadStateAtScan = -1;
    bool rescanned = false;
    std::string readStatus;
    pump.reactions.push_back([&] {
        dropped = unit.HangUps() > 0;
        if (dropped && !rescanned && fmNetwork->Visible() && fmNetwork->btnOK->Enabled()) {
            rescanned = true;
            loadStateAtScan = fmMain->Connection().FileLoadState;
            unit.ClearReceived();
            fmNetwork->btnOK->Click();
        }
        // The read runs faster than the pump moves the clock: the window's
        // 100 ms are given to it once it is due.
        TfmMainConnection& core = fmMain->Connection();
        if (rescanned && core.Online && core.tmProcessShow.Enabled())
            clock.Advance(100);
        if (rescanned && readStatus.empty() && fmProcess->Visible())
            readStatus = fmProcess->StatusBar->Caption();
    });
    pump.Start();
    fmMain->Open->Click();
    ASSERT_TRUE(pump.RunUntil([&] { return rescanned && ReadEnded() && CountOf(MCS_LEVELS) >= 3; }));
    EXPECT_EQ(loadStateAtScan, 0);
    EXPECT_EQ(readStatus, "Upload parameters now , please wait...");
    EXPECT_EQ(CountOf(MCS_ALIVE), 1u);
    EXPECT_FALSE(fmProcess->Visible());
    EXPECT_FALSE(fmProcess->Modal());
    EXPECT_EQ(fmMain->Connection().FileLoadState, 0);
    EXPECT_TRUE(fmMain->Connection().Online);
}

} // namespace
