#include "platform/forms/Form.h"

#include "platform/forms/Application.h"
#include "platform/forms/BlockedWindowKeyboard.h"
#include "platform/forms/ControlBridge.h"
#include "platform/forms/ExceptionGuard.h"
#include "platform/forms/GuiThread.h"
#include "platform/forms/InputHold.h"
#include "platform/forms/KeyboardHandBack.h"
#include "platform/forms/ManagerWindowState.h"
#include "platform/forms/ManagerWindowType.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Messages.h"
#include "platform/forms/PressGuard.h"
#include "platform/forms/QtGeometry.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/sys/Timer.h"
#include "platform/text/Exception.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// The top-level frame: a menu bar (when the form has a main menu) above
// the client window. Closing the frame runs the form's close rules.
class korvan_FormWindow : public QWidget {
public:
    explicit korvan_FormWindow(TCustomForm* form) : form_(form) {
        layout_ = new QVBoxLayout(this);
        layout_->setContentsMargins(0, 0, 0, 0);
        layout_->setSpacing(0);
    }
    void Detach() { form_ = nullptr; }
    TCustomForm* Form() const { return form_; }
    QVBoxLayout* Layout() { return layout_; }
    // The window belongs to `owner` (null: to none): the window manager
    // keeps it above the owner, and Qt's modality never blocks a window
    // whose chain of owners reaches the modal one. An owner whose own chain
    // leads back to this window would close a loop: it is refused.
    void SetTransientOwner(QWidget* owner) {
        create();
        korvan::forms::DeclareNormalWindow(*windowHandle(), normal_);
        QWindow* parent = owner ? owner->windowHandle() : nullptr;
        for (QWindow* w = parent; w; w = w->transientParent())
            if (w == windowHandle())
                parent = nullptr;
        if (windowHandle()->transientParent() != parent)
            windowHandle()->setTransientParent(parent);
    }
    // The window is a normal one to the window manager (see
    // ManagerWindowType.h), from its next showing on.
    void DeclareNormal(bool normal) {
        normal_ = normal;
        if (windowHandle())
            korvan::forms::DeclareNormalWindow(*windowHandle(), normal);
    }
    QWidget* TransientOwner() {
        QWindow* parent = windowHandle() ? windowHandle()->transientParent() : nullptr;
        return parent ? QWidget::find(parent->winId()) : nullptr;
    }
    // Watches the form's menu bar: a disabled window takes no input, and
    // the bar, which Qt keeps enabled, is part of the window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (form_ && !form_->Enabled() && IsInput(event->type()) && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == this)
            return true;
        return QWidget::eventFilter(watched, event);
    }

protected:
    // The window system moved or resized the window (the user dragged it,
    // the manager placed, maximised or restored it): the form's bounds
    // follow. The window system's echo of a place the form gave the window
    // changes nothing.
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        FollowGeometry(*event);
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        FollowGeometry(*event);
    }
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (form_)
            korvan::forms::Guarded([this] { form_->WindowCloseRequest(); });
    }
    void changeEvent(QEvent* event) override {
        if (form_ && event->type() == QEvent::ActivationChange && isActiveWindow())
            Activated();
        if (form_ && event->type() == QEvent::WindowStateChange) {
            minimised_ = minimised_ || isMinimized();
            TCustomForm* form = form_;
            korvan::forms::Guarded([form] { form->FollowWindowState(); });
        }
        QWidget::changeEvent(event);
    }

