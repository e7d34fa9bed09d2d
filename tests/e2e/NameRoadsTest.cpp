// Names with an '&' in them, from the unit and typed into the editor's own
// name windows: the unit gets them as typed and every label that shows a
// name draws it as typed, while the form's own captions keep their
// accelerators.

#include "platform/forms/StdCtrls.h"
#include "tests/e2e/UserRoadsFixture.h"

#include <QImage>

#include <algorithm>
#include <string>

using namespace korvan;
using namespace korvan::test;

namespace {

constexpr int InA = 0, Out3 = 6;

class NameRoads : public UserRoadsTest {
protected:
    TLabel* Label(const std::string& name) { return korvan::testing::Find<TLabel>(fmMain, name); }
    std::string UnitChannelName(int ch) const {
        const Bytes image = unit.Image();
        return std::string(image.begin() + std::ptrdiff_t(sim_image::Channel(ch)),
                           image.begin() + std::ptrdiff_t(sim_image::Channel(ch) + 8));
    }
    static std::string Doubled(const std::string& text) {
        std::string out;
        for (char c : text) {
            out += c;
            if (c == '&')
                out += '&';
        }
        return out;
    }
    // The label holds `typed` and draws it as typed: its picture equals
    // the same label's drawing of the text with every '&' doubled, which a
    // label with accelerators draws as one plain '&' with no underline.
    void ExpectShownAsTyped(const std::string& label, const std::string& typed) {
        SCOPED_TRACE(label);
        TLabel* shown = Label(label);
        ASSERT_TRUE(shown->Showing());
        EXPECT_EQ(shown->Caption(), typed);
        const QImage picture = korvan::testing::Grab(shown);
        const bool accel = shown->ShowAccelChar();
        shown->SetShowAccelChar(true);
        shown->SetCaption(Doubled(typed));
        const QImage reference = korvan::testing::Grab(shown);
        shown->SetShowAccelChar(accel);
        shown->SetCaption(typed);
        EXPECT_TRUE(picture == reference) << "the label draws the name otherwise than as typed";
        // The names are drawn bright on a dark ground.
        int ink = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ink += std::max({qRed(picture.pixel(x, y)), qGreen(picture.pixel(x, y)),
                                 qBlue(picture.pixel(x, y))}) > 160;
        EXPECT_GT(ink, 20);
        EXPECT_FALSE(
            korvan::testing::SavePng(picture.scaled(picture.size() * 4), "typed-name-" + label).empty());
        EXPECT_FALSE(korvan::testing::SavePng(reference.scaled(reference.size() * 4),
                                              "typed-name-" + label + "-reference")
                         .empty());
    }
    bool Settled() { return LinkIdle() && fmMain->Connection().JobState == JobIdle && !fmProcess->Visible(); }
};

TEST_F(NameRoads, AnAmpersandInANameShowsAsTypedAndTheFormsAcceleratorsStay) {
    // The unit holds a preset name and a channel name with an '&' (the
    // preset's in the system code page, as the unit keeps it).
    Bytes image = SimUnit::DefaultImage();
    const std::string preset = "B\xFChne 6 %&/   ";
    std::copy(preset.begin(), preset.end(), image.begin() + sim_image::PresetName);
    const std::string kick = "Kick&Sn!";
    std::copy(kick.begin(), kick.end(), image.begin() + std::ptrdiff_t(sim_image::Channel(Out3)));
    unit.SetImage(image);
    ASSERT_TRUE(ConnectToUnit());
    input.Click(korvan::testing::Find<TControl>(fmMain, "rzbMenuMatrix"));
    ExpectShownAsTyped("lbPstName", "Bühne 6 %&/   ");
    ExpectShownAsTyped("lbMatrixChNameOut3", kick);
    EXPECT_EQ(korvan::testing::Find<TControl>(fmMain, "rzbMenuOut3")->Hint(), kick);

    // A channel named in its own window, opened from its name label.
    When([] { return Up(fmChannelName); },
         [this] {
             Focus(fmChannelName);
             input.Type(fmChannelName->edName, "R&B Vox");
             input.Click(fmChannelName->btnOK);
         });
    input.Click(Label("lbMatrixChNameInA"));
    ASSERT_TRUE(
        pump.RunUntil([&] { return Settled() && UnitChannelName(InA) == std::string("R&B Vox\0", 8); }));
    ExpectShownAsTyped("lbMatrixChNameInA", "R&B Vox");
    // The window opens again with the name as typed.
    std::string offered;
    When([] { return Up(fmChannelName); },
         [&offered] {
             offered = fmChannelName->edName->Text();
             CloseWindow(fmChannelName);
         });
    input.Click(Label("lbMatrixChNameInA"));
    EXPECT_EQ(offered, "R&B Vox");

    // A preset stored under a name typed into the name window.
    RunPresetList(fmMain->bStore, fmStorePreset, 2, "Bühne 7 %&/");
    ASSERT_TRUE(pump.RunUntil([&] { return Settled() && unit.IsSlotUsed(2); }));
    EXPECT_EQ(NameIn(unit.StoredImage(2)), "B\xFChne 7 %&/   ");
    ExpectShownAsTyped("lbPstName", "Bühne 7 %&/   ");

    // The form's own caption with an accelerator still underlines it: with
    // "&Preset" the label draws what "Preset" draws and a line under the P.
    TLabel* own = Label("lPreset");
    ASSERT_TRUE(own->ShowAccelChar());
    const std::string caption = own->Caption();
    own->SetCaption("Preset");
    const QImage plain = korvan::testing::Grab(own);
    own->SetCaption("&Preset");
    const QImage marked = korvan::testing::Grab(own);
    own->SetCaption(caption);
    ASSERT_EQ(plain.size(), marked.size());
    int added = 0, lost = 0;
    int addedTop = marked.height(), addedBottom = -1;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const int before = qGray(plain.pixel(x, y)), after = qGray(marked.pixel(x, y));
            if (after > before + 60) {
                ++added;
                addedTop = std::min(addedTop, y);
                addedBottom = std::max(addedBottom, y);
            }
            lost += before > after + 60;
        }
    EXPECT_EQ(lost, 0);
    // One line, a few pixels long, under the letters.
    EXPECT_GE(added, 4);
    EXPECT_LE(addedBottom - addedTop, 1);
    EXPECT_FALSE(
        korvan::testing::SavePng(marked.scaled(marked.size() * 4), "own-caption-accelerator").empty());
}

} // namespace
