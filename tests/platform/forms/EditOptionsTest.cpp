// The edit's entry options (character case, digits only, password
// character, hint, selection on and after focus, input methods), reading
// order from the parent, a popup menu that goes away, and the image list
// component.

#include "platform/forms/FormText.h"
#include "platform/forms/ImageListComponent.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/TypeInfo.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/gfx/Bitmap.h"
#include "tests/support/gui/GuiHarness.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Fixture with a 300×200 form and two edits, one above the other. The form owns and parents both
// edits. `edit` is the one under test; `other` exists so the focus can be moved away from `edit`
// and back.
class EditOptions : public korvan::testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 300, 200);
        edit = new TEdit(form.get());
        edit->SetBounds(10, 10, 120, 21);
        edit->SetParent(form.get());
        other = new TEdit(form.get());
        other->SetBounds(10, 40, 120, 21);
        other->SetParent(form.get());
    }
    // The form is released before GuiTest::TearDown, so its controls are destroyed while the
    // harness is still set up.
    void TearDown() override {
        form.reset();
        GuiTest::TearDown();
    }
    // Precondition: the edit's widget must be a QLineEdit, because qobject_cast yields null for
    // any other widget type.
    QLineEdit& Line(TEdit* e) { return *qobject_cast<QLineEdit*>(e->Widget()); }
    // Events are processed after SetFocus so that focus-in handling, such as auto-selection and
    // palette changes, has run before the caller checks anything.
    void Focus(TEdit* e) {
        e->SetFocus();
        ProcessEvents();
    }
    std::unique_ptr<TForm> form;
    TEdit* edit = nullptr;
    TEdit* other = nullptr;
};

// Each row resets to ecNormal and sets `before` first, so the later SetCharCase has to convert the
// existing text itself. For example, ecUpperCase turns "Out1 Sub" into "OUT1 SUB", typing "aB" at
// the end gives "OUT1 SUBAB", and SetText("mIx") shows "MIX".
TEST_F(EditOptions, CharCaseConvertsTheTextAndWhatGoesIn) {
    struct Case {
        TEditCharCase charCase;
        const char* before;
        const char* after;
        const char* typed;
        const char* set;
        const char* shown;
    };
    const Case cases[] = {
        {ecUpperCase, "Out1 Sub", "OUT1 SUB", "OUT1 SUBAB", "mIx", "MIX"},
        {ecLowerCase, "Out1 Sub", "out1 sub", "out1 subab", "mIx", "mix"},
        {ecNormal, "Out1 Sub", "Out1 Sub", "Out1 SubaB", "mIx", "mIx"},
    };
    ShowForm(form.get());
    for (const Case& c : cases) {
        edit->SetCharCase(ecNormal);
        edit->SetText(c.before);
        int changes = 0;
        // Counts OnChange calls. The conversion, the typing or the SetText must fire the event at
        // least once per row.
        edit->OnChange = [&](TObject*) { ++changes; };
        edit->SetCharCase(c.charCase);
        EXPECT_EQ(edit->Text(), c.after) << c.before;
        Focus(edit);
        // Puts the caret at the end of the text. Every `before` is ASCII, so its byte count (8)
        // equals its character count.
        edit->SetSelStart(int(std::string(c.before).size()));
        input.Type(edit, "aB");
        EXPECT_EQ(edit->Text(), c.typed);
        edit->SetText(c.set);
        EXPECT_EQ(edit->Text(), c.shown);
        EXPECT_EQ(edit->CharCase(), c.charCase);
        EXPECT_GT(changes, 0);
        edit->OnChange = nullptr;
    }
}

// In upper case, ß stays a single ß instead of growing to two letters. With MaxLength 4, typing
// "aßcde" keeps the four characters "aßcd" and shows "AßCD", so the length limit counts ß as one
// character.
TEST_F(EditOptions, ACaseKeepsTheTextsLengthForLettersWhoseOtherCaseIsTwo) {
    ShowForm(form.get());
    edit->SetCharCase(ecUpperCase);
    edit->SetMaxLength(4);
    edit->SetText("");
    Focus(edit);
    input.Type(edit, "a\xC3\x9F"
                     "cde"); // "aßcde"
    EXPECT_EQ(edit->Text(), "A\xC3\x9F"
                            "CD");
    edit->SetText("stra\xC3\x9F"
                  "e");
    EXPECT_EQ(edit->Text(), "STRA\xC3\x9F"
                            "E");
    // Switching to lower case converts the existing text back, leaving ß unchanged.
    edit->SetCharCase(ecLowerCase);
    EXPECT_EQ(edit->Text(), "stra\xC3\x9F"
                            "e");
}

