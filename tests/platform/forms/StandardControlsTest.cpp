// Standard controls with the framework's event rules.

#include "platform/forms/ComCtrls.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/FormText.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/VirtualKeys.h"
#include "tests/support/gui/GuiHarness.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using korvan::testing::GuiTest;

// Fixture for the standard-control tests: each test gets a fresh 400x300 form, and `log` records
// event names in the order they fire so a whole sequence can be compared at once.
class StandardControls : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 400, 300);
    }
    // The form goes first, taking the controls it owns with it, while the harness torn down after
    // it is still running.
    void TearDown() override {
        form.reset();
        GuiTest::TearDown();
    }
    // Creates a T owned by the form, sets only its position so the control keeps its default size,
    // and puts it directly on the form; the pointer stays owned by the form.
    template <class T> T* Add(int left, int top) {
        auto* c = new T(form.get());
        c->SetLeft(left);
        c->SetTop(top);
        c->SetParent(form.get());
        return c;
    }
    std::unique_ptr<TForm> form;
    std::vector<std::string> log;
};

// The program sets the combo to index 2 before showing: the text follows ("c") but neither OnClick
// nor OnChange fires. Only the user's pick below raises them, click first.
TEST_F(StandardControls, AProgramSetItemIndexRaisesNoEventButTheUsersChoiceDoes) {
    auto* combo = Add<TComboBox>(10, 10);
    combo->SetStyle(csDropDownList);
    combo->Items()->SetCommaText("a,b,c");
    combo->OnChange = [this](TObject*) { log.push_back("change"); };
    combo->OnClick = [this](TObject*) { log.push_back("click"); };
    combo->SetItemIndex(2);
    EXPECT_EQ(combo->Text(), "c");
    EXPECT_TRUE(log.empty());
    ShowForm(form.get());
    // The user picks an item in the list.
    emit static_cast<QComboBox*>(combo->Widget())->activated(1);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"click", "change"}));
    // The wheel moves the selection as a user's choice, unless handled.
    input.Wheel(combo, 5, 5, -120);
    // One notch down (delta -120) takes the choice from index 1 to 2, as a user's choice would.
    EXPECT_EQ(combo->ItemIndex(), 2);
    // Setting handled claims the wheel, so the notch up that follows would otherwise go to index 1
    // but leaves it at 2.
    combo->OnMouseWheel = [](TObject*, TShiftState, int, int, int, bool& handled) { handled = true; };
    input.Wheel(combo, 5, 5, 120);
    EXPECT_EQ(combo->ItemIndex(), 2);
}

// A box with an edit field gets it when it first shows (a box on a page
// never shown does not pay for it), holding the text and the read-only
// setting given before; the program's selection calls make it at once.
// Typing reports the text, also in a box made editable by a later style.
TEST_F(StandardControls, AComboBoxEditFieldComesWhenItShowsAndReportsTyping) {
    // The page is hidden before the combo is put on it, so showing the form does not show the
    // combo and no edit field is made yet.
    auto* page = Add<TPanel>(0, 0);
    page->SetVisible(false);
    auto* combo = new TComboBox(form.get());
    combo->SetParent(page);
    combo->Items()->SetCommaText("a,b,c");
    combo->SetText("typed");
    // Text and read-only are given while no edit field exists; they must be kept and handed to the
    // field when it is made.
    combo->SetEditReadOnly(true);
    auto* native = static_cast<QComboBox*>(combo->Widget());
    ShowForm(form.get());
    EXPECT_EQ(native->lineEdit(), nullptr);
    // The first time the page shows is the combo's first show, which makes the field.
    page->SetVisible(true);
    ProcessEvents();
    ASSERT_NE(native->lineEdit(), nullptr);
    EXPECT_TRUE(native->lineEdit()->isVisible());
    EXPECT_EQ(native->lineEdit()->text().toStdString(), "typed");
    EXPECT_TRUE(native->lineEdit()->isReadOnly());

    // This combo is never shown, yet SetSelStart needs the edit field, so it is made at once;
    // reading back 1 shows the text "abc" reached it.
    auto* hidden = new TComboBox(form.get());
    hidden->SetParent(form.get());
    hidden->SetVisible(false);
    hidden->SetText("abc");
    hidden->SetSelStart(1);
    EXPECT_EQ(hidden->SelStart(), 1);

    // A drop-down list has no edit field; after it has shown as one, switching to csDropDown must
    // make one, and typing "x" then gives exactly one OnChange carrying "x".
    auto* list = Add<TComboBox>(10, 200);
    list->SetStyle(csDropDownList);
    list->Items()->SetCommaText("a,b");
    ProcessEvents();
    list->SetStyle(csDropDown);
    std::vector<std::string> texts;
    list->OnChange = [&](TObject*) { texts.push_back(list->Text()); };
    list->SetFocus();
    input.Type(list, "x");
    EXPECT_EQ(texts, (std::vector<std::string>{"x"}));
}

