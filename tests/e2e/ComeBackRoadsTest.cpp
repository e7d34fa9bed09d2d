// The user leaves the preset name window for the main window that the Store
// list blocks, and comes back: whichever way (a click on the main window,
// its menu bar or its title bar, a key, a restore from minimised, a broken
// link reported above them and a reconnect), the list and the name window
// come back in the order they had, the name window with the keyboard and
// what was typed into it (a key typed on the main window among it), and a
// name typed then is the one the unit stores.
// Under a window manager that hands the keyboard to the window the user
// came to, and (but for the broken link) under one that hands it straight
// to the modal list.

#include "tests/e2e/UserRoadsFixture.h"

using namespace korvan;
using namespace korvan::test;
namespace windowsystem = korvan::testing::windowsystem;

namespace {

constexpr int Row = 5; // U05

QWindow* WindowOf(TCustomForm* form) {
    return form->Window()->windowHandle();
}

::testing::AssertionResult Above(TCustomForm* upper, TCustomForm* lower) {
    return korvan::testing::StackedAbove(upper, lower);
}

const std::vector<std::pair<windowsystem::Style, const char*>> Managers{
    {windowsystem::Style::FocusClicked, "keyboard to the window come to"},
    {windowsystem::Style::FocusModal, "keyboard to the modal window"},
};

class ComeBack : public UserRoadsTest {
protected:
    static bool NameWindowUp() {
        return Up(fmStoreName) && fmStoreName->lTitle->Caption() == "U05 : " &&
               HasKeyboard(fmStoreName->Window());
    }
    static void TypeKeys(const std::string& text) {
        for (char ch : text)
            PressKey(QChar(ch).toUpper().unicode(), QString(QChar(ch)));
    }
    // The rest of the name, after what was typed before (the window may
    // have selected its text as it took the keyboard back).
    static void TypeOn(const std::string& text) {
        PressKey(Qt::Key_End, {});
        TypeKeys(text);
        PressKey(Qt::Key_Return, "\r");
    }
    // Where the user left it: the name window above the list, the list above
    // the main window, the keyboard in the name field with what was typed.
    void ExpectAsLeft(const std::string& typed) {
        windowsystem::Flush();
        EXPECT_TRUE(Above(fmStoreName, fmStorePreset));
        EXPECT_TRUE(Above(fmStorePreset, fmMain));
        EXPECT_TRUE(HasKeyboard(fmStoreName->Window()))
            << (QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->title().toStdString()
                                               : "no window")
            << " has the keyboard";
        EXPECT_TRUE(fmStoreName->edName->Focused());
        EXPECT_EQ(fmStoreName->edName->Text(), typed);
    }
    // The name the unit stores in the slot, as its 14 bytes.
    void ExpectStored(const std::string& name) {
        std::string stored = name;
        stored.resize(14, ' ');
        ASSERT_TRUE(pump.RunUntil([&] { return JobEnded() && NameIn(unit.StoredImage(Row)) == stored; }))
            << "slot " << Row << " holds \"" << NameIn(unit.StoredImage(Row)) << "\"";
    }
};

TEST_F(ComeBack, TheNameWindowGetsTheKeyboardBackWhicheverWayTheUserReturnsToTheMainWindow) {
    ASSERT_TRUE(ConnectToUnit());
    QWindow* main = WindowOf(fmMain);
    struct Road {
        std::string how;
        std::function<void()> take;
        std::string typed; // what the road itself types into the name
    };
    const std::vector<Road> roads{
        {"click on the main window", [this] { input.Click(fmMain->lbShowIp); }, ""},
        {"click on its menu bar",
         [this] {
             QMenuBar* bar = fmMain->MainMenu->Bar();
             ClickAt(bar, bar->actionGeometry(bar->actions().front()).center());
         },
         ""},
        {"click on its title bar", [main] { windowsystem::ClickFrame(main); }, ""},
        // The key goes on to the window the keyboard belongs to, as typed.
        {"key while it has the keyboard",
         [main] {
             windowsystem::Key(main, QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
             windowsystem::Key(main, QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
         },
         "x"},
        {"minimised and restored from the task bar",
         [main] {
             windowsystem::Iconify(main);
             EXPECT_FALSE(windowsystem::Mapped(WindowOf(fmStoreName)));
             windowsystem::Restore(main);
         },
         ""},
    };
    const std::size_t kept = pump.reactions.size();
    int n = 0;
    for (const auto& [style, manager] : Managers) {
        windowsystem::ScopedStyle managed(style);
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(manager) + ", " + road.how);
            const std::string rest = " Back " + std::to_string(++n);
            const std::string left = "Half" + road.typed;
            bool cameBack = false;
            When([] { return Up(fmStorePreset); }, [this] { ClickRow(fmStorePreset, Row); });
            When(NameWindowUp, [&] {
                cameBack = true;
                TypeKeys("Half");
                road.take();
                ExpectAsLeft(left);
                TypeOn(rest);
            });
            input.Click(fmMain->bStore);
            EXPECT_TRUE(cameBack);
            ExpectStored(left + rest);
            pump.reactions.resize(kept);
        }
    }
}

TEST_F(ComeBack, TheNameWindowGetsTheKeyboardBackAfterABrokenLinkIsReportedAboveItAndTheUnitReconnected) {
    ASSERT_TRUE(ConnectToUnit());
    const std::size_t kept = pump.reactions.size();
    // (Under real managers of both kinds the desktop test takes this road.)
    int n = 0;
    for (const auto& [style, manager] : {Managers.front()}) {
        windowsystem::ScopedStyle managed(style);
        SCOPED_TRACE(manager);
        const std::string rest = " Again " + std::to_string(++n);
        bool linkReported = false, cameBack = false;
        When([] { return Up(fmStorePreset); }, [this] { ClickRow(fmStorePreset, Row); });
        When(NameWindowUp, [this] {
            TypeKeys("Half");
            // The unit hangs up at the next request (a level poll).
            SimFaults drop;
            drop.dropLink = true;
            unit.SetFaultsAfter(0, drop);
        });
        When([] { return Up(fmNetwork) && fmNetwork->btnOK->Enabled() && HasKeyboard(fmNetwork->Window()); },
             [this, &linkReported] {
                 linkReported = true;
                 EXPECT_TRUE(Above(fmNetwork, fmStoreName));
                 input.Click(fmNetwork->btnOK); // scans and reads the unit again
             });
        When(
            [this, &linkReported] {
                return linkReported && fmMain->Connection().Online && !fmNetwork->Visible() &&
                       !fmProcess->Visible() && LinkIdle();
            },
            [&] {
                cameBack = true;
                ExpectAsLeft("Half");
                TypeOn(rest);
            });
        input.Click(fmMain->bStore);
        EXPECT_TRUE(linkReported);
        EXPECT_TRUE(cameBack);
        ExpectStored("Half" + rest);
        pump.reactions.resize(kept);
    }
}

} // namespace
