#include "platform/forms/BlockedWindowKeyboard.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace korvan::forms {
namespace {

// X11 events as the connection delivers them; the top bit of the code
// marks a sent event. The keyboard reaching a window is a focus-in (code 9,
// the detail at byte 1, the window at byte 4); the manager's offer of it
// is a client message (code 33, the window at byte 4, its type at byte 8)
// of WM_PROTOCOLS whose first word (byte 12) is WM_TAKE_FOCUS, the second
// (byte 16) the offer's time. A press is the core button press (code 4,
// the time at byte 4, the window at byte 12), or, where Qt takes the
// pointer through the input extension, a generic event (code 35) of type 4
// (at byte 8), the time at byte 12 and the window at byte 24.
constexpr std::size_t kEventSize = 32;
constexpr std::uint8_t kButtonPress = 4;
constexpr std::uint8_t kFocusIn = 9;
constexpr std::uint8_t kClientMessage = 33;
constexpr std::uint8_t kGenericEvent = 35;
constexpr std::uint8_t kDetailPointer = 5; // the pointer is over the window; the keyboard is elsewhere
constexpr std::uint16_t kInputButtonPress = 4;

struct Arrival {
    std::uint32_t window = 0; // 0: not the user or the manager coming to a window
    std::uint32_t time = XCB_CURRENT_TIME;
};

std::uint32_t WordAt(const unsigned char* event, std::size_t offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, event + offset, sizeof word);
    return word;
}

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The top-level window of ours with this X11 id.
QWindow* TopLevelOf(std::uint32_t id) {
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && w->winId() == WId(id)) {
            while (w->parent())
                w = w->parent();
            return w;
        }
    return nullptr;
}

bool OnScreen(const QWindow* window) {
    return window->isExposed() && !(window->windowStates() & Qt::WindowMinimized);
}

QWidget* WidgetOf(QWindow* window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window)
            return w;
    return nullptr;
}

class BlockedWindowKeyboard : public QObject, public QAbstractNativeEventFilter {
public:
    explicit BlockedWindowKeyboard(xcb_connection_t* connection)
        : connection_(connection), protocols_(Atom(connection, "WM_PROTOCOLS")),
          takeFocus_(Atom(connection, "WM_TAKE_FOCUS")) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "xcb_generic_event_t" || !message)
            return false;
        const Arrival arrival = Read(static_cast<const unsigned char*>(message));
        QWindow* modal = arrival.window ? BlockingModalWindow(TopLevelOf(arrival.window)) : nullptr;
        if (!modal)
            return false;
        if (OnScreen(modal)) {
            xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, xcb_window_t(modal->winId()),
                                arrival.time);
            xcb_flush(connection_);
        } else if (!HandedOnFromWindowThatWent(modal)) {
            // The user comes back to a window whose modal box they
            // minimised: the box comes back, with the keyboard.
            if (QWidget* widget = WidgetOf(modal))
                widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
            modal->requestActivate();
        }
        return false; // Qt goes on its own way as well
    }

private:
    Arrival Read(const unsigned char* message) const {
        unsigned char event[kEventSize];
        std::memcpy(event, message, kEventSize);
        switch (event[0] & 0x7fu) {
        case kFocusIn:
            if (event[1] == kDetailPointer)
                return {};
            return {WordAt(event, 4)};
        case kClientMessage:
            if (protocols_ == XCB_ATOM_NONE || WordAt(event, 8) != protocols_ ||
                WordAt(event, 12) != takeFocus_)
                return {};
            return {WordAt(event, 4), WordAt(event, 16)};
        case kButtonPress:
            return {WordAt(event, 12), WordAt(event, 4)};
        case kGenericEvent: {
            std::uint16_t type = 0;
            std::memcpy(&type, event + 8, sizeof type);
            if (type != kInputButtonPress)
                return {};
            return {WordAt(event, 24), WordAt(event, 12)};
        }
        default:
            return {};
        }
    }

    // The manager handing the keyboard on from the modal window the user
    // just minimised (Qt's focus was there): it stays minimised until the
    // user comes back.
    static bool HandedOnFromWindowThatWent(QWindow* modal) {
        QWindow* had = QGuiApplication::focusWindow();
        return had &&
               (had == modal || modal->isAncestorOf(had, QWindow::IncludeTransients) ||
                had->isAncestorOf(modal, QWindow::IncludeTransients)) &&
               !OnScreen(had);
    }

    xcb_connection_t* connection_;
    xcb_atom_t protocols_;
    xcb_atom_t takeFocus_;
};

} // namespace

QWindow* BlockingModalWindow(QWindow* window) {
    QWindow* modal = QGuiApplication::modalWindow();
    if (!window || !modal || modal == window || !modal->isVisible())
        return nullptr;
    if (modal->isAncestorOf(window, QWindow::IncludeTransients))
        return nullptr;
    return modal;
}

void InstallBlockedWindowKeyboard() {
    static QPointer<BlockedWindowKeyboard> watcher;
    xcb_connection_t* connection = Connection();
    if (watcher || !qApp || !connection)
        return;
    watcher = new BlockedWindowKeyboard(connection);
    watcher->setParent(qApp); // the application object owns it
    qApp->installNativeEventFilter(watcher);
}

} // namespace korvan::forms
