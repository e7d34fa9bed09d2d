// A unit that holds values its ranges do not allow (written before, or by
// another tool): the editor shows each at the nearest end of its range,
// draws the curves from that value, and a field that is merely clicked into
// and left sends nothing else than what it shows. A preset file saved from
// that state opens again.

#include "controls/gdip/CurvyControls.h"
#include "device/model/LUnitControl.h"
#include "device/protocol/CommandCodes.h"
#include "device/protocol/ValueScales.h"
#include "platform/forms/VirtualKeys.h"
#include "tests/support/ScratchFolder.h"
#include "tests/ui/main/editors/EditorsSupport.h"
#include "ui/curves/PeqBandGrid.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace korvan;
using namespace korvan::test;

namespace {

constexpr int InA = 0;
constexpr int Out1 = 4;

class UnitValuesOutOfRangeTest : public EditorsTest {
protected:
    void SetUp() override {
        EditorsTest::SetUp();
        Bytes image = SimUnit::DefaultImage();
        auto put = [&image](std::size_t at, std::uint16_t word) {
            image[at] = std::uint8_t(word & 0xFF);
            image[at + 1] = std::uint8_t(word >> 8);
        };
        put(sim_image::PeqBand(InA, 0) + 2, 65000);  // frequency index
        put(sim_image::PeqBand(InA, 1), 9999);       // EQ gain
        image[sim_image::PeqBand(InA, 1) + 4] = 150; // Q index
        put(sim_image::Gain(Out1), 999);
        put(sim_image::Comp(Out1), 200); // ratio index
        put(sim_image::Delay(InA), 65535);
        unit.SetImage(image);
    }
    LUnitControl& Model() { return fmMain->Model(); }
    std::string Text(const std::string& name) { return Control<TCurvyEdit>(name)->Text(); }
    // The frequency index of every PEQ frame the unit received for InA.
    std::vector<int> PeqFrequenciesSent() {
        std::vector<int> out;
        for (const auto& r : FramesOf(MCS_PEQ))
            if (r.payload.size() >= 6 && r.payload[0] == InA)
                out.push_back(r.payload[4] | r.payload[5] << 8);
        return out;
    }
};

TEST_F(UnitValuesOutOfRangeTest, FieldsCurvesAndWhatTheySendAgreeAtTheRangesEnds) {
    GoOnline();
    EXPECT_EQ(Model().GetPeqBand(InA, 0).freq, 300);
    EXPECT_EQ(Model().GetPeqBand(InA, 1).gain, 240);
    EXPECT_EQ(Model().GetPeqBand(InA, 1).q, 100);
    EXPECT_EQ(Model().GetGain(Out1), 400);
    EXPECT_EQ(Model().GetComp(Out1).ratio, 15);
    EXPECT_EQ(Model().GetDelay(InA), 65280);

    input.Click(Control<TControl>("rzbMenuInA"));
    ProcessEvents();
    auto* grid = Control<TPeqBandGrid>("peqPeqInA");
    EXPECT_EQ(grid->FrequencyEdit(0)->Text(), "20.16KHz");
    EXPECT_NEAR(grid->GetFreqValue(0), IndexToFreq(300), 0.01);
    EXPECT_NEAR(grid->GetGainValue(1), 12.0, 1e-9);
    EXPECT_NEAR(grid->GetQValue(1), 128.0, 1e-9);
    // The channel's curve is drawn, through every point, from the values
    // shown.
    EXPECT_NEAR(Section(InA, 0).Frequency, IndexToFreq(300), 0.01);
    const auto& total = Section(InA, Plot::TotalSection).Response;
    EXPECT_TRUE(std::all_of(total.begin(), total.end(), [](auto v) { return std::isfinite(double(v)); }));
    EXPECT_TRUE(Shows("fftDrawInA", Plot::TotalSection));
    EXPECT_FALSE(
        korvan::testing::SavePng(korvan::testing::Grab(fmMain), "unit-values-at-range-ends").empty());

    EXPECT_EQ(Text("cvdGainOut1"), "+12.0dB");
    EXPECT_EQ(Text("cvdCompRatioOut1"), "Limit");

    // Into the frequency field of band 1 and out again, then Return in it,
    // which applies what it shows: whatever goes to the unit is the value
    // shown.
    input.Click(grid->FrequencyEdit(0));
    input.Click(grid->GainEdit(0));
    input.Click(grid->FrequencyEdit(0));
    input.Key(grid->FrequencyEdit(0), VK_RETURN);
    input.Click(grid->GainEdit(0));
    ProcessEvents();
    AdvanceTimers(1);
    ASSERT_TRUE(pump.RunUntil([&] { return LinkIdle(); }));
    for (int sent : PeqFrequenciesSent())
        EXPECT_EQ(sent, 300);
    EXPECT_FALSE(fmInformation->Visible());
    EXPECT_EQ(Model().GetPeqBand(InA, 0).freq, 300);
    EXPECT_EQ(grid->FrequencyEdit(0)->Text(), "20.16KHz");
}

// The editor's own file of that state opens again, and brings the unit to
// the values it showed.
TEST_F(UnitValuesOutOfRangeTest, APresetFileSavedFromThatStateOpensAndSendsTheShownValues) {
    GoOnline();
    pump.Stop();
    korvan::testing::ScratchFolder folder{"unit-values"};
    const std::string path = (folder.Path() / "held.prs").string();
    dialogs->saveAnswers.push_back(path);
    EXPECT_EQ(InformationOf([] { fmMain->Save->Click(); }), "");
    dialogs->openAnswers.push_back(path);
    pump.Start();
    fmMain->Open->Click();
    ASSERT_TRUE(pump.RunUntil([&] { return LinkIdle() && CountOf(MCS_ALIVE) >= 1; }));
    EXPECT_FALSE(fmInformation->Visible());
    EXPECT_EQ(unit.ImageWord(sim_image::PeqBand(InA, 0) + 2), 300);
    EXPECT_EQ(unit.ImageWord(sim_image::PeqBand(InA, 1)), 240);
    EXPECT_EQ(unit.ImageWord(sim_image::Gain(Out1)), 400);
    EXPECT_EQ(unit.ImageWord(sim_image::Comp(Out1)), 15);
    EXPECT_EQ(unit.ImageWord(sim_image::Delay(InA)), 65280);
}

} // namespace
