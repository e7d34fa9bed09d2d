#include "tests/support/gui/GuiHarness.h"

#include "platform/forms/Application.h"
#include "platform/forms/ControlBridge.h"
#include "platform/forms/GuiThread.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/forms/WinControl.h"
#include "tests/support/gui/WindowSystem.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace korvan::testing {

void EnsureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The offscreen screen gets a desktop's size (its own is 800 by 800):
    // the main window has to fit on it, or the window system could not
    // show a user its far controls, nor take their clicks.
    static const std::string config =
        (std::filesystem::temp_directory_path() / ("korvan-offscreen-" + std::to_string(getpid()) + ".json"))
            .string();
    {
        std::ofstream out(config);
        out << R"({"screens":[{"name":"desktop","x":0,"y":0,"width":1920,"height":1200,)"
            << R"("logicalDpiX":96,"logicalDpiY":96,"dpr":1}]})";
    }
    static std::string platform = "offscreen:configfile=" + config;
    static int argc = 3;
    static char name[] = "korvan_gui_test";
    static char option[] = "-platform";
    static char* argv[] = {name, option, platform.data(), nullptr};
    // Lives for the whole program.
    new QApplication(argc, argv);
    std::filesystem::remove(config);
    windowsystem::Install();
}

int FakeDialogService::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    boxes.push_back({text, caption, flags});
    if (answers.empty())
        return defaultAnswer;
    const int a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<std::string> FakeDialogService::OpenFile(forms::FileDialogOptions& options) {
    fileDialogs.push_back(options);
    if (openAnswers.empty())
        return std::nullopt;
    auto a = openAnswers.front();
    openAnswers.pop_front();
    return a;
}

std::optional<std::string> FakeDialogService::SaveFile(forms::FileDialogOptions& options) {
    fileDialogs.push_back(options);
    if (saveAnswers.empty())
        return std::nullopt;
    auto a = saveAnswers.front();
    saveAnswers.pop_front();
    return a;
}

namespace {

Qt::KeyboardModifiers ModifiersOf(TShiftState shift) {
    Qt::KeyboardModifiers m;
    if (shift & ssShift)
        m |= Qt::ShiftModifier;
    if (shift & ssCtrl)
        m |= Qt::ControlModifier;
    if (shift & ssAlt)
        m |= Qt::AltModifier;
    return m;
}

Qt::MouseButton QtButton(TMouseButton b) {
    return b == mbRight ? Qt::RightButton : b == mbMiddle ? Qt::MiddleButton : Qt::LeftButton;
}

} // namespace

namespace {

// The latest scripted time of the program: each script starts well after
// it, so a press of an earlier test never pairs with one of a later test
// into a double click.
unsigned long& LastScriptTime() {
    static unsigned long last = 1000;
    return last;
}

std::string NameOf(const TControl* control) {
    if (!control)
        return "no control";
    if (!control->Name().empty())
        return "'" + control->Name() + "'";
    // An unnamed part (a composite control's own edit): its class and the
    // nearest named control it sits in.
    std::string text = "a " + control->ClassName();
    for (const TControl* c = control->Parent(); c; c = c->Parent())
        if (!c->Name().empty())
            return text + " in '" + c->Name() + "'";
    return text;
}

// The first control from `control` up its parents that is hidden, or
// whose window is not on screen; null when the control shows.
const TControl* HiddenPart(const TControl* control) {
    const TControl* c = control;
    for (; c; c = c->Parent()) {
        if (!c->Visible())
            return c;
        if (!c->Parent())
            break;
    }
    if (!c || !c->IsWindowed())
        return c ? c : control;
    auto* top = const_cast<TWinControl*>(static_cast<const TWinControl*>(c));
    return top->HandleAllocated() && top->Widget()->isVisible() ? nullptr : c;
}

} // namespace

// A point of a control: its top-level window, the point in that window
// and on the screen.
struct InputScript::Place {
    QWidget* top = nullptr;
    QPoint local, global;
};

InputScript::InputScript() : time_(LastScriptTime() + 10000) {}

void InputScript::Advance(unsigned long ms) {
    time_ += ms;
    LastScriptTime() = std::max(LastScriptTime(), time_);
}

