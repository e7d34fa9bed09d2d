// The editor on a desktop: a virtual X server, a real window manager (three
// of them, that hand the keyboard of a blocked window on differently), the
// program as built, talking to the simulated unit on 127.0.0.1, and the
// user's clicks and keys put into the server as a mouse and a keyboard
// would. The user picks a row of the Store list, starts typing a name and
// goes to the main window the list blocks; whichever way they come back,
// the name window is on top of its list again with the keyboard and what
// was typed, and the name finished then is the one the unit stores.

#include "tests/app/EditorOnDesktop.h"
#include "tests/app/EditorPlaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace korvan::test;
using namespace std::chrono_literals;

namespace {

constexpr int Slot = 5;
constexpr std::uint8_t ChannelNameCode = 0x3D;

class DesktopWindowsTest : public EditorOnDesktop {
protected:
    // Store, then row U05: the name window up with the keyboard.
    void OpenNameWindow() {
        desktop->Click(main, StoreButtonX, StoreButtonY);
        ASSERT_TRUE(Eventually([&] { return HasKeyboard(desktop->Window("Store Preset")); }));
        list = desktop->Place(desktop->Window("Store Preset"));
        desktop->Click(list, RowFiveX, RowFiveY);
        ASSERT_TRUE(Settles([&] { return HasKeyboard(desktop->Window("Name")); }));
        name = desktop->Place(desktop->Window("Name"));
    }

    // The name window is on top of the list, the list on top of the main
    // window, and the name window has the keyboard.
    void ExpectAsLeft() {
        EXPECT_TRUE(Settles([&] { return HasKeyboard(name.id); }))
            << "the keyboard is with " << desktop->Focus() << ", the name window is " << name.id;
        EXPECT_TRUE(desktop->Above(name.id, list.id)) << Stacking();
        EXPECT_TRUE(desktop->Above(list.id, main.id)) << Stacking();
    }
    std::string Stacking() const {
        std::ostringstream text;
        text << "name above list: " << desktop->Above(name.id, list.id)
             << ", list above main: " << desktop->Above(list.id, main.id)
             << ", name above main: " << desktop->Above(name.id, main.id) << ", the keyboard is with "
             << desktop->Focus() << " (name " << name.id << ", list " << list.id << ", main " << main.id
             << ")";
        return text.str();
    }

    // The rest of the name typed straight after what was typed before, as
    // a user goes on, then Return: the unit stores the whole name in the
    // slot (a text that came back selected would lose what was typed), and
    // the main window has the keyboard once the windows have gone.
    // The row a user picks with the keyboard is the one the list had.
    static constexpr int AnySlot = 0;
    void FinishName(const std::string& typed, const std::string& rest, int slot = Slot) {
        CaughtUp(); // the name window has heard that it has the keyboard
        desktop->Type(rest);
        desktop->Key("Return");
        std::string stored = typed + rest;
        stored.resize(14, ' ');
        const auto holds = [&] {
            for (int s = slot == AnySlot ? 1 : slot; s <= (slot == AnySlot ? SimUnit::PresetSlots : slot);
                 ++s)
                if (StoredName(s) == stored)
                    return true;
            return false;
        };
        EXPECT_TRUE(Eventually(holds))
            << "slot " << slot << " holds \"" << StoredName(slot) << "\"" << Requests();
        EXPECT_TRUE(
            Eventually([&] { return desktop->Window("Name") == 0 && desktop->Window("Store Preset") == 0; }));
        EXPECT_TRUE(Settles([&] { return HasKeyboard(main.id); }))
            << "after the store the keyboard is with " << desktop->Focus() << " (\""
            << desktop->Title(desktop->Focus()) << "\"), the main window is " << main.id << OnScreen();
        EXPECT_TRUE(Settles([&] { return OnlyMainWindowUp(); }))
            << "after the store a window stays up" << OnScreen();
        EXPECT_TRUE(KeysActInMainWindow()) << "after the store F10 and Down drop no menu down";
    }
    // The program's windows that the server shows.
    std::string OnScreen() const {
        std::string text = "; the program shows:";
        for (const std::string& title : desktop->VisibleTitles("korvan-editor"))
            text += " \"" + title + "\"";
        return text;
    }
    std::string Requests() const {
        std::ostringstream text;
        text << "\nthe unit received:";
        for (const UnitRequest& r : unit.Received())
            if (r.code != LevelPoll) {
                text << " " << std::hex << int(r.code);
                if (r.code == 0x21 || r.code == 0x26)
                    for (auto b : r.payload)
                        text << "." << int(b);
            }
        return text.str();
    }
    std::string StoredName(int slot) const {
        const Bytes image = unit.StoredImage(std::max(slot, 1));
        return std::string(image.begin() + sim_image::PresetName,
                           image.begin() + sim_image::PresetName + sim_image::NameLength);
    }
    // How long a minimise of a modal window alone is waited for: xfwm4
    // and icewm keep such a window up.
    std::chrono::milliseconds ManagerMinimisesAlone() const {
        const std::string manager = GetParam();
        return manager == "xfwm4" || manager == "icewm" ? std::chrono::milliseconds(1000) : StepBound;
    }
    // The window switcher as a hand works it: Alt held down, Tab, and Alt
    // let go a moment later.
    void Switch() const { desktop->Xdo({"keydown", "alt", "key", "Tab", "sleep", "0.7", "keyup", "alt"}); }

