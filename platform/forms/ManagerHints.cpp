/*
 * Tells the X11 window manager, through XCB, what Qt's own calls cannot: a window's modal mark for
 * its owner, and where the input focus goes. DeclareModalForOwner stores the mark as a Qt dynamic
 * property, which ModalToManager reads back. When the window already has a native window, it also
 * rewrites that window's _NET_WM_STATE list. Atom names cost a round trip to the server, so
 * X11Atom caches them by name. Off X11 only the property write and ModalToManager have any effect.
 */
#include "platform/forms/ManagerHints.h"

#include <QGuiApplication>
#include <QVariant>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korvan::forms {
namespace {

constexpr char kModalForOwner[] = "korvanModalForOwner";

// XCB replies are allocated with malloc and the caller must free them; this deleter lets
// unique_ptr release them with std::free.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    // A failed request gives a null reply, and this returns XCB_ATOM_NONE, which callers treat as
    // unusable.
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_connection_t* X11Connection() {
    // qGuiApp is null before the application object exists, and the native interface is null off
    // X11.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The window's _NET_WM_STATE with the modal mark set or cleared. The
// property of a window that is not mapped is the application's to write
// (Qt reads it back and adds its own states as it maps the window).
void WriteModalState(xcb_connection_t* connection, xcb_window_t window, bool modal) {
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t mark = Atom(connection, "_NET_WM_STATE_MODAL");
    if (state == XCB_ATOM_NONE || mark == XCB_ATOM_NONE)
        return;
    std::vector<xcb_atom_t> atoms;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 1024);
    if (const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
        reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const int bytes = xcb_get_property_value_length(reply.get());
        // The value length is in bytes: for example, 8 bytes hold 2 atoms.
        if (data && bytes > 0)
            atoms.assign(data, data + std::size_t(bytes) / sizeof(xcb_atom_t));
    }
    const bool marked = std::find(atoms.cbegin(), atoms.cend(), mark) != atoms.cend();
    // The list already says what is asked, so nothing is written or flushed.
    if (marked == modal)
        return;
    if (modal)
        atoms.push_back(mark);
    else
        atoms.erase(std::remove(atoms.begin(), atoms.end(), mark), atoms.end());
    // The whole list is replaced, so the other states read above stay in it.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        std::uint32_t(atoms.size()), atoms.data());
    xcb_flush(connection);
}

} // namespace

void DeclareModalForOwner(QWindow* window, bool modal) {
    if (!window)
        return;
    window->setProperty(kModalForOwner, modal);
    // Without a native window only the Qt property is kept.
    if (xcb_connection_t* connection = X11Connection(); connection && window->handle())
        WriteModalState(connection, xcb_window_t(window->winId()), modal);
}

void SetInputFocus(QWindow* window, unsigned time) {
    xcb_connection_t* connection = X11Connection();
    if (!connection || !window || !window->handle())
        return;
    // A time of 0 is XCB_CURRENT_TIME; with the parent as the revert target, the focus falls to
    // the parent if the window becomes unviewable.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window->winId()),
                        xcb_timestamp_t(time));
    xcb_flush(connection);
}

unsigned X11Atom(const char* name) {
    static std::map<std::string, xcb_atom_t> known;
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return 0;
    // try_emplace adds only names not seen before, so each name costs one lookup. A failed lookup
    // stays cached as XCB_ATOM_NONE and is not tried again.
    const auto [it, added] = known.try_emplace(name, xcb_atom_t(XCB_ATOM_NONE));
    if (added)
        it->second = Atom(connection, name);
    return it->second;
}

bool ModalToManager(const QWindow* window) {
    return window && (window->isModal() || window->property(kModalForOwner).toBool());
}

} // namespace korvan::forms
