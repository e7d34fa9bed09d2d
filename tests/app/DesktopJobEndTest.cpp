// The end of a job on a desktop, as the dialogs that start it close: a
// store on a unit that answers at once (its progress window never comes
// up, and a busy machine makes the window manager's answers late), a store
// on a unit that answers every frame late, as a real unit writing its
// memory does, and a preset file opened from the File menu (a job of about
// a second, long enough for its progress window to come up). After every
// job no window of the editor but the main window is on screen, and the
// next keys a user types act in the main window.

#include "device/model/PresetFiles.h"
#include "device/model/PresetImage.h"
#include "device/protocol/CommandCodes.h"
#include "tests/app/EditorOnDesktop.h"
#include "tests/app/EditorPlaces.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace korvan::test;

namespace {

constexpr int Slot = 5;
constexpr int Stores = 15;
constexpr int FilesOpened = 5;
constexpr korvan::sys::Millis SlowUnit = 150; // every frame answered this late
// A preset file's 386 frames take the unit about a second, as a real unit
// takes them: the job's progress window comes up.
constexpr korvan::sys::Millis FileFrameTime = 3;
constexpr const char* FileDialogTitle = "Open";

class DesktopJobEndTest : public EditorOnDesktop {
protected:
    // A loop on every core, for the length of the case.
    void Load() {
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned n = 0; n < cores; ++n)
            busy.push_back(std::make_unique<ChildProcess>(
                std::vector<std::string>{"/bin/sh", "-c", "while :; do :; done"}, desktop->Environment({}),
                scratch.Path() / "busy.log"));
    }

    std::string StoredName() const {
        const Bytes image = unit.StoredImage(Slot);
        return std::string(image.begin() + sim_image::PresetName,
                           image.begin() + sim_image::PresetName + sim_image::NameLength);
    }

    // Store, U05 in the list, a name typed in the name window, Return.
    void Store(int n) {
        desktop->Click(main, StoreButtonX, StoreButtonY);
        long list = 0;
        ASSERT_TRUE(Eventually([&] { return HasKeyboard(list = desktop->Window("Store Preset")); }));
        desktop->Click(desktop->Place(list), RowFiveX, RowFiveY);
        ASSERT_TRUE(Settles([&] { return HasKeyboard(desktop->Window("Name")); }));
        std::string name = "Job " + std::to_string(n);
        desktop->Type(name);
        desktop->Key("Return");
        name.resize(sim_image::NameLength, ' ');
        ASSERT_TRUE(Eventually([&] { return StoredName() == name; })) << "slot 5 holds " << StoredName();
    }

    // File, Open, the file's path typed in the file dialog, Return; the job
    // is over once the unit has had every record of the file and the
    // closing ALIVE.
    void OpenPresetFile(const std::string& path) {
        unit.ClearReceived();
        desktop->Click(main, MenuBarX, MenuBarY);
        CaughtUp(); // the menu is open
        desktop->Click(main, FileOpenX, FileOpenY);
        ASSERT_TRUE(Settles([&] { return HasKeyboard(desktop->Window(FileDialogTitle)); }))
            << "no file dialog has the keyboard";
        desktop->Type(path);
        desktop->Key("Return");
        // The list of completions the dialog drops down under a typed path
        // takes a Return of its own now and then; the user presses it again.
        if (!Eventually([&] { return desktop->Window(FileDialogTitle) == 0; }, std::chrono::seconds(2)))
            desktop->Key("Return");
        ASSERT_TRUE(Eventually([&] {
            for (const UnitRequest& r : unit.Received())
                if (r.code == MCS_ALIVE)
                    return true;
            return false;
        })) << "the file's job never ended; on screen: "
            << Titles();
    }

    std::string Titles() const {
        std::string titles;
        for (const std::string& title : desktop->VisibleTitles("korvan-editor"))
            titles += "\"" + title + "\" ";
        return titles;
    }

    // What every job leaves: the main window alone, taking the keys.
    void ExpectMainWindowTakesTheKeys() {
        EXPECT_TRUE(Settles([&] { return OnlyMainWindowUp(); }))
            << "a window of the editor stays up: " << Titles();
        EXPECT_TRUE(KeysActInMainWindow())
            << "F10 and Down drop no menu down; the keyboard is with " << desktop->Focus();
    }

    // The unit answers every frame this late from now on.
    void AnswerLate(korvan::sys::Millis late) {
        SimFaults faults;
        faults.delayMs = late;
        unit.SetFaults(faults);
    }

    // `job` `times` times, each followed by the checks of what it leaves;
    // the series stops at the first failure.
    void EveryJob(const std::string& what, int times, const std::function<void(int)>& job) {
        for (int n = 1; n <= times; ++n) {
            SCOPED_TRACE(what + " " + std::to_string(n));
            job(n);
            if (!HasFailure())
                ExpectMainWindowTakesTheKeys();
            if (HasFailure())
                return;
        }
    }

    std::vector<std::unique_ptr<ChildProcess>> busy;
};

TEST_P(DesktopJobEndTest, AfterEveryStoreTheNextKeysActInTheMainWindow) {
    Load();
    EveryJob("store", Stores, [&](int n) { Store(n); });
}

TEST_P(DesktopJobEndTest, AfterEveryStoreOnASlowUnitTheNextKeysActInTheMainWindow) {
    AnswerLate(SlowUnit);
    EveryJob("store", Stores, [&](int n) { Store(n); });
}

TEST_P(DesktopJobEndTest, AfterEveryPresetFileOpenedTheNextKeysActInTheMainWindow) {
    const std::string path = (scratch.Path() / "preset.prs").string();
    std::ofstream(path, std::ios::binary) << korvan::PresetFileText(DefaultPresetImage()) << "\r\n";
    AnswerLate(FileFrameTime);
    EveryJob("file opened", FilesOpened, [&](int) { OpenPresetFile(path); });
}

INSTANTIATE_TEST_SUITE_P(Managers, DesktopJobEndTest, ::testing::ValuesIn(Managers), ManagerName);

} // namespace
