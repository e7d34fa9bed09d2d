// Quitting while the editor writes a unit file into the unit: the download
// disables the main window from its start to its end, and a disabled window
// takes no close request from the window system (its close box, the window
// manager's close key), so nothing asks to quit and the unit gets the whole
// file and its restart. However the download ends, the window is enabled
// again and the close box asks as before. The other jobs keep the main
// window behind a modal window, which the window system does not let close
// either.

#include "tests/support/ScratchFolder.h"
#include "tests/support/gui/WindowSystem.h"
#include "tests/ui/main/MainWindowFixture.h"
#include "tests/ui/main/UnitFileBytes.h"

#include <QApplication>
#include <QMenuBar>
#include <QWindow>

#include <fstream>
#include <map>
#include <set>
#include <string>

using namespace korvan;
using namespace korvan::test;

namespace {

class DownloadCloseTest : public MainWindowTest {
protected:
    // Starts writing `file` into the unit; returns at once, as the
    // download's progress window does not wait.
    void StartDownload(const Bytes& file) {
        const auto path = folder.Path() / "close.unt";
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        dialogs->openAnswers.push_back(path.string());
        pump.Start();
        fmMain->Download->Click();
    }
    // The main window's close box: whether the exit box came up (it is
    // answered Cancel).
    // The main window made active by the window manager, then F10, Alt
    // alone and the down arrow pressed on it: whether a title of its menu
    // bar was marked or a menu dropped down. While the download disables
    // it, the editor hands the keyboard on to the progress window; the keys
    // come to the main window all the same, as from a manager that left the
    // keyboard there.
    bool MenuKeysReachTheBar() {
        input.Activate(fmMain);
        korvan::testing::windowsystem::Flush();
        EXPECT_EQ(
            QGuiApplication::focusWindow(),
            (fmMain->Enabled() ? static_cast<TCustomForm*>(fmMain) : fmProcess)->Window()->windowHandle());
        QMenuBar* bar = fmMain->Menu()->Bar();
        QWindow* window = fmMain->Window()->windowHandle();
        bool reached = false;
        for (int key : {Qt::Key_F10, Qt::Key_Alt, Qt::Key_Down}) {
            korvan::testing::windowsystem::Flush();
            korvan::testing::windowsystem::Key(window, QEvent::KeyPress, key, Qt::NoModifier, {});
            korvan::testing::windowsystem::Key(window, QEvent::KeyRelease, key, Qt::NoModifier, {});
            reached = reached || bar->activeAction() != nullptr || bar->hasFocus() ||
                      QApplication::activePopupWidget() != nullptr;
        }
        return reached;
    }
    bool CloseBoxAsks() {
        input.CloseRequest(fmMain);
        const bool asked = fmExit->Visible();
        if (asked)
            input.Click(fmExit->btnCancel);
        EXPECT_FALSE(fmExit->Visible());
        EXPECT_EQ(fmMain->QuitConfirmed, 0);
        return asked;
    }
    // Answers the information box that tells of a broken download and the
    // scan dialog that reports the broken link. The box is claimed before
    // the click, whose flush may turn the pump: a turn nested in it must
    // not press the button again.
    void AnswerTheBrokenLink() {
        pump.reactions.push_back([this] {
            if (told.empty() && fmInformation->Visible()) {
                told = fmInformation->lbMessage->Caption();
                input.Click(fmInformation->btnOK);
            }
            if (fmNetwork->Visible()) {
                reported = true;
                CloseWindow(fmNetwork);
            }
        });
    }
    // A download of two records that the unit cuts short, then the close
    // box.
    void CheckCloseBoxAfterABrokenDownload() {
        AnswerTheBrokenLink();
        StartDownload(UnitFileOf({{1, SlotImage(1)}, {2, SlotImage(2)}}));
        ASSERT_TRUE(pump.RunUntil([&] {
            return reported && !fmNetwork->Visible() && !fmInformation->Visible() &&
                   !fmMain->Connection().IsLinkOpen();
        }));
        EXPECT_EQ(told, "Download Broken: Unit's Presets Incomplete !!");
        EXPECT_EQ(CountOf(MCS_MCU_RESET), 0u);
        EXPECT_FALSE(fmProcess->Visible());
        EXPECT_TRUE(fmMain->Enabled());
        EXPECT_TRUE(CloseBoxAsks());
    }