// MaxLength 7 does not cut the program's eight-character text, which is kept whole.
TEST_F(StandardControls, AnEditsMaxLengthLimitsTypingButNotTheProgramsText) {
    auto* edit = Add<TEdit>(10, 10);
    edit->SetMaxLength(7);
    edit->SetText("20.16KHz");
    EXPECT_EQ(edit->Text(), "20.16KHz");
    ShowForm(form.get());
    edit->SetFocus();
    // The caret is at the end of the eight characters; with the text already past the limit,
    // typing "1" is refused.
    edit->SetSelStart(8);
    input.Type(edit, "1");
    EXPECT_EQ(edit->Text(), "20.16KHz");
    // Deleting is free; the text is then at its limit.
    input.Key(edit, VK_BACK);
    // Two backspaces remove "z" and "H", leaving "20.16K" (6 characters); of the "zz" typed next
    // only one fits, giving "20.16Kz".
    input.Key(edit, VK_BACK);
    input.Type(edit, "zz");
    EXPECT_EQ(edit->Text(), "20.16Kz");
    // With everything selected, typing replaces the selection but stops at seven characters:
    // "1234567".
    edit->SelectAll();
    input.Type(edit, "123456789");
    EXPECT_EQ(edit->Text(), "1234567");
}

// Range 0..2. The handler refuses value 1 only when the direction is updNone, which the expected
// log prints as 0. The trace: SetPosition(1) asks "1 0" and is refused; SetPosition(0) is no
// change and asks nothing; three clicks on the upper button ask 1, 2 and 3 with direction 1, each
// followed by "next", and the position stays at 2.
TEST_F(StandardControls, UpDownAsksOnChangingExBeforeEveryChange) {
    auto* ud = Add<TUpDown>(10, 10);
    ud->SetMin(0);
    ud->SetMax(2);
    std::vector<std::string> events;
    ud->OnChangingEx = [&](TObject*, bool& allow, int value, TUpDownDirection dir) {
        events.push_back("changing " + std::to_string(value) + " " + std::to_string(int(dir)));
        allow = value != 1 || dir != updNone;
    };
    ud->OnClick = [&](TObject*, TUDBtnType b) { events.push_back(b == btNext ? "next" : "prev"); };
    ShowForm(form.get());
    ud->SetPosition(1); // refused by the handler
    EXPECT_EQ(ud->Position(), 0);
    ud->SetPosition(0); // unchanged: no event
    input.Click(ud, 8, 3);
    input.Click(ud, 8, 3);
    input.Click(ud, 8, 3); // one beyond Max: asked with 3, stays at 2
    EXPECT_EQ(ud->Position(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"changing 1 0", "changing 1 1", "next", "changing 2 1",
                                                "next", "changing 3 1", "next"}));
}

// Pressing the upper button steps once at once (to 1); held for 700 ms in all, it repeats up to 5.
// After the release, a further second adds nothing, so the repeat stops with the button.
TEST_F(StandardControls, AHeldUpDownButtonRepeats) {
    auto* ud = Add<TUpDown>(10, 10);
    ShowForm(form.get());
    input.MouseDown(ud, 8, 3);
    EXPECT_EQ(ud->Position(), 1);
    AdvanceTimers(400);
    AdvanceTimers(300);
    EXPECT_EQ(ud->Position(), 5);
    input.MouseUp(ud, 8, 3);
    AdvanceTimers(1000);
    EXPECT_EQ(ud->Position(), 5);
}

// Both radio buttons sit directly on the form, so checking b clears a. Unlike a combo's
// SetItemIndex, each program SetChecked(true) that changes the state fires OnClick.
TEST_F(StandardControls, CheckingARadioButtonClearsItsSiblingsAndClicks) {
    auto* a = Add<TRadioButton>(10, 10);
    auto* b = Add<TRadioButton>(10, 30);
    a->OnClick = [this](TObject*) { log.push_back("a"); };
    b->OnClick = [this](TObject*) { log.push_back("b"); };
    a->SetChecked(true);
    b->SetChecked(true);
    EXPECT_FALSE(a->Checked());
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    auto* check = Add<TCheckBox>(10, 60);
    int clicks = 0;
    check->OnClick = [&](TObject*) { ++clicks; };
    // The second SetChecked(true) changes nothing and raises no click, so the count stays 1.
    check->SetChecked(true);
    check->SetChecked(true);
    EXPECT_EQ(clicks, 1);
    ShowForm(form.get());
    // A user click on the box toggles it back to unchecked and clicks again.
    input.Click(check, 6, 8); // on the box itself
    EXPECT_FALSE(check->Checked());
    EXPECT_EQ(clicks, 2);
}

