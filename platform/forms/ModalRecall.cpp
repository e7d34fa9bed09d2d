#include "platform/forms/ModalRecall.h"

#include "platform/forms/FamilyOrder.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace korvan::forms {
namespace {

// X11 events as the connection delivers them, in the client's byte order;
// the top bit of the code marks a sent event. Qt takes the pointer through
// the input extension where the server has it: a generic event (code 35)
// whose type (at byte 8) is a button press (4), the window at byte 24; Qt
// selects generic events from no other extension on its windows. Without
// the extension, the core button press: code 4, the window at byte 12.
// Keys come as core key presses (code 2, the window at byte 12), or as the
// extension's (type 2) where a program selects them. The keyboard reaching
// a window is a core focus-in (code 9, the window at byte 4, the detail at
// byte 1); a window taken from the screen and put on it, an unmap and a map
// notify (codes 18 and 19, the window at byte 8).
constexpr std::size_t kEventSize = 32;
constexpr std::uint8_t kCoreKeyPress = 2;
constexpr std::uint8_t kCoreButtonPress = 4;
constexpr std::size_t kCoreWindowOffset = 12;
constexpr std::uint8_t kFocusIn = 9;
constexpr std::size_t kFocusWindowOffset = 4;
constexpr std::size_t kFocusDetailOffset = 1;
constexpr std::uint8_t kFocusDetailPointer = 5; // the pointer is over the window; the keyboard is elsewhere
constexpr std::uint8_t kUnmapNotify = 18;
constexpr std::uint8_t kMapNotify = 19;
constexpr std::size_t kMapWindowOffset = 8;
constexpr std::uint8_t kGenericEvent = 35;
constexpr std::size_t kGenericTypeOffset = 8;
constexpr std::uint16_t kInputKeyPress = 2;
constexpr std::uint16_t kInputButtonPress = 4;
constexpr std::size_t kInputWindowOffset = 24;

enum class Road { None, Input, Keyboard, Unmapped, Mapped };

struct Event {
    Road road = Road::None;
    std::uint32_t window = 0;
};

std::uint32_t WindowAt(const unsigned char* event, std::size_t offset) {
    std::uint32_t window = 0;
    std::memcpy(&window, event + offset, sizeof window);
    return window;
}

// What an event says of the user coming to a window: a press or key on it
// (input), the keyboard handed to it, or the window put on the screen.
Event Read(const void* message) {
    unsigned char event[kEventSize];
    std::memcpy(event, message, kEventSize);
    switch (event[0] & 0x7fu) {
    case kCoreKeyPress:
    case kCoreButtonPress:
        return {Road::Input, WindowAt(event, kCoreWindowOffset)};
    case kFocusIn:
        if (event[kFocusDetailOffset] == kFocusDetailPointer)
            return {};
        return {Road::Keyboard, WindowAt(event, kFocusWindowOffset)};
    case kUnmapNotify:
        return {Road::Unmapped, WindowAt(event, kMapWindowOffset)};
    case kMapNotify:
        return {Road::Mapped, WindowAt(event, kMapWindowOffset)};
    case kGenericEvent: {
        std::uint16_t type = 0;
        std::memcpy(&type, event + kGenericTypeOffset, sizeof type);
        if (type == kInputKeyPress || type == kInputButtonPress)
            return {Road::Input, WindowAt(event, kInputWindowOffset)};
        return {};
    }
    default:
        return {};
    }
}

QWindow* TopLevelOf(WId id) {
    for (QWindow* w : QGuiApplication::allWindows()) {
        if (!w->handle() || w->winId() != id)
            continue;
        while (w->parent())
            w = w->parent();
        return w;
    }
    return nullptr;
}

// Some window managers hand the keyboard of a window that a modal one blocks
// straight to the modal window, passing over the window of its family that
// last had it: on a click on the blocked window's frame, the pointer is
// then over the blocked window and over no window of the family that takes
// input (the stacking order is the manager's own: frames are all there is
// to go by).
bool CameThroughBlockedWindow(QWindow* window) {
    const QPoint pointer = QCursor::pos();
    bool overBlocked = false;
    for (QWindow* w : FamilyOf(window)) {
        if (!w->frameGeometry().contains(pointer) || (w->windowStates() & Qt::WindowMinimized))
            continue;
        if (!TakesNoInput(w))
            return false; // the user came to that window
        overBlocked = true;
    }
    return overBlocked;
}

class ModalRecall : public QObject, public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "xcb_generic_event_t" || !message)
            return false;
        const Event event = Read(message);
        if (event.road == Road::None || event.window == 0)
            return false;
        QWindow* window = TopLevelOf(WId(event.window));
        if (!window)
            return false;
        // A window manager restores a minimised family window by window and
        // may hand the keyboard to several of them in turn: until the user
        // gives input again, the family's own window takes it back.
        const bool restored = restored_ && restored_ == FamilyRootOf(window);
        const bool boxGone = boxGone_ && boxGone_ == FamilyRootOf(window);
        if (event.road == Road::Input)
            restored_ = boxGone_ = nullptr;
        if (event.road == Road::Unmapped || event.road == Road::Mapped) {
            Withdrawn(window, event.road == Road::Unmapped);
            return false;
        }
        if (event.road == Road::Input) {
            // Every key and press passes here: only one on a window that
            // takes no input (Qt drops it, as it would) brings the family
            // back.
            if (TakesNoInput(window))
                ReturnToFamily(window, Minimised::Restore);
            return false;
        }
        QWindow* keyboard = KeyboardWindowOf(window);
        if (!keyboard || keyboard == window)
            return false;
        if (TakesNoInput(window)) {
            // Handed on from a window of the family that takes input, the
            // keyboard comes from the window manager's own choice (that
            // window went from the screen): what the user minimised stays
            // so. Qt would hand the keyboard on to the modal window itself:
            // the family's own window has asked for it instead.
            QWindow* had = QGuiApplication::focusWindow();
            const bool handedOn = !restored && had && had != window && !TakesNoInput(had) &&
                                  FamilyRootOf(had) == FamilyRootOf(window);
            return ReturnToFamily(window, handedOn ? Minimised::Stay : Minimised::Restore);
        }
        if (restored || CameThroughBlockedWindow(window))
            return ReturnToFamily(window, Minimised::Restore);
        if (boxGone)
            return ReturnToFamily(window, Minimised::Stay);
        return false;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWindowType())
            return false;
        auto* window = static_cast<QWindow*>(watched);
        if (window->parent())
            return false;
        if (event->type() == QEvent::Hide)
            ModalHidden(window);
        else if (event->type() == QEvent::WindowStateChange)
            StateChanged(window, static_cast<QWindowStateChangeEvent*>(event)->oldState());
        return false;
    }

