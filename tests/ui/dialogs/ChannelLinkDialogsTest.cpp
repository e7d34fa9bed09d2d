// The link window's grid (its cascade, Set and Exit) and the channel copy,
// name and name-list windows, over the recording host.

#include "platform/forms/ExtCtrls.h"
#include "tests/ui/dialogs/DialogTest.h"
#include "ui/dialogs/FChNameList.h"
#include "ui/dialogs/FChannelName.h"
#include "ui/dialogs/FCopy.h"
#include "ui/dialogs/FLinkSel.h"

#include <string>
#include <vector>

using namespace korvan;
using namespace korvan::test;
using korvan::testing::Find;

namespace {

// Shows the link window once per test with English texts and runs its FormShow, as opening it in
// the program would.
class LinkSelTest : public DialogTest<TfmLinkSel> {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Set before Show so the captions checked later are the English ones.
        host.UseEnglishTexts();
        Show();
        dialog->FormShow(nullptr);
    }
    TRzBmpButton* Button(const std::string& name) { return Find<TRzBmpButton>(dialog.get(), name); }
    // A click of the user's on a button of the grid.
    void Press(const std::string& name) {
        // Events are processed after the click so every handler it queues has run before the test
        // checks the grid.
        input.Click(Button(name));
        ProcessEvents();
    }
    // The grid shows the model's masks, as the main window's refresh does.
    void ShowModel() {
        // Twelve channels: the four inputs first, then the eight outputs.
        for (int ch = 0; ch < 12; ++ch)
            dialog->ShowLinkMask(ch, host.model.GetLinkMask(ch));
    }
};

// Row r has a button for each column from its kind's first channel up to r: inputs give 1+2+3+4 =
// 10 and outputs 1+2+...+8 = 36; only the diagonal starts down.
TEST_F(LinkSelTest, GridHoldsOneButtonPerChannelUpToItselfWithTheDiagonalDown) {
    int inputs = 0, outputs = 0;
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 12; ++column)
            if (TRzBmpButton* button = dialog->LinkButton(row, column)) {
                (row < 4 ? inputs : outputs) += 1;
                EXPECT_EQ(button->Down(), row == column) << row << " " << column;
            }
    EXPECT_EQ(inputs, 10);
    EXPECT_EQ(outputs, 36);
    EXPECT_EQ(Button("rzbCLinkInA")->Caption(), "InC");
    EXPECT_EQ(Button("rzb5LinkOut2")->Tag(), 1);
    EXPECT_EQ(dialog->Caption(), "Link Selection");
    EXPECT_EQ(dialog->bnSet->Caption(), "Set");

    // InA's and Out1's rows hold a single button that stays down.
    EXPECT_EQ(dialog->FindComponent("rzbALinkInB"), nullptr);
    EXPECT_EQ(dialog->FindComponent("rzb1LinkOut2"), nullptr);
    // Pressing the only button of such a row leaves it down and counts as no change.
    Press("rzbALinkInA");
    Press("rzb1LinkOut1");
    EXPECT_TRUE(Button("rzbALinkInA")->Down());
    EXPECT_TRUE(Button("rzb1LinkOut1")->Down());
    EXPECT_FALSE(dialog->HasChanges());
    korvan::testing::SavePng(korvan::testing::Grab(dialog.get()), "link-dialog-default");
}

// Each column title stands on its column's picture, which lines up with
// the column's buttons; no button draws a focus frame over its caption.
TEST_F(LinkSelTest, ColumnTitlesStandOnTheirPicturesAndNoButtonShowsAFocusFrame) {
    const std::vector<std::string> titles = {"InA",  "InB",  "InC",  "InD",  "Out1", "Out2",
                                             "Out3", "Out4", "Out5", "Out6", "Out7", "Out8"};
    for (std::size_t ch = 0; ch < titles.size(); ++ch) {
        SCOPED_TRACE(titles[ch]);
        auto* title = Find<TLabel>(dialog.get(), "lbLinkSel" + titles[ch]);
        auto* head = Find<TImage>(dialog.get(), "imLinkSel" + titles[ch]);
        ASSERT_NE(title, nullptr);
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->Parent(), title->Parent());
        EXPECT_FALSE(head->Picture().Bitmap().Empty());
        EXPECT_TRUE(head->Stretch());
        // Under the title, as wide as the column's buttons.
        const TWinControl& grid = *title->Parent();
        // Finds where picture and title sit in the grid's control list; the picture must come
        // first.
        int headAt = -1, titleAt = -1;
        for (int i = 0; i < grid.ControlCount(); ++i) {
            headAt = grid.Controls(i) == head ? i : headAt;
            titleAt = grid.Controls(i) == title ? i : titleAt;
        }
        EXPECT_LT(headAt, titleAt);
        EXPECT_EQ(head->Left(), title->Left());
        EXPECT_EQ(head->Width(), title->Width());
        EXPECT_LE(head->Top(), title->Top());
        // The diagonal button is the top one of its column, so its left edge in grid coordinates
        // must match the picture's.
        const int ownRow = int(ch);
        TRzBmpButton* button = dialog->LinkButton(ownRow, ownRow);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->ClientToParent(TPoint{0, 0}, &grid).X, head->Left());
        // Drawn: the picture's lit top, not the grid's plain colour, shows
        // beside the title's text.
        const QImage picture = korvan::testing::Grab(head);
        // The picture's top and bottom rows differ, so it is shaded and not one flat colour.
        EXPECT_NE(picture.pixel(1, 1), picture.pixel(1, picture.height() - 2));
        EXPECT_NE(picture.pixel(1, 1), qRgb(0x40, 0x40, 0x40));
    }
    // Covers both action buttons and one grid button, below the diagonal.
    for (TRzBmpButton* button : {dialog->bnSet, dialog->bnExit, dialog->LinkButton(5, 4)}) {
        SCOPED_TRACE(button->Name());
        EXPECT_FALSE(button->ShowFocus());
        EXPECT_TRUE(korvan::testing::FocusLeavesPictureAsItWas(button));
    }
    korvan::testing::SavePng(korvan::testing::Grab(dialog.get()), "link-dialog-titles");
}

