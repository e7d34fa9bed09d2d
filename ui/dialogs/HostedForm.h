#pragma once
// The base of the editor's secondary windows: a form that reaches the main
// window through its host interface and shows the host's language table.
// Escape in a window that names its Cancel, Exit or Close button presses
// that button, as the framework's cancel button does for its own buttons;
// in a window whose only answer is OK, Escape presses OK.

#include "platform/forms/Form.h"
#include "ui/host/WindowHost.h"

#include <string>
#include <string_view>

namespace korvan {

class HostedForm : public TForm {
public:
    HostedForm(TComponent* owner, WindowHost& host) : TForm(owner), host_(host) {}

    void WndProc(TMessage& message) override;

protected:
    // The text of `key` in the current language.
    std::string Tr(std::string_view key) const { return host_.Translate(key); }
    // Escape (where the focused control does not keep it) clicks `button`
    // while it is shown and enabled; null: Escape does nothing.
    void SetEscapeButton(TControl* button) { escapeButton_ = button; }

    WindowHost& host_;

private:
    TControl* escapeButton_ = nullptr;
};

} // namespace korvan
