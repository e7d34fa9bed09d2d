// The pack's check box and radio group: toggling by mouse and space bar
// with the user-change event, refused edits, auto size, the item layout
// column by column, clamped item indexes, one item per arrow key, and a
// picture of both.

#include "controls/plot/choice/PackCheckBox.h"
#include "controls/plot/choice/PackRadioGroup.h"
#include "controls/plot/plots/PlotClasses.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormText.h"
#include "platform/forms/Method.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/text/Rounding.h"
#include "tests/support/gui/GuiHarness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets a 320 by 220 form. Make creates a control owned by and parented to that form, and
// Record logs change and user events into events in the order they fire.
class ChoiceControls : public korvan::testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 320, 220);
    }
    void TearDown() override {
        // The form, and every control it owns, is destroyed before the base teardown runs.
        form.reset();
        GuiTest::TearDown();
    }
    // The form owns the control, so tests never delete what Make returns.
    template <class C> C* Make(int left, int top, int width, int height) {
        auto* c = new C(form.get());
        c->SetParent(form.get());
        c->SetBounds(left, top, width, height);
        return c;
    }
    void Record(TNotifyEvent& onChange, TNotifyEvent& onChangeUser) {
        onChange = [this](TObject*) { events.push_back("change"); };
        onChangeUser = [this](TObject*) { events.push_back("user"); };
    }
    std::unique_ptr<TForm> form;
    std::vector<std::string> events;
};

TEST_F(ChoiceControls, CheckBoxTogglesByUserOnlyWhenReleasedInside) {
    auto* box = Make<TiCheckBox>(10, 10, 97, 17);
    box->SetAutoSize(false);
    Record(box->OnChange, box->OnChangeUser);
    ShowForm(form.get());
    input.MouseDown(box, 5, 5);
    // Pressing inside and releasing outside does not toggle the box.
    input.MouseUp(box, 200, 5); // released outside
    EXPECT_FALSE(box->Checked());
    input.Click(box, 5, 5);
    EXPECT_TRUE(box->Checked());
    input.KeyDown(box, VK_SPACE);
    input.KeyUp(box, VK_SPACE);
    EXPECT_FALSE(box->Checked());
    box->SetChecked(true); // from code: no user event
    // The click and the space bar each give a change and a user event. Setting the box from code
    // gives only a change.
    EXPECT_EQ(events, (std::vector<std::string>{"change", "user", "change", "user", "change"}));
    events.clear();
    // Refusing the edit of the property named Checked leaves the box checked and raises no event.
    box->OnRequestEdit = [](TObject*, const std::string& name, bool& canEdit) {
        canEdit = name != "Checked";
    };
    box->SetChecked(false);
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(events.empty());
}

// A form that handles its choice controls' changes.
class TChoiceHostForm : public TForm {
    KORVAN_CLASS(TChoiceHostForm)
public:
    using TForm::TForm;
    void ChoiceChanged(TObject* sender) {
        log.push_back("change " + static_cast<TComponent*>(sender)->Name());
    }
    void ChoiceChangedByUser(TObject* sender) {
        log.push_back("user " + static_cast<TComponent*>(sender)->Name());
    }
    std::vector<std::string> log;
};

// The two handlers are registered by name, so the stored form text can name them and reading the
// text binds them again.
const TClassInfo& TChoiceHostForm::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TChoiceHostForm>("TChoiceHostForm", &TForm::StaticClassInfo())
            .Method("ChoiceChanged", &TChoiceHostForm::ChoiceChanged)
            .Method("ChoiceChangedByUser", &TChoiceHostForm::ChoiceChangedByUser)
            .Build();
    return info;
}

// Both change events are published: a stored form names its handlers and
// binds them again when it is read.
TEST_F(ChoiceControls, AStoredFormBindsTheChangeEventsOfCheckBoxAndRadioGroup) {
    korvan::plot::RegisterPlotClasses();
    TChoiceHostForm source(nullptr);
    source.SetName("Host");
    auto* box = new TiCheckBox(&source);
    box->SetName("Box");
    box->SetParent(&source);
    auto* group = new TiRadioGroup(&source);
    group->SetName("Group");
    group->SetParent(&source);
    group->SetBounds(10, 60, 120, 60);
    group->Items()->Add("a");
    group->Items()->Add("b");
    // Both controls are set through their common base TiPackChoiceControl.
    for (TiPackChoiceControl* c : std::initializer_list<TiPackChoiceControl*>{box, group}) {
        c->OnChange = korvan::forms::Method(&source, &TChoiceHostForm::ChoiceChanged);
        c->OnChangeUser = korvan::forms::Method(&source, &TChoiceHostForm::ChoiceChangedByUser);
    }
    const std::string text = korvan::forms::WriteComponentText(&source);
    EXPECT_NE(text.find("OnChange = ChoiceChanged"), std::string::npos) << text;
    EXPECT_NE(text.find("OnChangeUser = ChoiceChangedByUser"), std::string::npos) << text;

    TChoiceHostForm read(nullptr);
    korvan::forms::ReadComponentText(text, &read);
    auto* readBox = dynamic_cast<TiCheckBox*>(read.FindComponent("Box"));
    auto* readGroup = dynamic_cast<TiRadioGroup*>(read.FindComponent("Group"));
    ASSERT_NE(readBox, nullptr);
    ASSERT_NE(readGroup, nullptr);
    // The stored box never had bounds, so they are set here, as in the first test, for the click
    // at (5, 5) to land on it.
    readBox->SetBounds(10, 10, 97, 17);
    readBox->SetAutoSize(false);
    ShowForm(&read);
    input.Click(readBox, 5, 5);
    readGroup->SetItemIndex(1);
    // Setting the group's index from code gives only a change, with no user event.
    EXPECT_EQ(read.log, (std::vector<std::string>{"change Box", "user Box", "change Group"}));
}

