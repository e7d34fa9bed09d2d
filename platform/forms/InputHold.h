#pragma once
// While an InputHold lives, the input a user aims at the program's windows
// is dropped: keys (with the shortcuts they would trigger), presses,
// releases, wheel turns, context menus and the window manager's close
// requests. A modal show whose window has yet to come on screen holds it,
// as the modal window keeps it from the windows it blocks once it is up.
// What the program sends itself goes through.

#include <memory>

class QObject;

namespace korvan::forms {

class InputHold {
public:
    InputHold();
    ~InputHold();
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

private:
    std::unique_ptr<QObject> filter_;
};

} // namespace korvan::forms
