#pragma once
// The user comes back to a window that takes no input while another window
// of its family is up (a modal window blocks it, or its form is disabled):
// a press on it, a key while it has the keyboard, or the window manager
// handing it the keyboard (a click on it or on its title bar, its restore,
// a window switcher, a manager that knows no modal windows, one that
// offers the keyboard to the window that has it). The keyboard
// goes, through the window manager, to the window of the family that a
// manager reading the modal marks would choose (FocusTargetOf), with what
// was typed into it.
//
// Qt drops a press or key on a blocked window before any event of it is
// made, and hands the keyboard that reaches a blocked window to the modal
// window that blocks it (passing over a window the family's keyboard
// belongs to); so these are read where the window system hands them to the
// application (X11's events, by the window they are for).

namespace korvan::forms {

// Starts watching for such returns (once per application object).
void InstallModalRecall();

} // namespace korvan::forms
