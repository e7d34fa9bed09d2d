#pragma once
// A window that asks a question takes no press for a moment after it comes
// up.
//
// A window that comes up under the pointer takes the next press, whatever
// the user meant it for: the second click of a slow double-click, or a click
// on another row of the list beneath (a user correcting the pick), lands on
// the button that now lies there, and the user confirms what they never
// saw. So for a moment after a guarded window is shown, shown again (its
// question changed), or put on the screen by the window system, a press on
// it reaches none of its controls: not as a press, not as a double click Qt
// makes of it, not with its drag or its release. The window stays up and
// keeps the keyboard; keys are never held back, as a key typed ahead is
// deliberate. Browsers guard their permission prompts in the same way.
//
// The moment is measured on the timer clock (TimerScheduler::Clock), so
// tests move it as they move the timers.

#include "platform/sys/Clock.h"

class QWidget;

namespace korvan::forms {

// How long a guarded window takes no press after it comes up.
inline constexpr sys::Millis PressGuardTime = 500;

// `window`, a top-level window that has just been shown or shown again,
// takes no press for PressGuardTime from now (and from when the window
// system puts it on the screen, if it is not there yet). The guard belongs
// to the window and goes with it.
void GuardPresses(QWidget& window);

} // namespace korvan::forms
