#pragma once
// Typed numbers in entry fields. A text that passes a field's character
// checks but is no number ("5-", "1,5", "1.2.3") raises the framework's
// conversion error; the field then takes back the value it held, and the
// error is reported once, after the click or key that ended the entry has
// reached its control. Raised from the focus change, the box would take
// that click, and it would come back on every later one while the text
// stood.

#include "platform/text/Exception.h"

#include <optional>
#include <type_traits>

namespace korvan::forms {

// Shows the error in the application's exception box once the input now
// being handled is through.
void ReportConversionError(const EConvertError& error);

// What `read()` gives (a value, or nothing for a rejected text); nothing,
// with the error reported, when it raises the conversion error.
template <class Read> auto ReadTypedNumber(Read&& read) -> std::invoke_result_t<Read&> {
    try {
        return read();
    } catch (const EConvertError& e) {
        ReportConversionError(e);
        return std::nullopt;
    }
}

} // namespace korvan::forms
