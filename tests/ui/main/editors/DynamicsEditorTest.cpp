// The gate, compressor and limiter pages: faders, up-downs and typed
// entries store over the link group, send one record, mirror on the linked
// outputs and redraw the page's transfer curve.

#include "controls/gdip/CurvyControls.h"
#include "controls/gdip/TrackBar.h"
#include "controls/plot/axes/XYAxes.h"
#include "controls/plot/plots/XYPlot.h"
#include "device/model/LUnitControl.h"
#include "device/protocol/CommandCodes.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/Method.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/sys/FlagScope.h"
#include "tests/ui/main/editors/EditorsSupport.h"
#include "ui/main/editors/DynamicsCurves.h"
#include "ui/main/form/Faders.h"

#include <QImage>
#include <QRect>
#include <QSizeF>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace korvan;
using namespace korvan::editors;
using namespace korvan::test;

namespace {

// Channel indices shared by the model, the records and the page channels. Inputs start at 0, so
// InC is 2, and outputs at 4, so Out5 is 8; GetComp(5) below is Out2 and GetGate(1) is InB.
constexpr int InA = 0, InC = 2, Out1 = 4, Out3 = 6, Out4 = 7, Out5 = 8;

class DynamicsEditorTest : public EditorsTest {
protected:
    void SetUp() override {
        EditorsTest::SetUp();
        CreateWindows();
    }
    LUnitControl& Model() { return fmMain->Model(); }
    // The mask changes are made under the Updating flag and send nothing. Afterwards an edit on
    // either Out3 or Out4 is stored on both and mirrored on the other's controls.
    void LinkOut3AndOut4() {
        sys::FlagScope updating(fmMain->Connection().Updating);
        Model().SetLinkMask(Out3, 0b1100);
        Model().SetLinkMask(Out4, 0);
    }
    void OpenPage(const std::string& page) {
        input.Click(Control<TControl>("rzbMenu" + page));
        ProcessEvents();
    }
    int FaderAt(const std::string& name) {
        mainform::FaderRange range;
        EXPECT_TRUE(mainform::ReadFaderRange(Control<TControl>(name), range)) << name;
        return range.position;
    }
    void MoveFader(const std::string& name, int position) {
        ASSERT_TRUE(mainform::SetFaderPosition(Control<TControl>(name), position));
        ProcessEvents();
    }
    // A click on the upper (up) or lower (down) arrow of an up-down, on
    // its page.
    void Arrow(const std::string& name, bool up) {
        // The click lands 2 pixels from the top for up and 3 from the bottom for down. A hidden
        // up-down would take no click, so its page is opened first.
        auto* upDown = Control<TUpDown>(name);
        if (!upDown->Showing())
            OpenPage(PageOf(name));
        input.Click(upDown, upDown->Width() / 2, up ? 2 : upDown->Height() - 3);
        ProcessEvents();
    }
    // The page of a control named by its family: "cvdCompKneeOut2" lies on
    // the Comp page.
    static std::string PageOf(const std::string& control) {
        // The families are tried in this order, and the first one found inside the control's name
        // wins. A name holding none fails the test and gives an empty page.
        for (const char* page : {"Comp", "Limit", "Gate"})
            if (control.find(page) != std::string::npos)
                return page;
        ADD_FAILURE() << "no page holds " << control;
        return {};
    }
    int UpDownAt(const std::string& name) { return Control<TUpDown>(name)->Position(); }
    std::string Text(const std::string& name) { return Control<TControl>(name)->Text(); }
    std::string Caption(const std::string& name) { return Control<TControl>(name)->Caption(); }
    // Types `text` into an edit and presses Enter, on the edit's page,
    // which the page button opens when another page shows.
    void Enter(const std::string& edit, const std::string& text) {
        auto* field = Control<TCurvyEdit>(edit);
        if (!field->Showing())
            OpenPage(PageOf(edit));
        field->SetText("");
        input.Click(field->Edit()); // the user clicks into the field first
        input.Type(field->Edit(), text);
        input.Key(field->Edit(), VK_RETURN);
        ProcessEvents();
    }
    // Channel 0 of each transfer plot holds the curve and channel 1 the single threshold marker,
    // which is how ExpectCurve compares them.
    std::vector<CurvePoint> Points(const std::string& plot, int channel) {
        TiXYPlotChannel& c = *Control<TiXYPlot>(plot)->Channel(channel);
        std::vector<CurvePoint> points;
        for (int i = 0; i < c.Count(); ++i)
            points.emplace_back(c.GetPointX(i), c.GetPointY(i));
        return points;
    }
    template <std::size_t N>
    void ExpectCurve(const std::string& plot, const std::array<CurvePoint, N>& curve, CurvePoint marker) {
        EXPECT_EQ(Points(plot, 0), std::vector<CurvePoint>(curve.begin(), curve.end())) << plot;
        EXPECT_EQ(Points(plot, 1), std::vector<CurvePoint>{marker}) << plot;
    }
    // Runs the pump until the link is idle, so every queued record of the code is counted, not
    // only those sent so far.
    std::size_t Sent(std::uint8_t code) {
        pump.RunUntil([&] { return LinkIdle(); });
        return FramesOf(code).size();
    }
    // After the plot's held-back repaint.
    std::string Save(const std::string& name) {
        AdvanceTimers(100);
        ProcessEvents();
        return korvan::testing::SavePng(korvan::testing::Grab(fmMain), name);
    }
};

TEST_F(DynamicsEditorTest, ACompressorThresholdOfALinkedOutputSendsOnceMirrorsAndRedraws) {
    GoOnline();
    LinkOut3AndOut4();
    OpenPage("Comp");
    MoveFader("isCompThresholdOut3", -40);
    for (const char* edit : {"cvdCompThresholdOut3", "cvdCompThresholdOut4"})
        EXPECT_EQ(Text(edit), "-20.0dB") << edit;
    EXPECT_EQ(FaderAt("isCompThresholdOut4"), -40);
    EXPECT_EQ(Model().GetComp(Out4).threshold, 140);
    EXPECT_EQ(Model().GetComp(Out3), Model().GetComp(Out4));
    EXPECT_EQ(fmMain->CompPageChannel, Out3);
    // No Updating flag is left set after the edit and its mirroring.
    EXPECT_FALSE(fmMain->Connection().Updating);
    // The curve waits for the timer's tick.
    const CompSetting comp = Model().GetComp(Out3);
    AdvanceTimers(1);
    // The curve function takes the threshold in fader steps. The marker lies at T + 0.2 and T -
    // 0.4 dB of the -20 dB threshold.
    ExpectCurve("ipComp", CompressorCurve(-40, comp.knee, comp.ratio), {-19.8, -20.4});
    EXPECT_EQ(Caption("lbCompName"), "Out 3  RMS Compressor");
    EXPECT_EQ(Caption("lbHeadCompOut"), "Out 3");
    // One record for the group, from Out3: the channel, then attack and release low byte first.
    // Ratio, knee and the stored threshold 140 each follow a zero high byte.
    ASSERT_EQ(Sent(MCS_COMP), 1u);
    EXPECT_EQ(FramesOf(MCS_COMP)[0].payload,
              (Bytes{Out3, std::uint8_t(comp.ratio), 0, std::uint8_t(comp.attack),
                     std::uint8_t(comp.attack >> 8), std::uint8_t(comp.release),
                     std::uint8_t(comp.release >> 8), std::uint8_t(comp.knee), 0, 140, 0}));
}

// Each fader stores its position. Its text, read on the mirrored Out4 edit where the row is
// linked, shows milliseconds as position + 1 and decibels as half the position.
TEST_F(DynamicsEditorTest, EveryFaderRowStoresItsFieldAndWritesItsText) {
    struct Case {
        const char* fader;
        int v;
        const char* edit;
        const char* text;
    };
    // Compressor and limiter times are padded to three digits, as in " 50ms" and "  1ms", while
    // the gate's texts are not.
    const Case cases[] = {
        {"isCompAttackOut3", 49, "cvdCompAttackOut4", " 50ms"},
        {"isCompReleaseOut3", 2999, "cvdCompReleaseOut4", "3000ms"},
        {"isLimitThresholdOut3", -13, "cvdLimitThresholdOut4", "-6.5dB"},
        {"isLimitAttackOut3", 0, "cvdLimitAttackOut4", "  1ms"},
        {"isLimitReleaseOut3", 99, "cvdLimitReleaseOut4", "100ms"},
        {"isGateThresholdInC", -180, "cvdGateThresholdInC", "-90.0dB"},
        {"isGateAttackInC", 0, "cvdGateAttackInC", "1ms"},
        {"isGateReleaseInC", 2999, "cvdGateReleaseInC", "3000ms"},
        {"isGateHoldInC", 9, "cvdGateHoldInC", "10ms"},
    };
    LinkOut3AndOut4();
    for (const Case& c : cases) {
        MoveFader(c.fader, c.v);
        EXPECT_EQ(Text(c.edit), c.text) << c.fader;
    }
    const CompSetting comp = Model().GetComp(Out4);
    EXPECT_EQ(comp.attack, 49);
    EXPECT_EQ(comp.release, 2999);
    // Thresholds are stored as position + 180: -13 stores 167, and the gate's -180 stores 0. The
    // limiter knee was never edited, so it is taken from Out3.
    EXPECT_EQ(Model().GetLimit(Out4), (LimitSetting{0, 99, Model().GetLimit(Out3).knee, 167}));
    EXPECT_EQ(Model().GetGate(InC), (GateSetting{0, 2999, 9, 0}));
    EXPECT_EQ(FaderAt("isLimitAttackOut4"), 0);
    // Only the mirrored field changed on the linked output.
    EXPECT_EQ(FaderAt("isCompThresholdOut4"), Model().GetComp(Out4).threshold - 180);
}

TEST_F(DynamicsEditorTest, TheRatioUpDownSteps_WritesLimit_AndStopsAtItsEnds) {
    GoOnline();
    LinkOut3AndOut4();
    {
        // Placed one step below the top under the Updating flag, so this setup sends nothing.
        sys::FlagScope updating(fmMain->Connection().Updating);
        Control<TUpDown>("udCompRatioOut3")->SetPosition(14);
    }
    // The top step, 15, reads Limit on both outputs and turns the drawn curve into the limiter's.
    Arrow("udCompRatioOut3", true);
    EXPECT_EQ(UpDownAt("udCompRatioOut3"), 15);
    EXPECT_EQ(Text("cvdCompRatioOut3"), "Limit");
    EXPECT_EQ(UpDownAt("udCompRatioOut4"), 15);
    EXPECT_EQ(Text("cvdCompRatioOut4"), "Limit");
    EXPECT_EQ(Model().GetComp(Out4).ratio, 15);
    AdvanceTimers(1);
    const CompSetting comp = Model().GetComp(Out3);
    ExpectCurve("ipComp", LimiterCurve(comp.threshold - 180, comp.knee),
                ThresholdMarker(comp.threshold - 180));
    ASSERT_EQ(Sent(MCS_COMP), 1u);
    Arrow("udCompRatioOut3", true); // past the end: nothing
    EXPECT_EQ(Sent(MCS_COMP), 1u);
    // One step down is 14, shown as 1:20, and it sends a second record.
    Arrow("udCompRatioOut3", false);
    EXPECT_EQ(Text("cvdCompRatioOut3"), "1:20");
    EXPECT_EQ(Text("cvdCompRatioOut4"), "1:20");
    EXPECT_EQ(Sent(MCS_COMP), 2u);
    // Fourteen presses reach the bottom, so the last two test the lower stop. At 0 the text is
    // 1:1.0, and a further press sends nothing.
    for (int i = 0; i < 16; ++i)
        Arrow("udCompRatioOut3", false);
    EXPECT_EQ(Text("cvdCompRatioOut3"), "1:1.0");
    const std::size_t atBottom = Sent(MCS_COMP);
    Arrow("udCompRatioOut3", false);
    EXPECT_EQ(Sent(MCS_COMP), atBottom);
    EXPECT_EQ(Model().GetComp(Out4).ratio, 0);
}

// Offline and with no page opened, Arrow opens the Comp page first. The down step on the member
// Out4 is stored and shown on Out3 too.
TEST_F(DynamicsEditorTest, KneeUpDownsWriteTheirTextAndTheLimiterCurveFollows) {
    LinkOut3AndOut4();
    Arrow("udCompKneeOut4", false);
    const int knee = UpDownAt("udCompKneeOut4");
    EXPECT_EQ(Text("cvdCompKneeOut4"), std::to_string(knee) + "dB");
    EXPECT_EQ(Text("cvdCompKneeOut3"), std::to_string(knee) + "dB");
    EXPECT_EQ(UpDownAt("udCompKneeOut3"), knee);
    EXPECT_EQ(Model().GetComp(Out3).knee, knee);
    MoveFader("isLimitThresholdOut5", -13);
    EXPECT_EQ(Text("cvdLimitThresholdOut5"), "-6.5dB");
    AdvanceTimers(1);
    // The limiter curve takes the threshold in fader steps and the knee from the same output's
    // up-down.
    ExpectCurve("ipLimit", LimiterCurve(-13, UpDownAt("udLimitKneeOut5")), ThresholdMarker(-13));
    EXPECT_EQ(Caption("lbLimitName"), "Out 5  Peak Limit");
    EXPECT_EQ(Caption("lbHeadLimitOut"), "Out 5");
    EXPECT_EQ(fmMain->LimitPageChannel, Out5);
}

// Both edits wait for one tick, which draws only Out5, the last edited, and then turns the timer
// off.
TEST_F(DynamicsEditorTest, SeveralChangesBeforeTheTickDrawTheLastEditedOutputOnce) {
    MoveFader("isCompThresholdOut3", -40);
    MoveFader("isCompThresholdOut5", -60);
    AdvanceTimers(1);
    EXPECT_EQ(Caption("lbCompName"), "Out 5  RMS Compressor");
    EXPECT_EQ(Points("ipComp", 1), std::vector<CurvePoint>{ThresholdMarker(-60)});
    EXPECT_FALSE(Control<TTimer>("tmCompDisp")->Enabled());
}

// The gate curve is drawn without a tick. A fader edit retitles the page with its input but leaves
// the meter head at In A.
TEST_F(DynamicsEditorTest, TheGateRedrawsAtOnceAndKeepsItsMeterHead) {
    OpenPage("Gate");
    MoveFader("isGateThresholdInC", -100);
    ExpectCurve("ipGate", GateCurve(-100), {-49.8, -50.4});
    EXPECT_EQ(Caption("lbGateName"), "In C  Gate");
    EXPECT_EQ(Caption("lbHeadGateIn"), "In A");
    EXPECT_EQ(fmMain->GatePageChannel, InC);
    // Pressing a label shows its input, head and all; InC's hold fader
    // shows InC again under the pressed input's head.
    input.Click(Control<TControl>("lbGateInD"));
    EXPECT_EQ(Caption("lbGateName"), "In D  Gate");
    EXPECT_EQ(Caption("lbHeadGateIn"), "In D");
    MoveFader("isGateHoldInC", 500);
    EXPECT_EQ(Caption("lbGateName"), "In C  Gate");
    EXPECT_EQ(Caption("lbHeadGateIn"), "In D");
    // The hold edit redraws InC's curve, whose second point lies at -50 dB, the level of its -100
    // fader threshold.
    EXPECT_EQ(Points("ipGate", 0)[1], (CurvePoint{-50, -50}));
}

// ApplyLanguage must keep each page's title for the channel that page shows, not reset it.
TEST_F(DynamicsEditorTest, TheLanguageSwitchTitlesThePagesAsTheEditorsDo) {
    OpenPage("Gate");
    MoveFader("isGateThresholdInC", -100);
    MoveFader("isCompThresholdOut5", -60);
    MoveFader("isLimitThresholdOut8", -60);
    AdvanceTimers(1);
    const std::string titles[] = {Caption("lbGateName"), Caption("lbCompName"), Caption("lbLimitName")};
    EXPECT_EQ(titles[0], "In C  Gate");
    EXPECT_EQ(titles[2], "Out 8  Peak Limit");
    fmMain->ApplyLanguage();
    EXPECT_EQ(Caption("lbGateName"), titles[0]);
    EXPECT_EQ(Caption("lbCompName"), titles[1]);
    EXPECT_EQ(Caption("lbLimitName"), titles[2]);
}

// Pressing a control makes its output the page's channel even when no value changes. The curve
// then shows that output's stored threshold.
TEST_F(DynamicsEditorTest, PressingAControlOfAnOutputShowsItsCurve) {
    OpenPage("Comp");
    MoveFader("isCompThresholdOut5", -20);
    AdvanceTimers(1);
    input.Click(Control<TControl>("lbCompOut1"));
    EXPECT_EQ(Caption("lbCompName"), "Out 1  RMS Compressor");
    input.Click(Control<TCurvyEdit>("cvdCompThresholdOut5")->Edit());
    EXPECT_EQ(Caption("lbCompName"), "Out 5  RMS Compressor");
    EXPECT_EQ(fmMain->CompPageChannel, Out5);
    EXPECT_EQ(Points("ipComp", 1), std::vector<CurvePoint>{ThresholdMarker(-20)});
    OpenPage("Limit");
    input.Click(Control<TControl>("lbLimitOut4"));
    EXPECT_EQ(Caption("lbLimitName"), "Out 4  Peak Limit");
    EXPECT_EQ(fmMain->LimitPageChannel, Out4);
}

// The controls' events call the editors' handlers by their names, one
// handler shared by a row's controls of every channel.
TEST_F(DynamicsEditorTest, EveryControlCallsItsNamedHandler) {
    // Each fader, up-down and edit event must be bound to the DynamicsEditor member shown, on the
    // window's own editor.
    DynamicsEditor* dynamics = &fmMain->Dynamics();
    using Change = void (DynamicsEditor::*)(TObject*);
    struct Fader {
        const char* row;
        Change handler;
    };
    for (const Fader& f :
         std::initializer_list<Fader>{{"isCompThresholdOut", &DynamicsEditor::isCompThresholdOut1Change},
                                      {"isCompAttackOut", &DynamicsEditor::isCompAttackOut1Change},
                                      {"isCompReleaseOut", &DynamicsEditor::isCompReleaseOut1Change},
                                      {"isLimitThresholdOut", &DynamicsEditor::isLimitThresholdOut1Change},
                                      {"isLimitAttackOut", &DynamicsEditor::isLimitAttackOut1Change},
                                      {"isLimitReleaseOut", &DynamicsEditor::isLimitReleaseOut1Change},
                                      {"isGateThresholdIn", &DynamicsEditor::isGateThresholdInAChange},
                                      {"isGateAttackIn", &DynamicsEditor::isGateAttackInAChange},
                                      {"isGateReleaseIn", &DynamicsEditor::isGateReleaseInAChange},
                                      {"isGateHoldIn", &DynamicsEditor::isGateHoldInAChange}}) {
        // Gate rows are named after inputs and run from A to D; the other rows run over outputs 1
        // to 8. Both ends of each range are checked.
        const bool gate = std::string(f.row).ends_with("In");
        const std::array<const char*, 2> suffixes =
            gate ? std::array<const char*, 2>{"A", "D"} : std::array<const char*, 2>{"1", "8"};
        for (const char* suffix : suffixes) {
            auto* fader = dynamic_cast<TCustomTrackBar*>(Control<TControl>(f.row + std::string(suffix)));
            ASSERT_NE(fader, nullptr) << f.row << suffix;
            EXPECT_TRUE(forms::CallsMethod(fader->OnChange, dynamics, f.handler)) << f.row << suffix;
        }
    }
    using Changing = void (DynamicsEditor::*)(TObject*, bool&, int, TUpDownDirection);
    // The up-downs are checked at the first, a middle and the last output.
    for (const auto& [row, handler] : std::initializer_list<std::pair<const char*, Changing>>{
             {"udCompRatioOut", &DynamicsEditor::udCompRatioOut1ChangingEx},
             {"udCompKneeOut", &DynamicsEditor::udCompKneeOut1ChangingEx},
             {"udLimitKneeOut", &DynamicsEditor::udLimitKneeOut1ChangingEx}})
        for (const char* n : {"1", "5", "8"})
            EXPECT_TRUE(
                forms::CallsMethod(Control<TUpDown>(row + std::string(n))->OnChangingEx, dynamics, handler))
                << row << n;

    using Key = void (DynamicsEditor::*)(TObject*, std::uint16_t&, TShiftState);
    using Exit = void (DynamicsEditor::*)(TObject*);
    struct Entry {
        const char* edit;
        Key key;
        Exit exit;
    };
    for (const Entry& e :
         std::initializer_list<Entry>{{"cvdCompThresholdOut3", &DynamicsEditor::cvdCompThresholdOut1KeyDown,
                                       &DynamicsEditor::cvdCompThresholdOut1Exit},
                                      {"cvdCompRatioOut8", &DynamicsEditor::cvdCompRatioOut1KeyDown,
                                       &DynamicsEditor::cvdCompRatioOut1Exit},
                                      {"cvdCompKneeOut1", &DynamicsEditor::cvdCompKneeOut1KeyDown,
                                       &DynamicsEditor::cvdCompKneeOut1Exit},
                                      {"cvdLimitReleaseOut2", &DynamicsEditor::cvdLimitReleaseOut1KeyDown,
                                       &DynamicsEditor::cvdLimitReleaseOut1Exit},
                                      {"cvdGateHoldInC", &DynamicsEditor::cvdGateHoldInAKeyDown,
                                       &DynamicsEditor::cvdGateHoldInAExit}}) {
        auto* edit = Control<TCurvyEdit>(e.edit);
        EXPECT_TRUE(forms::CallsMethod(edit->OnKeyDown, dynamics, e.key)) << e.edit;
        EXPECT_TRUE(forms::CallsMethod(edit->OnExit, dynamics, e.exit)) << e.edit;
    }

    using Press = void (DynamicsEditor::*)(TObject*, TMouseButton, TShiftState, int, int);
    struct Pressed {
        const char* control;
        Press handler;
    };
    // On the comp and limit pages a press handler is shared by kind. Every fader, release
    // included, goes to the threshold fader's handler, and every edit goes to the threshold
    // edit's.
    for (const Pressed& p : std::initializer_list<Pressed>{
             {"isCompReleaseOut6", &DynamicsEditor::isCompThresholdOut1MouseDown},
             {"cvdCompKneeOut2", &DynamicsEditor::cvdCompThresholdOut1MouseDown},
             {"lbCompOut7", &DynamicsEditor::lbCompOut1MouseDown},
             {"isLimitAttackOut3", &DynamicsEditor::isLimitThresholdOut1MouseDown},
             {"cvdLimitKneeOut4", &DynamicsEditor::cvdLimitThresholdOut1MouseDown},
             {"lbLimitOut5", &DynamicsEditor::lbLimitOut1MouseDown},
             {"cvdGateThresholdInB", &DynamicsEditor::cvdGateThresholdInAMouseDown},
             {"isGateHoldInD", &DynamicsEditor::isGateThresholdInAMouseDown},
             {"lbGateInC", &DynamicsEditor::lbGateInAMouseDown},
             {"cvdGateAttackInA", &DynamicsEditor::cvdGateAttackInAMouseDown},
             {"cvdGateReleaseInA", &DynamicsEditor::cvdGateReleaseInAMouseDown}}) {
        TControl* control = Control<TControl>(p.control);
        auto* edit = dynamic_cast<TCurvyEdit*>(control);
        // A curvy edit has its own OnMouseDown, which is the one bound; other controls use
        // TControl's.
        const TMouseEvent& event = edit != nullptr ? edit->OnMouseDown : control->OnMouseDown;
        EXPECT_TRUE(forms::CallsMethod(event, dynamics, p.handler)) << p.control;
    }
    // Left unbound on purpose: pressing them keeps the page's channel.
    for (const char* name : {"isGateThresholdInA", "cvdGateAttackInB"}) {
        TControl* control = Control<TControl>(name);
        auto* edit = dynamic_cast<TCurvyEdit*>(control);
        EXPECT_FALSE(edit != nullptr ? bool(edit->OnMouseDown) : bool(control->OnMouseDown)) << name;
    }
}

// A press acts only on a control of its handler's kind, for the channel in
// the control's Tag.
TEST_F(DynamicsEditorTest, APressHandlerTakesTheChannelFromItsKindOfSender) {
    DynamicsEditor& dynamics = fmMain->Dynamics();
    // lbCompOut6 carries Out1 + 5 in its Tag, and the label handler makes that the comp page's
    // channel.
    dynamics.lbCompOut1MouseDown(Control<TControl>("lbCompOut6"), mbLeft, 0, 1, 1);
    EXPECT_EQ(fmMain->CompPageChannel, Out1 + 5);
    // A fader sent to the label handler, or a label to the fader handler,
    // is no press of theirs.
    dynamics.lbCompOut1MouseDown(Control<TControl>("isCompThresholdOut3"), mbLeft, 0, 1, 1);
    dynamics.isCompThresholdOut1MouseDown(Control<TControl>("lbCompOut3"), mbLeft, 0, 1, 1);
    dynamics.cvdLimitThresholdOut1MouseDown(Control<TControl>("lbLimitOut3"), mbLeft, 0, 1, 1);
    EXPECT_EQ(fmMain->CompPageChannel, Out1 + 5);
    EXPECT_EQ(fmMain->LimitPageChannel, Out1);
    // A fader of another gate row is still a fader, so the threshold fader's handler takes InC
    // from the hold fader's Tag.
    dynamics.isGateThresholdInAMouseDown(Control<TControl>("isGateHoldInC"), mbLeft, 0, 1, 1);
    EXPECT_EQ(fmMain->GatePageChannel, InC);
}

// Stored values of 100 and 12 reach the controls as threshold fader -80 and ratio 1:8.0. The
// gate's stored 20 draws a curve at -160.
TEST_F(DynamicsEditorTest, ARefreshMovesTheControlsButStoresSendsAndSchedulesNothing) {
    GoOnline();
    {
        sys::FlagScope updating(fmMain->Connection().Updating);
        CompSetting comp = Model().GetComp(Out3);
        comp.threshold = 100;
        comp.ratio = 12;
        Model().SetComp(Out3, comp);
        GateSetting gate = Model().GetGate(InA);
        gate.threshold = 20;
        Model().SetGate(InA, gate);
    }
    fmMain->RefreshFromModel();
    EXPECT_EQ(FaderAt("isCompThresholdOut3"), -80);
    EXPECT_EQ(Text("cvdCompRatioOut3"), "1:8.0");
    // tmCompDisp drives the comp curve's deferred draw, and a refresh leaves it off.
    EXPECT_FALSE(Control<TTimer>("tmCompDisp")->Enabled());
    EXPECT_EQ(Sent(MCS_COMP), 0u);
    EXPECT_EQ(Sent(MCS_GATE), 0u);
    // The refresh draws the pages' first channels from the new values.
    ExpectCurve("ipGate", GateCurve(-160), ThresholdMarker(-160));
    // The refresh puts the comp page back on its first channel, Out1, even though only Out3
    // changed.
    EXPECT_EQ(fmMain->CompPageChannel, Out1);
}

// Before any edit, each plot shows the first channel of its page, computed from the model as the
// editors compute it.
TEST_F(DynamicsEditorTest, TheCurvesShowTheModelFromStartUp) {
    const CompSetting comp = Model().GetComp(Out1);
    const LimitSetting limit = Model().GetLimit(Out1);
    const GateSetting gate = Model().GetGate(InA);
    ExpectCurve("ipComp", CompressorCurve(comp.threshold - 180, comp.knee, comp.ratio),
                ThresholdMarker(comp.threshold - 180));
    ExpectCurve("ipLimit", LimiterCurve(limit.threshold - 180, limit.knee),
                ThresholdMarker(limit.threshold - 180));
    ExpectCurve("ipGate", GateCurve(gate.threshold - 180), ThresholdMarker(gate.threshold - 180));
    EXPECT_EQ(Caption("lbCompName"), "Out 1  RMS Compressor");
    EXPECT_EQ(Caption("lbHeadCompOut"), "Out 1");
    EXPECT_EQ(Caption("lbHeadLimitOut"), "Out 1");
    EXPECT_EQ(Caption("lbHeadGateIn"), "In A");
}

// Typed entries move the control; its handler stores, sends and mirrors.
TEST_F(DynamicsEditorTest, ATypedAttackOnALinkedOutputShowsTheMirrorsAlignment) {
    GoOnline();
    LinkOut3AndOut4();
    OpenPage("Comp");
    // A typed 80 stores 79, one less than the milliseconds. The edited field shows "80ms", while
    // the mirror shows its fader text " 80ms".
    Enter("cvdCompAttackOut3", "80");
    EXPECT_EQ(Text("cvdCompAttackOut3"), "80ms");
    EXPECT_EQ(Text("cvdCompAttackOut4"), " 80ms");
    EXPECT_EQ(FaderAt("isCompAttackOut4"), 79);
    EXPECT_EQ(Model().GetComp(Out4).attack, 79);
    // Leaving the edit applies the same text again: nothing more is sent.
    Control<TCurvyEdit>("cvdCompAttackOut3")->OnExit(nullptr);
    EXPECT_EQ(Text("cvdCompAttackOut3"), "80ms");
    EXPECT_EQ(Sent(MCS_COMP), 1u);
}

// Typed thresholds are cut toward zero in half-dB steps. -12.3 doubles to -24.6 and keeps -24,
// shown as -12.0dB, while -12.7 keeps -25, shown as -12.5dB.
TEST_F(DynamicsEditorTest, TypedValuesOfEveryFamilyReachTheirControls) {
    struct Case {
        const char* edit;
        const char* typed;
        const char* control;
        int position;
        const char* shown;
    };
    // Values beyond a control's range stop at its end: a comp release of 5 ms rises to 10 ms, and
    // 5000 ms falls to 999 ms. Ratios are read with or without the 1: prefix or a dB suffix, and
    // 25 gives the Limit step.
    const Case cases[] = {
        {"cvdCompThresholdOut2", "-12.3dB", "isCompThresholdOut2", -24, "-12.0dB"},
        {"cvdCompThresholdOut2", "-12.7", "isCompThresholdOut2", -25, "-12.5dB"},
        {"cvdCompThresholdOut2", "30", "isCompThresholdOut2", 40, "+20.0dB"},
        {"cvdLimitThresholdOut2", "-100", "isLimitThresholdOut2", -180, "-90.0dB"},
        // The gate fader ends at 0 dB and holds a higher value there.
        {"cvdGateThresholdInB", "-20", "isGateThresholdInB", -40, "-20.0dB"},
        {"cvdGateThresholdInB", "15", "isGateThresholdInB", 0, "+0.0dB"},
        {"cvdCompReleaseOut2", "5", "isCompReleaseOut2", 9, "10ms"},
        {"cvdLimitAttackOut2", "5000", "isLimitAttackOut2", 998, "999ms"},
        {"cvdLimitReleaseOut2", "120MS", "isLimitReleaseOut2", 119, "120ms"},
        {"cvdGateAttackInB", "0", "isGateAttackInB", 0, "1ms"},
        {"cvdGateReleaseInB", "250ms", "isGateReleaseInB", 249, "250ms"},
        {"cvdGateHoldInB", "1000", "isGateHoldInB", 998, "999ms"},
        {"cvdCompKneeOut2", "6.8", "udCompKneeOut2", 6, "6dB"},
        {"cvdCompKneeOut2", "-2", "udCompKneeOut2", 0, "0dB"},
        // No user types a limiter knee: its box is hidden for good.
        {"cvdCompRatioOut2", "4", "udCompRatioOut2", 9, "1:4.0"},
        {"cvdCompRatioOut2", "1:2.2", "udCompRatioOut2", 6, "1:2.5"},
        {"cvdCompRatioOut2", "1:4dB", "udCompRatioOut2", 9, "1:4.0"},
        {"cvdCompRatioOut2", "25", "udCompRatioOut2", 15, "Limit"},
        {"cvdCompRatioOut2", "0.5", "udCompRatioOut2", 0, "1:1.0"},
    };
    for (const Case& c : cases) {
        Enter(c.edit, c.typed);
        // Up-down names start with u, so each case reads either the up-down's position or the
        // fader's.
        const int at = c.control[0] == 'u' ? UpDownAt(c.control) : FaderAt(c.control);
        EXPECT_EQ(at, c.position) << c.edit << " " << c.typed;
        EXPECT_EQ(Text(c.edit), c.shown) << c.edit << " " << c.typed;
    }
    // The last cases leave Out2's ratio at step 0 and InB's hold at 998, stored as the controls
    // show them.
    EXPECT_EQ(Model().GetComp(5).ratio, 0);
    EXPECT_EQ(Model().GetGate(1).hold, 998);
}

// Records are counted only after the four valid entries. The table then mixes texts that are no
// value with re-entries of the current value, such as 50 and 12; neither kind sends a record.
TEST_F(DynamicsEditorTest, TextsThatAreNoValueBringThePreviousTextBackAndSendNothing) {
    GoOnline();
    Enter("cvdCompThresholdOut1", "-20");
    Enter("cvdCompRatioOut1", "4");
    Enter("cvdCompAttackOut1", "50");
    Enter("cvdCompKneeOut1", "12");
    const std::size_t sent = Sent(MCS_COMP);
    struct Case {
        const char* edit;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"cvdCompThresholdOut1", "abc", "-20.0dB"}, {"cvdCompThresholdOut1", "5-", "-20.0dB"},
        {"cvdCompThresholdOut1", ".4", "-20.0dB"},  {"cvdCompThresholdOut1", "-20dB", "-20.0dB"},
        {"cvdCompThresholdOut1", "", "-20.0dB"},    {"cvdCompRatioOut1", "1:", "1:4.0"},
        {"cvdCompRatioOut1", "2:1", "1:4.0"},       {"cvdCompRatioOut1", "x", "1:4.0"},
        {"cvdCompAttackOut1", "12.5", "50ms"},      {"cvdCompAttackOut1", "120 ms", "50ms"},
        {"cvdCompAttackOut1", "50", "50ms"},        {"cvdCompKneeOut1", "12", "12dB"},
        {"cvdCompKneeOut1", "+-5", "12dB"},
    };
    for (const Case& c : cases) {
        Enter(c.edit, c.typed);
        EXPECT_EQ(Text(c.edit), c.shown) << c.edit << " \"" << c.typed << '"';
        // The caret ends after the restored text.
        EXPECT_EQ(Control<TCurvyEdit>(c.edit)->Edit()->SelStart(), int(std::string(c.shown).size()))
            << c.typed;
    }
    EXPECT_EQ(Sent(MCS_COMP), sent);
    // 140 is the -20 dB entered first, so the rejected texts changed nothing.
    EXPECT_EQ(Model().GetComp(Out1).threshold, 140);
}

