/*
 * Implements a radio group: a framed, captioned panel whose string items are laid out column by
 * column, with the selected index kept within -1 to Count - 1. CalcLayout derives row and column
 * spacing during each paint that has items, and ItemAt maps a pointer back to an index from those
 * stored values. A press marks the item under the pointer and dragging moves the mark. The release
 * selects it only over the same valid item, and arrow keys step the selection with wrap-around.
 */
#include "controls/plot/choice/PackRadioGroup.h"

#include "controls/plot/axes/PixelRounding.h"
#include "controls/plot/core/PackDrawing.h"
#include "controls/plot/core/PackForms.h"
#include "platform/forms/GraphicsProperties.h"
#include "platform/gfx/Canvas.h"

#include <algorithm>
#include <cmath>

using korvan::forms::ClassBuilder;
using namespace korvan::plot;

namespace {

constexpr unsigned kCaptionFlags = itfLeft | itfVCenter;
constexpr unsigned kItemFlags = itfLeft | itfVCenter | itfNoClip;

// Offsets from an item's centre; each rim list is drawn in its own colour.
struct Segment {
    int x1, y1, x2, y2;
};

// The rim of an item's circle, relative to its centre, per colour.
const std::vector<Segment>& DarkRim() {
    static const std::vector<Segment> s{{-4, -2, -4, 2},  {-3, 2, -3, 3},  {-3, -3, -3, -5},
                                        {-3, -4, -1, -4}, {-1, -5, 3, -5}, {3, -4, 5, -4}};
    return s;
}
const std::vector<Segment>& ShadowRim() {
    static const std::vector<Segment> s{{-5, -2, -5, 2},  {-4, 2, -4, 4},  {-4, -3, -4, -5},
                                        {-3, -5, -1, -5}, {-1, -6, 3, -6}, {3, -5, 5, -5}};
    return s;
}
const std::vector<Segment>& FaceRim() {
    static const std::vector<Segment> s{{6, -3, 6, -5}, {6, 2, 6, 6}, {5, -2, 5, 2},  {4, -3, 4, -2},
                                        {4, 2, 4, 4},   {5, 4, 5, 6}, {-5, 5, -1, 5}, {3, 5, 5, 5},
                                        {-1, 4, 3, 4},  {3, 3, 4, 3}, {-3, 3, -1, 3}};
    return s;
}
const std::vector<Segment>& HighlightRim() {
    static const std::vector<Segment> s{{5, -3, 5, -5}, {6, -2, 6, 2}, {5, 2, 5, 4},
                                        {3, 4, 5, 4},   {-1, 5, 3, 5}, {-3, 4, -1, 4}};
    return s;
}

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

} // namespace

const TClassInfo& TiRadioGroup::StaticClassInfo() {
    using R = TiRadioGroup;
    static const TClassInfo info = ClassBuilder<R>("TiRadioGroup", &TiCustomComponent::StaticClassInfo())
                                       .Creator()
                                       .Property("Caption", &R::Caption, &R::SetCaption)
                                       .Property("Font", &R::Font, &R::SetFont)
                                       .Property("Items", &R::Items, &R::SetItems)
                                       .Property("ItemIndex", &R::ItemIndex, &R::SetItemIndex)
                                       .Default(0)
                                       .Property("Columns", &R::Columns, &R::SetColumns)
                                       .Default(1)
                                       .Event("OnChange", &R::OnChange, "TNotifyEvent")
                                       .Event("OnChangeUser", &R::OnChangeUser, "TNotifyEvent")
                                       .Build();
    return info;
}

TiRadioGroup::TiRadioGroup(TComponent* owner)
    : TiPackChoiceControl(owner), font_(std::make_unique<TFont>()), items_(std::make_unique<TStringList>()) {
    SetBounds(Left(), Top(), 97, 17);
    // Item or font changes re-clamp the selection, so a shrinking list never leaves the index past
    // the end.
    font_->OnChange = [this] {
        ClampItemIndex();
        InvalidateChange();
    };
    items_->OnChange = [this](TObject*) {
        ClampItemIndex();
        InvalidateChange();
    };
}

TiRadioGroup::~TiRadioGroup() {
    font_->OnChange = nullptr;
    items_->OnChange = nullptr;
}

void TiRadioGroup::ClampItemIndex() {
    // With 3 items an index of 5 becomes 2; with no items the range is -1 to -1, so the index
    // becomes -1.
    itemIndex_ = std::clamp(itemIndex_, -1, items_->Count() - 1);
}

void TiRadioGroup::SetCaption(const std::string& value) {
    if (value == caption_)
        return;
    caption_ = value;
    InvalidateChange();
}

