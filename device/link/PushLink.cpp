#include "device/link/PushLink.h"

#include "device/link/WriteThread.h"

#include <memory>
#include <vector>

namespace korvan {

namespace {

constexpr std::size_t DestinationByte = 3;

// The owner's write hook as the I/O thread's transport. It keeps what it
// needs itself, so a thread that outlives its link still writes safely.
// A USB write may block for good: it runs on a write thread, and one that
// has not returned within the reply time-out ends the link as a time-out.
class HookTransport final : public LinkTransport {
public:
    HookTransport(PushLink::WriteHook write, LinkOwner& owner, LinkId id,
                  std::function<std::uint32_t()> bound, sys::Clock* clock)
        : write_(std::move(write)), owner_(owner), id_(id), bound_(std::move(bound)) {
        if (clock != nullptr)
            writer_ = std::make_unique<WriteThread>(*clock);
    }

    void Write(const std::uint8_t* bytes, std::size_t length) override {
        const std::uint8_t destination = length > DestinationByte ? bytes[DestinationByte] : 0;
        if (!writer_) {
            if (!write_(bytes, length))
                PostLinkStatus(owner_, id_, LinkFrameTooLong, destination);
            return;
        }
        std::vector<std::uint8_t> frame(bytes, bytes + length);
        const auto result = writer_->Run(
            [write = write_, frame = std::move(frame)] { return write(frame.data(), frame.size()); },
            bound_());
        if (result == WriteThread::Result::Refused) {
            PostLinkStatus(owner_, id_, LinkFrameTooLong, destination);
        } else if (result == WriteThread::Result::TimedOut && !hung_) {
            hung_ = true;
            PostLinkStatus(owner_, id_, LinkTimeout, destination);
        }
    }

    void CancelWrite() override {
        if (writer_)
            writer_->Cancel();
    }

private:
    PushLink::WriteHook write_;
    LinkOwner& owner_;
    const LinkId id_;
    std::function<std::uint32_t()> bound_;
    std::unique_ptr<WriteThread> writer_;
    bool hung_ = false;
};

} // namespace

PushLink::PushLink(LinkKind kind, LinkOwner& owner, WriteHook write)
    : LinkBase(kind, owner), kind_(kind), write_(std::move(write)) {}

bool PushLink::Open() {
    if (Io().IsOpen())
        return false;
    sys::Clock* writeClock = kind_ == LinkKind::Usb ? &Io().Clock() : nullptr;
    return Io().Start(
        std::make_unique<HookTransport>(write_, Owner(), GetLinkId(), Io().TimeoutReader(), writeClock),
        *this);
}

void PushLink::PushReceived(const std::uint8_t* bytes, std::size_t length) {
    Io().PushReceived(bytes, length);
}

} // namespace korvan
