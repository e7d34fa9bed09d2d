#include "platform/forms/AfterInput.h"

#include "platform/forms/GuiThread.h"

#include <QApplication>
#include <QMouseEvent>

#include <utility>

namespace korvan::forms {

namespace {

// Watches the application's input for the release of the last held button
// and posts the task then: the release itself is delivered first. The
// application object owns the watch; it deletes itself once it has fired.
class ReleaseWatch : public QObject {
public:
    explicit ReleaseWatch(std::function<void()> task) : QObject(qApp), task_(std::move(task)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (task_ && event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
            Gui().Post(std::exchange(task_, nullptr));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> task_;
};

} // namespace

void PostAfterInput(std::function<void()> task) {
    if (qApp == nullptr || QGuiApplication::mouseButtons() == Qt::NoButton) {
        Gui().Post(std::move(task));
        return;
    }
    new ReleaseWatch(std::move(task));
}

} // namespace korvan::forms