    Geometry list, name;
};

TEST_P(DesktopWindowsTest, TheNameWindowComesBackWithTheKeyboardAndTheTypedNameWhicheverWayTheUserReturns) {
    // Another program on the desktop, to go to and come back from.
    ChildProcess other({"/usr/bin/xmessage", "-title", "Other", "another program"}, desktop->Environment({}),
                       scratch.Path() / "other.log");
    ASSERT_TRUE(Eventually([&] { return desktop->Window("Other") != 0; }));
    const std::string mainId = std::to_string(main.id);
    const auto toOther = [&] {
        desktop->Xdo({"windowactivate", std::to_string(desktop->Window("Other"))});
        EXPECT_TRUE(Settles([&] { return HasKeyboard(desktop->Window("Other")); }));
        desktop->Type("zz"); // typed into the other program
    };
    const std::vector<std::pair<std::string, std::function<void()>>> roads{
        {"click on the main window", [&] { desktop->Click(main, FreeMainX, FreeMainY); }},
        {"click on its menu bar", [&] { desktop->Click(main, MenuBarX, MenuBarY); }},
        {"click on its title bar", [&] { desktop->Click(main, main.width / 2, TitleBarY); }},
        {"the main window activated by the window manager",
         [&] {
             desktop->Xdo({"windowactivate", mainId});
         }},
        {"the keyboard put on the main window",
         [&] {
             desktop->Xdo({"windowfocus", mainId});
         }},
        {"a click on the list's title bar", [&] { desktop->Click(list, list.width / 2, TitleBarY); }},
        {"a click on the list's title", [&] { desktop->Click(list, ListTitleX, ListTitleY); }},
        {"a click on the list's Cancel", [&] { desktop->Click(list, ListCancelX, ListCancelY); }},
        {"the name window minimised, then back to the main window",
         [&] {
             desktop->Xdo({"windowminimize", std::to_string(name.id)});
             // xfwm4 keeps a modal window up, with its owner.
             Eventually([&] { return desktop->Window("Name") == 0; }, ManagerMinimisesAlone());
             // Some managers take the family along: then the main window
             // comes back from the task bar.
             if (desktop->Window(MainTitle) != 0)
                 desktop->Click(main, FreeMainX, FreeMainY);
             else
                 desktop->Xdo({"windowactivate", mainId});
         }},
        {"the main window minimised and restored from the task bar",
         [&] {
             desktop->Xdo({"windowminimize", mainId});
             EXPECT_TRUE(Eventually([&] { return desktop->Window("Name") == 0; }));
             desktop->Xdo({"windowactivate", mainId});
         }},
        {"another program, then back to the name window",
         [&] {
             toOther();
             desktop->Xdo({"windowactivate", std::to_string(name.id)});
         }},
        {"another program, then a click on the main window",
         [&] {
             toOther();
             desktop->Click(main, FreeMainX, FreeMainY);
         }},
        {"another program, then the window switcher back",
         [&] {
             toOther();
             Switch();
         }},
        {"link broken and the unit read again",
         [&] {
             transport.HangUp();
             long scan = 0;
             ASSERT_TRUE(Eventually([&] { return HasKeyboard(scan = desktop->Window("Connect")); }));
             // Its buttons come on once the report is up: the user clicks
             // the scan button again until a scan starts.
             const std::size_t before = unit.ReceivedCount();
             ASSERT_TRUE(Eventually(
                 [&] {
                     // Gone: the scan ran (a click then would land on the
                     // windows beneath).
                     if (unit.ReceivedCount() > before || desktop->Window("Connect") == 0)
                         return true;
                     desktop->Click(desktop->Place(scan), ScanButtonX, ScanButtonY);
                     return Eventually([&] { return unit.ReceivedCount() > before; }, 3s);
                 },
                 StepBound));
             // The user goes on once the unit has been read: the level
             // poll runs again.
             const auto polledAgain = [&] {
                 const std::vector<UnitRequest> received = unit.Received();
                 return std::any_of(received.begin() + std::ptrdiff_t(std::min(before, received.size())),
                                    received.end(), [](const UnitRequest& r) { return r.code == LevelPoll; });
             };
             ASSERT_TRUE(Eventually([&] { return desktop->Window("Connect") == 0 && polledAgain(); }, 60s));
         }},
    };
    int n = 0;
    for (const auto& [how, road] : roads) {
        SCOPED_TRACE(how);
        OpenNameWindow();
        if (HasFailure())
            return;
        desktop->Type("Half");
        CaughtUp();
        road();
        ExpectAsLeft();
        FinishName("Half", " Back " + std::to_string(++n));
        if (HasFailure())
            return;
    }
}

// The window switcher, Alt held as a hand holds it, goes where the manager
// takes it: the windows of the family stay above their owners, and the
// name goes on where it was left.
TEST_P(DesktopWindowsTest, AWindowSwitcherLeavesNoWindowOfTheFamilyBelowItsOwner) {
    OpenNameWindow();
    ASSERT_FALSE(HasFailure());
    desktop->Type("Half");
    CaughtUp();
    Switch();
    CaughtUp();
    EXPECT_TRUE(Settles([&] { return desktop->Above(name.id, list.id) && desktop->Above(list.id, main.id); }))
        << Stacking();
    EXPECT_TRUE(Settles([&] { return HasKeyboard(name.id); })) << Stacking();
    FinishName("Half", " Back");
}

// Down and Return in the Store list pick a row as a click does: the name
// window comes up above the list with the keyboard, wherever the pointer
// rests.
TEST_P(DesktopWindowsTest, ARowPickedWithTheKeyboardOpensTheNameWindowWithTheKeyboard) {
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE("pick " + std::to_string(attempt));
        desktop->Click(main, StoreButtonX, StoreButtonY); // the pointer stays on the button
        ASSERT_TRUE(Eventually([&] { return HasKeyboard(desktop->Window("Store Preset")); }));
        list = desktop->Place(desktop->Window("Store Preset"));
        CaughtUp();
        desktop->Key("Down");
        desktop->Key("Return");
        ASSERT_TRUE(Settles([&] { return HasKeyboard(desktop->Window("Name")); }))
            << "the keyboard is with " << desktop->Focus();
        name = desktop->Place(desktop->Window("Name"));
        EXPECT_TRUE(desktop->Above(name.id, list.id));
        FinishName("", "Keys " + std::to_string(attempt), AnySlot);
        if (HasFailure())
            return;
    }
}

