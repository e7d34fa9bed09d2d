// The keyboard alone: the menu bar reached with F10, a preset list's row
// chosen with the arrow keys, a slope list that keeps one of its types
// whatever is erased in it, and typed entries whose text is no number.
// The unit shows what went out; the screen shows what the user sees.

#include "controls/gdip/CurvyControls.h"
#include "platform/forms/ControlBridge.h"
#include "platform/forms/VirtualKeys.h"
#include "tests/e2e/UserRoadsFixture.h"
#include "ui/curves/MyPEQType8.h"

#include <chrono>

using namespace korvan;
using namespace korvan::test;

namespace {

constexpr int Out3 = 6;

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

class KeyboardRoads : public UserRoadsTest {
protected:
    bool Settled() {
        return pump.RunUntil([&] { return LinkIdle() && QApplication::activeModalWidget() == nullptr; },
                             std::chrono::seconds(10));
    }
};

// Backspace to the list's start and Ctrl+A with Delete: the list keeps the
// type it showed, the bypass button and the unit agree with it, and
// nothing goes to the unit.
TEST_F(KeyboardRoads, ASlopeListKeepsItsTypeThroughBackspaceAndDelete) {
    ASSERT_TRUE(ConnectToUnit());
    OpenPage("Out3");
    auto* bypass = Control<TRzBmpButton>("rzbLowCutBypassOut3");
    if (bypass->Down())
        input.Click(bypass);
    ASSERT_FALSE(bypass->Down());
    ASSERT_TRUE(Settled());
    auto* slope = Control<TComboBox>("rzcLowCutSlopOut3");
    const int shown = slope->ItemIndex();
    ASSERT_GE(shown, 0);
    const std::string item = slope->Text();
    const int type = fmMain->Model().GetCrossover(Out3).hpType;
    ASSERT_EQ(type, shown + 1);
    const Bytes unitBefore = unit.Image();
    const std::size_t requests = JobRequests().size();

    input.Click(slope);
    ASSERT_FALSE(slope->DroppedDown());
    input.Key(slope, VK_END);
    for (std::size_t i = 0; i <= item.size(); ++i) {
        input.Key(slope, VK_BACK, 0, "\b");
        EXPECT_EQ(slope->Text(), item) << "after Backspace " << i + 1;
    }
    input.Key(slope, 'A', ssCtrl, "\x01");
    input.Key(slope, VK_DELETE);
    EXPECT_EQ(slope->Text(), item);
    // The focus leaves the list.
    input.Click(Control<TCurvyEdit>("cvdGainOut3")->Edit());
    ASSERT_TRUE(Settled());

    EXPECT_EQ(slope->ItemIndex(), shown);
    EXPECT_EQ(slope->Text(), item);
    EXPECT_FALSE(bypass->Down());
    EXPECT_EQ(fmMain->Model().GetCrossover(Out3).hpType, type);
    EXPECT_EQ(JobRequests().size(), requests);
    EXPECT_EQ(unit.Image(), unitBefore);
}

// A text made of an entry's characters that is no number, ended by a click
// on another field: the click reaches that field, one conversion-error box
// follows, the entry shows its stored value again and the unit receives
// nothing. Going back into the entry and out again shows no box.
TEST_F(KeyboardRoads, AnEntryThatIsNoNumberShowsOneConversionErrorAndTheClickGoesThrough) {
    ASSERT_TRUE(ConnectToUnit());
    struct Case {
        const char* page;
        const char* field;
        const char* typed;
        const char* next;
    } cases[] = {
        {"Delay", "cvdDelayInA", "1.2.3", "cvdDelayInB"},
        {"Comp", "cvdCompAttackOut1", "12.5", "cvdCompReleaseOut1"},
        {"Gate", "cvdGateThresholdInA", "5-", "cvdGateAttackInA"},
        {"Limit", "cvdLimitReleaseOut2", "3,5", "cvdLimitAttackOut2"},
        {"Matrix", "cvdAMatrixOut2", "-3,5", "cvdBMatrixOut2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        OpenPage(c.page);
        auto* field = Control<TCurvyEdit>(c.field);
        auto* next = Control<TCurvyEdit>(c.next);
        // The value's text as the entry writes it: a mirrored text's
        // leading blanks are not part of it.
        const std::string stored = Trimmed(field->Text());
        const Bytes unitBefore = unit.Image();
        const std::size_t requests = JobRequests().size();
        boxes.clear();

        Retype(field->Edit(), c.typed);
        ASSERT_EQ(field->Text(), c.typed);
        input.Click(next->Edit());
        ASSERT_TRUE(
            pump.RunUntil([&] { return !boxes.empty() && QApplication::activeModalWidget() == nullptr; },
                          std::chrono::seconds(10)));
        ASSERT_TRUE(Settled());
        EXPECT_EQ(boxes,
                  std::vector<std::string>{std::string("'") + c.typed +
                                           (std::string(c.page) == "Comp" || std::string(c.page) == "Limit"
                                                ? "' is not a valid integer value."
                                                : "' is not a valid floating point value.")});
        EXPECT_EQ(Trimmed(field->Text()), stored);
        EXPECT_TRUE(next->Edit()->Focused());

        input.Click(field->Edit());
        input.Click(next->Edit());
        ASSERT_TRUE(Settled());
        EXPECT_EQ(boxes.size(), 1u);
        EXPECT_EQ(Trimmed(field->Text()), stored);
        EXPECT_EQ(JobRequests().size(), requests);
        EXPECT_EQ(unit.Image(), unitBefore);
    }
}

// F10 marks the first title; the arrow keys move along the bar and down
// into a menu, Enter acts, and the keyboard goes back where it was. Alt
// alone marks the first title too. The captions stay as stored.
TEST_F(KeyboardRoads, F10OrAltAloneTakesTheKeyboardToTheMenuBar) {
    ASSERT_TRUE(ConnectToUnit());
    QMenuBar* bar = fmMain->MainMenu->Bar();
    ASSERT_NE(bar, nullptr);
    Focus(fmMain);
    auto along = [&](TMenuItem* title) {
        PressKey(Qt::Key_F10, {});
        EXPECT_EQ(bar->activeAction(), fmMain->File->Action());
        for (int i = 0; i < 12 && bar->activeAction() != title->Action(); ++i)
            PressKey(Qt::Key_Right, {});
        return bar->activeAction() == title->Action();
    };

    // A title of the bar itself acts on Enter.
    bool about = false;
    When([] { return Up(fmAbout); },
         [&] {
             about = true;
             input.Click(fmAbout->btnOK);
         });
    QWidget* typing = QApplication::focusWidget();
    ASSERT_NE(typing, nullptr);
    ASSERT_TRUE(along(fmMain->About));
    PressKey(Qt::Key_Return, "\r");
    EXPECT_TRUE(about);
    // The keyboard is back where it was, not left on the bar.
    korvan::testing::windowsystem::Flush();
    EXPECT_EQ(QApplication::focusWidget(), typing);

    // A menu opens with the down arrow; its item is reached the same way.
    bool help = false;
    When([] { return Up(fmRs232CodeEnglish); },
         [&] {
             help = true;
             input.CloseRequest(fmRs232CodeEnglish);
         });
    ASSERT_TRUE(along(fmMain->Help));
    PressKey(Qt::Key_Down, {});
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < 6 && menu->activeAction() != fmMain->Rs232Code->Action(); ++i)
        PressKey(Qt::Key_Down, {});
    ASSERT_EQ(menu->activeAction(), fmMain->Rs232Code->Action());
    PressKey(Qt::Key_Return, "\r");
    EXPECT_TRUE(help);
    EXPECT_FALSE(fmRs232CodeEnglish->Visible());

    // Alt pressed and let go alone does what F10 does; Escape gives the
    // keyboard back to the control that had it.
    korvan::testing::windowsystem::Flush();
    EXPECT_EQ(QApplication::focusWidget(), typing);
    PressKey(Qt::Key_Alt, {});
    EXPECT_EQ(bar->activeAction(), fmMain->File->Action());
    EXPECT_TRUE(bar->hasFocus());
    PressKey(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(bar->activeAction(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), typing);

    for (TMenuItem* item : {fmMain->File, fmMain->About, fmMain->Help, fmMain->Rs232Code})
        EXPECT_EQ(item->Action()->text().toStdString(), item->Caption());
}

// The store list opens with the keyboard in its rows: two steps down and
// Enter choose slot 3, whose name window stores the typed name there.
TEST_F(KeyboardRoads, APresetListRowChosenWithTheArrowKeysAndEnter) {
    ASSERT_TRUE(ConnectToUnit());
    bool chosen = false, named = false;
    When([] { return Up(fmStorePreset) && HasKeyboard(fmStorePreset->Window()); },
         [&] {
             chosen = true;
             PressKey(Qt::Key_Down, {});
             PressKey(Qt::Key_Down, {});
             // The third row is marked on screen, the second no longer.
             PresetNameList* rows = fmStorePreset->vledPresetName;
             const QImage shot = korvan::testing::Grab(rows);
             EXPECT_FALSE(korvan::testing::SavePng(shot, "preset-list-row-by-keys").empty());
             const int x = rows->ClientWidth() - 20;
             auto face = [&](int row) { return shot.pixel(x, row * PresetNameList::RowHeight + 3); };
             EXPECT_NE(face(3), face(2));
             EXPECT_EQ(face(2), face(4));
             PressKey(Qt::Key_Return, "\r");
         });
    WhenSeen(fmStoreName, [&] {
        named = true;
        Focus(fmStoreName);
        input.Type(fmStoreName->edName, "Keys Three");
        input.Click(fmStoreName->btnOK);
    });
    input.Click(fmMain->bStore);
    EXPECT_TRUE(chosen);
    ASSERT_TRUE(named);
    ASSERT_TRUE(pump.RunUntil([&] { return JobEnded(); }));
    ASSERT_TRUE(unit.IsSlotUsed(3));
    EXPECT_EQ(NameIn(unit.StoredImage(3)), "Keys Three    ");
    EXPECT_EQ(fmMain->lbPstNum->Caption(), "U03");
}

// InA: a click into band 1's frequency, Tab six times along the grid, a
// click on band 5 (into its frequency, or on its band button): only band
// 5 shows the chosen band's green, and the edits Tab passed through look
// like edits never entered (no selection, no caret), also after a page
// switch. Band 5 is the band the faders act on.
TEST_F(KeyboardRoads, TabThroughAPeqGridLeavesOnlyTheChosenBandMarked) {
    ASSERT_TRUE(ConnectToUnit());
    OpenPage("InA");
    auto* grid = Control<TMyPEQType8>("peqPeqInA");
    auto* button = Control<TRzBmpButton>("rzbEq5InA");
    auto check = [&](const std::string& when) {
        SCOPED_TRACE(when);
        const QImage shot = korvan::testing::Grab(grid);
        EXPECT_FALSE(korvan::testing::SavePng(shot, "peq-tab-trail-" + when).empty());
        // The green of the chosen band, edit by edit.
        for (int b = 0; b < grid->ChannelNumber(); ++b)
            for (TEdit* edit : {grid->FrequencyEdit(b), grid->QEdit(b), grid->GainEdit(b)}) {
                const TRect r = edit->BoundsRect();
                int green = 0;
                for (int y = r.Top; y < r.Bottom; ++y)
                    for (int x = r.Left; x < r.Right; ++x) {
                        const QRgb c = shot.pixel(x, y);
                        green += qGreen(c) > 120 && qRed(c) < 80 && qBlue(c) < 80;
                    }
                EXPECT_EQ(green > 0, b == 4) << "band " << b + 1 << " " << edit->Text();
            }
        // Bands 1 and 2 were passed through; bands 3 and 4 hold the same
        // Q and gain texts and were never entered.
        for (int b : {0, 1})
            for (auto edit : {&TPeqBandGrid::QEdit, &TPeqBandGrid::GainEdit}) {
                ASSERT_EQ((grid->*edit)(b)->Text(), (grid->*edit)(b + 2)->Text());
                EXPECT_EQ(korvan::testing::Grab((grid->*edit)(b)),
                          korvan::testing::Grab((grid->*edit)(b + 2)))
                    << "band " << b + 1 << " " << (grid->*edit)(b)->Text();
            }
    };
    const std::pair<const char*, TControl*> clicks[] = {{"frequency", grid->FrequencyEdit(4)},
                                                        {"button", button}};
    for (const auto& [name, band5] : clicks) {
        input.Click(grid->FrequencyEdit(0));
        for (int i = 0; i < 6; ++i)
            input.Key(forms::ControlOfWidget(QApplication::focusWidget()), VK_TAB, 0, "\t");
        input.Click(band5);
        ASSERT_TRUE(Settled());
        EXPECT_TRUE(button->Down()) << name;
        check(std::string(name) + "-clicked");
        OpenPage("InB");
        OpenPage("InA");
        check(std::string(name) + "-after-page-switch");
    }
}

// Gain page: a click into InA's level read-out, Ctrl+A, then Tab twice.
// Once the keyboard has gone on, the read-out holds no selection and
// looks as it did before it was entered, as an entry field does.
TEST_F(KeyboardRoads, AReadOutDropsItsSelectionWhenTheKeyboardLeavesIt) {
    ASSERT_TRUE(ConnectToUnit());
    OpenPage("Gain");
    auto* readOut = Control<TCurvyEdit>("cvdGainBackupInA");
    ASSERT_TRUE(readOut->ReadOnly());
    ASSERT_TRUE(Settled());
    const QImage untouched = korvan::testing::Grab(readOut);

    input.Click(readOut->Edit());
    input.Key(readOut->Edit(), 'A', ssCtrl, "\x01");
    ASSERT_EQ(readOut->Edit()->SelLength(), int(readOut->Text().size()));
    const QImage selected = korvan::testing::Grab(readOut);
    EXPECT_NE(selected, untouched) << "the selection shows";
    for (int i = 0; i < 2; ++i)
        input.Key(forms::ControlOfWidget(QApplication::focusWidget()), VK_TAB, 0, "\t");
    ASSERT_TRUE(Settled());

    ASSERT_FALSE(readOut->Edit()->Focused());
    EXPECT_EQ(readOut->Edit()->SelLength(), 0);
    const QImage left = korvan::testing::Grab(readOut);
    EXPECT_FALSE(korvan::testing::SavePng(selected, "readout-selected").empty());
    EXPECT_FALSE(korvan::testing::SavePng(left, "readout-left").empty());
    EXPECT_EQ(left, untouched);
}

} // namespace