TEST_F(EditOptions, NumbersOnlyRefusesTypedCharactersThatAreNoDigits) {
    ShowForm(form.get());
    edit->SetNumbersOnly(true);
    Focus(edit);
    // Letters, the dot, the minus sign and the space are all refused; only 1, 2 and 3 get in.
    input.Type(edit, "1a2.-3 ");
    EXPECT_EQ(edit->Text(), "123");
    input.Key(edit, VK_BACK);
    EXPECT_EQ(edit->Text(), "12") << "editing keys still act";
    // The program's text is not checked.
    edit->SetText("-4.5");
    EXPECT_EQ(edit->Text(), "-4.5");
    edit->SetNumbersOnly(false);
    // Position 4 is the end of "-4.5". Once NumbersOnly is off, the typed "x" is accepted there.
    edit->SetSelStart(4);
    input.Type(edit, "x");
    EXPECT_EQ(edit->Text(), "-4.5x");
}

// The password character only changes what the line edit displays. Text() keeps the real value,
// and a password character of 0 shows the plain text again.
TEST_F(EditOptions, PasswordCharMasksTheDisplayWithThatCharacter) {
    edit->SetText("1234");
    edit->SetPasswordChar('#');
    EXPECT_EQ(Line(edit).displayText(), "####");
    EXPECT_EQ(edit->Text(), "1234");
    edit->SetPasswordChar('*');
    EXPECT_EQ(Line(edit).displayText(), "****");
    edit->SetPasswordChar(0);
    EXPECT_EQ(Line(edit).displayText(), "1234");
}

TEST_F(EditOptions, TextHintShowsWhileEmpty) {
    edit->SetTextHint("8");
    EXPECT_EQ(edit->TextHint(), "8");
    EXPECT_EQ(Line(edit).placeholderText(), "8");
}

// Focus is moved to `other` and then back, so that `edit` gets a genuine focus-in each time.
TEST_F(EditOptions, AutoSelectSelectsOnFocusAndHideSelectionKeepsIt) {
    ShowForm(form.get());
    edit->SetText("500ms");
    other->SetText("x");
    // AutoSelect (the default): the focus selects the whole text.
    Focus(other);
    Focus(edit);
    EXPECT_EQ(edit->SelLength(), 5);
    // Off: the caret stays where it was.
    edit->SetAutoSelect(false);
    edit->SetSelStart(2);
    Focus(other);
    Focus(edit);
    EXPECT_EQ(edit->SelLength(), 0);
    EXPECT_EQ(edit->SelStart(), 2);
    // The selection stays when the focus leaves; with HideSelection it
    // does not show until the focus is back.
    for (const bool hide : {true, false}) {
        edit->SetHideSelection(hide);
        edit->SelectAll();
        Focus(other);
        EXPECT_EQ(edit->SelLength(), 5) << hide;
        const QPalette& pal = Line(edit).palette();
        EXPECT_EQ(pal.color(QPalette::Highlight) == pal.color(QPalette::Base), hide) << hide;
        Focus(edit);
        EXPECT_NE(Line(edit).palette().color(QPalette::Highlight),
                  Line(edit).palette().color(QPalette::Base));
    }
}

// imDontCare is the default. imDisable clears Qt's WA_InputMethodEnabled attribute on the line
// edit, and imOpen sets it again.
TEST_F(EditOptions, ImeModeDisableTurnsInputMethodsOff) {
    EXPECT_EQ(edit->ImeMode(), imDontCare);
    edit->SetImeMode(imDisable);
    EXPECT_FALSE(Line(edit).testAttribute(Qt::WA_InputMethodEnabled));
    edit->SetImeMode(imOpen);
    EXPECT_TRUE(Line(edit).testAttribute(Qt::WA_InputMethodEnabled));
}

// `edit` keeps ParentBiDiMode and so takes the form's right-to-left mode and layout. Setting
// bdRightToLeftNoAlign on `other` turns ParentBiDiMode off and leaves its layout left-to-right.
// After that, `other` ignores the form's changes until it follows the parent again.
TEST_F(EditOptions, ReadingOrderFollowsTheParentUntilSetAndMirrorsAlignment) {
    form->SetBiDiMode(bdRightToLeft);
    EXPECT_EQ(edit->BiDiMode(), bdRightToLeft);
    EXPECT_TRUE(edit->ParentBiDiMode());
    EXPECT_EQ(Line(edit).layoutDirection(), Qt::RightToLeft);
    other->SetBiDiMode(bdRightToLeftNoAlign);
    EXPECT_FALSE(other->ParentBiDiMode());
    EXPECT_EQ(Line(other).layoutDirection(), Qt::LeftToRight) << "keeps its alignment";
    form->SetBiDiMode(bdLeftToRight);
    EXPECT_EQ(edit->BiDiMode(), bdLeftToRight);
    EXPECT_EQ(other->BiDiMode(), bdRightToLeftNoAlign);
    // Following again takes the parent's at once.
    other->SetParentBiDiMode(true);
    EXPECT_EQ(other->BiDiMode(), bdLeftToRight);
}

