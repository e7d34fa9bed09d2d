#pragma once
// The type a window manager is told a window has, beyond the one Qt names
// from the window's flags. A manager offers to maximise and minimise a
// window only when it takes it for a normal one: some give every dialog a
// close box and nothing else. Qt names the owner of a window to the window
// system only for a dialog's type, so a window that keeps its owner and may
// be maximised stays a dialog to Qt and is declared normal to the manager.

class QWindow;

namespace korvan::forms {

// Declares the window a normal one to the window manager (true), or leaves
// its type to its flags (false). The manager reads the type when the
// window is mapped: declare it before.
void DeclareNormalWindow(QWindow& window, bool normal);

} // namespace korvan::forms
