/*
 * Makes the few direct X server requests the window layer needs beyond Qt: finding Qt's X11
 * connection, interning atoms, reading the root window, the input focus and a window-typed
 * property, finding the top-level QWindow that holds an X11 window, and reading, writing and
 * sending raw 32-byte events. Each query waits for its reply and frees it with std::free, because
 * xcb allocates replies with malloc.
 */
#include "platform/forms/XcbSupport.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace korvan::forms {

xcb_connection_t* XcbConnection() {
    // Off X11 the native interface is null, so the connection is null as well.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t XcbAtom(xcb_connection_t* connection, const char* name, bool onlyIfExists) {
    if (!connection)
        return XCB_ATOM_NONE;
    // With only_if_exists set to 1, the server answers XCB_ATOM_NONE for a name no client has
    // interned.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(
        connection, onlyIfExists ? 1 : 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_window_t XcbRootWindow(xcb_connection_t* connection) {
    const xcb_screen_t* screen =
        connection ? xcb_setup_roots_iterator(xcb_get_setup(connection)).data : nullptr;
    return screen ? screen->root : xcb_window_t(XCB_NONE);
}

xcb_window_t XcbInputFocus(xcb_connection_t* connection) {
    xcb_get_input_focus_reply_t* focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const xcb_window_t window = focus ? focus->focus : xcb_window_t(XCB_NONE);
    std::free(focus);
    return window;
}

xcb_window_t XcbWindowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    if (!connection || window == XCB_NONE || property == XCB_ATOM_NONE)
        return XCB_NONE;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t named = XCB_NONE;
    // A property that is unset, of another type or format, or too short leaves `named` as
    // XCB_NONE.
    if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32 &&
        xcb_get_property_value_length(reply) >= 4)
        std::memcpy(&named, xcb_get_property_value(reply), sizeof named);
    std::free(reply);
    return named;
}

QWindow* XcbTopLevel(std::uint32_t id) {
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && w->winId() == WId(id)) {
            // A child window's id resolves to its top-level.
            while (w->parent())
                w = w->parent();
            return w;
        }
    return nullptr;
}

std::uint32_t XcbWord(const unsigned char* event, std::size_t offset) {
    std::uint32_t word = 0;
    // memcpy reads the word without assuming alignment; the word is in host byte order.
    std::memcpy(&word, event + offset, sizeof word);
    return word;
}

void XcbPutWord(unsigned char* event, std::size_t offset, std::uint32_t word) {
    std::memcpy(event + offset, &word, sizeof word);
}

void XcbSendEvent(xcb_connection_t* connection, xcb_window_t destination, std::uint32_t mask,
                  const void* event, std::size_t size) {
    // The server takes every event as 32 bytes.
    char padded[32] = {};
    // A shorter event is zero-padded to 32 bytes; any bytes past 32 are dropped.
    std::memcpy(padded, event, std::min(size, sizeof padded));
    xcb_send_event(connection, 0, destination, mask, padded);
    // The flush sends the event now instead of at Qt's next flush.
    xcb_flush(connection);
}

} // namespace korvan::forms
