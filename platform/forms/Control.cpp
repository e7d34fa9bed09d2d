/*
 * Implements the base visual control: its place inside a parent, the properties it can take from
 * that parent, its painting and its mouse input. A setter stores the value and calls a Changed
 * step. That step sends a CM_ message through Perform to WndProc, and a windowed control also
 * passes a CM_PARENT message to its children, which adopt the parent's value only while their
 * Parent flag is on. Each control paints into its own QImage. Invalidate marks it dirty and climbs
 * to the parent where the control shows through it. Free helpers parse '&' accelerators, bound
 * picture sizes and draw a parent's picture under a control.
 */
#include "platform/forms/Control.h"

#include "platform/forms/ControlBridge.h"
#include "platform/forms/Form.h"
#include "platform/forms/GraphicsProperties.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Messages.h"
#include "platform/forms/QtGeometry.h"
#include "platform/forms/Screen.h"
#include "platform/forms/WinControl.h"
#include "platform/gfx/ReshapedImage.h"
#include "platform/text/Exception.h"

#include <QPainter>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {
// One wheel notch. DoMouseWheel fires one up or down step for each full amount of this delta.
constexpr int kWheelDelta = 120;
}

char AcceleratorChar(const std::string& caption) {
    // Returns the character after the first single '&'. "&&" stands for a literal '&' and is
    // skipped, and a trailing '&' gives nothing: "Save && &Quit" gives 'Q', and "A&&B" gives 0.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return caption[i + 1];
    }
    return 0;
}

bool IsAccel(unsigned c, const std::string& caption) {
    const char a = AcceleratorChar(caption);
    // Compares without regard to case, so 'q' matches "&Quit". Codes of 256 and above never match,
    // which keeps std::toupper within the range it accepts.
    return a != 0 && c < 256 && std::toupper(static_cast<unsigned char>(a)) == std::toupper(int(c));
}

std::string StripAccelChars(const std::string& caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        // Drops each single '&' and turns "&&" into one '&': "Save && &Quit" becomes "Save &
        // Quit".
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&')
                out += '&', ++i;
            continue;
        }
        out += caption[i];
    }
    return out;
}

// Caption and ShowHint are not written, and Color and Font are written only when ColorStored and
// FontStored allow it.
const TClassInfo& TControl::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TControl>("TControl", &TComponent::StaticClassInfo())
            .Property("Left", &TControl::Left, &TControl::SetLeft)
            .Property("Top", &TControl::Top, &TControl::SetTop)
            .Property("Width", &TControl::Width, &TControl::SetWidth)
            .Property("Height", &TControl::Height, &TControl::SetHeight)
            .Enum("Align", &TControl::Align, &TControl::SetAlign,
                  {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"}, "TAlign")
            .Default(alNone)
            .Set("Anchors", &TControl::Anchors, &TControl::SetAnchors,
                 {"akLeft", "akTop", "akRight", "akBottom"}, "TAnchors")
            .Default(DefaultAnchors)
            .Property("Caption", &TControl::Text, &TControl::SetText)
            .Stored(false)
            .Property("Enabled", &TControl::Enabled, &TControl::SetEnabled)
            .Default(true)
            .Property("Visible", &TControl::Visible, &TControl::SetVisible)
            .Default(true)
            .Property("Hint", &TControl::Hint, &TControl::SetHint)
            .Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
            .Stored(false)
            .Property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint)
            .Default(true)
            .Property("Cursor", &TControl::Cursor, &TControl::SetCursor)
            .Default(crDefault)
            .Property("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu)
            .Property("Color", &TControl::Color, &TControl::SetColor)
            .TypeName("TColor")
            .Stored(&TControl::ColorStored)
            .Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor)
            .Property("Font", &TControl::FontObject, &TControl::SetFontObject)
            .Stored(&TControl::FontStored)
            .Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont)
            .Default(true)
            .Build();
    return info;
}

TControl::TControl(TComponent* owner) : TComponent(owner), surface_(std::make_unique<QImage>()) {
    // The font reports its own changes, so every assignment to it, by the user or from the parent,
    // goes through FontChanged.
    font_.OnChange = [this] { FontChanged(); };
}

void TControl::SetColor(TColor color) {
    if (color == color_)
        return;
    color_ = color;
    // Setting a different color stops the control from following its parent's color; setting the
    // same color changes nothing.
    parentColor_ = false;
    ColorChanged();
}

