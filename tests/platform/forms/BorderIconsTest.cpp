// A form's border icons: streamed as a set like any published property,
// mapped to the buttons of the window's title bar by border style, and
// deciding what the window system's close request does.

#include "platform/forms/FormText.h"
#include "platform/forms/StdCtrls.h"
#include "tests/support/gui/GuiHarness.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using korvan::testing::GuiTest;
using korvan::testing::RunModal;

class BorderIconsTest : public GuiTest {
protected:
    // The window manager's close request (close box, close key) on the
    // form's window.
    void RequestClose(TCustomForm& form) {
        input.CloseRequest(&form);
        ProcessEvents();
    }
};

TEST_F(BorderIconsTest, StoredAsASetAndReadBack) {
    TForm form(nullptr);
    form.SetName("fmIcons");
    // The default set is not written.
    EXPECT_EQ(form.BorderIcons(), DefaultBorderIcons);
    EXPECT_EQ(korvan::forms::WriteComponentText(&form).find("BorderIcons"), std::string::npos);

    struct Case {
        TBorderIcons icons;
        const char* text;
    };
    const Case cases[] = {
        {0, "BorderIcons = []"},
        {biSystemMenu | biMinimize, "BorderIcons = [biSystemMenu, biMinimize]"},
        {biSystemMenu | biHelp, "BorderIcons = [biSystemMenu, biHelp]"},
    };
    for (const Case& c : cases) {
        form.SetBorderIcons(c.icons);
        const std::string text = korvan::forms::WriteComponentText(&form);
        EXPECT_NE(text.find(c.text), std::string::npos) << text;
        TForm read(nullptr);
        korvan::forms::ReadComponentText(text, &read);
        EXPECT_EQ(read.BorderIcons(), c.icons) << c.text;
    }
}

TEST_F(BorderIconsTest, TheTitleBarCarriesTheButtonsTheIconsAndBorderAllow) {
    constexpr auto Close = Qt::WindowCloseButtonHint, Min = Qt::WindowMinimizeButtonHint,
                   Max = Qt::WindowMaximizeButtonHint, Help = Qt::WindowContextHelpButtonHint;
    const Qt::WindowFlags buttons = Close | Min | Max | Help;
    struct Case {
        TFormBorderStyle style;
        TBorderIcons icons;
        Qt::WindowFlags want;
    };
    const Case cases[] = {
        {bsSizeable, DefaultBorderIcons, Close | Min | Max},
        {bsSingle, biSystemMenu | biMinimize, Close | Min},
        {bsSizeable, biMinimize | biMaximize, {}}, // no system menu: no buttons at all
        {bsSingle, 0, {}},
        {bsDialog, 0, {}},
        {bsDialog, DefaultBorderIcons, Close}, // a dialog border has no minimise or maximise
        {bsDialog, biSystemMenu | biHelp, Close | Help},
        {bsSingle, biSystemMenu | biMaximize | biHelp, Close | Max}, // help only without min and max
        {bsSingle, biSystemMenu | biHelp, Close | Help},
        {bsToolWindow, DefaultBorderIcons, Close},
    };
    for (const Case& c : cases) {
        TForm form(nullptr);
        form.SetBorderStyle(c.style);
        form.SetBorderIcons(c.icons);
        const Qt::WindowFlags flags = form.Window()->windowFlags();
        EXPECT_EQ(flags & buttons, c.want) << c.style << "/" << c.icons;
        EXPECT_TRUE(flags & Qt::WindowTitleHint) << c.style << "/" << c.icons;
    }
    // A shown window keeps showing when its icons change.
    TForm shown(nullptr);
    shown.SetBorderStyle(bsDialog);
    ShowForm(&shown);
    shown.SetBorderIcons(0);
    EXPECT_TRUE(shown.Window()->isVisible());
    EXPECT_FALSE(shown.Window()->windowFlags() & Close);
}

TEST_F(BorderIconsTest, ACloseRequestEndsTheWindowAsItsHandlerOrCloseBoxSays) {
    struct Case {
        const char* what;
        TBorderIcons icons;
        bool handler;
        bool enabled;
        bool closes;
    };
    const Case cases[] = {
        {"a close box closes", DefaultBorderIcons, false, true, true},
        {"no close box and no handler: refused", 0, false, true, false},
        {"the handler decides, close box or not", 0, true, true, true},
        // A disabled window takes no input: nothing is asked or run.
        {"disabled, with a close box: refused", DefaultBorderIcons, false, false, false},
        {"disabled, with a handler: refused, the handler not asked", 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TForm form(nullptr);
        form.SetBorderIcons(c.icons);
        form.SetEnabled(c.enabled);
        int handled = 0;
        if (c.handler)
            form.OnCloseRequest = [&](TObject*) {
                ++handled;
                form.Close();
            };
        // Modeless.
        ShowForm(&form);
        RequestClose(form);
        EXPECT_EQ(form.Visible(), !c.closes);
        // Modal: a refused request leaves the loop running.
        form.Hide();
        bool refused = false;
        const int result = RunModal(&form, [&] {
            RequestClose(form);
            refused = form.ModalResult() == mrNone;
            if (refused)
                form.SetModalResult(mrOk);
        });
        EXPECT_EQ(refused, !c.closes);
        EXPECT_EQ(result, c.closes ? mrCancel : mrOk);
        EXPECT_EQ(handled, c.handler && c.enabled ? 2 : 0);
    }
}

} // namespace