// A pixel in the threshold marker's colour (red 255, green 127, blue 128).
bool MarkerColoured(QRgb c) {
    // The wide tolerances on green and blue take in the marker's anti-aliased edge pixels.
    return qRed(c) > 200 && std::abs(qGreen(c) - 127) < 40 && std::abs(qBlue(c) - 128) < 40;
}

// The box of a transfer plot's pixels in the marker's colour: left, top,
// right, bottom (inclusive); empty (right < left) when there are none.
QRect MarkerBox(const QImage& plot) {
    // Starting left and top at the image size and right and bottom at -1 lets the first hit set
    // all four. With no hit, the rectangle stays empty.
    int left = plot.width(), top = plot.height(), right = -1, bottom = -1;
    for (int y = 0; y < plot.height(); ++y)
        for (int x = 0; x < plot.width(); ++x)
            if (MarkerColoured(plot.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The marker stands at (T + 0.2, T - 0.4) dB of the threshold T, on the axes
// as the plot draws them, at the window's design size and maximised, also
// at +20 dB where that point is the curve's end in the top right corner.
// Its symbol's centre is read from its left and bottom edges, with the
// half size of a whole symbol, for the data view cuts the symbol there.
TEST_F(DynamicsEditorTest, TheThresholdMarkerSitsOnTheCurveAtEveryThresholdAndWindowSize) {
    struct Page {
        const char* name;
        const char* plot;
        const char* threshold;
    };
    fmMain->tmStartConnect->SetEnabled(false); // no scan dialog while the clock runs
    for (const TWindowState state : {wsNormal, wsMaximized}) {
        // Each window state is tried on both output pages at four thresholds, from well inside the
        // axes up to their top end at +20 dB.
        fmMain->SetWindowState(state);
        ProcessEvents();
        const std::string sizeName = std::to_string(fmMain->Width()) + "x" + std::to_string(fmMain->Height());
        if (state == wsMaximized) {
            // The maximised window must be clearly larger than the design size, or the second pass
            // would test nothing new.
            ASSERT_GT(fmMain->Width(), 1500);
        }
        for (const Page& page : {Page{"Comp", "ipComp", "cvdCompThresholdOut1"},
                                 Page{"Limit", "ipLimit", "cvdLimitThresholdOut1"}}) {
            auto* plot = Control<TiXYPlot>(page.plot);
            if (state == wsNormal) {
                ASSERT_EQ(plot->Width(), 587); // the design size
            }
            QSizeF half; // of a whole symbol, from the first threshold
            // -40 first: well inside both axes, its symbol shows whole.
            for (const double t : {-40.0, 20.0, -12.0, -90.0}) {
                SCOPED_TRACE(sizeName + " " + page.name + " at " + std::to_string(t));
                // The threshold is typed in whole dB on Out1's edit. Then 100 ms of timers let the
                // held-back curve repaint.
                Enter(page.threshold, std::to_string(int(t)));
                AdvanceTimers(100);
                ProcessEvents();
                const QImage image = korvan::testing::Grab(plot);
                const QRect box = MarkerBox(image);
                ASSERT_FALSE(box.isEmpty());
                if (half.isEmpty()) {
                    half = QSizeF(box.width() / 2.0, box.height() / 2.0);
                    EXPECT_GE(half.width(), 4);
                    EXPECT_GE(half.height(), 4);
                }
                // Where the point falls on the axes the plot drew.
                const TiPlotAxis& x = *plot->XAxis(0);
                const TiPlotAxis& y = *plot->YAxis(0);
                // Both axes run from -100 to +20 dB, so 120 dB cover their pixel span. At T = -40
                // the marker's x lies (-39.8 + 100) / 120, about half, of the way along.
                const double wantX =
                    x.MinPixels() + (t + 0.2 + 100) / 120 * double(x.MaxPixels() - x.MinPixels());
                const double wantY =
                    y.MinPixels() + (t - 0.4 + 100) / 120 * double(y.MaxPixels() - y.MinPixels());
                // Pixel n covers n to n + 1: a box's far edge is right + 1.
                EXPECT_NEAR(box.left() + half.width(), wantX, 1.0);
                EXPECT_NEAR(box.bottom() + 1 - half.height(), wantY, 1.0);
                if (t == 20.0) {
                    // At +20 dB a zoomed copy of the top right corner, four symbol sizes high and
                    // twice that wide, is saved to show the cut symbol.
                    const int corner = int(std::max(half.width(), half.height())) * 4;
                    const QImage zoomed = image.copy(image.width() - 2 * corner, 0, 2 * corner, corner)
                                              .scaled(8 * corner, 4 * corner);
                    EXPECT_FALSE(korvan::testing::SavePng(zoomed, std::string("marker-corner-") + page.name +
                                                                      "-" + sizeName)
                                     .empty());
                    EXPECT_FALSE(
                        Save(std::string("dynamics-page-") + page.name + "-at-20dB-" + sizeName).empty());
                }
            }
        }
    }
}

// The activity lights of the compressor and limiter pages say what they
// show.
TEST_F(DynamicsEditorTest, TheOutputPagesLightsNameTheirProcessor) {
    // The lights are the labels lbLimitCompOut and lbLimitLimitOut, each with outputs 1 to 8,
    // reading Comp and Lim.
    for (const auto& [page, light] : {std::pair{"Comp", "Comp"}, std::pair{"Limit", "Lim"}}) {
        const std::string lights = std::string("lbLimit") + page + "Out";
        EXPECT_EQ(Caption(lights), light);
        for (int n = 1; n <= 8; ++n)
            EXPECT_EQ(Caption(lights + std::to_string(n)), light) << n;
    }
}

// Saves a picture of each page after typical edits; the test checks only that each file was
// written.
TEST_F(DynamicsEditorTest, PagesLookRightAfterEdits) {
    // The pictures wait for the plots' repaints, not for the unit.
    Control<TTimer>("tmStartConnect")->SetEnabled(false);
    LinkOut3AndOut4();
    OpenPage("Comp");
    Enter("cvdCompThresholdOut3", "-30");
    Enter("cvdCompRatioOut3", "4");
    Enter("cvdCompKneeOut3", "6");
    AdvanceTimers(1);
    EXPECT_FALSE(Save("dynamics-comp-page").empty());
    OpenPage("Limit");
    Enter("cvdLimitThresholdOut2", "-12");
    AdvanceTimers(1);
    EXPECT_FALSE(Save("dynamics-limit-page").empty());
    // No tick follows the gate edits, since the gate curve is drawn at once.
    OpenPage("Gate");
    Enter("cvdGateThresholdInB", "-60");
    Enter("cvdGateHoldInB", "250");
    EXPECT_FALSE(Save("dynamics-gate-page").empty());
}

} // namespace