void TControl::SetParentColor(bool v) {
    if (v == parentColor_)
        return;
    parentColor_ = v;
    // Turning the flag on adopts the parent's color at once through WndProc; turning it off keeps
    // the current color.
    if (v && parent_)
        Perform(CM_PARENTCOLORCHANGED);
}

void TControl::ColorChanged() {
    Perform(CM_COLORCHANGED);
    // A windowed control tells its children. Each child that follows its parent repeats this step,
    // so a color passes down the whole tree.
    if (auto* w = dynamic_cast<TWinControl*>(this))
        w->NotifyControls(CM_PARENTCOLORCHANGED);
    Invalidate();
}

void TControl::SetParentFont(bool v) {
    if (v == parentFont_)
        return;
    parentFont_ = v;
    if (v && parent_)
        Perform(CM_PARENTFONTCHANGED);
}

void TControl::FontChanged() {
    // A font change made by the user ends ParentFont. A change copied from the parent in WndProc
    // sets fontFromParent_ first, so the flag stays on.
    if (!fontFromParent_)
        parentFont_ = false;
    Perform(CM_FONTCHANGED);
    if (auto* w = dynamic_cast<TWinControl*>(this))
        w->NotifyControls(CM_PARENTFONTCHANGED);
    Invalidate();
}

void TControl::SetBiDiMode(TBiDiMode mode) {
    // Unlike SetColor, this clears the Parent flag even when the mode is unchanged.
    parentBiDiMode_ = false;
    if (mode == biDiMode_)
        return;
    biDiMode_ = mode;
    BiDiModeChanged();
}

void TControl::SetParentBiDiMode(bool v) {
    if (v == parentBiDiMode_)
        return;
    parentBiDiMode_ = v;
    if (v && parent_)
        Perform(CM_PARENTBIDIMODECHANGED);
}

void TControl::BiDiModeChanged() {
    Perform(CM_BIDIMODECHANGED);
    if (auto* w = dynamic_cast<TWinControl*>(this))
        w->NotifyControls(CM_PARENTBIDIMODECHANGED);
    Invalidate();
}

void TControl::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // SetPopupMenu asked the menu for this notice; the pointer is cleared when the menu goes.
    if (operation == opRemove && component && component == popupMenu_)
        popupMenu_ = nullptr;
}

TCanvas& TControl::Canvas() {
    QImage& image = Surface();
    // Drawing outside a paint shows at the next turn of the event loop.
    if (!inPaint_)
        Present();
    // The canvas is made once and pointed again at the image whenever Surface has replaced or
    // resized it.
    if (!canvas_)
        canvas_ = std::make_unique<TCanvas>(&image);
    else if (canvas_->Image() != &image || canvas_->Width() != image.width() ||
             canvas_->Height() != image.height())
        canvas_->SetImage(&image);
    return *canvas_;
}

TControl::~TControl() {
    // The control is forgotten by ForgetControl, unlinked from its menu and taken out of its
    // parent before the TComponent destructor runs.
    korvan::forms::ForgetControl(this);
    if (popupMenu_)
        popupMenu_->RemoveFreeNotification(this);
    if (parent_)
        parent_->RemoveControl(this);
}

TComponent* TControl::GetParentComponent() const {
    return parent_;
}

void TControl::SetParentComponent(TComponent* parent) {
    // Only a windowed parent is taken; any other component leaves the parent unchanged.
    if (auto* w = dynamic_cast<TWinControl*>(parent))
        SetParent(w);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_)
        return;
    if (parent == this)
        throw EInvalidOperation("A control cannot have itself as its parent");
    // RemoveControl and InsertControl do the move; a null parent only detaches.
    if (parent_)
        parent_->RemoveControl(this);
    if (parent)
        parent->InsertControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Negative sizes become 0 before the comparison, so SetBounds(l, t, -5, h) on a control that
    // is already 0 wide changes nothing.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    const bool resized = width != width_ || height != height_;
    // A control without a window is drawn by its parent, so the parent redraws before the move to
    // clear the old place.
    if (parent_ && !IsWindowed() && Visible())
        parent_->Invalidate(); // the old place
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // A move made by the aligner keeps the anchor reference, which stays at the last bounds set
    // outside alignment.
    if (!inAlign_)
        UpdateAnchorRules();
    UpdateWindowBounds();
    BoundsChanged();
    // Resize and a full repaint happen only when the size changed; a pure move skips them.
    if (resized) {
        needsPaint_ = true;
        Resize();
    }
    Invalidate();
    // Realigns the parent unless this call is itself part of an alignment. An unaligned control
    // triggers it only while the parent's alignment is enabled.
    if (parent_ && !inAlign_ && Visible() && (align_ != alNone || !parent_->AlignDisabled()))
        RequestAlign();
}

