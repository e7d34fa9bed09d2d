// A click on a row of the Store or Recall list brings the name window up
// over the list, its OK where U12 lies. A second click that lands there a
// moment later, the second of a double-click on U12, however slow, or a
// click meant for U12 after one on U02 (a user correcting the pick), is one
// the user never aimed at the name window: it stays up with the keyboard,
// exactly as after a single click, and nothing is stored or recalled.

#include "tests/app/EditorOnDesktop.h"
#include "tests/app/EditorPlaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

using namespace korvan::test;

namespace {

constexpr std::uint8_t RecallRequest = 0x20, StoreRequest = 0x21, PresetNameRequest = 0x26;

struct PresetList {
    const char* title;
    int buttonX, buttonY;
    int rowTwelveY; // U12's row in that list
};
const PresetList StoreList{"Store Preset", StoreButtonX, StoreButtonY, RowTwelveY};
// The Recall list begins with F00: its rows lie one row lower.
const PresetList RecallList{"Recall Preset", RecallButtonX, RecallButtonY, RowTwelveY + ListRowHeight};

// The two clicks: the first picks a row, the second lands on U12's place,
// which the name window's OK covers once it is up.
struct Clicks {
    const char* what;
    int firstSlot;
    int delay; // ms from the first click to the second
    bool fromScratch() const { return firstSlot != 12; }
};
const Clicks Gestures[] = {
    {"a double-click on U12", 12, 150},
    {"a quick double-click on U12", 12, 90},
    {"a double-click on U12, 0.4 s slow", 12, 400},
    {"a click on U02, then on U12 0.15 s later", 2, 150},
    {"a click on U02, then on U12 0.3 s later", 2, 300},
};

class DesktopDoubleClickTest : public EditorOnDesktop {
protected:
    // Slots 2 and 12 hold settings of their own, which a store would
    // overwrite and a recall would make the unit's.
    DesktopDoubleClickTest() {
        for (const int slot : {2, 12}) {
            Bytes image = SimUnit::DefaultImage();
            const std::string name = "Slot " + std::to_string(slot);
            std::fill_n(image.begin() + sim_image::PresetName, sim_image::NameLength, ' ');
            std::copy(name.begin(), name.end(), image.begin() + sim_image::PresetName);
            image[sim_image::Gain(0)] = static_cast<std::uint8_t>(60 + slot);
            unit.SetStoredPreset(slot, image);
        }
    }

    // The list's button, then the two clicks: the name window is up with
    // the keyboard, and the unit was asked for nothing of the kind; Escape
    // closes the name window, and again the list.
    void ClickTwice(const PresetList& which, const Clicks& clicks) {
        SCOPED_TRACE(std::string(which.title) + ": " + clicks.what);
        desktop->Click(main, which.buttonX, which.buttonY);
        long list = 0;
        ASSERT_TRUE(Eventually([&] { return HasKeyboard(list = desktop->Window(which.title)); }));
        const Geometry at = desktop->Place(list);
        CaughtUp();
        const std::size_t before = unit.ReceivedCount();
        const Bytes live = unit.Image(), two = unit.StoredImage(2), twelve = unit.StoredImage(12);
        const std::string x = std::to_string(at.x + RowTwelveX);
        const std::string u12 = std::to_string(at.y + which.rowTwelveY);
        if (clicks.fromScratch()) {
            const int first = which.rowTwelveY + (clicks.firstSlot - 12) * ListRowHeight;
            desktop->Xdo({"mousemove", x, std::to_string(at.y + first), "click", "1", "sleep",
                          std::to_string(clicks.delay / 1000.0), "mousemove", x, u12, "click", "1"});
        } else {
            desktop->Xdo({"mousemove", x, u12, "click", "--repeat", "2", "--delay",
                          std::to_string(clicks.delay), "1"});
        }
        long name = 0;
        EXPECT_TRUE(Settles([&] { return HasKeyboard(name = desktop->Window("Name")); }))
            << "the keyboard is with " << desktop->Focus() << Requests(before);
        CaughtUp();
        EXPECT_FALSE(Asked(before)) << Requests(before);
        // Their names and settings, and the unit's own.
        EXPECT_TRUE(unit.StoredImage(2) == two) << "slot 2 was overwritten";
        EXPECT_TRUE(unit.StoredImage(12) == twelve) << "slot 12 was overwritten";
        EXPECT_TRUE(unit.Image() == live) << "the unit's settings changed";
        if (!HasKeyboard(name))
            return;
        desktop->Key("Escape");
        EXPECT_TRUE(Eventually([&] { return desktop->Window("Name") == 0; }));
        EXPECT_TRUE(Settles([&] { return HasKeyboard(list); }))
            << "the keyboard is with " << desktop->Focus();
        desktop->Key("Escape");
        EXPECT_TRUE(Eventually([&] { return desktop->Window(which.title) == 0; }));
        CaughtUp();
        EXPECT_FALSE(Asked(before)) << Requests(before);
    }

    // Whether the unit was asked to store or recall since request `from`.
    bool Asked(std::size_t from) const {
        const auto received = unit.Received();
        for (std::size_t i = from; i < received.size(); ++i) {
            const std::uint8_t code = received[i].code;
            if (code == StoreRequest || code == PresetNameRequest || code == RecallRequest)
                return true;
        }
        return false;
    }
    std::string Requests(std::size_t from) const {
        std::ostringstream text;
        text << "\nthe unit received since:" << std::hex;
        const auto received = unit.Received();
        for (std::size_t i = from; i < received.size(); ++i)
            if (received[i].code != LevelPoll)
                text << " " << int(received[i].code);
        return text.str();
    }
};

TEST_P(DesktopDoubleClickTest, ASecondClickOnTheStoreNameWindowAsItComesUpStoresNothing) {
    for (const Clicks& clicks : Gestures) {
        ClickTwice(StoreList, clicks);
        if (HasFailure())
            return;
    }
}

TEST_P(DesktopDoubleClickTest, ASecondClickOnTheRecallNameWindowAsItComesUpRecallsNothing) {
    for (const Clicks& clicks : Gestures) {
        ClickTwice(RecallList, clicks);
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Managers, DesktopDoubleClickTest, ::testing::ValuesIn(Managers), ManagerName);

} // namespace
