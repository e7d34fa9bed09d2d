#include "platform/forms/FamilyOrder.h"

#include "platform/forms/Form.h"
#include "platform/forms/ManagerHints.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace korvan::forms {
namespace {

QWindow* TopLevel(QWindow* window) {
    while (window && window->parent())
        window = window->parent();
    return window;
}

QWidget* WidgetOf(QWindow* window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window)
            return w;
    return nullptr;
}

bool IsMinimised(QWindow* window) {
    return window->windowStates() & Qt::WindowMinimized;
}

void RaiseWhatItOwns(QWindow* window);

// The application's windows in the order they were last active, the most
// recent last. Every window is in it once, so it stays as short as the
// list of windows.
class ActivationOrder : public QObject {
public:
    ActivationOrder() {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &ActivationOrder::Note);
        Note(QGuiApplication::focusWindow());
    }

    // -1 for a window that has not been active.
    int Rank(const QWindow* window) const {
        const auto it = std::find(order_.cbegin(), order_.cend(), window);
        return it == order_.cend() ? -1 : int(it - order_.cbegin());
    }

private:
    void Note(QWindow* window) {
        window = TopLevel(window);
        if (!window)
            return;
        order_.erase(std::remove_if(order_.begin(), order_.end(),
                                    [window](const QPointer<QWindow>& w) { return !w || w == window; }),
                     order_.end());
        order_.emplace_back(window);
        RaiseWhatItOwns(window);
    }

    std::vector<QPointer<QWindow>> order_;
};

ActivationOrder* Order() {
    static QPointer<ActivationOrder> order;
    if (!order && qApp) {
        order = new ActivationOrder;
        order->setParent(qApp); // the application object owns it
    }
    return order;
}

// The windows a window manager stacks as the user's: not menus, tips or the
// splash screen.
bool UserWindow(const QWindow* window) {
    switch (window->type()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return window->isVisible();
    }
}

void Restore(QWindow* window) {
    if (QWidget* w = WidgetOf(window))
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    else
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
}

// A window became active: the windows it owns on the screen stay above it,
// owners below what they own, asked of the window manager (one that keeps
// only a window's own transients above it, raising it, leaves the windows
// those own beneath).
void RaiseWhatItOwns(QWindow* window) {
    for (QWindow* w : FamilyOf(window))
        if (w != window && window->isAncestorOf(w, QWindow::IncludeTransients) && !IsMinimised(w)) {
            if (QWidget* widget = WidgetOf(w))
                widget->raise();
            else
                w->raise();
        }
}

// Depth first, as a window manager searches the windows a window owns for
// a modal one: the deepest that takes input, the top one first among
// windows of one owner.
QWindow* ModalOwnedBy(QWindow* owner, const std::vector<QWindow*>& family, std::size_t depth) {
    if (depth > family.size())
        return nullptr; // an owner loop: refused when owners are named
    for (auto it = family.crbegin(); it != family.crend(); ++it) {
        QWindow* w = *it;
        if (w->transientParent() != owner)
            continue;
        if (QWindow* deeper = ModalOwnedBy(w, family, depth + 1))
            return deeper;
        if (ModalToManager(w) && !TakesNoInput(w))
            return w;
    }
    return nullptr;
}

} // namespace

void WatchFamilyOrder() {
    Order();
}

QWindow* FamilyRootOf(QWindow* window) {
    window = TopLevel(window);
    while (window && window->transientParent())
        window = window->transientParent();
    return window;
}

std::vector<QWindow*> FamilyOf(QWindow* window) {
    QWindow* root = FamilyRootOf(window);
    if (!root)
        return {};
    std::vector<QWindow*> members;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (UserWindow(w) && (w == root || root->isAncestorOf(w, QWindow::IncludeTransients)))
            members.push_back(w);
    // Never active first.
    const ActivationOrder* order = Order();
    std::stable_sort(members.begin(), members.end(),
                     [order](QWindow* a, QWindow* b) { return order->Rank(a) < order->Rank(b); });
    // A window goes once its owner has gone (the owner loop is refused
    // when an owner is named, so one always can).
    std::vector<QWindow*> placed;
    while (!members.empty()) {
        auto next = std::find_if(members.begin(), members.end(), [&members](QWindow* w) {
            return std::find(members.cbegin(), members.cend(), w->transientParent()) == members.cend();
        });
        if (next == members.end())
            next = members.begin();
        placed.push_back(*next);
        members.erase(next);
    }
    return placed;
}

bool TakesNoInput(QWindow* window) {
    if (!window)
        return false;
    if (QWindow* modal = QGuiApplication::modalWindow();
        modal && modal != window && !modal->isAncestorOf(window, QWindow::IncludeTransients) &&
        (modal->modality() == Qt::ApplicationModal ||
         window->isAncestorOf(modal, QWindow::IncludeTransients)))
        return true;
    const TCustomForm* form = FormOfWindow(WidgetOf(window));
    return form && !form->Enabled();
}

QWindow* KeyboardWindowOf(QWindow* window) {
    QWindow* keyboard = nullptr;
    const std::vector<QWindow*> family = FamilyOf(window);
    // Of windows never active, the top one.
    for (auto it = family.crbegin(); it != family.crend(); ++it)
        if (!TakesNoInput(*it) && (!keyboard || Order()->Rank(*it) > Order()->Rank(keyboard)))
            keyboard = *it;
    return keyboard;
}

QWindow* FocusTargetOf(QWindow* window) {
    window = TopLevel(window);
    if (!window)
        return nullptr;
    const std::vector<QWindow*> family = FamilyOf(window);
    if (QWindow* modal = ModalOwnedBy(window, family, 0))
        return modal;
    return KeyboardWindowOf(window);
}

void HandKeyboardTo(QWindow* window) {
    if (!window)
        return;
    if (IsMinimised(window))
        Restore(window);
    // The manager raises the window it activates (a raise of our own would
    // leave the windows it owns beneath it under some managers). Asked even
    // when Qt takes the window for the active one still: the keyboard may
    // have gone a moment ago, and the window below others.
    window->requestActivate();
}

} // namespace korvan::forms