void TControl::SetAlignedBounds(int left, int top, int width, int height) {
    // inAlign_ is restored on exceptions too. A flag stuck at true would stop every later anchor
    // update and realign in SetBounds.
    inAlign_ = true;
    try {
        SetBounds(left, top, width, height);
    } catch (...) {
        inAlign_ = false;
        throw;
    }
    inAlign_ = false;
}

void TControl::SetClientWidth(int v) {
    // Keeps the border: with Width 100 and ClientWidth 96, SetClientWidth(200) sets Width 204.
    SetWidth(v + (width_ - ClientWidth()));
}

void TControl::SetClientHeight(int v) {
    SetHeight(v + (height_ - ClientHeight()));
}

TPoint TControl::ClientToParent(TPoint p, const TWinControl* parent) const {
    // Adds this control's client origin, then climbs. Each step adds the control's Left/Top in its
    // parent and, unless that parent is the target, the parent's client origin. When parent is not
    // an ancestor, the result ends up relative to the topmost ancestor.
    const TControl* c = this;
    const TPoint origin = ClientOrigin();
    TPoint r = Point(p.X + origin.X, p.Y + origin.Y);
    while (c && c->parent_ && c != parent) {
        r = Point(r.X + c->left_, r.Y + c->top_);
        c = c->parent_;
        if (c == parent)
            return r;
        const TPoint o = c->ClientOrigin();
        r = Point(r.X + o.X, r.Y + o.Y);
    }
    return r;
}

TPoint TControl::ClientToScreen(TPoint p) const {
    // Up to the nearest window, then Qt maps to the screen.
    const TControl* c = this;
    TPoint r = p;
    // Each control without a window adds its client origin and Left/Top, and the nearest windowed
    // control's widget then maps the point. With no windowed control in the chain, the plain sum
    // is returned, not screen coordinates.
    while (c && !c->IsWindowed()) {
        const TPoint o = c->ClientOrigin();
        r = Point(r.X + o.X + c->left_, r.Y + o.Y + c->top_);
        c = c->parent_;
    }
    if (!c)
        return r;
    auto* w = const_cast<TWinControl*>(static_cast<const TWinControl*>(c));
    const TPoint o = c->ClientOrigin();
    return korvan::forms::ToTPoint(w->Widget()->mapToGlobal(QPoint(r.X + o.X, r.Y + o.Y)));
}

TPoint TControl::ScreenToClient(TPoint p) const {
    // The inverse of ClientToScreen: with the client origin at (300, 200) on screen, the point
    // (310, 215) gives (10, 15).
    const TPoint origin = ClientToScreen(Point(0, 0));
    return Point(p.X - origin.X, p.Y - origin.Y);
}

void TControl::SetAlign(TAlign align) {
    if (align == align_)
        return;
    const TAlign old = align_;
    align_ = align;
    // Any aligned value resets the anchors to DefaultAnchors; going back to alNone keeps the
    // current anchors.
    anchors_ = (align == alNone) ? anchors_ : DefaultAnchors;
    // Leaving alNone records the current bounds as the anchor reference.
    if (old == alNone && align != alNone)
        UpdateAnchorRules();
    RequestAlign();
}

void TControl::SetAnchors(TAnchors anchors) {
    if (anchors == anchors_)
        return;
    anchors_ = anchors;
    UpdateAnchorRules();
}

void TControl::UpdateAnchorRules() {
    // While loading, or without a parent, nothing is measured and the rules are marked unset.
    // Loaded calls this again once csLoading is cleared.
    if (HasState(csLoading) || !parent_) {
        anchorRulesSet_ = false;
        return;
    }
    // Stores the bounds together with the parent's adjusted client size they were measured
    // against.
    anchorBounds_ = BoundsRect();
    const TRect client = parent_->AdjustClientRect(parent_->ClientRect());
    anchorParentSize_ = TSize{client.Width(), client.Height()};
    anchorRulesSet_ = true;
}

void TControl::RequestAlign() {
    if (parent_)
        parent_->Realign();
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    VisibleChanged();
    if (parent_) {
        // A control without a window shows through its parent, which must redraw. In either case
        // the parent realigns.
        if (!IsWindowed())
            parent_->Invalidate();
        RequestAlign();
    }
}

