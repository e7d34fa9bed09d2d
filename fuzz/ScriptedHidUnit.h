#pragma once
// One HID unit that a fuzz script plugs in, answers through and pulls out,
// as the HID backend the device layer sees. Nothing in it waits on real
// time, so that a script runs as fast as the threads it drives: a read
// waits until the script hands a report in, the read is cancelled or the
// unit goes (a read's time-out is never reached); a write the script makes
// hang waits until the script lets it go or the unit goes. The script can
// tell when the read thread waits in a read with nothing left to take, and
// when a write hangs.
//
// The handles share the unit's state, so a thread that still holds one
// after the backend has gone (a write let go late) stays safe.

#include "fuzz/FuzzTarget.h"
#include "platform/sys/hid/HidBackend.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace korvan::fuzz {

class ScriptedHidUnit final : public sys::hid::HidBackend {
public:
    static constexpr std::uint16_t kVendorId = 0x0168;
    static constexpr std::uint16_t kProductId = 0x0821;
    // Input and output reports: the ID byte (0) and 64 data bytes.
    static constexpr std::size_t kReportLength = 65;

    enum class WriteFate { Written, Fails, Hangs };

    ScriptedHidUnit() = default;
    ~ScriptedHidUnit() override { LetWritesGo(); }
    ScriptedHidUnit(const ScriptedHidUnit&) = delete;
    ScriptedHidUnit& operator=(const ScriptedHidUnit&) = delete;

    // --- the script's side ---

    // Plugs the unit in under a new device number; nothing when it is in.
    void Plug() {
        {
            std::lock_guard lock(state_->mutex);
            if (state_->plugged)
                return;
            state_->plugged = true;
            state_->deviceId = state_->nextDeviceId++;
            state_->readHandles = 0;
            state_->inputs.clear();
            state_->failNextRead = false;
            Changed();
        }
        NotifyMonitor();
    }
    // Pulls it out: reads and writes on its handles fail from now on.
    void Unplug() {
        {
            std::lock_guard lock(state_->mutex);
            if (!state_->plugged)
                return;
            state_->plugged = false;
            state_->inputs.clear();
            state_->hung = 0; // its hung writes end
            Changed();
        }
        NotifyMonitor();
    }
    bool Plugged() const {
        std::lock_guard lock(state_->mutex);
        return state_->plugged;
    }
    // One input report holding `data` (cut or padded to 64 bytes) after
    // report ID 0. Lost, as on the wire, while no read handle is open.
    void SendInputReport(std::span<const std::uint8_t> data) {
        std::vector<std::uint8_t> report(kReportLength, 0);
        std::copy_n(data.begin(), std::min(data.size(), kReportLength - 1), report.begin() + 1);
        std::lock_guard lock(state_->mutex);
        if (!state_->plugged || state_->readHandles == 0)
            return;
        state_->inputs.push_back(std::move(report));
        Changed();
    }
    // The next read fails (EIO), as a transfer that breaks; the device layer
    // then reads nothing more from that handle.
    void FailNextRead() {
        std::lock_guard lock(state_->mutex);
        state_->failNextRead = true;
        Changed();
    }
    // What the next write does.
    void SetNextWriteFate(WriteFate fate) {
        std::lock_guard lock(state_->mutex);
        state_->nextWrite = fate;
    }
    // Every hung write ends, failed.
    void LetWritesGo() {
        std::lock_guard lock(state_->mutex);
        ++state_->release;
        state_->hung = 0;
        Changed();
    }
    // A write hangs that has not been let go.
    FUZZ_UNCOVERED bool WriteHangs() const {
        std::lock_guard lock(state_->mutex);
        return state_->hung > 0;
    }
    // A read waits, and has seen every change since: nothing but the
    // script or a cancel wakes it.
    FUZZ_UNCOVERED bool ReaderWaits() const {
        std::lock_guard lock(state_->mutex);
        return state_->waitingReaders > 0 && state_->readerLooked == state_->changes;
    }
    // The thread that read last (the device layer's read thread).
    FUZZ_UNCOVERED std::thread::id LastReader() const {
        std::lock_guard lock(state_->mutex);
        return state_->lastReader;
    }
    // The reports written since the last call.
    std::vector<std::vector<std::uint8_t>> TakeWrittenReports() {
        std::lock_guard lock(state_->mutex);
        return std::exchange(state_->written, {});
    }

    // --- HidBackend ---

