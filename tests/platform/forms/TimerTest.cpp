/*
 * Tests TTimer against a ManualClock that the fixture installs as the timers' clock, starting at
 * 1000 ms, with AdvanceTimers moving it forward and returning how many ticks fired. The tests show
 * that a timer runs with a nonzero interval and a handler and stops at interval 0, and that only a
 * real change of enabled state or interval restarts the count. They also cover one-shot chains,
 * exceptions raised in a tick, a timer still running at exit in a forked child, and firing from
 * the Qt event loop on the system clock.
 */
#include "platform/forms/Timer.h"
#include "platform/forms/Application.h"
#include "platform/text/Exception.h"
#include "tests/support/gui/GuiHarness.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using korvan::forms::AdvanceTimers;
using korvan::sys::ManualClock;

class TimerTest : public ::testing::Test {
protected:
    // Starting at 1000 makes each expected tick time an offset from it: 1300 is one 300 ms
    // interval in.
    ManualClock clock{1000};
    // Declared after the clock, so it is built after the clock and torn down before it; owner
    // comes last and is destroyed first, while the clock scope still holds.
    korvan::forms::ScopedTimerClock useClock{clock};
    TComponent owner{nullptr};
};

TEST_F(TimerTest, TicksEveryIntervalWhileEnabledWithAHandler) {
    auto* t = new TTimer(&owner);
    std::vector<korvan::sys::Millis> ticks;
    // With no handler yet, the timer does not run even though its interval is nonzero.
    EXPECT_FALSE(t->Running()); // no handler yet
    t->SetInterval(300);
    t->SetOnTimer([&](TObject*) { ticks.push_back(clock.NowMs()); });
    EXPECT_TRUE(t->Running());
    // From 1000 to 2000, ticks fall at 1300, 1600 and 1900, and the next at 2200 is out of reach,
    // so 3 fire.
    EXPECT_EQ(AdvanceTimers(clock, 1000), 3);
    EXPECT_EQ(ticks, (std::vector<korvan::sys::Millis>{1300, 1600, 1900}));
    t->SetInterval(0);
    EXPECT_FALSE(t->Running());
    EXPECT_EQ(AdvanceTimers(clock, 5000), 0);
}

TEST_F(TimerTest, EnablingAnEnabledTimerOrTheSameIntervalDoesNotRestart) {
    auto* t = new TTimer(&owner);
    int ticks = 0;
    t->SetInterval(300);
    t->SetOnTimer([&](TObject*) { ++ticks; });
    // The clock is now at 1200, 100 ms before the tick due at 1300.
    AdvanceTimers(clock, 200);
    t->SetEnabled(true); // already enabled
    t->SetInterval(300); // the interval it has
    AdvanceTimers(clock, 100);
    EXPECT_EQ(ticks, 1); // still due 300 ms after the start
    t->SetEnabled(false);
    // The restart happens at 1300, so the next tick is due at 1600: 299 ms reaches 1599 and the
    // last 1 ms fires it.
    t->SetEnabled(true); // a real change restarts the count
    AdvanceTimers(clock, 299);
    EXPECT_EQ(ticks, 1);
    AdvanceTimers(clock, 1);
    EXPECT_EQ(ticks, 2);
    // The new interval is set at 1600, so the tick is due at 2100.
    t->SetInterval(500); // a new interval restarts too
    AdvanceTimers(clock, 499);
    EXPECT_EQ(ticks, 2);
    AdvanceTimers(clock, 1);
    EXPECT_EQ(ticks, 3);
}

TEST_F(TimerTest, OneShotChainsRunStepByStep) {
    // Each handler disables its own timer first, does one step and enables
    // the next timer.
    auto* first = new TTimer(&owner);
    auto* second = new TTimer(&owner);
    std::vector<std::string> steps;
    // Both are disabled before they get an interval and a handler, so neither runs until first is
    // enabled below.
    first->SetEnabled(false);
    second->SetEnabled(false);
    first->SetInterval(300);
    second->SetInterval(1);
    first->SetOnTimer([&](TObject*) {
        first->SetEnabled(false);
        steps.push_back("first@" + std::to_string(clock.NowMs()));
        second->SetEnabled(true);
    });
    second->SetOnTimer([&](TObject*) {
        second->SetEnabled(false);
        steps.push_back("second@" + std::to_string(clock.NowMs()));
    });
    first->SetEnabled(true);
    // Only two ticks fire in 10000 ms because each handler disables its own timer; second fires 1
    // ms after first enables it.
    EXPECT_EQ(AdvanceTimers(clock, 10000), 2);
    EXPECT_EQ(steps, (std::vector<std::string>{"first@1300", "second@1301"}));
}

TEST_F(TimerTest, AnExceptionInATickReachesTheExceptionBoxAndTheTimerGoesOn) {
    auto fake = std::make_unique<korvan::testing::FakeDialogService>();
    const auto& shown = fake->boxes;
    // shown still refers to the fake's boxes after the move, since moving a unique_ptr leaves the
    // object where it is.
    korvan::forms::ScopedDialogService dialogs(std::move(fake));
    Application->SetTitle("the Brivane KORVAN DSP Processor Editor V1.0");
    auto* t = new TTimer(&owner);
    t->SetInterval(100);
    t->SetOnTimer([](TObject*) { throw Exception("Index out of Bounds"); });
    // Both ticks, at 1100 and 1200, fire although each one throws, and each throw shows one box.
    EXPECT_EQ(AdvanceTimers(clock, 200), 2);
    ASSERT_EQ(shown.size(), 2u);
    // The box adds a full stop to the message and takes the application title as its caption.
    EXPECT_EQ(shown[0].text, "Index out of Bounds.");
    EXPECT_EQ(shown[0].caption, "the Brivane KORVAN DSP Processor Editor V1.0");
    EXPECT_EQ(shown[0].flags, MB_OK | MB_ICONSTOP);
    delete t; // a freed timer never ticks again
    EXPECT_EQ(AdvanceTimers(clock, 1000), 0);
}

// A timer held by a static that goes at exit, as a list of blinking
// controls holds its timer: made before any timer, it goes after the
// statics made later.
std::unique_ptr<TTimer> gTimerHeldAtExit;

TEST(TimerAtExit, ATimerStillRunningWhenTheProgramEndsStopsCleanly) {
    // The threadsafe style runs the child in a fresh process, so the static timer is made and torn
    // down there alone, while std::exit runs static destructors with the timer still running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            gTimerHeldAtExit = std::make_unique<TTimer>(nullptr);
            gTimerHeldAtExit->SetInterval(100);
            gTimerHeldAtExit->SetOnTimer([](TObject*) {});
            std::exit(gTimerHeldAtExit->Running() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(TimerQt, FiresFromTheEventLoopOnTheSystemClock) {
    TTimer t(nullptr);
    bool fired = false;
    t.SetInterval(1);
    t.SetOnTimer([&](TObject*) {
        fired = true;
        t.SetEnabled(false);
    });
    // Waits at most 5 s of real time, handing Qt 100 ms slices until the handler has run.
    const auto deadline = korvan::sys::SystemClock().NowMs() + 5000;
    while (!fired && korvan::sys::SystemClock().NowMs() < deadline)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_TRUE(fired);
}

} // namespace
