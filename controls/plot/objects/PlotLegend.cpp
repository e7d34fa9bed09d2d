/*
 * Implements the legend's class registration, construction, the setters that carry extra rules,
 * paging and mouse handling. StaticClassInfo publishes each setting to ClassBuilder by name with
 * its getter, setter and stored default. The constructor ties the three fonts to DoChange and the
 * two page buttons to Scroll and DoInvalidateNow. A hit test tries the visible page buttons first,
 * then each entry's channel rectangle, then the layout-object base. The remove notification keeps
 * items_ free of channels that are going away.
 */
#include "controls/plot/objects/PlotLegend.h"

#include "controls/plot/channels/PlotChannelCustom.h"
#include "controls/plot/component/PlotComponent.h"
#include "controls/plot/core/PackDrawing.h"
#include "controls/plot/objects/FocusYield.h"
#include "platform/forms/GraphicsProperties.h"
#include "platform/gfx/Canvas.h"

#include <algorithm>

using korvan::forms::ClassBuilder;

namespace {

// The names follow the declaration order of TiPlotLegendChannelNameColorStyle and serve as the
// streamed names of ChannelNameColorStyle; the static local is built on the first call and shared
// after that.
const std::vector<std::string>& ChannelNameColorStyleNames() {
    static const std::vector<std::string> names{"iplcncsFont", "iplcncsChannelColor", "iplcncsXAxisFontColor",
                                                "iplcncsYAxisFontColor"};
    return names;
}

} // namespace

// ---------------------------------------------------------------- button

const TClassInfo& TiPlotLegendButton::StaticClassInfo() {
    // The button adds no published properties and inherits its class info from TiPlotButton.
    static const TClassInfo info =
        ClassBuilder<TiPlotLegendButton>("TiPlotLegendButton", &TiPlotButton::StaticClassInfo()).Build();
    return info;
}

// Passes null for all four notifier slots, so the button has no change, insert, remove or rename
// callbacks of its own; the legend reaches it through OnClick and OnInvalidate.
TiPlotLegendButton::TiPlotLegendButton(TComponent* owner)
    : TiPlotButton(owner, nullptr, nullptr, nullptr, nullptr) {
    SetTimerEnabled(true);
}

// The legend's background colour is ignored: the face is always filled with clBtnFace.
void TiPlotLegendButton::Draw(TCanvas& canvas, TColor backGroundColor) {
    (void)backGroundColor;
    if (!Visible())
        return;
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(DrawRect());
    // The last argument is 0 while the mouse is held on the button and 1 otherwise.
    korvan::plot::DrawBevel(canvas, DrawRect(), MouseIsDown() ? 0 : 1);
}

// ---------------------------------------------------------------- legend