bool TControl::Showing() const {
    if (!visible_)
        return false;
    // Requires Visible on every level up the chain; in this base, a control without a parent is
    // not showing.
    return parent_ ? parent_->Showing() : false;
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    EnabledChanged();
}

bool TControl::InputEnabled() const {
    // False if this control or any of its ancestors is disabled.
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->enabled_)
            return false;
    return true;
}

void TControl::EnabledChanged() {
    Perform(CM_ENABLEDCHANGED);
    Invalidate();
}

void TControl::VisibleChanged() {
    Perform(CM_VISIBLECHANGED, visible_ ? 1 : 0);
}

void TControl::SetText(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    TextChanged();
}

void TControl::TextChanged() {
    Perform(CM_TEXTCHANGED);
    Invalidate();
}

void TControl::SetShowHint(bool v) {
    // Setting ShowHint directly always ends following the parent, even when the value is
    // unchanged. Only a windowed control passes the change on.
    parentShowHint_ = false;
    if (v == showHint_)
        return;
    showHint_ = v;
    if (auto* w = dynamic_cast<TWinControl*>(this))
        w->NotifyControls(CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool v) {
    // There is no early return, so setting true again adopts the parent's value again.
    parentShowHint_ = v;
    if (v && parent_)
        Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetCursor(TCursor cursor) {
    if (cursor == cursor_)
        return;
    cursor_ = cursor;
    Perform(CM_CURSORCHANGED);
    korvan::forms::UpdateCursor(this);
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    // Unlinks the old menu before linking the new one. When the menu shares this control's owner,
    // FreeNotification makes no link; the owner's removal notice then reaches Notification and
    // clears popupMenu_.
    if (popupMenu_)
        popupMenu_->RemoveFreeNotification(this);
    popupMenu_ = menu;
    if (menu)
        menu->FreeNotification(this);
}

void TControl::BringToFront() {
    TWinControl* p = parent_;
    if (!p)
        return;
    // Windowed and non-windowed children sit in separate lists, and the end of a list is the
    // front, so each kind moves only within its own order.
    auto& list = IsWindowed() ? p->winControls_ : p->controls_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end())
        return;
    list.erase(it);
    list.push_back(this);
    if (IsWindowed())
        static_cast<TWinControl*>(this)->Widget()->raise();
    p->Invalidate();
}

void TControl::SendToBack() {
    if (!parent_)
        return;
    TWinControl* p = parent_;
    auto& list = IsWindowed() ? p->winControls_ : p->controls_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end())
        return;
    list.erase(it);
    list.insert(list.begin(), this);
    if (IsWindowed())
        static_cast<TWinControl*>(this)->Widget()->lower();
    p->Invalidate();
    // Unlike BringToFront, this also realigns the parent.
    p->Realign();
}

void TControl::Invalidate() {
    needsPaint_ = true;
    // A control without a window, or a transparent one, is drawn with its parent's picture, so the
    // parent must redraw as well.
    if (parent_ && (!IsWindowed() || IsTransparent()))
        parent_->Invalidate();
}

// rect is in this control's coordinates and is shifted by Left/Top into the parent's: (0, 0, 10,
// 10) on a control at (50, 20) becomes (50, 20, 60, 30).
void TControl::InvalidateRect(const TRect& rect) {
    needsPaint_ = true;
    // A control without a window shows through its parent's window.
    if (parent_)
        parent_->InvalidateRect(rect.Offset(left_, top_));
}

void TControl::Repaint() {
    // Marks this control dirty and has the parent repaint; Update below only passes the call to
    // the parent.
    Invalidate();
    if (parent_)
        parent_->Repaint();
}

void TControl::Update() {
    if (parent_)
        parent_->Update();
}

QImage& TControl::Surface() {
    // The size is at least 1 by 1, so a 0 by 30 control still gets a 1 by 30 image.
    const QSize size(std::max(width_, 1), std::max(height_, 1));
    if (surface_->size() != size) {
        // A size that PictureSizeAllowed refuses leaves a null image, and PaintSurface then skips
        // the paint.
        if (korvan::forms::PictureSizeAllowed(size.width(), size.height())) {
            // The memory of the last size serves the new one where it can.
            korvan::gfx::ReshapeImage(*surface_, size, QImage::Format_RGB32);
            surface_->fill(Qt::white);
        } else {
            *surface_ = QImage();
        }
        needsPaint_ = true;
        // The canvas is pointed at the image again so that it sees the new size.
        if (canvas_)
            canvas_->SetImage(surface_.get());
    }
    return *surface_;
}

