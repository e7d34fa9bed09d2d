// A unit on USB whose report writes hang, on line and reading its levels:
// the window goes on taking input and reports the broken link, both when
// the write just hangs (the link's time-out passes) and when the unit is
// pulled out in the middle of it. Afterwards the editor scans, connects
// (by the network), edits and stores.

#include "tests/e2e/UserRoadsFixture.h"
#include "tests/support/SimHidBackendTransport.h"

#include <condition_variable>
#include <mutex>
#include <thread>

using namespace korvan;
using namespace korvan::test;

namespace {

// Should the window freeze, nothing the test does on the GUI thread runs
// any more: past a bound of real time this lets the hung writes go, so
// that the test ends and reports the freeze. Every write is let go when the
// guard ends.
class FreezeGuard {
public:
    explicit FreezeGuard(FakeHidUnit device) : device_(device) {
        watch_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            if (!ended_.wait_for(lock, std::chrono::seconds(20), [this] { return over_; })) {
                frozen_ = true;
                device_.SetWritesBlocked(false);
            }
        });
    }
    ~FreezeGuard() {
        {
            std::lock_guard lock(mutex_);
            over_ = true;
        }
        ended_.notify_all();
        watch_.join();
        device_.SetWritesBlocked(false);
    }
    FreezeGuard(const FreezeGuard&) = delete;
    FreezeGuard& operator=(const FreezeGuard&) = delete;

    bool Frozen() {
        std::lock_guard lock(mutex_);
        return frozen_;
    }

private:
    FakeHidUnit device_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool over_ = false, frozen_ = false;
    std::thread watch_;
};

class UsbRoads : public UserRoadsTest {
protected:
    bool UsbIdle() const {
        const auto& link = fmMain->Connection().UsbLink;
        return link && !link->Engine().IsBusy() && link->Engine().QueuedFrames().empty();
    }
};

TEST_F(UsbRoads, AHungWriteEndsAsABrokenLinkAndTheWindowKeepsWorking) {
    const struct Case {
        const char* how;
        bool pulledOut;
    } cases[] = {{"the write hangs", false}, {"the unit is pulled out mid-write", true}};
    StartUnit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        FakeHidUnit device = backend.Plug(KorvanUnitInfo());
        auto hid = std::make_unique<SimHidBackendTransport>(unit, device);
        if (&c == &cases[0])
            CreateWindows();
        else
            input.Click(fmMain->rzbMenuLink);
        ASSERT_TRUE(pump.RunUntil([&] {
            return fmMain->Connection().Online && !fmNetwork->Visible() && UsbIdle() &&
                   fmMain->Connection().IsLevelPollRunning();
        }));

        const std::size_t kept = pump.reactions.size();
        FreezeGuard guard(device);
        device.SetWritesBlocked(true);
        bool pulled = false;
        std::optional<std::string> report;
        pump.reactions.push_back([&] {
            if (device.BlockedWrites() == 0)
                return;
            if (c.pulledOut && !pulled) {
                pulled = true;
                backend.Unplug(device);
            }
            // The pump holds the clock while a request waits for its reply;
            // for a write that hangs none comes.
            clock.Advance(50);
        });
        When(
            [] {
                return Up(fmNetwork) && fmNetwork->btnExit->Enabled() && !fmNetwork->tmConnect->Enabled() &&
                       !fmNetwork->tmLinkBroken->Enabled() && !fmMain->Connection().IsLinkOpen();
            },
            [&] {
                report = fmNetwork->lblScan->Caption();
                Focus(fmNetwork);
                input.Click(fmNetwork->btnExit);
            });
        ASSERT_TRUE(pump.RunUntil([&] { return report.has_value() && !fmNetwork->Visible(); }));
        pump.reactions.resize(kept);
        EXPECT_FALSE(guard.Frozen());
        EXPECT_EQ(report, "Link Broken");
        EXPECT_FALSE(fmMain->Connection().Online);
        EXPECT_EQ(pulled, c.pulledOut);
        device.SetWritesBlocked(false);
        hid.reset();
        if (device.Plugged())
            backend.Unplug(device);
        ASSERT_TRUE(pump.RunUntil([&] { return !fmMain->Connection().HasUsbDevice(); }));
    }
    ExpectScanConnectEditStore(9);
}

} // namespace
