/*
 * Runs the connection side's requests against the main window and its dialogs: progress, messages,
 * the unlock prompt, the network scan, the connect controls, refresh, level meters, preset lists,
 * file dialogs and the frame monitor. Every method except the preset-row setters first checks
 * window_, so calls arriving without a window do nothing or return empty results. Calls that touch
 * a dialog also check that dialog's pointer, except where CloseWindow or ShowModalOnce is handed
 * the dialog directly. Refresh, preset labels, meters and overlay marks are forwarded to the main
 * window's own methods.
 */
#include "ui/main/MainWindowView.h"

#include "platform/forms/Dialogs.h"
#include "ui/dialogs/FExit.h"
#include "ui/dialogs/FHidData.h"
#include "ui/dialogs/FInformation.h"
#include "ui/dialogs/FLockPassWord.h"
#include "ui/dialogs/FNetWorkScan.h"
#include "ui/dialogs/FProcess.h"
#include "ui/dialogs/FRecallPreset.h"
#include "ui/dialogs/FStorePreset.h"
#include "ui/dialogs/ModalWindows.h"
#include "ui/main/MainWindow.h"

namespace korvan {

// --- progress window -------------------------------------------------------------

void MainWindowView::PrepareProgress(const std::string& status, int position, int max) {
    if (!window_ || !fmProcess)
        return;
    // The status text, the maximum and the position are all set together for the next stage.
    fmProcess->StatusBar->SetCaption(status);
    fmProcess->ProgressBar->SetMax(max);
    fmProcess->ProgressBar->SetPosition(position);
}

void MainWindowView::SetProgressPosition(int position) {
    if (window_ && fmProcess)
        fmProcess->ProgressBar->SetPosition(position);
}

void MainWindowView::FillProgress() {
    // The maximum is read back, so the bar fills whatever maximum PrepareProgress set.
    if (window_ && fmProcess)
        fmProcess->ProgressBar->SetPosition(fmProcess->ProgressBar->Max());
}

void MainWindowView::ShowProgressModal() {
    if (window_)
        ShowModalOnce(fmProcess);
}

void MainWindowView::ShowProgress() {
    if (window_ && fmProcess)
        fmProcess->Show();
}

void MainWindowView::CloseProgress() {
    if (window_)
        CloseWindow(fmProcess);
}

// --- messages ------------------------------------------------------------------------

void MainWindowView::ShowInformation(const std::string& text) {
    if (!window_ || !fmInformation)
        return;
    fmInformation->lbMessage->SetCaption(text);
    ShowModalOnce(fmInformation);
}

void MainWindowView::ShowMessage(const std::string& text) {
    // This uses the platform message box with a fixed English title, not the translated
    // information window.
    if (window_)
        forms::Dialogs().MessageBox(text, "Information", MB_OK | MB_ICONINFORMATION);
}

// --- unlock prompt -----------------------------------------------------------------

void MainWindowView::ShowUnlockPrompt() {
    if (!window_)
        return;
    ShowModalOnce(fmLockPassWord);
    // The window may have gone while the prompt was up.
    if (window_)
        window_->Connection().UnlockPromptClosed();
}

void MainWindowView::SetCheckResult(std::uint8_t result) {
    if (window_ && fmLockPassWord)
        fmLockPassWord->SetCheckResult(result);
}

// --- scan dialog ---------------------------------------------------------------------

bool MainWindowView::IsScanDialogVisible() const {
    return window_ && fmNetwork && fmNetwork->Visible();
}

bool MainWindowView::IsScanConnected() const {
    // Only a Connected value of exactly 1 counts as connected.
    return window_ && fmNetwork && fmNetwork->Connected == 1;
}

void MainWindowView::ScanResult(std::uint8_t value) {
    if (window_ && fmNetwork)
        fmNetwork->ScanResult(value);
}

void MainWindowView::ReportLinkBroken() {
    if (window_ && fmNetwork)
        fmNetwork->ReportLinkBroken();
}

void MainWindowView::HideScanDialog() {
    if (window_)
        CloseWindow(fmNetwork);
}

void MainWindowView::ShowScanDialogModal() {
    if (window_)
        ShowModalOnce(fmNetwork);
}

void MainWindowView::SetScanPosition(int position) {
    if (window_ && fmNetwork)
        fmNetwork->pbScan->SetPosition(position);
}

void MainWindowView::SetScanStatus(const std::string& text) {
    if (window_ && fmNetwork)
        fmNetwork->lblScan->SetCaption(text);
}

// --- main window controls ------------------------------------------------------------

void MainWindowView::ShowOnLine(const std::string& buttonText, const std::string& menuText,
                                const std::string& interfaceText) {
    // The button caption comes first in the parameter list here, but second in ShowOffLine.
    if (!window_)
        return;
    window_->rzbMenuLink->SetCaption(buttonText);
    window_->Connect->SetCaption(menuText);
    window_->lbConInterface->SetCaption(interfaceText);
    window_->rzbMenuLink->SetDown(true);
}

void MainWindowView::ShowOffLine(const std::string& menuText, const std::string& buttonText,
                                 const std::string& caption) {
    if (!window_)
        return;
    // Going offline clears the interface label, re-enables the connect controls, releases the link
    // button and enables the whole window.
    window_->Connect->SetCaption(menuText);
    window_->rzbMenuLink->SetCaption(buttonText);
    window_->SetCaption(caption);
    window_->lbConInterface->SetCaption("");
    window_->EnableConnectControls();
    window_->rzbMenuLink->SetDown(false);
    window_->SetEnabled(true);
}

void MainWindowView::EnableConnectButton() {
    if (!window_)
        return;
    window_->EnableConnectControls();
    // The button is released and then pressed, so it ends down.
    window_->rzbMenuLink->SetDown(false);
    window_->rzbMenuLink->SetDown(true);
}

void MainWindowView::SetMainWindowEnabled(bool enabled) {
    if (!window_)
        return;
    // The exit question asked before the window was disabled would end the
    // editor in the middle of what disables it: it goes unanswered, as its
    // Cancel does, and the close box asks again once the window is enabled.
    if (!enabled)
        CloseWindow(fmExit);
    window_->SetEnabled(enabled);
    // The window comes to the front only when it is being enabled and is visible.
    if (enabled && window_->Visible())
        window_->BringToFront();
}

void MainWindowView::ShowUnitId(const std::string& text) {
    if (window_)
        window_->lbShowIdNumber->SetCaption(text);
}

void MainWindowView::SetStatusText(const std::string& text) {
    if (window_)
        window_->lbStatus->SetCaption(text);
}

std::string MainWindowView::StatusText() const {
    // Without a window, the status reads as an empty string.
    return window_ ? window_->lbStatus->Caption() : std::string();
}

bool MainWindowView::IsMainWindowVisible() const {
    return window_ && window_->Visible();
}

// --- refresh and curves --------------------------------------------------------------

void MainWindowView::RefreshFromModel() {
    if (window_)
        window_->RefreshFromModel();
}

void MainWindowView::ShowPresetLabels() {
    if (window_)
        window_->ShowPresetLabels();
}

void MainWindowView::HidePendingGeqCurve() {
    if (!window_)
        return;
    const PendingGeqEditState& edit = window_->Connection().PendingGeqEdit;
    // A plot index outside 0..PlotCount-1 leaves every plot as it is.
    if (edit.plotIndex < 0 || edit.plotIndex >= TfmMain::PlotCount)
        return;
    if (Plot* plot = window_->Plots[std::size_t(edit.plotIndex)].get())
        plot->ShowSectionParam(1, edit.section, float(edit.gain), edit.q, false);
}

// Every display that overlays channel `ch` (the channel displays of its
// kind and both Gain-page displays) redraws that overlay next time.
void MainWindowView::MarkOverlayChanged(int ch) {
    if (window_)
        editors::MarkOverlayChanged(window_->OverlayChanged, ch);
}

// --- level meters ----------------------------------------------------------------------

void MainWindowView::OnLevelMeters(std::span<const std::uint8_t> payload) {
    if (window_)
        window_->OnLevelMeters(payload);
}

void MainWindowView::ClearMeters() {
    if (window_)
        window_->ClearMeters();
}

// --- preset lists, files and the frame monitor: their windows and controls
// come with their own parts -------------------------------------------------------------

void MainWindowView::SetRecallPresetRow(int row, const std::string& name) {
    // The preset rows need only their dialog, not the main window.
    if (fmRecallPreset)
        fmRecallPreset->SetPresetRow(row, name);
}

void MainWindowView::SetStorePresetRow(int row, const std::string& name) {
    if (fmStorePreset)
        fmStorePreset->SetPresetRow(row, name);
}

std::optional<std::string> MainWindowView::AskSaveFileName(PresetFileKind kind) {
    // Without a window, no dialog appears and no name is returned.
    if (!window_)
        return std::nullopt;
    forms::FileDialogOptions options;
    options.Filter = kind == PresetFileKind::Preset ? "*.prs|*.prs" : "*.unt|*.unt";
    return forms::Dialogs().SaveFile(options);
}

// The file that could not be written is left as it was. Saving has a text
// of its own: the open-error text would send the user looking for a file.
void MainWindowView::ShowFileWriteError(const std::string& /*path*/) {
    if (window_)
        ShowInformation(window_->Translate("SID_INFO_ERROR_SAVE"));
}

bool MainWindowView::IsMonitorVisible() const {
    return window_ && fmHidData && fmHidData->Visible();
}

void MainWindowView::AddMonitorLine(const std::string& line) {
    // Lines that arrive while the monitor is hidden or absent are dropped, not kept for later.
    if (IsMonitorVisible())
        fmHidData->AddLine(line);
}

} // namespace korvan
