// Steering a channel's bands through the window's own controls: the band
// buttons, the keys on the frequency read-out, the grid's typed values and
// the refresh that starts with no band selected, on line to the simulated
// unit.

#include "controls/gdip/CurvyControls.h"
#include "controls/panels/BmpButton.h"
#include "device/model/LUnitControl.h"
#include "device/protocol/CommandCodes.h"
#include "device/protocol/ValueScales.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/forms/WinControl.h"
#include "platform/sys/FlagScope.h"
#include "tests/support/gui/WindowSystem.h"
#include "tests/ui/main/editors/EditorsSupport.h"
#include "ui/curves/PeqBandGrid.h"
#include "ui/main/form/Faders.h"

#include "tests/support/ScratchFolder.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <fstream>
#include <utility>

#include <gtest/gtest.h>

using namespace korvan;
using namespace korvan::editors;
using namespace korvan::test;

namespace {

constexpr int InA = 0, InB = 1;

class PeqSteeringTest : public EditorsTest {
protected:
    PeqBandEditor& Peq() { return Editors().Peq(); }
    LUnitControl& Model() { return fmMain->Model(); }
    int Position(const std::string& fader) {
        mainform::FaderRange range;
        EXPECT_TRUE(mainform::ReadFaderRange(Control<TControl>(fader), range)) << fader;
        return range.position;
    }
    std::string Text(const std::string& readOut) { return Control<TCurvyEdit>(readOut)->Text(); }
    void Show(const std::string& page) {
        input.Click(Control<TControl>("rzbMenu" + page));
        ProcessEvents();
    }
    TWinControl* FreqReadOut(const std::string& suffix) {
        return Control<TCurvyEdit>("cvdEqFreq" + suffix)->Edit();
    }
};

// The dark pixels inside a band's three value edits as the grid shows
// them (their frames left out): none when the text is drawn white on the
// white edits.
int RowInk(TPeqBandGrid* grid, int band) {
    const QImage image = korvan::testing::Grab(grid);
    int ink = 0;
    for (TEdit* edit : {grid->FrequencyEdit(band), grid->QEdit(band), grid->GainEdit(band)})
        ink += korvan::testing::Ink(image, edit->BoundsRect().Inflate(-3, -3));
    return ink;
}

TEST_F(PeqSteeringTest, ABandButtonSelectsItsBandAndHandsTheKeysToTheReadOut) {
    CreateWindows();
    Show("InB");
    input.Click(Control<TControl>("rzbEq3InB"));
    ProcessEvents();
    EXPECT_EQ(Peq().SelectedBand(InB), 2);
    EXPECT_TRUE(Control<TRzBmpButton>("rzbEq3InB")->Down());
    EXPECT_FALSE(Control<TRzBmpButton>("rzbEq1InB")->Down());
    EXPECT_TRUE(Control<TControl>("lbFftParamInB")->Visible());
    EXPECT_TRUE(FreqReadOut("InB")->Focused());
    const PeqBand band = Model().GetPeqBand(InB, 2);
    EXPECT_EQ(Position("isEqFreqInB"), band.freq);
    EXPECT_EQ(Position("isEqGainInB"), band.gain);
    EXPECT_EQ(Text("cvdEqFreqInB"), PeqFrequencyText(IndexToFreq(band.freq)));
}

TEST_F(PeqSteeringTest, KeysStepTheirFaderByOneAndTheBandFollows) {
    CreateWindows();
    Show("InA");
    {
        sys::FlagScope updating(fmMain->Connection().Updating);
        Model().SetPeq(InA, 1, PeqBand{.gain = 120, .freq = 150, .q = 20, .type = 0}, 0);
    }
    fmMain->RefreshFromModel();
    input.Click(Control<TControl>("rzbEq2InA"));
    ProcessEvents();
    struct Case {
        std::uint16_t key;
        const char* fader;
        int delta;
    };
    const Case cases[] = {
        {VK_RIGHT, "isEqFreqInA", +1},   {VK_LEFT, "isEqFreqInA", -1}, {VK_OEM_PLUS, "isEqBwInA", +1},
        {VK_OEM_MINUS, "isEqBwInA", -1}, {VK_UP, "isEqGainInA", +1},   {VK_DOWN, "isEqGainInA", -1},
        {VK_SHIFT, "isEqGainInA", 0},    {'A', "isEqFreqInA", 0},
    };
    for (const Case& c : cases) {
        const int before = Position(c.fader);
        input.Key(FreqReadOut("InA"), c.key);
        AdvanceTimers(1);
        EXPECT_EQ(Position(c.fader), before + c.delta) << c.key;
    }
    // The numeric pad's plus and minus, as the platform reports them.
    for (const auto& [qtKey, delta] : {std::pair{Qt::Key_Plus, +1}, std::pair{Qt::Key_Minus, -1}}) {
        const int before = Position("isEqBwInA");
        ASSERT_NE(QGuiApplication::focusWindow(), nullptr);
        // No virtual-key code of their own: the keys enter as the window
        // system reports them, to the active window.
        korvan::testing::windowsystem::Key(QGuiApplication::focusWindow(), QEvent::KeyPress, qtKey,
                                           Qt::KeypadModifier, {});
        EXPECT_EQ(Position("isEqBwInA"), before + delta) << qtKey;
    }
    // Two faders before one tick: the last one's value goes through, and
    // the faders then show the band as stored.
    input.Key(FreqReadOut("InA"), VK_UP);
    input.Key(FreqReadOut("InA"), VK_RIGHT);
    AdvanceTimers(1);
    const PeqBand band = Model().GetPeqBand(InA, 1);
    EXPECT_EQ(band.freq, 151);
    EXPECT_EQ(band.gain, 120);
    EXPECT_EQ(Text("cvdEqFreqInA"), PeqFrequencyText(IndexToFreq(151)));
}

TEST_F(PeqSteeringTest, KeysStopAtTheFadersEnds) {
    CreateWindows();
    Show("InA");
    {
        sys::FlagScope updating(fmMain->Connection().Updating);
        Model().SetPeq(InA, 0, PeqBand{.gain = 240, .freq = 0, .q = 20, .type = 0}, 0);
    }
    fmMain->RefreshFromModel();
    input.Click(Control<TControl>("rzbEq1InA"));
    ProcessEvents();
    input.Key(FreqReadOut("InA"), VK_LEFT);
    input.Key(FreqReadOut("InA"), VK_UP);
    AdvanceTimers(1);
    EXPECT_EQ(Position("isEqFreqInA"), 0);
    EXPECT_EQ(Position("isEqGainInA"), 240);
    EXPECT_EQ(Text("cvdEqFreqInA"), " 19.7Hz");
    EXPECT_EQ(Text("cvdEqGainInA"), "+12.0dB");
}

// Thirty keys inside one tick of the EQ timer go out as one record. The
// pump stands still meanwhile: it moves the clock as time passes for a
// user, and keys spread over many ticks rightly send one record a tick.
TEST_F(PeqSteeringTest, GainKeysOnLineSendOneRecordPerTick) {
    GoOnline();
    Show("InA");
    input.Click(Control<TControl>("rzbEq1InA"));
    ProcessEvents();
    pump.Stop();
    const int start = Model().GetPeqBand(InA, 0).gain;
    for (int i = 0; i < 30; ++i)
        input.Key(FreqReadOut("InA"), VK_UP);
    AdvanceTimers(1);
    ASSERT_TRUE(Delivered(MCS_PEQ, 1));
    EXPECT_EQ(FramesOf(MCS_PEQ).size(), 1u);
    EXPECT_EQ(Model().GetPeqBand(InA, 0).gain, start + 30);
    EXPECT_EQ(unit.ImageWord(sim_image::PeqBand(InA, 0)), start + 30);
    EXPECT_NEAR(Section(InA, 0).Gain, DeviceToGain(start + 30), 1e-6);
    EXPECT_EQ(Text("cvdEqGainInA"), PeqGainText(start + 30));
    ProcessEvents();
    EXPECT_FALSE(
        korvan::testing::SavePng(korvan::testing::Grab(fmMain), "editors-ina-after-key-edit").empty());
}

TEST_F(PeqSteeringTest, ATypedValueThatDoesNotParseShowsThePreviousOne) {
    GoOnline();
    Show("InA");
    auto* grid = Control<TPeqBandGrid>("peqPeqInA");
    TEdit* field = grid->FrequencyEdit(0);
    const PeqBand before = Model().GetPeqBand(InA, 0);
    const std::string shown = field->Text();
    for (const char* typed : {"12..5", "abc", "+-3", ""}) {
        // Into the field, its text deleted with the keys, the new one typed.
        input.Click(field);
        input.Key(field, VK_END);
        for (std::size_t n = field->Text().size(); n > 0; --n)
            input.Key(field, VK_BACK);
        input.Type(field, typed);
        input.Key(field, VK_RETURN);
        ProcessEvents();
        EXPECT_EQ(field->Text(), shown) << typed;
    }
    AdvanceTimers(1);
    EXPECT_EQ(Model().GetPeqBand(InA, 0).freq, before.freq);
    EXPECT_EQ(unit.ImageWord(sim_image::PeqBand(InA, 0) + 2), before.freq);
}

// A row that loses the selection is drawn in the edits' own text colour,
// whatever moved the selection: a band button, or the refresh of a preset
// file (in which band 3 is no longer bypassed) that selects band 1.
TEST_F(PeqSteeringTest, ARowThatLosesTheSelectionKeepsItsText) {
    CreateWindows();
    fmMain->tmStartConnect->SetEnabled(false);
    Show("InA");
    auto* grid = Control<TPeqBandGrid>("peqPeqInA");
    ASSERT_EQ(grid->NowIndex(), 0);
    const int selectedInk = RowInk(grid, 0);
    EXPECT_GT(selectedInk, 0);

    input.Click(Control<TControl>("rzbEq3InA"));
    ProcessEvents();
    ASSERT_EQ(Peq().SelectedBand(InA), 2);
    EXPECT_GT(RowInk(grid, 0), selectedInk / 2) << "row 1 after band 3 was chosen";
    EXPECT_FALSE(korvan::testing::SavePng(korvan::testing::Grab(grid), "peq-grid-band3-chosen").empty());

    // A preset file in which band 3 is not bypassed and band 1 is 6 dB up,
    // opened while band 3 is bypassed and chosen.
    const PeqBand first = Model().GetPeqBand(InA, 0);
    const PeqBand third = Model().GetPeqBand(InA, 2);
    PeqBand raised = first;
    raised.gain = std::uint16_t(first.gain + 60);
    std::string file;
    {
        sys::FlagScope updating(fmMain->Connection().Updating);
        Model().SetPeq(InA, 0, raised, 0);
        file = Model().PresetToText() + "\r\n";
        Model().SetPeq(InA, 0, first, 0);
        Model().SetPeq(InA, 2, third, 1);
    }
    fmMain->RefreshFromModel();
    input.Click(Control<TControl>("rzbEq3InA"));
    ProcessEvents();
    ASSERT_EQ(Peq().SelectedBand(InA), 2);
    ASSERT_TRUE(grid->GetBypassValue(2));
    korvan::testing::ScratchFolder folder{"peq-rows"};
    const std::string path = (folder.Path() / "band3.prs").string();
    std::ofstream(path, std::ios::binary) << file;
    dialogs->openAnswers.push_back(path);
    fmMain->Open->Click();
    ProcessEvents();
    ASSERT_FALSE(Model().IsPeqBandBypassed(InA, 2));
    EXPECT_EQ(Peq().SelectedBand(InA), 0);
    EXPECT_FALSE(grid->GetBypassValue(2));
    EXPECT_EQ(grid->BypassButton(2)->Color(), clSilver);
    EXPECT_GT(RowInk(grid, 2), selectedInk / 2) << "row 3 after the file";
    EXPECT_EQ(grid->GainStep(0), raised.gain - 120);
    EXPECT_FALSE(korvan::testing::SavePng(korvan::testing::Grab(grid), "peq-grid-after-file").empty());
}

// Text that passes a grid field's character checks but is no number: the
// conversion error shows once, the field takes back the value it held, and
// the click that ended the entry selects its band; clicks after it raise
// nothing.
TEST_F(PeqSteeringTest, AConversionErrorShowsOnceAndTheClickGoesThrough) {
    CreateWindows();
    fmMain->tmStartConnect->SetEnabled(false);
    Show("InA");
    auto* grid = Control<TPeqBandGrid>("peqPeqInA");
    struct Case {
        const char* field;
        TEdit* edit;
        std::string typed;
    };
    const Case cases[] = {
        {"gain", grid->GainEdit(0), "5-"},
        {"frequency", grid->FrequencyEdit(0), "1,5"},
        {"Q", grid->QEdit(0), "1,5"},
    };
    const PeqBand before = Model().GetPeqBand(InA, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        dialogs->boxes.clear();
        const std::string shown = c.edit->Text();
        input.Click(c.edit);
        c.edit->SetText("");
        input.Type(c.edit, c.typed);
        ASSERT_EQ(c.edit->Text(), c.typed);
        input.Click(Control<TControl>("rzbEq3InA"));
        ProcessEvents();
        EXPECT_EQ(Peq().SelectedBand(InA), 2);
        EXPECT_TRUE(Control<TRzBmpButton>("rzbEq3InA")->Down());
        EXPECT_TRUE(FreqReadOut("InA")->Focused());
        ASSERT_EQ(dialogs->boxes.size(), 1u);
        EXPECT_EQ(dialogs->boxes[0].text, "'" + c.typed + "' is not a valid floating point value.");
        EXPECT_EQ(c.edit->Text(), shown);
        // Into the field and out again, and another band: no box comes back.
        input.Click(c.edit);
        ASSERT_TRUE(c.edit->Focused());
        input.Click(Control<TControl>("rzbEq1InA"));
        ProcessEvents();
        EXPECT_EQ(Peq().SelectedBand(InA), 0);
        EXPECT_EQ(dialogs->boxes.size(), 1u);
    }
    EXPECT_EQ(Model().GetPeqBand(InA, 0), before);
}

TEST_F(PeqSteeringTest, ARefreshThatStopsEarlyLeavesNoBandSelected) {
    CreateWindows();
    Show("InA");
    // After start-up band 1 is chosen: its frequency.
    const std::string firstBand = Text("cvdEqFreqInA");
    input.Click(Control<TControl>("rzbEq4InA"));
    ProcessEvents();
    ASSERT_TRUE(Control<TRzBmpButton>("rzbEq4InA")->Down());
    ASSERT_NE(Text("cvdEqFreqInA"), firstBand);
    // With a control missing the refresh ends before it selects band 1.
    Control<TComponent>("cvdGainOut8")->SetName("cvdGainOut8Gone");
    fmMain->RefreshFromModel();
    for (int ch : {InA, InB}) {
        EXPECT_EQ(Peq().SelectedBand(ch), NoBand);
        EXPECT_FALSE(Control<TControl>(std::string("isEqGain") + (ch == InA ? "InA" : "InB"))->Enabled());
    }
    EXPECT_FALSE(Control<TRzBmpButton>("rzbEq4InA")->Down());
    EXPECT_FALSE(Control<TRzBmpButton>("rzbEq1InA")->Down());
    // The faders are off and show the first band again, as after start-up.
    EXPECT_EQ(Text("cvdEqFreqInA"), firstBand);
    const PeqBand before = Model().GetPeqBand(InA, 3);
    input.Key(FreqReadOut("InA"), VK_UP);
    AdvanceTimers(1);
    EXPECT_EQ(Model().GetPeqBand(InA, 3).gain, before.gain);
}

} // namespace

