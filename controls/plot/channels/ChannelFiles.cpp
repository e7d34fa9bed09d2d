// A channel's settings file, data file and log.

#include "controls/plot/channels/PlotChannelCustom.h"
#include "controls/plot/core/ChannelDataFile.h"
#include "controls/plot/core/ErrorPrefix.h"
#include "controls/plot/core/PropertyLines.h"
#include "platform/forms/Strings.h"
#include "platform/text/Exception.h"
#include "platform/text/StrUtils.h"

namespace {

// The loader requires this exact text, compared case-insensitively, on the "File Type" line.
const char* const kFileType = "Plot Channel Config";
const char* const kSection = "Channel";

} // namespace

void TiPlotChannelCustom::SavePropertiesToFile(const std::string& fileName) {
    // Errors thrown by the steps inside the lambda reach RaisePrefixed, which is given this
    // prefix.
    korvan::plot::RaisePrefixed("Error Saving Properties - ", [&] {
        IiPlotChannelHost* host = ChannelHost();
        TStringList skip;
        // "Channel.Name" goes in the skip list, which keeps the channel's name out of the written
        // property lines.
        skip.Add(std::string(kSection) + ".Name");
        TStringList lines;
        lines.Add(std::string("File Type = ") + kFileType);
        // A differential save happens only when a host exists and asks for it. With no host the
        // flag is false.
        korvan::plot::WritePropertyLines(this, kSection, lines, host && host->GetDifferentialPropertySave(),
                                         &skip);
        lines.SaveToFile(fileName);
    });
}

// The file is read and its type checked before any property is read, so an incompatible file
// throws and leaves the channel's settings as they were.
void TiPlotChannelCustom::LoadPropertiesFromFile(const std::string& fileName) {
    korvan::plot::RaisePrefixed("Error Loading Properties - ", [&] {
        TStringList lines;
        lines.LoadFromFile(fileName);
        std::string fileType;
        if (!korvan::plot::ExtractNamedValue("File Type", fileType, lines) || !SameText(fileType, kFileType))
            throw Exception("Incompatible Plot Channel Configuration File Type");
        // The cursor walks the loaded lines, and ReadPropertyLines takes the "Channel" section
        // from it.
        korvan::plot::PropertyLineCursor cursor{lines};
        korvan::plot::ReadPropertyLines(this, kSection, cursor);
    });
}

void TiPlotChannelCustom::SaveDataToFile(const std::string& fileName) {
    IiPlotChannelHost* host = ChannelHost();
    // The column separator comes from the host, or is a tab when the channel has no host.
    korvan::plot::SaveChannelData(List(), host ? host->GetDataFileColumnSeparatorChar() : '\t', fileName);
}

void TiPlotChannelCustom::LoadDataFromFile(const std::string& fileName, bool clearPreviousData) {
    // Logging is stopped first, because AddDataPoint writes every point to an active log and the
    // loaded points would be logged again.
    if (log_.Active())
        log_.Deactivate();
    TStringList lines;
    lines.LoadFromFile(fileName);
    // Clearing happens only after the file has loaded, so a failed load keeps the old points.
    if (clearPreviousData)
        Clear();
    // A null point is stored with y forced to 0.0 and its null flag set, and is never empty. Each
    // point goes through AddDataPoint, so axis tracking and DoChange run once per point.
    korvan::plot::ReadChannelData(
        lines, [this](double x, double y, bool null) { AddDataPoint(x, null ? 0.0 : y, null, false); });
}

// Only the log is switched on. The append flag is passed through to it unchanged.
void TiPlotChannelCustom::LogActivate(bool append) {
    log_.Activate(append);
}

void TiPlotChannelCustom::LogDeactivate() {
    log_.Deactivate();
}