// The program's SetItemIndex(1) checks button 1 and fires one OnClick; the user's click on button
// 2 moves ItemIndex, unchecks button 1 and fires the second.
TEST_F(StandardControls, RadioGroupReportsTheUsersChoice) {
    auto* group = Add<TRadioGroup>(10, 10);
    group->SetBounds(10, 10, 150, 100);
    group->Items()->SetCommaText("One,Two,Three");
    int clicks = 0;
    group->OnClick = [&](TObject*) { ++clicks; };
    group->SetItemIndex(1);
    EXPECT_TRUE(group->Buttons(1)->Checked());
    EXPECT_EQ(clicks, 1);
    ShowForm(form.get());
    input.Click(group->Buttons(2), 5, 5);
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_FALSE(group->Buttons(1)->Checked());
    EXPECT_EQ(clicks, 2);
}

// The trace, from Two disabled and One checked and focused: Down skips Two to Three (2); Right
// wraps to One (0); Up wraps to Three (2); Left skips Two back to One (0). The leading 0 is the
// program's SetItemIndex. Each key goes to the current ActiveControl, so focus moves with the
// choice.
TEST_F(StandardControls, ArrowKeysMoveTheChoiceWithinARadioGroup) {
    auto* group = Add<TRadioGroup>(10, 10);
    group->SetBounds(10, 10, 150, 100);
    group->Items()->SetCommaText("One,Two,Three");
    auto* after = Add<TEdit>(10, 150);
    after->SetTabStop(true);
    std::vector<int> choices;
    group->OnClick = [&](TObject*) { choices.push_back(group->ItemIndex()); };
    group->SetItemIndex(0);
    ShowForm(form.get());
    group->Buttons(0)->SetFocus();
    group->Buttons(1)->SetEnabled(false);
    // Down skips the disabled button; the ends wrap; Left and Up go back.
    for (std::uint16_t key : {VK_DOWN, VK_RIGHT, VK_UP, VK_LEFT})
        input.Key(form->ActiveControl(), key);
    EXPECT_EQ(choices, (std::vector<int>{0, 2, 0, 2, 0}));
    EXPECT_EQ(form->ActiveControl(), group->Buttons(0));
    EXPECT_FALSE(group->Buttons(2)->Checked());
    // Tab leaves the group from the checked button.
    input.Key(form->ActiveControl(), VK_TAB);
    EXPECT_EQ(form->ActiveControl(), after);
}

