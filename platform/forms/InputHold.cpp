#include "platform/forms/InputHold.h"

#include <QApplication>
#include <QEvent>

namespace korvan::forms {
namespace {

class DropInput : public QObject {
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Taken by the focus object: the key goes on as a key press,
            // dropped below, instead of triggering a shortcut.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Close:
            return event->spontaneous();
        default:
            return false;
        }
    }
};

} // namespace

InputHold::InputHold() : filter_(std::make_unique<DropInput>()) {
    if (qApp)
        qApp->installEventFilter(filter_.get());
}

InputHold::~InputHold() = default; // the filter's destruction removes it

} // namespace korvan::forms