bool TControl::HasSurface() const {
    return !surface_->isNull();
}

bool TControl::SurfaceFits() const {
    return surface_->size() == QSize(std::max(width_, 1), std::max(height_, 1));
}

// Frees the pixels. The next Surface call reallocates, since a null image never matches the size
// of at least 1 by 1.
void TControl::ReleaseSurface() {
    *surface_ = QImage();
}

void TControl::Present() {
    // A windowed control recomposes and schedules a repaint of its widget. One without a window
    // tells its parent which rectangle, in the parent's coordinates, now shows a new picture.
    if (IsWindowed()) {
        auto* window = static_cast<TWinControl*>(this);
        window->CompositeChanged();
        window->Widget()->update();
    } else if (parent_)
        parent_->ChildPresented({left_, top_, left_ + width_, top_ + height_});
}

void TControl::PaintSurface() {
    QImage& image = Surface();
    // A picture too large to allocate cannot show anything: its paint
    // would still walk every ring and line of its size.
    if (image.isNull()) {
        needsPaint_ = false;
        return;
    }
    // A transparent control starts from its parent's picture under it and paints over that.
    if (IsTransparent())
        korvan::forms::DrawParentImage(this, image);
    // needsPaint_ is cleared before Paint, so an Invalidate made during Paint leaves it set for
    // another round. inPaint_ keeps Canvas from presenting in mid-paint and is reset if Paint
    // throws.
    needsPaint_ = false;
    inPaint_ = true;
    try {
        Paint();
    } catch (...) {
        inPaint_ = false;
        throw;
    }
    inPaint_ = false;
}

bool TControl::MouseCapture() const {
    return korvan::forms::Mouse().capture == this;
}

void TControl::SetMouseCapture(bool capture) {
    // A release takes effect only for the control holding the capture, so one control cannot end
    // another's capture.
    if (capture)
        korvan::forms::SetCaptureControl(this);
    else if (MouseCapture())
        korvan::forms::SetCaptureControl(nullptr);
}

void TControl::MouseCaptureChanged(TControl* /*capturedBy*/) {}

// Runs WndProc synchronously and returns whatever Result the handlers left in the message.
std::intptr_t TControl::Perform(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
    TMessage m;
    m.Msg = msg;
    m.WParam = wParam;
    m.LParam = lParam;
    WndProc(m);
    return m.Result;
}

void TControl::WndProc(TMessage& message) {
    switch (message.Msg) {
    case CM_MOUSEENTER:
        // The events fire only for messages with LParam 0.
        if (message.LParam == 0 && OnMouseEnter)
            OnMouseEnter(this);
        break;
    case CM_MOUSELEAVE:
        if (message.LParam == 0 && OnMouseLeave)
            OnMouseLeave(this);
        break;
    case CM_PARENTSHOWHINTCHANGED:
        // Children that follow their parent's ShowHint pass it on.
        if (parentShowHint_ && parent_ && showHint_ != parent_->ShowHint()) {
            showHint_ = parent_->ShowHint();
            if (auto* w = dynamic_cast<TWinControl*>(this))
                w->NotifyControls(CM_PARENTSHOWHINTCHANGED);
        }
        break;
    case CM_PARENTCOLORCHANGED:
        // There is no equality test here, so ColorChanged always reruns and carries the color on
        // down the tree.
        if (parentColor_ && parent_) {
            color_ = parent_->Color();
            ColorChanged();
        }
        break;
    case CM_PARENTBIDIMODECHANGED:
        if (parentBiDiMode_ && parent_ && biDiMode_ != parent_->BiDiMode()) {
            biDiMode_ = parent_->BiDiMode();
            BiDiModeChanged();
        }
        break;
    case CM_PARENTFONTCHANGED:
        // Assign triggers the font's OnChange and with it FontChanged. fontFromParent_ keeps that
        // from clearing parentFont_, and it is reset even if Assign throws.
        if (parentFont_ && parent_ && !font_.SameAs(parent_->Font())) {
            fontFromParent_ = true;
            try {
                font_.Assign(parent_->Font());
            } catch (...) {
                fontFromParent_ = false;
                throw;
            }
            fontFromParent_ = false;
        }
        break;
    default:
        break;
    }
}

void TControl::Click() {
    if (OnClick)
        OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick)
        OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseEnter() {
    Perform(CM_MOUSEENTER);
}