namespace {

// A refresh builds the curves of the page on show and of the channels it
// overlays; another kind's curves wait for their page, then show the model
// with the selected band's caption.
TEST_F(PeqSteeringTest, HiddenKindsAreBuiltWhenTheirPageShows) {
    CreateWindows();
    Show("Out1");
    {
        sys::FlagScope updating(fmMain->Connection().Updating);
        PeqBand band = Model().GetPeqBand(InB, 0);
        band.gain = 170;
        Model().SetPeq(InB, 0, band, 0);
        band = Model().GetPeqBand(4 + 2, 0);
        band.gain = 80;
        Model().SetPeq(4 + 2, 0, band, 0);
    }
    fmMain->RefreshFromModel();
    EXPECT_NEAR(Section(4 + 2, 0).Gain, -4.0, 1e-6); // Out3, overlaid on Out1
    EXPECT_NE(Section(InB, 0).Gain, 5.0);
    Show("InB");
    EXPECT_NEAR(Section(InB, 0).Gain, 5.0, 1e-6);
    EXPECT_NEAR(Display("fftDrawInB")->Caption().Gain, 5.0, 1e-5);
    const std::string path = korvan::testing::SavePng(korvan::testing::Grab(Control<TControl>("rzgFftInB")),
                                                      "editors-inb-shown-later");
    EXPECT_FALSE(path.empty());
}

} // namespace
