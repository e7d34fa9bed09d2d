#pragma once
// The keyboard that the window manager hands to a window a modal window
// blocks (a click on it or on its title bar, its restore, a switcher, a
// tool putting the focus on it) goes on to the modal window at once, and a
// key typed there before it has moved goes on with it.
//
// Qt relays it too, but by asking the window manager to activate the modal
// window with the time of the last event it read; the keyboard came with
// no time, before the click that brought it, so managers that guard
// against windows stealing the focus refuse the request as older than the
// user's click, and the keys typed next go to the blocked window, which
// drops them. A program may move the keyboard between its own windows once
// it has it, which is what this does, on X11.

class QWindow;

namespace korvan::forms {

// The modal window that keeps `window` (a top-level window) from input:
// the most recent modal window, unless `window` is in its own chain of
// owners at or above it. Null when none does.
QWindow* BlockingModalWindow(QWindow* window);

// Starts watching (once per application object). Events come as X11 hands
// them to the application; off X11 the keyboard is handed on by asking for
// the modal window's activation.
void InstallBlockedWindowKeyboard();

} // namespace korvan::forms