public:
    // The form was shown (again): its next activation is a fresh one.
    void Shown() { shown_ = true; }

    // The window became the active one. The form is activated when it
    // becomes the program's active form in place of another (the form
    // before it is deactivated) and the user came to it: it was shown, or
    // the user moved to it from another window still up. The whole program
    // coming back (from another program, from minimised) to the form it was
    // in, the form's own restore, or the keyboard coming back to it because
    // the window above it went, leaves the form as it was, with what was
    // typed and selected.
    void Activated() {
        static QPointer<korvan_FormWindow> active; // the program's active form
        // The keyboard passing through a window a modal one blocks, on the
        // window manager's way back to the family, is not the user moving
        // there: the form the user was in stays the active one.
        if (korvan::forms::BlockingModalWindow(windowHandle()))
            return;
        const QPointer<korvan_FormWindow> previous = active;
        const bool shown = std::exchange(shown_, false);
        const bool restored = std::exchange(minimised_, false) && !shown;
        if (previous == this && !shown)
            return;
        active = this;
        const bool moved =
            !restored && previous && previous != this && previous->isVisible() && !previous->isMinimized();
        TCustomForm* form = form_;
        TCustomForm* before = previous && previous != this ? previous->form_ : nullptr;
        korvan::forms::Guarded([form, before, activate = shown || moved] {
            if (before && before->OnDeactivate)
                before->OnDeactivate(before);
            if (activate && form->OnActivate)
                form->OnActivate(form);
        });
    }

private:
    void FollowGeometry(const QEvent& event) {
        // Only the window system's reports: the events Qt sends as the form
        // places the window carry bounds the form has already. A report for
        // a window taken off the screen is the manager's late answer to an
        // earlier request (its restore of a window closed maximised, after
        // the form gave itself its next size): the form keeps its bounds.
        if (!form_ || !event.spontaneous() || !isVisible())
            return;
        TCustomForm* form = form_;
        korvan::forms::Guarded([form] { form->FollowWindowGeometry(); });
    }
    static bool IsInput(QEvent::Type type) {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
    TCustomForm* form_;
    QVBoxLayout* layout_;
    bool shown_ = false;
    bool minimised_ = false; // since it was last active
    bool normal_ = false;    // declared normal to the window manager
};

namespace {

// The form windows that belong to `owner`.
std::vector<korvan_FormWindow*> FamilyOf(korvan_FormWindow* owner) {
    std::vector<korvan_FormWindow*> members;
    QWindow* own = owner->windowHandle();
    if (!own)
        return members;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* member = dynamic_cast<korvan_FormWindow*>(w);
            member && w->windowHandle() && w->windowHandle()->transientParent() == own)
            members.push_back(member);
    return members;
}

// Set on a form's window while it is shown modally over a window that stays
// on top: it stays on top as well for that show.
constexpr char kModalOnTop[] = "korvanModalOnTop";

// Border and caption of the outer frame, by border style.
TSize FrameMetrics(TFormBorderStyle style) {
    switch (style) {
    case bsNone:
        return {0, 0};
    case bsSizeable:
    case bsSizeToolWin:
        return {16, 38};
    case bsToolWindow:
        return {6, 24};
    default:
        return {6, 28};
    }
}

// A form's bounds are its outer frame. The frame's border and caption
// belong to the window manager; the window holds the menu bar and the
// client area. The two routines below are each other's inverse, so bounds
// taken from the window give the window its own place back.

// The window's place on the screen for a form's bounds.
QRect WindowGeometryOf(int left, int top, int width, int height, TSize border) {
    return korvan::forms::WidgetGeometry(std::int64_t(left) + border.cx / 2,
                                         std::int64_t(top) + border.cy - border.cx / 2,
                                         std::int64_t(width) - border.cx, std::int64_t(height) - border.cy);
}

// The form's bounds for the window's place on the screen.
TRect BoundsOfWindow(const QRect& window, TSize border) {
    return Bounds(window.x() - border.cx / 2, window.y() - (border.cy - border.cx / 2),
                  window.width() + border.cx, window.height() + border.cy);
}

