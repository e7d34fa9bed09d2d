#include "platform/forms/HiddenWindowGuard.h"

#include "platform/forms/XcbSupport.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <cstdint>

namespace korvan::forms {
namespace {

// X11 events as the connection delivers them; the top bit of the code
// marks a sent event. A map (code 19) names the window at byte 8 and
// whether it bypasses the manager at byte 12; a focus-in (code 9) the
// window at byte 4; a client message (code 33) the window at byte 4 and
// its type at byte 8.
constexpr std::uint8_t kFocusIn = 9;
constexpr std::uint8_t kMapNotify = 19;
constexpr std::uint8_t kClientMessage = 33;

// Our top-level window with this X11 id, when Qt holds it hidden.
QWindow* HiddenTopLevel(std::uint32_t id) {
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->handle() && w->winId() == WId(id))
            return w->isVisible() ? nullptr : w;
    return nullptr;
}

class HiddenWindowGuard : public QObject, public QAbstractNativeEventFilter {
public:
    explicit HiddenWindowGuard(xcb_connection_t* connection)
        : connection_(connection), activeWindow_(XcbAtom(connection, "_NET_ACTIVE_WINDOW")) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "xcb_generic_event_t" || !message)
            return false;
        const auto* event = static_cast<const unsigned char*>(message);
        switch (event[0] & 0x7fu) {
        case kMapNotify:
            if (!HiddenTopLevel(XcbWord(event, 8)))
                return false;
            if (event[12] == 0) // a window the manager maps: it is withdrawn again
                Withdraw(XcbWord(event, 8));
            return true;
        case kFocusIn:
            return HiddenTopLevel(XcbWord(event, 4)) != nullptr;
        case kClientMessage:
            return activeWindow_ != XCB_ATOM_NONE && XcbWord(event, 8) == activeWindow_ &&
                   HiddenTopLevel(XcbWord(event, 4)) != nullptr;
        default:
            return false;
        }
    }

private:
    // Unmapped, and the manager told so by the synthetic unmap a client
    // sends to withdraw a window: a manager that mapped the window after
    // the program's first unmap heard of no unmap since.
    void Withdraw(xcb_window_t window) {
        xcb_unmap_window(connection_, window);
        const xcb_window_t root = XcbRootWindow(connection_);
        if (root == XCB_NONE) {
            xcb_flush(connection_);
            return;
        }
        xcb_unmap_notify_event_t unmap{};
        unmap.response_type = XCB_UNMAP_NOTIFY;
        unmap.event = root;
        unmap.window = window;
        XcbSendEvent(connection_, root,
                     XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, &unmap,
                     sizeof unmap);
    }

    xcb_connection_t* connection_;
    xcb_atom_t activeWindow_;
};

} // namespace

void InstallHiddenWindowGuard() {
    static QPointer<HiddenWindowGuard> guard;
    xcb_connection_t* connection = XcbConnection();
    if (guard || !qApp || !connection)
        return;
    guard = new HiddenWindowGuard(connection);
    guard->setParent(qApp); // the application object owns it
    qApp->installNativeEventFilter(guard);
}

} // namespace korvan::forms