// The exit box the first click of a session on the close box opens has the
// keyboard.
TEST_P(DesktopWindowsTest, TheFirstExitBoxOfASessionHasTheKeyboard) {
    desktop->Click(main, main.width - CloseBoxFromRight, TitleBarY);
    ASSERT_TRUE(Settles([&] { return HasKeyboard(desktop->Window("Information")); }))
        << "the keyboard is with " << desktop->Focus();
    desktop->Key("Escape");
    EXPECT_TRUE(Eventually([&] { return desktop->Window("Information") == 0; }));
    EXPECT_TRUE(Settles([&] { return HasKeyboard(main.id); }));
}

// A modal box minimised on its own comes back, with the keyboard, on a
// click on the window it blocks, its title bar included.
TEST_P(DesktopWindowsTest, AMinimisedModalBoxComesBackOnAClickOnTheWindowItBlocks) {
    for (const int y : {TitleBarY, FreeMainY}) {
        SCOPED_TRACE(y < 0 ? "title bar" : "client area");
        desktop->Click(main, AboutMenuX, MenuBarY);
        long box = 0;
        ASSERT_TRUE(Settles([&] { return HasKeyboard(box = desktop->Window("About")); }))
            << "the keyboard is with " << desktop->Focus();
        desktop->Xdo({"windowminimize", std::to_string(box)});
        Eventually([&] { return desktop->Window("About") == 0; }, ManagerMinimisesAlone());
        CaughtUp(); // the user's hand goes to the main window
        // Some managers take the family along: then the main window comes
        // back from the task bar.
        if (desktop->Window(MainTitle) != 0)
            desktop->Click(main, y < 0 ? main.width / 2 : FreeMainX, y);
        else
            desktop->Xdo({"windowactivate", std::to_string(main.id)});
        EXPECT_TRUE(Settles([&] { return HasKeyboard(desktop->Window("About")); }))
            << "the keyboard is with " << desktop->Focus();
        EXPECT_TRUE(desktop->Above(desktop->Window("About"), main.id));
        CaughtUp();
        // Closed with Escape. (jwm was seen to take the keyboard from every
        // window for a moment half a second after such a restore at times,
        // so that a key pressed then reaches none: the key is pressed
        // again while the box stays.)
        ASSERT_TRUE(Eventually([&] {
            if (desktop->Window("About") == 0)
                return true;
            desktop->Key("Escape");
            return Eventually([&] { return desktop->Window("About") == 0; }, 1s);
        }));
    }
}

