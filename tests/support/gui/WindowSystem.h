#pragma once
// Input as the window system delivers it, on Qt's offscreen platform.
//
// Events enter Qt at its window-system entry (the one Qt's own test
// library uses), so modality and blocked windows, implicit grabs,
// double-click detection, enter and leave and the focus routing of keys
// apply exactly as they do for a user.
//
// The offscreen platform has no window manager: it activates every window
// it shows, keeps the activation on a window that hides and knows no
// stacking order. A small stand-in does what a desktop's manager does: it
// keeps the windows in stacking order, activates a window clicked into
// and, when the active window hides, the top one left (or the modal
// window that blocks it).

#include <QEvent>
#include <QPoint>
#include <QString>

class QWidget;
class QWindow;

namespace korvan::testing::windowsystem {

// Installs the stand-in window manager (once per program).
void Install();

// Delivers every window-system event queued so far.
void Flush();

// True when a modal window keeps input from `window` (a top-level widget).
bool Blocked(QWidget* window);

// Activates `window` the way the window manager does: a window blocked by
// a modal one gives the activation to that modal window.
void Activate(QWindow* window);

// A click into an inactive window activates it first (click to focus).
void ActivateForClick(QWindow* window);

// Moves the pointer to a screen point; `into` is the window the window
// system shows under it (null: none). The platform's own enter and move
// for a window underneath are kept from it.
void MovePointer(QPoint global, QWindow* into);

// The window system's input entries.
void Mouse(QWindow* window, QPoint local, QPoint global, Qt::MouseButtons buttons, Qt::MouseButton button,
           QEvent::Type type, Qt::KeyboardModifiers modifiers, unsigned long timestamp);
void Key(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text);
void Wheel(QWindow* window, QPoint local, QPoint global, int delta, Qt::KeyboardModifiers modifiers);
// The close button of the window's frame.
void CloseRequest(QWindow* window);

} // namespace korvan::testing::windowsystem
