#include "ui/dialogs/ModalWindows.h"

namespace korvan {

int ShowModalOnce(TCustomForm* form) {
    if (form == nullptr || form->Visible())
        return mrNone;
    if (form->Modal()) {
        // Its modal show was ended while a loop opened inside it still runs
        // (it went from the screen and its loop waits to unwind). A second
        // loop cannot start while the first is on the stack: the pending
        // show goes on as this one.
        form->SetModalResult(mrNone);
        form->Show();
        return mrNone;
    }
    return form->ShowModal();
}

void CloseWindow(TCustomForm* form) {
    if (form == nullptr)
        return;
    // A modal loop ends only once the loops opened inside it have ended:
    // the window goes from the screen now all the same.
    if (form->Modal())
        form->SetModalResult(mrCancel);
    form->Hide();
}

} // namespace korvan
