/*
 * Tests the splash screen component TDovOveruvAvovozIrurid as EditorSplash builds it, against a
 * fresh main form for each test. They cover showing on Loaded and closing just before the main
 * window's own show, the 5 ms fade steps in and out, and closing on a 100 ms timeout. They also
 * check that the chosen form is focused 20 ms after a close, and that forms and image lists freed
 * while referenced are forgotten. Further tests cover the theme calls that store nothing, the
 * style presets, loading version data and the once-only show and hide with their events.
 */
#include "controls/gdip/SplashScreen.h"
#include "SplashTestSupport.h"
#include "controls/gdip/GdipClasses.h"
#include "platform/forms/FormText.h"
#include "platform/forms/LayeredWindow.h"
#include "platform/sys/ProgramVersion.h"
#include "tests/support/gui/GuiHarness.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using korvan::gdip::testing::EditorSplash;

class SplashScreenTest : public korvan::testing::GuiTest {
protected:
    // Each test gets its own main form; EditorSplash takes it as the splash's main form, as
    // MainForm() confirms in the show/hide test.
    std::unique_ptr<TForm> main = std::make_unique<TForm>(nullptr);
};

// Loaded shows the splash in a 622×352 client window at full opacity, and the window stays up
// through 1000 ms of timers. When the main window shows, the splash closes before the main
// window's own OnShow handler runs.
TEST_F(SplashScreenTest, ShowsWhileTheMainWindowLoadsAndClosesWhenItShows) {
    std::vector<std::string> order;
    main->OnShow = [&](TObject* sender) {
        EXPECT_EQ(sender, main.get());
        order.push_back("main shown");
    };
    TDovOveruvAvovozIrurid* s = EditorSplash(main.get());
    s->OnClose = [&](TObject*) { order.push_back("splash closed"); };
    s->Loaded(); // the form finished loading: AutoShow
    ASSERT_TRUE(s->Showing());
    TSplashScreenWindow* w = s->SplashWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ClientWidth(), 622);
    EXPECT_EQ(w->ClientHeight(), 352);
    EXPECT_EQ(w->Opacity(), 255);
    AdvanceTimers(1000); // no close timer: it stays
    EXPECT_TRUE(s->Showing());

    // While the splash is showing, the fill picture is held decoded.
    EXPECT_TRUE(s->Fill()->Picture()->Data().Decoded());

    main->Show();
    EXPECT_FALSE(s->Showing());
    EXPECT_EQ(s->SplashWindow(), nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"splash closed", "main shown"}));
    // Closed, it holds its picture's file but not the decoded pixels.
    EXPECT_FALSE(s->Fill()->Picture()->Data().Decoded());
    EXPECT_FALSE(s->Fill()->Picture()->Bytes().empty());
    EXPECT_EQ(s->Fill()->Picture()->Width(), 620);
    // The main window's own handler is back for later shows.
    main->Hide();
    main->Show();
    // The third entry is only "main shown": the splash does not close again on the later show.
    EXPECT_EQ(order.size(), 3u);
}

