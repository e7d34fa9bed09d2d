// Rounded panel, its image buttons and the rounded edit.

#include "controls/gdip/CurvyControls.h"

#include "controls/gdip/GDIPColors.h"
#include "controls/gdip/GDIPFill.h"
#include "platform/forms/HintWindow.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Messages.h"

#include <QLineEdit>
#include <QPalette>
#include <algorithm>

using korvan::forms::ClassBuilder;

namespace {
// Value names for TCurvyEdit's Alignment property, kept as a named list rather than inlined in the
// builder call.
const std::vector<std::string> kAlignmentNames{"taLeftJustify", "taRightJustify", "taCenter"};
} // namespace

// ---------------------------------------------------------------- panel

const TClassInfo& TCurvyPanel::StaticClassInfo() {
    using T = TCurvyPanel;
    // Built once, on the first call, as a function-local static. It registers Rounding and
    // BorderColor with defaults 8 and clGray, the same values as the member initialisers.
    // ShadowColor is not registered here.
    static const TClassInfo info = ClassBuilder<T>("TCurvyPanel", &TCustomControl::StaticClassInfo())
                                       .Creator()
                                       .Property("Rounding", &T::Rounding, &T::SetRounding)
                                       .Default(8)
                                       .Property("BorderColor", &T::BorderColor, &T::SetBorderColor)
                                       .TypeName("TColor")
                                       .Default(clGray)
                                       .Build();
    return info;
}

TCurvyPanel::TCurvyPanel(TComponent* owner) : TCustomControl(owner) {
    // Not opaque: the parent shows around the rounded corners.
    controlStyle_ |= csAcceptsControls;
    // Starting size only; TCurvyEdit's constructor later forces its own height of 24.
    SetBounds(0, 0, 200, 100);
    SetColor(clWindow);
}

// An equal value returns early, so setting the same rounding costs no repaint; otherwise
// Invalidate queues a repaint instead of painting now.
void TCurvyPanel::SetRounding(int value) {
    if (value == rounding_)
        return;
    rounding_ = value;
    Invalidate();
}

void TCurvyPanel::SetBorderColor(TColor value) {
    if (value == borderColor_)
        return;
    borderColor_ = value;
    Invalidate();
}

// Unlike the other setters this invalidates even for an unchanged colour. clNone turns the top
// line off in Paint.
void TCurvyPanel::SetShadowColor(TColor value) {
    shadowColor_ = value;
    Invalidate();
}

// Repaint paints at once, where the property setters only Invalidate.
void TCurvyPanel::ColorChanged() {
    TCustomControl::ColorChanged();
    Repaint();
}

void TCurvyPanel::Paint() {
    // One flat colour: every body colour of the fill is the panel's.
    TGDIPFill fill;
    fill.SetBorderColor(borderColor_);
    fill.SetRounding(rounding_);
    fill.SetRoundingType(rtBoth);
    // ColorToRGB turns the control colour, which may be a system colour such as the default
    // clWindow, into a plain RGB value for the fill.
    const TColor colour = ColorToRGB(Color());
    fill.SetColor(colour);
    fill.SetColorTo(colour);
    fill.SetColorMirror(colour);
    fill.SetColorMirrorTo(colour);
    Gdiplus::Graphics g(Canvas());
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    const int w = Width(), h = Height();
    // The body spans from indentLeft_ to w - indentRight_ - 1, leaving the outer item groups
    // uncovered. For example, w=200 with indents 20 and 10 gives x=20 and width 169, so the body
    // ends at 189. The -1 on width and height puts the right and bottom edges on the last pixel
    // rather than one past it.
    fill.Fill(&g, {float(indentLeft_), 0, float(w - indentRight_ - indentLeft_ - 1), float(h - 1)});
    // Draws a fully opaque line one pixel below the top, from where the left corner ends to where
    // the right corner begins. A quarter arc (start -90, sweep 90) then bends down into the right
    // corner. With rounding 8, no indents and w=200, the line runs from x=8 to x=192 and the arc
    // box is 8x8 at (189,1).
    if (shadowColor_ != clNone) {
        const Gdiplus::Pen pen(Gdiplus::Color(MakeARGBFromColor(255, shadowColor_)), 1.0f);
        g.DrawLine(pen, float(rounding_ + indentLeft_), 1, float(w - rounding_ - indentRight_), 1);
        g.DrawArc(pen, {float(w - rounding_ - indentRight_ - 3), 1, float(rounding_), float(rounding_)}, -90,
                  90);
    }
}

