/*
 * Keeps the one application object for the program's life, the main form and its window, and the
 * event loop. The first form created becomes the main form, and destroying it ends the run. Run
 * shows the main window and then turns the Qt event loop until Terminate is called. Exceptions
 * caught anywhere go to HandleException, which passes them to OnException if one is set and
 * otherwise shows a box. ClaimSingleInstance must come before Run; when it fails, Run returns at
 * once.
 */
#include "platform/forms/Application.h"

#include "platform/forms/BlockedWindowKeyboard.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/ExceptionGuard.h"
#include "platform/forms/Form.h"
#include "platform/forms/GuiThread.h"
#include "platform/forms/HiddenWindowGuard.h"
#include "platform/forms/HintWindow.h"
#include "platform/forms/KeyboardHandBack.h"
#include "platform/sys/SingleInstance.h"
#include "platform/text/Exception.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

const TClassInfo& TApplication::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TApplication>("TApplication", &TComponent::StaticClassInfo()).Build();
    return info;
}

class TApplication::Loop : public QEventLoop {};

namespace {
TApplication& TheApplication() {
    // Never freed: components and timers may still refer to it at exit.
    static TApplication* app = new TApplication(nullptr);
    return *app;
}
} // namespace

// HandleCurrentException reaches the never-freed instance through this pointer.
TApplication* const Application = &TheApplication();

// The QPointer turns null when the widget is destroyed, so MainWindow then returns null rather
// than a dangling pointer.
struct TApplication::MainWindowRef {
    QPointer<QWidget> window;
};

TApplication::TApplication(TComponent* owner)
    : TComponent(owner), mainWindow_(std::make_unique<MainWindowRef>()) {}

QWidget* TApplication::MainWindow() const {
    return mainWindow_->window;
}

TApplication::~TApplication() = default;

void TApplication::FormCreated(TComponent* form, QWidget* window) {
    korvan::forms::InstallBlockedWindowKeyboard();
    korvan::forms::InstallKeyboardHandBack();
    // Installed last, so that it sees the server's events first: a window
    // the program has hidden is out of the keyboard's way for both.
    korvan::forms::InstallHiddenWindowGuard();
    // Only the first form becomes the main form; later forms still call the three installers.
    if (!mainForm_) {
        mainForm_ = form;
        mainWindow_->window = window;
    }
}

// Closing the main form ends the program: Terminate sets the flag and quits the running loop.
void TApplication::FormDestroyed(TComponent* form) {
    if (form && form == mainForm_) {
        mainForm_ = nullptr;
        mainWindow_->window = nullptr;
        Terminate();
    }
}

void TApplication::ShowMainWindow() {
    // A form is shown as a form, so it is placed as its Position says.
    if (auto* form = dynamic_cast<TCustomForm*>(mainForm_))
        form->Show();
    else if (mainWindow_->window)
        mainWindow_->window->show();
}

void TApplication::Run() {
    // Set when Terminate ran before Run, for example after a failed single-instance claim; nothing
    // is shown then.
    if (terminated_)
        return;
    if (showMainForm_)
        ShowMainWindow();
    loop_ = std::make_unique<Loop>();
    // Calls queued before the loop started run as soon as it turns.
    korvan::forms::Gui().Post([] {});
    // Each time exec returns without terminated_ set, the loop is entered again, so only Terminate
    // ends Run.
    while (!terminated_) {
        korvan::forms::Guarded([this] { loop_->exec(); });
    }
    loop_.reset();
}

void TApplication::SetShowHint(bool v) {
    showHint_ = v;
    if (!v)
        CancelHint();
}

void TApplication::CancelHint() {
    korvan::forms::Hints().Cancel();
}

void TApplication::Terminate() {
    terminated_ = true;
    // Before Run there is no loop yet; only the flag is set, and Run checks it first.
    if (loop_)
        loop_->quit();
}

void TApplication::ProcessMessages() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    korvan::forms::ProcessPendingCalls();
}

// Must be called from inside a catch handler, because the bare throw rethrows the exception being
// handled. EAbort is dropped silently. A std::exception is wrapped with its what() text, and
// anything else with an empty message.
void TApplication::HandleException(TObject* sender) noexcept {
    try {
        try {
            throw;
        } catch (const EAbort&) {
        } catch (const Exception& e) {
            if (OnException)
                OnException(sender, e);
            else
                ShowException(e);
        } catch (const std::exception& e) {
            const Exception wrapped(e.what());
            if (OnException)
                OnException(sender, wrapped);
            else
                ShowException(wrapped);
        } catch (...) {
            const Exception wrapped("");
            if (OnException)
                OnException(sender, wrapped);
            else
                ShowException(wrapped);
        }
    } catch (...) {
        // The exception box itself failed: nothing is left to show it.
    }
}

void TApplication::ShowException(const Exception& e) {
    std::string message = e.Message();
    // For example, "Disk full" becomes "Disk full.", while "Stopped." and "Failed!" stay as they
    // are, since '!' sorts below '.'.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    korvan::forms::Dialogs().ShowException(message, title_);
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    return korvan::forms::Dialogs().MessageBox(text, caption, flags);
}

void TApplication::BringMainFormToFront() {
    QWidget* w = mainWindow_->window;
    if (!w)
        return;
    // Clears only the minimised bit, so a maximised state is kept.
    if (w->isMinimized())
        w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    w->show();
    w->raise();
    w->activateWindow();
}

bool TApplication::ClaimSingleInstance(const std::string& key, const std::filesystem::path& folder) {
    instance_ = std::make_unique<korvan::sys::SingleInstance>(key, folder);
    // On success the instance object is kept, together with the callback it was given.
    if (instance_->Claim(korvan::forms::Gui(), [this] { BringMainFormToFront(); }))
        return true;
    instance_->ActivateFirst();
    instance_.reset();
    // On failure the first instance is asked to come forward, and this one neither shows its main
    // form nor runs its loop.
    showMainForm_ = false;
    Terminate();
    return false;
}

namespace korvan::forms {

// Has the same precondition as HandleException: it may only be called while an exception is being
// handled.
void HandleCurrentException() noexcept {
    Application->HandleException(nullptr);
}

} // namespace korvan::forms
