// Small looks of the main window read from its pixels: the overlay switch
// strips show nothing between their switches, the graphic-EQ read-outs
// stand centred under their faders, the delay rows' channel names keep
// clear of their panel's frame, a wide window's background has no seam at
// its right edge, and the PEQ faders after a refused preset file show what
// they show after start-up.

#include "controls/panels/BmpButton.h"
#include "tests/support/ScratchFolder.h"
#include "tests/ui/main/MainWindowFixture.h"
#include "ui/main/form/Faders.h"
#include "ui/main/form/PageNames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace korvan;
using namespace korvan::test;

namespace {

class FinishingLooksTest : public MainWindowTest {
protected:
    TControl* C(const std::string& name) { return korvan::testing::Find<TControl>(fmMain, name); }
    void ShowPage(const std::string& page) {
        input.Click(C("rzbMenu" + page));
        ProcessEvents();
    }
    // Where `control` stands in `ancestor`'s picture.
    static TPoint Offset(const TControl* control, const TControl* ancestor) {
        TPoint at{0, 0};
        for (const TControl* c = control; c != nullptr && c != ancestor; c = c->Parent()) {
            at.X += c->Left();
            at.Y += c->Top();
        }
        return at;
    }
    void Keep(const QImage& image, const std::string& name) {
        EXPECT_FALSE(korvan::testing::SavePng(image, name).empty()) << name;
    }
};

bool Lit(QRgb p) {
    return qGray(p) > 160;
}

// The strips hold a row of switches edge to edge on the strip's black: no
// frame of the strip shows between two switches or around them.
TEST_F(FinishingLooksTest, TheOverlayStripsShowOnlyBlackBetweenTheirSwitches) {
    CreateWindows();
    struct Strip {
        const char* page;
        const char* name;
    };
    for (const Strip& s : {Strip{"Out1", "rzgFftShowChOut1"}, Strip{"Out8", "rzgFftShowChOut8"},
                           Strip{"InA", "rzgFftShowChInA"}, Strip{"Gain", "rzgFftShowChIn"},
                           Strip{"Gain", "rzgFftShowChOut"}}) {
        SCOPED_TRACE(s.name);
        ShowPage(s.page);
        auto* strip = dynamic_cast<TWinControl*>(C(s.name));
        ASSERT_NE(strip, nullptr);
        ASSERT_GT(strip->ControlCount(), 2);
        const QImage image = korvan::testing::Grab(strip);
        Keep(image.scaled(image.width() * 3, image.height() * 3), std::string("finish-strip-") + s.name);
        int stray = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                bool onSwitch = false;
                for (int i = 0; i < strip->ControlCount(); ++i) {
                    const TControl* button = strip->Controls(i);
                    onSwitch |= button->Visible() && x >= button->Left() &&
                                x < button->Left() + button->Width() && y >= button->Top() &&
                                y < button->Top() + button->Height();
                }
                stray += !onSwitch && image.pixel(x, y) != qRgb(0, 0, 0) ? 1 : 0;
            }
        EXPECT_EQ(stray, 0);
    }
}

// Every band at +12.0 or -12.0: each read-out's text is centred under its
// fader, so it keeps the same room to its neighbours on both sides.
TEST_F(FinishingLooksTest, TheGraphicEqReadOutsStandCentredUnderTheirFaders) {
    CreateWindows();
    ShowPage("Geq");
    for (int b = 1; b <= 31; ++b) {
        char band[4];
        std::snprintf(band, sizeof band, "%02d", b);
        ASSERT_TRUE(
            mainform::SetFaderPosition(C(std::string("isGeqCh") + band + "InA"), b % 3 == 0 ? 0 : 240));
    }
    ProcessEvents();
    TControl* panel = C("rzgGeqInA");
    const QImage image = korvan::testing::Grab(panel);
    Keep(image, "finish-geq-readouts");
    int previousRight = -1;
    for (int b = 1; b <= 31; ++b) {
        char band[4];
        std::snprintf(band, sizeof band, "%02d", b);
        SCOPED_TRACE(band);
        TControl* label = C(std::string("lbGeqGainCh") + band + "InA");
        TControl* fader = C(std::string("isGeqCh") + band + "InA");
        ASSERT_EQ(label->Caption(), b % 3 == 0 ? "-12.0" : "+12.0");
        // The columns of the label's rows that the text lights.
        int left = -1, right = -1;
        for (int x = label->Left(); x < label->Left() + label->Width(); ++x)
            for (int y = label->Top(); y < label->Top() + label->Height(); ++y)
                if (Lit(image.pixel(x, y))) {
                    left = left < 0 ? x : left;
                    right = x;
                }
        ASSERT_GE(left, 0);
        const double textMiddle = (left + right + 1) / 2.0;
        const double faderMiddle = fader->Left() + fader->Width() / 2.0;
        EXPECT_LE(std::abs(textMiddle - faderMiddle), 1.0) << left << ".." << right;
        if (previousRight >= 0) {
            EXPECT_GE(left - previousRight - 1, 4) << "clear columns to the neighbour";
        }
        previousRight = right;
    }
}