// Shown maximised or minimised, the window's place is the window manager's:
// it gives the window its normal place back when it restores it.
bool PlacedByManager(const QWidget& window) {
    return window.isVisible() &&
           (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

} // namespace

const TClassInfo& TCustomForm::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TCustomForm>("TCustomForm", &TWinControl::StaticClassInfo())
            .Property("ClientWidth", &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth)
            .Stored(false)
            .Property("ClientHeight", &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight)
            .Stored(false)
            .Enum("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle,
                  {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"},
                  "TFormBorderStyle")
            .Default(bsSizeable)
            .Set("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons,
                 {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}, "TBorderIcons")
            .Default(DefaultBorderIcons)
            .Enum("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle,
                  {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"}, "TFormStyle")
            .Default(fsNormal)
            .Enum("Position", &TCustomForm::Position, &TCustomForm::SetPosition,
                  {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
                   "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"},
                  "TPosition")
            .Default(poDesigned)
            .Property("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview)
            .Default(false)
            .Property("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl)
            .Property("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu)
            .Build();
    return info;
}

struct TCustomForm::Frame {
    QPointer<QWidget> window;
};

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner), frame_(std::make_unique<Frame>()) {
    korvan::forms::RegisterStandardClasses();
    SetVisible(false);
    SetBounds(0, 0, 320, 240);
    Window();
    Application->FormCreated(this, frame_->window);
}

TCustomForm::~TCustomForm() {
    Destroying();
    if (modalLoop_)
        modalLoop_->quit();
    Application->FormDestroyed(this);
    // Children first, with the frame still alive; then the frame.
    while (ControlCount() > 0) {
        TControl* c = Controls(ControlCount() - 1);
        RemoveControl(c);
        delete c;
    }
    DetachWidget();
    if (frame_->window) {
        static_cast<korvan_FormWindow*>(frame_->window.data())->Detach();
        delete frame_->window.data();
    }
}

QWidget* TCustomForm::Window() {
    if (!frame_->window) {
        auto* frame = new korvan_FormWindow(this);
        frame_->window = frame;
        frame->setWindowTitle(QString::fromStdString(Caption()));
        frame->Layout()->addWidget(Widget(), 1);
        ApplyWindowFlags();
        UpdateWindowBounds();
    }
    return frame_->window;
}

QWidget* TCustomForm::CreateWidget() {
    return new korvan::forms::ControlWidget(this);
}

TSize TCustomForm::FrameExtra() const {
    TSize extra = FrameMetrics(borderStyle_);
    if (menu_ && menu_->Bar())
        extra.cy += menu_->Bar()->sizeHint().height();
    return extra;
}

TRect TCustomForm::ClientRect() const {
    const TSize extra = FrameExtra();
    return Rect(0, 0, std::max(Width() - extra.cx, 0), std::max(Height() - extra.cy, 0));
}

void TCustomForm::UpdateWindowBounds() {
    QWidget* window = frame_->window;
    const bool placedByManager = window && PlacedByManager(*window);
    // The program's bounds for a window in the normal state are its normal
    // place.
    if (!placedByManager && !followingWindow_) {
        normalBounds_ = BoundsRect();
        placeUnsettled_ = false;
    }
    if (!window)
        return;
    const QRect geometry = WindowGeometryOf(Left(), Top(), Width(), Height(), FrameMetrics(borderStyle_));
    if (!placedByManager)
        window->setGeometry(geometry);
    if (borderStyle_ != bsSizeable && borderStyle_ != bsSizeToolWin)
        window->setFixedSize(geometry.size());
    else
        window->setMinimumSize(0, 0), window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void TCustomForm::FollowWindowGeometry() {
    QPointer<QWidget> window = frame_->window;
    if (!window)
        return;
    const TRect bounds = BoundsOfWindow(window->geometry(), FrameMetrics(borderStyle_));
    followingWindow_ = true;
    try {
        SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    } catch (...) {
        followingWindow_ = false;
        throw;
    }
    followingWindow_ = false;
    if (!window || PlacedByManager(*window))
        return;
    // A manager may report a maximise (or a minimise) with the window's new
    // place first and its new state after: a place reported in the normal
    // state is the normal place once the reports in hand are all through,
    // the state among them, unless the manager has marked the window
    // maximised or minimised meanwhile.
    placeUnsettled_ = true;
    korvan::forms::Gui().Post([window] {
        if (TCustomForm* form = window ? korvan::forms::FormOfWindow(window) : nullptr)
            form->SettleNormalPlace();
    });
}

void TCustomForm::SettleNormalPlace() {
    // The state may still be on its way to Qt: the manager's own marks
    // tell.
    const QWidget* window = frame_->window;
    if (placeUnsettled_ && window && !PlacedByManager(*window) &&
        !(window->windowHandle() && korvan::forms::ManagerMarksOtherThanNormal(*window->windowHandle())))
        normalBounds_ = BoundsRect();
    placeUnsettled_ = false;
}

void TCustomForm::FollowWindowState() {
    const Qt::WindowStates state = frame_->window->windowState();
    if (state & Qt::WindowMinimized)
        windowState_ = wsMinimized;
    else if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        windowState_ = wsMaximized;
    else
        windowState_ = wsNormal;
    // The place reported with a maximise or a minimise is the manager's.
    if (windowState_ != wsNormal)
        placeUnsettled_ = false;
}

bool TCustomForm::Secondary() const {
    return Application->MainForm() && Application->MainForm() != this;
}

QWidget* TCustomForm::OwnerOnShow() {
    if (!Secondary())
        return nullptr;
    // Shown while a modal window is up, the form joins its family: a
    // modeless one takes input there, a modal one stays above the window
    // it blocks. Otherwise it belongs to the main window, when that shows.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != Window())
        return modal;
    QWidget* main = Application->MainWindow();
    return main && main != Window() && main->isVisible() ? main : nullptr;
}

void TCustomForm::ApplyWindowFlags() {
    if (!frame_->window)
        return;
    // A window manager keeps a window above its owner only when it is of a
    // transient type (on X11 only those name their owner at all): every
    // window besides the main one is a dialog, whatever its border.
    Qt::WindowFlags flags = Secondary() ? Qt::Dialog : Qt::Window;
    switch (borderStyle_) {
    case bsNone:
        flags |= Qt::FramelessWindowHint;
        break;
    case bsDialog:
        flags = Qt::Dialog;
        break;
    case bsToolWindow:
    case bsSizeToolWin:
        flags = Qt::Tool;
        break;
    default:
        break;
    }
    if (borderStyle_ != bsNone) {
        // The title bar carries exactly the buttons the border icons name.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (borderIcons_ & biSystemMenu) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            const bool framed = borderStyle_ == bsSingle || borderStyle_ == bsSizeable;
            if (framed && (borderIcons_ & biMinimize))
                flags |= Qt::WindowMinimizeButtonHint;
            if (framed && (borderIcons_ & biMaximize))
                flags |= Qt::WindowMaximizeButtonHint;
            if ((borderIcons_ & biHelp) &&
                (borderStyle_ == bsDialog || (framed && !(borderIcons_ & (biMinimize | biMaximize)))))
                flags |= Qt::WindowContextHelpButtonHint;
        }
    }
    if (formStyle_ == fsStayOnTop || frame_->window->property(kModalOnTop).toBool())
        flags |= Qt::WindowStaysOnTopHint;
    // A dialog the user may maximise (sizeable, with the button) is a normal
    // window to the manager, which offers to maximise only those; it keeps
    // its owner, above which every manager still keeps it.
    const bool maximisable = borderStyle_ == bsSizeable && (flags & Qt::WindowMaximizeButtonHint);
    static_cast<korvan_FormWindow*>(frame_->window.data())->DeclareNormal(Secondary() && maximisable);
    const bool shown = frame_->window->isVisible();
    frame_->window->setWindowFlags(flags);
    if (shown)
        frame_->window->show();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
    if (style == borderStyle_)
        return;
    const TRect client = ClientRect();
    borderStyle_ = style;
    ApplyWindowFlags();
    // The client area keeps its size; the frame follows.
    const TSize extra = FrameExtra();
    SetBounds(Left(), Top(), client.Width() + extra.cx, client.Height() + extra.cy);
    UpdateWindowBounds();
}

void TCustomForm::SetBorderIcons(TBorderIcons icons) {
    icons &= biSystemMenu | biMinimize | biMaximize | biHelp;
    if (icons == borderIcons_)
        return;
    borderIcons_ = icons;
    ApplyWindowFlags();
}

void TCustomForm::SetFormStyle(TFormStyle style) {
    if (style == formStyle_)
        return;
    formStyle_ = style;
    ApplyWindowFlags();
}

void TCustomForm::SetWindowState(TWindowState state) {
    const TWindowState before = windowState_;
    windowState_ = state;
    if (!frame_->window)
        return;
    if (state == wsMinimized) {
        frame_->window->setWindowState(Qt::WindowMinimized);
    } else if (state == wsMaximized) {
        frame_->window->setWindowState(Qt::WindowMaximized);
    } else {
        frame_->window->setWindowState(Qt::WindowNoState);
        // Restored, the form is at once where the manager puts the window
        // back: its normal place, which what the program does next (a new
        // size) starts from.
        if (before != wsNormal)
            SetBounds(normalBounds_.Left, normalBounds_.Top, normalBounds_.Width(), normalBounds_.Height());
    }
}

void TCustomForm::SetMenu(TMainMenu* menu) {
    if (menu == menu_)
        return;
    const TRect client = ClientRect();
    if (menu_ && menu_->Bar())
        menu_->Bar()->hide();
    menu_ = menu;
    if (menu_) {
        QMenuBar* bar = menu_->CreateBar();
        static_cast<korvan_FormWindow*>(Window())->Layout()->setMenuBar(bar);
        bar->installEventFilter(Window());
        bar->show();
    }
    const TSize extra = FrameExtra();
    SetBounds(Left(), Top(), client.Width() + extra.cx, client.Height() + extra.cy);
    UpdateWindowBounds();
}

void TCustomForm::Paint() {
    TCanvas& c = Canvas();
    c.Brush().SetColor(Color());
    c.Brush().SetStyle(bsSolid);
    c.FillRect(TRect{0, 0, Width(), Height()});
}

void TCustomForm::TextChanged() {
    if (frame_->window)
        frame_->window->setWindowTitle(QString::fromStdString(Caption()));
    TWinControl::TextChanged();
}

void TCustomForm::Loaded() {
    TWinControl::Loaded();
    UpdateWindowBounds();
    if (OnCreate)
        OnCreate(this);
}

void TCustomForm::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
    TWinControl::GetChildren(proc, root);
    // The component rule: when this form is the root, what it owns without
    // a parent to hold it.
    TComponent::GetChildren(proc, root);
}

void TCustomForm::Show() {
    const bool again = Visible();
    SetVisible(true);
    if (again) {
        // Shown again while up (a list's other row picked): the form is
        // activated afresh, at once when it already has the keyboard.
        auto* frame = static_cast<korvan_FormWindow*>(Window());
        frame->Shown();
        if (frame->isActiveWindow())
            frame->Activated();
        // What it asks has changed: the user has to see it first.
        if (guardsPresses_)
            korvan::forms::GuardPresses(*frame);
    }
    BringToFront();
}

void TCustomForm::ShowOverModal() {
    if (!Visible() && !modalLoop_)
        overModal_ = true;
    Show();
}

void TCustomForm::BringToFront() {
    if (frame_->window && frame_->window->isVisible()) {
        frame_->window->raise();
        frame_->window->activateWindow();
    }
}

bool TCustomForm::Active() const {
    return frame_->window && frame_->window->isActiveWindow();
}

void TCustomForm::PlaceWindow() {
    if (placed_)
        return;
    placed_ = true;
    TRect area = Rect(0, 0, 1024, 768);
    if (QScreen* s = QGuiApplication::primaryScreen())
        area = korvan::forms::ToTRect(s->availableGeometry());
    auto centreIn = [this](const TRect& r) {
        SetBounds(r.Left + (r.Width() - Width()) / 2, r.Top + (r.Height() - Height()) / 2, Width(), Height());
    };
    switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
        centreIn(area);
        break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        auto* main =
            dynamic_cast<TCustomForm*>(position_ == poOwnerFormCenter ? Owner() : Application->MainForm());
        if (main && main != this)
            centreIn(main->BoundsRect());
        else
            centreIn(area);
        break;
    }
    default:
        break;
    }
}

void TCustomForm::VisibleChanged() {
    if (showingWindow_)
        return;
    showingWindow_ = true;
    try {
        if (Visible()) {
            PlaceWindow();
            Realign();
            DoShow();
            UpdateWindowBounds();
            // A modal loop of the framework disables the windows that are
            // there when it starts; a form shown while it runs takes input.
            // Qt blocks every window outside the modal window's family, so
            // such a form joins that family. The owner is named before the
            // window is mapped: the window system reads it then.
            auto* frame = static_cast<korvan_FormWindow*>(Window());
            QWidget* owner = OwnerOnShow();
            frame->SetTransientOwner(owner);
            // Shown to finish what a modal window started, the form holds
            // the keyboard while it is up, as a dialog opened from a dialog:
            // modal over every window, so that Qt hands the keyboard a
            // blocked window receives on to it (for a window-modal window
            // Qt names the blocked window itself as the blocker, and keeps
            // the keyboard there), and the window manager stacks the family.
            if (overModal_ && owner && owner == QApplication::activeModalWidget())
                frame->setWindowModality(Qt::ApplicationModal);
            frame->Shown();
            frame->show();
            if (guardsPresses_)
                korvan::forms::GuardPresses(*frame);
            // The focus goes to the active control, or the first in tab order.
            TWinControl* target = activeControl_;
            if (!target)
                target = FindNextControl(nullptr, true, true);
            if (target && target->CanFocus())
                FocusControl(target);
            else
                Widget()->setFocus(Qt::OtherFocusReason); // keys go to the form itself
        } else {
            DoHide();
            if (frame_->window) {
                auto* own = static_cast<korvan_FormWindow*>(frame_->window.data());
                own->hide();
                if (std::exchange(overModal_, false))
                    own->setWindowModality(Qt::NonModal);
                // The windows that joined this one's family stay with the
                // window it belonged to: a later modal show of this form
                // finds them outside its family, so that its loop disables
                // them like every window that was there before it.
                for (korvan_FormWindow* member : FamilyOf(own))
                    member->SetTransientOwner(own->TransientOwner());
            }
        }
    } catch (...) {
        showingWindow_ = false;
        throw;
    }
    showingWindow_ = false;
    TControl::VisibleChanged();
}

void TCustomForm::DoShow() {
    if (OnShow)
        OnShow(this);
}

void TCustomForm::DoHide() {
    if (OnHide)
        OnHide(this);
}

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::Close() {
    if (modalLoop_) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery())
        return;
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caNone)
        return;
    if (action == caMinimize) {
        SetWindowState(wsMinimized);
        return;
    }
    Hide();
    if (this == Application->MainForm())
        Application->Terminate();
}

