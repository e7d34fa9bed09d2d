// The secondary windows' looks: every bitmap button has its up, hot and
// down faces, every window its background and every message box its icon,
// and the two diagnostic windows their font, scroll bar and line height.
// Each dialog is read as built and its picture written for a look.

#include "controls/panels/BmpButton.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"
#include "tests/support/gui/GuiHarness.h"
#include "tests/ui/dialogs/RecordingHost.h"
#include "ui/dialogs/FExit.h"
#include "ui/dialogs/FFactory.h"
#include "ui/dialogs/FHidData.h"
#include "ui/dialogs/FInformation.h"
#include "ui/dialogs/FLockPassWord.h"
#include "ui/dialogs/FLockSetup.h"
#include "ui/dialogs/FMemo.h"
#include "ui/dialogs/FNetWorkScan.h"
#include "ui/dialogs/FNetworkSetup.h"
#include "ui/dialogs/FPeqRst.h"
#include "ui/dialogs/FTest.h"

#include <QColor>
#include <QImage>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace korvan;
using namespace korvan::test;

namespace {

// The three checks a listed control can get; each value picks one branch of the switch in
// EveryDialogHasItsPicturesControlByControl and nothing else.
enum class Look {
    Button,     // a bitmap button with its three faces, stretched to it
    Background, // a stretched picture under every other control
    Icon,       // a see-through picture of 73 x 65
};

// One control of a dialog, found by its component name; when bounds is set, the control's
// BoundsRect must equal it exactly.
struct Expected {
    const char* control;
    Look look;
    // Where the control stands on its parent, when that is fixed.
    std::optional<TRect> bounds = std::nullopt;
};

// The name tags the trace and the saved picture files; make builds a fresh dialog over the given
// host, so each case can be built, checked and dropped before the next.
struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<TForm>(RecordingHost&)> make;
    std::vector<Expected> controls;
};

// Puts every dialog type behind the one factory signature the table needs; nothing is built until
// a test calls the function.
template <class Dialog> std::function<std::unique_ptr<TForm>(RecordingHost&)> Make() {
    return [](RecordingHost& host) { return std::make_unique<Dialog>(nullptr, host); };
}

// Turns a width and height into TRect's right and bottom edges, e.g. At(116, 126, 97, 30) gives
// the rectangle from (116, 126) to (213, 156).
TRect At(int left, int top, int width, int height) {
    return TRect(left, top, left + width, top + height);
}

// Built once on first use and shared by three tests; the order here is the order the dialogs are
// checked and pictured in.
const std::vector<DialogCase>& Dialogs() {
    static const std::vector<DialogCase> cases = {
        {"lock-setup",
         Make<TfmLockSetup>(),
         {{"imBase", Look::Background}, {"btnOK", Look::Button}, {"btnExit", Look::Button}}},
        {"unlock",
         Make<TfmLockPassWord>(),
         {{"imBase", Look::Background}, {"btnOK", Look::Button}, {"bnCancel", Look::Button}}},
        {"scan",
         Make<TfmNetwork>(),
         {{"imBase", Look::Background},
          {"btnOK", Look::Button},
          {"btnId", Look::Button},
          {"btnExit", Look::Button}}},
        {"id-and-address",
         Make<TfmNetworkSetup>(),
         {{"Image1", Look::Background}, {"bnSet", Look::Button}, {"bnExit", Look::Button}}},
        {"information",
         Make<TfmInformation>(),
         {{"imBase", Look::Background},
          {"Image1", Look::Icon},
          {"btnOK", Look::Button, At(116, 126, 97, 30)}}},
        {"exit",
         Make<TfmExit>(),
         {{"imBase", Look::Background},
          {"Image1", Look::Icon},
          {"btnOK", Look::Button, At(38, 126, 80, 30)},
          {"btnCancel", Look::Button, At(146, 126, 80, 30)}}},
        {"factory",
         Make<TfmFactory>(),
         {{"imBase", Look::Background},
          {"Image1", Look::Icon},
          {"btnOK", Look::Button, At(70, 126, 90, 30)},
          {"bnCancel", Look::Button, At(200, 126, 90, 30)}}},
        {"eq-reset",
         Make<TfmPeqRst>(),
         {{"imBase", Look::Background},
          {"btnOK", Look::Button, At(46, 130, 80, 30)},
          {"btnCancel", Look::Button, At(146, 130, 80, 30)}}},
        {"test-signal",
         Make<TfmTest>(),
         {{"imBase", Look::Background, At(0, 0, 281, 209)}, {"bnExit", Look::Button, At(88, 160, 97, 32)}}},
    };
    return cases;
}

