#pragma once
// A window the program has hidden stays hidden, and never has the keyboard.
//
// The X server reports what the window manager and Qt did a moment before:
// a window shown and hidden again within a few milliseconds (the progress
// window of a job the unit answers at once) may be mapped by the manager
// after the program's own unmap, its answer to the map request coming
// late; and Qt hears back its own request to activate the window (sent
// once the manager has mapped it) after the window has gone. Qt takes the
// first for the window being on screen again and the second for the
// keyboard arriving in it: the hidden window becomes Qt's focus window,
// and every key typed next goes to it and is dropped, while the server's
// focus looks right. The manager, for its part, may keep the late-mapped
// window's frame up, empty, until the next job.
//
// So a top-level window of ours that Qt holds hidden is withdrawn again
// when the server reports it mapped, and neither that report nor an
// activation or a focus-in that names it reaches Qt.

namespace korvan::forms {

// Starts watching (once per application object); nothing off X11.
void InstallHiddenWindowGuard();

} // namespace korvan::forms
