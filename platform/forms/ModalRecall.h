#pragma once
// The user comes back to a window that takes no input while another window
// of its family is up (a modal window blocks it, or its form is disabled):
// a press on it, a key pressed while it has the keyboard, or the window
// manager handing it the keyboard (a click on its title bar, its restore
// from the task bar). As a desktop does, the family comes back in the order
// it had and the window that last had the keyboard gets it again.
//
// Qt drops a press or key on a blocked window before any event of it is
// made, and hands the keyboard that reaches a blocked window to the modal
// window itself; so these are read where the window system hands them to
// the application (X11's events, by the window they are for).

namespace korvan::forms {

// Starts watching for such returns (once per application object).
void InstallModalRecall();

} // namespace korvan::forms