// ---------------------------------------------------------------- items

const TClassInfo& TCurvyControl::StaticClassInfo() {
    using T = TCurvyControl;
    // The three image indices default to -1, meaning no list image. The Position names are listed
    // in the same order as TControlPosition in the header.
    static const TClassInfo info =
        ClassBuilder<T>("TCurvyControl", &TCollectionItem::StaticClassInfo())
            .Creator()
            .Property("ImageIndex", &T::ImageIndex, &T::SetImageIndex)
            .Default(-1)
            .Property("ImageIndexHover", &T::ImageIndexHover, &T::SetImageIndexHover)
            .Default(-1)
            .Property("ImageIndexDown", &T::ImageIndexDown, &T::SetImageIndexDown)
            .Default(-1)
            .Property("Picture", &T::Picture, &T::SetPicture)
            .Property("PictureHover", &T::PictureHover, &T::SetPictureHover)
            .Property("PictureDown", &T::PictureDown, &T::SetPictureDown)
            .Property("Hint", &T::Hint, &T::SetHint)
            .Property("DropDown", &T::DropDown, &T::SetDropDown)
            .Default(false)
            .Property("PopupMenu", &T::PopupMenu, &T::SetPopupMenu)
            .Enum("Position", &T::Position, &T::SetPosition,
                  {"cpLeftInControl", "cpRightInControl", "cpLeft", "cpRight"}, "TControlPosition")
            .Default(cpRightInControl)
            .Build();
    return info;
}

TCurvyControl::TCurvyControl(TCollection* collection)
    : TCollectionItem(nullptr), picture_(std::make_unique<TAdvGDIPPicture>()),
      pictureHover_(std::make_unique<TAdvGDIPPicture>()), pictureDown_(std::make_unique<TAdvGDIPPicture>()) {
    // Any change to any of the three pictures, such as loading an image, calls Notify, so the
    // owning panel relays out.
    for (TAdvGDIPPicture* p : {picture_.get(), pictureHover_.get(), pictureDown_.get()})
        p->OnChange = [this] { Notify(); };
    // The item joins its collection only now, after its three pictures exist. ItemSize and
    // DrawItem dereference them for every item in the collection.
    SetCollection(collection);
}

// Unhooks the pictures first, so a change they report while they are destroyed cannot call back
// into this item.
TCurvyControl::~TCurvyControl() {
    for (TAdvGDIPPicture* p : {picture_.get(), pictureHover_.get(), pictureDown_.get()})
        p->OnChange = nullptr;
}

// The empty BeginUpdate/EndUpdate pair relies on ending the update reporting the change through
// Update. TCurvyControls::Update passes that on to OnChange, which is the panel's Relayout. An
// item with no collection does nothing.
void TCurvyControl::Notify() {
    if (TCollection* c = Collection()) {
        c->BeginUpdate();
        c->EndUpdate();
    }
}

// The pictures, the popup menu and the hover/down state are not copied. Notify runs once after all
// the fields are set.
void TCurvyControl::Assign(TPersistent* source) {
    auto* other = dynamic_cast<TCurvyControl*>(source);
    if (!other)
        return;
    hint_ = other->hint_;
    imageIndex_ = other->imageIndex_;
    imageIndexDown_ = other->imageIndexDown_;
    imageIndexHover_ = other->imageIndexHover_;
    position_ = other->position_;
    dropDown_ = other->dropDown_;
    Notify();
}

// Only the normal index notifies. The hover and down index setters in the header store silently,
// since ItemSize takes its size from the list or the picture, not from an index.
void TCurvyControl::SetImageIndex(int value) {
    imageIndex_ = value;
    Notify();
}

// A drop-down item is 5 px wider in ItemSize, so its group widths have to be summed again.
void TCurvyControl::SetDropDown(bool value) {
    dropDown_ = value;
    Notify();
}

// Stores without Notify, because the menu does not affect layout. The panel that owns the
// collection asks to hear when the menu is freed, and its Notification then clears this pointer.
// An item outside a collection, or whose collection owner is not a TComponent, registers nothing.
void TCurvyControl::SetPopupMenu(TPopupMenu* value) {
    popupMenu_ = value;
    // The panel hears of the menu's end and makes the item forget it.
    if (value)
        if (auto* panel = dynamic_cast<TComponent*>(Collection() ? Collection()->GetOwner() : nullptr))
            value->FreeNotification(panel);
}