    bool Available() override { return true; }
    std::optional<std::vector<sys::hid::HidInterfaceInfo>> EnumerateInterfaces() override {
        std::lock_guard lock(state_->mutex);
        std::vector<sys::hid::HidInterfaceInfo> found;
        if (state_->plugged) {
            sys::hid::HidInterfaceInfo info;
            info.deviceId = state_->deviceId;
            info.devicePath = PathOf(state_->deviceId);
            info.text[sys::hid::kPropClass] = "HIDClass";
            info.text[sys::hid::kPropClassGuid] = sys::hid::kHidInterfaceClassGuid;
            info.text[sys::hid::kPropDeviceDescr] = "scripted HID unit";
            found.push_back(std::move(info));
        }
        return found;
    }
    std::unique_ptr<sys::hid::HidHandle> Open(const std::string& devicePath,
                                              sys::hid::HidAccess access) override {
        std::lock_guard lock(state_->mutex);
        if (!state_->plugged || devicePath != PathOf(state_->deviceId)) {
            errno = ENOENT;
            return nullptr;
        }
        const bool reads = access == sys::hid::HidAccess::OverlappedRead;
        if (reads)
            ++state_->readHandles;
        return std::make_unique<Handle>(state_, state_->deviceId, access, reads);
    }
    std::unique_ptr<sys::hid::HidMonitor> StartMonitor(std::function<void()> onChange) override {
        std::lock_guard lock(state_->mutex);
        state_->onChange = std::move(onChange);
        return std::make_unique<Monitor>(state_);
    }
    std::string Version() override { return "scripted 1.0"; }

private:
    struct State {
        mutable std::mutex mutex;
        std::condition_variable changed;
        // Counts the changes a waiting read or write looks at; a read waits
        // for good only once it has looked at the latest.
        std::uint64_t changes = 0;
        std::uint64_t readerLooked = ~std::uint64_t(0);
        bool plugged = false;
        std::uint32_t deviceId = 0;
        std::uint32_t nextDeviceId = 1;
        std::function<void()> onChange;
        std::deque<std::vector<std::uint8_t>> inputs;
        int readHandles = 0; // read handles open on the plugged unit
        int waitingReaders = 0;
        std::thread::id lastReader;
        bool failNextRead = false;
        WriteFate nextWrite = WriteFate::Written;
        int hung = 0;
        std::uint64_t release = 0; // counts the script's let-gos
        std::vector<std::vector<std::uint8_t>> written;
    };

    // Under the lock: wakes whatever waits in a read or a write.
    static void Changed(State& state) {
        ++state.changes;
        state.changed.notify_all();
    }
    void Changed() { Changed(*state_); }

    static std::string PathOf(std::uint32_t deviceId) {
        return "/scripted/hidraw" + std::to_string(deviceId);
    }

    // The unit's interface: vendor usage, 64-byte input and output reports
    // without report IDs.
    static std::vector<std::uint8_t> ReportDescriptor() {
        return {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08,
                0x95, 0x40, 0x09, 0x01, 0x81, 0x02, 0x95, 0x40, 0x09, 0x02, 0x91, 0x02, 0xC0};
    }

    static bool Fail(int error) {
        errno = error;
        return false;
    }

    class Handle final : public sys::hid::HidHandle {
    public:
        Handle(std::shared_ptr<State> state, std::uint32_t deviceId, sys::hid::HidAccess access, bool reads)
            : state_(std::move(state)), deviceId_(deviceId), access_(access), reads_(reads) {}
        ~Handle() override {
            std::lock_guard lock(state_->mutex);
            if (reads_ && state_->plugged && state_->deviceId == deviceId_)
                --state_->readHandles;
        }
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;

        bool GetAttributes(HIDD_ATTRIBUTES& a) override {
            if (!Alive())
                return Fail(EIO);
            a.Size = sizeof(HIDD_ATTRIBUTES);
            a.VendorID = kVendorId;
            a.ProductID = kProductId;
            a.VersionNumber = 0x0100;
            return true;
        }
        bool GetReportDescriptor(std::vector<std::uint8_t>& d) override {
            if (!Alive())
                return Fail(ENODEV);
            d = ReportDescriptor();
            return true;
        }
        bool GetManufacturerString(std::u16string& t) override { return Text(u"Scripted", t); }
        bool GetProductString(std::u16string& t) override { return Text(u"DSP unit", t); }
        bool GetSerialNumberString(std::u16string& t) override { return Text(u"0001", t); }
        bool GetIndexedString(std::uint32_t index, std::u16string& t) override {
            return index == 0 ? Text(u"\u0409", t) : Fail(EPIPE);
        }
        bool GetPhysicalDescriptor(std::uint8_t*, std::size_t) override { return Fail(EOPNOTSUPP); }
        bool GetConfiguration(HIDD_CONFIGURATION& c) override {
            c = configuration_;
            return true;
        }
        bool SetConfiguration(const HIDD_CONFIGURATION& c) override {
            configuration_ = c;
            return true;
        }
        bool GetNumInputBuffers(std::uint32_t& count) override {
            count = inputBuffers_;
            return true;
        }
        bool SetNumInputBuffers(std::uint32_t count) override {
            if (count < 2 || count > 512)
                return Fail(EINVAL);
            inputBuffers_ = count;
            return true;
        }
        bool FlushQueue() override { return Alive() || Fail(ENODEV); }
        bool GetFeature(std::uint8_t*, std::size_t) override { return Fail(EPIPE); }
        bool SetFeature(const std::uint8_t*, std::size_t) override { return Fail(EPIPE); }
        bool GetInputReport(std::uint8_t*, std::size_t) override { return Fail(EPIPE); }
        bool SetOutputReport(const std::uint8_t*, std::size_t) override { return Fail(EPIPE); }
        bool IoControl(std::uint32_t, const void*, std::size_t, void*, std::size_t,
                       std::size_t& returned) override {
            returned = 0;
            return Fail(EOPNOTSUPP);
        }