TEST_F(LinkSelTest, AMemberCannotBeJoinedAndHandsBackTheRowsThatHadJoinedIt) {
    // InC and InD cannot join InB once InB is a member of InA's group.
    Press("rzbBLinkInA");
    EXPECT_TRUE(dialog->HasChanges());
    EXPECT_FALSE(Button("rzbCLinkInB")->Enabled());
    EXPECT_FALSE(Button("rzbDLinkInB")->Enabled());
    EXPECT_TRUE(Button("rzbCLinkInA")->Enabled());
    // InB heads again: the column is free once more.
    Press("rzbBLinkInB");
    EXPECT_TRUE(Button("rzbCLinkInB")->Enabled());

    // InC and InD had joined InB, then InB joins InA: both head their own
    // groups again, and InD may join InC once more.
    Press("rzbCLinkInB");
    EXPECT_FALSE(Button("rzbDLinkInC")->Enabled());
    Press("rzbDLinkInB");
    Press("rzbBLinkInA");
    // Joining InA hands InC and InD back: their buttons in InB's column are released and stay
    // disabled while InB is a member.
    for (const char* released : {"rzbCLinkInB", "rzbDLinkInB"}) {
        EXPECT_FALSE(Button(released)->Down()) << released;
        EXPECT_FALSE(Button(released)->Enabled()) << released;
    }
    EXPECT_TRUE(Button("rzbCLinkInC")->Down());
    EXPECT_TRUE(Button("rzbDLinkInD")->Down());
    EXPECT_TRUE(Button("rzbDLinkInC")->Enabled());
    korvan::testing::SavePng(korvan::testing::Grab(dialog.get()), "link-dialog-cascade");
}

TEST_F(LinkSelTest, SetCopiesTheHeadOnlyIntoTheChannelThatNewlyJoined) {
    // Stored: InC is a member of InB's group.
    host.model.SetLinkMask(1, 0x6);
    host.model.SetLinkMask(2, 0);
    ShowModel();
    ASSERT_TRUE(Button("rzbCLinkInB")->Down());
    Press("rzbBLinkInA");
    EXPECT_TRUE(Button("rzbCLinkInC")->Down());

    // Called directly, so the click does not depend on button focus or events.
    dialog->bnSetClick(nullptr);
    // The first six calls carry the changes, in channel order; InB, which newly joined, receives
    // InA's copy, while InC, which left a group, gets no copy.
    const std::vector<std::string> changes(host.calls.begin(), host.calls.begin() + 6);
    EXPECT_EQ(changes, (std::vector<std::string>{"caption 0 1", "copy 0 1", "link 0 3", "link 1 0",
                                                 "caption 2 2", "link 2 4"}));
    // The sync follows all changes and comes before the overlay buttons are shown.
    EXPECT_EQ(host.calls[6], "sync");
    // Heads and lone channels keep their overlay buttons; InB loses them.
    EXPECT_EQ(host.calls[7], "show 0 on");
    EXPECT_EQ(host.calls[9], "show 1 off");
    EXPECT_EQ(host.calls[10], "show 2 on");
    // The window always ends by showing the gain page and then selecting graphic EQ A.
    EXPECT_EQ(host.calls[host.calls.size() - 2], "gain page");
    EXPECT_EQ(host.calls.back(), "geq A");
    EXPECT_FALSE(dialog->Visible());
    EXPECT_EQ(host.model.GetLinkMask(0), 0x3);
    EXPECT_EQ(host.model.GetLinkMask(1), 0);
    EXPECT_EQ(host.model.GetLinkMask(2), 0x4);
}

// A row joined to Out1 and then back to Out3 ends where it began, so Set sends nothing but the
// closing selection.
TEST_F(LinkSelTest, SetWithNothingChangedOnlyClosesAndSelectsTheFirstGraphicEq) {
    Press("rzb3LinkOut1");
    Press("rzb3LinkOut3");
    dialog->bnSetClick(nullptr);
    EXPECT_EQ(host.calls, std::vector<std::string>{"geq A"});
    EXPECT_FALSE(dialog->Visible());
}