void TiRadioGroup::SetColumns(int value) {
    // Zero or negative counts are ignored, which keeps the divisions by columns_ in CalcLayout
    // defined.
    if (value <= 0 || value == columns_)
        return;
    columns_ = value;
    InvalidateChange();
}

void TiRadioGroup::SetItems(TStrings* value) {
    if (value)
        items_->Assign(value);
}

void TiRadioGroup::SetFont(TFont* value) {
    if (value)
        font_->Assign(*value);
}

void TiRadioGroup::SetItemIndex(int value) {
    // Out-of-range requests are clamped, not rejected; the pressed index follows so the pressed
    // look and focus frame move with the selection.
    value = std::clamp(value, -1, items_->Count() - 1);
    if (value == itemIndex_)
        return;
    itemIndex_ = value;
    mouseDownIndex_ = value;
    InvalidateChange();
    DoChange();
}

void TiRadioGroup::DoChange() {
    TiPackChoiceControl::DoChange("ItemIndex");
}

// ---------------------------------------------------------------- layout and painting

void TiRadioGroup::CalcLayout(TCanvas& canvas) {
    const int th = canvas.TextHeight("ABC");
    // Rows are the item count over columns, rounded up and at least 1: 5 items in 2 columns give 3
    // rows.
    maxRows_ = std::max(1, (items_->Count() + columns_ - 1) / columns_);
    // Integer division comes first: Height 100 and text height 16 give (100 - 16 - 4) / 3 = 26,
    // and the first row centre is round(16 + 13) = 29; a short control can make this negative.
    itemsRowSpacing_ = double((Height() - th - th / 4) / maxRows_);
    itemsRowStart_ = SaturatedRound(th + itemsRowSpacing_ / 2);
    itemsColStart_ = 14;
    // Width 200 with 2 columns gives (200 - 14) / 2 = 93 pixels per column.
    itemsColSpacing_ = double((Width() - 14) / columns_);
}

int TiRadioGroup::ItemAt(int x, int y) const {
    // A control too small for its rows or columns has no item spacing:
    // everything lies on the first row or column.
    const int row = itemsRowSpacing_ > 0 ? SaturatedRound((y - itemsRowStart_) / itemsRowSpacing_) : 0;
    if (columns_ == 1)
        return row;
    // Rows round to the nearest centre and columns truncate with a 6-pixel lead: y 57 gives 28 /
    // 26, row 1, and x 110 gives 102 / 93, column 1, so with 3 rows the item is 4.
    const int column =
        itemsColSpacing_ > 0 ? ClampToInt(SaturatedTrunc64((x - itemsColStart_ + 6) / itemsColSpacing_)) : 0;
    // The result is not bounded to the item list; iMouseUp checks the range before selecting.
    return ClampToInt(std::int64_t(column) * maxRows_ + row);
}

void TiRadioGroup::iPaintTo(TCanvas& canvas) {
    SetTransparent(true);
    DrawBackGround(canvas, BackGroundColor());
    canvas.Font().Assign(*font_);
    canvas.Brush().SetStyle(bsSolid);
    const int aw = canvas.TextWidth("A");
    const int th = canvas.TextHeight("ABC");
    const int h2 = th / 2;
    const int w = Width(), h = Height();
    canvas.Pen().SetColor(clBtnHighlight);
    // Highlight lines one pixel inside the shadow rectangle frame the panel; the frame's top runs
    // through the middle of the caption's text height.
    Line(canvas, 1, h2 + 1, w - 2, h2 + 1);
    Line(canvas, 1, h2 + 1, 1, h - 1);
    canvas.Pen().SetColor(clBtnShadow);
    canvas.Polyline(
        {TPoint{0, h2}, TPoint{w - 2, h2}, TPoint{w - 2, h - 2}, TPoint{0, h - 2}, TPoint{0, h2}});
    canvas.Pen().SetColor(clBtnHighlight);
    Line(canvas, w - 1, h2 + 1, w - 1, h - 1);
    Line(canvas, w - 1, h - 1, 0, h - 1);

    canvas.Brush().SetColor(clWindow);
    canvas.Brush().SetStyle(bsSolid);
    TRect captionRect = Rect(aw, 0, aw + canvas.TextWidth(caption_), canvas.TextHeight(caption_));
    // Filling the caption's rectangle erases the frame line behind the caption text.
    canvas.FillRect(captionRect);
    DrawText3D(canvas, caption_, captionRect, BackGroundColor(), Enabled(), kCaptionFlags);

    if (items_->Count() == 0)
        return;
    CalcLayout(canvas);
    for (int i = 0; i < items_->Count(); ++i) {
        // Items fill each column top to bottom before the next: with 3 rows, item 4 sits in row 1
        // of column 1.
        const int row = i % maxRows_, column = i / maxRows_;
        DrawItem(canvas, i, itemsColStart_ + SaturatedRound(column * itemsColSpacing_),
                 itemsRowStart_ + SaturatedRound(row * itemsRowSpacing_));
    }
}

