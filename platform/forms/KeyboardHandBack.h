#pragma once
// The keyboard on its way back to a window of the program.
//
// When a window that holds the keyboard closes, the window manager chooses
// where the keyboard goes next, and some choose nobody: openbox falls back
// to its own window when a dialog and the list below it close together,
// and after a job jwm may leave the keyboard on no window while it draws
// the main window active. The keys the user types next do nothing until a
// click. So when a window of ours that has the keyboard closes, the program
// asks the manager at once for the window the user comes back to, as any
// application asks it (Qt's activation request, sent with the time of the
// user's last input), and takes the keyboard there itself where the
// manager has left it with nobody. A keyboard that another program holds
// stays with it.

class QWindow;

namespace korvan::forms {

// A window a user types into: not a menu, a tip or a splash screen.
bool TakesKeyboard(const QWindow* window);
// Shown, exposed and not minimised.
bool OnScreen(const QWindow* window);

// The window the user comes back to when `closing` goes: the window of
// ours on screen that had the keyboard most recently (the main window, or
// the dialog below), or the modal window that blocks it. Null when none
// is up.
QWindow* WindowComeBackTo(const QWindow* closing);

// Whether the X server has the keyboard on nobody (no window, the root
// window, the pointer's root or the window manager's own window) while
// the manager names one of our windows, or none, as active: a keyboard
// that is the program's to hand back. False off X11.
bool KeyboardLeftWithNobody();

// Gives the keyboard back to `window` (on screen, of this program): asked
// of the window manager, which raises the window; and at once where the
// keyboard is still the program's (on a window of ours, or on the frame
// the manager keeps around one) or left with nobody. Where the server has
// it there already while Qt names another window, Qt hears of it.
void HandKeyboardBack(QWindow* window);

// Starts watching (once per application object): a window of ours that
// has the keyboard, hidden, hands it back to the window come back to.
void InstallKeyboardHandBack();

} // namespace korvan::forms