// Fade in: the first render goes out at alpha 5 and one step follows at once, giving 25. Each
// further step 5 ms apart adds 20: 25, 45 … 245, then a final step capped at 255. That is 13
// values, plus the first render, for 14 pushes.
TEST_F(SplashScreenTest, FadesInAndOutOnTheTimer) {
    TDovOveruvAvovozIrurid* s = EditorSplash(main.get());
    s->SetDisplayStyle(dsFadeInOut);
    s->SetCloseOnMainFormShow(false);
    s->Show();
    TSplashScreenWindow* w = s->SplashWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Layered());
    // The first render goes out with alpha 5 and the first fade step at
    // once; every further step 5 ms later.
    EXPECT_EQ(korvan::forms::LayeredPushCount(*w), 2);
    std::vector<int> steps{w->Opacity()};
    while (w->Fading()) {
        AdvanceTimers(4);
        // Four milliseconds after a step the opacity has not moved yet.
        EXPECT_EQ(w->Opacity(), steps.back()); // not before its time
        AdvanceTimers(1);
        steps.push_back(w->Opacity());
    }
    std::vector<int> expected;
    for (int v = 25; v < 255; v += 20)
        expected.push_back(v);
    expected.push_back(255);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(korvan::forms::LayeredPushCount(*w), 14); // the render and 13 fade steps

    bool closed = false;
    s->OnClose = [&](TObject*) { closed = true; };
    // Hide raises OnClose and drops the splash's window pointer at once, but the same window
    // object stays visible while it fades.
    s->Hide();
    EXPECT_FALSE(s->Showing());
    EXPECT_TRUE(closed);
    EXPECT_EQ(s->SplashWindow(), nullptr);
    // The window that was shown fades down to 10 and then goes.
    EXPECT_TRUE(w->Visible());
    std::vector<int> down{w->Opacity()};
    while (w->Fading()) {
        AdvanceTimers(5);
        down.push_back(w->Opacity());
    }
    // Fade out from 255 in steps of 20 every 5 ms: 235, 215 … 15, then a final 10, after which the
    // window is hidden.
    std::vector<int> expectedDown;
    for (int v = 235; v > 10; v -= 20)
        expectedDown.push_back(v);
    expectedDown.push_back(10);
    EXPECT_EQ(down, expectedDown);
    EXPECT_FALSE(w->Visible());
}

// The close timer runs 100 ms: at 99 ms the splash still shows, at 100 ms it closes. The main
// window is activated 20 ms after that, not before, even though another form was shown after it.
TEST_F(SplashScreenTest, ClosesOnItsTimerAndFocusesTheMainWindow) {
    TDovOveruvAvovozIrurid* s = EditorSplash(main.get());
    s->SetCloseOnTimeout(true);
    s->SetCloseOnMainFormShow(false);
    s->SetFocusParentForm(true);
    ShowForm(main.get());
    TForm other(nullptr);
    ShowForm(&other);
    s->Show();
    AdvanceTimers(99);
    EXPECT_TRUE(s->Showing());
    AdvanceTimers(1);
    EXPECT_FALSE(s->Showing());
    AdvanceTimers(19);
    // ProcessEvents lets the activation request queued by the timer take effect before Active() is
    // read.
    ProcessEvents();
    EXPECT_FALSE(main->Active());
    AdvanceTimers(1);
    ProcessEvents();
    EXPECT_TRUE(main->Active());
}

// Closing because the main window showed also schedules its focus 20 ms later, after another form
// has taken activation in between.
TEST_F(SplashScreenTest, FocusesTheMainWindowAfterClosingOnItsShow) {
    TDovOveruvAvovozIrurid* s = EditorSplash(main.get());
    s->SetFocusParentForm(true);
    s->Show();
    TForm other(nullptr);
    main->Show();
    EXPECT_FALSE(s->Showing());
    ShowForm(&other);
    EXPECT_FALSE(main->Active());
    AdvanceTimers(20);
    ProcessEvents();
    EXPECT_TRUE(main->Active());
}

// The call 10 ms in replaces the first request; the last 20 ms advance reaches the second call's
// deadline, so the newest form ends up active.
TEST_F(SplashScreenTest, SetFocusToFormActivatesThatForm20msLater) {
    TDovOveruvAvovozIrurid* s = EditorSplash(main.get());
    TForm first(nullptr), second(nullptr), other(nullptr);
    ShowForm(&first);
    ShowForm(&second);
    ShowForm(&other);
    s->SetFocusToForm(&first);
    AdvanceTimers(19);
    ProcessEvents();
    EXPECT_TRUE(other.Active());
    AdvanceTimers(1);
    ProcessEvents();
    EXPECT_TRUE(first.Active());
    // The timer fired once and stopped.
    ShowForm(&other);
    AdvanceTimers(100);
    ProcessEvents();
    EXPECT_TRUE(other.Active());

    // A second call before the timer fires: the newest form wins.
    s->SetFocusToForm(&first);
    AdvanceTimers(10);
    s->SetFocusToForm(&second);
    AdvanceTimers(20);
    ProcessEvents();
    EXPECT_TRUE(second.Active());
}