// The position decides which of the four group widths Relayout adds this item's width to.
void TCurvyControl::SetPosition(TControlPosition value) {
    position_ = value;
    Notify();
}

// Registers no properties of its own; the items are reached through the panel's Controls property.
const TClassInfo& TCurvyControls::StaticClassInfo() {
    static const TClassInfo info =
        ClassBuilder<TCurvyControls>("TCurvyControls", &TOwnedCollection::StaticClassInfo()).Build();
    return info;
}

// The owner is the panel, and every item the collection creates is a TCurvyControl.
TCurvyControls::TCurvyControls(TPersistent* owner) : TOwnedCollection(owner, ItemClass<TCurvyControl>()) {}

// Runs the base handling first, then fires OnChange, which the panel sets to its Relayout.
void TCurvyControls::Update(TCollectionItem* item) {
    TOwnedCollection::Update(item);
    if (OnChange)
        OnChange();
}

// ---------------------------------------------------------------- control panel

const TClassInfo& TCurvyControlPanel::StaticClassInfo() {
    using T = TCurvyControlPanel;
    // Version is marked not stored, so it is shown as a property but never written out.
    static const TClassInfo info = ClassBuilder<T>("TCurvyControlPanel", &TCurvyPanel::StaticClassInfo())
                                       .Creator()
                                       .Property("Controls", &T::Controls, &T::SetControls)
                                       .Property("Images", &T::Images, &T::SetImages)
                                       .Property("Version", &T::Version, &T::SetVersion)
                                       .Stored(false)
                                       .Build();
    return info;
}

TCurvyControlPanel::TCurvyControlPanel(TComponent* owner)
    : TCurvyPanel(owner), controls_(std::make_unique<TCurvyControls>(this)) {
    // The hook is installed once controls_ exists; from then on every change reported by the
    // collection relays out the panel.
    controls_->OnChange = [this] { Relayout(); };
}

TCurvyControlPanel::~TCurvyControlPanel() {
    // Members are destroyed after this body. Clearing the hook here means nothing the collection
    // reports while it is destroyed reaches Relayout on a panel that is going away.
    controls_->OnChange = nullptr;
}

// Stops listening to the old list only when it is being replaced, then listens to the new one. The
// list's image size is cached in the collection, where ItemSize reads it, and is 0x0 when there is
// no list.
void TCurvyControlPanel::SetImages(TCustomImageList* value) {
    if (images_ && images_ != value)
        images_->RemoveFreeNotification(this);
    images_ = value;
    if (value)
        value->FreeNotification(this);
    controls_->ImageListImageWidth = value ? value->Width() : 0;
    controls_->ImageListImageHeight = value ? value->Height() : 0;
    Relayout();
}

// The width is the image width plus a 2 px gap plus 5 px for a drop-down arrow, and the height is
// the image height. A non-empty Picture takes priority over the image list. For example, a 16x16
// list and a drop-down item give 23x16. GetImageSizes refreshes the picture's size before it is
// read.
TSize TCurvyControlPanel::ItemSize(const TCurvyControl& item) const {
    const int extra = item.DropDown() ? 5 : 0;
    if (!item.Picture()->Empty()) {
        item.Picture()->GetImageSizes();
        return {item.Picture()->Width() + 2 + extra, item.Picture()->Height()};
    }
    return {controls_->ImageListImageWidth + 2 + extra, controls_->ImageListImageHeight};
}

// The four group widths are rebuilt from zero on each call. RightControlSize starts at 2, which
// keeps the last right-in-control item 2 px clear of the right rounding. For example, two such 18
// px items give 38.
void TCurvyControlPanel::Relayout() {
    TCurvyControls& c = *controls_;
    c.LeftSize = c.RightSize = c.LeftControlSize = 0;
    c.RightControlSize = 2;
    for (int i = 0; i < c.Count(); ++i) {
        const TCurvyControl& item = *c.Items(i);
        const int w = ItemSize(item).cx;
        switch (item.Position()) {
        case cpLeftInControl:
            c.LeftControlSize += w;
            break;
        case cpRightInControl:
            c.RightControlSize += w;
            break;
        case cpLeft:
            c.LeftSize += w;
            break;
        case cpRight:
            c.RightSize += w;
            break;
        }
    }
    // The outer groups become the body's indents, so the rounded body is drawn between them. The
    // in-control groups lie inside the body and only narrow the inner control laid out next.
    SetIndents(c.LeftSize, c.RightSize);
    LayoutInnerControl();
    Invalidate();
}