void TCustomForm::WindowCloseRequest() {
    // A disabled window takes no input, its close box and close key
    // included: the request is refused without a word, and nothing runs.
    if (!Enabled())
        return;
    if (OnCloseRequest) {
        OnCloseRequest(this);
        return;
    }
    // A window without a close box has no close to ask for.
    if (borderIcons_ & biSystemMenu)
        Close();
}

void TCustomForm::SetModalResult(TModalResult result) {
    modalResult_ = result;
    // Only a modal loop listens; on other forms the value changes nothing.
    if (modalLoop_ && result != mrNone)
        modalLoop_->quit();
}

void TCustomForm::CloseModal() {
    TCloseAction action = caHide;
    if (!CloseQuery()) {
        action = caNone;
    } else if (OnClose) {
        OnClose(this, action);
    }
    if (action == caNone)
        modalResult_ = mrNone;
}

int TCustomForm::ShowModal() {
    if (Visible() || modalLoop_)
        throw EInvalidOperation("Cannot make a visible window modal");
    modalResult_ = mrNone;
    // A press held in another window ends here: its release will not come.
    korvan::forms::EndMouseCapture();
    // A modal window comes up above the windows it disables, as an owned
    // window does above its owner. A window manager keeps windows that stay
    // on top above all others, so shown while one is up, this one stays on
    // top as well for the show.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool overTopmost = std::any_of(windows.cbegin(), windows.cend(), [this](QWidget* w) {
        return w != Window() && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
    if (overTopmost != Window()->property(kModalOnTop).toBool()) {
        Window()->setProperty(kModalOnTop, overTopmost);
        ApplyWindowFlags();
    }
    Window()->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    modalLoop_ = &loop;
    // A window shown late comes up from a timer, unless the show has ended
    // by then; until it does, the user's input is held back.
    bool waiting = false;
    std::optional<korvan::forms::InputHold> hold;
    std::optional<korvan::sys::Timer> appear;
    try {
        if (const unsigned delay = modalShowDelay_; delay == 0) {
            Show();
        } else {
            waiting = true;
            hold.emplace();
            appear.emplace(
                korvan::forms::Gui(), delay,
                [this, &waiting, &hold] {
                    waiting = false;
                    hold.reset();
                    if (modalResult_ == mrNone && !Visible())
                        Show();
                },
                korvan::sys::Timer::Kind::OneShot);
            appear->SetEnabled(true);
        }
        while (true) {
            if (modalResult_ == mrNone)
                loop.exec();
            if (HasState(csDestroying))
                break;
            if (modalResult_ != mrNone) {
                CloseModal();
                if (modalResult_ != mrNone)
                    break;
            }
        }
    } catch (...) {
        modalLoop_ = nullptr;
        throw;
    }
    modalLoop_ = nullptr;
    appear.reset();
    hold.reset();
    if (!HasState(csDestroying)) {
        // The keyboard goes back where the user was, not where the window
        // manager's own choice puts it (another program, at times, or
        // nobody), unless the user had gone elsewhere. Where this window
        // has it, its hiding hands it back. Where Qt names another window
        // of ours (this one never came up, or the manager kept the
        // keyboard below it), or the manager left it with nobody during
        // the loop, it is handed back here. A window that never came up
        // moved no keyboard of Qt's.
        const QWindow* own = frame_->window->windowHandle();
        const QWindow* focus = QGuiApplication::focusWindow();
        const bool handedOnHide = focus != nullptr && focus == own;
        const bool elsewhere = focus != nullptr && !handedOnHide && (!waiting || Visible());
        Hide();
        frame_->window->setWindowModality(Qt::NonModal);
        if (!handedOnHide && (elsewhere || korvan::forms::KeyboardLeftWithNobody()))
            korvan::forms::HandKeyboardBack(korvan::forms::WindowComeBackTo(own));
        if (frame_->window->property(kModalOnTop).toBool()) {
            frame_->window->setProperty(kModalOnTop, false);
            ApplyWindowFlags();
        }
    }
    return modalResult_;
}

