// The main window's reply handling through its connection core, headless:
// the input is a script of steps, each a unit reply (built as the unit
// frames it, or raw bytes), a move of the clock that fires the due timers,
// a link event (a status of the link, the level poll started or stopped),
// a job the windows start (recall, store, factory reset, unit upload and
// download, channel copy) or something done to the unit on USB: connected
// to (plugged in, the link opened through it), pulled out, a read that
// fails, a write that fails or hangs until the script lets it go, the link
// closed by the user. With the link open the replies reach the core as the
// unit's input reports, through the device layer's read thread and the
// link's own thread; without one they are handed to the core directly.
//
// The threads are driven, not raced: after each step the script pumps the
// GUI thread until every thread of the link and the device sleeps with
// nothing left to do (SettlingClock, ScriptedHidUnit), and time moves only
// by the script's clock steps, so an input plays the same way every time.
//
// Whatever the replies, the connect sequence, the page reads with their
// retries and the acknowledgement table keep their state in range: the
// rows shown fit their 14 name bytes and the progress never leaves the
// longest job's steps. Every report written to the unit holds one whole
// frame; a link reported broken leaves no job running, no progress shown
// and the main window enabled; a link whose unit was pulled out is closed
// once the broken-link delay has passed; and every link opened is closed
// exactly once by the time the window closes.

#include "device/link/UsbReports.h"
#include "device/protocol/CommandCodes.h"
#include "device/protocol/Frame.h"
#include "device/protocol/LCmd.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ScratchFolder.h"
#include "fuzz/ScriptedHidUnit.h"
#include "fuzz/SettlingClock.h"
#include "platform/sys/FakeGuiLoop.h"
#include "platform/sys/SerialPortDirectory.h"
#include "platform/text/AnsiText.h"
#include "ui/main/MainConnection.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using korvan::fuzz::ScriptedHidUnit;

namespace {

// The windows as the core sees them: quiet, the unit file saved into the
// fuzzer's folder, and the promises of what is shown checked.
class CheckingView final : public korvan::MainConnectionView {
public:
    // No job has more steps than the 29 pages of a parameter read.
    void PrepareProgress(const std::string&, int position, int max) override {
        FuzzCheck(position >= 0 && position <= max && max <= kMostSteps);
    }
    void SetProgressPosition(int position) override { FuzzCheck(position >= 0 && position <= kMostSteps); }
    void FillProgress() override {}
    void ShowProgressModal() override { progressShown_ = true; }
    void ShowProgress() override { progressShown_ = true; }
    void CloseProgress() override { progressShown_ = false; }
    void ShowInformation(const std::string&) override {}
    void ShowMessage(const std::string&) override {}
    void ShowUnlockPrompt() override {}
    void SetCheckResult(std::uint8_t) override {}
    bool IsScanDialogVisible() const override { return true; }
    bool IsScanConnected() const override { return scanConnected_; }
    void ScanResult(std::uint8_t value) override { scanConnected_ = value == 1; }
    // A broken link is reported once it is closed, with the job it ran
    // ended: no progress left up, the main window enabled.
    void ReportLinkBroken() override {
        scanConnected_ = false;
        if (core_ != nullptr) {
            FuzzCheck(!core_->IsLinkOpen());
            FuzzCheck(core_->JobState == JobIdle && core_->FileLoadState == 0);
        }
        FuzzCheck(!progressShown_ && mainWindowEnabled_);
    }
    void HideScanDialog() override {}
    void ShowScanDialogModal() override {}
    void SetScanPosition(int) override {}
    void SetScanStatus(const std::string&) override {}
    void ShowOnLine(const std::string&, const std::string&, const std::string&) override {}
    void ShowOffLine(const std::string&, const std::string&, const std::string&) override {}
    void EnableConnectButton() override {}
    void SetMainWindowEnabled(bool enabled) override { mainWindowEnabled_ = enabled; }
    void ShowUnitId(const std::string&) override {}
    void SetStatusText(const std::string& text) override { status_ = text; }
    std::string StatusText() const override { return status_; }
    bool IsMainWindowVisible() const override { return true; }
    void RefreshFromModel() override {}
    void ShowPresetLabels() override {}
    void HidePendingGeqCurve() override {}
    void MarkOverlayChanged(int ch) override { FuzzCheck(ch >= 0 && ch < 12); }
    void OnLevelMeters(std::span<const std::uint8_t>) override {}
    void ClearMeters() override {}
    void SetRecallPresetRow(int row, const std::string& name) override {
        FuzzCheck(row >= 0 && row <= 20);
        CheckName(name);
    }
    void SetStorePresetRow(int row, const std::string& name) override {
        FuzzCheck(row >= 0 && row < 20);
        CheckName(name);
    }
    std::optional<std::string> AskSaveFileName(korvan::PresetFileKind) override {
        return (FuzzScratchFolder() / "upload.unt").string();
    }
    void ShowFileWriteError(const std::string&) override {}
    bool IsMonitorVisible() const override { return false; }
    void AddMonitorLine(const std::string&) override {}

