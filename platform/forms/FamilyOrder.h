#pragma once
// The application's windows as the user left them, and the way back to them.
//
// A window that another one of its family keeps from input (a modal window
// blocks it, or its form is disabled while a window it owns is up) cannot
// take the keyboard. When the user comes back to it, the keyboard goes to
// the window of the family the user was in, with what was typed into it.

#include <vector>

class QWindow;

namespace korvan::forms {

// Starts noting the order in which the application's windows are active
// (once per application object).
void WatchFamilyOrder();

// True when `window` (a top-level window) takes no input: a modal window
// blocks it, or its form is disabled.
bool TakesNoInput(QWindow* window);

// The first owner of `window`'s family: its top-level window's chain of
// owners followed to the end.
QWindow* FamilyRootOf(QWindow* window);

// The family of `window`: the windows on screen or minimised whose chain of
// owners leads to the same first owner, owners below what they own and
// otherwise in the order they were last active, bottom first.
std::vector<QWindow*> FamilyOf(QWindow* window);

// The window of `window`'s family that last had the keyboard, of those that
// take input (null: none takes input).
QWindow* KeyboardWindowOf(QWindow* window);

// The window the family's keyboard belongs to when the user comes to
// `window`, a window that takes no input: as a window manager that reads
// the modal marks chooses it, the window deepest in the chain of windows
// `window` owns that is modal to the manager (ModalToManager) and takes
// input; without one, the family's window that last had the keyboard
// (KeyboardWindowOf). Null when no window of the family takes input.
QWindow* FocusTargetOf(QWindow* window);

// Hands the keyboard to `window` through the window manager, which raises
// it with the windows it owns: restored first when it is minimised.
void HandKeyboardTo(QWindow* window);

} // namespace korvan::forms
