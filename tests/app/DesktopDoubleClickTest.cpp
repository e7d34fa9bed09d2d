// A double-click on a row of the Store or Recall list that the name window
// covers once it is up: the first click picks the row and brings the name
// window up over it, the second lands where the name window's OK now lies.
// The user never saw that window: it stays up with the keyboard, exactly as
// after a single click, and nothing is stored or recalled.

#include "tests/app/EditorOnDesktop.h"
#include "tests/app/EditorPlaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

using namespace korvan::test;

namespace {

constexpr int Slot = 12;
constexpr std::uint8_t RecallRequest = 0x20, StoreRequest = 0x21, PresetNameRequest = 0x26;

struct PresetList {
    const char* title;
    int buttonX, buttonY;
    int rowY; // U12's row in that list
};
const PresetList StoreList{"Store Preset", StoreButtonX, StoreButtonY, RowTwelveY};
// The Recall list begins with F00: its U12 lies one row lower.
const PresetList RecallList{"Recall Preset", RecallButtonX, RecallButtonY, RowTwelveY + ListRowHeight};

class DesktopDoubleClickTest : public EditorOnDesktop {
protected:
    // Slot 12 holds settings of its own, which a store would overwrite.
    DesktopDoubleClickTest() {
        Bytes image = SimUnit::DefaultImage();
        const std::string name = "Twelve";
        std::fill_n(image.begin() + sim_image::PresetName, sim_image::NameLength, ' ');
        std::copy(name.begin(), name.end(), image.begin() + sim_image::PresetName);
        image[sim_image::Gain(0)] = 77;
        unit.SetStoredPreset(Slot, image);
    }

    // The list's button, a double-click on U12 with `delay` ms between the
    // clicks: the name window is up with the keyboard, and the unit was
    // asked for nothing of the kind; Escape closes the name window, and
    // again the list.
    void DoubleClickRow(const PresetList& which, int delay) {
        SCOPED_TRACE(std::string(which.title) + ", " + std::to_string(delay) + " ms between the clicks");
        desktop->Click(main, which.buttonX, which.buttonY);
        long list = 0;
        ASSERT_TRUE(Eventually([&] { return HasKeyboard(list = desktop->Window(which.title)); }));
        const Geometry at = desktop->Place(list);
        CaughtUp();
        const std::size_t before = unit.ReceivedCount();
        const Bytes stored = unit.StoredImage(Slot);
        desktop->Xdo({"mousemove", std::to_string(at.x + RowTwelveX), std::to_string(at.y + which.rowY),
                      "click", "--repeat", "2", "--delay", std::to_string(delay), "1"});
        long name = 0;
        EXPECT_TRUE(Settles([&] { return HasKeyboard(name = desktop->Window("Name")); }))
            << "the keyboard is with " << desktop->Focus() << Requests(before);
        CaughtUp();
        EXPECT_FALSE(Asked(before)) << Requests(before);
        // Its name and its settings.
        EXPECT_TRUE(unit.StoredImage(Slot) == stored) << "slot " << Slot << " was overwritten";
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

TEST_P(DesktopDoubleClickTest, ADoubleClickOnAStoreRowOpensTheNameWindowAndStoresNothing) {
    for (const int delay : {150, 90}) {
        DoubleClickRow(StoreList, delay);
        if (HasFailure())
            return;
    }
}

TEST_P(DesktopDoubleClickTest, ADoubleClickOnARecallRowOpensTheNameWindowAndRecallsNothing) {
    for (const int delay : {150, 90}) {
        DoubleClickRow(RecallList, delay);
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Managers, DesktopDoubleClickTest, ::testing::ValuesIn(Managers), ManagerName);

} // namespace
