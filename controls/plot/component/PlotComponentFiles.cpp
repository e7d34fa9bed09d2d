// The plot's data files and its running log of rows added across the
// channels.

#include "controls/plot/channels/ChannelManager.h"
#include "controls/plot/channels/PlotChannelCustom.h"
#include "controls/plot/component/PlotComponent.h"
#include "controls/plot/core/ErrorPrefix.h"
#include "controls/plot/core/PropertyFiles.h"
#include "controls/plot/files/PlotDataFile.h"
#include "platform/sys/FileIo.h"
#include "platform/text/Exception.h"
#include "platform/text/StrUtils.h"

using korvan::plot::DataFileLayout;
using korvan::plot::DataFilePoint;

namespace {

// Data files larger than this are refused rather than read into memory.
constexpr std::size_t kMaxDataFileBytes = std::size_t(1) << 30;

// This adapts the plot's channels to the data file writers. It holds a reference, so it must not
// outlive the plot. Channel indexes run from 0 to ChannelCount() - 1.
class ChannelSource : public korvan::plot::DataFileSource {
public:
    explicit ChannelSource(const TiPlotComponent& plot) : plot_(plot) {}
    int Channels() const override { return plot_.ChannelCount(); }
    std::string Title(int channel) const override {
        return plot_.ChannelManager()->Items(channel)->TitleText();
    }
    int Points(int channel) const override { return plot_.ChannelManager()->Items(channel)->Count(); }
    DataFilePoint Point(int channel, int index) const override {
        const TiPlotChannelCustom& c = *plot_.ChannelManager()->Items(channel);
        return {c.GetPointX(index), c.GetPointY(index), c.GetPointNull(index), c.GetPointEmpty(index)};
    }

private:
    const TiPlotComponent& plot_;
};

// Only ipdffCompactInterval selects the compact interval layout; every other format is written as
// text.
DataFileLayout LayoutOf(TiPlotDataFileFormat format) {
    return format == ipdffCompactInterval ? DataFileLayout::CompactInterval : DataFileLayout::Text;
}

// An append that fails becomes EFOpenError. LogActivate appends no bytes at all just to learn
// whether the file can be opened.
void AppendOrRaise(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
    if (!korvan::sys::AppendToFile(fileName, bytes))
        throw EFOpenError("Cannot open file \"" + fileName + "\"");
}

} // namespace

void TiPlotComponent::SaveDataToFile(const std::string& fileName) {
    korvan::plot::RaisePrefixed("Error Saving Data - ", [&] {
        // The whole file is built in memory before anything is written, so a failure while
        // building leaves the file as it was.
        const std::vector<std::uint8_t> bytes = korvan::plot::WriteDataFile(
            ChannelSource(*this), LayoutOf(dataFileFormat_), GetDataFileColumnSeparatorChar(),
            korvan::text::CurrentFormatSettings());
        if (!korvan::sys::WriteFileReplacing(fileName, bytes))
            throw EFCreateError("Cannot create file \"" + fileName + "\"");
    });
    lastDataFileName_ = fileName;
    if (OnAfterSaveData)
        OnAfterSaveData(this);
}

// The inner braces close the update block before the last file name and the after-load event are
// set.
void TiPlotComponent::LoadDataFromFile(const std::string& fileName) {
    {
        korvan::plot::UpdateBlockScope update(*this);
        korvan::plot::RaisePrefixed("Error Loading Data - ", [&] {
            // The read asks for one byte more than the limit. A file of exactly 2^30 bytes loads,
            // while a longer one comes back with kMaxDataFileBytes + 1 bytes and is refused.
            const auto bytes = korvan::sys::ReadFileBytes(fileName, kMaxDataFileBytes + 1);
            if (!bytes)
                throw EFOpenError("Cannot open file \"" + fileName + "\"");
            if (bytes->size() > kMaxDataFileBytes)
                throw EReadError("File too large");
            // Points are appended to the channels as they stand; nothing is cleared first.
            korvan::plot::ReadDataFile(
                *bytes, ChannelCount(),
                [this](int channel, const DataFilePoint& p) {
                    TiPlotChannelCustom& c = *channels_->Items(channel);
                    // AddXY returns the new point's index, which is used to mark that point as
                    // null or empty.
                    const std::int32_t added = c.AddXY(p.X, p.Y);
                    if (p.Null)
                        c.SetPointNull(added, true);
                    if (p.Empty)
                        c.SetPointEmpty(added, true);
                },
                korvan::text::CurrentFormatSettings());
        });
    }
    lastDataFileName_ = fileName;
    if (OnAfterLoadData)
        OnAfterLoadData(this);
}

void TiPlotComponent::LogActivate(bool append) {
    if (Trim(logFileName_).empty())
        throw Exception("Log File Name not Defined");
    if (loggingActive_)
        throw Exception("Logging Already Active");
    // In append mode, nothing is written and no header is added. Otherwise the file is created
    // empty and the header is written for the current channels and format.
    if (append) {
        AppendOrRaise(logFileName_, {});
    } else {
        if (!korvan::sys::CreateEmptyFile(logFileName_))
            throw EFCreateError("Cannot create file \"" + logFileName_ + "\"");
        AppendOrRaise(logFileName_,
                      korvan::plot::DataLogHeader(ChannelSource(*this), LayoutOf(dataFileFormat_),
                                                  GetDataFileColumnSeparatorChar()));
    }
    loggingActive_ = true;
    // The count is reset so rows added before activation are not logged.
    logBufferCount_ = 0;
}

void TiPlotComponent::LogDeactivate() {
    if (!loggingActive_)
        throw Exception("Logging not Active");
    // LogFlush does not test loggingActive_, so rows still buffered are written after logging is
    // switched off.
    loggingActive_ = false;
    LogFlush();
}

void TiPlotComponent::LogRowsAdded(int rows) {
    // Rows are counted even while logging is off. LogActivate resets the count, and a flush
    // happens once the count reaches logBufferSize_.
    logBufferCount_ += rows;
    if (loggingActive_ && logBufferCount_ >= logBufferSize_)
        LogFlush();
}

// The buffered rows are taken as the last logBufferCount_ points of channel 0. With 100 points and
// 3 buffered, rows 97, 98 and 99 are written in one append. The count is reset only after the
// append succeeds, so a failed flush keeps its rows for the next one.
void TiPlotComponent::LogFlush() {
    if (logBufferCount_ <= 0)
        return;
    const ChannelSource source(*this);
    const int count0 = ChannelCount() > 0 ? source.Points(0) : 0;
    std::vector<std::uint8_t> bytes;
    for (int k = 0; k < logBufferCount_; ++k) {
        const std::vector<std::uint8_t> row =
            korvan::plot::DataLogRow(source, count0 - logBufferCount_ + k, LayoutOf(dataFileFormat_),
                                     GetDataFileColumnSeparatorChar(), korvan::text::CurrentFormatSettings());
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    AppendOrRaise(logFileName_, bytes);
    logBufferCount_ = 0;
}
