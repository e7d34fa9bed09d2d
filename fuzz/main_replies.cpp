// The main window's reply handling through its connection core, headless:
// the input is a script of steps, each a unit reply (built as the unit
// frames it, or raw bytes through the frame assembler), a move of the
// clock that fires the due timers, a link event (a status of the link, the
// level poll started or stopped) or a job the windows start (recall,
// store, factory reset, unit upload and download, channel copy). Whatever
// the replies, the connect sequence, the page reads with their retries and
// the acknowledgement table keep their state in range: the rows shown fit
// their 14 name bytes and the progress never leaves the longest job's
// steps.

#include "device/protocol/CommandCodes.h"
#include "device/protocol/Frame.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ScratchFolder.h"
#include "platform/sys/FakeGuiLoop.h"
#include "platform/sys/SerialPortDirectory.h"
#include "platform/text/AnsiText.h"
#include "ui/main/MainConnection.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace hid = korvan::sys::hid;

namespace {

// A system without HID devices.
class NoHidBackend final : public hid::HidBackend {
public:
    bool Available() override { return true; }
    std::optional<std::vector<hid::HidInterfaceInfo>> EnumerateInterfaces() override {
        return std::vector<hid::HidInterfaceInfo>{};
    }
    std::unique_ptr<hid::HidHandle> Open(const std::string&, hid::HidAccess) override { return nullptr; }
    std::unique_ptr<hid::HidMonitor> StartMonitor(std::function<void()>) override { return nullptr; }
    std::string Version() override { return {}; }
};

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
    void ShowProgressModal() override {}
    void ShowProgress() override {}
    void CloseProgress() override {}
    void ShowInformation(const std::string&) override {}
    void ShowMessage(const std::string&) override {}
    void ShowUnlockPrompt() override {}
    void SetCheckResult(std::uint8_t) override {}
    bool IsScanDialogVisible() const override { return true; }
    bool IsScanConnected() const override { return scanConnected_; }
    void ScanResult(std::uint8_t value) override { scanConnected_ = value == 1; }
    void ReportLinkBroken() override { scanConnected_ = false; }
    void HideScanDialog() override {}
    void ShowScanDialogModal() override {}
    void SetScanPosition(int) override {}
    void SetScanStatus(const std::string&) override {}
    void ShowOnLine(const std::string&, const std::string&, const std::string&) override {}
    void ShowOffLine(const std::string&, const std::string&, const std::string&) override {}
    void EnableConnectButton() override {}
    void SetMainWindowEnabled(bool) override {}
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

private:
    static void CheckName(const std::string& name) {
        FuzzCheck(korvan::text::ToAnsiBuffer(name).size() <= 14);
    }

    static constexpr int kMostSteps = 29;
    bool scanConnected_ = false;
    std::string status_;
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

// What reaches the core from the link beside replies: a status of the link
// open now (none is open here, which the core's check takes as link 0) or
// of another, so that a link lost during a job ends it; and the level
// poll, whose timer then ticks as time passes.
void LinkEvent(TfmMainConnection& core, Script& script) {
    const std::uint8_t what = script.Byte(), argument = script.Byte();
    switch (what % 4) {
    case 0:
        core.StartLevelPoll();
        break;
    case 1:
        core.StopLevelPoll(what & 0x80 ? TfmMainConnection::Meters::Clear : TfmMainConnection::Meters::Keep);
        break;
    default: {
        constexpr LinkStatus kCodes[] = {LinkTimeout, LinkCommError, LinkStopTimeout, LinkWaitFailed,
                                         LinkFrameTooLong};
        const korvan::LinkId link = what % 4 == 2 ? 0 : korvan::NextLinkId();
        core.OnLinkStatus({link, kCodes[what / 4 % std::size(kCodes)], argument});
        break;
    }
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
        // slot, its first image byte marks it used.
        for (int page = 0; page <= korvan::kLastPage; ++page) {
            std::vector<std::uint8_t> payload(korvan::kPageSize + 1, std::uint8_t(slot + page));
            payload[0] = std::uint8_t(page);
            if (page == 0)
                payload[1] = korvan::kUsedSlotMark;
            model.ReceivePresetBlock(slot, payload);
        }
        model.MarkPresetUsed(slot - 1);
    }
    FuzzCheck(model.SaveUnitFile());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("KORVAN_UNIT_ADDRESS", "127.0.0.1", 1);
    setenv("KORVAN_SERIAL_PORTS", "", 1);
    WriteDownloadFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    korvan::sys::ManualClock clock;
    korvan::sys::FakeGuiLoop gui(clock);
    korvan::sys::SerialPortDirectory ports("", "", false);
    ports.SetSystemPortsHidden(true);
    NoHidBackend backend;
    CheckingView view;
    TfmMainConnection core(view, korvan::ConnectionServices{gui, clock, ports, backend});
    gui.RunPending();

    FrameAssembler assembler(AssemblerKind::UsbNet);
    Script script(data, size);
    while (script.More()) {
        const std::uint8_t step = script.Byte();
        switch (step % 9) {
        case 0:
        case 1:
        case 2: { // a reply from the unit, mostly to its own ID
            const std::uint8_t code = script.Byte();
            const std::uint8_t id = step & 0x80 ? script.Byte() : core.GetUnitId();
            const auto payload = script.Bytes(std::min<std::size_t>(script.Byte(), 254));
            core.OnFrameReceived(UnitReply(id, code, payload));
            break;
        }
        case 3: // received bytes as they come off the link
            for (std::uint8_t b : script.Bytes(script.Byte()))
                if (auto frame = assembler.Push(b))
                    core.OnFrameReceived(*frame);
            break;
        case 4: // time passes: the timers that fall due run
            clock.Advance(korvan::sys::Millis(script.Byte()) * 20);
            gui.RunPending();
            break;
        case 8: // the link reports an event, or the level poll starts or stops
            LinkEvent(core, script);
            break;
        default:
            StartJob(core, script);
            break;
        }
        FuzzCheck(core.UnitId >= 1 && core.UnitId <= 254);
    }
    core.FreeLinksOnClose();
    return 0;
}
