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

// The X11 core protocol's button press as the connection delivers it: the
// event code in the first byte (the top bit marks a sent event), the
// window the press hit at byte 12, in the client's byte order.
constexpr std::uint8_t kButtonPress = 4;
constexpr std::size_t kEventWindowOffset = 12;
constexpr std::size_t kEventSize = 32;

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
        unsigned char event[kEventSize];
        std::memcpy(event, message, kEventSize);
        if ((event[0] & 0x7f) != kButtonPress)
            return false;
        std::uint32_t id = 0;
        std::memcpy(&id, event + kEventWindowOffset, sizeof id);
        if (QWindow* pressed = TopLevelOf(WId(id)))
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
