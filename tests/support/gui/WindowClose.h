#pragma once
// The window manager's close request (a title bar's close box, the close
// key) as the window system hands it to a form's top-level window.

#include "platform/forms/Form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace korvan::testing {

inline void RequestWindowClose(TCustomForm& form) {
    QCloseEvent event;
    if (QWindow* window = form.Window()->windowHandle())
        QCoreApplication::sendEvent(window, &event);
    else
        QCoreApplication::sendEvent(form.Window(), &event);
}

} // namespace korvan::testing
