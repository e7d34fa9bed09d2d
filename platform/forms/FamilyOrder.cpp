#include "platform/forms/FamilyOrder.h"

#include "platform/forms/Form.h"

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

void Raise(QWindow* window) {
    if (QWidget* w = WidgetOf(window))
        w->raise();
    else
        window->raise();
}

void Activate(QWindow* window) {
    if (QWidget* w = WidgetOf(window))
        w->activateWindow();
    else
        window->requestActivate();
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

bool ReturnToFamily(QWindow* window, Minimised minimised) {
    QWindow* keyboard = KeyboardWindowOf(window);
    if (!keyboard)
        return false;
    const bool restore = minimised == Minimised::Restore;
    const std::vector<QWindow*> family = FamilyOf(window);
    for (QWindow* w : family)
        if (restore && IsMinimised(w) && !TakesNoInput(w))
            Restore(w);
    for (QWindow* w : family)
        Raise(w);
    // A window left minimised stays off the screen, and without the
    // keyboard.
    if (restore || !IsMinimised(keyboard))
        Activate(keyboard);
    return true;
}

} // namespace korvan::forms