void TCustomForm::SetActiveControl(TWinControl* control) {
    if (HasState(csLoading) || !Visible()) {
        activeControl_ = control;
        return;
    }
    if (control)
        FocusControl(control);
}

void TCustomForm::FocusControl(TWinControl* control) {
    if (control == this)
        control = nullptr;
    if (control != activeControl_) {
        TWinControl* old = activeControl_;
        activeControl_ = control;
        // Exit from the old control up to the common parent, then enter
        // down to the new one.
        std::vector<TWinControl*> exits, enters;
        for (TWinControl* c = old; c && c != this; c = c->Parent())
            if (!control || !c->ContainsControl(control))
                exits.push_back(c);
        for (TWinControl* c = control; c && c != this; c = c->Parent())
            if (!old || !c->ContainsControl(old))
                enters.insert(enters.begin(), c);
        // A control whose window goes because it or a parent is being
        // destroyed hears no more events: its handlers may reach parts
        // that are gone.
        auto alive = [](TWinControl* c) {
            for (TWinControl* p = c; p; p = p->Parent())
                if (p->HasState(csDestroying))
                    return false;
            return true;
        };
        for (TWinControl* c : exits)
            if (alive(c))
                c->DoExit();
        for (TWinControl* c : enters)
            if (alive(c))
                c->DoEnter();
        Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<std::intptr_t>(control));
    }
    if (control && control->HandleAllocated() && Visible() && !control->Widget()->hasFocus())
        control->Widget()->setFocus(Qt::OtherFocusReason);
}

