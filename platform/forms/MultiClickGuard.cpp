#include "platform/forms/MultiClickGuard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWindow>

#include <cstdlib>

namespace korvan::forms {

namespace {

// The top-level window that a window (a native child's, too) lies in.
QWindow* TopLevel(QWindow* window) {
    while (window->parent())
        window = window->parent();
    return window;
}

// Sees each mouse event where the window system hands it to a window,
// before any control of that window does.
class MultiClickWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
            return false;
        // Events a window passes on to its widgets are the same input again.
        if (!watched->isWindowType())
            return false;
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        // A button held back whose release never came (its window went) is
        // up again once an event shows it up.
        kept_ &= mouse.buttons() | mouse.button();
        switch (type) {
        case QEvent::MouseButtonPress:
            return Press(TopLevel(static_cast<QWindow*>(watched)), mouse);
        case QEvent::MouseButtonRelease:
            if (!(kept_ & mouse.button()))
                return false;
            kept_ &= ~mouse.button();
            return true;
        case QEvent::MouseButtonDblClick:
            return (kept_ & mouse.button()) != 0;
        default:
            return (kept_ & mouse.buttons()) != 0;
        }
    }

private:
    // Whether the press is kept from the window.
    bool Press(QWindow* window, const QMouseEvent& press) {
        const unsigned long time = press.timestamp();
        const QPoint place = press.globalPosition().toPoint();
        const Qt::MouseButton button = press.button();
        kept_ &= ~button;
        if (time == time_ && place == place_ && button == button_) {
            // The same press again: a popup that it closed hands it on to
            // the window beneath, which takes it as the window it went to.
            origin_ = window;
            return false;
        }
        const QStyleHints* hints = QGuiApplication::styleHints();
        const unsigned long interval = static_cast<unsigned long>(hints->mouseDoubleClickInterval());
        const int distance = hints->mouseDoubleClickDistance();
        const bool continues = button == button_ && time >= time_ && time - time_ < interval &&
                               std::abs(place.x() - place_.x()) <= distance &&
                               std::abs(place.y() - place_.y()) <= distance;
        time_ = time;
        place_ = place;
        button_ = button;
        if (!continues)
            origin_ = window;
        // A window that went since the gesture began is not this one either.
        if (!continues || origin_ == window || window->type() == Qt::Popup)
            return false;
        kept_ |= button;
        return true;
    }

    // The gesture's last press, and the window its first press went to.
    unsigned long time_ = 0;
    QPoint place_;
    Qt::MouseButton button_ = Qt::NoButton;
    QPointer<QWindow> origin_;
    // The buttons whose press was kept back, until their release.
    Qt::MouseButtons kept_;
};

} // namespace

void GuardMultiClicks() {
    static QPointer<MultiClickWatch> watch;
    if (watch || !qApp)
        return;
    watch = new MultiClickWatch(qApp); // the application owns it
    qApp->installEventFilter(watch);
}

} // namespace korvan::forms
