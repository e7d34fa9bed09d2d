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
// keeps the windows in stacking order, raises and activates a window
// clicked into and, when the active window hides, the top one left (or the
// modal window that blocks it). A window of a transient type that names an
// owner when it is mapped stays above that owner, and comes up with it; the
// application's raise requests are honoured. Minimising unmaps a window,
// with the windows it owns, and marks it minimised; it is mapped again (on
// top) when the application asks for another state, or from the task bar.
// The manager also moves and resizes windows (a drag of the title bar or a
// border, a size it grants on request) and maximises and restores them,
// and the application hears of each as it does on a desktop: afterwards.
// A press, a key and the keyboard handed to a window reach the
// application's native event filters as X11 events first, as they do on a
// desktop, before Qt reads them (Qt drops a press or key on a blocked
// window, and hands the keyboard that reaches one on to the modal window).

#include <QEvent>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QWidget;
class QWindow;

namespace korvan::testing::windowsystem {

// Installs the stand-in window manager (once per program).
void Install();

// Where the manager hands the keyboard when the user comes to a window (a
// click on it, its restore): to that window, its raises keeping the windows
// a window owns above it; or, as managers that read the modal marks do, to
// the deepest window it owns that is marked modal for its owner, raised
// alone, as every window raise is, and when the window with the keyboard
// goes, to the window that had it last before; or, as a manager that
// falls back to no window when the one with the keyboard goes (openbox,
// when a dialog and the list below it close together), to no window, the
// keyboard handed on only where the application asks for it.
enum class Style { FocusClicked, FocusModal, FocusNone };
void SetStyle(Style style);
// The style for as long as it lives; the usual one after.
class ScopedStyle {
public:
    explicit ScopedStyle(Style style) { SetStyle(style); }
    ~ScopedStyle() { SetStyle(Style::FocusClicked); }
    ScopedStyle(const ScopedStyle&) = delete;
    ScopedStyle& operator=(const ScopedStyle&) = delete;
};

// Delivers every window-system event queued so far.
void Flush();

// True when a modal window keeps input from `window` (a top-level widget).
bool Blocked(QWidget* window);

// Activates `window` the way the window manager does: a window blocked by
// a modal one gives the activation to that modal window.
void Activate(QWindow* window);

// A click at a screen point of a window: the pointer is there, and the
// manager raises the window and, when inactive, activates it first (click
// to focus); a window blocked by a modal one gives the activation to that
// window.
void ActivateForClick(QWindow* window, QPoint global);

// The user goes to another program: no window of this one is active.
void LeaveForAnotherProgram();

// The minimise button of the window's frame; the windows it owns go with
// it.
void Iconify(QWindow* window);
// The task bar's button of a minimised window: it comes back, on top, with
// the windows that went with it, and the manager hands it the keyboard.
void Restore(QWindow* window);
// A click on the window's title bar (outside its client area): the pointer
// moves there, and the manager raises and activates as for a click.
void ClickFrame(QWindow* window);
// The manager puts the window's client area at `geometry` on the screen:
// a drag of its title bar moves it, a drag of a border or corner resizes it
// (one call per step of the drag), and a size the application or a tool
// asked for is granted this way too.
void Configure(QWindow* window, QRect geometry);
// The maximise button of the window's frame: the window covers the work
// area, marked maximised; pressed again, the window gets back the place and
// size it had before.
void Maximize(QWindow* window, bool maximised);
// Whether the window is on screen: shown and not minimised.
bool Mapped(QWindow* window);
// The windows on screen, bottom first.
std::vector<QWindow*> StackingOrder();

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
