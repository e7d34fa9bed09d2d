#include "ui/dialogs/PanelPassword.h"

#include "platform/text/AnsiText.h"

namespace korvan {

namespace {
constexpr std::size_t PasswordLength = 4;
} // namespace

void MakePasswordField(TEdit& field) {
    field.SetMaxLength(int(PasswordLength));
    // The edit's own case rule converts what goes in where it goes in, so
    // the caret and the selection stay where the user put them.
    field.SetCharCase(ecUpperCase);
}

std::string PanelPasswordBytes(const TEdit& field) {
    return text::ToAnsiField(field.Text(), PasswordLength, '\0');
}

} // namespace korvan
