/*
 * Asks the X server directly, in one synchronous round trip, whether the window's _NET_WM_STATE
 * list holds a maximised mark in either direction, full screen or hidden. It returns false when
 * there is no XCB connection, no native window, no state atom or no reply.
 */
#include "platform/forms/ManagerWindowState.h"

#include "platform/forms/XcbSupport.h"

#include <QWindow>

#include <cstdlib>

namespace korvan::forms {

bool ManagerMarksOtherThanNormal(const QWindow& window) {
    xcb_connection_t* connection = XcbConnection();
    if (!connection || !window.handle())
        return false;
    const xcb_atom_t state = XcbAtom(connection, "_NET_WM_STATE", true);
    if (state == XCB_ATOM_NONE)
        return false;
    // Any of these that the server lacks is XCB_ATOM_NONE and never matches below.
    const xcb_atom_t marks[] = {XcbAtom(connection, "_NET_WM_STATE_MAXIMIZED_VERT", true),
                                XcbAtom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ", true),
                                XcbAtom(connection, "_NET_WM_STATE_FULLSCREEN", true),
                                XcbAtom(connection, "_NET_WM_STATE_HIDDEN", true)};
    // The property is a list of atoms; 64 of them is more than any manager
    // sets.
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, static_cast<xcb_window_t>(window.winId()), state, XCB_ATOM_ATOM, 0, 64);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return false;
    bool marked = false;
    if (reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        // The length is in bytes: for example, 12 bytes hold 3 atoms.
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < count && !marked; ++i)
            for (const xcb_atom_t mark : marks)
                marked = marked || (mark != XCB_ATOM_NONE && atoms[i] == mark);
    }
    // The reply was allocated with malloc and belongs to the caller.
    std::free(reply);
    return marked;
}

} // namespace korvan::forms
