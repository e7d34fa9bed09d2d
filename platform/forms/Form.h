#pragma once
// Forms: top-level windows with the framework's rules. A form keeps its
// active control and raises OnEnter/OnExit when the focus moves inside it
// (never when the window is activated or deactivated); it hands Tab,
// Return and Escape that its controls do not want to the focus order and
// to the default and cancel buttons, and accelerator characters to the
// control whose caption carries them.
//
// ModalResult: ShowModal resets it, runs a modal loop and ends when it
// becomes non-zero (after OnCloseQuery and OnClose agree); on a form that
// is not modal a ModalResult changes nothing. Windows are created once and
// shown when needed (Show, Hide, Visible).
//
// Bounds of a form are its outer frame; the client area is the frame less
// fixed border and caption metrics (and the main menu bar).

#include "platform/forms/WinControl.h"

class TMainMenu;
class QEventLoop;

enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
// The buttons of the title bar: the system menu with the close box, and
// the minimise, maximise and help buttons (a set; element i is bit i).
// Minimise and maximise come only with the system menu and a single or
// sizeable border; help only with a dialog border or without them.
enum TBorderIcon : unsigned {
    biSystemMenu = 1u << 0,
    biMinimize = 1u << 1,
    biMaximize = 1u << 2,
    biHelp = 1u << 3
};
using TBorderIcons = unsigned;
constexpr TBorderIcons DefaultBorderIcons = biSystemMenu | biMinimize | biMaximize;

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;

class TCustomForm : public TWinControl {
    KORVAN_CLASS(TCustomForm)
public:
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;

    // The top-level window (frame with menu bar and client area).
    QWidget* Window();
    TRect ClientRect() const override;
    bool Showing() const override { return Visible(); }
    bool IsPainted() const override { return true; }

    // --- showing ---
    void Show();
    // Shows the form to finish what the modal window that is up started
    // (the name of a row picked in a modal list): modal, as a dialog over
    // that window, while it is up, without a loop of its own, so the caller goes on and
    // the modal window's loop runs on. Shown again while up, as Show.
    void ShowOverModal();
    void Hide() { SetVisible(false); }
    void Close();
    bool CloseQuery();
    int ShowModal();
    bool Modal() const { return modalLoop_ != nullptr; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result);
    void BringToFront();
    bool Active() const;
    // A window that asks the user to confirm takes no press for a moment
    // each time it comes up (platform/forms/PressGuard.h): a click meant for
    // the window beneath never confirms it unseen.
    bool GuardsPresses() const { return guardsPresses_; }
    void SetGuardsPresses(bool guard) { guardsPresses_ = guard; }
    // A modal show puts the window on screen only once this many
    // milliseconds have passed (0: at once): a window that tells of a job
    // (a progress window) does not flash up for a job that ends before
    // anyone could read it. Until it is up, the loop runs and the user's
    // input to the program's windows is dropped (InputHold.h), as the modal
    // window would keep it out.
    unsigned ModalShowDelay() const { return modalShowDelay_; }
    void SetModalShowDelay(unsigned milliseconds) { modalShowDelay_ = milliseconds; }

    TPosition Position() const { return position_; }
    void SetPosition(TPosition p) { position_ = p; }
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool v) { keyPreview_ = v; }
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);
    // Outer size less the client size.
    TSize FrameExtra() const;

    // --- focus ---
    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* control);
    // Moves the focus to `control`: OnExit up from the old control to the
    // common parent, OnEnter down to the new one, then the focus-changed
    // notice to every control.
    void FocusControl(TWinControl* control);
    // The focus goes to the next control when `control` loses its ability
    // to hold it.
    void DefocusControl(TWinControl* control);
    void ControlRemoved(TWinControl* control);
    // The layer's report that Qt gave `control` the focus.
    void FocusedByWindow(TWinControl* control, bool windowActivation);
    void SelectNext(TWinControl* current, bool forward, bool checkTabStop);
    TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const;

    // --- keys the controls did not want ---
    bool DialogKey(std::uint16_t key, TShiftState shift);
    bool DialogChar(unsigned ch);
    // A menu shortcut: the popup menus from `focused` up, then the main
    // menu. True when an item took the key.
    bool IsShortCut(TControl* focused, std::uint16_t key, TShiftState shift);
    // Alt with the accelerator of a top-level item of the main menu: an
    // item with sub-items opens, another one acts.
    bool MenuAccel(unsigned ch);

    // --- events ---
    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    // The window system asks the window to close (its close box, the
    // window manager's close key). A disabled window refuses the request
    // and nothing runs. Set, the handler decides how the window ends, as
    // one of its buttons would end it, or that it stays. Unset, a window
    // with the system menu closes as Close does, and one without (no close
    // box) stays.
    TNotifyEvent OnCloseRequest;

    void Loaded() override;
    // Streaming: the controls the form holds, then, as the root of the
    // stream, the components it owns that are no controls (timers, menus,
    // dialogs) in creation order.
    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

protected:
    QWidget* CreateWidget() override;
    QWidget* ChildParentWidget() override { return Widget(); }
    void UpdateWindowBounds() override;
    void VisibleChanged() override;
    void TextChanged() override;
    void Paint() override;
    void DoShow();
    void DoHide();
    void PlaceWindow();
    void ApplyWindowFlags();
    // Any form but the main one: it belongs to the main window, or to the
    // modal window up when it is shown.
    bool Secondary() const;
    // The window a secondary form belongs to as it is shown (null: none).
    QWidget* OwnerOnShow();

private:
    friend class korvan_FormWindow;
    void CloseModal();
    void WindowCloseRequest();
    // The window system moved, resized, maximised, minimised or restored
    // the window: the form's bounds and state become the window's.
    void FollowWindowGeometry();
    void FollowWindowState();
    // A place the window system reported in the normal state becomes the
    // normal place, unless the state changed since.
    void SettleNormalPlace();
    // The top-level window.
    struct Frame;
    std::unique_ptr<Frame> frame_;
    TWinControl* activeControl_ = nullptr;
    TModalResult modalResult_ = mrNone;
    QEventLoop* modalLoop_ = nullptr;
    TPosition position_ = poDesigned;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = DefaultBorderIcons;
    TFormStyle formStyle_ = fsNormal;
    TWindowState windowState_ = wsNormal;
    // The form's bounds in the normal state: the window manager gives the
    // window this place back when it restores it, and so does the program.
    TRect normalBounds_;
    bool placeUnsettled_ = false;  // a reported place waits to be the normal one
    bool followingWindow_ = false; // the bounds being set are the window's
    bool keyPreview_ = false;
    bool placed_ = false;
    bool showingWindow_ = false;
    bool overModal_ = false; // shown by ShowOverModal, until hidden
    bool guardsPresses_ = false;
    unsigned modalShowDelay_ = 0;
    TMainMenu* menu_ = nullptr;
};

class TForm : public TCustomForm {
    KORVAN_CLASS(TForm)
public:
    explicit TForm(TComponent* owner);
};

namespace korvan::forms {
// Registers the standard control classes with the form reader (once).
void RegisterStandardClasses();
// The form whose top-level window is `window`; null when none.
TCustomForm* FormOfWindow(const QWidget* window);
// The form of the active window; null when none.
TCustomForm* ActiveForm();
} // namespace korvan::forms