        bool Read(std::uint8_t* report, std::size_t length, std::size_t& got) override {
            return ReadTimed(report, length, -1, got) == sys::hid::ReadWait::Report;
        }
        FUZZ_UNCOVERED sys::hid::ReadWait ReadTimed(std::uint8_t* report, std::size_t length, int,
                                                    std::size_t& got) override {
            got = 0;
            if (!reads_) {
                errno = EBADF;
                return sys::hid::ReadWait::Failed;
            }
            std::unique_lock lock(state_->mutex);
            state_->lastReader = std::this_thread::get_id();
            for (;;) {
                if (cancelled_) {
                    cancelled_ = false;
                    return sys::hid::ReadWait::Cancelled;
                }
                if (!Current()) {
                    errno = ENODEV;
                    return sys::hid::ReadWait::Failed;
                }
                if (state_->failNextRead) {
                    state_->failNextRead = false;
                    errno = EIO;
                    return sys::hid::ReadWait::Failed;
                }
                if (!state_->inputs.empty()) {
                    const std::vector<std::uint8_t> next = std::move(state_->inputs.front());
                    state_->inputs.pop_front();
                    got = std::min(length, next.size());
                    std::copy_n(next.begin(), got, report);
                    return sys::hid::ReadWait::Report;
                }
                ++state_->waitingReaders;
                state_->readerLooked = state_->changes;
                state_->changed.wait(lock);
                --state_->waitingReaders;
            }
        }
        void CancelIo() override {
            std::lock_guard lock(state_->mutex);
            cancelled_ = true;
            Changed(*state_);
        }
        FUZZ_UNCOVERED bool Write(const std::uint8_t* report, std::size_t length,
                                  std::size_t& written) override {
            written = 0;
            if (access_ == sys::hid::HidAccess::Identify || access_ == sys::hid::HidAccess::OverlappedRead)
                return Fail(EBADF);
            std::unique_lock lock(state_->mutex);
            if (!Current())
                return Fail(ENODEV);
            const WriteFate fate = std::exchange(state_->nextWrite, WriteFate::Written);
            if (fate == WriteFate::Fails)
                return Fail(EIO);
            if (fate == WriteFate::Hangs) {
                // Until the script lets it go or the unit goes; it then
                // fails, and nothing of it reaches the unit.
                // The count is cleared by whatever lets the write go.
                const std::uint64_t release = state_->release;
                ++state_->hung;
                state_->changed.wait(
                    lock, [&]() FUZZ_UNCOVERED { return state_->release != release || !Current(); });
                return Fail(EIO);
            }
            state_->written.emplace_back(report, report + length);
            written = length;
            return true;
        }

    private:
        // Under the lock: the handle is on the unit as it is plugged now.
        FUZZ_UNCOVERED bool Current() const { return state_->plugged && state_->deviceId == deviceId_; }
        bool Alive() const {
            std::lock_guard lock(state_->mutex);
            return Current();
        }
        bool Text(const char16_t* text, std::u16string& t) const {
            if (!Alive())
                return Fail(EPIPE);
            t = text;
            return true;
        }

        std::shared_ptr<State> state_;
        const std::uint32_t deviceId_;
        const sys::hid::HidAccess access_;
        const bool reads_;
        bool cancelled_ = false; // guarded by the state's lock
        HIDD_CONFIGURATION configuration_;
        std::uint32_t inputBuffers_ = 32;
    };

    class Monitor final : public sys::hid::HidMonitor {
    public:
        explicit Monitor(std::shared_ptr<State> state) : state_(std::move(state)) {}
        ~Monitor() override {
            std::lock_guard lock(state_->mutex);
            state_->onChange = nullptr;
        }
        Monitor(const Monitor&) = delete;
        Monitor& operator=(const Monitor&) = delete;

    private:
        std::shared_ptr<State> state_;
    };

    // The hot-plug notice, as the system's monitor gives it.
    void NotifyMonitor() {
        std::function<void()> onChange;
        {
            std::lock_guard lock(state_->mutex);
            onChange = state_->onChange;
        }
        if (onChange)
            onChange();
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace korvan::fuzz
