/*
 * Stands in for the main window when the connection core runs without real windows. Calls that
 * show or change something become text lines in events, which Has and Count search. Values a test
 * compares in order or reads back go to their own fields instead. Queries answer from public
 * fields a test may set beforehand, so scanVisible and monitorVisible steer the core's branches.
 * No call opens a dialog or blocks, so a test drives the core straight through and checks the
 * record afterwards.
 */
#pragma once
// The main window's windows and controls as the connection core sees them,
// recorded: every call becomes one line of `events` ("ShowInformation
// Unit's Type Error !!"), and the scan dialog keeps its Connected flag as the
// real one does (ScanResult sets it, ReportLinkBroken clears it).

#include "ui/main/MainConnectionView.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace korvan::test {

class RecordingConnectionView final : public MainConnectionView {
public:
    void PrepareProgress(const std::string& status, int position, int max) override {
        // Status, position and max are joined with a space and a slash: status "Upload preset now"
        // at 0 of 2 gives "PrepareProgress Upload preset now 0/2", and a test must match that
        // exact text.
        Add("PrepareProgress " + status + " " + std::to_string(position) + "/" + std::to_string(max));
    }
    // Positions are kept apart from events, in call order, so a test can check the progress steps
    // without them crowding the event log.
    void SetProgressPosition(int position) override { progressPositions.push_back(position); }
    void FillProgress() override { Add("FillProgress"); }
    void ShowProgressModal() override { Add("ShowProgressModal"); }
    void ShowProgress() override { Add("ShowProgress"); }
    void CloseProgress() override { Add("CloseProgress"); }
    void ShowInformation(const std::string& text) override { Add("ShowInformation " + text); }
    void ShowMessage(const std::string& text) override { Add("ShowMessage " + text); }
    void ShowUnlockPrompt() override { Add("ShowUnlockPrompt"); }
    void SetCheckResult(std::uint8_t result) override { checkResults.push_back(result); }
    bool IsScanDialogVisible() const override { return scanVisible; }
    bool IsScanConnected() const override { return scanConnected; }
    // Only the value 1 counts as connected; 0 or any other value leaves IsScanConnected false, and
    // every value is still logged.
    void ScanResult(std::uint8_t value) override {
        scanConnected = value == 1;
        Add("ScanResult " + std::to_string(value));
    }
    void ReportLinkBroken() override {
        scanConnected = false;
        Add("ReportLinkBroken");
    }
    void HideScanDialog() override { Add("HideScanDialog"); }
    void ShowScanDialogModal() override { Add("ShowScanDialogModal"); }
    void SetScanPosition(int position) override { Add("SetScanPosition " + std::to_string(position)); }
    void SetScanStatus(const std::string& text) override { scanStatus = text; }
    // The three texts are joined by "|" in argument order; ShowOffLine takes its menu text first,
    // unlike ShowOnLine, so the two lines differ in field order.
    void ShowOnLine(const std::string& buttonText, const std::string& menuText,
                    const std::string& interfaceText) override {
        Add("ShowOnLine " + buttonText + "|" + menuText + "|" + interfaceText);
    }
    void ShowOffLine(const std::string& menuText, const std::string& buttonText,
                     const std::string& caption) override {
        Add("ShowOffLine " + menuText + "|" + buttonText + "|" + caption);
    }
    void EnableConnectButton() override { Add("EnableConnectButton"); }
    void SetMainWindowEnabled(bool enabled) override {
        Add(enabled ? "EnableMainWindow" : "DisableMainWindow");
    }
    // Label and status texts keep only the last value written; StatusText reads back what
    // SetStatusText last set.
    void ShowUnitId(const std::string& text) override { unitIdLabel = text; }
    void SetStatusText(const std::string& text) override { statusText = text; }
    std::string StatusText() const override { return statusText; }
    bool IsMainWindowVisible() const override { return true; }
    void RefreshFromModel() override { Add("RefreshFromModel"); }
    void ShowPresetLabels() override { Add("ShowPresetLabels"); }
    void HidePendingGeqCurve() override { Add("HidePendingGeqCurve"); }
    // Overlay changes are dropped without a record.
    void MarkOverlayChanged(int) override {}
    // Only the number of meter replies is counted; their bytes are not kept.
    void OnLevelMeters(std::span<const std::uint8_t>) override { ++levelReplies; }
    void ClearMeters() override { Add("ClearMeters"); }
    // Rows are keyed by row number, so writing the same row again replaces its name.
    void SetRecallPresetRow(int row, const std::string& name) override { recallRows[row] = name; }
    void SetStorePresetRow(int row, const std::string& name) override { storeRows[row] = name; }
    // Always answers as a cancelled dialog, so the core's save paths end there without a file
    // name.
    std::optional<std::string> AskSaveFileName(PresetFileKind) override { return std::nullopt; }
    void ShowFileWriteError(const std::string& path) override { Add("ShowFileWriteError " + path); }
    bool IsMonitorVisible() const override { return monitorVisible; }
    void AddMonitorLine(const std::string& line) override { monitorLines.push_back(line); }

    // Needs an exact whole-line match: "ShowInformation" alone finds nothing once a text followed
    // it.
    bool Has(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    // Counts exact repeats, e.g. how many times "CloseProgress" was logged.
    std::size_t Count(const std::string& event) const {
        return std::size_t(std::count(events.begin(), events.end(), event));
    }

    // Starts true so the core sees the scan dialog as shown unless a test turns it off.
    bool scanVisible = true;
    bool scanConnected = false;
    bool monitorVisible = false;
    std::vector<std::string> events;
    std::vector<int> progressPositions;
    std::vector<std::uint8_t> checkResults;
    std::string scanStatus;
    std::string unitIdLabel;
    std::string statusText;
    int levelReplies = 0;
    std::map<int, std::string> recallRows;
    std::map<int, std::string> storeRows;
    std::vector<std::string> monitorLines;

private:
    // Takes the string by value and moves it into the vector, so the joined text built by each
    // caller goes in without a further copy.
    void Add(std::string event) { events.push_back(std::move(event)); }
};

} // namespace korvan::test
