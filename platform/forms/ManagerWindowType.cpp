#include "platform/forms/ManagerWindowType.h"

#include <QVariant>
#include <QWindow>

namespace korvan::forms {

namespace {

// The X11 platform's list of the types a window declares besides the one of
// its flags, read whenever the platform takes the window's flags; the types
// declared come first, and the normal type is its lowest bit. Other
// platforms do not read it.
constexpr char kDeclaredTypes[] = "_q_xcb_wm_window_type";
constexpr int kNormalType = 0x1;

} // namespace

void DeclareNormalWindow(QWindow& window, bool normal) {
    const int types = normal ? kNormalType : 0;
    if (window.property(kDeclaredTypes).toInt() == types)
        return;
    window.setProperty(kDeclaredTypes, types);
    if (!window.handle())
        return; // the platform reads it as it creates the window
    // A window the platform has already made takes the declaration with its
    // flags: they are handed over again (a changed set first, as the same
    // set changes nothing).
    const Qt::WindowFlags flags = window.flags();
    window.setFlags(flags ^ Qt::WindowContextHelpButtonHint);
    window.setFlags(flags);
}

} // namespace korvan::forms
