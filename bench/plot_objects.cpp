// Plot objects in numbers: a strip-chart plot given N channels, X axes or
// labels one by one, saved to its configuration file, loaded from it into a
// new plot, and freed with all its objects, at 250 to 4,000 objects.
//
// Goal on the development machine: each step grows about linearly with N,
// and loading plus freeing a plot of 4,000 objects takes well under 1 s in
// an optimised build.

#include "controls/plot/plots/StripChartPlot.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double MillisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Kind {
    const char* name;
    std::function<int(TiPlot&)> add;
};

void Measure(const Kind& kind, int count, const std::string& file) {
    auto plot = std::make_unique<TiPlot>(nullptr);
    auto start = Clock::now();
    for (int i = 0; i < count; ++i)
        kind.add(*plot);
    const double added = MillisSince(start);

    start = Clock::now();
    plot->SavePropertiesToFile(file);
    const double saved = MillisSince(start);

    plot.reset();

    auto again = std::make_unique<TiPlot>(nullptr);
    start = Clock::now();
    again->LoadPropertiesFromFile(file);
    const double loaded = MillisSince(start);

    start = Clock::now();
    again.reset();
    const double freed = MillisSince(start);

    std::printf("%-9s %5d   add %9.1f   save %7.1f   load %9.1f   free %8.1f   load+free %9.1f ms%s\n",
                kind.name, count, added, saved, loaded, freed, loaded + freed,
                count == 4000 && loaded + freed >= 1000 ? "  (goal < 1000 ms)" : "");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // Each figure shows as soon as it is taken.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::string file =
        (std::filesystem::temp_directory_path() / ("korvan-bench-plot-" + std::to_string(getpid()) + ".cfg"))
            .string();
    const Kind kinds[] = {
        {"channels", [](TiPlot& p) { return p.AddChannel(); }},
        {"x axes", [](TiPlot& p) { return p.AddXAxis(); }},
        {"labels", [](TiPlot& p) { return p.AddLabel(); }},
    };
    // Optional: one kind ("labels") and the largest count, for profiling.
    const std::string only = argc > 1 ? argv[1] : "";
    const int most = argc > 2 ? std::atoi(argv[2]) : 4000;
    for (const Kind& kind : kinds)
        for (int count : {250, 500, 1000, 2000, 4000})
            if ((only.empty() || only == kind.name) && count <= most)
                Measure(kind, count, file);
    std::filesystem::remove(file);
    return 0;
}
