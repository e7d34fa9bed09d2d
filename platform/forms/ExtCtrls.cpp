/*
 * Holds the framework's extra visual controls: panels, paint boxes, images, shapes, bevels, radio
 * groups and scroll boxes, plus the Frame3D helper that several of them paint with. Each class
 * registers its streamed properties through ClassBuilder, and its setters follow one pattern: they
 * return on an unchanged value, then store it and invalidate (or realign first, when the client
 * area moves). TRadioGroup keeps one radio button per string in its item list and rebuilds them on
 * every list change. TScrollBox works out its scroll range from its children's extents, decides
 * which bars show, places Qt scroll bars over the content, and scrolls by moving every child.
 */
#include "platform/forms/ExtCtrls.h"

#include "platform/forms/ExceptionGuard.h"
#include "platform/forms/GraphicsProperties.h"
#include "platform/forms/QtGeometry.h"
#include "platform/gfx/Bitmap.h"
#include "platform/text/Exception.h"

#include <QColor>
#include <QPalette>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace korvan::forms {

// Draws `width` nested one-pixel rings: the left and top edges in topLeft, the right and bottom
// edges in bottomRight. Each ring shrinks `r` by one on every side, so the caller gets back the
// area inside the frame. Example: r {0,0,10,10} with width 1 draws the left edge at x=0 and the
// top at y=0, the right at x=9 and the bottom at y=9, and leaves r as {1,1,9,9}.
void Frame3D(TCanvas& canvas, TRect& r, TColor topLeft, TColor bottomRight, int width) {
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetStyle(psSolid);
    for (int i = 0; i < width; ++i) {
        --r.Right;
        --r.Bottom;
        canvas.Pen().SetColor(topLeft);
        canvas.Polyline({{r.Left, r.Bottom}, {r.Left, r.Top}, {r.Right, r.Top}});
        canvas.Pen().SetColor(bottomRight);
        // The bottom line ends one pixel past r.Left so that it reaches the left edge's column.
        canvas.Polyline({{r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left - 1, r.Bottom}});
        ++r.Left;
        ++r.Top;
    }
}

} // namespace korvan::forms

namespace {

using korvan::forms::ClassBuilder;
using korvan::forms::Frame3D;

// The stored names of TBevelCut, shared by BevelInner and BevelOuter.
const std::vector<std::string> kBevelCutNames{"bvNone", "bvLowered", "bvRaised", "bvSpace"};

// Makes an empty graphic for a stored class name. Both PNG names read as TPngImage, and an unknown
// name gives null, which the picture reader turns into EReadError.
std::unique_ptr<TGraphic> GraphicOfClass(const std::string& name) {
    if (name == "TBitmap")
        return std::make_unique<TBitmap>();
    if (name == "TPngImage" || name == "TPNGObject")
        return std::make_unique<TPngImage>();
    if (name == "TJPEGImage")
        return std::make_unique<TJPEGImage>();
    if (name == "TGIFImage")
        return std::make_unique<TGIFImage>();
    if (name == "TIcon")
        return std::make_unique<TIcon>();
    return nullptr;
}

// The class name written for a graphic. PNG is always written as "TPngImage", and anything not
// matched here (plain bitmaps included) is written as "TBitmap".
std::string ClassOfGraphic(const TGraphic* g) {
    if (dynamic_cast<const TPngImage*>(g))
        return "TPngImage";
    if (dynamic_cast<const TJPEGImage*>(g))
        return "TJPEGImage";
    if (dynamic_cast<const TGIFImage*>(g))
        return "TGIFImage";
    if (dynamic_cast<const TIcon*>(g))
        return "TIcon";
    return "TBitmap";
}

} // namespace

// ---------------------------------------------------------------- TPanel