namespace {

// A press or wheel aimed at a control that is not showing (its page
// hidden), or that another control covers at that point, would land
// elsewhere for a user: the test fails, naming what covers it.
bool Reachable(TControl* control, QWidget* top, QPoint global, const char* what, int x, int y) {
    if (const TControl* hidden = HiddenPart(control)) {
        ADD_FAILURE() << what << " for " << NameOf(control) << ": it is not showing ("
                      << (hidden == control ? std::string("it is hidden") : NameOf(hidden) + " is hidden")
                      << "); a user has to open what shows it first";
        return false;
    }
    // What the window system finds under the point is what the user hits.
    TControl* hit = forms::ControlAtScreen(top, global, true);
    const bool inside = hit == control || (hit && control->IsWindowed() &&
                                           static_cast<TWinControl*>(control)->ContainsControl(hit));
    if (!inside) {
        ADD_FAILURE() << what << " for " << NameOf(control) << " at " << x << "," << y << ": "
                      << (hit ? NameOf(hit) + " covers it there" : std::string("nothing of ours lies there"));
        return false;
    }
    return true;
}

} // namespace

InputScript::Place InputScript::Locate(TControl* control, int x, int y) {
    QPoint pos(x, y);
    TControl* c = control;
    while (c && !c->IsWindowed()) {
        const TPoint origin = c->ClientOrigin();
        pos += QPoint(origin.X + c->Left(), origin.Y + c->Top());
        c = c->Parent();
    }
    auto* windowed = static_cast<TWinControl*>(c);
    const TPoint origin = windowed->ClientOrigin();
    pos += QPoint(origin.X, origin.Y);
    QWidget* widget = windowed->Widget();
    Place place;
    place.top = widget->window();
    place.local = widget->mapTo(place.top, pos);
    place.global = place.top->mapToGlobal(place.local);
    return place;
}

void InputScript::SendMouse(QEvent::Type type, TControl* control, int x, int y, Qt::MouseButton button,
                            TShiftState shift) {
    const Place place = Locate(control, x, y);
    QWindow* window = place.top->windowHandle();
    QWindow* into = window;
    QPoint local = place.local;
    if (grab_) {
        // The window that took the press gets every move and the release.
        into = grab_;
        local = grab_->mapFromGlobal(place.global);
    } else {
        if (!window || !place.top->isVisible()) {
            ADD_FAILURE() << "mouse input for " << NameOf(control) << ": its window is not on screen";
            return;
        }
        if (!QRect(QPoint(0, 0), place.top->size()).contains(place.local)) {
            if (type != QEvent::MouseMove) {
                ADD_FAILURE() << "mouse input for " << NameOf(control) << " at " << x << "," << y
                              << ": the point lies outside its window";
                return;
            }
            into = nullptr; // over no window of ours
        }
        if (type == QEvent::MouseButtonPress && !QGuiApplication::screenAt(place.global)) {
            ADD_FAILURE() << "mouse input for " << NameOf(control) << " at " << x << "," << y
                          << ": the point lies off the screen";
            return;
        }
        if (type == QEvent::MouseButtonPress && !Reachable(control, place.top, place.global, "a press", x, y))
            return;
        if (type == QEvent::MouseButtonPress) {
            // The pointer gets there first, as the window manager sees it.
            windowsystem::Mouse(window, place.local, place.global, held_, Qt::NoButton, QEvent::MouseMove,
                                ModifiersOf(shift), time_);
            windowsystem::ActivateForClick(window, place.global);
        }
    }
    Qt::MouseButtons buttons = held_;
    if (type == QEvent::MouseButtonPress)
        buttons |= button;
    else if (type == QEvent::MouseButtonRelease)
        buttons &= ~Qt::MouseButtons(button);
    // The buttons and the grab change as the event happens, before the
    // program handles it: a modal window that a click opens takes the
    // script's next clicks as a user's, not as moves of the ended press.
    held_ = buttons;
    if (type == QEvent::MouseButtonPress && !grab_)
        grab_ = into;
    const bool released = held_ == Qt::NoButton && grab_;
    if (released)
        grab_ = nullptr;
    if (into)
        windowsystem::Mouse(into, local, place.global, buttons, button, type, ModifiersOf(shift), time_);
    else
        windowsystem::MovePointer(place.global, nullptr);
    // Released: now the window under the pointer hears of it, unless input
    // scripted meanwhile moved the pointer on.
    if (released && QCursor::pos() == place.global)
        windowsystem::MovePointer(place.global, window);
}

void InputScript::MouseDown(TControl* control, int x, int y, TMouseButton button, TShiftState shift) {
    SendMouse(QEvent::MouseButtonPress, control, x, y, QtButton(button), shift);
}

void InputScript::MouseMove(TControl* control, int x, int y, TShiftState shift) {
    SendMouse(QEvent::MouseMove, control, x, y, Qt::NoButton, shift);
}

void InputScript::MouseUp(TControl* control, int x, int y, TMouseButton button, TShiftState shift) {
    SendMouse(QEvent::MouseButtonRelease, control, x, y, QtButton(button), shift);
    Advance(20);
}