// The channel name window keeps what was typed when the program comes
// back from another one.
TEST_P(DesktopWindowsTest, TheChannelNameWindowKeepsTheTypedNameWhenTheProgramComesBack) {
    ChildProcess other({"/usr/bin/xmessage", "-title", "Other", "another program"}, desktop->Environment({}),
                       scratch.Path() / "other.log");
    ASSERT_TRUE(Eventually([&] { return desktop->Window("Other") != 0; }));
    desktop->Click(main, MatrixX, MatrixY);
    CaughtUp();
    desktop->Click(main, ChannelNameX, ChannelNameY);
    long window = 0;
    ASSERT_TRUE(Settles([&] { return HasKeyboard(window = desktop->Window("Channel Name")); }))
        << "the keyboard is with " << desktop->Focus();
    desktop->Type("Pad");
    CaughtUp();
    desktop->Xdo({"windowactivate", std::to_string(desktop->Window("Other"))});
    EXPECT_TRUE(Settles([&] { return HasKeyboard(desktop->Window("Other")); }));
    desktop->Click(main, FreeMainX, FreeMainY);
    EXPECT_TRUE(Settles([&] { return HasKeyboard(window); })) << "the keyboard is with " << desktop->Focus();
    CaughtUp();
    desktop->Type(" L");
    desktop->Key("Return");
    // The channel name frame: the channel, then its 8 bytes.
    const auto sent = [&] {
        std::string text = "(none)";
        for (const UnitRequest& r : unit.Received())
            if (r.code == ChannelNameCode && r.payload.size() == 9 && r.payload[0] == 0)
                text.assign(r.payload.begin() + 1, r.payload.end());
        return text;
    };
    EXPECT_TRUE(Eventually([&] { return sent() == std::string("Pad L\0\0\0", 8); }))
        << "InA's name sent is \"" << sent() << "\"" << Requests();
}

INSTANTIATE_TEST_SUITE_P(Managers, DesktopWindowsTest, ::testing::ValuesIn(Managers), ManagerName);

} // namespace