void TControl::MouseLeave() {
    Perform(CM_MOUSELEAVE);
}

bool TControl::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
    // A handler that sets handled skips the notch steps below.
    bool handled = false;
    if (OnMouseWheel)
        OnMouseWheel(this, shift, wheelDelta, mousePos.X, mousePos.Y, handled);
    if (handled)
        return true;
    // Deltas accumulate across calls, and each full 120 fires one step while the rest carries
    // over. From 0, a delta of 250 fires up twice and leaves 10; -250 fires down twice and leaves
    // -10. Only the last step's handled is returned, and false when no full notch was reached.
    wheelAccumulator_ += wheelDelta;
    while (std::abs(wheelAccumulator_) >= kWheelDelta) {
        const bool down = wheelAccumulator_ < 0;
        wheelAccumulator_ = std::abs(wheelAccumulator_) - kWheelDelta;
        if (down) {
            wheelAccumulator_ = -wheelAccumulator_;
            handled = DoMouseWheelDown(shift, mousePos);
        } else {
            handled = DoMouseWheelUp(shift, mousePos);
        }
    }
    return handled;
}

bool TControl::DoMouseWheelDown(TShiftState shift, TPoint mousePos) {
    bool handled = false;
    if (OnMouseWheelDown)
        OnMouseWheelDown(this, shift, mousePos.X, mousePos.Y, handled);
    return handled;
}

bool TControl::DoMouseWheelUp(TShiftState shift, TPoint mousePos) {
    bool handled = false;
    if (OnMouseWheelUp)
        OnMouseWheelUp(this, shift, mousePos.X, mousePos.Y, handled);
    return handled;
}

bool TControl::HitTest(int x, int y) const {
    // Half-open in local coordinates: a 10 by 10 control hits for 0 to 9 on each axis.
    return x >= 0 && y >= 0 && x < width_ && y < height_;
}

TCustomForm* TControl::GetParentForm() const {
    // The topmost ancestor as a form, or null when it is not one; a form without a parent returns
    // itself.
    const TControl* c = this;
    while (c->parent_)
        c = c->parent_;
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

void TControl::Resize() {
    if (OnResize)
        OnResize(this);
}

void TControl::Loaded() {
    // The base runs first so that csLoading is clear; otherwise UpdateAnchorRules would mark the
    // rules unset again.
    TComponent::Loaded();
    UpdateAnchorRules();
    needsPaint_ = true;
    RequestAlign();
}

const TClassInfo& TGraphicControl::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TGraphicControl>("TGraphicControl", &TControl::StaticClassInfo()).Build();
    return info;
}

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}

namespace korvan::forms {

void DrawParentImage(TControl* control, QImage& dest) {
    TWinControl* parent = control->Parent();
    if (!parent) {
        dest.fill(Qt::white);
        return;
    }
    // The parent's own picture with its non-windowed children below the
    // control, as the screen shows it: the part under the control, drawn
    // as the parent's window draws it.
    const TPoint origin = parent->ClientOrigin();
    // The control's area in the parent window's coordinates. Translating by its top-left makes the
    // parent draw that area at (0, 0) of dest.
    const QRect under(QPoint(origin.X + control->Left(), origin.Y + control->Top()), dest.size());
    QPainter p(&dest);
    p.translate(-under.topLeft());
    parent->PaintWindow(p, under);
}

bool PictureSizeAllowed(int width, int height) {
    // Each side may be up to 32767, and the total at most 1 << 26 = 67,108,864 pixels: 8192 by
    // 8192 passes exactly, 8193 by 8192 does not. The product is taken in 64 bits, so large sides
    // cannot overflow int.
    constexpr int MaxSide = 32767;
    constexpr std::int64_t MaxPixels = std::int64_t(1) << 26;
    return width <= MaxSide && height <= MaxSide && std::int64_t(width) * height <= MaxPixels;
}

void DrawParentImage(TControl* control, TCanvas& canvas, TPoint at) {
    // Draws nothing when the canvas has no image or the control is too large. Otherwise the
    // parent's picture under the control is made in a scratch image of at least 1 by 1 and drawn
    // at the point at.
    if (!canvas.HasImage() || !PictureSizeAllowed(control->Width(), control->Height()))
        return;
    QImage under(std::max(control->Width(), 1), std::max(control->Height(), 1), QImage::Format_RGB32);
    DrawParentImage(control, under);
    QPainter p(canvas.Image());
    p.drawImage(QPoint(at.X, at.Y), under);
}

} // namespace korvan::forms
