// The form reader: a form's text read into a form that already holds a
// panel with a button, through every registered standard class.

#include "fuzz/FormReading.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"

#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartOffscreenApplication(argc, argv);
    korvan::forms::RegisterStandardClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto form = std::make_unique<TForm>(nullptr);
    auto* panel = new TPanel(form.get()); // owned by the form
    panel->SetName("Panel1");
    panel->SetParent(form.get());
    auto* button = new TButton(form.get());
    button->SetName("Button1");
    button->SetParent(panel);
    if (ReadFormText(data, size, *form))
        CheckParentChainsEnd(*form);
    return 0;
}
