/*
 * Posts the conversion error's message to run after the current input, then shows it through the
 * application when one exists.
 */
#include "platform/forms/ConversionError.h"

#include "platform/forms/AfterInput.h"
#include "platform/forms/Application.h"

namespace korvan::forms {

void ReportConversionError(const EConvertError& error) {
    PostAfterInput([message = error.Message()] {
        if (Application)
            Application->ShowException(EConvertError(message));
    });
}

} // namespace korvan::forms
