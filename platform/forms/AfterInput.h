#pragma once
// Work that must not cut into the user's input: a box opened while a mouse
// button is held takes the release from the control the press was aimed
// at, so that its click is lost. PostAfterInput holds a task back until
// every mouse button is up.

#include <functional>

namespace korvan::forms {

// Runs `task` on the GUI thread once the input now being handled is
// through: posted at once when no mouse button is held, otherwise after
// the release of the last one has reached its control.
void PostAfterInput(std::function<void()> task);

} // namespace korvan::forms
