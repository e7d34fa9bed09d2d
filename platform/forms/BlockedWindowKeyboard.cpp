#include "platform/forms/BlockedWindowKeyboard.h"

#include "platform/forms/Form.h"
#include "platform/forms/KeyboardHandBack.h"
#include "platform/forms/XcbSupport.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace korvan::forms {
namespace {

// X11 events as the connection delivers them; the top bit of the code
// marks a sent event. The keyboard reaching a window is a focus-in (code 9,
// the detail at byte 1, the window at byte 4); the manager's offer of it
// is a client message (code 33, the window at byte 4, its type at byte 8)
// of WM_PROTOCOLS whose first word (byte 12) is WM_TAKE_FOCUS, the second
// (byte 16) the offer's time. A press is the core key or button press
// (codes 2 and 4, the time at byte 4, the window at byte 12), or, where Qt takes the
// pointer through the input extension, a generic event (code 35) of type 4
// (at byte 8), the time at byte 12 and the window at byte 24. A key's
// release (code 3) names its window where its press does, the child
// window below it at byte 16.
constexpr std::size_t kEventSize = 32;
constexpr std::uint8_t kKeyPress = 2;
constexpr std::uint8_t kKeyRelease = 3;
constexpr std::size_t kKeyWindow = 12;
constexpr std::size_t kKeyChild = 16;
constexpr std::uint8_t kButtonPress = 4;
constexpr std::uint8_t kFocusIn = 9;
constexpr std::uint8_t kClientMessage = 33;
constexpr std::uint8_t kGenericEvent = 35;
constexpr std::uint8_t kDetailPointer = 5; // the pointer is over the window; the keyboard is elsewhere
constexpr std::uint16_t kInputButtonPress = 4;
// A window's visibility changing: code 15, the window at byte 4, its state
// at byte 8 (0: nothing covers it).
constexpr std::uint8_t kVisibilityNotify = 15;
constexpr std::uint8_t kUnobscured = 0;
constexpr char kWatched[] = "korvanWatchesVisibility";

struct Arrival {
    enum Kind { None, Keyboard, Offer, Press };
    Kind kind = None;
    std::uint32_t window = 0;
    std::uint32_t time = XCB_CURRENT_TIME;
};

QWidget* WidgetOf(QWindow* window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window)
            return w;
    return nullptr;
}

