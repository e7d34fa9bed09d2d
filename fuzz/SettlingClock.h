#pragma once
// The clock of a fuzz script that drives threads: a manual clock that also
// knows which threads sleep on it, so that the script takes its next step
// only once each of them has gone back to sleep with nothing left to do.
//
// A wait on the clock (an event set's) loops: it takes a signalled event or
// else asks the clock how long it may sleep (SleepBound) and sleeps until it
// is woken. A thread counts as asleep once it has asked twice after being
// woken by the script: the first ask may still belong to a look at its
// events taken before the wake, the second cannot. A thread that leaves its
// wait meanwhile is still working.

#include "fuzz/FuzzTarget.h"
#include "platform/sys/Clock.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace korvan::fuzz {

class SettlingClock final : public sys::ManualClock {
public:
    FUZZ_UNCOVERED sys::Millis SleepBound(sys::Millis deadline) const override {
        {
            std::lock_guard lock(mutex_);
            ++asks_[std::this_thread::get_id()];
        }
        answered_.notify_all();
        return ManualClock::SleepBound(deadline);
    }
    FUZZ_UNCOVERED void AddWaiter(sys::ClockWaiter& waiter, sys::Millis deadline) override {
        {
            std::lock_guard lock(mutex_);
            const std::thread::id thread = std::this_thread::get_id();
            waits_[&waiter] = {thread, ++serial_, asks_[thread]};
            home_.try_emplace(std::this_thread::get_id(), &waiter);
        }
        ManualClock::AddWaiter(waiter, deadline);
    }
    FUZZ_UNCOVERED void RemoveWaiter(sys::ClockWaiter& waiter) override {
        ManualClock::RemoveWaiter(waiter);
        {
            std::lock_guard lock(mutex_);
            waits_.erase(&waiter);
        }
        answered_.notify_all();
    }

    // The threads (other than the caller) that wait on the clock in their
    // home wait now, some perhaps about to wake; nobody is woken to find out.
    FUZZ_UNCOVERED std::set<std::thread::id> Waiting() const {
        std::lock_guard lock(mutex_);
        std::set<std::thread::id> threads;
        for (const auto& [waiter, wait] : waits_)
            if (AtHome(waiter, wait.thread))
                threads.insert(wait.thread);
        return threads;
    }

    // A thread's home wait is the first it sleeps in on the clock: the one
    // its loop comes back to (a link's wait for its next event, a read
    // thread's pause after an error). A wait elsewhere (for a write to
    // return) is part of its work. Once threads have ended and others begun
    // (their identities may be reused), the homes are learnt again, each
    // thread's wait now taken as its home.
    FUZZ_UNCOVERED void ForgetThreads() {
        std::lock_guard lock(mutex_);
        home_.clear();
        for (const auto& [waiter, wait] : waits_)
            home_.try_emplace(wait.thread, waiter);
    }

    // The caller has just done something that may have signalled a waiting
    // thread (run a GUI task, handed in a frame, moved the clock).
    FUZZ_UNCOVERED void Acted() {
        std::lock_guard lock(mutex_);
        acted_ = serial_;
    }

    // The threads (other than the caller) that sleep on the clock with
    // nothing to take, or nothing when one of them woke up to work. The
    // caller must be the only thread that wakes them without a signal of
    // theirs; it waits for each to answer, which a woken wait does without
    // help from any other thread.
    FUZZ_UNCOVERED std::optional<std::set<std::thread::id>> ThreadsAsleep() {
        std::set<std::thread::id> asleep;
        std::set<sys::ClockWaiter*> first;
        for (int round = 0; round < 2; ++round) {
            std::map<sys::ClockWaiter*, std::pair<std::thread::id, long>> woken;
            {
                std::lock_guard lock(mutex_);
                for (const auto& [waiter, wait] : waits_) {
                    if (!AtHome(waiter, wait.thread))
                        continue;
                    // A wait begun since the caller last acted that has
                    // looked at its events since is asleep as it is.
                    if (round == 0 && wait.serial > acted_ && asks_[wait.thread] > wait.asks) {
                        asleep.insert(wait.thread);
                        continue;
                    }
                    if (round == 1 && first.count(waiter) == 0)
                        continue;
                    woken[waiter] = {wait.thread, asks_[wait.thread]};
                    waiter->OnClockMoved();
                }
            }
            for (const auto& [waiter, seen] : woken) {
                {
                    std::unique_lock lock(mutex_);
                    bool left = false;
                    answered_.wait(lock, [&, waiter = waiter, &seen = seen]() FUZZ_UNCOVERED {
                        const auto it = waits_.find(waiter);
                        left = it == waits_.end() || it->second.thread != seen.first;
                        return left || asks_[seen.first] > seen.second;
                    });
                    if (left)
                        return std::nullopt;
                }
                if (round == 0)
                    first.insert(waiter);
                else
                    asleep.insert(seen.first);
            }
            // A wait that began or ended between the rounds was working.
            if (round == 1 &&
                (woken.size() != first.size() ||
                 !std::all_of(woken.begin(), woken.end(), [&](const auto& entry) FUZZ_UNCOVERED {
                     return first.count(entry.first) > 0;
                 })))
                return std::nullopt;
        }
        return asleep;
    }

private:
    // Under the lock.
    FUZZ_UNCOVERED bool AtHome(sys::ClockWaiter* waiter, std::thread::id thread) const {
        const auto home = home_.find(thread);
        return thread != std::this_thread::get_id() && home != home_.end() && home->second == waiter;
    }

    mutable std::mutex mutex_;
    mutable std::condition_variable answered_;
    mutable std::map<std::thread::id, long> asks_;
    struct Wait {
        std::thread::id thread;
        std::uint64_t serial; // in the order the waits began
        long asks;            // the thread's asks when it began
    };
    std::map<sys::ClockWaiter*, Wait> waits_;
    std::uint64_t serial_ = 0;
    std::uint64_t acted_ = 0;
    std::map<std::thread::id, sys::ClockWaiter*> home_;
};

} // namespace korvan::fuzz