// The test passes if neither timer run touches the freed form; there is nothing to assert beyond
// that.
TEST_F(SplashScreenTest, AFocusFormThatGoesBeforeItsTimerIsForgotten) {
    TDovOveruvAvovozIrurid* s = EditorSplash(main.get());
    auto gone = std::make_unique<TForm>(nullptr);
    ShowForm(gone.get());
    s->SetFocusToForm(gone.get());
    gone.reset();
    AdvanceTimers(20); // nothing to focus, and nothing freed is touched
    ProcessEvents();
    s->SetFocusToForm(nullptr);
    AdvanceTimers(20);
}

// With no main form given to EditorSplash, SetMainForm supplies one. Freeing that form clears
// MainForm(), so the timeout close and the 20 ms focus step run with no form to focus.
TEST_F(SplashScreenTest, AMainWindowThatGoesIsForgotten) {
    auto owner = std::make_unique<TForm>(nullptr);
    TDovOveruvAvovozIrurid* s = EditorSplash(nullptr);
    s->SetFocusParentForm(true);
    s->SetCloseOnTimeout(true);
    s->SetMainForm(owner.get());
    EXPECT_EQ(s->MainForm(), owner.get());
    owner.reset();
    EXPECT_EQ(s->MainForm(), nullptr);
    s->Show();
    AdvanceTimers(100 + 20);
    EXPECT_FALSE(s->Showing());
    delete s;
}

// The theme ID is the class name. SaveToTheme writes no file, and LoadFromTheme on the missing
// file leaves the texts and the fill opacity as EditorSplash set them.
TEST_F(SplashScreenTest, KeepsNoTheme) {
    TDovOveruvAvovozIrurid* s = EditorSplash(main.get());
    EXPECT_EQ(s->GetThemeID(), "TDovOveruvAvovozIrurid");
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "korvan_splash_theme.ini";
    // The file is removed first so a leftover from an earlier run cannot make the exists check
    // pass or fail wrongly.
    std::filesystem::remove(file);
    s->SaveToTheme(file.string());
    EXPECT_FALSE(std::filesystem::exists(file));
    s->LoadFromTheme(file.string());
    EXPECT_EQ(s->BasicProgramInfo()->ProgramName()->Text(), "KORVAN DSP Processor Editor");
    EXPECT_EQ(s->Fill()->Opacity(), 249);
}

// The image list is a reference the form stores by the list's name; a list
// that goes takes the reference with it.
TEST_F(SplashScreenTest, TheImagesReferenceIsStoredAndForgottenWhenTheListGoes) {
    // The classes are registered before text is read back into components.
    korvan::gdip::RegisterGdipClasses();
    TForm form(nullptr);
    form.SetName("Form1");
    auto* images = new TImageListComponent(&form);
    images->SetName("Images1");
    auto* s = new TDovOveruvAvovozIrurid(&form);
    s->SetName("Splash1");
    s->SetAutoShow(false);
    s->SetImages(images);
    // The reference is written as the list's name, "Images = Images1", not as its contents.
    const std::string text = korvan::forms::WriteComponentText(&form);
    EXPECT_NE(text.find("Images = Images1"), std::string::npos) << text;
    TForm read(nullptr);
    korvan::forms::ReadComponentText(text, &read);
    auto* readSplash = korvan::testing::Find<TDovOveruvAvovozIrurid>(&read, "Splash1");
    ASSERT_NE(readSplash, nullptr);
    // After reading, the reference points at the list created on the read form, not at the
    // original.
    EXPECT_EQ(readSplash->Images(), korvan::testing::Find<TImageListComponent>(&read, "Images1"));

    // Deleting a list owned by the same form clears the splash's reference.
    delete images;
    EXPECT_EQ(s->Images(), nullptr);
    // A list from elsewhere, replaced and then freed, is forgotten as well.
    auto loose = std::make_unique<TImageListComponent>(nullptr);
    s->SetImages(loose.get());
    loose.reset();
    EXPECT_EQ(s->Images(), nullptr);
}

