#include "tests/support/gui/WindowSystem.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

// Qt's window-system entries. QtGui exports them (the first two for Qt's
// test library, which calls them the same way); the headers declaring them
// are Qt's private ones, which the installed packages do not carry.
void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global, Qt::MouseButtons state,
                         Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers mods,
                         int timestamp);
void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
                       const QString& text, bool autorep, ushort count);
bool qt_tryModalHelper(QWidget* widget, QWidget** rettop);

// The part of Qt's window-system interface used here, as QtGui exports it.
class QWindowSystemInterface {
public:
    struct SynchronousDelivery {};
    struct AsynchronousDelivery {};
    template <typename Delivery> static void handleWindowActivated(QWindow* window, Qt::FocusReason reason);
    template <typename Delivery> static bool handleCloseEvent(QWindow* window);
    template <typename Delivery> static bool handleExposeEvent(QWindow* window, const QRegion& region);
    template <typename Delivery>
    static void handleWindowStateChanged(QWindow* window, Qt::WindowStates newState, int oldState);
    static bool handleWheelEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                 QPoint pixelDelta, QPoint angleDelta, Qt::KeyboardModifiers mods,
                                 Qt::ScrollPhase phase, Qt::MouseEventSource source);
};

namespace korvan::testing::windowsystem {
namespace {

Style style = Style::FocusClicked;

QWidget* WidgetOf(QWindow* window) {
    if (!window)
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window)
            return w;
    return nullptr;
}

bool Iconified(QWindow* window);

// A window the window manager gives the activation to.
bool TakesActivation(QWindow* window) {
    const Qt::WindowType type = window->type();
    return window->isVisible() && !Iconified(window) && type != Qt::ToolTip && type != Qt::Popup &&
           !(window->flags() & Qt::WindowDoesNotAcceptFocus);
}

// The window types that name their owner to the window system (X11 writes
// no owner for the others, and gives one without an owner the toolkit's
// hidden leader window, which no window manager stacks anything above).
bool TransientType(Qt::WindowType type) {
    switch (type) {
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
    case Qt::SplashScreen:
    case Qt::ToolTip:
    case Qt::Drawer:
    case Qt::Popup:
        return true;
    default:
        return false;
    }
}

// X11 events for a window, as the connection hands them to the
// application's native event filters before Qt reads them (true: a filter
// took the event). Events are 32 bytes; the connection adds a sequence word
// at byte 32 to generic ones. The filters may rewrite the event, and Qt
// reads what they leave.
using NativeEvent = unsigned char[64];

bool DeliverNative(NativeEvent& event) {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return false;
    qintptr result = 0;
    return dispatcher->filterNativeEvent("xcb_generic_event_t", event, &result);
}

void PutWindow(unsigned char* event, std::size_t offset, QWindow* window) {
    const auto id = std::uint32_t(window->winId());
    std::memcpy(event + offset, &id, sizeof id);
}

// A button press by the window it hit, as the input extension delivers it
// (Qt takes the pointer through it): a generic event, code 35, of type 4,
// the window at byte 24.
bool DeliverNativePress(QWindow* window) {
    NativeEvent event = {35};
    const std::uint16_t type = 4;
    std::memcpy(event + 8, &type, sizeof type);
    PutWindow(event, 24, window);
    return DeliverNative(event);
}

// A core key press (code 2) or release (code 3) on the window that has the
// keyboard, the window at byte 12. Null when a filter took it; otherwise
// the window the event names once the filters have read it, which Qt sends
// the key to (as it does when no window of its own has the keyboard).
QWindow* DeliverNativeKey(QWindow* window, QEvent::Type type) {
    NativeEvent event = {std::uint8_t(type == QEvent::KeyPress ? 2 : 3)};
    PutWindow(event, 12, window);
    if (DeliverNative(event))
        return nullptr;
    std::uint32_t id = 0;
    std::memcpy(&id, event + 12, sizeof id);
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && std::uint32_t(w->winId()) == id)
            return w;
    return window;
}

// The keyboard handed to a window: a core focus-in (code 9) of detail
// "nonlinear" (3), the window at byte 4, in the normal mode (0, byte 8).
bool DeliverNativeFocusIn(QWindow* window) {
    NativeEvent event = {9, 3};
    PutWindow(event, 4, window);
    return DeliverNative(event);
}

