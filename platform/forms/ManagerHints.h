#pragma once
// What the window manager is told of a window beyond its owner and its
// type, so that the manager's own rules stack a family of windows and hand
// its keyboard the way the application means.
//
// A window shown while a modal window is up, to finish what the modal one
// started (the name of a row picked in a modal list), is where the family's
// keyboard belongs while it is up, yet the modal window beneath it still
// takes the user's clicks. Qt's modality cannot say that (a modal window
// blocks its owners); the window manager is told instead: on X11 the
// window is marked modal for the window it belongs to (_NET_WM_STATE_MODAL
// beside its WM_TRANSIENT_FOR), which is the mark managers read when they
// choose the window of a family that gets the keyboard.

class QWindow;

namespace korvan::forms {

// Marks or unmarks `window` (a top-level window, created, before it is
// mapped) as modal for its owner. The mark is read back by ModalToManager.
void DeclareModalForOwner(QWindow* window, bool modal);

// True for a window the window manager takes as modal for its owner: Qt's
// own modal windows and those declared so.
bool ModalToManager(const QWindow* window);

// Moves the keyboard to `window` (on screen) from another window of the
// program that has it, or was offered it by the window manager: the X11
// input focus is set on it, with the offer's time (0: the current time).
// Nothing off X11.
void SetInputFocus(QWindow* window, unsigned time);

// The X11 atom of `name` (0 off X11), looked up once.
unsigned X11Atom(const char* name);

} // namespace korvan::forms
