#include "device/link/WriteThread.h"

#include "platform/sys/EventSet.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

namespace korvan {

namespace {
enum WriterEvent { QuitEvent = 0, JobEvent = 1 };
constexpr int DoneEvent = 0;
// A thread that is not in a write ends at once when told to.
constexpr sys::Millis IdleJoinMs = 1000;
// How long a write may take in real time before it counts as slow.
constexpr sys::Millis PromptMs = 250;
} // namespace

struct WriteThread::Block {
    sys::EventSet toWriter{2};
    sys::EventSet done{1};
    std::mutex mutex;
    std::function<bool()> job; // guarded by mutex
    bool result = false;       // guarded by mutex
    std::atomic<bool> busy{false};
    std::atomic<bool> cancelled{false};
};

WriteThread::WriteThread(sys::Clock& clock) : clock_(clock), block_(std::make_shared<Block>()) {}

WriteThread::~WriteThread() {
    block_->toWriter.Signal(QuitEvent);
    if (block_->busy || !thread_.Join(IdleJoinMs))
        thread_.Detach();
}

void WriteThread::Cancel() {
    block_->cancelled = true;
    block_->done.Signal(DoneEvent);
}

WriteThread::Result WriteThread::Run(std::function<bool()> write, std::uint32_t boundMs) {
    Block& b = *block_;
    // Reset ahead of the check, so that a cancel from now on wakes the wait.
    b.done.Reset(DoneEvent);
    if (b.cancelled)
        return Result::Cancelled;
    if (b.busy)
        return Result::TimedOut;
    if (!thread_.IsRunning() && !thread_.Start([block = block_] { Loop(block); }))
        return write() ? Result::Written : Result::Refused;
    {
        std::lock_guard lock(b.mutex);
        b.job = std::move(write);
    }
    const sys::Millis start = clock_.NowMs();
    const auto bound = sys::Millis(boundMs);
    b.busy = true;
    b.toWriter.Signal(JobEvent);
    // Nearly every write returns at once. Only one that has not after a
    // moment of real time is waited for on the link's clock (which a test
    // drives), up to the bound from its start.
    int woke = b.done.Wait(sys::EventSet::Bit(DoneEvent), std::min(bound, PromptMs));
    if (woke != DoneEvent && !b.cancelled)
        woke = b.done.Wait(sys::EventSet::Bit(DoneEvent),
                           std::max<sys::Millis>(0, start + bound - clock_.NowMs()), clock_);
    if (b.cancelled)
        return Result::Cancelled;
    if (woke != DoneEvent)
        return Result::TimedOut;
    std::lock_guard lock(b.mutex);
    return b.result ? Result::Written : Result::Refused;
}

void WriteThread::Loop(const std::shared_ptr<Block>& block) {
    Block& b = *block;
    const std::uint32_t mask = sys::EventSet::Bit(QuitEvent) | sys::EventSet::Bit(JobEvent);
    while (b.toWriter.Wait(mask, sys::EventSet::Infinite) == JobEvent) {
        std::function<bool()> job;
        {
            std::lock_guard lock(b.mutex);
            job = std::move(b.job);
        }
        const bool result = job && job();
        {
            std::lock_guard lock(b.mutex);
            b.result = result;
        }
        b.busy = false;
        b.done.Signal(DoneEvent);
    }
}

} // namespace korvan