// x is the start of the item's group plus the widths of the earlier items in that same group, and
// y centres the item vertically. With rounding 8 (r=4), LeftSize 20 and one earlier 18 px
// left-in-control item, x=20+4+18=42. With height 24 and cy 16, y=4.
TRect TCurvyControlPanel::ItemRect(int index) const {
    const TCurvyControls& c = *controls_;
    const int r = Rounding() / 2;
    const TCurvyControl& target = *c.Items(index);
    int x = 0;
    switch (target.Position()) {
    case cpLeft:
        x = 0;
        break;
    case cpLeftInControl:
        x = c.LeftSize + r;
        break;
    case cpRightInControl:
        // The right-in-control group ends r px before the right outer group. For example, Width
        // 100, RightSize 0, RightControlSize 20 and r 4 give x=76.
        x = Width() - c.RightSize - c.RightControlSize - r;
        break;
    case cpRight:
        x = Width() - c.RightSize + 2;
        break;
    }
    for (int i = 0; i < index; ++i)
        if (c.Items(i)->Position() == target.Position())
            x += ItemSize(*c.Items(i)).cx;
    const TSize size = ItemSize(target);
    const int y = (Height() - size.cy) / 2;
    return Bounds(x, y, size.cx, size.cy);
}

// Only x is tested, so any height within an item's column hits. The bounds are strict, so a point
// exactly on an item's left or right edge misses. A later match overwrites an earlier one.
int TCurvyControlPanel::ItemAt(int x) const {
    int hit = -1;
    for (int i = 0; i < controls_->Count(); ++i) {
        const TRect r = ItemRect(i);
        if (r.Left < x && x < r.Right)
            hit = i;
    }
    return hit;
}

// For the list path, the state's index replaces ImageIndex only when it is non-negative. An index
// outside the list draws nothing, but w still takes the list width, so the arrow keeps its place.
void TCurvyControlPanel::DrawItem(Gdiplus::Graphics& g, const TCurvyControl& item, const TRect& r) {
    int w = 0;
    if (item.Picture()->Empty()) {
        int index = item.ImageIndex();
        if (item.State() == csHover && item.ImageIndexHover() >= 0)
            index = item.ImageIndexHover();
        if (item.State() == csDown && item.ImageIndexDown() >= 0)
            index = item.ImageIndexDown();
        if (images_) {
            w = images_->Width();
            if (index >= 0 && index < images_->Count())
                g.DrawImage(Gdiplus::Image(images_->Image(index)), float(r.Left), float(r.Top));
        }
    } else {
        // Hover and down pictures are used only when they are non-empty. The arrow is placed after
        // the normal picture's width, whichever picture is drawn.
        TAdvGDIPPicture* picture = item.Picture();
        if (item.State() == csHover && !item.PictureHover()->Empty())
            picture = item.PictureHover();
        if (item.State() == csDown && !item.PictureDown()->Empty())
            picture = item.PictureDown();
        picture->GetImageSizes();
        picture->GDIPDraw(g, Bounds(r.Left, r.Top, picture->Width(), picture->Height()));
        w = item.Picture()->Width();
    }
    // The 6x4 triangle sits right after the image, from y+5 to y+9. It fits in the 2 px gap and
    // the 5 px drop-down extra that ItemSize adds.
    if (item.DropDown()) {
        const Gdiplus::SolidBrush black(Gdiplus::Color(255, 0, 0, 0));
        const float x = float(r.Left), y = float(r.Top);
        g.FillPolygon(black, {{x + float(w), y + 5}, {x + float(w) + 6, y + 5}, {x + float(w) + 3, y + 9}});
    }
}

void TCurvyControlPanel::Paint() {
    // The body is painted first and the items over it. With no items, no second Graphics object is
    // made.
    TCurvyPanel::Paint();
    if (controls_->Count() == 0)
        return;
    Gdiplus::Graphics g(Canvas());
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    for (int i = 0; i < controls_->Count(); ++i)
        DrawItem(g, *controls_->Items(i), ItemRect(i));
}

