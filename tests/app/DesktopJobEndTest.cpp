// The end of a short job on a desktop: the simulated unit answers a store
// at once, so that its progress window is up for a few milliseconds, and a
// busy machine makes the window manager's answers late. After every store
// the progress window is off the screen and the next keys a user types act
// in the main window.

#include "tests/app/EditorOnDesktop.h"
#include "tests/app/EditorPlaces.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace korvan::test;

namespace {

constexpr int Slot = 5;
constexpr int Stores = 15;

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

    std::vector<std::unique_ptr<ChildProcess>> busy;
};

TEST_P(DesktopJobEndTest, AfterEveryStoreTheNextKeysActInTheMainWindow) {
    Load();
    for (int n = 1; n <= Stores; ++n) {
        SCOPED_TRACE("store " + std::to_string(n));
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
        EXPECT_TRUE(Settles([&] { return OnlyMainWindowUp(); }))
            << "a window of the editor stays up: the progress window is "
            << (desktop->Window("Process") != 0 ? "up" : "gone");
        EXPECT_TRUE(KeysActInMainWindow()) << "F10 and Down drop no menu down";
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Managers, DesktopJobEndTest, ::testing::ValuesIn(Managers), ManagerName);

} // namespace