void InputScript::Click(TControl* control, TMouseButton button) {
    Click(control, control->ClientWidth() / 2, control->ClientHeight() / 2, button);
}

void InputScript::Click(TControl* control, int x, int y, TMouseButton button) {
    MouseDown(control, x, y, button);
    MouseUp(control, x, y, button);
    Advance(600); // the next click is a new one
}

void InputScript::DoubleClick(TControl* control, int x, int y) {
    // Qt turns the second press into a press and a double click.
    MouseDown(control, x, y);
    MouseUp(control, x, y);
    Advance(50);
    MouseDown(control, x, y);
    MouseUp(control, x, y);
    Advance(600);
}

void InputScript::MoveOutside(TShiftState shift) {
    const QPoint global(-5000, -5000);
    if (grab_)
        windowsystem::Mouse(grab_, grab_->mapFromGlobal(global), global, held_, Qt::NoButton,
                            QEvent::MouseMove, ModifiersOf(shift), time_);
    else
        windowsystem::MovePointer(global, nullptr);
}

void InputScript::Wheel(TControl* control, int x, int y, int delta, TShiftState shift) {
    const Place place = Locate(control, x, y);
    QWindow* window = grab_ ? grab_.data() : place.top->windowHandle();
    if (!window || !window->isVisible()) {
        ADD_FAILURE() << "wheel for " << NameOf(control) << ": its window is not on screen";
        return;
    }
    if (!grab_ && !Reachable(control, place.top, place.global, "the wheel", x, y))
        return;
    windowsystem::Wheel(window, window->mapFromGlobal(place.global), place.global, delta, ModifiersOf(shift));
}

void InputScript::SendKey(QEvent::Type type, TControl* control, int qtKey, TShiftState shift,
                          const QString& text) {
    windowsystem::Flush();
    QWindow* window = QGuiApplication::focusWindow();
    if (!window || !window->isVisible()) {
        // A release after the window went (the key closed it) reaches no one.
        if (type == QEvent::KeyPress)
            ADD_FAILURE() << "key for " << NameOf(control) << ": no window is active";
        return;
    }
    if (type == QEvent::KeyPress && !QApplication::activePopupWidget()) {
        // A user types into the control that has the focus; a test that
        // means another one has to click or tab to it first.
        TControl* meant = control;
        while (meant && !meant->IsWindowed())
            meant = meant->Parent();
        QWidget* focus = QApplication::focusWidget();
        TWinControl* focused = focus ? forms::ControlOfWidget(focus) : nullptr;
        auto* container = static_cast<TWinControl*>(meant);
        bool there = false;
        if (focused && container)
            there = focused == container || container->ContainsControl(focused);
        else if (focus && container && container->HandleAllocated())
            there = focus->window() == container->Widget()->window(); // the menu bar's keyboard mode
        if (!there)
            ADD_FAILURE() << "a key meant for " << NameOf(control) << " goes to " << NameOf(focused)
                          << ", which has the focus";
    }
    windowsystem::Key(window, type, qtKey, ModifiersOf(shift), text);
}

void InputScript::KeyDown(TControl* control, std::uint16_t vk, TShiftState shift, const std::string& text) {
    SendKey(QEvent::KeyPress, control, forms::QtKeyOf(vk), shift, QString::fromStdString(text));
}

void InputScript::KeyUp(TControl* control, std::uint16_t vk, TShiftState shift) {
    SendKey(QEvent::KeyRelease, control, forms::QtKeyOf(vk), shift, {});
}

void InputScript::Key(TControl* control, std::uint16_t vk, TShiftState shift, const std::string& text) {
    KeyDown(control, vk, shift, text);
    KeyUp(control, vk, shift);
}

void InputScript::Type(TControl* control, const std::string& text) {
    // Each character with the key Qt reports for it: a letter or digit its
    // own key, any other character the key named after it (most of which
    // have no virtual-key code), as a keyboard's layout gives them.
    for (const QChar ch : QString::fromStdString(text)) {
        const int qtKey = ch.toUpper().unicode();
        const TShiftState shift = ch.isUpper() ? TShiftState(ssShift) : TShiftState(0);
        SendKey(QEvent::KeyPress, control, qtKey, shift, QString(ch));
        SendKey(QEvent::KeyRelease, control, qtKey, shift, QString(ch));
    }
}

void InputScript::CloseRequest(TCustomForm* form) {
    if (QWindow* window = form->Window()->windowHandle(); window && window->isVisible())
        windowsystem::CloseRequest(window);
    else
        ADD_FAILURE() << "close request for " << NameOf(form) << ": its window is not on screen";
}

