/*
 * The base of every plot object: its streamed properties, setters that notify only on a real
 * change, and a two-phase Free that gives the removal notice while the object is still whole. It
 * also carries the input path from the manager's i-prefixed calls into the overridable Do handlers
 * and then on to the host. A popup opens on the release of a right press that hits the object, or
 * on Shift+F10 or the menu key, unless the host cancels it. Wherever a handler may free the
 * object, a lifetime check follows before any member is used.
 */
#include "controls/plot/core/PlotObject.h"

#include "platform/forms/Component.h"
#include "platform/forms/Menus.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/text/Exception.h"

using korvan::forms::ClassBuilder;

namespace korvan::plot {

std::string ZeroPadded(long long value, std::size_t width) {
    // Leading zeros are added up to width and longer text is left as it is; for example, 100 at
    // width 6 gives "000100".
    std::string text = std::to_string(value);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

} // namespace korvan::plot

const TClassInfo& TiPlotObject::StaticClassInfo() {
    using O = TiPlotObject;
    // Registered once, on the first call, with TPersistent as the parent; every property except
    // Name carries a default value.
    static const TClassInfo info = ClassBuilder<O>("TiPlotObject", &TPersistent::StaticClassInfo())
                                       .Property("Name", &O::Name, &O::SetName)
                                       .Property("Visible", &O::Visible, &O::SetVisible)
                                       .Default(true)
                                       .Property("Enabled", &O::Enabled, &O::SetEnabled)
                                       .Default(true)
                                       .Property("Layer", &O::Layer, &O::SetLayer)
                                       .Default(100)
                                       .Property("PopupEnabled", &O::PopupEnabled, &O::SetPopupEnabled)
                                       .Default(true)
                                       .Property("CanFocus", &O::CanFocus, &O::SetCanFocus)
                                       .Default(true)
                                       .Build();
    return info;
}

TiPlotObject::TiPlotObject(TComponent* owner, TNotifyEvent onChange, TNotifyEvent onInsert,
                           TNotifyEvent onRemove, TNotifyEvent onRename)
    : OnChange(std::move(onChange)), OnRemove(std::move(onRemove)), OnInsert(std::move(onInsert)),
      OnRename(std::move(onRename)), owner_(owner) {}

TiPlotObject::~TiPlotObject() {
    // Deleted without Free (through a base pointer): the notices still go,
    // though the object's own kind is gone by now.
    if (!destroying_)
        BeforeDestruction();
}

void TiPlotObject::Free() {
    // A second Free, or one reached from inside the notices that BeforeDestruction raises, returns
    // at once.
    if (destroying_)
        return;
    BeforeDestruction();
    delete this;
}

void TiPlotObject::BeforeDestruction() {
    // Set first, so the destructor and any Free reached from the notices below do not run this
    // again. Listeners see the removal before the layout and change notices.
    destroying_ = true;
    if (OnRemove)
        OnRemove(this);
    DoLayoutChange();
}

TPersistent* TiPlotObject::GetOwner() const {
    return owner_;
}

// --- setter routines ---

template <class V> void TiPlotObject::StoreProperty(const V& value, V& field, Notify notify) {
    // Equal values raise nothing. notify is a member-function pointer called on this object, and a
    // null one stores the value silently.
    if (value == field)
        return;
    field = value;
    if (notify)
        (this->*notify)();
}

void TiPlotObject::SetBooleanProperty(bool value, bool& field, Notify notify) {
    StoreProperty(value, field, notify);
}

void TiPlotObject::SetIntegerProperty(int value, int& field, Notify notify) {
    StoreProperty(value, field, notify);
}

void TiPlotObject::SetColorProperty(TColor value, TColor& field, Notify notify) {
    StoreProperty(value, field, notify);
}

void TiPlotObject::SetDoubleProperty(double value, double& field, Notify notify) {
    StoreProperty(value, field, notify);
}

void TiPlotObject::SetStringProperty(const std::string& value, std::string& field, Notify notify) {
    StoreProperty(value, field, notify);
}

// --- properties ---

void TiPlotObject::SetName(const std::string& value) {
    if (value == name_)
        return;
    // The old name is kept before OnRename is raised, so the manager can read NameOld to uncount
    // the old default number. The rename notice precedes OnChange.
    nameOld_ = name_;
    name_ = value;
    if (OnRename)
        OnRename(this);
    DoChange();
}

void TiPlotObject::SetVisible(bool value) {
    SetBooleanProperty(value, visible_, &TiPlotObject::DoChange);
}

void TiPlotObject::SetEnabled(bool value) {
    if (value == enabled_)
        return;
    enabled_ = value;
    // A disabled object drops any press in progress and its selection; deselecting runs the
    // lost-focus path before OnChange.
    if (!value) {
        mouseDown_ = false;
        SetUserSelected(false);
    }
    DoChange();
}

void TiPlotObject::SetLayer(int value) {
    SetIntegerProperty(value, layer_, &TiPlotObject::DoChange);
}

void TiPlotObject::SetPopupEnabled(bool value) {
    SetBooleanProperty(value, popupEnabled_, &TiPlotObject::DoChange);
}

void TiPlotObject::SetCanFocus(bool value) {
    SetBooleanProperty(value, canFocus_, &TiPlotObject::DoChange);
}

void TiPlotObject::SetXYAxesReversed(bool value) {
    // Stored silently: it only changes how later mouse positions are turned into mouse data.
    xyAxesReversed_ = value;
}

void TiPlotObject::SetUserSelected(bool value) {
    if (value == userSelected_)
        return;
    userSelected_ = value;
    // The immediate repaint comes before the focus notices. Selecting raises OnSetFocus and then
    // tells the host; deselecting only tells the host.
    if (OnInvalidateNow)
        OnInvalidateNow(this);
    if (value) {
        if (OnSetFocus)
            OnSetFocus(this);
        DoGotFocus();
    } else {
        DoLostFocus();
    }
}

// --- notifications ---

void TiPlotObject::DoChange() {
    if (OnChange)
        OnChange(this);
}

void TiPlotObject::DoLayoutChange() {
    // A layout change is also a change: OnLayoutChange goes first, then OnChange.
    if (OnLayoutChange)
        OnLayoutChange(this);
    DoChange();
}

void TiPlotObject::DoInsert() {
    if (OnInsert)
        OnInsert(this);
}

void TiPlotObject::NotifyRemove(TObject* sender) {
    // Only the link to the object that is leaving is dropped; a link to any other object stays.
    if (mouseOverObject_ == sender)
        mouseOverObject_ = nullptr;
}

void TiPlotObject::NotifyRename(TObject* sender) {
    (void)sender;
}

void TiPlotObject::NotifySetFocus(TObject* sender) {
    (void)sender;
}

void TiPlotObject::DoGotFocus() {
    if (IiPlotObjectHost* host = Host())
        host->DoObjectGotFocus(this);
}

void TiPlotObject::DoLostFocus() {
    if (IiPlotObjectHost* host = Host())
        host->DoObjectLostFocus(this);
}

// --- painting ---

void TiPlotObject::PrepareDraw() {
    canDraw_ = true;
}

void TiPlotObject::Draw(TCanvas& canvas, TColor backGroundColor) {
    (void)canvas;
    (void)backGroundColor;
}

std::string TiPlotObject::GetLayerSortKey() const {
    // Six digits so that keys compared as text sort in layer order; for example, layer 100 gives
    // "000100", which sorts before "002000" for layer 2000.
    return korvan::plot::ZeroPadded(layer_, 6);
}

// --- mouse and keys ---

TPoint TiPlotObject::GetXYAxisPixels(int x, int y) const {
    // With reversed axes the two pixel coordinates trade places.
    return xyAxesReversed_ ? Point(y, x) : Point(x, y);
}

TiPlotMouseData TiPlotObject::MouseData(int x, int y, bool dblClickActive) const {
    return korvan::plot::MakeMouseData(xyAxesReversed_, x, y, dblClickActive);
}

bool TiPlotObject::HitTest(int x, int y) {
    return DoHitTest(MouseData(x, y));
}

bool TiPlotObject::HitTest(const TiPlotMouseData& record) {
    return DoHitTest(MouseData(record));
}

TiPlotMouseData TiPlotObject::MouseData(const TiPlotMouseData& record) const {
    // Rebuilt through the axis-aware maker from the record's X and Y, keeping the record's screen
    // position, shift and button.
    TiPlotMouseData data = MouseData(record.X, record.Y, record.DblClickActive);
    data.ScreenX = record.ScreenX;
    data.ScreenY = record.ScreenY;
    data.Shift = record.Shift;
    data.Button = record.Button;
    return data;
}

void TiPlotObject::iMouseDown(TMouseButton button, TShiftState shift, int x, int y, int screenX, int screenY,
                              TPopupMenu* popupMenu) {
    (void)popupMenu;
    // A disabled object takes no press at all, and the host is not told of it.
    if (!enabled_)
        return;
    TiPlotMouseData data = MouseData(x, y);
    data.ScreenX = screenX;
    data.ScreenY = screenY;
    data.Button = button;
    data.Shift = shift;
    // Only a right press can arm the popup, and only while popups are enabled. A press of any
    // other button sets no mouseDown_ and reaches no handler.
    mouseDownPopup_ = false;
    if (button == mbRight) {
        mouseDownPopup_ = popupEnabled_;
        mouseDown_ = true;
        DoMouseRight(data);
    } else if (button == mbLeft) {
        mouseDown_ = true;
        DoMouseLeft(data);
    }
    // The host hears of the press only when the point hits the object, whichever button was used.
    if (DoHitTest(data))
        if (IiPlotObjectHost* host = Host())
            host->DoObjectMouseDown(this, button, shift, x, y);
}

void TiPlotObject::iMouseMove(TiHintData& hintData, TShiftState shift, int x, int y, int screenX, int screenY,
                              bool dblClickActive) {
    (void)screenX;
    (void)screenY;
    TiPlotMouseData data = MouseData(x, y, dblClickActive);
    // While pressed, a move goes to DoMouseMove; otherwise it goes to DoMouseHint, which may fill
    // in the hint.
    if (mouseDown_)
        DoMouseMove(data);
    else
        DoMouseHint(data, hintData);
    if (DoHitTest(data))
        if (IiPlotObjectHost* host = Host())
            host->DoObjectMouseMove(this, shift, x, y);
}

void TiPlotObject::iMouseUp(TMouseButton button, TShiftState shift, int x, int y, int screenX, int screenY,
                            bool dblClickActive, TPopupMenu* popupMenu) {
    TiPlotMouseData data = MouseData(x, y, dblClickActive);
    data.ScreenX = screenX;
    data.ScreenY = screenY;
    data.Button = button;
    data.Shift = shift;
    // The popup opens on the release of an armed right press that still hits the object. The host
    // may cancel it, and nothing is shown without a menu.
    if (mouseDownPopup_ && DoHitTest(data)) {
        bool cancel = false;
        if (IiPlotObjectHost* host = Host())
            host->DoObjectPopupMenu(this, cancel, screenX, screenY);
        if (!cancel && popupMenu) {
            PreparePopupMenu(popupMenu);
            popupMenu->Popup(screenX, screenY);
        }
    }
    // Disarmed before DoMouseUp runs, so a free inside that call leaves no armed popup.
    mouseDownPopup_ = false;
    // DoMouseUp may free the object; if it does, no member is touched afterwards.
    const std::weak_ptr<const bool> alive = Lifetime();
    DoMouseUp(data);
    if (alive.expired())
        return;
    // The host hears of a release at most once per press, because mouseDown_ is cleared here.
    if (mouseDown_) {
        mouseDown_ = false;
        if (IiPlotObjectHost* host = Host())
            host->DoObjectMouseUp(this, button, shift, x, y);
    }
}

bool TiPlotObject::iMouseWheel(int wheelDelta, TShiftState shift, TPoint mousePos) {
    // The host hears of every wheel turn, taken or not; the result is the object's own answer.
    const bool result = DoMouseWheel(wheelDelta, shift, mousePos.X, mousePos.Y);
    if (IiPlotObjectHost* host = Host())
        host->DoObjectMouseWheel(this, wheelDelta, shift, mousePos.X, mousePos.Y);
    return result;
}

void TiPlotObject::iKeyDown(std::uint16_t& charCode, TShiftState shift, TPopupMenu* popupMenu) {
    // Shift+F10 or the application key asks for the popup; any other key is ignored here.
    const bool popupKey = (charCode == VK_F1 + 9 && (shift & ssShift)) || charCode == VK_APPS;
    if (!popupKey || !popupEnabled_)
        return;
    bool cancel = false;
    IiPlotObjectHost* host = Host();
    if (host)
        host->DoObjectPopupMenu(this, cancel, 0, 0);
    if (cancel || !popupMenu)
        return;
    PreparePopupMenu(popupMenu);
    TPoint at;
    // Without a point from GetPopupPoint, which this base never gives, or without a host, the menu
    // is emptied but not shown.
    if (GetPopupPoint(at) && host) {
        const TPoint screen = host->PlotClientToScreen(at);
        popupMenu->Popup(screen.X, screen.Y);
    }
}

bool TiPlotObject::GetPopupPoint(TPoint& point) const {
    (void)point;
    return false;
}

bool TiPlotObject::DoHitTest(const TiPlotMouseData& mouseData) {
    (void)mouseData;
    // The base hits nothing, so until a kind overrides this the host hears of no press or move on
    // it and no mouse popup opens.
    return false;
}

void TiPlotObject::DoMouseHint(TiPlotMouseData& mouseData, TiHintData& hintData) {
    (void)mouseData;
    (void)hintData;
}

void TiPlotObject::DoMouseLeft(TiPlotMouseData& mouseData) {
    (void)mouseData;
}

void TiPlotObject::DoMouseRight(TiPlotMouseData& mouseData) {
    (void)mouseData;
}

void TiPlotObject::DoMouseMove(TiPlotMouseData& mouseData) {
    (void)mouseData;
}

void TiPlotObject::DoMouseUp(TiPlotMouseData& mouseData) {
    (void)mouseData;
}

bool TiPlotObject::DoMouseWheel(int wheelDelta, TShiftState shift, int x, int y) {
    (void)wheelDelta;
    (void)shift;
    (void)x;
    (void)y;
    return false;
}

void TiPlotObject::DoMouseNotOver() {}

TiPlotObject* TiPlotObject::GetMouseOverObject(int x, int y) {
    (void)x;
    (void)y;
    // Records itself as the object under the mouse and returns itself.
    mouseOverObject_ = this;
    return this;
}

TCursor TiPlotObject::GetMouseCursor(TPoint mousePos) {
    // Defers to a remembered other object under the mouse. With none remembered, it remembers
    // itself and gives the default cursor.
    if (mouseOverObject_ && mouseOverObject_ != this)
        return mouseOverObject_->GetMouseCursor(mousePos);
    if (!mouseOverObject_)
        mouseOverObject_ = this;
    return crDefault;
}

// --- popup menu ---

void TiPlotObject::PreparePopupMenu(TPopupMenu* popupMenu) {
    if (!popupMenu)
        return;
    TMenuItem* items = popupMenu->Items();
    // The last item is deleted first, so the indexes still to visit stay valid as items leave the
    // menu.
    for (int i = items->Count() - 1; i >= 0; --i)
        delete items->Items(i);
}

void TiPlotObject::AddEditMenuItem(TPopupMenu* popupMenu) {
    if (!userCanEdit_ || !popupMenu)
        return;
    // Owned by the popup menu. Its click handler captures this object, so a click calls back into
    // the object that added it.
    auto* item = new TMenuItem(popupMenu);
    item->SetCaption(GetTranslation("Edit..."));
    item->SetVisible(true);
    item->OnClick = [this](TObject*) { DoEditMenuItemClick(); };
    popupMenu->Items()->Add(item);
}

void TiPlotObject::DoEditMenuItemClick() {
    if (OnEdit)
        OnEdit(this);
}

std::string TiPlotObject::GetTranslation(const std::string& text) const {
    // The host translates the text; without a host the text comes back unchanged.
    if (IiPlotObjectHost* host = Host())
        return host->GetTranslation(text);
    return text;
}

// --- manager objects ---

namespace {

TComponent* CheckedOwner(TComponent* owner, const TNotifyEvent& onChange, const TNotifyEvent& onInsert,
                         const TNotifyEvent& onRemove, const TNotifyEvent& onRename) {
    // Every callback is checked before the base constructor copies any of them, and the first one
    // missing is named in the exception.
    if (!owner)
        throw Exception("Owner must be assigned");
    if (!onChange)
        throw Exception("OnChange event handler can not be null");
    if (!onInsert)
        throw Exception("OnInsert event handler can not be null");
    if (!onRemove)
        throw Exception("OnRemove event handler can not be null");
    if (!onRename)
        throw Exception("AOnRename event handler can not be null");
    return owner;
}

} // namespace

const TClassInfo& TiPlotManagerObject::StaticClassInfo() {
    static const TClassInfo info =
        ClassBuilder<TiPlotManagerObject>("TiPlotManagerObject", &TiPlotObject::StaticClassInfo()).Build();
    return info;
}

TiPlotManagerObject::TiPlotManagerObject(TComponent* owner, TNotifyEvent onChange, TNotifyEvent onInsert,
                                         TNotifyEvent onRemove, TNotifyEvent onRename)
    // Copies, not moves: the check must see the callbacks whatever the
    // order the arguments are evaluated in.
    : TiPlotObject(CheckedOwner(owner, onChange, onInsert, onRemove, onRename), onChange, onInsert, onRemove,
                   onRename) {}
