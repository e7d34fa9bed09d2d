#pragma once
// The program's own connection to the X server, for the few things the
// window layer asks of it beyond Qt: none off X11.

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>

class QWindow;

namespace korvan::forms {

// Qt's connection to the X server; null where the program does not run on
// X11 (the offscreen platform of the tests, another window system).
xcb_connection_t* XcbConnection();

// The atom of `name`; with `onlyIfExists`, none unless some client has
// made it already (a property no one set cannot hold it).
xcb_atom_t XcbAtom(xcb_connection_t* connection, const char* name, bool onlyIfExists = false);

// The root window of the connection's first screen (none without one).
xcb_window_t XcbRootWindow(xcb_connection_t* connection);

// The window that has the server's keyboard (none where it cannot say):
// a window, or none, the pointer's root or the root window.
xcb_window_t XcbInputFocus(xcb_connection_t* connection);

// The window a WINDOW-typed property of `window` names (none when unset).
xcb_window_t XcbWindowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property);

// The top-level window of ours that holds the X11 window `id` (null: none).
QWindow* XcbTopLevel(std::uint32_t id);

// The 32-bit word at `offset` of an event as the connection delivers it
// (32 bytes; `offset` at most 28).
std::uint32_t XcbWord(const unsigned char* event, std::size_t offset);
// Writes that word.
void XcbPutWord(unsigned char* event, std::size_t offset, std::uint32_t word);

// Sends `event` (an X event of `size` bytes, at most 32) to `destination`,
// for the clients that select `mask` there, and flushes.
void XcbSendEvent(xcb_connection_t* connection, xcb_window_t destination, std::uint32_t mask,
                  const void* event, std::size_t size);

} // namespace korvan::forms
