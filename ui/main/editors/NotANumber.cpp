/*
 * Throws the framework's EConvertError, quoting the typed text as no valid floating point value.
 */
#include "ui/main/editors/NotANumber.h"

#include "platform/text/Exception.h"

#include <string>

namespace korvan::editors {

void RaiseNotANumber(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

} // namespace korvan::editors