const TClassInfo& TiPlotLegend::StaticClassInfo() {
    using L = TiPlotLegend;
    // Each Default mirrors the initial value of its member in the header. The ShowColumn entries
    // go through ShowColumnOf, which reads show_ as stored. The name column has no ShowColumn
    // entry. RowSpacing and WrapRowSpacingMin are both registered and read and write the same
    // field, and only WrapRowSpacingMin sets no default.
    static const TClassInfo info =
        ClassBuilder<L>("TiPlotLegend", &TiPlotLayoutObject::StaticClassInfo())
            .Property("MarginLeft", &L::MarginLeft, &L::SetMarginLeft)
            .Property("MarginRight", &L::MarginRight, &L::SetMarginRight)
            .Property("MarginTop", &L::MarginTop, &L::SetMarginTop)
            .Property("MarginBottom", &L::MarginBottom, &L::SetMarginBottom)
            .Property("BackGroundColor", &L::BackGroundColor, &L::SetBackGroundColor)
            .Default(clGray)
            .Property("BackGroundTransparent", &L::BackGroundTransparent, &L::SetBackGroundTransparent)
            .Default(true)
            .Property("SelectedItemBackGroundColor", &L::SelectedItemBackGroundColor,
                      &L::SetSelectedItemBackGroundColor)
            .Default(clYellow)
            .Property("SelectedItemFont", &L::SelectedItemFont, &L::SetSelectedItemFont)
            .Property("ShowColumnLine", &L::ShowColumnOf<ColLine>, &L::SetShowColumnOf<ColLine>)
            .Default(true)
            .Property("ShowColumnMarker", &L::ShowColumnOf<ColMarker>, &L::SetShowColumnOf<ColMarker>)
            .Default(false)
            .Property("ShowColumnXAxisTitle", &L::ShowColumnOf<ColXName>, &L::SetShowColumnOf<ColXName>)
            .Default(false)
            .Property("ShowColumnYAxisTitle", &L::ShowColumnOf<ColYName>, &L::SetShowColumnOf<ColYName>)
            .Default(false)
            .Property("ShowColumnXValue", &L::ShowColumnOf<ColXValue>, &L::SetShowColumnOf<ColXValue>)
            .Default(false)
            .Property("ShowColumnYValue", &L::ShowColumnOf<ColYValue>, &L::SetShowColumnOf<ColYValue>)
            .Default(false)
            .Property("ShowColumnYMax", &L::ShowColumnOf<ColYMax>, &L::SetShowColumnOf<ColYMax>)
            .Default(false)
            .Property("ShowColumnYMin", &L::ShowColumnOf<ColYMin>, &L::SetShowColumnOf<ColYMin>)
            .Default(false)
            .Property("ShowColumnYMean", &L::ShowColumnOf<ColYMean>, &L::SetShowColumnOf<ColYMean>)
            .Default(false)
            .Property("CaptionColumnTitle", &L::CaptionOf<ColName>, &L::SetCaptionOf<ColName>)
            .Property("CaptionColumnXAxisTitle", &L::CaptionOf<ColXName>, &L::SetCaptionOf<ColXName>)
            .Property("CaptionColumnYAxisTitle", &L::CaptionOf<ColYName>, &L::SetCaptionOf<ColYName>)
            .Property("CaptionColumnXValue", &L::CaptionOf<ColXValue>, &L::SetCaptionOf<ColXValue>)
            .Property("CaptionColumnYValue", &L::CaptionOf<ColYValue>, &L::SetCaptionOf<ColYValue>)
            .Property("CaptionColumnYMax", &L::CaptionOf<ColYMax>, &L::SetCaptionOf<ColYMax>)
            .Property("CaptionColumnYMin", &L::CaptionOf<ColYMin>, &L::SetCaptionOf<ColYMin>)
            .Property("CaptionColumnYMean", &L::CaptionOf<ColYMean>, &L::SetCaptionOf<ColYMean>)
            .Property("Font", &L::Font, &L::SetFont)
            .Property("ColumnSpacing", &L::ColumnSpacing, &L::SetColumnSpacing)
            .Property("RowSpacing", &L::RowSpacing, &L::SetRowSpacing)
            .Property("WrapColDesiredCount", &L::WrapColDesiredCount, &L::SetWrapColDesiredCount)
            .Default(1)
            .Property("WrapColAutoCountEnabled", &L::WrapColAutoCountEnabled, &L::SetWrapColAutoCountEnabled)
            .Default(false)
            .Property("WrapColAutoCountMax", &L::WrapColAutoCountMax, &L::SetWrapColAutoCountMax)
            .Default(100)
            .Property("WrapColSpacingMin", &L::WrapColSpacingMin, &L::SetWrapColSpacingMin)
            .Property("WrapColSpacingAuto", &L::WrapColSpacingAuto, &L::SetWrapColSpacingAuto)
            .Default(true)
            .Property("WrapRowDesiredCount", &L::WrapRowDesiredCount, &L::SetWrapRowDesiredCount)
            .Default(5)
            .Property("WrapRowAutoCountEnabled", &L::WrapRowAutoCountEnabled, &L::SetWrapRowAutoCountEnabled)
            .Default(true)
            .Property("WrapRowAutoCountMax", &L::WrapRowAutoCountMax, &L::SetWrapRowAutoCountMax)
            .Default(100)
            .Property("WrapRowSpacingMin", &L::WrapRowSpacingMin, &L::SetWrapRowSpacingMin)
            .Property("WrapRowSpacingAuto", &L::WrapRowSpacingAuto, &L::SetWrapRowSpacingAuto)
            .Default(false)
            .Property("ColumnTitlesVisible", &L::ColumnTitlesVisible, &L::SetColumnTitlesVisible)
            .Default(false)
            .Property("ColumnTitlesFont", &L::ColumnTitlesFont, &L::SetColumnTitlesFont)
            .Property("ChannelNameMaxWidth", &L::ChannelNameMaxWidth, &L::SetChannelNameMaxWidth)
            .Enum("ChannelNameColorStyle", &L::ChannelNameColorStyle, &L::SetChannelNameColorStyle,
                  ChannelNameColorStyleNames(), "TiPlotLegendChannelNameColorStyle")
            .Default(iplcncsFont)
            .Property("LineColumnWidth", &L::LineColumnWidth, &L::SetLineColumnWidth)
            .Default(13)
            // The stored default differs from the value a new legend has,
            // so a streamed legend always carries its line height.
            .Property("LineColumnHeight", &L::LineColumnHeight, &L::SetLineColumnHeight)
            .Default(13)
            .Build();
    return info;
}

