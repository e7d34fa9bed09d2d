// Plots read from a form's text: every registered plot class with its
// stored properties and the events it names, which are bound to methods of
// the form reading them (a bare form has none, so a name is a read error
// and nil clears the event).

#include "controls/plot/plots/PlotClasses.h"
#include "fuzz/FuzzTarget.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormText.h"
#include "platform/text/Exception.h"

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Lives for the whole program (reachable through qApp).
    new QApplication(*argc, *argv);
    korvan::plot::RegisterPlotClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    korvan::forms::FormTokens tokens;
    try {
        tokens = korvan::forms::TextToTokens(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Exception&) {
        return 0;
    }
    auto form = std::make_unique<TForm>(nullptr);
    try {
        TReader reader(tokens);
        reader.ReadRootComponent(form.get());
    } catch (const Exception&) {
    }
    // However the read ended, every parent chain ends.
    for (int i = 0; i < form->ComponentCount(); ++i) {
        int steps = 0;
        for (TComponent* up = form->Components(i); up; up = up->GetParentComponent())
            FuzzCheck(++steps <= form->ComponentCount() + 2);
    }
    return 0;
}
