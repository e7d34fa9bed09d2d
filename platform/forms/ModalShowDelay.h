#pragma once
// A form whose modal show puts its window on screen only once a delay has
// passed: a window that tells of a job (a progress window) does not flash
// up for a job that ends before anyone could read it, and the window
// manager never sees a window mapped and withdrawn within milliseconds.
// Until the window is up, the modal loop runs and input to the program's
// windows is dropped (InputHold.h), as the modal window would keep it out.

class TCustomForm;

namespace korvan::forms {

// 0 (every form's own): the window comes up with the show.
void SetModalShowDelay(TCustomForm& form, unsigned milliseconds);
unsigned ModalShowDelay(TCustomForm& form);

} // namespace korvan::forms
