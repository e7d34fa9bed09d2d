#pragma once
// A write that may block for good (a USB unit that hangs, or one pulled out
// in the middle of a report) runs on a thread of its own, so that the
// link's I/O thread waits for it only up to the link's time-out and stays
// free to quit. While a write still runs, later ones are not started.
//
// A writer destroyed while its write hangs lets the thread go: the thread
// keeps its own block and, once the write returns, touches nothing else.

#include "platform/sys/Clock.h"
#include "platform/sys/Thread.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace korvan {

class WriteThread {
public:
    enum class Result {
        Written,   // the write returned true
        Refused,   // the write returned false
        TimedOut,  // the write has not returned within the bound, or an earlier one still runs
        Cancelled, // the writer was cancelled: nothing more is waited for
    };

    explicit WriteThread(sys::Clock& clock);
    ~WriteThread();
    WriteThread(const WriteThread&) = delete;
    WriteThread& operator=(const WriteThread&) = delete;

    // Runs `write` on the thread and waits for it up to `boundMs` on the
    // clock.
    Result Run(std::function<bool()> write, std::uint32_t boundMs);
    // Any thread: the wait in Run ends now, and later runs start nothing.
    void Cancel();

private:
    struct Block;
    static void Loop(const std::shared_ptr<Block>& block);

    sys::Clock& clock_;
    std::shared_ptr<Block> block_;
    sys::Thread thread_;
};

} // namespace korvan
