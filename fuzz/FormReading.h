#pragma once
// What the harnesses that read a form's text share: an offscreen
// application made once, the bytes read into a form, and the promise that
// however a read ends, every parent chain of what it made ends.

#include "fuzz/FuzzTarget.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormText.h"
#include "platform/text/Exception.h"

#include <QApplication>
#include <cstdlib>
#include <string_view>

// Lives for the whole program (reachable through qApp): a static one would
// go after the thread storage it needs on its way out.
inline void StartOffscreenApplication(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    new QApplication(*argc, *argv);
}

// Reads the bytes as a form's text into `form`. False when they are no
// form text at all; a read error ends the read, and what it made stays.
inline bool ReadFormText(const std::uint8_t* data, std::size_t size, TForm& form) {
    korvan::forms::FormTokens tokens;
    try {
        tokens = korvan::forms::TextToTokens(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Exception&) {
        return false;
    }
    try {
        TReader reader(tokens);
        reader.ReadRootComponent(&form);
    } catch (const Exception&) {
    }
    return true;
}

inline void CheckParentChainsEnd(TForm& form) {
    for (int i = 0; i < form.ComponentCount(); ++i) {
        int steps = 0;
        for (TComponent* up = form.Components(i); up; up = up->GetParentComponent())
            FuzzCheck(++steps <= form.ComponentCount() + 2);
    }
}