void TCurvyControlPanel::Notification(TComponent* component, TOperation operation) {
    TCurvyPanel::Notification(component, operation);
    // Only removals of a real component matter here. Clearing the images through SetImages also
    // zeroes the cached size and relays out.
    if (operation != opRemove || !component)
        return;
    if (component == images_)
        SetImages(nullptr);
    // While the panel is itself being destroyed, its items are not touched.
    if (!HasState(csDestroying))
        for (int i = 0; i < controls_->Count(); ++i)
            if (controls_->Items(i)->PopupMenu() == component)
                controls_->Items(i)->SetPopupMenu(nullptr);
}

void TCurvyControlPanel::WndProc(TMessage& message) {
    TCurvyPanel::WndProc(message);
    // The base handler runs first, so info already holds the panel's hint; LParam carries a
    // THintInfo. An item with an empty hint leaves the panel's hint in place.
    if (message.Msg != CM_HINTSHOW || !message.LParam)
        return;
    auto& info = *reinterpret_cast<THintInfo*>(message.LParam);
    const int hit = ItemAt(info.CursorPos.X);
    if (hit >= 0 && !controls_->Items(hit)->Hint().empty())
        info.HintStr = controls_->Items(hit)->Hint();
}

// Virtual so a subclass can react first; then OnControlClick gets the panel as sender and the
// item's index.
void TCurvyControlPanel::DoControlClick(int index) {
    if (OnControlClick)
        OnControlClick(this, index);
}

// Reacts to any mouse button. The item under the pointer is marked down and repainted. A drop-down
// item with a menu opens it at the item's left edge, 3 px above the panel's bottom, converted to
// screen coordinates.
void TCurvyControlPanel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TCurvyPanel::MouseDown(button, shift, x, y);
    const int hit = ItemAt(x);
    if (hit < 0)
        return;
    TCurvyControl& item = *controls_->Items(hit);
    item.SetState(csDown);
    Invalidate();
    if (item.DropDown() && item.PopupMenu()) {
        const TPoint at = ClientToScreen(Point(ItemRect(hit).Left, Height() - 3));
        item.PopupMenu()->Popup(at.X, at.Y);
    }
}

void TCurvyControlPanel::MouseMove(TShiftState shift, int x, int y) {
    TCurvyPanel::MouseMove(shift, x, y);
    // A pointer over no item returns at once, leaving hover states as they are; MouseLeave clears
    // them.
    const int hit = ItemAt(x);
    if (hit < 0)
        return;
    bool changed = false;
    for (int i = 0; i < controls_->Count(); ++i) {
        TCurvyControl& item = *controls_->Items(i);
        if (i != hit && item.State() == csHover) {
            item.SetState(csNormal);
            changed = true;
        }
    }
    TCurvyControl& item = *controls_->Items(hit);
    // Only a normal item becomes hover, so a pressed item stays drawn as down while the pointer
    // moves over it.
    if (item.State() == csNormal) {
        item.SetState(csHover);
        changed = true;
    }
    // Repaints only on a real change, not on every move.
    if (changed)
        Invalidate();
}

void TCurvyControlPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TCurvyPanel::MouseUp(button, shift, x, y);
    // The click goes to the item under the release point and fires before that item's state
    // returns to normal.
    const int hit = ItemAt(x);
    if (hit < 0)
        return;
    DoControlClick(hit);
    controls_->Items(hit)->SetState(csNormal);
    Invalidate();
}

// Clears hover from every item; down items keep their state.
void TCurvyControlPanel::MouseLeave() {
    TCurvyPanel::MouseLeave();
    bool changed = false;
    for (int i = 0; i < controls_->Count(); ++i) {
        TCurvyControl& item = *controls_->Items(i);
        if (item.State() == csHover) {
            item.SetState(csNormal);
            changed = true;
        }
    }
    if (changed)
        Invalidate();
}

// ---------------------------------------------------------------- rounded edit

TEmptyEdit::TEmptyEdit(TComponent* owner) : TEdit(owner) {
    // The cast is checked, so nothing changes if the widget is not a QLineEdit. Without its own
    // frame, the edit shows only the rounded panel's border.
    if (auto* edit = qobject_cast<QLineEdit*>(Widget())) {
        edit->setFrame(false);
        // The text shown while empty is grey.
        QPalette palette = edit->palette();
        palette.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
        edit->setPalette(palette);
    }
}

