#pragma once
// A window blocked by a modal one brings that window back when clicked, as
// a desktop does: restored when it was minimised, raised above the rest and
// given the keyboard. Qt drops the press on a blocked window before any
// event of it is made, so the press is read where the window system hands
// it to the application (X11's button press, by the window it hit).

namespace korvan::forms {

// Starts watching for such presses (once per application object).
void InstallModalRecall();

} // namespace korvan::forms
