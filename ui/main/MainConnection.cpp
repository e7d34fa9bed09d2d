/*
 * Builds and tears down the connection core, sends records, applies the link-neutral settings and
 * runs the step timers. The constructor binds seven GUI-thread timers, the unit model, the HID
 * controller and the client socket. Every record goes through SendCmd, which frames it once and
 * hands it to the link WithOpenLink finds first: serial, then USB, then network. Most timer
 * handlers first check the dialog, link or job state and do nothing when it no longer calls for
 * them.
 */
#include "ui/main/MainConnection.h"

#include "device/protocol/CommandCodes.h"
#include "device/protocol/CommandRecords.h"
#include "device/protocol/Frame.h"
#include "device/protocol/SharedConstants.h"
#include "ui/main/UnitAddress.h"

using korvan::sys::Timer;

namespace {
// Only the level poll repeats; the others are one-shot. The scan timer's 1 ms makes it fire almost
// as soon as it is armed.
constexpr korvan::sys::Millis ComScanMs = 1;
constexpr korvan::sys::Millis DisconnectMs = 300;
constexpr korvan::sys::Millis LinkBrokenMs = 300;
constexpr korvan::sys::Millis LockPromptMs = 1000;
constexpr korvan::sys::Millis ProcessShowMs = 100;
constexpr korvan::sys::Millis LevelPollMs = 300;
constexpr korvan::sys::Millis UploadSaveMs = 300;
} // namespace

// Members initialise in declaration order, so gui_ is bound before the timers that take it.
// ClientSocket is declared before the timers and takes services.gui directly.
TfmMainConnection::TfmMainConnection(korvan::MainConnectionView& view, korvan::ConnectionServices services)
    : view_(view), gui_(services.gui), clock_(services.clock), ports_(services.ports),
      ClientSocket(services.gui), tmComScan(
                                      gui_, ComScanMs, [this] { tmComScanTimer(); }, Timer::Kind::OneShot),
      tmDisconnect(
          gui_, DisconnectMs, [this] { tmDisconnectTimer(); }, Timer::Kind::OneShot),
      tmLinkBroken(
          gui_, LinkBrokenMs, [this] { tmLinkBrokenTimer(); }, Timer::Kind::OneShot),
      tmLockPrompt(
          gui_, LockPromptMs, [this] { tmLockPromptTimer(); }, Timer::Kind::OneShot),
      tmProcessShow(
          gui_, ProcessShowMs, [this] { tmProcessShowTimer(); }, Timer::Kind::OneShot),
      tmInLevelDet(
          gui_, LevelPollMs, [this] { tmInLevelDetTimer(); }, Timer::Kind::Repeating),
      tmUpload(
          gui_, UploadSaveMs, [this] { tmUploadTimer(); }, Timer::Kind::OneShot) {
    // 1 lies within 1..254, so the setter accepts it and the view shows "ID : 1". No link exists
    // yet, so nothing is pushed to one.
    SetUnitId(1);
    // The model is made after the ID is set and takes this object by reference.
    UnitControl = std::make_unique<LUnitControl>(*this);

    // The controller's first device list is built once the GUI loop runs,
    // after the events are bound.
    HidCtl = std::make_unique<TJvHidDeviceController>(gui_, services.hid, clock_);
    HidCtl->SetLoading(true);
    HidCtl->SetOnDeviceChange({this, &TfmMainConnection::HidCtlDeviceChange});
    HidCtl->SetOnEnumerate({this, &TfmMainConnection::HidCtlEnumerate});
    HidCtl->SetOnDeviceUnplug({this, &TfmMainConnection::HidCtlDeviceUnplug});
    HidCtl->SetOnDeviceData({this, &TfmMainConnection::HidCtlDeviceData});
    HidCtl->SetOnDeviceDataError({this, &TfmMainConnection::HidCtlDeviceDataError});
    // Loading ends only after all five handlers are bound.
    HidCtl->SetLoading(false);

    const std::string address = korvan::UnitAddress();
    ClientSocket.SetPort(korvan::UnitPortNumber());
    ClientSocket.SetAddress(address);
    // An address that does not parse leaves IpAddress at 0, the value that stands for no address.
    IpAddress = korvan::ParseIpAddress(address).value_or(0);
    ClientSocket.OnConnecting = [this] { ClientSocketConnecting(); };
    ClientSocket.OnConnect = [this] { ClientSocketConnect(); };
    ClientSocket.OnRead = [this] { ClientSocketRead(); };
    ClientSocket.OnError = [this](korvan::sys::TcpError kind, int& code) { ClientSocketError(kind, code); };
    ClientSocket.OnDisconnect = [this] { ClientSocketDisconnect(); };
}

// Links are freed first, so their I/O threads stop writing through the socket and HID device. Only
// then does the socket close and the device go back to HidCtl.
TfmMainConnection::~TfmMainConnection() {
    FreeLinksOnClose();
    ClientSocket.Close();
    if (HidDevice != nullptr) {
        TJvHidDevice* device = nullptr;
        {
            // The pointer is swapped out under the lock, so an I/O thread reading it sees either
            // the device or null. CheckIn then runs outside the lock.
            std::lock_guard lock(hidDeviceMutex_);
            std::swap(device, HidDevice);
        }
        HidCtl->CheckIn(device);
    }
}

