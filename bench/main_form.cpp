// The main window's form on Qt's offscreen platform: building the whole
// stored form (about two thousand controls), one RefreshFromModel from the
// default preset, and one resize step (layout and repaint) between the
// design size and 1300 x 900. The resize step also prints the memory pages
// the system had to hand out fresh during the steps: each costs far more
// than drawing it, and a step that frees and takes back its pictures
// shows up there first.
//
// Goals: RefreshFromModel within 5 ms; the median resize step within
// 12 ms. The start-up goal (process start to the main window's first
// paint, 250 ms) is printed by bench_startup.

#include "bench/BenchTiming.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <vector>

using korvan::bench::Print;
using korvan::bench::TimeMillis;

namespace {

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

} // namespace

int main(int argc, char** argv) {
    korvan::bench::UseOffscreenLoopback();
    QApplication app(argc, argv);
    korvan::bench::PrintLoad();

    korvan::MainWindowOptions options;
    options.instanceKey.clear();

    std::unique_ptr<TfmMain> window;
    Print("build the form",
          TimeMillis(5,
                     [&](int) {
                         window.reset();
                         window = std::make_unique<TfmMain>(nullptr, options);
                     }),
          0);
    window->FormCreate(nullptr);
    window->Show();
    QApplication::processEvents();
    std::printf("components on the form: %d\n", window->ComponentCount());

    Print("RefreshFromModel", TimeMillis(50, [&](int) { window->RefreshFromModel(); }), 5);
    // The first steps take the larger and the smaller size for the first
    // times (a few pictures are made only in the second round); the pages
    // counted are those of the steps after two rounds.
    long faultsFrom = 0;
    constexpr int steps = 60;
    Print("resize step (layout, paint)",
          TimeMillis(steps,
                     [&](int r) {
                         if (r == 4)
                             faultsFrom = MinorFaults();
                         if (r % 2)
                             window->SetBounds(0, 0, 1118, 720);
                         else
                             window->SetBounds(0, 0, 1300, 900);
                         window->Repaint();
                         QApplication::processEvents();
                     }),
          12);
    std::printf("fresh memory pages a resize step (after the first four): %.1f\n",
                double(MinorFaults() - faultsFrom) / (steps - 4));
    window.reset();
    return 0;
}