void InputScript::Activate(TCustomForm* form) {
    if (QWindow* window = form->Window()->windowHandle(); window && window->isVisible())
        windowsystem::Activate(window);
    else
        ADD_FAILURE() << "activating " << NameOf(form) << ": its window is not on screen";
}

void InputScript::ReleaseButtons() {
    if (!grab_) {
        held_ = Qt::NoButton;
        return;
    }
    const QPoint global = QCursor::pos();
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (!(held_ & b))
            continue;
        held_ &= ~Qt::MouseButtons(b);
        windowsystem::Mouse(grab_, grab_->mapFromGlobal(global), global, held_, b, QEvent::MouseButtonRelease,
                            Qt::NoModifier, time_);
    }
    grab_ = nullptr;
}

void GuiTest::SetUp() {
    EnsureGuiApplication();
    // Each test starts with the pointer where no window lies: a window shown
    // under the place the last test left it would get an enter at once.
    windowsystem::MovePointer(QPoint(-5000, -5000), nullptr);
    timerClock_ = std::make_unique<forms::ScopedTimerClock>(clock);
    auto service = std::make_unique<FakeDialogService>();
    dialogs = service.get();
    dialogService_ = std::make_unique<forms::ScopedDialogService>(std::move(service));
}

void GuiTest::TearDown() {
    input.ReleaseButtons();
    // A hint pause left running must not fire on the next test's clock.
    Application->CancelHint();
    ProcessEvents();
    dialogService_.reset();
    timerClock_.reset();
}

void GuiTest::ShowForm(TCustomForm* form) {
    form->Show();
    windowsystem::Flush();
    input.Activate(form);
    ProcessEvents();
}

void GuiTest::ProcessEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    forms::ProcessPendingCalls();
}

int GuiTest::AdvanceTimers(sys::Millis ms) {
    return forms::AdvanceTimers(clock, ms);
}

TComponent* FindNamed(TComponent* root, const std::string& name) {
    if (!root)
        return nullptr;
    if (TComponent* c = root->FindComponent(name))
        return c;
    for (int i = 0; i < root->ComponentCount(); ++i)
        if (TComponent* c = FindNamed(root->Components(i), name))
            return c;
    return nullptr;
}

int RunModal(TCustomForm* form, std::function<void()> script) {
    forms::Gui().Post([script = std::move(script)] {
        QCoreApplication::processEvents();
        script();
    });
    return form->ShowModal();
}

int Ink(const QImage& image, const TRect& r) {
    int n = 0;
    for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, image.height()); ++y)
        for (int x = std::max(r.Left, 0); x < std::min(r.Right, image.width()); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++n;
    return n;
}

::testing::AssertionResult FocusLeavesPictureAsItWas(TWinControl* control) {
    const QImage plain = Grab(control);
    control->SetFocus();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    forms::ProcessPendingCalls();
    if (!control->Focused())
        return ::testing::AssertionFailure() << control->Name() << " did not take the keyboard";
    if (Grab(control) != plain)
        return ::testing::AssertionFailure() << control->Name() << " looks other with the keyboard";
    return ::testing::AssertionSuccess();
}

QImage Grab(TControl* control) {
    if (auto* w = dynamic_cast<TWinControl*>(control)) {
        // The window with its child windows, as Qt composes the screen.
        QImage image(w->Width() > 0 ? w->Widget()->size() : QSize(1, 1), QImage::Format_RGB32);
        image.fill(Qt::white);
        w->Widget()->render(&image);
        return image;
    }
    TWinControl* parent = control->Parent();
    QImage whole = Grab(parent);
    const TPoint origin = parent->ClientOrigin();
    return whole.copy(origin.X + control->Left(), origin.Y + control->Top(), control->Width(),
                      control->Height());
}

std::string SavePngIn(const std::string& folder, const QImage& image, const std::string& name) {
    std::filesystem::create_directories(folder);
    const std::string path = (std::filesystem::path(folder) / (name + ".png")).string();
    image.save(QString::fromStdString(path), "PNG");
    return path;
}

::testing::AssertionResult StackedAbove(TCustomForm* upper, TCustomForm* lower) {
    const std::vector<QWindow*> order = windowsystem::StackingOrder();
    const auto place = [&](TCustomForm* form) {
        const auto it = std::find(order.cbegin(), order.cend(), form->Window()->windowHandle());
        return it == order.cend() ? -1 : int(it - order.cbegin());
    };
    const int up = place(upper), low = place(lower);
    if (up >= 0 && low >= 0 && up > low)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << upper->Name() << " is at " << up << ", " << lower->Name()
                                         << " at " << low << " (bottom first, -1: not on screen)";
}

} // namespace korvan::testing
