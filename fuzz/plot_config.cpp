// A plot configuration file and an annotation file, the input as either:
// - the head alone: whatever the lines, the counts taken are never
//   negative and never more than the lines left, and a failure is one of
//   the framework's exceptions;
// - loaded whole into a strip-chart plot: a load that fails raises only the
//   framework's exception and leaves no update block open; the plot loaded
//   paints and, when it has a few objects, saves, and its saved file loads
//   into a new plot.

#include "controls/plot/files/PlotConfigFile.h"
#include "controls/plot/plots/StripChartPlot.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ScratchFolder.h"
#include "platform/forms/Strings.h"
#include "platform/gfx/Bitmap.h"
#include "platform/text/Exception.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace fs = std::filesystem;

namespace {

void CheckHeader(std::string_view text) {
    try {
        TStringList lines;
        lines.SetText(text);
        const korvan::plot::PlotConfigHeader header = korvan::plot::TakePlotConfigHeader(lines);
        for (int count : header.counts)
            FuzzCheck(count >= 0 && count <= lines.Count());
    } catch (const Exception&) {
    }
    try {
        TStringList lines;
        lines.SetText(text);
        if (const auto count = korvan::plot::TakeAnnotationCount(lines))
            FuzzCheck(*count >= 0 && *count <= lines.Count());
    } catch (const Exception&) {
    }
}

constexpr int kMostObjectsSaved = 24;

int ObjectCount(const TiPlot& plot) {
    return plot.ChannelCount() + plot.XAxisCount() + plot.YAxisCount() + plot.ToolBarCount() +
           plot.LegendCount() + plot.TableCount() + plot.LabelCount() + plot.DataViewCount() +
           plot.DataCursorCount() + plot.LimitCount() + plot.AnnotationCount();
}

void CheckLoad(std::string_view text) {
    const std::string file = (FuzzScratchFolder() / "input.cfg").string();
    std::ofstream(file, std::ios::binary).write(text.data(), std::streamsize(text.size()));
    TiPlot plot(nullptr);
    bool loaded = true;
    try {
        plot.LoadPropertiesFromFile(file);
    } catch (const Exception&) {
        loaded = false;
    }
    // The load's update block ends with it, also when it fails.
    FuzzCheck(!plot.UpdateActive());
    try {
        plot.LoadAnnotationsFromFile(file);
    } catch (const Exception&) {
    }
    FuzzCheck(!plot.UpdateActive());
    // A plot the size of a small window, whatever size the file gave it.
    plot.SetBounds(0, 0, 160, 120);
    TBitmap page(160, 120);
    try {
        plot.PaintImageTo(page.Canvas());
    } catch (const Exception&) {
    }
    // The round trip costs time in the plot's size, not the input's: it is
    // made for plots of a few objects, which covers every kind's lines.
    if (!loaded || ObjectCount(plot) > kMostObjectsSaved)
        return;
    const std::string saved = (FuzzScratchFolder() / "saved.cfg").string();
    plot.SavePropertiesToFile(saved);
    TiPlot again(nullptr);
    again.LoadPropertiesFromFile(saved);
    FuzzCheck(again.ChannelCount() == plot.ChannelCount());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Lives for the whole program (reachable through qApp).
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckHeader(text);
    CheckLoad(text);
    return 0;
}
