// The message, progress and confirmation windows: the texts they take when
// shown, what their buttons start through the host, and their pictures.

#include "tests/support/gui/GuiHarness.h"
#include "tests/ui/dialogs/RecordingHost.h"
#include "ui/dialogs/FAbout.h"
#include "ui/dialogs/FExit.h"
#include "ui/dialogs/FFactory.h"
#include "ui/dialogs/FInformation.h"
#include "ui/dialogs/FPeqRst.h"
#include "ui/dialogs/FProcess.h"

#include "platform/forms/Strings.h"
#include "platform/gfx/Canvas.h"
#include "resources/lang/LanguageTexts.h"

#include <QColor>
#include <QImage>

#include <cstdlib>
#include <functional>

using namespace korvan;
using namespace korvan::test;
using korvan::testing::Grab;
using korvan::testing::SavePng;

namespace {

// Every form in these tests is built on the one RecordingHost, set to the English texts and marked
// on line before any form exists. Keys therefore translate to English, and calls are recorded in
// host.calls.
class MessageWindowsTest : public korvan::testing::GuiTest {
protected:
    MessageWindowsTest() {
        host.UseEnglishTexts();
        host.SetOnLine(true);
    }
    RecordingHost host;
};

// The caption, the message and the button texts of a shown box.
struct Texts {
    // cancel stays empty for a box without a Cancel button, as the information box shows.
    std::string caption, message, ok, cancel;
};

// The forms name their message label and cancel button differently (lbMessage, lbExit, lbReset;
// btnCancel against bnCancel). One overload per type gathers them into the same Texts so a single
// loop can compare them.
Texts Shown(TfmInformation& f) {
    return {f.Caption(), f.lbMessage->Caption(), f.btnOK->Caption(), ""};
}
Texts Shown(TfmExit& f) {
    return {f.Caption(), f.lbExit->Caption(), f.btnOK->Caption(), f.btnCancel->Caption()};
}
Texts Shown(TfmFactory& f) {
    return {f.Caption(), f.lbMessage->Caption(), f.btnOK->Caption(), f.bnCancel->Caption()};
}
Texts Shown(TfmPeqRst& f) {
    return {f.Caption(), f.lbReset->Caption(), f.btnOK->Caption(), f.btnCancel->Caption()};
}

// Each case pairs a form with a reader lambda that captures that local form by reference. This
// holds because the four forms outlive the loop that calls the readers.
TEST_F(MessageWindowsTest, EveryBoxTakesItsTextsWhenShown) {
    TfmInformation information(nullptr, host);
    TfmExit exitBox(nullptr, host);
    TfmFactory factory(nullptr, host);
    TfmPeqRst peqReset(nullptr, host);
    struct Case {
        TCustomForm* form;
        std::function<Texts()> read;
        Texts expected;
    } cases[] = {
        {&information,
         [&] { return Shown(information); },
         {"Information", "You Must Connect First !!", "OK", ""}},
        {&exitBox, [&] { return Shown(exitBox); }, {"Information", "Are you sure to quit ?", "OK", "Cancel"}},
        {&factory,
         [&] { return Shown(factory); },
         {"Information", "Are you Sure to Return Factory Default?", "OK", "Cancel"}},
        {&peqReset,
         [&] { return Shown(peqReset); },
         {"Information", "Are you sure to RESET EQ ?", "OK", "Cancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form->Name());
        // Whatever caption the form holds, showing replaces it.
        c.form->SetCaption("Informaion");
        // The texts are read only after ShowForm, since showing is what sets them. Each box is
        // hidden again before the next case, so one box is up at a time.
        ShowForm(c.form);
        const Texts shown = c.read();
        EXPECT_EQ(shown.caption, c.expected.caption);
        EXPECT_EQ(shown.message, c.expected.message);
        EXPECT_EQ(shown.ok, c.expected.ok);
        EXPECT_EQ(shown.cancel, c.expected.cancel);
        c.form->Hide();
    }
}

// Where a label draws its caption, in its parent's client area: centred
// across the label, wrapped where it wraps, placed by its layout.
TRect DrawnTextOf(const TLabel& label) {
    // The measuring canvas draws on a 1×1 scratch image with the label's font. With DT_CALCRECT
    // the DrawText call sizes r to the text instead of painting it, so the scratch image's size
    // does not matter.
    TCanvas measure(nullptr);
    QImage scratch(1, 1, QImage::Format_RGB32);
    measure.SetImage(&scratch);
    measure.Font().Assign(label.Font());
    // r starts as wide as the label and zero high. With DT_WORDBREAK the text breaks at the
    // label's width, and r's height comes out as the total of its lines.
    TRect r{0, 0, label.Width(), 0};
    unsigned flags = DT_EXPANDTABS | DT_CALCRECT;
    flags |= label.Alignment() == taCenter ? DT_CENTER : DT_LEFT;
    if (label.WordWrap())
        flags |= DT_WORDBREAK;
    measure.DrawText(label.Caption(), r, flags);
    const TRect at = label.BoundsRect();
    // Centring example: a label at Left 10 and 200 wide holding text 120 wide draws it from 10 +
    // (200 − 120) / 2 = 50 to 170. Top is worked the same way for tlCenter.
    const int left = label.Alignment() == taCenter ? at.Left + (at.Width() - r.Width()) / 2 : at.Left;
    const int top = label.Layout() == tlCenter ? at.Top + (at.Height() - r.Height()) / 2 : at.Top;
    return TRect{left, top, left + r.Width(), top + r.Height()};
}

// Every text a message box shows, in either language table, is drawn
// whole inside its label, clear of the icon and inside the group box.
TEST_F(MessageWindowsTest, EveryMessageFitsItsBoxInBothLanguages) {
    // The texts come from both raw language tables, not from host.Translate. The Simplified texts
    // are checked even though the host runs in English.
    TfmInformation information(nullptr, host);
    TfmExit exitBox(nullptr, host);
    TfmFactory factory(nullptr, host);
    TfmPeqRst peqReset(nullptr, host);
    struct Case {
        TCustomForm* form;
        TLabel* label;
        std::vector<const char*> keys;
    } cases[] = {
        {&information,
         information.lbMessage,
         {"SID_INFO_CON_FIRST", "SID_INFO_NO_SAVE_EXIST", "SID_INFO_ERROR_CMD", "SID_INFO_ERROR_FILE",
          "SID_INFO_ERROR_UNIT", "SID_INFO_ERROR_VERSION", "SID_INFO_ERROR_DOWNLAOD", "SID_INFO_ERROR_SAVE",
          "SID_INFO_DOWNLOAD_BROKEN", "SID_ID_NUMBER_ERROR"}},
        {&exitBox, exitBox.lbExit, {"SID_EXIT_QUIT"}},
        {&factory, factory.lbMessage, {"SID_FACTORY_DEFAULT"}},
        {&peqReset, peqReset.lbReset, {"SID_PEQRST_RESET"}},
    };
    for (const std::string_view table : {lang::EnglishText(), lang::SimplifiedText()}) {
        TStringList texts;
        // A table is a list of lines with each key followed by its text on the next line, hence
        // Get(index + 1). A key missing from a table fails at the ASSERT_GE.
        texts.SetText(table);
        for (const Case& c : cases) {
            const auto* group = dynamic_cast<TControl*>(c.form->FindComponent("GroupBox1"));
            const auto* icon = dynamic_cast<TControl*>(c.form->FindComponent("Image1"));
            ASSERT_NE(group, nullptr);
            ASSERT_EQ(c.label->Parent(), group);
            // inside is the group box's client area less 2 pixels at each edge. The drawn text,
            // not the label's bounds, must lie within it.
            const TRect inside{2, 2, group->Width() - 2, group->Height() - 2};
            for (const char* key : c.keys) {
                const int index = texts.IndexOf(key);
                ASSERT_GE(index, 0) << key;
                const std::string text = texts.Get(index + 1);
                SCOPED_TRACE(c.form->Name() + " " + text);
                c.label->SetCaption(text);
                const TRect drawn = DrawnTextOf(*c.label);
                const TRect label = c.label->BoundsRect();
                EXPECT_LE(drawn.Width(), label.Width());
                EXPECT_LE(drawn.Height(), label.Height());
                EXPECT_TRUE(drawn.Left >= inside.Left && drawn.Right <= inside.Right &&
                            drawn.Top >= inside.Top && drawn.Bottom <= inside.Bottom)
                    << drawn.Left << "," << drawn.Top << " - " << drawn.Right << "," << drawn.Bottom;
                // The icon test runs only when Image1 has the group box as its parent, so both
                // rectangles share coordinates. The text passes if it starts right of the icon or
                // lies wholly above or below it.
                if (icon != nullptr && icon->Parent() == group) {
                    EXPECT_TRUE(drawn.Left >= icon->BoundsRect().Right || drawn.Bottom <= icon->Top() ||
                                drawn.Top >= icon->BoundsRect().Bottom)
                        << "under the icon: text from " << drawn.Left << ", icon to "
                        << icon->BoundsRect().Right;
                }
            }
        }
    }
    // The caption is set before ShowForm and again after it, with events processed, so the grab
    // shows the long download text whatever showing put into the label.
    information.lbMessage->SetCaption(host.Translate("SID_INFO_DOWNLOAD_BROKEN"));
    ShowForm(&information);
    information.lbMessage->SetCaption(host.Translate("SID_INFO_DOWNLOAD_BROKEN"));
    ProcessEvents();
    SavePng(Grab(&information), "message_download_broken");
}

// Cancel is tried first: it hides the box and calls nothing. A click hides the form, so it is
// shown again before OK, which hides it and records the one reset call.
TEST_F(MessageWindowsTest, FactoryOkStartsTheResetAndCancelDoesNot) {
    TfmFactory factory(nullptr, host);
    ShowForm(&factory);
    factory.bnCancel->Click();
    EXPECT_FALSE(factory.Visible());
    EXPECT_TRUE(host.calls.empty());
    ShowForm(&factory);
    factory.btnOK->Click();
    EXPECT_FALSE(factory.Visible());
    EXPECT_EQ(host.calls, std::vector<std::string>{"factory reset"});
}

// Channels 0 and 11 push the PEQ and 12 and 15 the graphic EQ, so the split lies between 11 and
// 12. onCall runs when the host is called and records whether the box was still visible then.
TEST_F(MessageWindowsTest, EqResetPushesThePeqOrTheGraphicEqOfItsChannelHidden) {
    TfmPeqRst peqReset(nullptr, host);
    struct Case {
        int channel;
        std::string call;
    } cases[] = {{0, "peq 0"}, {11, "peq 11"}, {12, "geq 12"}, {15, "geq 15"}};
    bool shownDuringPush = true;
    host.onCall = [&] { shownDuringPush = peqReset.Visible(); };
    for (const Case& c : cases) {
        host.calls.clear();
        peqReset.SetResetChannel(c.channel);
        ShowForm(&peqReset);
        peqReset.btnOK->Click();
        EXPECT_EQ(host.calls, std::vector<std::string>{c.call});
        EXPECT_FALSE(shownDuringPush);
        EXPECT_FALSE(peqReset.Visible());
        // The channel stays for the next use.
        EXPECT_EQ(peqReset.GetResetChannel(), c.channel);
    }
    // The Cancel check runs with channel 15 left from the last case and pushes nothing.
    host.calls.clear();
    ShowForm(&peqReset);
    peqReset.btnCancel->Click();
    EXPECT_TRUE(host.calls.empty());
    EXPECT_FALSE(peqReset.Visible());
}

// Only the caption is compared with an English text. The version label is the fixed "V1.0", and
// the program label is only required not to be empty.
TEST_F(MessageWindowsTest, AboutShowsTheProgramAndVersionAndOnlyItsCaptionFollowsTheLanguage) {
    TfmAbout about(nullptr, host);
    ShowForm(&about);
    EXPECT_EQ(about.Caption(), "About");
    EXPECT_EQ(about.lbVersion->Caption(), "V1.0");
    EXPECT_FALSE(about.lbProgram->Caption().empty());
    SavePng(Grab(&about), "message_about");
    about.btnOK->Click();
    EXPECT_FALSE(about.Visible());
}

// The window stays on top with a 454×95 client area. 12 of 29 puts the bar at about 41 %. The
// status line keeps the translated key text it was given before showing.
TEST_F(MessageWindowsTest, ProgressWindowMidTransfer) {
    TfmProcess process(nullptr, host);
    EXPECT_EQ(process.FormStyle(), fsStayOnTop);
    EXPECT_EQ(process.ClientWidth(), 454);
    EXPECT_EQ(process.ClientHeight(), 95);
    process.StatusBar->SetCaption(host.Translate("SID_UPLOAD_PRESET"));
    process.ProgressBar->SetMax(29);
    process.ProgressBar->SetPosition(12);
    ShowForm(&process);
    EXPECT_EQ(process.Caption(), "Process");
    EXPECT_EQ(process.StatusBar->Caption(), "Upload preset now , please wait...");
    SavePng(Grab(&process), "message_progress_mid_transfer");
}

// The bar's colour follows the share done: green to 70 %, yellow to 90 %,
// orange above.
TEST_F(MessageWindowsTest, ProgressBarColourFollowsTheLevels) {
    TfmProcess process(nullptr, host);
    EXPECT_EQ(process.ProgressBar->Position(), 0);
    // Position starts at 0. 12/29 is about 41 % (green), 22/29 about 76 % (yellow) and 28/29 about
    // 97 % (orange), one case inside each band.
    process.ProgressBar->SetMax(29);
    ShowForm(&process);
    struct Case {
        int position;
        const char* level;
    } cases[] = {{12, "green"}, {22, "yellow"}, {28, "orange"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        process.ProgressBar->SetPosition(c.position);
        const QImage bar = Grab(process.ProgressBar);
        SavePng(bar, std::string("message_progress_") + c.level);
        // The first block, half way down the bar.
        const QColor p = bar.pixelColor(6, bar.height() / 2);
        // The tests run in order, so a pixel meeting two of them takes the first. A colour that
        // meets none is "other" and fails every case.
        const std::string seen = p.green() > p.red() + 20                               ? "green"
                                 : std::abs(p.red() - p.green()) < 20 && p.blue() < 180 ? "yellow"
                                 : p.red() > p.green() + 30 && p.green() > p.blue()     ? "orange"
                                                                                        : "other";
        EXPECT_EQ(seen, c.level) << p.red() << "," << p.green() << "," << p.blue();
    }
}

// These only save grabs of the two confirmations and the information box; nothing is asserted.
TEST_F(MessageWindowsTest, PicturesOfTheConfirmations) {
    TfmFactory factory(nullptr, host);
    ShowForm(&factory);
    SavePng(Grab(&factory), "message_factory_reset");
    TfmPeqRst peqReset(nullptr, host);
    ShowForm(&peqReset);
    SavePng(Grab(&peqReset), "message_eq_reset");
    TfmInformation information(nullptr, host);
    information.lbMessage->SetCaption(host.Translate("SID_INFO_NO_SAVE_EXIST"));
    ShowForm(&information);
    SavePng(Grab(&information), "message_information");
}

} // namespace