    std::string told;
    korvan::testing::ScratchFolder folder{"download-close"};
};

// The unit answers each request 15 ms late; two seconds into the download
// the user presses the close box and, should the exit box come, its OK.
TEST_F(DownloadCloseTest, TheCloseBoxDoesNothingWhileADownloadWritesTheUnit) {
    std::map<int, Bytes> images;
    for (int slot = 1; slot <= 20; ++slot)
        images[slot] = SlotImage(slot);
    const Bytes file = UnitFileOf(images);
    ASSERT_TRUE(ConnectToUnit());
    pump.Stop();
    unit.ClearReceived();
    SimFaults slow;
    slow.delayMs = 15;
    unit.SetFaults(slow);

    // The unit's clock moves a reply's delay once the reply waits: the
    // download's own time.
    const sys::Millis start = unitClock.NowMs();
    bool requested = false, enabledAtRequest = true, asked = false, menuReached = false;
    std::size_t pagesAtRequest = 0;
    pump.reactions.push_back([&] {
        if (unitClock.WaiterCount() > 0)
            unitClock.Advance(slow.delayMs);
        if (!requested && unitClock.NowMs() - start >= 2000) {
            requested = true;
            enabledAtRequest = fmMain->Enabled();
            pagesAtRequest = CountOf(MCS_DOWNLOAD);
            input.CloseRequest(fmMain);
            menuReached = MenuKeysReachTheBar();
        }
        if (!asked && fmExit->Visible()) {
            asked = true;
            input.Click(fmExit->btnOK);
        }
    });
    StartDownload(file);
    ASSERT_TRUE(pump.RunUntil([&] { return requested && !fmMain->Connection().IsLinkOpen(); }));

    EXPECT_FALSE(enabledAtRequest);
    EXPECT_GT(pagesAtRequest, 0u);
    EXPECT_LT(pagesAtRequest, 20u * 29u);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(menuReached);
    EXPECT_EQ(fmMain->QuitConfirmed, 0);
    EXPECT_TRUE(fmMain->Visible());
    // Every record went, and the restart after them.
    EXPECT_EQ(CountOf(MCS_DOWNLOAD), 20u * 29u);
    ASSERT_FALSE(unit.Received().empty());
    EXPECT_EQ(unit.Received().back().code, MCS_MCU_RESET);
    for (int slot = 1; slot <= 20; ++slot) {
        const Bytes stored = unit.StoredImage(slot);
        EXPECT_TRUE(
            std::equal(images[slot].begin(), images[slot].begin() + UnitRecordSize - 1, stored.begin()))
            << "slot " << slot;
    }

    // Ended, the window is enabled: the close box asks again, and the
    // keys reach the menu bar.
    pump.Stop();
    pump.reactions.clear();
    EXPECT_TRUE(fmMain->Enabled());
    EXPECT_TRUE(CloseBoxAsks());
    EXPECT_TRUE(MenuKeysReachTheBar());
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
}

// An exit box the close box brought up before the download started would
// end the editor in the middle of it: it goes when the window is disabled.
TEST_F(DownloadCloseTest, AnExitBoxLeftOpenGoesWhenADownloadStarts) {
    ASSERT_TRUE(ConnectToUnit());
    pump.Stop();
    unit.ClearReceived();
    input.CloseRequest(fmMain);
    ASSERT_TRUE(fmExit->Visible());
    bool askedDuring = false;
    pump.reactions.push_back([&] { askedDuring = askedDuring || (fmExit->Visible() && !fmMain->Enabled()); });
    StartDownload(UnitFileOf({{1, SlotImage(1)}}));
    EXPECT_FALSE(fmExit->Visible());
    ASSERT_TRUE(pump.RunUntil([&] { return !fmMain->Connection().IsLinkOpen(); }));
    EXPECT_FALSE(askedDuring);
    EXPECT_EQ(fmMain->QuitConfirmed, 0);
    EXPECT_EQ(CountOf(MCS_DOWNLOAD), 29u);
    EXPECT_EQ(CountOf(MCS_MCU_RESET), 1u);
    EXPECT_TRUE(CloseBoxAsks());
}

TEST_F(DownloadCloseTest, AUnitDroppingTheLinkLeavesTheCloseBoxAsking) {
    ASSERT_TRUE(ConnectToUnit());
    pump.Stop();
    SimFaults drop;
    drop.dropLink = true;
    unit.SetFaultsAfter(10, drop, MCS_DOWNLOAD);
    CheckCloseBoxAfterABrokenDownload();
}

TEST_F(DownloadCloseTest, AUnitFallingSilentLeavesTheCloseBoxAskingOnceTheReplyTimesOut) {
    ASSERT_TRUE(ConnectToUnit());
    pump.Stop();
    SimFaults silent;
    silent.silent = true;
    unit.SetFaultsAfter(10, silent, MCS_DOWNLOAD);
    // The editor's clock moves only while no reply is awaited: the wait for
    // the unanswered page is run out by hand, as each of its time-outs
    // falls due.
    pump.reactions.push_back([this] {
        if (CountOf(MCS_DOWNLOAD) > 10 && fmMain->Connection().IsLinkOpen() &&
            clock.AwaitDeadline(clock.NowMs() + sys::Millis(JobReplyTimeoutMs), std::chrono::milliseconds(0)))
            clock.Advance(JobReplyTimeoutMs);
    });
    CheckCloseBoxAfterABrokenDownload();
}

// The connect read, a store, a recall and an upload hold the main window
// behind a modal window: a close request on it asks nothing either.
TEST_F(DownloadCloseTest, TheCloseBoxDoesNothingBehindTheOtherJobsModalWindows) {
    unit.SetStoredPreset(3, SlotImage(3));
    // The job under way; each gets one close request while its modal
    // window is up.
    std::string job = "connect";
    std::set<std::string> requested;
    bool asked = false;
    pump.reactions.push_back([&] {
        TCustomForm* modal = job == "connect" ? static_cast<TCustomForm*>(fmNetwork) : fmProcess;
        if (requested.count(job) != 0 || modal == nullptr || !modal->Visible() || !modal->Modal())
            return;
        requested.insert(job);
        input.CloseRequest(fmMain);
        asked = asked || fmExit->Visible();
        CloseWindow(fmExit);
    });
    ASSERT_TRUE(ConnectToUnit());
    job = "store";
    fmMain->Connection().StorePreset(4, "Stored        "); // each returns once its window has gone
    job = "recall";
    fmMain->Connection().RecallPreset(3);
    job = "upload";
    dialogs->saveAnswers.push_back(std::nullopt);
    fmMain->Upload->Click();
    ASSERT_TRUE(pump.RunUntil([&] { return LinkIdle() && !fmMain->Connection().tmUpload.Enabled(); }));
    EXPECT_EQ(requested, (std::set<std::string>{"connect", "store", "recall", "upload"}));
    EXPECT_FALSE(asked);
    EXPECT_EQ(fmMain->QuitConfirmed, 0);
    EXPECT_TRUE(fmMain->Connection().Online);
    pump.Stop();
    pump.reactions.clear();
    EXPECT_TRUE(CloseBoxAsks());
}

} // namespace
