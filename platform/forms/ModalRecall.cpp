#include "platform/forms/ModalRecall.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <cstring>

namespace korvan::forms {
namespace {

// A press as the X11 connection delivers it, in the client's byte order.
// Qt takes the pointer through the input extension where the server has
// it: a generic event (code 35) of type 4 (button press), the window it hit
// at byte 24. Qt selects generic events from no other extension on its
// windows. Without the extension, the core protocol's button press: code 4,
// the window at byte 12. The top bit of the code marks a sent event.
constexpr std::size_t kEventSize = 32;
constexpr std::uint8_t kCoreButtonPress = 4;
constexpr std::size_t kCoreWindowOffset = 12;
constexpr std::uint8_t kGenericEvent = 35;
constexpr std::size_t kGenericTypeOffset = 8;
constexpr std::uint16_t kInputButtonPress = 4;
constexpr std::size_t kInputWindowOffset = 24;

// The window a press hit, or 0 when the event is none.
std::uint32_t PressedWindow(const void* message) {
    unsigned char event[kEventSize];
    std::memcpy(event, message, kEventSize);
    std::uint32_t window = 0;
    const unsigned code = event[0] & 0x7fu;
    if (code == kCoreButtonPress) {
        std::memcpy(&window, event + kCoreWindowOffset, sizeof window);
    } else if (code == kGenericEvent) {
        std::uint16_t type = 0;
        std::memcpy(&type, event + kGenericTypeOffset, sizeof type);
        if (type == kInputButtonPress)
            std::memcpy(&window, event + kInputWindowOffset, sizeof window);
    }
    return window;
}

QWindow* TopLevelOf(WId id) {
    for (QWindow* w : QGuiApplication::allWindows()) {
        if (!w->handle() || w->winId() != id)
            continue;
        while (w->parent())
            w = w->parent();
        return w;
    }
    return nullptr;
}

// The modal window that keeps input from `window` (null: none does).
QWindow* BlockerOf(QWindow* window) {
    QWindow* modal = QGuiApplication::modalWindow();
    if (!modal || modal == window || modal->isAncestorOf(window, QWindow::IncludeTransients))
        return nullptr;
    if (modal->modality() == Qt::WindowModal && !window->isAncestorOf(modal, QWindow::IncludeTransients))
        return nullptr;
    return modal;
}

void BringBack(QWindow* modal) {
    if (QWidget* w = QWidget::find(modal->winId())) {
        // Minimised, it is mapped again: the window manager restores it.
        if (w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->raise();
        w->activateWindow();
        return;
    }
    if (modal->windowStates() & Qt::WindowMinimized)
        modal->setWindowStates(modal->windowStates() & ~Qt::WindowMinimized);
    modal->raise();
    modal->requestActivate();
}

class ModalRecall : public QObject, public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "xcb_generic_event_t" || !message)
            return false;
        const std::uint32_t id = PressedWindow(message);
        if (QWindow* pressed = id ? TopLevelOf(WId(id)) : nullptr)
            if (QWindow* modal = BlockerOf(pressed))
                BringBack(modal);
        // Qt goes on with the press as it would (it drops it).
        return false;
    }
};

} // namespace

void InstallModalRecall() {
    static QPointer<ModalRecall> recall;
    if (recall || !qApp)
        return;
    recall = new ModalRecall;
    recall->setParent(qApp); // the application object owns it
    qApp->installNativeEventFilter(recall);
}

} // namespace korvan::forms
