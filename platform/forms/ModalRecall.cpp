#include "platform/forms/ModalRecall.h"

#include "platform/forms/FamilyOrder.h"
#include "platform/forms/ManagerHints.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QWindow>

#include <cstdint>
#include <cstring>

namespace korvan::forms {
namespace {

// X11 events as the connection delivers them, in the client's byte order;
// the top bit of the code marks a sent event. Qt takes the pointer through
// the input extension where the server has it: a generic event (code 35)
// whose type (at byte 8) is a button press (4), the window at byte 24; Qt
// selects generic events from no other extension on its windows. Without
// the extension, the core button press: code 4, the window at byte 12.
// Keys come as core key presses and releases (codes 2 and 3, the window at
// byte 12, the child at byte 16), or as the extension's (type 2) where a
// program selects them. The keyboard reaching
// a window is a core focus-in (code 9, the window at byte 4, the detail at
// byte 1), its leaving a focus-out (code 10, laid out alike), or the manager's offer of it, a client message
// (code 33, the window at byte 4, its type at byte 8) of the window-manager protocols whose first word (byte
// 12) is WM_TAKE_FOCUS, the second (byte 16) the offer's time.
constexpr std::size_t kEventSize = 32;
constexpr std::uint8_t kCoreKeyPress = 2;
constexpr std::uint8_t kCoreKeyRelease = 3;
constexpr std::size_t kCoreChildOffset = 16;
constexpr std::uint8_t kCoreButtonPress = 4;
constexpr std::size_t kCoreWindowOffset = 12;
constexpr std::uint8_t kFocusIn = 9;
constexpr std::uint8_t kFocusOut = 10;
constexpr std::size_t kFocusWindowOffset = 4;
constexpr std::size_t kFocusDetailOffset = 1;
constexpr std::uint8_t kFocusDetailPointer = 5; // the pointer is over the window; the keyboard is elsewhere
constexpr std::uint8_t kClientMessage = 33;
constexpr std::size_t kClientWindowOffset = 4;
constexpr std::size_t kClientTypeOffset = 8;
constexpr std::size_t kClientDataOffset = 12;
constexpr std::uint8_t kGenericEvent = 35;
constexpr std::size_t kGenericTypeOffset = 8;
constexpr std::uint16_t kInputKeyPress = 2;
constexpr std::uint16_t kInputButtonPress = 4;
constexpr std::size_t kInputWindowOffset = 24;

enum class Road { None, Input, Key, KeyUp, Keyboard, Offer, KeyboardGone };

struct Event {
    Road road = Road::None;
    std::uint32_t window = 0;
    std::uint32_t time = 0; // of an offer (0: none)
};

std::uint32_t WordAt(const unsigned char* event, std::size_t offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, event + offset, sizeof word);
    return word;
}

bool OffersKeyboard(const unsigned char* event) {
    const unsigned protocols = X11Atom("WM_PROTOCOLS");
    const unsigned takeFocus = X11Atom("WM_TAKE_FOCUS");
    return protocols != 0 && takeFocus != 0 && WordAt(event, kClientTypeOffset) == protocols &&
           WordAt(event, kClientDataOffset) == takeFocus;
}

// What an event says of the user coming to a window: a press or key on it
// (input), a key's release, the keyboard handed to it or leaving it, or the
// manager's offer of it.
Event Read(const void* message) {
    unsigned char event[kEventSize];
    std::memcpy(event, message, kEventSize);
    switch (event[0] & 0x7fu) {
    case kCoreKeyPress:
        return {Road::Key, WordAt(event, kCoreWindowOffset)};
    case kCoreKeyRelease:
        return {Road::KeyUp, WordAt(event, kCoreWindowOffset)};
    case kCoreButtonPress:
        return {Road::Input, WordAt(event, kCoreWindowOffset)};
    case kFocusIn:
        if (event[kFocusDetailOffset] == kFocusDetailPointer)
            return {};
        return {Road::Keyboard, WordAt(event, kFocusWindowOffset)};
    case kFocusOut:
        return {Road::KeyboardGone, WordAt(event, kFocusWindowOffset)};
    case kClientMessage:
        if (!OffersKeyboard(event))
            return {};
        return {Road::Offer, WordAt(event, kClientWindowOffset), WordAt(event, kClientDataOffset + 4)};
    case kGenericEvent: {
        std::uint16_t type = 0;
        std::memcpy(&type, event + kGenericTypeOffset, sizeof type);
        if (type == kInputKeyPress || type == kInputButtonPress)
            return {Road::Input, WordAt(event, kInputWindowOffset)};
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

class ModalRecall : public QObject, public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "xcb_generic_event_t" || !message)
            return false;
        const Event event = Read(message);
        if (event.road == Road::None || event.window == 0)
            return false;
        // Every key and press passes here: only one on a window that takes
        // no input does any work.
        QWindow* window = TopLevelOf(WId(event.window));
        if (!window || !TakesNoInput(window))
            return false;
        // Qt never heard that the keyboard came (below); it would hand its
        // leaving on to the modal window as well.
        if (event.road == Road::KeyboardGone)
            return true;
        QWindow* target = FocusTargetOf(window);
        if (!target)
            return false; // Qt's own way: the modal window
        if (event.road == Road::Keyboard && HandedOnFromWindowThatWent(window, target))
            return true;
        if (event.road != Road::KeyUp)
            HandKeyboardTo(target);
        if (event.road == Road::Key || event.road == Road::KeyUp) {
            // A key typed as the keyboard passed the window (a manager whose
            // focus follows the pointer hands it to the window pointed at
            // first) goes where the keyboard belongs, not lost.
            if (OffScreen(target))
                return true;
            Redirect(static_cast<unsigned char*>(message), target);
            return false;
        }
        // The keyboard is the program's, or offered to it: it goes on at
        // once (a manager that lost the time of the last focus change would
        // not move it).
        if (event.road != Road::Input && !OffScreen(target))
            SetInputFocus(target, event.time);
        // Qt drops the input; the keyboard it would hand on to the modal
        // window itself.
        return event.road != Road::Input;
    }

private:
    // A core key event made one for `window`, at the same place.
    static void Redirect(unsigned char* event, QWindow* window) {
        const auto id = std::uint32_t(window->winId());
        const std::uint32_t none = 0;
        std::memcpy(event + kCoreWindowOffset, &id, sizeof id);
        std::memcpy(event + kCoreChildOffset, &none, sizeof none);
    }

    // The manager handed the keyboard on from a window of the family that
    // it took from the screen (the user minimised it): what the user
    // minimised stays so until they come back to the family.
    static bool HandedOnFromWindowThatWent(QWindow* window, QWindow* target) {
        QWindow* had = QGuiApplication::focusWindow();
        return had && had != window && OffScreen(had) && OffScreen(target) &&
               FamilyRootOf(had) == FamilyRootOf(window);
    }
    // Unmapped, or known to be minimised (the state may come after the
    // unmap, or alone).
    static bool OffScreen(QWindow* window) {
        return !window->isExposed() || (window->windowStates() & Qt::WindowMinimized);
    }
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
}

} // namespace korvan::forms