// The panel spans 150..200 inside a 100x100 box, so Range is 200 and only a vertical bar is
// needed. It takes 17 pixels, leaving a client width of 83.
TEST_F(StandardControls, ScrollBoxShowsTheBarsItsContentNeeds) {
    auto* box = Add<TScrollBox>(10, 10);
    box->SetBounds(10, 10, 100, 100);
    auto* panel = new TPanel(form.get());
    panel->SetBounds(10, 150, 50, 50);
    panel->SetParent(box);
    ShowForm(form.get());
    TControlScrollBar* vert = box->VertScrollBar();
    TControlScrollBar* horz = box->HorzScrollBar();
    EXPECT_TRUE(vert->IsScrollBarVisible());
    EXPECT_FALSE(horz->IsScrollBarVisible());
    EXPECT_EQ(vert->Range(), 200);
    EXPECT_EQ(box->ClientRect(), Rect(0, 0, 83, 100)); // less the bar
    // Position scrolls the content, within 0 .. Range less the client.
    vert->SetPosition(50);
    // Scrolled by 50, the panel's top moves from 150 to 100.
    EXPECT_EQ(panel->Top(), 100);
    // 1000 is clamped to Range less the client height, 200 - 100 = 100, so the panel's top becomes
    // 150 - 100 = 50.
    vert->SetPosition(1000);
    EXPECT_EQ(vert->Position(), 100);
    EXPECT_EQ(panel->Top(), 50);
    // The user drags the bar's window; the wheel steps by Increment.
    QScrollBar* window = nullptr;
    for (QScrollBar* b : box->Widget()->findChildren<QScrollBar*>())
        if (b->orientation() == Qt::Vertical && b->isVisible())
            window = b;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->maximum(), 100);
    // Setting the native bar's value stands for the user's drag: position 30 puts the top at 150 -
    // 30 = 120.
    window->setValue(30);
    EXPECT_EQ(vert->Position(), 30);
    EXPECT_EQ(panel->Top(), 120);
    input.Wheel(box, 5, 5, -120);
    EXPECT_EQ(vert->Position(), 30 + vert->Increment());
    EXPECT_EQ(window->value(), vert->Position());
    // Content wider than the room: both bars, each taking room from the other.
    panel->SetLeft(90);
    // Left 90 with width 50 ends at 140, past 83, so the horizontal bar appears and takes 17
    // pixels of height too; MaxPosition becomes 200 - 83 = 117.
    EXPECT_TRUE(horz->IsScrollBarVisible());
    EXPECT_EQ(box->ClientRect(), Rect(0, 0, 83, 83));
    EXPECT_EQ(vert->MaxPosition(), 200 - 83);
    // The square between the bars hides what lies under it.
    panel->SetColor(clRed);
    const int scrolled = vert->Position();
    // At 65 the panel spans 85..135, covering rows 83..99 of the corner square (and columns from
    // 90), so red would show there unless the corner is painted over.
    vert->SetPosition(65);
    ASSERT_LT(panel->Top(), 90);
    ASSERT_GT(panel->Top() + panel->Height(), 100);
    const QImage both = korvan::testing::Grab(box);
    // Rows and columns 83..99 form the square between the two bars, which must be plain clBtnFace.
    for (int y = 83; y < 100; ++y)
        for (int x = 83; x < 100; ++x)
            ASSERT_EQ(both.pixel(x, y), korvan::gfx::ToQRgb(clBtnFace)) << x << ", " << y;
    korvan::testing::SavePng(both, "scroll_box_both_bars");
    vert->SetPosition(scrolled);
    // Content that fits: the bars go and the content scrolls back.
    panel->SetBounds(10, 10, 20, 20);
    EXPECT_FALSE(vert->IsScrollBarVisible());
    EXPECT_FALSE(horz->IsScrollBarVisible());
    EXPECT_EQ(vert->Position(), 0);
    EXPECT_EQ(panel->Top(), 10 + 30 + vert->Increment());
    EXPECT_EQ(box->ClientRect(), Rect(0, 0, 100, 100));
}