void TCustomForm::FocusedByWindow(TWinControl* control, bool windowActivation) {
    if (windowActivation && activeControl_) {
        // Coming back to the window: the control that had the focus keeps
        // it, without OnEnter.
        if (activeControl_ != control && activeControl_->CanFocus())
            activeControl_->Widget()->setFocus(Qt::OtherFocusReason);
        return;
    }
    FocusControl(control);
}

void TCustomForm::DefocusControl(TWinControl* control) {
    if (activeControl_ && control->ContainsControl(activeControl_)) {
        TWinControl* next = FindNextControl(activeControl_, true, true);
        if (next && !control->ContainsControl(next))
            FocusControl(next);
        else
            FocusControl(nullptr);
    }
}

void TCustomForm::ControlRemoved(TWinControl* control) {
    if (activeControl_ && control->ContainsControl(activeControl_))
        activeControl_ = nullptr;
}

TWinControl* TCustomForm::FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const {
    std::vector<TWinControl*> list = TabList();
    if (list.empty())
        return nullptr;
    const int n = int(list.size());
    int start = -1;
    for (int i = 0; i < n; ++i)
        if (list[size_t(i)] == current)
            start = i;
    if (start < 0)
        start = forward ? n - 1 : 0;
    int i = start;
    for (int k = 0; k < n; ++k) {
        i = forward ? (i + 1) % n : (i + n - 1) % n;
        TWinControl* c = list[size_t(i)];
        if (c->CanFocus() && (!checkTabStop || c->TabStop()))
            return c;
    }
    return nullptr;
}

