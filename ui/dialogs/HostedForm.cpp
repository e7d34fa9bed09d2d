#include "ui/dialogs/HostedForm.h"

#include "platform/forms/Messages.h"
#include "platform/forms/VirtualKeys.h"

#include <cstdint>

namespace korvan {

void HostedForm::WndProc(TMessage& message) {
    TForm::WndProc(message);
    // The controls come first: a cancel button of the framework's own
    // takes Escape before the window's button does.
    if (message.Msg != CM_DIALOGKEY || message.Result != 0 || escapeButton_ == nullptr)
        return;
    const auto key = std::uint16_t(message.WParam);
    const auto shift = TShiftState(message.LParam);
    if (key != VK_ESCAPE || (shift & (ssShift | ssCtrl | ssAlt)) != 0)
        return;
    // A button that is off or hidden, or sits on a part that is, cannot be
    // pressed by a key either (the scan dialog's Demo while a scan runs).
    for (const TControl* c = escapeButton_; c != nullptr && c != this; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return;
    escapeButton_->Click();
    message.Result = 1;
}

} // namespace korvan