class BlockedWindowKeyboard : public QObject, public QAbstractNativeEventFilter {
public:
    explicit BlockedWindowKeyboard(xcb_connection_t* connection)
        : connection_(connection), protocols_(XcbAtom(connection, "WM_PROTOCOLS")),
          takeFocus_(XcbAtom(connection, "WM_TAKE_FOCUS")),
          activeWindow_(XcbAtom(connection, "_NET_ACTIVE_WINDOW")) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "xcb_generic_event_t" || !message)
            return false;
        const auto* bytes = static_cast<const unsigned char*>(message);
        const std::uint8_t code = bytes[0] & 0x7fu; // the top bit marks a sent event
        if (code == kVisibilityNotify && bytes[8] != kUnobscured && connection_) {
            Covered(XcbWord(bytes, 4));
            return false;
        }
        if (OwnActivationOfBlocked(bytes))
            return true;
        if (code == kKeyRelease) {
            if (QWindow* to = TargetFor(XcbTopLevel(XcbWord(bytes, kKeyWindow))); to && OnScreen(to))
                Readdress(static_cast<unsigned char*>(message), to);
            return false;
        }
        const Arrival arrival = Read(bytes);
        QWindow* modal = arrival.kind != Arrival::None ? TargetFor(XcbTopLevel(arrival.window)) : nullptr;
        if (!modal)
            return false;
        if (OnScreen(modal)) {
            if (code == kKeyPress)
                Readdress(static_cast<unsigned char*>(message), modal);
            GiveKeyboard(modal, arrival.time);
            // A window a disabled form keeps from input is one Qt would
            // activate meanwhile: Qt hears of the keyboard where it arrives
            // next. Qt's own modal window it hands the keyboard to itself.
            return arrival.kind == Arrival::Keyboard && modal != QGuiApplication::modalWindow();
        }
        if (!HandOn(arrival, modal)) {
            // The user comes back to a window whose modal box they
            // minimised: the box comes back, with the keyboard.
            Restore(modal);
        }
        return false; // Qt goes on its own way as well
    }

    // A modal window coming back on screen (restored with the family it
    // belongs to, after the window manager handed the keyboard to a window
    // it blocks) takes the keyboard from there.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window restored with the family it heads brings back the modal
        // box that blocks it, which a manager may leave minimised.
        if (event->type() == QEvent::WindowStateChange && watched->isWindowType() &&
            (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized)) {
            auto* window = static_cast<QWindow*>(watched);
            if (QWindow* modal = BlockingModalWindow(window);
                modal && !(window->windowStates() & Qt::WindowMinimized) && !OnScreen(modal))
                Restore(modal);
        }
        if (event->type() == QEvent::Expose && watched->isWindowType()) {
            auto* window = static_cast<QWindow*>(watched);
            if (window->isExposed() && window == QGuiApplication::modalWindow())
                WatchVisibility(window);
            if (window->isExposed() && window->isTopLevel())
                if (QWindow* focus = KeyboardWindow(); focus && focus != window && TargetFor(focus) == window)
                    GiveKeyboard(window, XCB_CURRENT_TIME);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Where the keyboard belongs when it reaches `window` (a top-level
    // window) that takes no input: the modal window that blocks it, or the
    // window on top of those it owns while its form is disabled. Null for a
    // window that takes input.
    static QWindow* TargetFor(QWindow* window) {
        // A popup (a list of completions under a field) takes the keys
        // through its grab, wherever the keyboard is: Qt never blocks it.
        if (!window || !TakesKeyboard(window))
            return nullptr;
        QWindow* over = BlockingModalWindow(window);
        return over ? over : OwnedOverDisabled(window);
    }

    // The window on top of those that `window` owns while its form is
    // disabled (a long job keeps the user in a window of its own).
    static QWindow* OwnedOverDisabled(QWindow* window) {
        const TCustomForm* form = window ? FormOfWindow(WidgetOf(window)) : nullptr;
        if (!form || form->Enabled())
            return nullptr;
        QWindow* owned = nullptr;
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w != window && w->isVisible() && TakesKeyboard(w) &&
                window->isAncestorOf(w, QWindow::IncludeTransients) && (!owned || OnScreen(w)))
                owned = w;
        return owned;
    }

    // A key typed on a window that takes no input goes to the window where
    // the keyboard belongs, as the user meant it, rather than being
    // dropped: the manager moved the keyboard a moment before, and it moves
    // on to `to` only with the server's next focus change. (A manager whose
    // focus follows the pointer moves it to the window under the pointer
    // as a popup's grab of the pointer ends over that window: the file
    // dialog's list of completions, coming and going as a path is typed
    // while the pointer rests on the main window.) Qt reads the event
    // after the filters, and sends a key to the window it names when no
    // window of its own has the keyboard.
    static void Readdress(unsigned char* key, QWindow* to) {
        XcbPutWord(key, kKeyWindow, std::uint32_t(to->winId()));
        XcbPutWord(key, kKeyChild, XCB_NONE);
    }

    // The keyboard moves to `modal` (on screen) from the window of ours
    // that has it, and the windows between it and the first owner of its
    // family are raised above that owner, owners below what they own: a
    // manager that keeps only a window's own transients above it, raising
    // the window clicked, leaves the rest beneath.
    void GiveKeyboard(QWindow* modal, std::uint32_t time) {
        if (connection_)
            xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, xcb_window_t(modal->winId()), time);
        else
            modal->requestActivate(); // a platform without X11's input focus
        RaiseChain(modal);
        WatchVisibility(modal);
    }

    void RaiseChain(QWindow* modal) {
        std::vector<QWindow*> chain;
        for (QWindow* w = modal; w && w->transientParent(); w = w->transientParent())
            chain.push_back(w);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            if (QWidget* widget = WidgetOf(*it); widget && widget->isVisible())
                widget->raise();
        if (connection_)
            xcb_flush(connection_);
    }

    // The modal window is told of being covered: a manager that restacks a
    // window with its own transients only (a window switcher ending on the
    // first owner) leaves it beneath the windows it blocks.
    void WatchVisibility(QWindow* modal) {
        if (!connection_ || modal->property(kWatched).toBool())
            return;
        modal->setProperty(kWatched, true);
        const auto id = xcb_window_t(modal->winId());
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, id), nullptr);
        if (!attributes)
            return;
        const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
        std::free(attributes);
        xcb_change_window_attributes(connection_, id, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }

    // The modal window, covered while the program has the keyboard, comes
    // back above the windows of its family it blocks.
    void Covered(std::uint32_t id) {
        QWindow* modal = QGuiApplication::modalWindow();
        if (!modal || !QGuiApplication::focusWindow() || !OnScreen(modal) || WId(id) != modal->winId())
            return;
        const std::vector<xcb_window_t> stack = Stacking();
        const auto place = [&](QWindow* w) {
            const xcb_window_t frame = FrameOf(xcb_window_t(w->winId()));
            const auto it = std::find(stack.cbegin(), stack.cend(), frame);
            return it == stack.cend() ? -1 : int(it - stack.cbegin());
        };
        const int own = place(modal);
        for (QWindow* w = modal->transientParent(); w; w = w->transientParent())
            if (place(w) > own) {
                RaiseChain(modal);
                return;
            }
    }

    // Our top-level window that has the keyboard, as the X server has it
    // (Qt's own idea lags behind, or stays with a window that went).
    QWindow* KeyboardWindow() const {
        if (!connection_)
            return QGuiApplication::focusWindow();
        return XcbTopLevel(XcbInputFocus(connection_));
    }

    // The root window's children, bottom first.
    std::vector<xcb_window_t> Stacking() const {
        std::vector<xcb_window_t> children;
        const xcb_window_t root = XcbRootWindow(connection_);
        if (root == XCB_NONE)
            return children;
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root), nullptr);
        if (!tree)
            return children;
        const xcb_window_t* first = xcb_query_tree_children(tree);
        children.assign(first, first + xcb_query_tree_children_length(tree));
        std::free(tree);
        return children;
    }

    // The child of the root window that holds `window`: its frame.
    xcb_window_t FrameOf(xcb_window_t window) const {
        for (int depth = 0; depth < 16; ++depth) {
            xcb_query_tree_reply_t* tree =
                xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr);
            if (!tree)
                return window;
            const xcb_window_t parent = tree->parent, root = tree->root;
            std::free(tree);
            if (parent == root || parent == XCB_NONE)
                return window;
            window = parent;
        }
        return window;
    }

    // Qt asks the manager to activate a window clicked in, blocked or not,
    // and hears its own request (sent to the root window, which it
    // watches) as the keyboard arriving there. For a window a disabled
    // form keeps from input (the main window under a download's progress
    // window, which Qt does not block) Qt then makes that window its focus
    // window while the server keeps the keyboard on the one above: typed
    // keys are sent to the disabled window, which drops them. (A window a
    // modal one blocks Qt hands on by itself.) The manager has had the
    // request; where it moves the keyboard, a focus-in comes.
    bool OwnActivationOfBlocked(const unsigned char* event) const {
        if ((event[0] & 0x7fu) != kClientMessage || activeWindow_ == XCB_ATOM_NONE ||
            XcbWord(event, 8) != activeWindow_)
            return false;
        return TargetFor(XcbTopLevel(XcbWord(event, 4))) != nullptr;
    }

    Arrival Read(const unsigned char* message) const {
        unsigned char event[kEventSize];
        std::memcpy(event, message, kEventSize);
        switch (event[0] & 0x7fu) {
        case kFocusIn:
            if (event[1] == kDetailPointer)
                return {};
            return {Arrival::Keyboard, XcbWord(event, 4)};
        case kClientMessage:
            if (protocols_ == XCB_ATOM_NONE || XcbWord(event, 8) != protocols_ ||
                XcbWord(event, 12) != takeFocus_)
                return {};
            return {Arrival::Offer, XcbWord(event, 4), XcbWord(event, 16)};
        case kKeyPress:
        case kButtonPress:
            return {Arrival::Press, XcbWord(event, 12), XcbWord(event, 4)};
        case kGenericEvent: {
            std::uint16_t type = 0;
            std::memcpy(&type, event + 8, sizeof type);
            if (type != kInputButtonPress)
                return {};
            return {Arrival::Press, XcbWord(event, 24), XcbWord(event, 12)};
        }
        default:
            return {};
        }
    }

    // The manager handing the keyboard on from the modal box the user just
    // minimised (it had the keyboard) to a window the box blocks, with the
    // offer that goes with it: the box stays minimised until the user comes
    // back (a press, or a later offer, as a click on a title bar makes).
    bool HandOn(const Arrival& arrival, QWindow* modal) {
        if (arrival.kind == Arrival::Keyboard) {
            QWindow* had = QGuiApplication::focusWindow();
            const bool went = had && !OnScreen(had) && wentFrom_ != modal &&
                              (had == modal || modal->isAncestorOf(had, QWindow::IncludeTransients));
            if (went)
                wentFrom_ = modal;
            handedOn_ = went ? arrival.window : 0;
            return went;
        }
        const bool offer = arrival.kind == Arrival::Offer && handedOn_ == arrival.window;
        handedOn_ = 0;
        return offer;
    }

    void Restore(QWindow* modal) {
        wentFrom_ = nullptr;
        if (QWidget* widget = WidgetOf(modal))
            widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
        modal->requestActivate();
    }

    xcb_connection_t* connection_;
    xcb_atom_t protocols_;
    xcb_atom_t takeFocus_;
    xcb_atom_t activeWindow_;
    QPointer<QWindow> wentFrom_; // the box whose going the manager's hand-on followed
    std::uint32_t handedOn_ = 0; // the window of the last hand-on, its offer not yet seen
};

} // namespace

QWindow* BlockingModalWindow(QWindow* window) {
    QWindow* modal = QGuiApplication::modalWindow();
    if (!window || !modal || modal == window || !modal->isVisible())
        return nullptr;
    if (modal->isAncestorOf(window, QWindow::IncludeTransients))
        return nullptr;
    return modal;
}

void InstallBlockedWindowKeyboard() {
    static QPointer<BlockedWindowKeyboard> watcher;
    if (watcher || !qApp)
        return;
    watcher = new BlockedWindowKeyboard(XcbConnection());
    watcher->setParent(qApp); // the application object owns it
    qApp->installNativeEventFilter(watcher);
    qApp->installEventFilter(watcher);
}

} // namespace korvan::forms
