/*
 * GUI tests of TCurvyEdit, a rounded edit that wraps an inner edit, and of the picture items of
 * TCurvyControlPanel. The GuiTest fixture supplies ShowForm, ProcessEvents and simulated input.
 * Each test builds its controls on the fixture's form, which owns and frees them. ReadOut sets an
 * edit up as the main window's read-outs are.
 */
#include "PictureTestSupport.h"
#include "controls/gdip/CurvyControls.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Form.h"
#include "platform/forms/VirtualKeys.h"
#include "tests/support/gui/GuiHarness.h"

#include <gtest/gtest.h>

namespace {

class CurvyEditTest : public korvan::testing::GuiTest {
protected:
    // A read-out as the main window has it.
    TCurvyEdit* ReadOut(int left, int width, TColor colour, bool readOnly) {
        // The form owns the edit and frees it. Height 24 and rounding 6 decide where the inner
        // edit goes in the checks below.
        auto* e = new TCurvyEdit(form.get());
        e->SetParent(form.get());
        e->SetRounding(6);
        e->SetBounds(left, 10, width, 24);
        e->SetAlignment(taCenter);
        e->SetBorderColor(clHighlightText);
        e->SetColor(colour);
        e->SetParentFont(false);
        e->Font().SetName("Tahoma");
        e->Font().SetHeight(-11);
        e->Font().SetColor(clBlack);
        e->SetReadOnly(readOnly);
        e->SetAutoSelect(false);
        e->SetHideSelection(false);
        return e;
    }
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
};

TEST_F(CurvyEditTest, KeepsItsHeightAndPlacesTheInnerEdit) {
    TCurvyEdit* e = ReadOut(20, 58, clWhite, false);
    // The inner edit is inset by the rounding on each side: left 6, width 58 - 2 * 6 = 46.
    EXPECT_EQ(e->Edit()->Left(), 6);
    EXPECT_EQ(e->Edit()->Width(), 46);
    EXPECT_EQ(e->Edit()->Top(), 5);
    // The requested height 40 is ignored. The new width 70 gives the inner edit 70 - 12 = 58.
    e->SetBounds(30, 40, 70, 40);
    EXPECT_EQ(e->Height(), 24);
    EXPECT_EQ(e->Left(), 30);
    EXPECT_EQ(e->Top(), 40);
    EXPECT_EQ(e->Width(), 70);
    EXPECT_EQ(e->Edit()->Width(), 58);
    e->SetRounding(10); // repaints only
    EXPECT_EQ(e->Edit()->Left(), 6);
}

TEST_F(CurvyEditTest, PassesTextColourAndEnabledToTheInnerEdit) {
    TCurvyEdit* e = ReadOut(20, 58, clWhite, false);
    TObject* sender = nullptr;
    // OnChange reports the outer edit as sender, though the text lives in the inner edit.
    e->OnChange = [&](TObject* s) { sender = s; };
    e->SetText("+0.0dB");
    EXPECT_EQ(e->Text(), "+0.0dB");
    EXPECT_EQ(e->Edit()->Text(), "+0.0dB");
    EXPECT_EQ(sender, e);
    e->SetColor(TColor(16777183));
    EXPECT_EQ(e->Edit()->Color(), TColor(16777183));
    // Only the inner edit is disabled; the outer control stays enabled.
    e->SetEditEnabled(false);
    EXPECT_FALSE(e->Edit()->Enabled());
    EXPECT_TRUE(e->Enabled());
}

TEST_F(CurvyEditTest, KeysAndPressesReachTheHandlersWithTheEditAsSender) {
    TCurvyEdit* e = ReadOut(20, 58, TColor(16777183), true);
    ShowForm(form.get());
    e->SetFocus();
    ProcessEvents();
    TObject* sender = nullptr;
    std::uint16_t seen = 0;
    e->OnKeyDown = [&](TObject* s, std::uint16_t& key, TShiftState) {
        sender = s;
        seen = key;
        key = 0;
    };
    input.KeyDown(e->Edit(), VK_UP);
    EXPECT_EQ(sender, e);
    EXPECT_EQ(seen, VK_UP);

    // Typed characters, punctuation and accents included, reach the key
    // press in the system code page and then the text; Return its key down.
    e->OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState) { seen = key; };
    std::string pressed;
    e->OnKeyPress = [&](TObject* s, char& key) {
        EXPECT_EQ(s, e);
        pressed += key;
    };
    // ReadOut made this edit read-only, and typing needs that off.
    e->SetReadOnly(false);
    e->SetText("");
    input.Type(e->Edit(), "%&()\xC3\xBC"); // "%&()ü"
    // OnKeyPress gets one char for each typed character, so the last, two-byte character arrives
    // as a single byte, while Text keeps the bytes as typed.
    EXPECT_EQ(pressed, "%&()\xFC");
    EXPECT_EQ(e->Text(), "%&()\xC3\xBC");
    input.Key(e->Edit(), VK_RETURN);
    EXPECT_EQ(seen, VK_RETURN);