// Holds at most one dialog at a time in dialog.
class DialogLooksTest : public korvan::testing::GuiTest {
protected:
    // An ASSERT that fails inside a loop leaves the last dialog in place; releasing it here,
    // before the harness tears down, means it never outlives the GUI it was built on.
    void TearDown() override {
        dialog.reset();
        GuiTest::TearDown();
    }
    // The host gets its English texts before the dialog is made, so whatever texts the dialog
    // takes from the host while it is built are the English ones.
    void Build(const DialogCase& c) {
        host.UseEnglishTexts();
        dialog = c.make(host);
    }
    // A name that is missing, or names a control of another type, records a failure here and gives
    // null; callers then skip the control or stop the case.
    template <class T> T* Named(const char* name) {
        auto* found = dynamic_cast<T*>(dialog->FindComponent(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    RecordingHost host;
    std::unique_ptr<TForm> dialog;
};

// Two faces count as different only when their images differ, so one bitmap loaded into several
// faces fails.
bool Distinct(const TBitmap& a, const TBitmap& b) {
    return a.Image() != b.Image();
}

TEST_F(DialogLooksTest, EveryDialogHasItsPicturesControlByControl) {
    for (const DialogCase& c : Dialogs()) {
        SCOPED_TRACE(c.name);
        Build(c);
        for (const Expected& e : c.controls) {
            SCOPED_TRACE(e.control);
            auto* control = Named<TControl>(e.control);
            // The missing name has already failed in Named; the rest of this dialog's controls are
            // still checked.
            if (control == nullptr)
                continue;
            if (e.bounds) {
                EXPECT_EQ(control->BoundsRect(), *e.bounds);
            }
            switch (e.look) {
            case Look::Button: {
                auto* button = dynamic_cast<TRzBmpButton*>(control);
                ASSERT_NE(button, nullptr);
                const TRzButtonBitmaps& faces = *button->Bitmaps();
                EXPECT_FALSE(faces.Up()->Empty());
                EXPECT_FALSE(faces.Hot()->Empty());
                EXPECT_FALSE(faces.Down()->Empty());
                // Three looks, not one picture thrice.
                EXPECT_TRUE(Distinct(*faces.Up(), *faces.Hot()));
                EXPECT_TRUE(Distinct(*faces.Up(), *faces.Down()));
                // Stretched to the button, so the face fills whatever size the bounds give it.
                EXPECT_EQ(button->ButtonSize(), bszStretchToButton);
                // With the focus frame off, a focused button draws as an unfocused one, which
                // NoButtonDrawsAFocusFrameAcrossItsCaption checks on screen.
                EXPECT_FALSE(button->ShowFocus());
                break;
            }
            case Look::Background: {
                auto* image = dynamic_cast<TImage*>(control);
                ASSERT_NE(image, nullptr);
                EXPECT_FALSE(image->Picture().Bitmap().Empty());
                EXPECT_TRUE(image->Stretch());
                // A background given fixed bounds, as the test signal window's is, need not fill
                // its window; any other must be client-aligned.
                if (!e.bounds) {
                    EXPECT_EQ(image->Align(), alClient);
                }
                // Created first, so every other control stands over it.
                EXPECT_EQ(dialog->Controls(0), control);
                break;
            }
            case Look::Icon: {
                auto* image = dynamic_cast<TImage*>(control);
                ASSERT_NE(image, nullptr);
                EXPECT_FALSE(image->Picture().Bitmap().Empty());
                EXPECT_TRUE(image->Picture().Bitmap().Transparent());
                EXPECT_EQ(image->Width(), 73);
                EXPECT_EQ(image->Height(), 65);
                break;
            }
            }
        }
        // Dropped before the next case, so only one dialog exists at a time.
        dialog.reset();
    }
}

// A focused button looks as it does without the focus: no dotted frame
// cuts through its caption.
TEST_F(DialogLooksTest, NoButtonDrawsAFocusFrameAcrossItsCaption) {
    for (const DialogCase& c : Dialogs()) {
        SCOPED_TRACE(c.name);
        Build(c);
        ShowForm(dialog.get());
        for (const Expected& e : c.controls) {
            if (e.look != Look::Button)
                continue;
            SCOPED_TRACE(e.control);
            auto* button = Named<TRzBmpButton>(e.control);
            ASSERT_NE(button, nullptr);
            // The helper must report that giving this button the focus leaves its picture as it
            // was.
            EXPECT_TRUE(korvan::testing::FocusLeavesPictureAsItWas(button));
        }
        korvan::testing::SavePng(korvan::testing::Grab(dialog.get()), std::string("focused-") + c.name);
        dialog.reset();
    }
}

TEST_F(DialogLooksTest, TheMessageLabelsStandBesideTheIcon) {
    struct Case {
        std::function<std::unique_ptr<TForm>(RecordingHost&)> make;
        const char* label;
        TRect bounds;
    };
    // The three message boxes with an icon; each label's rectangle is measured on GroupBox1, not
    // on the window.
    for (const Case& c : {Case{Make<TfmInformation>(), "lbMessage", At(78, 14, 206, 76)},
                          Case{Make<TfmExit>(), "lbExit", At(66, 44, 150, 20)},
                          Case{Make<TfmFactory>(), "lbMessage", At(70, 42, 243, 20)}}) {
        dialog = c.make(host);
        auto* label = Named<TLabel>(c.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->BoundsRect(), c.bounds) << c.label;
        // The parent check makes the bounds above mean a place on the group beside the icon.
        EXPECT_EQ(label->Parent(), dialog->FindComponent("GroupBox1")) << c.label;
        dialog.reset();
    }
}

// The ID and address dialog's labels stand on its grey groups: around their
// text they show the group's colour, no lighter box of their own.
TEST_F(DialogLooksTest, LabelsOnAGroupShowTheGroupsColourAroundTheirText) {
    host.UseEnglishTexts();
    TfmNetworkSetup setup(nullptr, host);
    ShowForm(&setup);
    ProcessEvents();
    const QImage picture = korvan::testing::Grab(&setup);
    korvan::testing::SavePng(picture.scaled(picture.width() * 3, picture.height() * 3),
                             "dialog-id-and-address-labels");
    for (const char* name : {"lbMessage", "Label1", "Label2", "Label3"}) {
        SCOPED_TRACE(name);
        auto* label = dynamic_cast<TLabel*>(setup.FindComponent(name));
        ASSERT_NE(label, nullptr);
        ASSERT_FALSE(label->Caption().empty());
        // All three bytes of 0xD8D8D8 are equal, so this grey reads the same whatever byte order
        // TColor keeps, and matches the QColor exactly.
        const QColor groupColour(0xD8, 0xD8, 0xD8);
        ASSERT_EQ(dynamic_cast<TControl*>(label->Parent())->Color(), TColor(0xD8D8D8));
        // The label's offset in the grabbed picture is its screen origin minus the form's client
        // origin, e.g. a label at (130, 90) on a form whose client starts at (100, 60) is read
        // from pixel (30, 30) on.
        const TPoint at = label->ClientToScreen(TPoint{0, 0});
        const TPoint origin = setup.ClientToScreen(TPoint{0, 0});
        int group = 0, lighter = 0;
        for (int y = 0; y < label->Height(); ++y)
            for (int x = 0; x < label->Width(); ++x) {
                const QColor p = picture.pixelColor(at.X - origin.X + x, at.Y - origin.Y + y);
                group += p == groupColour ? 1 : 0;
                lighter += p.lightness() > groupColour.lightness() ? 1 : 0;
            }
        // No pixel may be lighter than the group, and more than half must be exactly its grey: a
        // 100 by 13 label needs more than 650 such pixels, leaving the rest for the text.
        EXPECT_EQ(lighter, 0);
        EXPECT_GT(group, label->Width() * label->Height() / 2);
    }
    setup.Hide();
}

TEST_F(DialogLooksTest, TheDiagnosticWindowsKeepTheirFontsScrollBarAndLineHeight) {
    {
        TfmMemo memo(nullptr, host);
        EXPECT_EQ(memo.Font().Name(), "Tahoma");
        // A negative height gives the character height in pixels, so -11 is 11-pixel characters
        // whatever the screen's DPI.
        EXPECT_EQ(memo.Font().Height(), -11);
        // The memo follows its window's font.
        EXPECT_EQ(memo.Memo->Font().Name(), "Tahoma");
        EXPECT_EQ(memo.Memo->ScrollBars(), ssVertical);
    }
    TfmHidData monitor(nullptr, host);
    EXPECT_EQ(monitor.Font().Name(), "MS Sans Serif");
    EXPECT_EQ(monitor.Font().Height(), -11);
    // Each line of the frame monitor is 13 pixels high.
    EXPECT_EQ(monitor.hbHidData->ItemHeight(), 13);
}

// The pixel at (x, y) of a picture.
QColor PixelAt(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

TEST_F(DialogLooksTest, PicturesOfEveryDialog) {
    for (const DialogCase& c : Dialogs()) {
        SCOPED_TRACE(c.name);
        Build(c);
        ShowForm(dialog.get());
        ProcessEvents();
        const QImage picture = korvan::testing::Grab(dialog.get());
        korvan::testing::SavePng(picture, std::string("dialog-") + c.name);
        // The background shows in the window's top-left corner, not the
        // plain window colour.
        const QColor corner = PixelAt(picture, 2, 2);
        // The plain window colour is a grey with equal red and blue, so blue above red shows the
        // background picture was drawn there.
        EXPECT_GT(corner.blue(), corner.red()) << "the light blue-grey background";
        // Every button's face is drawn: its middle is the face's light grey.
        for (const Expected& e : c.controls) {
            if (e.look != Look::Button)
                continue;
            auto* button = Named<TRzBmpButton>(e.control);
            ASSERT_NE(button, nullptr);
            const QImage face = korvan::testing::Grab(button);
            // Four pixels in from the left keeps the sample off the face's edge; lightness runs
            // from 0 to 255, so above 180 is a light face, not an undrawn dark one.
            const QColor middle = face.pixelColor(4, face.height() / 2);
            EXPECT_GT(middle.lightness(), 180) << e.control;
        }
        dialog->Hide();
        dialog.reset();
    }
    // The two diagnostic windows are only pictured; the frame monitor first gets three sample
    // lines so its list is not empty in the picture.
    for (bool monitor : {false, true}) {
        std::unique_ptr<TForm> window;
        if (monitor) {
            auto frames = std::make_unique<TfmHidData>(nullptr, host);
            ShowForm(frames.get());
            for (const char* line : {"USB W 00  55 01 02 AA ", "USB R 00  55 01 02 AA ", "COM W 55 01 12 "})
                frames->AddLine(line);
            window = std::move(frames);
        } else {
            window = std::make_unique<TfmMemo>(nullptr, host);
        }
        ShowForm(window.get());
        ProcessEvents();
        korvan::testing::SavePng(korvan::testing::Grab(window.get()),
                                 monitor ? "dialog-frame-monitor" : "dialog-message-list");
        // Hidden before the window is destroyed at the end of the pass.
        window->Hide();
    }
}

} // namespace