// Destroying a popup menu clears the reference in every edit that pointed to it. This holds both
// for an unowned menu and for one owned by the form.
TEST_F(EditOptions, APopupMenuThatGoesIsForgotten) {
    auto menu = std::make_unique<TPopupMenu>(nullptr);
    edit->SetPopupMenu(menu.get());
    other->SetPopupMenu(menu.get());
    menu.reset();
    EXPECT_EQ(edit->PopupMenu(), nullptr);
    EXPECT_EQ(other->PopupMenu(), nullptr);
    // One owned by the form, freed by it before the edits.
    auto* owned = new TPopupMenu(form.get());
    edit->SetPopupMenu(owned);
    delete owned;
    EXPECT_EQ(edit->PopupMenu(), nullptr);
}

// Round trip through the form text into a fresh form: every non-default option set here must come
// back on the edit found by name. The missing "DragKind" shows that default values are left out of
// the text.
TEST_F(EditOptions, TheOptionsLiveInTheFormText) {
    form->SetName("Host");
    edit->SetName("edName");
    edit->SetCharCase(ecUpperCase);
    edit->SetNumbersOnly(true);
    edit->SetTextHint("name");
    edit->SetAutoSelect(false);
    edit->SetHideSelection(false);
    edit->SetImeMode(imClose);
    edit->SetOEMConvert(true);
    edit->SetDragMode(dmAutomatic);
    const std::string text = korvan::forms::WriteComponentText(form.get());
    TForm target(nullptr);
    korvan::forms::ReadComponentText(text, &target);
    auto* read = korvan::testing::Find<TEdit>(&target, "edName");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->CharCase(), ecUpperCase);
    EXPECT_TRUE(read->NumbersOnly());
    EXPECT_EQ(read->TextHint(), "name");
    EXPECT_FALSE(read->AutoSelect());
    EXPECT_FALSE(read->HideSelection());
    EXPECT_EQ(read->ImeMode(), imClose);
    EXPECT_TRUE(read->OEMConvert());
    EXPECT_EQ(read->DragMode(), dmAutomatic);
    EXPECT_EQ(text.find("DragKind"), std::string::npos) << "defaults are not written";
}

// The image list as a component: made by name, it streams its size and
// pictures, copies another list, and those who refer to it hear of its end.
TEST_F(EditOptions, TheImageListComponentStreamsAndAssigns) {
    // The class is looked up in the registry by name and created through its class info. The
    // dynamic_cast checks that the result is a TCustomImageList.
    const TClassInfo* info = FindClass("TImageList");
    ASSERT_NE(info, nullptr);
    std::unique_ptr<TObject> made(info->Create(nullptr));
    auto* list = dynamic_cast<TCustomImageList*>(made.get());
    ASSERT_NE(list, nullptr);

    TForm source(nullptr);
    source.SetName("Host");
    auto* images = new TImageListComponent(&source);
    images->SetName("ilFaces");
    // With a 4×3 image size, the 12×3 blue strip added below splits into three images (12 / 4).
    // The Count check on the read list relies on that.
    images->SetSize(4, 3);
    TBitmap strip;
    strip.SetSize(12, 3);
    strip.Canvas().Brush().SetColor(clBlue);
    strip.Canvas().FillRect(Rect(0, 0, 12, 3));
    images->Add(strip);
    const std::string text = korvan::forms::WriteComponentText(&source);
    TForm target(nullptr);
    korvan::forms::ReadComponentText(text, &target);
    auto* read = korvan::testing::Find<TCustomImageList>(&target, "ilFaces");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Width(), 4);
    EXPECT_EQ(read->Height(), 3);
    ASSERT_EQ(read->Count(), 3);
    // Compares one pixel of the third image, so the picture data, and not only the count, survived
    // the round trip.
    EXPECT_EQ(read->Image(2).pixel(1, 1), images->Image(2).pixel(1, 1));

    // Assign copies the count and size of another list, and Assign(nullptr) empties the list. An
    // object that is not an image list makes Assign throw Exception.
    list->Assign(read);
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ(list->Width(), 4);
    list->Assign(nullptr);
    EXPECT_EQ(list->Count(), 0);
    TEdit unrelated(nullptr);
    EXPECT_THROW(list->Assign(&unrelated), Exception);
}

} // namespace