    void Watch(const TfmMainConnection& core) { core_ = &core; }

private:
    static void CheckName(const std::string& name) {
        FuzzCheck(korvan::text::ToAnsiBuffer(name).size() <= 14);
    }

    static constexpr int kMostSteps = 29;
    bool scanConnected_ = false;
    bool progressShown_ = false;
    bool mainWindowEnabled_ = true;
    std::string status_;
    const TfmMainConnection* core_ = nullptr;
};

// The core with the USB links it opens and closes counted: each is closed
// once, and the links' threads stop before this object's parts go.
class CountingConnection final : public TfmMainConnection {
public:
    using TfmMainConnection::TfmMainConnection;
    ~CountingConnection() override { FreeLinksOnClose(); }
    CountingConnection(const CountingConnection&) = delete;
    CountingConnection& operator=(const CountingConnection&) = delete;

    std::set<korvan::LinkId> opened, closed;

protected:
    void FreeLink(korvan::LinkKind kind) override {
        if (kind == korvan::LinkKind::Usb && UsbLink)
            FuzzCheck(closed.insert(UsbLink->GetLinkId()).second);
        TfmMainConnection::FreeLink(kind);
    }
};

// A reply as the unit frames it: 10 02, ID, 0, length, code, payload,
// 10 03, check byte.
std::vector<std::uint8_t> UnitReply(std::uint8_t id, std::uint8_t code,
                                    std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> frame(payload.size() + korvan::FrameOverhead + 1);
    frame[0] = 0x10;
    frame[1] = 0x02;
    frame[2] = id;
    frame[4] = std::uint8_t(payload.size() + 1);
    frame[5] = code;
    std::copy(payload.begin(), payload.end(), frame.begin() + 6);
    frame[payload.size() + 6] = 0x10;
    frame[payload.size() + 7] = 0x03;
    std::uint8_t check = 0;
    for (std::size_t i = 0; i + 1 < frame.size(); ++i)
        check ^= frame[i];
    frame.back() = check;
    return frame;
}

// The input read step by step; past its end every read gives 0.
class Script {
public:
    Script(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool More() const { return at_ < size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::span<const std::uint8_t> Bytes(std::size_t n) {
        n = std::min(n, size_ - at_);
        const std::span<const std::uint8_t> out(data_ + at_, n);
        at_ += n;
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

void StartJob(TfmMainConnection& core, Script& script) {
    const std::uint8_t which = script.Byte(), n = script.Byte();
    switch (which % 9) {
    case 0:
        core.RecallPreset(n % 22);
        break;
    case 1:
        core.StorePreset(n % 21, "Fuzz preset");
        break;
    case 2:
        core.RequestFactoryReset();
        break;
    case 3:
        core.UploadUnit();
        break;
    case 4:
        core.DownloadUnit((FuzzScratchFolder() / "download.unt").string());
        break;
    case 5:
        core.CopyChannelOnUnit(n % 12, n / 12 % 12, n & 0x80);
        break;
    case 6:
        core.SyncAfterLink();
        break;
    case 7:
        core.UnlockPromptClosed();
        break;
    default:
        core.SetUnitId(n);
        break;
    }
}

// A unit file with every third slot used, for the download job.
void WriteDownloadFile() {
    class FileHost final : public korvan::UnitHost {
    public:
        bool IsUpdating() const override { return false; }
        std::uint8_t GetUnitId() const override { return 1; }
        void SendCmd(const LCmd&, bool) override {}
        void MarkOverlayChanged(int) override {}
        void SetRecallPresetRow(int, const std::string&) override {}
        void SetStorePresetRow(int, const std::string&) override {}
        std::optional<std::string> AskSaveFileName(korvan::PresetFileKind) override {
            return (FuzzScratchFolder() / "download.unt").string();
        }
        void ShowInformation(std::string_view) override {}
        void ShowFileWriteError(const std::string&) override {}
    } host;
    LUnitControl model(host);
    for (int slot = 1; slot <= korvan::kPresetSlots; slot += 3) {
        // Read in page by page as an upload does: the record takes its
        // slot, its first image byte marks it used. The presets are the
        // default one, named after their slot, so that the file passes the
        // range check and the download runs.
        PresetImage image = DefaultPresetImage();
        image.SetU8(0, korvan::kUsedSlotMark);
        image.SetU8(korvan::layout::kPresetName, std::uint8_t('A' + slot));
        for (int page = 0; page <= korvan::kLastPage; ++page) {
            std::vector<std::uint8_t> payload(korvan::kPageSize + 1, 0);
            payload[0] = std::uint8_t(page);
            for (std::size_t i = 0; i < korvan::kPageSize; ++i) {
                const std::size_t at = std::size_t(page) * korvan::kPageSize + i;
                if (at < image.bytes.size())
                    payload[i + 1] = image.bytes[at];
            }
            model.ReceivePresetBlock(slot, payload);
        }
        model.MarkPresetUsed(slot - 1);
    }
    FuzzCheck(model.SaveUnitFile());
}

// The core on a driven GUI loop and clock, with the unit on USB behind the
// scripted HID backend, and the steps of the script.
class Rig {
public:
    Rig() {
        view_.Watch(core_);
        ports_.SetSystemPortsHidden(true);
        Settle();
    }
    ~Rig() {
        core_.FreeLinksOnClose();
        FuzzCheck(std::includes(core_.closed.begin(), core_.closed.end(), core_.opened.begin(),
                                core_.opened.end()));
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    void Step(Script& script) {
        const std::uint8_t step = script.Byte();
        switch (step % 9) {
        case 0:
        case 1:
        case 2: { // a reply from the unit, mostly to its own ID
            const std::uint8_t code = script.Byte();
            const std::uint8_t id = step & 0x80 ? script.Byte() : core_.GetUnitId();
            const auto payload = script.Bytes(std::min<std::size_t>(script.Byte(), 254));
            Receive(UnitReply(id, code, payload));
            break;
        }
        case 3: // received bytes as they come off the link
            ReceiveRaw(script.Bytes(script.Byte()));
            break;
        case 4: // time passes: the timers and time-outs that fall due run
            MoveClock(korvan::sys::Millis(script.Byte()) * 20);
            break;
        case 8: // the link reports an event, the level poll starts or stops, or the unit is handled
            LinkEvent(script);
            break;
        default:
            StartJob(core_, script);
            break;
        }
        Settle();
        Check();
    }

private:
    bool LinkRuns() const { return core_.UsbLink && core_.UsbLink->IsOpen(); }
    korvan::LinkId OpenLinkId() const { return core_.UsbLink ? core_.UsbLink->GetLinkId() : 0; }

    // A read thread of a checked-out device runs.
    FUZZ_UNCOVERED bool Reading() const {
        const auto& devices = core_.HidCtl->Devices();
        return std::any_of(devices.begin(), devices.end(),
                           [](const TJvHidDevice* d) FUZZ_UNCOVERED { return d->ThreadRunning(); });
    }

    // Pumps the GUI thread until the link's thread and the device's read
    // thread sleep with nothing to do. A hung write belongs to the link it
    // began on: it is let go once that link has gone.
    FUZZ_UNCOVERED void Settle() {
        clock_.Acted();
        for (;;) {
            while (gui_.RunPending() > 0)
                clock_.Acted();
            if (OpenLinkId() != hangLink_) {
                unit_.LetWritesGo();
                hangLink_ = OpenLinkId();
            }
            // Threads ended and began: the clock learns their waits anew.
            const std::pair threads{OpenLinkId(), Reading()};
            if (threads != threads_) {
                clock_.ForgetThreads();
                threads_ = threads;
            }
            if (Quiet())
                return;
            std::this_thread::yield();
        }
    }

    FUZZ_UNCOVERED bool Quiet() {
        if (gui_.PendingTasks() > 0)
            return false;
        const bool reading = Reading();
        const bool linkRuns = LinkRuns();
        const std::thread::id reader = unit_.LastReader();
        // The read thread waits in a read, or sleeps out a read error; the
        // link's thread waits for its next event, or for a write that hangs.
        auto quiet = [&](const std::set<std::thread::id>& asleep) FUZZ_UNCOVERED {
            const bool readerQuiet = !reading || unit_.ReaderWaits() || asleep.count(reader) > 0;
            const bool linkQuiet =
                !linkRuns || unit_.WriteHangs() ||
                std::any_of(asleep.begin(), asleep.end(),
                            [&](std::thread::id id) FUZZ_UNCOVERED { return !reading || id != reader; });
            return readerQuiet && linkQuiet;
        };
        // A first look without waking anyone, then the sure one.
        if (!quiet(clock_.Waiting()))
            return false;
        const auto asleep = clock_.ThreadsAsleep();
        return asleep && gui_.PendingTasks() == 0 && quiet(*asleep);
    }

    void Receive(const std::vector<std::uint8_t>& frame) {
        if (core_.UsbLink)
            unit_.SendInputReport(frame);
        else
            core_.OnFrameReceived(frame);
    }

    void ReceiveRaw(std::span<const std::uint8_t> bytes) {
        constexpr std::size_t kData = ScriptedHidUnit::kReportLength - 1;
        if (core_.UsbLink) {
            for (std::size_t at = 0; at < bytes.size(); at += kData)
                unit_.SendInputReport(bytes.subspan(at, std::min(kData, bytes.size() - at)));
            return;
        }
        for (std::uint8_t b : bytes)
            if (auto frame = assembler_.Push(b))
                core_.OnFrameReceived(*frame);
    }

    // A write that hangs ends before time moves on: the link's wait for it
    // is measured partly in real time, which a script does not drive.
    void MoveClock(korvan::sys::Millis ms) {
        unit_.LetWritesGo();
        Settle();
        clock_.Advance(ms);
    }

    // What reaches the core from the link beside replies: a status of the
    // link open now (of link 0 while none is), which ends a job; the level
    // poll, whose timer then ticks as time passes; and what the user does
    // to the unit on USB.
    void LinkEvent(Script& script) {
        const std::uint8_t what = script.Byte(), argument = script.Byte();
        switch (what % 4) {
        case 0:
            core_.StartLevelPoll();
            break;
        case 1:
            core_.StopLevelPoll(what & 0x80 ? TfmMainConnection::Meters::Clear
                                            : TfmMainConnection::Meters::Keep);
            break;
        case 2: {
            constexpr LinkStatus kCodes[] = {LinkTimeout, LinkCommError, LinkStopTimeout, LinkWaitFailed,
                                             LinkFrameTooLong};
            core_.OnLinkStatus({OpenLinkId(), kCodes[what / 4 % std::size(kCodes)], argument});
            break;
        }
        default:
            UnitEvent(what / 4 % 8);
            break;
        }
    }

    void UnitEvent(int what) {
        switch (what) {
        case 0: // connect: the unit plugged in and found, the link opened through it
            unit_.Plug();
            Settle();
            core_.OpenUsbLink();
            if (core_.UsbLink)
                core_.opened.insert(core_.UsbLink->GetLinkId());
            break;
        case 1: { // the unit is pulled out
            const bool wasIn = unit_.Plugged();
            unit_.Unplug();
            Settle();
            if (wasIn && core_.UsbLink) {
                pulledLink_ = core_.UsbLink->GetLinkId();
                pulledAt_ = clock_.NowMs();
            }
            break;
        }
        case 2:
            unit_.Plug();
            break;
        case 3:
            unit_.FailNextRead();
            break;
        case 4:
            unit_.SetNextWriteFate(ScriptedHidUnit::WriteFate::Fails);
            break;
        case 5:
            unit_.SetNextWriteFate(ScriptedHidUnit::WriteFate::Hangs);
            break;
        case 6:
            unit_.LetWritesGo();
            break;
        default: // the user closes the link
            core_.CloseLink();
            break;
        }
    }

    void Check() {
        FuzzCheck(core_.UnitId >= 1 && core_.UnitId <= 254);
        // Every output report holds one whole frame after report ID 0.
        for (const auto& report : unit_.TakeWrittenReports()) {
            FuzzCheck(report.size() == ScriptedHidUnit::kReportLength && report[0] == korvan::UsbReportId);
            const std::size_t length = std::size_t(report[5]) + korvan::FrameOverhead;
            FuzzCheck(1 + length <= report.size());
            FuzzCheck(LCmd(std::vector<std::uint8_t>(report.begin() + 1,
                                                     report.begin() + 1 + std::ptrdiff_t(length)))
                          .IsValid());
        }
        // The link whose unit was pulled out does not outlive the delay
        // after which the core reports it broken.
        if (pulledLink_ != 0 && clock_.NowMs() >= pulledAt_ + kLinkBrokenMs) {
            FuzzCheck(OpenLinkId() != pulledLink_);
            pulledLink_ = 0;
        }
    }

    static constexpr korvan::sys::Millis kLinkBrokenMs = 300;

    korvan::fuzz::SettlingClock clock_;
    korvan::sys::FakeGuiLoop gui_{clock_};
    korvan::sys::SerialPortDirectory ports_{"", "", false};
    ScriptedHidUnit unit_;
    CheckingView view_;
    CountingConnection core_{view_, korvan::ConnectionServices{gui_, clock_, ports_, unit_}};
    FrameAssembler assembler_{AssemblerKind::UsbNet};
    korvan::LinkId hangLink_ = 0;
    std::pair<korvan::LinkId, bool> threads_{0, false};
    korvan::LinkId pulledLink_ = 0;
    korvan::sys::Millis pulledAt_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("KORVAN_UNIT_ADDRESS", "127.0.0.1", 1);
    setenv("KORVAN_SERIAL_PORTS", "", 1);
    WriteDownloadFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Rig rig;
    Script script(data, size);
    while (script.More())
        rig.Step(script);
    return 0;
}