void TCustomForm::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
    if (TWinControl* next = FindNextControl(current, forward, checkTabStop))
        FocusControl(next);
}

bool TCustomForm::DialogKey(std::uint16_t key, TShiftState shift) {
    if (shift & ssAlt)
        return false;
    switch (key) {
    case VK_TAB:
        if (shift & ssCtrl)
            return false;
        SelectNext(activeControl_, !(shift & ssShift), true);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        return false;
    default:
        break;
    }
    // Return and Escape go to every control; the default or cancel
    // button takes them.
    return Perform(CM_DIALOGKEY, key, std::intptr_t(shift)) != 0;
}

bool TCustomForm::DialogChar(unsigned ch) {
    return Perform(CM_DIALOGCHAR, ch) != 0;
}

bool TCustomForm::IsShortCut(TControl* focused, std::uint16_t key, TShiftState shift) {
    for (TControl* c = focused; c && c != this; c = c->Parent())
        if (TPopupMenu* popup = c->PopupMenu(); popup && popup->IsShortCut(key, shift))
            return true;
    if (PopupMenu() && PopupMenu()->IsShortCut(key, shift))
        return true;
    if (menu_ && menu_->IsShortCut(key, shift))
        return true;
    // F10 takes the keyboard to the menu bar.
    return key == VK_F10 && shift == 0 && menu_ && menu_->EnterBar();
}

bool TCustomForm::MenuAccel(unsigned ch) {
    if (!menu_)
        return false;
    TMenuItem* items = menu_->Items();
    for (int i = 0; i < items->Count(); ++i) {
        TMenuItem* item = items->Items(i);
        if (!item->Visible() || !item->Enabled() || !IsAccel(ch, item->Caption()))
            continue;
        if (item->Count() > 0 && menu_->Bar())
            menu_->Bar()->setActiveAction(item->Action());
        else
            item->Click();
        return true;
    }
    return false;
}

const TClassInfo& TForm::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TForm>("TForm", &TCustomForm::StaticClassInfo()).Creator().Build();
    return info;
}

TForm::TForm(TComponent* owner) : TCustomForm(owner) {}

namespace korvan::forms {

TCustomForm* FormOfWindow(const QWidget* window) {
    const auto* frame = dynamic_cast<const korvan_FormWindow*>(window);
    return frame ? frame->Form() : nullptr;
}

TCustomForm* ActiveForm() {
    return FormOfWindow(QApplication::activeWindow());
}

} // namespace korvan::forms