TEST_F(ChoiceControls, LeftJustifiedCheckBoxKeepsItsRightEdgeWhenTheCaptionGrows) {
    auto* box = Make<TiCheckBox>(100, 10, 97, 17);
    box->SetAlignment(taLeftJustify);
    box->SetCaption("A");
    const int right = box->Left() + box->Width();
    box->SetCaption("A much longer caption");
    // A left-justified box grows leftward, keeping its right edge fixed.
    EXPECT_EQ(box->Left() + box->Width(), right);
    EXPECT_GT(box->Width(), 60);
    box->SetAlignment(taRightJustify);
    const int left = box->Left();
    box->SetCaption("B");
    // A right-justified box keeps its left edge fixed instead.
    EXPECT_EQ(box->Left(), left);
}

TEST_F(ChoiceControls, RadioGroupFillsColumnByColumnAndClampsItsIndex) {
    auto* group = Make<TiRadioGroup>(10, 40, 300, 120);
    Record(group->OnChange, group->OnChangeUser);
    for (const char* item : {"One", "Two", "Three", "Four", "Five", "Six", "Seven"})
        group->Items()->Add(item);
    group->SetColumns(3);
    group->SetItemIndex(4);
    Make<TiCheckBox>(10, 10, 97, 17)->SetChecked(true);
    ShowForm(form.get());
    korvan::testing::SavePng(korvan::testing::Grab(form.get()), "plot_pack_check_box_radio_group");
    // Click the middle of each item: seven items in three columns of three
    // rows (column 0 holds items 0..2, column 2 item 6 alone).
    TBitmap scratch(1, 1);
    scratch.Canvas().Font().Assign(*group->Font());
    const int th = scratch.Canvas().TextHeight("ABC");
    // The row spacing is computed in whole pixels: the group's height of 120, less the text height
    // and a quarter of it, divided by three rows.
    const double rowSpacing = double((120 - th - th / 4) / 3);
    const int rowStart = int(Round(th + rowSpacing / 2));
    // This uses integer division: (300 - 14) / 3 = 95 pixels a column. Item 4 (column 1) is
    // therefore clicked at X 14 + 95 + 20 = 129.
    const double colSpacing = double((300 - 14) / 3);
    for (int i = 0; i < 7; ++i) {
        const int x = 14 + int(Round((i / 3) * colSpacing)) + 20;
        const int y = rowStart + int(Round((i % 3) * rowSpacing));
        EXPECT_EQ(group->ItemAt(x, y), i);
        input.Click(group, x, y);
        EXPECT_EQ(group->ItemIndex(), i);
    }
    group->SetItemIndex(10);
    // Indexes are clamped: 10 becomes the last index, 6, and -5 becomes -1.
    EXPECT_EQ(group->ItemIndex(), 6);
    group->SetItemIndex(-5);
    EXPECT_EQ(group->ItemIndex(), -1);
    group->SetItemIndex(5);
    events.clear();
    group->Items()->Delete(6);
    group->Items()->Delete(5);
    // Deleting item 6 leaves index 5 valid. Deleting item 5 then pulls the index back to the new
    // last item, 4, and neither delete raises an event.
    EXPECT_EQ(group->ItemIndex(), 4);
    EXPECT_TRUE(events.empty());
}

TEST_F(ChoiceControls, RadioGroupArrowsMoveOneItemAndWrap) {
    auto* group = Make<TiRadioGroup>(10, 40, 200, 100);
    for (const char* item : {"A", "B", "C"})
        group->Items()->Add(item);
    Record(group->OnChange, group->OnChangeUser);
    ShowForm(form.get());
    // The group needs focus for the arrow keys to reach it. ProcessEvents lets the focus change
    // take effect first.
    group->SetFocus();
    ProcessEvents();
    struct Step {
        std::uint16_t key;
        int index;
    };
    // The steps go down to 1 and right to 2, right again wraps to 0, left wraps to 2, then up
    // twice returns to 0.
    for (const Step& s : {Step{VK_DOWN, 1}, Step{VK_RIGHT, 2}, Step{VK_RIGHT, 0}, Step{VK_LEFT, 2},
                          Step{VK_UP, 1}, Step{VK_UP, 0}}) {
        input.KeyDown(group, s.key);
        input.KeyUp(group, s.key);
        EXPECT_EQ(group->ItemIndex(), s.index) << s.key;
    }
    // Arrow changes are not the user's choices.
    EXPECT_EQ(events, std::vector<std::string>(6, "change"));
}

} // namespace