// The page buttons are created with the legend's owner and held through TiPlotObjectDeleter,
// because their destructor is protected. All three fonts are made here, before their colours and
// OnChange hooks are set.
TiPlotLegend::TiPlotLegend(TComponent* owner, TNotifyEvent onChange, TNotifyEvent onInsert,
                           TNotifyEvent onRemove, TNotifyEvent onRename)
    : TiPlotLayoutObject(owner, std::move(onChange), std::move(onInsert), std::move(onRemove),
                         std::move(onRename)),
      upButton_(new TiPlotLegendButton(owner)), downButton_(new TiPlotLegendButton(owner)),
      font_(std::make_unique<TFont>()), selectedItemFont_(std::make_unique<TFont>()),
      columnTitlesFont_(std::make_unique<TFont>()) {
    // A new legend starts vertical.
    SetHorizontal(false);
    font_->SetColor(clWhite);
    selectedItemFont_->SetColor(clBlack);
    columnTitlesFont_->SetColor(clAqua);
    columnTitlesFont_->SetStyle(fsBold);
    // Any edit to any of the three fonts, including one made through the Assign calls in the
    // setters below, is reported through the legend's DoChange.
    for (TFont* font : {font_.get(), selectedItemFont_.get(), columnTitlesFont_.get()})
        font->OnChange = [this] { DoChange(); };
    // Both buttons start hidden. Their repaint requests become an immediate repaint of the whole
    // legend, because a button has no surface of its own.
    for (TiPlotLegendButton* button : {upButton_.get(), downButton_.get()}) {
        button->SetVisible(false);
        button->OnInvalidate = [this](TObject*) { DoInvalidateNow(); };
    }
    // The up button moves the first shown entry back by one, and the down button moves it forward
    // by one.
    upButton_->OnClick = [this](TObject*) { Scroll(-1); };
    downButton_->OnClick = [this](TObject*) { Scroll(+1); };
}

TiPlotLegend::~TiPlotLegend() = default;

// Copies into the font the legend already owns, so the OnChange hook set in the constructor stays
// attached; a null value is ignored. The two font setters below follow the same rule.
void TiPlotLegend::SetFont(TFont* value) {
    if (value)
        font_->Assign(*value);
}

void TiPlotLegend::SetSelectedItemFont(TFont* value) {
    if (value)
        selectedItemFont_->Assign(*value);
}

void TiPlotLegend::SetColumnTitlesFont(TFont* value) {
    if (value)
        columnTitlesFont_->Assign(*value);
}

void TiPlotLegend::SetWrapColDesiredCount(int value) {
    // For example, 0 or -3 is stored as 1 before SetIntegerProperty compares it with the current
    // value.
    SetIntegerProperty(std::max(value, 1), wrapColDesiredCount_, &TiPlotObject::DoChange);
}

