#include "platform/forms/PressGuard.h"

#include "platform/forms/Timer.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace korvan::forms {

namespace {

constexpr char kGuardName[] = "korvanPressGuard";

// Sees each mouse event where the window system hands it to the guarded
// window, before any control of the window does.
class PressGuardFilter : public QObject {
public:
    explicit PressGuardFilter(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(kGuardName);
    }

    // The window came up: the moment starts now, and once more when the
    // window system puts the window on the screen, as the user sees it only
    // then.
    void Restart() {
        QWindow* handle = window_.windowHandle();
        if (!handle)
            return;
        // Installed again on a window already watched, it is only moved to
        // the front.
        handle->installEventFilter(this);
        since_ = Now();
        awaitingScreen_ = !handle->isExposed();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Expose) {
            if (awaitingScreen_ && static_cast<QWindow*>(watched)->isExposed()) {
                awaitingScreen_ = false;
                since_ = Now();
            }
            return false;
        }
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
            return false;
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        // A button kept whose release never came (the window went in
        // between) is up again once an event shows it up.
        kept_ &= mouse.buttons() | mouse.button();
        switch (type) {
        case QEvent::MouseButtonPress:
            keptBefore_ = keptLast_;
            keptLast_ = Now() - since_ < PressGuardTime;
            if (keptLast_)
                kept_ |= mouse.button();
            return keptLast_;
        case QEvent::MouseButtonDblClick:
            // Qt makes it of this press and the one before, and hands it to
            // the controls in place of this press: with either kept, the
            // gesture began before the window was seen, and it is kept whole.
            if (!keptLast_ && !keptBefore_)
                return false;
            kept_ |= mouse.button();
            return true;
        case QEvent::MouseButtonRelease:
            if (!(kept_ & mouse.button()))
                return false;
            kept_ &= ~mouse.button();
            return true;
        default:
            return (kept_ & mouse.buttons()) != 0;
        }
    }

private:
    static sys::Millis Now() { return TimerScheduler::Instance().Clock().NowMs(); }

    QWidget& window_;
    sys::Millis since_ = 0;
    bool awaitingScreen_ = false;
    // Whether the last press, and the one before it, were kept back.
    bool keptLast_ = false;
    bool keptBefore_ = false;
    // The buttons whose press was kept back, until their release.
    Qt::MouseButtons kept_;
};

} // namespace

void GuardPresses(QWidget& window) {
    auto* guard =
        static_cast<PressGuardFilter*>(window.findChild<QObject*>(kGuardName, Qt::FindDirectChildrenOnly));
    if (!guard)
        guard = new PressGuardFilter(window); // the window owns it
    guard->Restart();
}

} // namespace korvan::forms
