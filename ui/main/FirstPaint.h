#pragma once
// Whether a window has been painted on screen yet: the start-up scan waits
// for the main window's first paint, which on a busy computer takes
// seconds that the scan's watchdog and the link's reply time-outs, both on
// real time, would count against the unit.

#include <functional>
#include <memory>

class QWidget;

namespace korvan {

// Watches, from now on, the window that `widget` is shown in (its
// top-level window then, which may be made later); the flag turns true at
// the first paint of any widget in that window (opaque children may cover
// the window's own widget) and stays so. A paint runs to its end before the
// message loop turns again, so a handler that sees the flag set runs after
// that paint. `painted`, when given, runs as the flag turns, inside that
// paint.
std::shared_ptr<const bool> WatchFirstPaint(QWidget* widget, std::function<void()> painted = {});

} // namespace korvan