// The position 40 is read before the 300-pixel-high Inner exists; it is kept and applied once the
// content is there, showing Inner's top at -40 without the box ever being shown.
TEST_F(StandardControls, AStreamedScrollPositionWaitsForTheContent) {
    TScrollBox box(nullptr);
    korvan::forms::ReadComponentText("object Box: TScrollBox\n Width = 100\n Height = 100\n"
                                     " VertScrollBar.Position = 40\n VertScrollBar.Increment = 20\n"
                                     " object Inner: TPanel\n  Top = 0\n  Height = 300\n end\nend",
                                     &box);
    auto* inner = dynamic_cast<TPanel*>(box.FindComponent("Inner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(box.VertScrollBar()->Position(), 40);
    EXPECT_EQ(box.VertScrollBar()->Increment(), 20);
    EXPECT_EQ(inner->Top(), -40);
}

TEST_F(StandardControls, AMemoShowsTheScrollBarsItsStyleNames) {
    struct Case {
        const char* style;
        TScrollStyle expected;
        bool vertical, horizontal;
    };
    for (const Case& c :
         {Case{"ssNone", ssNone, false, false}, Case{"ssVertical", ssVertical, true, false},
          Case{"ssHorizontal", ssHorizontal, false, true}, Case{"ssBoth", ssBoth, true, true}}) {
        SCOPED_TRACE(c.style);
        TMemo memo(nullptr);
        korvan::forms::ReadComponentText(std::string("object Memo: TMemo\n Width = 120\n Height = 80\n"
                                                     " ScrollBars = ") +
                                             c.style + "\nend",
                                         &memo);
        EXPECT_EQ(memo.ScrollBars(), c.expected);
        // A short text: the bars show because the style says so, not
        // because the text needs them.
        memo.Lines()->Add("short");
        // The stack memo is put on the shared form only for the check, and taken off again before
        // it is destroyed at the end of the iteration.
        memo.SetParent(form.get());
        ShowForm(form.get());
        auto* edit = static_cast<QPlainTextEdit*>(memo.Widget());
        EXPECT_EQ(edit->verticalScrollBar()->isVisible(), c.vertical);
        EXPECT_EQ(edit->horizontalScrollBar()->isVisible(), c.horizontal);
        memo.SetParent(nullptr);
    }
}

// With an item height of 13, rows sit at 0, 13 and 26. Lines added before and after the refused 0
// all take that height.
TEST_F(StandardControls, AListBoxSpacesItsLinesByItsItemHeight) {
    auto* list = Add<TListBox>(10, 10);
    list->SetBounds(10, 10, 200, 150);
    list->SetItemHeight(13);
    list->Items()->Add("first");
    list->Items()->Add("second");
    list->SetItemHeight(0); // refused: a line is at least one pixel high
    EXPECT_EQ(list->ItemHeight(), 13);
    // Lines added after the height was set take it too.
    list->Items()->Add("third");
    ShowForm(form.get());
    auto* widget = static_cast<QListWidget*>(list->Widget());
    ASSERT_EQ(widget->count(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(widget->visualItemRect(widget->item(row)).top(), row * 13) << row;
}

// The first sheet added becomes the active page and fills the adjusted client area; the second
// stays hidden. A program change of page raises no OnChange.
TEST_F(StandardControls, PageControlShowsOnePageAtATime) {
    auto* pages = Add<TPageControl>(0, 0);
    auto* first = new TTabSheet(form.get());
    first->SetCaption("First");
    first->SetPageControl(pages);
    auto* second = new TTabSheet(form.get());
    second->SetCaption("Second");
    second->SetPageControl(pages);
    int changes = 0;
    pages->OnChange = [&](TObject*) { ++changes; };
    EXPECT_EQ(pages->ActivePage(), first);
    EXPECT_TRUE(first->Visible());
    EXPECT_FALSE(second->Visible());
    EXPECT_EQ(first->BoundsRect(), pages->AdjustClientRect(pages->ClientRect()));
    pages->SetActivePageIndex(1);
    EXPECT_EQ(changes, 0);
    ShowForm(form.get());
    // If (5, 10) lies on tab 0 it is clicked; otherwise the click goes to (0, 0).
    const QRect tab = QRect(pages->TabAt(5, 10) == 0 ? QPoint(5, 10) : QPoint(), QSize(1, 1));
    input.Click(pages, tab.x(), tab.y());
    EXPECT_EQ(pages->ActivePage(), first);
    EXPECT_EQ(changes, 1);
}

// Giving the form a main menu must not shrink its client height. Triggering an item's QAction
// stands for the user's choice, both for the top-level About and for Open found by its caption
// path.
TEST_F(StandardControls, TopLevelMenuItemsActOnClick) {
    auto* menu = new TMainMenu(form.get());
    auto* file = new TMenuItem(form.get());
    file->SetCaption("&File");
    auto* open = new TMenuItem(form.get());
    open->SetCaption("&Open");
    file->Add(open);
    auto* about = new TMenuItem(form.get());
    about->SetCaption("&About");
    menu->Items()->Add(file);
    menu->Items()->Add(about);
    form->SetClientHeight(200);
    form->SetMenu(menu);
    EXPECT_EQ(form->ClientHeight(), 200);
    int clicks = 0;
    about->OnClick = [&](TObject*) { ++clicks; };
    open->OnClick = [&](TObject*) { ++clicks; };
    ShowForm(form.get());
    about->Action()->trigger();
    menu->FindItem("File/Open")->Action()->trigger();
    EXPECT_EQ(clicks, 2);
    open->SetEnabled(false);
    // Triggering the action of a disabled item does not reach OnClick, so the count stays at 2.
    open->Action()->trigger();
    EXPECT_EQ(clicks, 2);
}

// A "-" item is a separator line and nothing else: no text beside it.
TEST_F(StandardControls, SeparatorItemsAreLinesOnly) {
    // The "-" caption turns the middle item into a separator action with no text, while the item
    // itself keeps "-".
    auto* menu = new TMainMenu(form.get());
    auto* file = new TMenuItem(form.get());
    file->SetCaption("&File");
    menu->Items()->Add(file);
    for (const char* caption : {"&Open", "-", "E&xit"}) {
        auto* item = new TMenuItem(form.get());
        item->SetCaption(caption);
        file->Add(item);
    }
    form->SetMenu(menu);
    ShowForm(form.get());
    QAction* separator = file->Items(1)->Action();
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_TRUE(separator->text().isEmpty());
    EXPECT_EQ(file->Items(1)->Caption(), "-"); // the item keeps its caption
    QMenu* shown = file->SubMenu();
    // The submenu is sized and rendered off screen, then saved as an image to look at; nothing
    // compares its pixels.
    shown->adjustSize();
    QImage image(shown->size(), QImage::Format_RGB32);
    shown->render(&image);
    korvan::testing::SavePng(image, "menu_with_separator");
}

} // namespace