const TClassInfo& TPanel::StaticClassInfo() {
    // TPanel's streamed properties, on top of TCustomControl's. Caption is read and written
    // through Text and SetText.
    static const TClassInfo info =
        ClassBuilder<TPanel>("TPanel", &TCustomControl::StaticClassInfo())
            .Creator()
            .Property("Caption", &TPanel::Text, &TPanel::SetText)
            .Enum("Alignment", &TPanel::Alignment, &TPanel::SetAlignment,
                  {"taLeftJustify", "taRightJustify", "taCenter"}, "TAlignment")
            .Default(taCenter)
            .Enum("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner, kBevelCutNames, "TBevelCut")
            .Default(bvNone)
            .Enum("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter, kBevelCutNames, "TBevelCut")
            .Default(bvRaised)
            .Property("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth)
            .Default(1)
            .Property("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth)
            .Default(0)
            .Property("FullRepaint", &TPanel::FullRepaint, &TPanel::SetFullRepaint)
            .Default(true)
            .Build();
    return info;
}

// A new panel is 185 by 41 at the origin. It takes child controls, captures the mouse and raises
// clicks and double clicks.
TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
    controlStyle_ = csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csOpaque |
                    csDoubleClicks | csReplicatable;
    SetBounds(0, 0, 185, 41);
}

// Bevels and the border change the client area that AdjustClientRect gives, so aligned children
// are realigned before the repaint; the other bevel and border setters do the same.
void TPanel::SetBevelInner(TBevelCut v) {
    if (v == bevelInner_)
        return;
    bevelInner_ = v;
    Realign();
    Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut v) {
    if (v == bevelOuter_)
        return;
    bevelOuter_ = v;
    Realign();
    Invalidate();
}

void TPanel::SetBevelWidth(int v) {
    if (v == bevelWidth_)
        return;
    bevelWidth_ = v;
    Realign();
    Invalidate();
}

void TPanel::SetBorderWidth(int v) {
    if (v == borderWidth_)
        return;
    borderWidth_ = v;
    Realign();
    Invalidate();
}

// Alignment only moves the caption, so a repaint is enough.
void TPanel::SetAlignment(TAlignment a) {
    if (a == alignment_)
        return;
    alignment_ = a;
    Invalidate();
}

// The inset is the border width plus one bevel width for each bevel that is not bvNone. Example:
// border 2, bevel width 3 and both bevels give an inset of 8, turning {0,0,185,41} into
// {8,8,177,33}. With an inset over half the height, Top ends up below Bottom.
TRect TPanel::AdjustClientRect(TRect rect) const {
    // Worked out wide and held inside int: the stored widths may be anything.
    std::int64_t inset = borderWidth_;
    if (bevelOuter_ != bvNone)
        inset += bevelWidth_;
    if (bevelInner_ != bvNone)
        inset += bevelWidth_;
    const auto move = [](int v, std::int64_t by) {
        return int(std::clamp<std::int64_t>(v + by, std::numeric_limits<int>::min(),
                                            std::numeric_limits<int>::max()));
    };
    return {move(rect.Left, inset), move(rect.Top, inset), move(rect.Right, -inset),
            move(rect.Bottom, -inset)};
}

// Paints in this order: the Color fill, then the outer bevel, then the border gap, then the inner
// bevel, then the caption in what is left. A lowered bevel swaps shadow and highlight. OnPaint
// runs last, so its drawing lands on top.
void TPanel::Paint() {
    TCanvas& c = Canvas();
    // `r` is narrowed in place by each Frame3D call and by the border inset.
    TRect r{0, 0, Width(), Height()};
    c.Brush().SetColor(Color());
    c.Brush().SetStyle(bsSolid);
    c.FillRect(r);
    if (bevelOuter_ != bvNone)
        Frame3D(c, r, bevelOuter_ == bvLowered ? clBtnShadow : clBtnHighlight,
                bevelOuter_ == bvLowered ? clBtnHighlight : clBtnShadow, bevelWidth_);
    // The border is left in the fill colour between the two bevels.
    r = r.Inflate(-borderWidth_, -borderWidth_);
    if (bevelInner_ != bvNone)
        Frame3D(c, r, bevelInner_ == bvLowered ? clBtnShadow : clBtnHighlight,
                bevelInner_ == bvLowered ? clBtnHighlight : clBtnShadow, bevelWidth_);
    if (!Caption().empty()) {
        c.Brush().SetStyle(bsClear);
        c.Font().Assign(Font());
        if (!Enabled())
            c.Font().SetColor(clGrayText);
        std::string text = Caption();
        // The DrawText flag for the alignment; any value other than left or right centres the
        // caption.
        const unsigned h = alignment_ == taLeftJustify    ? DT_LEFT
                           : alignment_ == taRightJustify ? DT_RIGHT
                                                          : DT_CENTER;
        c.DrawText(text, r, h | DT_VCENTER | DT_SINGLELINE);
    }
    if (OnPaint)
        OnPaint(this);
}

// ---------------------------------------------------------------- TPaintBox

const TClassInfo& TPaintBox::StaticClassInfo() {
    static const TClassInfo info =
        ClassBuilder<TPaintBox>("TPaintBox", &TGraphicControl::StaticClassInfo()).Creator().Build();
    return info;
}

// A new paint box is 105 by 105 and draws nothing itself.
TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner) {
    controlStyle_ = csCaptureMouse | csClickEvents | csDoubleClicks | csReplicatable;
    SetBounds(0, 0, 105, 105);
}

// Sets the canvas font and brush colour to the control's own before OnPaint, so a handler starts
// from them.
void TPaintBox::Paint() {
    TCanvas& c = Canvas();
    c.Font().Assign(Font());
    c.Brush().SetColor(Color());
    if (OnPaint)
        OnPaint(this);
}

// ---------------------------------------------------------------- TImage

const TClassInfo& TImage::StaticClassInfo() {
    static const TClassInfo info = ClassBuilder<TImage>("TImage", &TGraphicControl::StaticClassInfo())
                                       .Creator()
                                       .Property("Stretch", &TImage::Stretch, &TImage::SetStretch)
                                       .Default(false)
                                       .Property("Center", &TImage::Center, &TImage::SetCenter)
                                       .Default(false)
                                       .Property("Transparent", &TImage::Transparent, &TImage::SetTransparent)
                                       .Default(false)
                                       .Build();
    return info;
}

// Any change of the picture repaints the image.
TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
    controlStyle_ = csCaptureMouse | csClickEvents | csDoubleClicks | csReplicatable;
    SetBounds(0, 0, 105, 105);
    picture_.OnChange = [this] { Invalidate(); };
}

void TImage::SetStretch(bool v) {
    if (v == stretch_)
        return;
    stretch_ = v;
    Invalidate();
}

void TImage::SetCenter(bool v) {
    if (v == center_)
        return;
    center_ = v;
    Invalidate();
}

// Only the graphic held now gets the flag here; a graphic read from a stream gets it when it is
// loaded.
void TImage::SetTransparent(bool v) {
    if (v == transparent_)
        return;
    transparent_ = v;
    if (TGraphic* g = picture_.Graphic())
        g->SetTransparent(v);
    Invalidate();
}

// Example: a PNG is stored as the byte 9, the nine bytes of "TPngImage", then the image's bytes.
// The property is written only while the picture is not empty.
void TImage::DefineProperties(TFiler& filer) {
    // "Picture.Data": the graphic's class name (a length byte and the
    // name) followed by its bytes.
    filer.DefineBinaryProperty(
        "Picture.Data",
        [this](const std::vector<std::uint8_t>& bytes) {
            // Rejects empty data, and a length byte naming more bytes than there are (20 with only
            // 10 bytes). A name that exactly fills the data passes, and the graphic then loads
            // from no bytes.
            if (bytes.empty() || size_t(bytes[0]) + 1 > bytes.size())
                throw EReadError("Invalid picture data");
            const std::string name(bytes.begin() + 1, bytes.begin() + 1 + bytes[0]);
            auto g = GraphicOfClass(name);
            if (!g)
                throw EReadError("Unknown picture class " + name);
            // The image bytes start right after the name.
            g->LoadFromBytes(std::span<const std::uint8_t>(bytes).subspan(1 + bytes[0]));
            g->SetTransparent(transparent_);
            picture_.SetGraphic(std::move(g));
        },
        [this] {
            const std::string name = ClassOfGraphic(picture_.Graphic());
            const auto data = picture_.Graphic()->SaveToBytes();
            std::vector<std::uint8_t> out(1 + name.size() + data.size());
            // The name length must fit in one byte; every name ClassOfGraphic gives is short.
            out[0] = std::uint8_t(name.size());
            std::copy(name.begin(), name.end(), out.begin() + 1);
            std::copy(data.begin(), data.end(), out.begin() + 1 + std::ptrdiff_t(name.size()));
            return out;
        },
        !picture_.Empty());
}

// Paints nothing for no graphic or an empty one. Otherwise the graphic is drawn at its own size at
// the top left, stretched over the whole control (Stretch wins over Center), or centred.
void TImage::Paint() {
    TCanvas& c = Canvas();
    TGraphic* g = picture_.Graphic();
    if (!g || g->Empty())
        return;
    TRect r{0, 0, g->Width(), g->Height()};
    if (stretch_)
        r = TRect{0, 0, Width(), Height()};
    else if (center_)
        r = r.Offset((Width() - g->Width()) / 2, (Height() - g->Height()) / 2);
    c.StretchDraw(r, *g);
}

// ---------------------------------------------------------------- TShape

const TClassInfo& TShape::StaticClassInfo() {
    static const TClassInfo info =
        ClassBuilder<TShape>("TShape", &TGraphicControl::StaticClassInfo())
            .Creator()
            .Enum("Shape", &TShape::Shape, &TShape::SetShape,
                  {"stRectangle", "stSquare", "stRoundRect", "stRoundSquare", "stEllipse", "stCircle"},
                  "TShapeType")
            .Default(stRectangle)
            .Property("Pen", &TShape::PenObject, &TShape::SetPenObject)
            .Property("Brush", &TShape::BrushObject, &TShape::SetBrushObject)
            .Build();
    return info;
}

// A new shape is 65 by 65. Pen and brush changes repaint it.
TShape::TShape(TComponent* owner) : TGraphicControl(owner) {
    controlStyle_ = csCaptureMouse | csClickEvents | csDoubleClicks | csReplicatable;
    SetBounds(0, 0, 65, 65);
    pen_.OnChange = [this] { Invalidate(); };
    brush_.OnChange = [this] { Invalidate(); };
}

void TShape::SetShape(TShapeType s) {
    if (s == shape_)
        return;
    shape_ = s;
    Invalidate();
}

// The outline is inset by half the pen width so a thick pen stays inside the bounds. Example:
// width 65 with pen 3 gives x 1 and w 63, so the shape spans 1 to 64. A pen of 0 ends up the same
// as a pen of 1, spanning 0 to 65.
void TShape::Paint() {
    TCanvas& c = Canvas();
    c.Pen().Assign(pen_);
    c.Brush().Assign(brush_);
    const int pw = pen_.Width();
    const int half = pw / 2;
    int x = half, y = half;
    int w = Width() - pw + 1, h = Height() - pw + 1;
    if (pw == 0) {
        --w;
        --h;
    }
    // The square and circle kinds cut the longer side down to the shorter one and centre it: w 100
    // and h 60 move x on by 20 and set w to 60.
    if (w < h && (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle)) {
        y += (h - w) / 2;
        h = w;
    } else if (h < w && (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle)) {
        x += (w - h) / 2;
        w = h;
    }
    switch (shape_) {
    case stRectangle:
    case stSquare:
        c.Rectangle(x, y, x + w, y + h);
        break;
    case stRoundRect:
    case stRoundSquare: {
        // The corner rounding is a quarter of the shorter side.
        const int s = std::min(w, h) / 4;
        c.RoundRect(x, y, x + w, y + h, s, s);
        break;
    }
    case stEllipse:
    case stCircle:
        c.Ellipse(x, y, x + w, y + h);
        break;
    }
}

// ---------------------------------------------------------------- TBevel

const TClassInfo& TBevel::StaticClassInfo() {
    static const TClassInfo info =
        ClassBuilder<TBevel>("TBevel", &TGraphicControl::StaticClassInfo())
            .Creator()
            .Enum("Shape", &TBevel::Shape, &TBevel::SetShape,
                  {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine", "bsSpacer"},
                  "TBevelShape")
            .Default(bsBox)
            .Enum("Style", &TBevel::Style, &TBevel::SetStyle, {"bsLowered", "bsRaised"}, "TBevelStyle")
            .Default(bsLowered)
            .Build();
    return info;
}

// Keeps the inherited style but clears csOpaque: a bevel draws only lines, so what lies behind it
// must show through.
TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) {
    controlStyle_ |= csReplicatable;
    controlStyle_ &= ~csOpaque;
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape s) {
    if (s == shape_)
        return;
    shape_ = s;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle s) {
    if (s == style_)
        return;
    style_ = s;
    Invalidate();
}

// Lowered draws the shadow colour first and the highlight second; raised swaps them.
void TBevel::Paint() {
    TCanvas& c = Canvas();
    const TColor c1 = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor c2 = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
    const int w = Width(), h = Height();
    auto line = [&c](TColor color, int x1, int y1, int x2, int y2) {
        c.Pen().SetColor(color);
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    c.Pen().SetWidth(1);
    switch (shape_) {
    case bsBox: {
        TRect r{0, 0, w, h};
        Frame3D(c, r, c1, c2, 1);
        break;
    }
    // Draws a c2 frame offset one pixel right and down, then a c1 frame one pixel smaller at the
    // origin, so each edge shows a c1 line beside a c2 line.
    case bsFrame: {
        TRect r{0, 0, w - 1, h - 1};
        TRect outer{1, 1, w, h};
        Frame3D(c, outer, c2, c2, 1);
        Frame3D(c, r, c1, c1, 1);
        break;
    }
    // Each line kind is two pixels thick: c1 on the outer or first row or column, and c2 next to
    // it.
    case bsTopLine:
        line(c1, 0, 0, w, 0);
        line(c2, 0, 1, w, 1);
        break;
    case bsBottomLine:
        line(c1, 0, h - 2, w, h - 2);
        line(c2, 0, h - 1, w, h - 1);
        break;
    case bsLeftLine:
        line(c1, 0, 0, 0, h);
        line(c2, 1, 0, 1, h);
        break;
    case bsRightLine:
        line(c1, w - 2, 0, w - 2, h);
        line(c2, w - 1, 0, w - 1, h);
        break;
    // A spacer keeps its place in a layout but draws nothing.
    case bsSpacer:
        break;
    }
}

// ---------------------------------------------------------------- TRadioGroup

const TClassInfo& TRadioGroup::StaticClassInfo() {
    static const TClassInfo info =
        ClassBuilder<TRadioGroup>("TRadioGroup", &TGroupBox::StaticClassInfo())
            .Creator()
            .Property("Columns", &TRadioGroup::Columns, &TRadioGroup::SetColumns)
            .Default(1)
            .Property("Items", &TRadioGroup::Items, &TRadioGroup::SetItems)
            .Property("ItemIndex", &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex)
            .Default(-1)
            .Build();
    return info;
}

// Every change to the item list rebuilds the buttons.
TRadioGroup::TRadioGroup(TComponent* owner) : TGroupBox(owner), items_(std::make_unique<TStringList>()) {
    items_->OnChange = [this](TObject*) { UpdateButtons(); };
}

// Unhooks the list, so that nothing the list does during teardown rebuilds buttons on a group that
// is going away.
TRadioGroup::~TRadioGroup() {
    items_->OnChange = nullptr;
}

// A null list is ignored; otherwise the strings are copied in, which triggers the rebuild.
void TRadioGroup::SetItems(TStrings* items) {
    if (items)
        items_->Assign(items);
}

// Columns stay within 1 to 16: 0 becomes 1 and 20 becomes 16.
void TRadioGroup::SetColumns(int v) {
    v = std::clamp(v, 1, 16);
    if (v == columns_)
        return;
    columns_ = v;
    ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int index) {
    // While loading, the buttons may not exist yet, so the index is only stored; Loaded applies
    // it.
    if (HasState(csLoading)) {
        itemIndex_ = index;
        return;
    }
    // An index outside the buttons (5 with three buttons, or -3) becomes -1, which leaves none
    // checked.
    if (index < -1 || index >= int(buttons_.size()))
        index = -1;
    if (index == itemIndex_)
        return;
    if (itemIndex_ >= 0 && itemIndex_ < int(buttons_.size()))
        buttons_[size_t(itemIndex_)]->SetChecked(false);
    itemIndex_ = index;
    // Checking the button raises the group's OnClick.
    if (index >= 0)
        buttons_[size_t(index)]->SetChecked(true);
}

// Matches the buttons to the item count, deleting surplus ones from the end and creating missing
// ones parented to the group. It then sets every caption and check state, with updating_ set so
// that these changes raise no OnClick.
void TRadioGroup::UpdateButtons() {
    while (buttons_.size() > size_t(items_->Count())) {
        delete buttons_.back();
        buttons_.pop_back();
    }
    while (buttons_.size() < size_t(items_->Count())) {
        // No owner: the group deletes surplus buttons itself.
        auto* b = new TRadioButton(nullptr);
        const size_t index = buttons_.size();
        // Each button's handler knows its own index. It ignores changes made while updating and
        // clicks that leave the button unchecked. Otherwise it records the index and raises the
        // group's Click.
        b->OnClick = [this, index](TObject*) {
            if (updating_ || !buttons_[index]->Checked())
                return;
            itemIndex_ = int(index);
            Click();
        };
        b->SetParent(this);
        buttons_.push_back(b);
    }
    for (size_t i = 0; i < buttons_.size(); ++i) {
        updating_ = true;
        buttons_[i]->SetCaption(items_->Get(int(i)));
        buttons_[i]->SetChecked(int(i) == itemIndex_);
        updating_ = false;
    }
    // A list that shrank below the checked item leaves nothing selected.
    if (itemIndex_ >= int(buttons_.size()))
        itemIndex_ = -1;
    ArrangeButtons();
}

// Lays the buttons out column by column, with rows = ceil(count / columns). Example: 5 buttons in
// 2 columns give 3 rows, with buttons 0 to 2 in the first column and 3 and 4 in the second. Each
// button is indented 6 pixels and is at most 20 pixels high.
void TRadioGroup::ArrangeButtons() {
    if (buttons_.empty())
        return;
    const TRect r = AdjustClientRect(ClientRect());
    const int rows = (int(buttons_.size()) + columns_ - 1) / columns_;
    const int colWidth = r.Width() / columns_;
    // Kept at 1 or more when the client area is too short.
    const int rowHeight = std::max(r.Height() / std::max(rows, 1), 1);
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const int col = int(i) / rows, row = int(i) % rows;
        buttons_[i]->SetBounds(r.Left + col * colWidth + 6, r.Top + row * rowHeight, colWidth - 8,
                               std::min(rowHeight, 20));
    }
}

// The streamed index is set aside and reset to -1 so the rebuild checks no button. The saved
// button is then checked with updating_ set, so loading raises no OnClick; an index that fits no
// button stays -1.
void TRadioGroup::Loaded() {
    TGroupBox::Loaded();
    const int index = itemIndex_;
    itemIndex_ = -1;
    UpdateButtons();
    updating_ = true;
    if (index >= 0 && index < int(buttons_.size()))
        buttons_[size_t(index)]->SetChecked(true), itemIndex_ = index;
    updating_ = false;
}

void TRadioGroup::Resize() {
    TGroupBox::Resize();
    ArrangeButtons();
}

// ---------------------------------------------------------------- TScrollBox

namespace {
// The thickness of a scroll bar.
constexpr int kScrollBarSize = 17;
} // namespace

const TClassInfo& TScrollBox::StaticClassInfo() {
    static const TClassInfo info =
        ClassBuilder<TScrollBox>("TScrollBox", &TCustomControl::StaticClassInfo())
            .Creator()
            .Property("AutoScroll", &TScrollBox::AutoScroll, &TScrollBox::SetAutoScroll)
            .Default(true)
            .Property("HorzScrollBar", &TScrollBox::HorzScrollBar, &TScrollBox::SetHorzScrollBar)
            .Property("VertScrollBar", &TScrollBox::VertScrollBar, &TScrollBox::SetVertScrollBar)
            .Build();
    return info;
}

// Qt widgets for the bars and their corner, created the first time they must show. QPointer lets
// them drop to null if Qt deletes them with the box's window.
struct TScrollBox::BarWindows {
    QPointer<QScrollBar> horz, vert;
    // The square between the two bars, in the button face colour, over
    // the content as the bars are: no child shows through it.
    QPointer<QWidget> corner;
};

TScrollBox::TScrollBox(TComponent* owner)
    : TCustomControl(owner), barWindows_(std::make_unique<BarWindows>()) {
    controlStyle_ =
        csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks | csOpaque;
    // A bar's settings changing recomputes the bars and realigns only when the client area
    // changed; the change is ignored while the bars are being recomputed.
    auto changed = [this] {
        if (!updatingBars_ && UpdateScrollBars())
            Realign();
    };
    // Each bar scrolls the box by the delta its callback receives, horizontally or vertically.
    horz_ = std::make_unique<TControlScrollBar>(
        sbHorizontal, [this](int d) { ScrollBy(d, 0); }, changed);
    vert_ = std::make_unique<TControlScrollBar>(
        sbVertical, [this](int d) { ScrollBy(0, d); }, changed);
    // Until the first layout after construction (or after reading) a
    // position set waits for the range.
    horz_->reading_ = vert_->reading_ = false;
    SetBounds(0, 0, 185, 41);
    // Set only after the sizing, so the layout that SetBounds starts does not use up the wait.
    horz_->reading_ = vert_->reading_ = true;
}

TScrollBox::~TScrollBox() {
    Destroying();
    // The bars' callbacks must not reach a half-destroyed box.
    horz_->changed_ = nullptr;
    vert_->changed_ = nullptr;
}

void TScrollBox::SetAutoScroll(bool v) {
    if (v == autoScroll_)
        return;
    autoScroll_ = v;
    Realign();
}

// The box minus the thickness of each bar that shows, never below zero: 185 by 41 with the
// horizontal bar showing gives 185 by 24.
TRect TScrollBox::ClientRect() const {
    const int w = Width() - (vert_ && vert_->shown_ ? kScrollBarSize : 0);
    const int h = Height() - (horz_ && horz_->shown_ ? kScrollBarSize : 0);
    return Rect(0, 0, std::max(w, 0), std::max(h, 0));
}

void TScrollBox::Loaded() {
    TCustomControl::Loaded();
    if (UpdateScrollBars())
        Realign();
}

void TScrollBox::Resize() {
    TCustomControl::Resize();
    if (UpdateScrollBars())
        Realign();
}

void TScrollBox::AlignControls(TControl* control, TRect& rect) {
    TCustomControl::AlignControls(control, rect);
    // Bars that come or go change the client area: align once more.
    if (UpdateScrollBars()) {
        rect = AdjustClientRect(ClientRect());
        TCustomControl::AlignControls(control, rect);
    }
}

// Returns whether the client area changed, so the callers know to realign. It does nothing while
// already running, while loading or while destroying.
bool TScrollBox::UpdateScrollBars() {
    if (updatingBars_ || HasState(csLoading) || HasState(csDestroying))
        return false;
    updatingBars_ = true;
    const TRect before = ClientRect();
    if (autoScroll_) {
        // The children's extent where the scrolling started.
        int right = 0, bottom = 0;
        for (int i = 0; i < ControlCount(); ++i) {
            TControl* c = Controls(i);
            // A client-aligned child fills whatever room there is and adds nothing to the range.
            // Top- and bottom-aligned children add no width, and left- and right-aligned ones add
            // no height.
            if (!c->Visible() || c->Align() == alClient)
                continue;
            if (c->Align() != alTop && c->Align() != alBottom)
                right = std::max(right, c->Left() + c->Width() + horz_->position_);
            if (c->Align() != alLeft && c->Align() != alRight)
                bottom = std::max(bottom, c->Top() + c->Height() + vert_->position_);
        }
        horz_->range_ = right;
        vert_->range_ = bottom;
    }
    // A bar that shows narrows the room for the other one.
    bool showH = false, showV = false;
    // The first pass assumes no bars; the second leaves room for the bar the first pass found.
    // Example: 185 by 41 with ranges of 170 and 60 shows only the vertical bar at first. With 168
    // left in width, the horizontal bar then shows too.
    for (int pass = 0; pass < 2; ++pass) {
        const int w = Width() - (showV ? kScrollBarSize : 0);
        const int h = Height() - (showH ? kScrollBarSize : 0);
        showH = horz_->visible_ && horz_->range_ > w;
        showV = vert_->visible_ && vert_->range_ > h;
    }
    horz_->shown_ = showH;
    vert_->shown_ = showV;
    const TRect client = ClientRect();
    // Continuing the example: a client area of 168 by 24 gives maximum positions of 2 and 36.
    horz_->maxPosition_ = showH ? horz_->range_ - client.Width() : 0;
    vert_->maxPosition_ = showV ? vert_->range_ - client.Height() : 0;
    // Positions read from a stream wait for the first layout; a shrunken
    // range pulls the position back.
    for (TControlScrollBar* bar : {horz_.get(), vert_.get()}) {
        // A streamed position is first set back to 0, so SetPosition sees it as a change from 0.
        // Every position is held to the new maximum.
        const int wanted = bar->position_;
        if (bar->reading_) {
            bar->reading_ = false;
            bar->position_ = 0;
        }
        bar->SetPosition(std::min(wanted, bar->maxPosition_));
    }
    // The bar windows are placed only once the box has its own window.
    if (HandleAllocated()) {
        PlaceBar(*horz_, Bounds(0, client.Height(), client.Width(), kScrollBarSize));
        PlaceBar(*vert_, Bounds(client.Width(), 0, kScrollBarSize, client.Height()));
        PlaceCorner(Bounds(client.Width(), client.Height(), kScrollBarSize, kScrollBarSize), showH && showV);
    }
    updatingBars_ = false;
    return ClientRect() != before;
}

// Creates the Qt bar lazily, only when it first has to show. The signal blocker keeps the settings
// made here from coming back as a scroll; a user's scroll reaches SetPosition unless the bars are
// being recomputed. The page step is the bar's length and the single step the increment, each at
// least 1.
void TScrollBox::PlaceBar(TControlScrollBar& bar, const TRect& where) {
    QPointer<QScrollBar>& window = bar.kind_ == sbHorizontal ? barWindows_->horz : barWindows_->vert;
    if (!window) {
        if (!bar.shown_)
            return;
        window = new QScrollBar(bar.kind_ == sbHorizontal ? Qt::Horizontal : Qt::Vertical, Widget());
        // `bar` is one of the box's own bars, which exist as long as the box does.
        QObject::connect(window.data(), &QScrollBar::valueChanged, [this, &bar](int value) {
            if (!updatingBars_)
                korvan::forms::Guarded([&bar, value] { bar.SetPosition(value); });
        });
    }
    const QSignalBlocker block(window.data());
    window->setGeometry(korvan::forms::ToQRect(where));
    window->setRange(0, bar.maxPosition_);
    window->setPageStep(std::max(bar.kind_ == sbHorizontal ? where.Width() : where.Height(), 1));
    window->setSingleStep(std::max(bar.increment_, 1));
    window->setValue(bar.position_);
    window->setVisible(bar.shown_);
    // Raised so the bar stays above the child windows it covers.
    window->raise();
}

// Created only the first time both bars show; after that it is only moved and shown or hidden.
void TScrollBox::PlaceCorner(const TRect& where, bool shown) {
    QPointer<QWidget>& corner = barWindows_->corner;
    if (!corner) {
        if (!shown)
            return;
        corner = new QWidget(Widget());
        corner->setAutoFillBackground(true);
        QPalette palette = corner->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(korvan::gfx::ToQRgb(clBtnFace)));
        corner->setPalette(palette);
    }
    corner->setGeometry(korvan::forms::ToQRect(where));
    corner->setVisible(shown);
    corner->raise();
}

