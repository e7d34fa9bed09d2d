#include "ui/main/FirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace korvan {

namespace {

// Owned by the watched widget: it goes with it, and leaves the
// application's event filters at the first paint.
class FirstPaintFilter : public QObject {
public:
    FirstPaintFilter(QWidget* widget, std::shared_ptr<bool> painted)
        : QObject(widget), widget_(widget), painted_(std::move(painted)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget_ && widget->window() == widget_->window()) {
            *painted_ = true;
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    QPointer<QWidget> widget_;
    std::shared_ptr<bool> painted_;
};

} // namespace

std::shared_ptr<const bool> WatchFirstPaint(QWidget* widget) {
    auto painted = std::make_shared<bool>(false);
    if (widget == nullptr || qApp == nullptr)
        *painted = true; // nothing to wait for
    else
        new FirstPaintFilter(widget, painted); // owned by the widget
    return painted;
}

} // namespace korvan
