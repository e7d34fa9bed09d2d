// A link status posted to its owner's GUI thread reaches the owner only while
// it lives: a connection object freed with a status still queued (a scan
// candidate dropped, the editor closing during a job) is not called.

#include "device/link/LinkOwner.h"
#include "platform/sys/FakeGuiLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace korvan;

namespace {

// An owner on a GUI loop it shares with others, writing what it receives
// into a log that outlives it.
class LoggingOwner final : public LinkOwner {
public:
    LoggingOwner(sys::GuiThread& gui, std::string name, std::vector<std::string>& log)
        : gui_(gui), name_(std::move(name)), log_(log) {}

    sys::GuiThread& LinkGui() override { return gui_; }
    void OnLinkFrame(const LinkFrameMessage&) override {}
    void OnLinkStatus(const LinkStatusMessage& message) override {
        log_.push_back(name_ + ":" + std::to_string(message.code));
    }

private:
    sys::GuiThread& gui_;
    std::string name_;
    std::vector<std::string>& log_;
};

TEST(LinkStatusPost, StatusQueuedForAFreedOwnerIsDroppedAndTheOthersArrive) {
    sys::FakeGuiLoop gui;
    std::vector<std::string> log;
    auto freed = std::make_unique<LoggingOwner>(gui, "freed", log);
    LoggingOwner kept(gui, "kept", log);

    PostLinkStatus(*freed, NextLinkId(), LinkTimeout, 0);
    PostLinkStatus(kept, NextLinkId(), LinkCommError, 0);
    PostLinkStatus(*freed, NextLinkId(), LinkFrameTooLong, 0);
    freed.reset();
    gui.RunPending();

    EXPECT_EQ(log, std::vector<std::string>{"kept:1"});
}

} // namespace