void TiRadioGroup::DrawItem(TCanvas& canvas, int index, int x, int y) {
    const bool pressed = (mouseDown_ || keyDown_) && mouseDownIndex_ == index;
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(pressed ? clBtnFace : clWhite);
    canvas.Pen().SetColor(pressed ? clBtnFace : clWhite);
    // Clears the circle's inside before the rims are drawn over it in dark, shadow, face and
    // highlight order.
    canvas.Rectangle(x - 3, y - 4, x + 5, y + 4);
    const std::pair<TColor, const std::vector<Segment>*> rims[] = {{cl3DDkShadow, &DarkRim()},
                                                                   {clBtnShadow, &ShadowRim()},
                                                                   {clBtnFace, &FaceRim()},
                                                                   {clBtnHighlight, &HighlightRim()}};
    for (const auto& [colour, segments] : rims) {
        canvas.Pen().SetColor(colour);
        for (const Segment& s : *segments)
            Line(canvas, x + s.x1, y + s.y1, x + s.x2, y + s.y2);
    }
    const std::string text = items_->Get(index);
    canvas.Brush().SetStyle(bsClear);
    canvas.Font().SetColor(font_->Color());
    const int tw = canvas.TextWidth(text), th = canvas.TextHeight(text);
    TRect textRect = Rect(x + 12, y - th / 2, x + 12 + tw, y + th / 2);
    TRect drawn = textRect;
    DrawText3D(canvas, text, drawn, BackGroundColor(), Enabled(), kItemFlags);
    if (itemIndex_ == index) {
        canvas.Brush().SetStyle(bsSolid);
        canvas.Brush().SetColor(clBlack);
        canvas.Pen().SetColor(clBlack);
        canvas.Ellipse(x - 1, y - 2, x + 3, y + 2);
    }
    // The focus frame follows the item under a held mouse button, otherwise the selected item.
    if (HasFocus() && ((mouseDown_ && mouseDownIndex_ == index) || (itemIndex_ == index && !mouseDown_))) {
        canvas.Font().SetColor(clWhite);
        canvas.Brush().SetColor(clBlack);
        DrawFocusRectangle(
            canvas, Rect(textRect.Left - 1, textRect.Top - 1, textRect.Right + 1, textRect.Bottom + 3));
    }
}

// ---------------------------------------------------------------- input

void TiRadioGroup::iMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    (void)shift;
    if (Press(button)) {
        mouseDownIndex_ = ItemAt(x, y);
        InvalidateChange();
    }
}

void TiRadioGroup::iMouseMove(TShiftState shift, int x, int y) {
    (void)shift;
    if (!mouseDown_)
        return;
    mouseDownIndex_ = ItemAt(x, y);
    InvalidateChange();
}

void TiRadioGroup::iMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    (void)button;
    (void)shift;
    // Selects only when released over the same in-range item that was marked.
    if (Release() && mouseDownIndex_ >= 0 && mouseDownIndex_ < items_->Count() &&
        ItemAt(x, y) == mouseDownIndex_)
        AsUserChange([this] { SetItemIndex(mouseDownIndex_); });
}

void TiRadioGroup::DoWantSpecialKey(std::uint16_t& charCode, bool& result) const {
    TiCustomComponent::DoWantSpecialKey(charCode, result);
    // Keys 37 to 40 are claimed on top of what the inherited check allows.
    if (charCode >= 37 && charCode <= 40)
        result = true;
}

void TiRadioGroup::iKeyDown(std::uint16_t& key, TShiftState shift) {
    (void)shift;
    // Set for any key, giving the pressed look until iKeyUp clears it.
    keyDown_ = true;
    const int count = items_->Count();
    // Keys 39 and 40 step forward, 37 and 38 back, wrapping at both ends; from -1 forward selects
    // 0 and back the last item.
    if (key == 39 || key == 40) {
        key = 0;
        if (count > 0)
            SetItemIndex(itemIndex_ + 1 >= count ? 0 : itemIndex_ + 1);
    } else if (key == 37 || key == 38) {
        key = 0;
        if (count > 0)
            SetItemIndex(itemIndex_ - 1 < 0 ? count - 1 : itemIndex_ - 1);
    }
    InvalidateChange();
}

void TiRadioGroup::iKeyUp(std::uint16_t& key, TShiftState shift) {
    (void)key;
    (void)shift;
    keyDown_ = false;
    InvalidateChange();
}