// Every style, the custom one too, starts the fill from a vertical
// gradient; the custom style keeps the fill's colours.
TEST_F(SplashScreenTest, EveryStyleSetsAVerticalGradientAndTheCustomOneKeepsTheColours) {
    // Each pass first sets a radial gradient and a known colour, so every style starts from the
    // same fill.
    TDovOveruvAvovozIrurid* s = EditorSplash(main.get());
    for (TTMSStyle style : {tsCustom, tsOffice2007Luna, tsWindows7}) {
        SCOPED_TRACE(int(style));
        s->Fill()->SetGradientType(gtRadial);
        s->Fill()->SetColor(0x123456);
        s->SetComponentStyle(style);
        EXPECT_EQ(s->Fill()->GradientType(), gtVertical);
        EXPECT_EQ(s->Fill()->Color() == 0x123456, style == tsCustom);
    }
}

TEST_F(SplashScreenTest, WithoutVersionDataTheTextsStayAsStored) {
    TDovOveruvAvovozIrurid* s = EditorSplash(main.get());
    s->BasicProgramInfo()->SetCopyRight("stored");
    s->SetAutoShow(false);
    s->Loaded();
    EXPECT_EQ(s->BasicProgramInfo()->ProgramName()->Text(), "KORVAN DSP Processor Editor");
    EXPECT_EQ(s->BasicProgramInfo()->ProgramVersion()->Text(), "V1.0");
    EXPECT_EQ(s->BasicProgramInfo()->CopyRight(), "stored");
}

// ProgramVersionData holds the declared values for as long as it lives, here one loop pass. Each
// pass builds its own splash and deletes it at the end. The name's OnChange counts only real
// changes: a product name equal to the stored text gives 0. With AutoLoad off, the stored texts
// stay even though data is declared.
TEST_F(SplashScreenTest, LoadsTheProgramsVersionDataWhenAutoLoadIsSet) {
    struct Case {
        bool autoLoad;
        korvan::sys::ProgramVersion data;
        std::string name, version, copyright;
        int nameChanges;
    };
    const Case cases[] = {
        {true, {"Product", "2.3.0.1", "Maker", "(c) Maker"}, "Product", "2.3.0.1", "(c) Maker", 1},
        // A value the program does not give empties its text.
        {true, {"Product", "", "Maker", ""}, "Product", "", "", 1},
        {true, {"KORVAN DSP Processor Editor", "V1.0", "", ""}, "KORVAN DSP Processor Editor", "V1.0", "", 0},
        {false,
         {"Product", "2.3.0.1", "Maker", "(c) Maker"},
         "KORVAN DSP Processor Editor",
         "V1.0",
         "stored",
         0},
    };
    for (const Case& c : cases) {
        const korvan::sys::ProgramVersionData declared(c.data);
        TDovOveruvAvovozIrurid* s = EditorSplash(main.get());
        s->BasicProgramInfo()->SetCopyRight("stored");
        s->BasicProgramInfo()->SetAutoLoad(c.autoLoad);
        int changes = 0;
        s->BasicProgramInfo()->ProgramName()->OnChange = [&](TObject*) { ++changes; };
        s->SetAutoShow(false);
        s->Loaded();
        EXPECT_EQ(s->BasicProgramInfo()->ProgramName()->Text(), c.name) << c.data.ProductName;
        EXPECT_EQ(s->BasicProgramInfo()->ProgramVersion()->Text(), c.version) << c.data.ProductName;
        EXPECT_EQ(s->BasicProgramInfo()->CopyRight(), c.copyright) << c.data.ProductName;
        EXPECT_EQ(changes, c.nameChanges) << c.data.ProductName;
        delete s;
    }
}

