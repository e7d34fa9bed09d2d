#pragma once
// A press that began before a window was there never presses its buttons.
//
// A double-click whose first press makes a window come up (or go) under
// the pointer hands its second press to the window now there: the window
// system delivers each press to the window under the pointer, and the user
// never saw that window before pressing. So a press that continues a
// multi-click gesture (the same button, within the double-click time and
// distance of the gesture's previous press) whose first press went to
// another window reaches no control of this one: not as a press, not as the
// double click Qt makes of it, not with its drag or its release. A gesture
// that begins and ends in one window, and a click on a window that came up
// a moment before, are left alone; so are popups (a list or menu dropped
// down by the first press), which handle a press outside themselves on
// their own.

namespace korvan::forms {

// Puts the rule on every window of the program (once; later calls do
// nothing).
void GuardMultiClicks();

} // namespace korvan::forms
