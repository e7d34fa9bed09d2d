/*
 * Shows a user-typed name on a label with accelerator marks off, returning the text shown.
 */
#include "ui/main/TypedNames.h"

#include "platform/text/AnsiText.h"

namespace korvan {

std::string ShowTypedName(TLabel& label, std::string_view field) {
    std::string shown = text::FromAnsiField(field);
    label.SetShowAccelChar(false);
    label.SetCaption(shown);
    return shown;
}

} // namespace korvan