// Texts loaded by Loaded are already in place when its automatic show runs, so the screenshot of
// the layered window is taken with the new name.
TEST_F(SplashScreenTest, ShowsTheLoadedTextsWhenItShowsAfterLoading) {
    const korvan::sys::ProgramVersionData declared({"Other Product", "3.0", "", "(c) Other"});
    TDovOveruvAvovozIrurid* s = EditorSplash(main.get());
    s->SetDisplayStyle(dsNormal);
    s->Loaded();
    ASSERT_TRUE(s->Showing());
    EXPECT_EQ(s->BasicProgramInfo()->ProgramName()->Text(), "Other Product");
    const QImage shown = korvan::gdip::testing::LayeredScreenshot(*s->SplashWindow(), "splash_loaded_texts");
    ASSERT_FALSE(shown.isNull());
    s->Hide();
}

// Hide while hidden and Show while showing do nothing. OnBeforeShow runs before Showing() turns
// true, and each show after a hide builds a new window. The event list shows exactly two shows and
// two closes.
TEST_F(SplashScreenTest, ShowAndHideHappenOnceAndRaiseTheirEvents) {
    TDovOveruvAvovozIrurid* s = EditorSplash(main.get());
    std::vector<std::string> events;
    s->OnBeforeShow = [&](TObject* sender) {
        EXPECT_EQ(sender, s);
        EXPECT_FALSE(s->Showing());
        events.push_back("before show");
    };
    s->OnClose = [&](TObject*) { events.push_back("close"); };
    s->Hide(); // hidden: nothing
    s->Show(100, 200);
    TSplashScreenWindow* first = s->SplashWindow();
    s->Show(); // showing: nothing
    EXPECT_EQ(s->SplashWindow(), first);
    EXPECT_EQ(s->MainForm(), main.get());
    s->Hide();
    s->Hide();
    s->Show(); // a new window each time
    EXPECT_NE(s->SplashWindow(), nullptr);
    s->Hide();
    EXPECT_EQ(events, (std::vector<std::string>{"before show", "close", "before show", "close"}));
}

// With CloseOnMainFormShow off, the main window's show leaves the splash up and the window's own
// handler runs on each show.
TEST_F(SplashScreenTest, WithoutCloseOnMainFormShowTheMainWindowKeepsItsHandler) {
    int ownShows = 0;
    main->OnShow = [&](TObject*) { ++ownShows; };
    TDovOveruvAvovozIrurid* s = EditorSplash(main.get());
    s->SetCloseOnMainFormShow(false);
    s->Show();
    main->Show();
    EXPECT_TRUE(s->Showing()) << "the main window's show does not close it";
    EXPECT_EQ(ownShows, 1);
    s->Hide();
    main->Hide();
    main->Show();
    EXPECT_EQ(ownShows, 2);
}

// Deleting the component while it shows raises OnClose, so the window is hidden as part of
// destruction.
TEST_F(SplashScreenTest, DestroyingTheComponentHidesItsWindowFirst) {
    auto* s = EditorSplash(main.get());
    s->Show();
    bool closed = false;
    s->OnClose = [&](TObject*) { closed = true; };
    delete s;
    EXPECT_TRUE(closed);
}

// Renders the showing splash to an image saved as "splash_screen"; only a non-null result is
// checked.
TEST_F(SplashScreenTest, EditorSplashPicture) {
    TDovOveruvAvovozIrurid* s = EditorSplash(main.get());
    s->SetCloseOnMainFormShow(false);
    s->Show();
    EXPECT_FALSE(korvan::gdip::testing::RenderSplash(*s, "splash_screen").isNull());
    s->Hide();
}

} // namespace