// The window manager hands the keyboard to `window`. The application hears
// of it first and may ask for another window instead; otherwise Qt hands
// the keyboard that reaches a window blocked by a modal one on to that
// modal window, as it does on X11. The platform grants a request with the
// next flush. False when no window can take it (the modal window is
// minimised).
void RaiseAlone(QWindow* window);

// The modal-first manager's choice for a window the user comes to: the
// deepest window it owns that is marked modal for its owner, searched depth
// first (the window itself when it owns none).
QWindow* ModalTarget(QWindow* window, int depth = 0) {
    if (depth > 16)
        return window;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w->transientParent() != window || !TakesActivation(w))
            continue;
        if (QWindow* deeper = ModalTarget(w, depth + 1); deeper != w)
            return deeper;
        if (w->isModal())
            return w;
    }
    return window;
}

bool RequestActivation(QWindow* window) {
    // The modal-first manager passes the window over for the modal window
    // it owns, and raises that window alone.
    if (style == Style::FocusModal && window)
        if (QWindow* modal = ModalTarget(window); modal != window) {
            window = modal;
            RaiseAlone(window);
        }
    if (window && TakesActivation(window) && DeliverNativeFocusIn(window)) {
        // The application asked for another window instead, or for none:
        // Qt hears that the keyboard left a window that went from the
        // screen unless another of its windows gets it.
        QMetaObject::invokeMethod(
            qApp,
            [] {
                QWindow* had = QGuiApplication::focusWindow();
                if (had && !TakesActivation(had))
                    QWindowSystemInterface::handleWindowActivated<
                        QWindowSystemInterface::SynchronousDelivery>(nullptr, Qt::ActiveWindowFocusReason);
            },
            Qt::QueuedConnection);
        return true;
    }
    if (Blocked(WidgetOf(window)))
        if (QWidget* modal = QApplication::activeModalWidget())
            window = modal->windowHandle();
    if (!window || !TakesActivation(window))
        return false;
    window->requestActivate();
    return true;
}