    int presses = 0;
    e->OnMouseDown = [&](TObject* s, TMouseButton, TShiftState, int, int) {
        EXPECT_EQ(s, e);
        ++presses;
    };
    // Point (2, 12) lies in the rounded margin, which reports no mouse-down; only the press on the
    // inner edit is counted.
    input.Click(e, 2, 12); // the rounded margin
    EXPECT_EQ(presses, 0);
    input.Click(e->Edit(), 10, 8);
    EXPECT_EQ(presses, 1);
}

// Freed while its inner edit has the focus, directly or with the panel
// around it: the focus moves on, and no relay of the inner edit calls into
// the edit that is going (its handlers hear nothing more).
TEST_F(CurvyEditTest, FreedWhileItsInnerEditHasTheFocusItHearsNothingMore) {
    for (const bool withParent : {false, true}) {
        SCOPED_TRACE(withParent ? "its panel freed" : "the edit freed");
        // The form owns the panel and the panel owns e, so deleting the panel frees e too.
        auto* panel = new TPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(0, 0, 200, 40);
        auto* e = new TCurvyEdit(panel);
        e->SetParent(panel);
        auto* next = new TEdit(form.get());
        next->SetParent(form.get());
        next->SetBounds(10, 60, 80, 22);
        ShowForm(form.get());
        e->SetFocus();
        ProcessEvents();
        // Focus must sit on the inner edit before anything is freed, or the test proves nothing.
        ASSERT_EQ(form->ActiveControl(), e->Edit());
        std::vector<std::string> heard;
        const auto note = [&heard](const char* what) {
            return [&heard, what](TObject*) { heard.push_back(what); };
        };
        e->OnExit = note("exit");
        e->OnChange = note("change");
        e->OnMouseLeave = note("mouse leave");
        e->OnKeyUp = [&heard](TObject*, std::uint16_t&, TShiftState) { heard.push_back("key up"); };
        if (withParent)
            delete panel;
        else
            delete e;
        ProcessEvents();
        // heard.front() is streamed only when the expectation fails, so it never runs on an empty
        // vector.
        EXPECT_TRUE(heard.empty()) << heard.front();
        next->SetFocus();
        // Typing into next shows that the focus moved on and that input still works after the
        // free.
        input.Type(next, "1");
        EXPECT_EQ(next->Text(), "1");
        delete next;
        // Frees the panel left behind when only e was deleted.
        if (!withParent)
            delete panel;
    }
}

TEST_F(CurvyEditTest, ItemsTakeTheirPictureWidthAndQueueInTheirGroup) {
    auto* panel = new TCurvyControlPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 200, 24);
    const auto png =
        korvan::gdip::testing::PngFile(korvan::gdip::testing::Swatch(16, 16, 0xFF0000FFu, 0xFF0000FFu));
    TCurvyControl* first = panel->Controls()->Add();
    first->Picture()->LoadFromStream(png);
    first->SetDropDown(true);
    TCurvyControl* second = panel->Controls()->Add();
    second->Picture()->LoadFromStream(png);
    // Both items carry a 16-pixel picture; the drop-down item is 23 wide and the plain one 18.
    EXPECT_EQ(panel->ItemRect(0).Width(), 23);
    EXPECT_EQ(panel->ItemRect(1).Width(), 18);
    // Items line up from the right edge: 200 minus both right sizes and half of 8. The second item
    // follows the first at start + 23.
    const int start = 200 - panel->Controls()->RightSize - panel->Controls()->RightControlSize - 8 / 2;
    EXPECT_EQ(panel->ItemRect(0).Left, start);
    EXPECT_EQ(panel->ItemRect(1).Left, start + 23);
    EXPECT_EQ(panel->ItemAt(start + 1), 0);
    // ItemAt counts only points strictly inside an item, so the left edge itself gives -1.
    EXPECT_EQ(panel->ItemAt(start), -1) << "strictly inside";
    int clicked = -1;
    panel->OnControlClick = [&](TObject*, int index) { clicked = index; };
    ShowForm(form.get());
    // start + 30 falls in the second item, which spans start + 23 to start + 41.
    input.Click(panel, start + 30, 12);
    EXPECT_EQ(clicked, 1);
}

TEST_F(CurvyEditTest, ReadOutsPicture) {
    form->SetColor(TColor(0x6B4A2E));
    form->SetClientWidth(330);
    form->SetClientHeight(44);
    const char* texts[] = {"+0.0dB", "19.7Hz", "500ms", "1:1.0"};
    for (int i = 0; i < 4; ++i) {
        // Four read-outs, 78 apart: even ones tinted and read-only, odd ones white and editable.
        TCurvyEdit* e = ReadOut(10 + 78 * i, 70, i % 2 ? clWhite : TColor(16777183), i % 2 == 0);
        e->SetText(texts[i]);
    }
    ShowForm(form.get());
    // Only saves the grab for a person to look at; no pixel is compared.
    korvan::testing::SavePng(korvan::testing::Grab(form.get()), "curvy_edit_readouts");
    SUCCEED();
}

} // namespace
