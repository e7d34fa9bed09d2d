// The panel pack's controls read from a form's text and painted: every
// registered panel-pack class, its stored properties (also the defined
// bitmap data) and whatever values they carry.

#include "controls/panels/PanelClasses.h"
#include "fuzz/FormReading.h"

#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartOffscreenApplication(argc, argv);
    korvan::panels::RegisterPanelClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto form = std::make_unique<TForm>(nullptr);
    if (!ReadFormText(data, size, *form))
        return 0;
    // Whatever was read paints; controls larger than a screen are left out,
    // their pictures alone would not fit in memory.
    for (int i = 0; i < form->ComponentCount(); ++i) {
        auto* control = dynamic_cast<TControl*>(form->Components(i));
        if (!control || control->Width() > 2000 || control->Height() > 2000)
            continue;
        try {
            control->PaintSurface();
        } catch (const Exception&) {
        }
    }
    return 0;
}