// Scrolls by moving every child by the delta and adds the delta to scroll_. Alignment is held off
// so the moves do not realign the children one by one.
void TScrollBox::ScrollBy(int dx, int dy) {
    scroll_ = Point(scroll_.X + dx, scroll_.Y + dy);
    DisableAlign();
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
    }
    EnableAlign();
    Invalidate();
}

// Acts only on direct children. A child starting before the client area is brought in by its
// start. One running past the end is brought in by its overflow, but by no more than its start, so
// its leading edge stays in view. Example: Top 10 and Height 50 in a room of 24 overflow by 36, so
// the position moves by only 10.
void TScrollBox::ScrollInView(TControl* control) {
    if (!control || control->Parent() != this)
        return;
    const TRect client = ClientRect();
    auto into = [](TControlScrollBar& bar, int start, int extent, int room) {
        if (start < 0)
            bar.SetPosition(bar.Position() + start);
        else if (start + extent > room)
            bar.SetPosition(bar.Position() + std::min(start + extent - room, start));
    };
    into(*horz_, control->Left(), control->Width(), client.Width());
    into(*vert_, control->Top(), control->Height(), client.Height());
}

// Inherited wheel handling goes first. Otherwise the vertical bar moves by its increment, and the
// wheel counts as handled either way, so it never reaches the parents.
bool TScrollBox::DoMouseWheelDown(TShiftState shift, TPoint mousePos) {
    if (TCustomControl::DoMouseWheelDown(shift, mousePos))
        return true;
    vert_->SetPosition(vert_->Position() + vert_->Increment());
    return true;
}

bool TScrollBox::DoMouseWheelUp(TShiftState shift, TPoint mousePos) {
    if (TCustomControl::DoMouseWheelUp(shift, mousePos))
        return true;
    vert_->SetPosition(vert_->Position() - vert_->Increment());
    return true;
}

// Fills the whole box and draws a one-pixel lowered frame round it; the bar windows lie on top of
// this.
void TScrollBox::Paint() {
    TCanvas& c = Canvas();
    c.Brush().SetColor(Color());
    c.Brush().SetStyle(bsSolid);
    c.FillRect(TRect{0, 0, Width(), Height()});
    TRect r{0, 0, Width(), Height()};
    Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
}