void TEmptyEdit::SetEmptyText(const std::string& value) {
    emptyText_ = value;
    // Re-shows the hint at once. Passing the current TextHint lets ShowTextHint pick between the
    // two texts.
    ShowTextHint(TextHint());
}

void TEmptyEdit::ShowTextHint(const std::string& text) {
    // For example, with no EmptyText and TextHint "Value", "Value" is shown; once EmptyText is
    // set, it wins.
    TEdit::ShowTextHint(emptyText_.empty() ? text : emptyText_);
}

const TClassInfo& TEmptyEdit::StaticClassInfo() {
    static const TClassInfo info = ClassBuilder<TEmptyEdit>("TEmptyEdit", &TEdit::StaticClassInfo()).Build();
    return info;
}

const TClassInfo& TCurvyEdit::StaticClassInfo() {
    using T = TCurvyEdit;
    // The Drag*, Enabled, PopupMenu, TabOrder and TabStop names are streamed through the Edit*
    // accessors, which act on the inner edit, not on the panel. BiDiMode is stored only when it is
    // not taken from the parent.
    static const TClassInfo info =
        ClassBuilder<T>("TCurvyEdit", &TCurvyControlPanel::StaticClassInfo())
            .Creator()
            .Property("Text", &T::Text, &T::SetText)
            .Enum("Alignment", &T::Alignment, &T::SetAlignment, kAlignmentNames, "TAlignment")
            .Default(taLeftJustify)
            .Property("AutoSelect", &T::AutoSelect, &T::SetAutoSelect)
            .Default(true)
            .Enum("BiDiMode", &T::BiDiMode, &T::SetBiDiMode, korvan::forms::kBiDiModeNames, "TBiDiMode")
            .StoredBy([](const T& e) { return !e.ParentBiDiMode(); })
            .Enum("CharCase", &T::CharCase, &T::SetCharCase, {"ecNormal", "ecUpperCase", "ecLowerCase"},
                  "TEditCharCase")
            .Default(ecNormal)
            .Property("DragCursor", &T::EditDragCursor, &T::SetEditDragCursor)
            .TypeName("TCursor")
            .Default(crDrag)
            .Enum("DragKind", &T::EditDragKind, &T::SetEditDragKind, korvan::forms::kDragKindNames,
                  "TDragKind")
            .Default(dkDrag)
            .Enum("DragMode", &T::EditDragMode, &T::SetEditDragMode, korvan::forms::kDragModeNames,
                  "TDragMode")
            .Default(dmManual)
            .Property("EmptyText", &T::EmptyText, &T::SetEmptyText)
            .Property("Enabled", &T::EditEnabled, &T::SetEditEnabled)
            .Default(true)
            .Property("HideSelection", &T::HideSelection, &T::SetHideSelection)
            .Default(true)
            .Enum("ImeMode", &T::ImeMode, &T::SetImeMode, korvan::forms::kImeModeNames, "TImeMode")
            .Default(imDontCare)
            .Property("ImeName", &T::ImeName, &T::SetImeName)
            .Property("MaxLength", &T::MaxLength, &T::SetMaxLength)
            .Default(0)
            .Property("NumbersOnly", &T::NumbersOnly, &T::SetNumbersOnly)
            .Default(false)
            .Property("OEMConvert", &T::OEMConvert, &T::SetOEMConvert)
            .Default(false)
            .Property("ParentBiDiMode", &T::ParentBiDiMode, &T::SetParentBiDiMode)
            .Default(true)
            .Property("PasswordChar", &T::PasswordChar, &T::SetPasswordChar)
            .Default(0)
            .Property("PopupMenu", &T::EditPopupMenu, &T::SetEditPopupMenu)
            .Property("ReadOnly", &T::ReadOnly, &T::SetReadOnly)
            .Default(false)
            .Property("TabOrder", &T::EditTabOrder, &T::SetEditTabOrder)
            .Property("TabStop", &T::EditTabStop, &T::SetEditTabStop)
            .Default(false)
            .Property("TextHint", &T::TextHint, &T::SetTextHint)
            .Build();
    return info;
}