class WindowManager : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::ZOrderChange) {
            // The application asks for a window to be raised.
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow() && widget->windowHandle() && widget->isVisible())
                Raise(widget->windowHandle(), style == Style::FocusClicked);
            return false;
        }
        switch (type) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
        case QEvent::FocusIn:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::MouseMove:
            break;
        default:
            return false;
        }
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || window->parent())
            return false;
        if (type == QEvent::FocusIn && !window->isVisible()) {
            // The platform's activation of a window shown and hidden again
            // within one turn (a menu dropped and closed at once) arrives
            // late; no window manager activates a window that is gone. The
            // top window takes the activation back before the widgets hear
            // of the change, so that none of them loses its focus.
            for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
                if (*it && *it != window && TakesActivation(*it)) {
                    QWindowSystemInterface::handleWindowActivated<
                        QWindowSystemInterface::SynchronousDelivery>(*it, Qt::ActiveWindowFocusReason);
                    break;
                }
            return false;
        }
        if (type == QEvent::FocusIn && IsIconified(window)) {
            // No window system gives the keyboard to a window that is not
            // on screen: it stays with the window on top that may take it,
            // or with none.
            for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
                if (*it && TakesActivation(*it) && !Blocked(WidgetOf(*it))) {
                    QWindowSystemInterface::handleWindowActivated<
                        QWindowSystemInterface::SynchronousDelivery>(*it, Qt::ActiveWindowFocusReason);
                    return false;
                }
            QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
                nullptr, Qt::ActiveWindowFocusReason);
            return false;
        }
        if (type == QEvent::Show) {
            Forget(iconified_, window);
            NoteOwner(window);
            Raise(window);
        } else if (type == QEvent::FocusIn) {
            NoteFocus(window);
            Raise(window, style == Style::FocusClicked);
        } else if (type == QEvent::Hide) {
            Forget(iconified_, window);
            Hidden(window);
        } else if (type == QEvent::WindowStateChange) {
            StateChanged(window);
        }
        return movingPointer_ && PointerEvent(event);
    }

    // The minimise button of the window's frame: the windows that belong to
    // it go with it. The manager marks them minimised and unmaps them, then
    // hands the keyboard on.
    void Iconify(QWindow* window) {
        if (!window || !window->isVisible() || IsIconified(window))
            return;
        std::vector<QWindow*> going = OwnedBy(window);
        going.push_back(window);
        bool hadKeyboard = false;
        for (QWindow* w : going) {
            hadKeyboard = hadKeyboard || QGuiApplication::focusWindow() == w;
            iconified_.emplace_back(w);
            Remove(w);
            if (w == under_)
                under_ = nullptr;
            QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
                w, w->windowStates() | Qt::WindowMinimized, -1);
            QWindowSystemInterface::handleExposeEvent<QWindowSystemInterface::SynchronousDelivery>(w,
                                                                                                   QRegion());
        }
        if (hadKeyboard)
            ActivateTop();
    }

    // The task bar's button of a minimised window: it comes back on top
    // with the windows that went with it, and the manager hands it the
    // keyboard.
    void Restore(QWindow* window) {
        if (!IsIconified(window))
            return;
        std::vector<QWindow*> back{window};
        for (const auto& w : iconified_)
            if (w && Owns(window, w))
                back.push_back(w);
        for (QWindow* w : back) {
            Forget(iconified_, w);
            Raise(w, false);
            QWindowSystemInterface::handleExposeEvent<QWindowSystemInterface::SynchronousDelivery>(
                w, QRegion(QRect(QPoint(0, 0), w->size())));
            QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
                w, w->windowStates() & ~Qt::WindowMinimized, -1);
        }
        RequestActivation(window);
    }

    bool IsIconified(QWindow* window) const {
        return std::any_of(iconified_.cbegin(), iconified_.cend(),
                           [window](const QPointer<QWindow>& w) { return w == window; });
    }

    std::vector<QWindow*> Stacking() const {
        std::vector<QWindow*> order;
        for (const auto& w : stack_)
            if (w)
                order.push_back(w);
        return order;
    }

    // A click raises the window, with the windows that belong to it above;
    // a manager may also raise a window alone.
    void Raise(QWindow* window, bool withOwned = true) {
        if (IsIconified(window))
            return;
        Remove(window);
        stack_.emplace_back(window);
        if (!withOwned)
            return;
        for (QWindow* w : OwnedBy(window)) {
            Remove(w);
            stack_.emplace_back(w);
        }
    }

    // The windows on screen that belong to `owner`, bottom first.
    std::vector<QWindow*> OwnedBy(QWindow* owner) const {
        std::vector<QWindow*> owned;
        for (const auto& w : stack_)
            if (w && w != owner && Owns(owner, w))
                owned.push_back(w);
        return owned;
    }

    // The pointer moves to `global` over `into`; the platform's own events
    // for the move are replaced by the ones the window system sends.
    void MovePointer(QPoint global, QWindow* into, Qt::KeyboardModifiers modifiers, unsigned long timestamp) {
        const bool moved = QCursor::pos() != global;
        const bool held = QGuiApplication::mouseButtons() != Qt::NoButton;
        if (moved) {
            // The pointer is where the window system says before any window
            // hears of the move.
            movingPointer_ = true;
            QCursor::setPos(global);
            Flush();
            movingPointer_ = false;
        }
        // While a button is held the window that took the press keeps the
        // pointer: enter and leave wait for the release.
        if (!held && into != under_) {
            if (under_ && !Blocked(WidgetOf(under_))) {
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(under_, &leave);
            }
            under_ = into;
            if (into && !Blocked(WidgetOf(into))) {
                const QPointF local = into->mapFromGlobal(QPointF(global));
                QEnterEvent enter(local, local, QPointF(global));
                QCoreApplication::sendEvent(into, &enter);
            }
        }
        // The move goes to the window under the pointer (or the one that
        // took the press), as a window system's move: the platform's own
        // went wherever its cursor lies and is marked as synthesized by
        // Qt, which a window system's move never is (the menu bar takes
        // such a move for a touch and would never see the pointer).
        if (moved && into) {
            const QPointF local = into->mapFromGlobal(QPointF(global));
            QMouseEvent move(QEvent::MouseMove, local, local, QPointF(global), Qt::NoButton,
                             QGuiApplication::mouseButtons(), modifiers);
            move.setTimestamp(timestamp);
            QCoreApplication::sendEvent(into, &move);
        }
    }

    void Forget() { under_ = nullptr; }

