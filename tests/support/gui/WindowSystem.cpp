#include "tests/support/gui/WindowSystem.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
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
    static bool handleWheelEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                 QPoint pixelDelta, QPoint angleDelta, Qt::KeyboardModifiers mods,
                                 Qt::ScrollPhase phase, Qt::MouseEventSource source);
};

namespace korvan::testing::windowsystem {
namespace {

QWidget* WidgetOf(QWindow* window) {
    if (!window)
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window)
            return w;
    return nullptr;
}

// A window the window manager gives the activation to.
bool TakesActivation(QWindow* window) {
    const Qt::WindowType type = window->type();
    return window->isVisible() && type != Qt::ToolTip && type != Qt::Popup &&
           !(window->flags() & Qt::WindowDoesNotAcceptFocus);
}

// Asks for the activation of `window`, or of the modal window that blocks
// it; the platform grants it with the next flush.
void RequestActivation(QWindow* window) {
    if (Blocked(WidgetOf(window)))
        if (QWidget* modal = QApplication::activeModalWidget())
            window = modal->windowHandle();
    if (window && TakesActivation(window))
        window->requestActivate();
}

class WindowManager : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        switch (type) {
        case QEvent::Show:
        case QEvent::Hide:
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
        if (type == QEvent::Show || type == QEvent::FocusIn)
            Raise(window);
        else if (type == QEvent::Hide)
            Hidden(window);
        return movingPointer_ && PointerEvent(event);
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

    void Raise(QWindow* window) {
        Remove(window);
        stack_.emplace_back(window);
    }

    void Remove(QWindow* window) {
        stack_.erase(std::remove_if(stack_.begin(), stack_.end(),
                                    [window](const QPointer<QWindow>& w) { return !w || w == window; }),
                     stack_.end());
    }

    // The active window went: the one on top of the rest takes over.
    void Hidden(QWindow* window) {
        Remove(window);
        if (window == under_)
            under_ = nullptr;
        if (QGuiApplication::focusWindow() == window)
            ActivateTop();
    }

    void ActivateTop() {
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
            if (*it && TakesActivation(*it)) {
                RequestActivation(*it);
                return;
            }
        }
        // No window is left to take it: the application is inactive.
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::AsynchronousDelivery>(
            nullptr, Qt::ActiveWindowFocusReason);
    }

    std::vector<QPointer<QWindow>> stack_; // bottom first
    QPointer<QWindow> under_;              // the window under the pointer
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

void ActivateForClick(QWindow* window) {
    if (!window || window == QGuiApplication::focusWindow() || !TakesActivation(window) ||
        Blocked(WidgetOf(window)))
        return;
    window->requestActivate();
    Flush();
}

void MovePointer(QPoint global, QWindow* into) {
    Manager()->MovePointer(global, into, QGuiApplication::keyboardModifiers(), 0);
}

void Mouse(QWindow* window, QPoint local, QPoint global, Qt::MouseButtons buttons, Qt::MouseButton button,
           QEvent::Type type, Qt::KeyboardModifiers modifiers, unsigned long timestamp) {
    Manager()->MovePointer(global, window, modifiers, timestamp);
    if (type != QEvent::MouseMove && window)
        qt_handleMouseEvent(window, QPointF(local), QPointF(global), buttons, button, type, modifiers,
                            int(timestamp));
    Flush();
}

void Key(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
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