void TfmMainConnection::SendCmd(const LCmd& cmd, bool append) {
    // The lambda runs inside WithOpenLink, so capturing the frame by reference is valid. With no
    // link, the frame is built and dropped.
    const std::vector<std::uint8_t> frame = BuildFrame(cmd);
    WithOpenLink([&](auto& link) { link.SendQueued(frame, append); });
}

void TfmMainConnection::SetLinkTimeout(std::uint32_t ms) {
    WithOpenLink([ms](auto& link) { link.SetTimeout(ms); });
}

void TfmMainConnection::SetLinkRetries(int count) {
    WithOpenLink([count](auto& link) { link.SetRetries(count); });
}

void TfmMainConnection::SetKeepAlivePause(bool paused) {
    WithOpenLink([paused](auto& link) { link.SetPaused(paused); });
}

void TfmMainConnection::SetUnitId(int id) {
    // An out-of-range ID returns before anything changes: 0 or 255 leave UnitId, the label and the
    // link as they were, while 254 shows "ID : 254" and goes to the open link.
    if (id < 1 || id > 254)
        return;
    UnitId = id;
    view_.ShowUnitId("ID : " + std::to_string(id));
    WithOpenLink([id](auto& link) { link.SetDeviceId(id); });
}

void TfmMainConnection::SendCode(std::uint8_t code, bool append) {
    // Both overloads wrap a bare code, with or without a value byte, in an MCS command for the
    // current unit ID.
    SendCmd(CM_MCS_CMD(GetUnitId(), code), append);
}

void TfmMainConnection::SendCode(std::uint8_t code, std::uint8_t value, bool append) {
    SendCmd(CM_MCS_CMD(GetUnitId(), code, value), append);
}

void TfmMainConnection::CloseProgress() {
    // Disabling the timer first keeps a pending modal progress show from firing after the window
    // has closed.
    tmProcessShow.SetEnabled(false);
    view_.CloseProgress();
}

korvan::LinkId TfmMainConnection::OpenLinkId() const {
    // The result stays 0 without a link, because WithOpenLink then never runs the lambda.
    korvan::LinkId id = 0;
    WithOpenLink([&id](const auto& link) { id = link.GetLinkId(); });
    return id;
}

bool TfmMainConnection::HasLink(korvan::LinkKind kind) const {
    switch (kind) {
    case korvan::LinkKind::Serial:
        return bool(ComLink);
    case korvan::LinkKind::Usb:
        return bool(UsbLink);
    case korvan::LinkKind::Net:
        return bool(NetLink);
    }
    // Reached only for a LinkKind value outside the three cases.
    return false;
}

// --- timers ------------------------------------------------------------------

void TfmMainConnection::tmComScanTimer() {
    if (!view_.IsScanDialogVisible())
        return;
    // Each kind that is set is freed and reported with ScanResult(0). With at most one link set,
    // this reports at most once.
    for (korvan::LinkKind kind : {korvan::LinkKind::Serial, korvan::LinkKind::Usb, korvan::LinkKind::Net}) {
        if (!HasLink(kind))
            continue;
        FreeLink(kind);
        view_.ScanResult(0);
    }
}

void TfmMainConnection::tmDisconnectTimer() {
    // The link may have gone since the timer was armed; then the tick does nothing.
    if (!IsLinkOpen())
        return;
    CloseLink();
    view_.ReportLinkBroken();
}

void TfmMainConnection::tmLinkBrokenTimer() {
    // A link closed in the meantime makes this tick a no-op.
    if (IsLinkOpen())
        LinkLost();
}

void TfmMainConnection::tmLockPromptTimer() {
    // One prompt at a time: a second lock answer while the prompt is up
    // (its modal loop runs this timer too) does not stack another.
    if (JobState != JobUnlockPanel || UnlockPromptOpen)
        return;
    // The flag is set before ShowUnlockPrompt because the prompt's modal loop can fire this timer
    // again. UnlockPromptClosed clears it.
    UnlockPromptOpen = true;
    view_.ShowUnlockPrompt();
}

void TfmMainConnection::tmProcessShowTimer() {
    // This fires ProcessShowMs after arming unless CloseProgress disabled the timer first.
    view_.ShowProgressModal();
}

// Each tick asks for the levels as a replaceable request, so that a slow
// link never piles polls up in its queue.
void TfmMainConnection::tmInLevelDetTimer() {
    SendCode(MCS_LEVELS, false);
}

void TfmMainConnection::StopLevelPoll(Meters meters) {
    // The repeating poll stops in both modes. Only Meters::Clear also blanks the meters; Keep
    // leaves the last values shown.
    tmInLevelDet.SetEnabled(false);
    if (meters == Meters::Clear)
        view_.ClearMeters();
}