private:
    static bool PointerEvent(QEvent* event) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::MouseMove:
            return true; // MovePointer sends its own
        default:
            return false;
        }
    }

    // The owner a window names when it is mapped is the one the window
    // manager keeps it above until it is mapped again.
    void NoteOwner(QWindow* window) {
        Forget(owners_, window);
        QWindow* owner = window->transientParent();
        if (owner && TransientType(window->type()))
            owners_.emplace_back(window, owner);
    }

    QWindow* OwnerOf(QWindow* window) const {
        for (const auto& [w, owner] : owners_)
            if (w == window)
                return owner;
        return nullptr;
    }

    // The window manager knows an owner while it manages it: from its map
    // to its withdrawal (a minimised owner still counts).
    bool Owns(QWindow* owner, QWindow* window) const {
        // A chain as long as the list of windows would have come round.
        std::size_t steps = owners_.size();
        for (QWindow* o = OwnerOf(window); o && o->isVisible() && steps-- > 0; o = OwnerOf(o))
            if (o == owner)
                return true;
        return false;
    }

    // The application asks for another state: a minimised window that is
    // to be restored is mapped again (on top, the window manager's way); a
    // window that minimises itself is unmapped.
    void StateChanged(QWindow* window) {
        const bool minimised = window->windowStates() & Qt::WindowMinimized;
        if (!minimised && IsIconified(window)) {
            Forget(iconified_, window);
            QWindowSystemInterface::handleExposeEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window, QRegion(QRect(QPoint(0, 0), window->size())));
            Raise(window);
        } else if (minimised && window->isVisible() && !IsIconified(window)) {
            iconified_.emplace_back(window);
            Hidden(window);
            QWindowSystemInterface::handleExposeEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window, QRegion());
        }
    }

    template <class List> static void Forget(List& list, QWindow* window) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [window](const auto& entry) {
                                      const QWindow* w = Key(entry);
                                      return !w || w == window;
                                  }),
                   list.end());
    }
    static const QWindow* Key(const QPointer<QWindow>& w) { return w; }
    static const QWindow* Key(const std::pair<QPointer<QWindow>, QPointer<QWindow>>& e) { return e.first; }

    void Remove(QWindow* window) {
        stack_.erase(std::remove_if(stack_.begin(), stack_.end(),
                                    [window](const QPointer<QWindow>& w) { return !w || w == window; }),
                     stack_.end());
    }

    // The active window went: the one on top of the rest takes over; the
    // modal-first manager hands the keyboard to the window that had it
    // last before (its modal window, as ever).
    void Hidden(QWindow* window) {
        Remove(window);
        if (window == under_)
            under_ = nullptr;
        if (QGuiApplication::focusWindow() != window || style == Style::FocusNone)
            return;
        if (style == Style::FocusModal)
            for (auto it = focusOrder_.rbegin(); it != focusOrder_.rend(); ++it)
                if (*it && *it != window && TakesActivation(*it) && RequestActivation(*it))
                    return;
        ActivateTop();
    }

    // The windows in the order they had the keyboard, the last one last.
    void NoteFocus(QWindow* window) {
        Forget(focusOrder_, window);
        focusOrder_.emplace_back(window);
    }

    void ActivateTop() {
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
            if (*it && TakesActivation(*it)) {
                if (RequestActivation(*it))
                    return;
                break;
            }
        }
        // No window is left to take it: the application is inactive.
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::AsynchronousDelivery>(
            nullptr, Qt::ActiveWindowFocusReason);
    }

    std::vector<QPointer<QWindow>> stack_;      // the windows on screen, bottom first
    std::vector<QPointer<QWindow>> iconified_;  // minimised: unmapped until restored
    std::vector<QPointer<QWindow>> focusOrder_; // the windows that had the keyboard, the last one last
    std::vector<std::pair<QPointer<QWindow>, QPointer<QWindow>>> owners_; // window, owner
    QPointer<QWindow> under_;                                             // the window under the pointer
    bool movingPointer_ = false;
};

