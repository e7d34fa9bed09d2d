#pragma once
// The state a window manager has marked a window with, read from the window
// system itself. Qt hears of a maximise or a minimise as the manager's
// reports come in, and a manager may report the window's new place before
// its new state: asked while only the place has come, Qt still says the
// window is in the normal state.

class QWindow;

namespace korvan::forms {

// The manager has marked the window maximised (either way), full screen or
// hidden (minimised). False where the window system keeps no such marks.
bool ManagerMarksOtherThanNormal(const QWindow& window);

} // namespace korvan::forms
