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
    FirstPaintFilter(QWidget* widget, std::shared_ptr<bool> painted, std::function<void()> then)
        : QObject(widget), widget_(widget), painted_(std::move(painted)), then_(std::move(then)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget_ && widget->window() == widget_->window()) {
            *painted_ = true;
            qApp->removeEventFilter(this);
            if (then_)
                then_();
        }
        return false;
    }

private:
    QPointer<QWidget> widget_;
    std::shared_ptr<bool> painted_;
    std::function<void()> then_;
};

} // namespace

std::shared_ptr<const bool> WatchFirstPaint(QWidget* widget, std::function<void()> painted) {
    auto flag = std::make_shared<bool>(false);
    if (widget == nullptr || qApp == nullptr)
        *flag = true; // nothing to wait for
    else
        new FirstPaintFilter(widget, flag, std::move(painted)); // owned by the widget
    return flag;
}

} // namespace korvan
