// The roads that change many bands at once (the EQ and graphic-EQ resets,
// a preset file, a recall, a channel copy) leave a display as a fresh
// drawing of the same state shows it: the reset bands, the selected band's
// caption and shaded area, nothing of a band chosen before. A page left
// after such a road comes back as it was, and leaving it sends nothing,
// also when the keyboard stayed in the grid field the user typed into.
// Driven as a user does, on line to the simulated unit, and judged by the
// display's pixels and the frames the unit received.

#include "controls/gdip/CurvyControls.h"
#include "controls/panels/BmpButton.h"
#include "device/model/LUnitControl.h"
#include "device/protocol/CommandCodes.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/sys/FlagScope.h"
#include "tests/support/ScratchFolder.h"
#include "tests/ui/main/editors/EditorsSupport.h"
#include "ui/curves/PeqBandGrid.h"
#include "ui/dialogs/FCopy.h"
#include "ui/dialogs/FPeqRst.h"
#include "ui/dialogs/FRecallPreset.h"
#include "ui/dialogs/FStoreName.h"
#include "ui/main/form/Faders.h"

#include <QImage>

#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

using namespace korvan;
using namespace korvan::test;

namespace {

constexpr int Out1 = 4, Out2 = 5, Out3 = 6;
constexpr int GeqInA = 14;

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

class ManyBandRefreshTest : public EditorsTest {
protected:
    LUnitControl& Model() { return fmMain->Model(); }
    void Show(const std::string& page) {
        input.Click(Control<TControl>("rzbMenu" + page));
        ProcessEvents();
    }
    QImage Picture(const std::string& display) {
        ProcessEvents();
        return korvan::testing::Grab(Control<TControl>(display));
    }
    // Row `band`'s gain typed into the grid, as the user does: into the
    // field, its text deleted with the keys, the value typed, Return.
    void TypeGain(const std::string& grid, int band, const std::string& text) {
        TEdit* field = Control<TPeqBandGrid>(grid)->GainEdit(band);
        input.Click(field);
        input.Key(field, VK_END);
        for (std::size_t n = field->Text().size(); n > 0; --n)
            input.Key(field, VK_BACK);
        input.Type(field, text);
        input.Key(field, VK_RETURN);
        ProcessEvents();
    }
    // A click on the reset button and one on OK in the dialog it opens.
    void ResetThroughTheDialog(const std::string& button) {
        bool confirmed = false;
        pump.reactions.push_back([&] {
            if (!confirmed && fmPeqRst->Visible()) {
                confirmed = true;
                input.Click(fmPeqRst->btnOK);
            }
        });
        pump.Start();
        input.Click(Control<TControl>(button));
        pump.reactions.pop_back();
        EXPECT_TRUE(confirmed);
    }
    // The menu's Open with `path` chosen in the file dialog.
    void OpenPresetFile(const std::string& path) {
        dialogs->openAnswers.push_back(path);
        fmMain->Open->Click();
        ProcessEvents();
    }
    // The recall button, data row `row` (1-based) of its list, then OK.
    void Recall(int row) {
        const std::size_t kept = pump.reactions.size();
        bool picked = false, confirmed = false;
        pump.reactions.push_back([&] {
            if (picked || !fmRecallPreset->Visible() || !fmRecallPreset->Modal())
                return;
            picked = true;
            input.Click(fmRecallPreset->vledPresetName, 100,
                        row * PresetNameList::RowHeight + PresetNameList::RowHeight / 2);
        });
        WhenSeen(fmStoreName, [&] {
            confirmed = true;
            input.Click(fmStoreName->btnOK);
        });
        input.Click(fmMain->bRecall);
        pump.reactions.resize(kept);
        EXPECT_TRUE(picked);
        EXPECT_TRUE(confirmed);
    }
    // Output `source` copied onto output `destination` (0-based) through
    // the copy dialog, which is then closed.
    void CopyOutput(int source, int destination) {
        bool ran = false;
        pump.reactions.push_back([&] {
            if (ran || !fmCopy->Visible())
                return;
            ran = true;
            fmCopy->cbOutSource->SetItemIndex(source);
            fmCopy->cbOutDestination->SetItemIndex(destination);
            input.Click(fmCopy->bnOutChCopy);
            input.Click(fmCopy->bnExit);
        });
        pump.Start();
        fmMain->Copy->Click();
        pump.reactions.pop_back();
        EXPECT_TRUE(ran);
    }
    // The road's frames are sent, its job has ended and the meters run.
    bool RoadEnded() {
        return LinkIdle() && fmMain->Connection().JobState == JobIdle && !fmProcess->Visible() &&
               fmMain->Connection().IsLevelPollRunning();
    }
    // Two pictures of a display, both saved as PNG files: the same pixels.
    void ExpectSamePicture(const QImage& a, const QImage& b, const std::string& name,
                           const std::string& aName, const std::string& bName) {
        const std::string pa = korvan::testing::SavePng(a, "many-bands-" + name + "-" + aName);
        const std::string pb = korvan::testing::SavePng(b, "many-bands-" + name + "-" + bName);
        EXPECT_EQ(DifferingPixels(a, b), 0) << name << ": " << pa << " against " << pb;
    }
    // The display as the road left it and as a whole drawing of the same
    // state shows it (the paint that shows a page draws it whole).
    void ExpectAsDrawnAfresh(const std::string& display, const std::string& name) {
        const QImage after = Picture(display);
        Display(display)->Invalidate();
        ExpectSamePicture(after, Picture(display), name, "after", "afresh");
    }
    // Another page shown and `page` again: the display looks as before and
    // the unit receives nothing (the level polls aside).
    void ExpectLeftAndShownAgainUnchanged(const std::string& page, const std::string& display,
                                          const std::string& name) {
        const QImage left = Picture(display);
        unit.ClearReceived();
        Show(page == "InA" ? "InB" : "InA");
        Show(page);
        ASSERT_TRUE(pump.RunUntil([&] { return LinkIdle(); }));
        std::string codes;
        for (const UnitRequest& r : JobRequests())
            codes += " " + std::to_string(r.code);
        EXPECT_EQ(codes, "") << name << ": frames of these codes sent";
        ExpectSamePicture(left, Picture(display), name, "left", "back");
    }
    // The display's caption is band 1's of channel ch.
    void ExpectBandOneCaption(int ch, const std::string& display) {
        const editors::BandValues band = editors::ValuesOf(Model().GetPeqBand(ch, 0));
        EXPECT_NEAR(Display(display)->Caption().Frequency, band.freqHz, 0.01);
        EXPECT_NEAR(Display(display)->Caption().Gain, band.gainDb, 1e-6);
    }
    // Band 2 of the channel on `grid` raised to +6 dB through the grid: its
    // caption and shaded area are on the display.
    void RaiseBandTwo(const std::string& grid, const std::string& display) {
        const std::size_t sent = CountOf(MCS_PEQ);
        TypeGain(grid, 1, "6");
        ASSERT_TRUE(Delivered(MCS_PEQ, sent + 1));
        ASSERT_NEAR(Display(display)->Caption().Gain, 6.0, 1e-6);
    }
};

// On a channel's own page and on a linked channel's page (shown on its
// group head's display), the reset leaves the reset bands and band 1's
// caption, not the raised band's.
TEST_F(ManyBandRefreshTest, AnEqResetShowsTheResetBandsAsAFreshPage) {
    GoOnline();
    {
        sys::FlagScope updating(fmMain->Connection().Updating);
        Model().SetLinkMask(Out1, 0b0011); // Out1 heads Out2
        Model().SetLinkMask(Out2, 0);
    }
    struct Case {
        const char* page;
        const char* groups; // the channel whose controls show the page
        int ch;
    };
    for (const Case& c : {Case{"Out3", "Out3", Out3}, Case{"Out2", "Out1", Out1}}) {
        SCOPED_TRACE(c.page);
        const std::string display = std::string("fftDraw") + c.groups;
        Show(c.page);
        RaiseBandTwo(std::string("peqPeq") + c.groups, display);
        const std::size_t sent = CountOf(MCS_PEQ);
        ResetThroughTheDialog(std::string("vrbEqReset") + c.groups);
        ASSERT_TRUE(Delivered(MCS_PEQ, sent + 9));
        EXPECT_EQ(Model().GetPeqBand(c.ch, 1), Model().GetDefaultPeqBand(c.ch, 1));
        ExpectBandOneCaption(c.ch, display);
        ExpectAsDrawnAfresh(display, std::string("reset-") + c.page);
    }
}

// A graphic EQ's reset after a raised band: its curve and no caption.
TEST_F(ManyBandRefreshTest, AGraphicEqResetShowsTheResetBandsAsAFreshPage) {
    GoOnline();
    Show("Geq");
    ASSERT_TRUE(mainform::SetFaderPosition(Control<TControl>("isGeqCh10InA"), 200));
    ProcessEvents();
    AdvanceTimers(1);
    ASSERT_TRUE(Delivered(MCS_GEQ, 1));
    ResetThroughTheDialog("vrbEqResetGeqInA");
    ASSERT_TRUE(Delivered(MCS_GEQ, 1 + 1 + 31)); // band 10's own move, then every band
    AdvanceTimers(1);
    EXPECT_NEAR(Section(GeqInA, 9).Gain, 0.0, 1e-9);
    ExpectAsDrawnAfresh("fftDrawGeqInA", "geq-reset");
    ExpectLeftAndShownAgainUnchanged("Geq", "fftDrawGeqInA", "geq-reset");
}

// A preset file that leaves the page's channel as it was still selects
// band 1: the caption of the band chosen before goes.
TEST_F(ManyBandRefreshTest, APresetFileShowsBandOneAsAFreshPage) {
    GoOnline();
    Show("Out1");
    RaiseBandTwo("peqPeqOut1", "fftDrawOut1");
    korvan::testing::ScratchFolder folder{"many-bands"};
    const std::string path = (folder.Path() / "same.prs").string();
    std::ofstream(path, std::ios::binary) << Model().PresetToText() + "\r\n";
    OpenPresetFile(path);
    ASSERT_TRUE(pump.RunUntil([&] { return LinkIdle(); }));
    EXPECT_EQ(Editors().Peq().SelectedBand(Out1), 0);
    ExpectBandOneCaption(Out1, "fftDrawOut1");
    ExpectAsDrawnAfresh("fftDrawOut1", "file");
}

// A channel copy from the page's channel to another: the page's channel
// keeps its bands, its selection goes back to band 1 with the re-read.
TEST_F(ManyBandRefreshTest, AChannelCopyShowsBandOneAsAFreshPage) {
    GoOnline();
    Show("Out1");
    RaiseBandTwo("peqPeqOut1", "fftDrawOut1");
    unit.ClearReceived();
    CopyOutput(0, 2);
    ASSERT_TRUE(pump.RunUntil(
        [&] { return LinkIdle() && fmMain->Connection().JobState == JobIdle && CountOf(MCS_LEVELS) >= 1; }));
    EXPECT_EQ(Model().GetPeqBand(Out3, 1).gain, Model().GetPeqBand(Out1, 1).gain);
    EXPECT_EQ(Editors().Peq().SelectedBand(Out1), 0);
    ExpectBandOneCaption(Out1, "fftDrawOut1");
    ExpectAsDrawnAfresh("fftDrawOut1", "copy");
}

// Band 2's gain typed and entered with Return keeps the keyboard in its
// field. A road then chooses band 1 and hands the keyboard to the read-out
// that steers it, as a band button does: the field left shows the road's
// value and is no entry of the user's, so leaving the page sends nothing
// and chooses no band. (The recall button takes the keyboard when clicked:
// the field is left as the user leaves it, before the recall.)
TEST_F(ManyBandRefreshTest, APageLeftAfterARoadComesBackAsItWasLeft) {
    GoOnline();
    korvan::testing::ScratchFolder folder{"many-bands"};
    const std::string flat = (folder.Path() / "flat.prs").string();
    std::ofstream(flat, std::ios::binary) << Model().PresetToText() + "\r\n";
    TPeqBandGrid* grid = Control<TPeqBandGrid>("peqPeqOut1");
    TWinControl* readOut = Control<TCurvyEdit>("cvdEqFreqOut1");
    struct Road {
        const char* name;
        std::function<void()> run;
        TWinControl* keys; // holds the keyboard after the road
    };
    const Road roads[] = {
        {"file", [&] { OpenPresetFile(flat); }, readOut},
        {"eq-reset", [&] { ResetThroughTheDialog("vrbEqResetOut1"); }, readOut},
        {"recall", [&] { Recall(1); }, fmMain->bRecall},
        {"copy", [&] { CopyOutput(0, 2); }, readOut},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Show("Out1");
        RaiseBandTwo("peqPeqOut1", "fftDrawOut1");
        ASSERT_TRUE(grid->GainEdit(1)->Focused());
        road.run();
        ASSERT_TRUE(pump.RunUntil([&] { return RoadEnded(); }));
        EXPECT_EQ(Editors().Peq().SelectedBand(Out1), 0);
        EXPECT_TRUE(road.keys->ContainsControl(fmMain->ActiveControl()));
        ExpectLeftAndShownAgainUnchanged("Out1", "fftDrawOut1", std::string("left-") + road.name);
        EXPECT_EQ(Editors().Peq().SelectedBand(Out1), 0);
        ExpectBandOneCaption(Out1, "fftDrawOut1");
    }
}

// Not roads of many bands, but the same page: another band chosen with its
// button, and the phase view, take the caption and shaded area shown
// before away.
TEST_F(ManyBandRefreshTest, ACaptionShownAnewLeavesNoneOfTheOneBefore) {
    GoOnline();
    Show("Out1");
    RaiseBandTwo("peqPeqOut1", "fftDrawOut1");
    input.Click(Control<TControl>("rzbEq1Out1"));
    ProcessEvents();
    ASSERT_EQ(Editors().Peq().SelectedBand(Out1), 0);
    ExpectAsDrawnAfresh("fftDrawOut1", "band-button");

    input.Click(Control<TControl>("rzbEq2Out1"));
    input.Click(Control<TControl>("rbShowPhaseOut1"));
    ProcessEvents();
    ASSERT_EQ(Calculator(Out1).PhaseMode, 1);
    ExpectAsDrawnAfresh("fftDrawOut1", "phase-view");
}

} // namespace