private:
    // A modal window that has the keyboard goes: its family gets the
    // keyboard back where it was before, once the window is off the screen
    // (the window manager hands the keyboard on first, as it chooses, and
    // may hand it on again until the user gives input). The keyboard may
    // still be on its way from a box that went just before it.
    void ModalHidden(QWindow* window) {
        const QWindow* focus = QGuiApplication::focusWindow();
        if (!window->isModal() || !(focus == window || (focus && !focus->isVisible())))
            return;
        boxGone_ = FamilyRootOf(window);
        QMetaObject::invokeMethod(
            this,
            [owner = QPointer<QWindow>(window->transientParent())] {
                // The nearest owner still up: a box that went meanwhile
                // hands on to its own.
                QWindow* up = owner;
                while (up && !up->isVisible())
                    up = up->transientParent();
                if (up)
                    ReturnToFamily(up, Minimised::Stay);
            },
            Qt::QueuedConnection);
    }

    // A family that a window blocks comes back from minimised: whether or
    // not the window manager hands one of its windows the keyboard, the
    // family comes back in order (once the application hears of the
    // restore, which may be after the keyboard moved).
    void StateChanged(QWindow* window, Qt::WindowStates old) {
        if (!(old & Qt::WindowMinimized) || (window->windowStates() & Qt::WindowMinimized))
            return;
        const std::vector<QWindow*> family = FamilyOf(window);
        if (std::any_of(family.cbegin(), family.cend(), TakesNoInput))
            QMetaObject::invokeMethod(
                this,
                [window = QPointer<QWindow>(window)] {
                    if (window && window->isVisible())
                        ReturnToFamily(window, Minimised::Restore);
                },
                Qt::QueuedConnection);
    }

    // A window the application shows taken from the screen is minimised
    // (the window manager withdrew it); put back, it is restored.
    void Withdrawn(QWindow* window, bool off) {
        withdrawn_.erase(std::remove_if(withdrawn_.begin(), withdrawn_.end(),
                                        [](const QPointer<QWindow>& w) { return !w; }),
                         withdrawn_.end());
        const auto it = std::find(withdrawn_.begin(), withdrawn_.end(), window);
        const bool wasOff = it != withdrawn_.end();
        if (off) {
            if (!wasOff && window->isVisible())
                withdrawn_.emplace_back(window);
            return;
        }
        if (!wasOff)
            return;
        withdrawn_.erase(it);
        const std::vector<QWindow*> family = FamilyOf(window);
        if (std::any_of(family.cbegin(), family.cend(), TakesNoInput))
            restored_ = FamilyRootOf(window);
    }

    std::vector<QPointer<QWindow>> withdrawn_;
    QPointer<QWindow> restored_; // the first owner of a family a window of which was just restored
    QPointer<QWindow> boxGone_;  // the first owner of a family a modal box of which went
};

} // namespace

void InstallModalRecall() {
    static QPointer<ModalRecall> recall;
    if (recall || !qApp)
        return;
    WatchFamilyOrder();
    recall = new ModalRecall;
    recall->setParent(qApp); // the application object owns it
    qApp->installNativeEventFilter(recall);
    qApp->installEventFilter(recall);
}

} // namespace korvan::forms
