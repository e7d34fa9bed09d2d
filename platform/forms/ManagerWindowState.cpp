#include "platform/forms/ManagerWindowState.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace korvan::forms {
namespace {

xcb_atom_t ExistingAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

bool ManagerMarksOtherThanNormal(const QWindow& window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window.handle())
        return false;
    const xcb_atom_t state = ExistingAtom(connection, "_NET_WM_STATE");
    if (state == XCB_ATOM_NONE)
        return false;
    const xcb_atom_t marks[] = {ExistingAtom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"),
                                ExistingAtom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                                ExistingAtom(connection, "_NET_WM_STATE_FULLSCREEN"),
                                ExistingAtom(connection, "_NET_WM_STATE_HIDDEN")};
    // The property is a list of atoms; 64 of them is more than any manager
    // sets.
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, static_cast<xcb_window_t>(window.winId()), state, XCB_ATOM_ATOM, 0, 64);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return false;
    bool marked = false;
    if (reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < count && !marked; ++i)
            for (const xcb_atom_t mark : marks)
                marked = marked || (mark != XCB_ATOM_NONE && atoms[i] == mark);
    }
    std::free(reply);
    return marked;
}

} // namespace korvan::forms
