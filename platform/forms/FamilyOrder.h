#pragma once
// The application's windows as the user left them, and the way back to them.
//
// A window that another one of its family keeps from input (a modal window
// blocks it, or its form is disabled while a window it owns is up) cannot
// take the keyboard. When the user comes back to it, a desktop brings back
// the whole family instead: owners below what they own, the rest in the
// order the windows were last active, and the window that last had the
// keyboard gets it again, with what was typed into it.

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

// The user came back to `window`: its family comes back in the order it
// had, and the window of the family that last had the keyboard and takes
// input gets it. Windows of the family that take input and were minimised
// are restored first, or stay minimised (a minimised window that last had
// the keyboard then does not get it). False, with nothing done, when no
// window of the family takes input.
enum class Minimised { Restore, Stay };
bool ReturnToFamily(QWindow* window, Minimised minimised);

} // namespace korvan::forms