// Each row's channel name stands a few pixels inside its panel's frame.
TEST_F(FinishingLooksTest, TheDelayRowsNamesKeepClearOfTheirPanelsFrame) {
    CreateWindows();
    ShowPage("Delay");
    const QRgb panelColour = qRgb(0x30, 0x30, 0x30);
    for (const char* name : {"plFftDelayIn", "plFftDelayOut"}) {
        SCOPED_TRACE(name);
        auto* panel = dynamic_cast<TWinControl*>(C(name));
        ASSERT_NE(panel, nullptr);
        const QImage image = korvan::testing::Grab(panel);
        Keep(image, std::string("finish-delay-names-") + name);
        for (int ch = 0; ch < mainform::ChannelCount; ++ch) {
            const std::string suffix = mainform::ChannelSuffix(ch);
            TControl* label = C("lbDelayShow" + suffix);
            if (label->Parent() != panel)
                continue;
            SCOPED_TRACE(suffix);
            auto clear = [&](int x) {
                for (int y = label->Top(); y < label->Top() + label->Height(); ++y)
                    if (image.pixel(x, y) != panelColour)
                        return false;
                return true;
            };
            // Past the frame, the clear columns before the name's first.
            int x = 0;
            while (x < 6 && !clear(x))
                ++x;
            int gap = 0;
            while (x < label->Left() + label->Width() && clear(x)) {
                ++gap;
                ++x;
            }
            EXPECT_GE(gap, 5);
            EXPECT_LT(x, label->Left() + label->Width()) << "the name is drawn";
        }
    }
}

// In a maximised window the parameter group stays centred and the
// background shows right of it: the right edge's picture goes on from the
// background's grey of each row, with no step where the two meet.
TEST_F(FinishingLooksTest, AWideWindowsBackgroundHasNoSeamAtItsRightEdge) {
    CreateWindows();
    ShowPage("Out1");
    fmMain->SetWindowState(wsMaximized);
    ProcessEvents();
    TControl* edge = C("imRightDownBase");
    ASSERT_GT(fmMain->ClientWidth(), 1400);
    const QImage image = korvan::testing::Grab(fmMain);
    Keep(image, "finish-maximised-out1");
    const TPoint at = Offset(edge, fmMain);
    const int seam = at.X;
    ASSERT_GT(seam, C("rzgParamOut1")->Left() + C("rzgParamOut1")->Width());
    ASSERT_LT(seam, image.width());
    const int bottom = std::min(image.height(), at.Y + edge->Height());
    int rows = 0, steps = 0;
    for (int y = std::max(0, at.Y); y < bottom; ++y) {
        ++rows;
        const QRgb left = image.pixel(seam - 1, y), right = image.pixel(seam, y);
        steps += std::abs(qGray(left) - qGray(right)) > 2 ? 1 : 0;
    }
    EXPECT_GT(rows, 200);
    EXPECT_EQ(steps, 0);
    fmMain->SetWindowState(wsNormal);
}

// A preset file the editor refuses changes nothing: the faders, off with no
// band chosen, show the texts and positions they showed after start-up.
TEST_F(FinishingLooksTest, AfterARefusedPresetFileThePeqFadersShowWhatTheyShowedAtStartUp) {
    CreateWindows();
    fmMain->tmStartConnect->SetEnabled(false);
    struct Shown {
        std::vector<std::string> texts;
        std::vector<int> positions;
    };
    auto shown = [&](int ch) {
        Shown s;
        const std::string suffix = mainform::ChannelSuffix(ch);
        for (const char* readOut : {"cvdEqFreq", "cvdEqBw", "cvdEqGain"})
            s.texts.push_back(C(readOut + suffix)->Text());
        for (const char* fader : {"isEqFreq", "isEqBw", "isEqGain"}) {
            mainform::FaderRange range;
            EXPECT_TRUE(mainform::ReadFaderRange(C(fader + suffix), range));
            s.positions.push_back(range.position);
        }
        return s;
    };
    std::vector<Shown> atStartUp;
    for (int ch = 0; ch < mainform::ChannelCount; ++ch)
        atStartUp.push_back(shown(ch));

    korvan::testing::ScratchFolder folder{"finishing-looks"};
    const std::string path = (folder.Path() / "refused.prs").string();
    std::ofstream(path, std::ios::binary) << "not a preset";
    dialogs->openAnswers.push_back(path);
    EXPECT_EQ(InformationOf([] { fmMain->Open->Click(); }), "Open File Error !!");

    ShowPage("InA");
    Keep(korvan::testing::Grab(C("rzpEqParamInA")), "finish-refused-file-peq");
    for (int ch = 0; ch < mainform::ChannelCount; ++ch) {
        const std::string suffix = mainform::ChannelSuffix(ch);
        SCOPED_TRACE(suffix);
        const Shown now = shown(ch);
        EXPECT_EQ(now.texts, atStartUp[std::size_t(ch)].texts);
        EXPECT_EQ(now.positions, atStartUp[std::size_t(ch)].positions);
        EXPECT_FALSE(C("isEqFreq" + suffix)->Enabled());
        EXPECT_FALSE(korvan::testing::Find<TRzBmpButton>(fmMain, "rzbEq1" + suffix)->Down());
    }
}

} // namespace