// Exit drops the clicked grouping: the grid shows the model's masks again and nothing reaches the
// host.
TEST_F(LinkSelTest, ExitAfterAClickPutsTheModelsGroupingBack) {
    Press("rzb8LinkOut1");
    EXPECT_TRUE(Button("rzb8LinkOut1")->Down());
    dialog->bnExit->Click();
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(Button("rzb8LinkOut8")->Down());
    EXPECT_FALSE(Button("rzb8LinkOut1")->Down());
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(host.model.GetLinkMask(4), 0x1);
}

class CopyTest : public DialogTest<TfmCopy> {};

// The copy window closes only on Exit, not after a copy.
TEST_F(CopyTest, CopiesWithinAKindAndStaysOpen) {
    host.UseEnglishTexts();
    Show();
    dialog->FormShow(nullptr);
    EXPECT_EQ(dialog->Caption(), "Channel Copy");
    EXPECT_EQ(dialog->cbInDestination->ItemIndex(), 1);
    EXPECT_EQ(dialog->cbOutSource->Items()->Get(7), "Out8");

    // Source and destination both InA: no copy is sent.
    dialog->cbInSource->SetItemIndex(0);
    dialog->cbInDestination->SetItemIndex(0);
    dialog->bnInChCopy->Click();
    EXPECT_TRUE(host.calls.empty());

    // Output list items count from Out1, so items 0 and 2 become channels 4 and 6 in the call.
    dialog->cbOutSource->SetItemIndex(0);
    dialog->cbOutDestination->SetItemIndex(2);
    dialog->bnOutChCopy->Click();
    EXPECT_EQ(host.calls, std::vector<std::string>{"copy 4 6 refresh"});
    EXPECT_TRUE(dialog->Visible());
    dialog->bnExit->Click();
    EXPECT_FALSE(dialog->Visible());
    korvan::testing::SavePng(korvan::testing::Grab(dialog.get()), "copy-dialog");
}

class ChannelNameTest : public DialogTest<TfmChannelName> {};

// The title comes from the channel number, not the shown name; the edit shows the name cut at its
// first space or carriage return.
TEST_F(ChannelNameTest, StoresTheTypedNameAsEightBytesAndSendsItEvenUnchanged) {
    struct Case {
        int ch;
        std::string shown, typed, title, stored;
    } cases[] = {
        {2, "InC  \r", "50%Mix", "InC :", std::string("50%Mix\0\0", 8)},
        {5, "Out2", "", "Out2 :", std::string(8, '\0')},
        {11, "Sub-Left", "Sub-Left", "Out8 :", "Sub-Left"},
        {0, "x", "Subwoofer1", "InA :", "Subwoofe"},
    };
    for (const Case& c : cases) {
        host.calls.clear();
        dialog->SetChannel(c.ch);
        dialog->SetNameText(c.shown);
        EXPECT_EQ(dialog->lbChannel->Caption(), c.title);
        EXPECT_EQ(dialog->edName->Text(), c.shown.substr(0, c.shown.find_first_of(" \r")));
        Show();
        dialog->edName->SetText(c.typed);
        std::uint16_t enter = 13;
        // Enter, key 13, closes the window and sends the name even when it equals the one shown,
        // as the Sub-Left case checks.
        dialog->edNameKeyDown(dialog->edName, enter, 0);
        EXPECT_FALSE(dialog->Visible());
        EXPECT_EQ(host.calls,
                  std::vector<std::string>{"name " + std::to_string(c.ch) + " [" + c.stored + "]"});
        EXPECT_EQ(std::string(host.model.GetChannelNameChars(c.ch), 8), c.stored);
    }
}

class ChNameListTest : public DialogTest<TfmChNameList> {};

TEST_F(ChNameListTest, SendsOnlyTheChangedNamesInChannelOrder) {
    // Names set with trailing zero bytes show without them in the edits, as Mid does.
    host.model.SetChName(3, "Sub-Left");
    host.model.SetChName(6, "Mid\0\0\0\0\0");
    host.UseEnglishTexts();
    Show();
    dialog->FormShow(nullptr);
    EXPECT_EQ(dialog->edMatrixChName[3]->Text(), "Sub-Left");
    EXPECT_EQ(dialog->edMatrixChName[6]->Text(), "Mid");
    EXPECT_EQ(dialog->btnOK->Caption(), "Set");
    korvan::testing::SavePng(korvan::testing::Grab(dialog.get()), "channel-name-list");

    // Edits are changed out of order, yet the calls follow channel order, and the untouched names
    // 3 and 6 are not sent.
    dialog->edMatrixChName[9]->SetText("Top%");
    dialog->edMatrixChName[1]->SetText("Vox");
    dialog->btnOKClick(nullptr);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"name 1 [" + std::string("Vox\0\0\0\0\0", 8) + "]",
                                                    "name 9 [" + std::string("Top%\0\0\0\0", 8) + "]"}));
    EXPECT_FALSE(dialog->Visible());
}

} // namespace
