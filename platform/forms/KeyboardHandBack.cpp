#include "platform/forms/KeyboardHandBack.h"

#include "platform/forms/BlockedWindowKeyboard.h"
#include "platform/forms/XcbSupport.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace korvan::forms {
namespace {

// A focus-in on `window`, sent to the program itself: Qt takes the
// keyboard as arriving there, as it does for the server's own.
void TellQtOfKeyboard(xcb_connection_t* connection, xcb_window_t window) {
    xcb_focus_in_event_t event{};
    event.response_type = XCB_FOCUS_IN;
    event.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    event.event = window;
    event.mode = XCB_NOTIFY_MODE_NORMAL;
    XcbSendEvent(connection, window, XCB_EVENT_MASK_FOCUS_CHANGE, &event, sizeof event);
}

// The keyboard on none of the clients' windows: none at all, the root
// window, the pointer's root, or the window the manager keeps for itself
// (the one its check property names), where it puts the keyboard when it
// finds no window to give it to.
bool OnNobody(xcb_connection_t* connection, xcb_window_t focus) {
    const xcb_window_t root = XcbRootWindow(connection);
    if (focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus == root)
        return true;
    const xcb_window_t manager =
        XcbWindowProperty(connection, root, XcbAtom(connection, "_NET_SUPPORTING_WM_CHECK", true));
    return manager != XCB_NONE && focus == manager;
}

// The window the manager keeps around one of ours (its frame): a keyboard
// given to our window with revert-to-parent falls back there as the window
// goes, and onto no window at all once the manager takes the frame down,
// the manager none the wiser where it did not give the keyboard itself.
bool FramesOurs(xcb_connection_t* connection, xcb_window_t window) {
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    if (!tree)
        return false;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    const bool ours = std::any_of(children, children + count,
                                  [](xcb_window_t child) { return XcbTopLevel(child) != nullptr; });
    std::free(tree);
    return ours;
}

// The manager names one of our windows, or none, as the active one.
bool ActiveIsOursOrNone(xcb_connection_t* connection) {
    const xcb_window_t active = XcbWindowProperty(connection, XcbRootWindow(connection),
                                                  XcbAtom(connection, "_NET_ACTIVE_WINDOW", true));
    return active == XCB_NONE || XcbTopLevel(active) != nullptr;
}

// Keeps the order in which our windows had the keyboard, and hands it back
// when a window that has it is hidden.
class KeyboardHandBackWatch : public QObject {
public:
    KeyboardHandBackWatch() {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
            std::erase_if(recent_, [window](const QPointer<QWindow>& w) { return !w || w == window; });
            if (window)
                recent_.insert(recent_.begin(), window);
        });
    }

    QWindow* MostRecent(const QWindow* closing) const {
        for (const QPointer<QWindow>& w : recent_)
            if (w && w != closing && w->isTopLevel() && OnScreen(w) && TakesKeyboard(w))
                return w;
        return nullptr;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt's focus window still names the window as it is hidden: it
        // hears of the keyboard leaving only from the server, later.
        if (event->type() == QEvent::Hide && watched->isWindowType()) {
            auto* window = static_cast<QWindow*>(watched);
            if (window->isTopLevel() && window == QGuiApplication::focusWindow() && TakesKeyboard(window))
                HandKeyboardBack(WindowComeBackTo(window));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<QPointer<QWindow>> recent_; // most recent first
};

QPointer<KeyboardHandBackWatch>& Watch() {
    static QPointer<KeyboardHandBackWatch> watch;
    return watch;
}

} // namespace

bool TakesKeyboard(const QWindow* window) {
    switch (window->type()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
        return false;
    default:
        return !(window->flags() & Qt::WindowDoesNotAcceptFocus);
    }
}

bool OnScreen(const QWindow* window) {
    // Qt hears that a hidden window is no longer exposed only later.
    return window->isVisible() && window->isExposed() && !(window->windowStates() & Qt::WindowMinimized);
}

QWindow* WindowComeBackTo(const QWindow* closing) {
    QWindow* back = Watch() ? Watch()->MostRecent(closing) : nullptr;
    if (!back)
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w != closing && OnScreen(w) && TakesKeyboard(w)) {
                back = w;
                break;
            }
    if (QWindow* modal = BlockingModalWindow(back); modal && modal != closing && OnScreen(modal))
        return modal;
    return back;
}

bool KeyboardLeftWithNobody() {
    xcb_connection_t* connection = XcbConnection();
    return connection && OnNobody(connection, XcbInputFocus(connection)) && ActiveIsOursOrNone(connection);
}

void HandKeyboardBack(QWindow* window) {
    if (!window)
        return;
    // Asked of the window manager, which raises it; and at once, where the
    // keyboard is still the program's or nobody's (a manager that lost the
    // window it had focused may hand it to another program first, or leave
    // it with nobody, the request unheeded).
    window->requestActivate();
    xcb_connection_t* connection = XcbConnection();
    if (!connection || !window->isExposed())
        return;
    const xcb_window_t focus = XcbInputFocus(connection);
    const auto id = xcb_window_t(window->winId());
    if (focus == id) {
        // The server kept the keyboard on the window while a modal window
        // came and went (Qt sent the keyboard's arrival on to that window,
        // which went before it came up): no focus event will come, and Qt
        // still names a window that has gone. Qt hears it now.
        if (QGuiApplication::focusWindow() != window)
            TellQtOfKeyboard(connection, id);
        return;
    }
    const bool ours =
        XcbTopLevel(focus) != nullptr ||
        (OnNobody(connection, focus) ? ActiveIsOursOrNone(connection) : FramesOurs(connection, focus));
    if (ours) {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
}

void InstallKeyboardHandBack() {
    if (Watch() || !qApp)
        return;
    Watch() = new KeyboardHandBackWatch;
    Watch()->setParent(qApp); // the application object owns it
    qApp->installEventFilter(Watch());
}

} // namespace korvan::forms