void TiPlotLegend::SetWrapRowDesiredCount(int value) {
    SetIntegerProperty(std::max(value, 1), wrapRowDesiredCount_, &TiPlotObject::DoChange);
}

void TiPlotLegend::SetChannelNameColorStyle(TiPlotLegendChannelNameColorStyle value) {
    // Setting the style the legend already has returns here without calling DoChange.
    if (value == channelNameColorStyle_)
        return;
    channelNameColorStyle_ = value;
    DoChange();
}

// ---------------------------------------------------------------- mouse

// Pages by one entry and repaints at once (the buttons repeat while held).
void TiPlotLegend::Scroll(int step) {
    // The highest start index is the last entry. With no entries it is 0, so Scroll never produces
    // a negative index.
    const int last = std::max(int(items_.size()) - 1, 0);
    // For example, with 5 entries and a start of 4, a step of +1 clamps to 4 and nothing happens;
    // from 0, a step of -1 stays at 0.
    const int next = std::clamp(viewStartIndex_ + step, 0, last);
    if (next == viewStartIndex_)
        return;
    viewStartIndex_ = next;
    DoInvalidateNow();
}

namespace {
// The test is half-open: a point on Right or Bottom counts as outside, matching how the
// rectangle's edges are excluded.
bool Inside(const TRect& r, int x, int y) {
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}
} // namespace

TiPlotObject* TiPlotLegend::GetMouseOverObject(int x, int y) {
    // The base lookup runs first and its result is kept as the fallback; a button or entry hit
    // below replaces it and is recorded with SetMouseOverObject.
    TiPlotObject* result = TiPlotLayoutObject::GetMouseOverObject(x, y);
    // The buttons are checked before the entries, so a button drawn over an entry wins the hit.
    for (TiPlotLegendButton* button : {upButton_.get(), downButton_.get()})
        if (button->Visible() && Inside(button->DrawRect(), x, y)) {
            SetMouseOverObject(button);
            return button;
        }
    // Only channels shown in the legend take part. The first entry in items_ whose LegendRect
    // holds the point is returned.
    for (const TiPlotLegendItem& item : items_)
        if (item.Channel->VisibleInLegend() && Inside(item.Channel->LegendRect(), x, y)) {
            SetMouseOverObject(item.Channel);
            return item.Channel;
        }
    return result;
}

TCursor TiPlotLegend::GetMouseCursor(TPoint mousePos) {
    TCursor cursor = TiPlotLayoutObject::GetMouseCursor(mousePos);
    // The plot's cursor hook runs only when the legend itself is under the mouse, not one of its
    // buttons or channels. If the owner is not a TiPlotComponent, the base cursor is returned
    // unchanged.
    if (MouseOverObject() == this)
        if (auto* plot = dynamic_cast<TiPlotComponent*>(Owner()))
            plot->DoGetMouseCursor(this, cursor);
    return cursor;
}

void TiPlotLegend::DoMouseUp(TiPlotMouseData& mouseData) {
    // The object base clears its pressed flag after this step.
    if (MouseIsDown() && Inside(DrawRect(), mouseData.X, mouseData.Y))
        if (auto* plot = dynamic_cast<TiPlotComponent*>(Owner()))
            plot->DoObjectClick(this);
}

void TiPlotLegend::NotifySetFocus(TObject* sender) {
    TiPlotLayoutObject::NotifySetFocus(sender);
    // Runs after the base has handled the focus change and passes the sender on to
    // YieldSelectionTo.
    korvan::plot::YieldSelectionTo(*this, sender);
}

void TiPlotLegend::NotifyRemove(TObject* sender) {
    TiPlotLayoutObject::NotifyRemove(sender);
    // Entries match by pointer, and every entry for that channel is dropped.
    std::erase_if(items_, [sender](const TiPlotLegendItem& item) { return item.Channel == sender; });
}

void TiPlotLegend::PreparePopupMenu(TPopupMenu* popupMenu) {
    TiPlotLayoutObject::PreparePopupMenu(popupMenu);
    // The legend's edit item is appended after whatever the base put in the menu.
    AddEditMenuItem(popupMenu);
}