// The inner edit is owned as a component of this edit. Inner and outer both start without a tab
// stop. The inner edit sits at y=5 with height 18, which fits inside the fixed height of 24.
TCurvyEdit::TCurvyEdit(TComponent* owner) : TCurvyControlPanel(owner), edit_(new TEmptyEdit(this)) {
    edit_->SetTabStop(false);
    edit_->SetParent(this);
    edit_->SetBounds(0, 5, 100, 18);
    SetTabStop(false);
    TCurvyControlPanel::SetBounds(Left(), Top(), 100, 24);
    // Every event of the inner edit reaches this edit's event, with this
    // edit as Sender, while this edit lives: the relays hold a token this
    // edit revokes first thing in its destructor, so a focus change or any
    // other event of the inner edit during teardown reaches nothing.
    const auto relay = [this](auto TCurvyEdit::*event) {
        // The pointer-to-member parameter is deduced per event, so one helper serves notify, key
        // and mouse events alike. The inner edit's sender is dropped and replaced by this edit;
        // the remaining arguments are passed on.
        return [this, event, alive = std::weak_ptr<const bool>(relaysAlive_)](TObject*, auto&&... args) {
            if (!alive.expired() && this->*event)
                (this->*event)(this, args...);
        };
    };
    edit_->OnChange = relay(&TCurvyEdit::OnChange);
    // Assigning through a TControl pointer, and naming TWinControl:: below, reaches the event
    // members declared on those base classes.
    TControl* inner = edit_;
    inner->OnClick = relay(&TCurvyEdit::OnClick);
    inner->OnDblClick = relay(&TCurvyEdit::OnDblClick);
    inner->OnMouseEnter = relay(&TCurvyEdit::OnMouseEnter);
    inner->OnMouseLeave = relay(&TCurvyEdit::OnMouseLeave);
    inner->OnMouseDown = relay(&TCurvyEdit::OnMouseDown);
    inner->OnMouseUp = relay(&TCurvyEdit::OnMouseUp);
    inner->OnMouseMove = relay(&TCurvyEdit::OnMouseMove);
    edit_->TWinControl::OnEnter = relay(&TCurvyEdit::OnEnter);
    edit_->TWinControl::OnExit = relay(&TCurvyEdit::OnExit);
    edit_->TWinControl::OnKeyDown = relay(&TCurvyEdit::OnKeyDown);
    edit_->TWinControl::OnKeyUp = relay(&TCurvyEdit::OnKeyUp);
    edit_->TWinControl::OnKeyPress = relay(&TCurvyEdit::OnKeyPress);
    // Colour and font are copied once here; ColorChanged and FontChanged copy only later changes.
    edit_->SetColor(Color());
    edit_->Font().Assign(Font());
    LayoutInnerControl();
}

TCurvyEdit::~TCurvyEdit() {
    relaysAlive_.reset();
}

void TCurvyEdit::SetBounds(int left, int top, int width, int height) {
    (void)height;
    // The requested height is ignored, so designers and layouts cannot stretch the rounded edit.
    TCurvyControlPanel::SetBounds(left, top, width, 24);
}

void TCurvyEdit::SetFocus() {
    // Focus goes to the inner edit, where typing happens.
    edit_->SetFocus();
}

void TCurvyEdit::ColorChanged() {
    TCurvyControlPanel::ColorChanged();
    // Keeps the inner edit's background equal to the body colour, so the edit blends into the
    // panel.
    if (edit_)
        edit_->SetColor(Color());
}

void TCurvyEdit::FontChanged() {
    TCurvyControlPanel::FontChanged();
    if (edit_)
        edit_->Font().Assign(Font());
}

void TCurvyEdit::BiDiModeChanged() {
    TCurvyControlPanel::BiDiModeChanged();
    if (edit_)
        edit_->SetBiDiMode(BiDiMode());
}

void TCurvyEdit::Resize() {
    TCurvyControlPanel::Resize();
    // The inner edit's width depends on the panel's width, so every resize lays it out again.
    LayoutInnerControl();
}

void TCurvyEdit::LayoutInnerControl() {
    if (!edit_)
        return;
    const TCurvyControls& c = *Controls();
    // The left side is the outer left group plus one rounding plus the left in-control group. The
    // width removes both roundings and all four groups, and a negative width is clamped to 0. For
    // example, Width 100, rounding 8 and no items (RightControlSize 2) give left 8 and width 82.
    // Top and height are kept.
    const int left = c.LeftSize + Rounding() + c.LeftControlSize;
    const int width =
        Width() - 2 * Rounding() - c.RightSize - c.RightControlSize - c.LeftSize - c.LeftControlSize;
    edit_->SetBounds(left, edit_->Top(), std::max(width, 0), edit_->Height());
}
