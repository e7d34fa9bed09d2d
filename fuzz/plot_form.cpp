// Plots read from a form's text: every registered plot class with its
// stored properties and the events it names, which are bound to methods of
// the form reading them (a bare form has none, so a name is a read error
// and nil clears the event).

#include "controls/plot/plots/PlotClasses.h"
#include "fuzz/FormReading.h"

#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartOffscreenApplication(argc, argv);
    korvan::plot::RegisterPlotClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto form = std::make_unique<TForm>(nullptr);
    if (ReadFormText(data, size, *form))
        CheckParentChainsEnd(*form);
    return 0;
}