WindowManager* Manager() {
    static QPointer<WindowManager> manager;
    if (!manager && qApp) {
        manager = new WindowManager;
        manager->setParent(qApp); // the application owns it
        qApp->installEventFilter(manager);
    }
    return manager;
}

bool Iconified(QWindow* window) {
    return Manager() && Manager()->IsIconified(window);
}

void RaiseAlone(QWindow* window) {
    Manager()->Raise(window, false);
}

} // namespace

void Install() {
    Manager();
}

void Flush() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool Blocked(QWidget* window) {
    return window && !qt_tryModalHelper(window, nullptr);
}

void Activate(QWindow* window) {
    if (window)
        RequestActivation(window);
    Flush();
}

void ActivateForClick(QWindow* window, QPoint global) {
    if (!window || !TakesActivation(window))
        return;
    Manager()->MovePointer(global, window, QGuiApplication::keyboardModifiers(), 0);
    Manager()->Raise(window);
    if (window != QGuiApplication::focusWindow())
        RequestActivation(window); // the platform hands it to a modal window that blocks this one
    Flush();
}

void LeaveForAnotherProgram() {
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
        nullptr, Qt::ActiveWindowFocusReason);
    Flush();
}

void Iconify(QWindow* window) {
    Manager()->Iconify(window);
    Flush();
}

void Restore(QWindow* window) {
    Manager()->Restore(window);
    Flush();
}

void ClickFrame(QWindow* window) {
    if (!window)
        return;
    // The middle of the title bar, above the client area.
    const QRect frame = window->frameGeometry();
    const QPoint title(frame.center().x(), (frame.top() + window->geometry().top()) / 2);
    Manager()->MovePointer(title, nullptr, Qt::NoModifier, 0);
    Manager()->Raise(window);
    if (window != QGuiApplication::focusWindow())
        RequestActivation(window);
    Flush();
}

void Configure(QWindow* window, QRect geometry) {
    // The platform window takes the place as the manager's and reports it to
    // the application as the window system's change, on the next flush.
    if (window)
        window->setGeometry(geometry);
    Flush();
}

void Maximize(QWindow* window, bool maximised) {
    if (!window)
        return;
    // The platform window does what a manager does with the state: it covers
    // the work area or goes back to the place it had, then reports the new
    // geometry and the new state to the application.
    const Qt::WindowStates states = window->windowStates();
    window->setWindowStates(maximised ? states | Qt::WindowMaximized : states & ~Qt::WindowMaximized);
    Flush();
}

void SetStyle(Style manager) {
    style = manager;
}

bool Mapped(QWindow* window) {
    return window && window->isVisible() && !Iconified(window);
}

std::vector<QWindow*> StackingOrder() {
    return Manager()->Stacking();
}

void MovePointer(QPoint global, QWindow* into) {
    Manager()->MovePointer(global, into, QGuiApplication::keyboardModifiers(), 0);
}

void Mouse(QWindow* window, QPoint local, QPoint global, Qt::MouseButtons buttons, Qt::MouseButton button,
           QEvent::Type type, Qt::KeyboardModifiers modifiers, unsigned long timestamp) {
    Manager()->MovePointer(global, window, modifiers, timestamp);
    if (type == QEvent::MouseButtonPress && window && DeliverNativePress(window))
        return Flush();
    if (type != QEvent::MouseMove && window)
        qt_handleMouseEvent(window, QPointF(local), QPointF(global), buttons, button, type, modifiers,
                            int(timestamp));
    Flush();
}

void Key(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (window && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        window = DeliverNativeKey(window, type);
        if (!window)
            return Flush();
    }
    qt_handleKeyEvent(window, type, key, modifiers, text, false, 1);
    Flush();
}

void Wheel(QWindow* window, QPoint local, QPoint global, int delta, Qt::KeyboardModifiers modifiers) {
    Manager()->MovePointer(global, window, modifiers, 0);
    QWindowSystemInterface::handleWheelEvent(window, QPointF(local), QPointF(global), QPoint(),
                                             QPoint(0, delta), modifiers, Qt::NoScrollPhase,
                                             Qt::MouseEventNotSynthesized);
    Flush();
}

void CloseRequest(QWindow* window) {
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window);
    Flush();
}

} // namespace korvan::testing::windowsystem
