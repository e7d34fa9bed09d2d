/*
 * Draws a row of command buttons on a plot and turns their clicks into plot actions. The
 * constructor builds a fixed sequence of buttons and spacers through AddEntry and AddButton, and
 * that sequence is also the drawing order. Each button keeps only a glyph name and loads it into
 * the toolbar's shared image list the first time it is drawn. Draw first recomputes spacer
 * visibility and the resume and pause enablement from the axes, then lays the visible entries out
 * and stores each one's rectangle. Mouse hit testing and hint placement later read those stored
 * rectangles, so they match the last paint.
 */
#include "controls/plot/objects/PlotToolBar.h"

#include "controls/plot/axes/XYAxes.h"
#include "controls/plot/component/PlotComponent.h"
#include "controls/plot/core/PackDrawing.h"
#include "controls/plot/master/PlotKinds.h"
#include "controls/plot/objects/FocusYield.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ImageList.h"

using korvan::forms::ClassBuilder;

namespace {

// Glyph bitmap sizes for the image list; ApplyGlyphSet picks one of them from SmallButtons.
constexpr int LargeGlyph = 24, SmallGlyph = 16;
// Side length of a square button cell, which is also the strip thickness less both margins.
constexpr int LargeButton = 30, SmallButton = 22;
// Horizontal space a visible spacer takes between button groups.
constexpr int SpacerWidth = 10;
// Inset of the first button from the strip's left and top edges, counted on both sides in
// GetRequiredWidth.
constexpr int StripMargin = 3;
// White less 16 on each of red, green and blue.
constexpr TColor PressedFill = TColor(0xEFEFEF);

} // namespace

// ---------------------------------------------------------------- button

const TClassInfo& TiPlotToolBarButton::StaticClassInfo() {
    // Built once on first use and registered as a subclass of TiPlotButton, with no published
    // properties of its own.
    static const TClassInfo info =
        ClassBuilder<TiPlotToolBarButton>("TiPlotToolBarButton", &TiPlotButton::StaticClassInfo()).Build();
    return info;
}

// The base gets no event handlers; AddButton assigns them after construction, so a bare AddEntry
// spacer never raises events.
TiPlotToolBarButton::TiPlotToolBarButton(TComponent* owner, TiPlotToolBar* toolBar,
                                         TiPlotToolBarButtonStyle style)
    : TiPlotButton(owner, nullptr, nullptr, nullptr, nullptr), style_(style), toolBar_(toolBar) {}

TiPlotToolBarButton::~TiPlotToolBarButton() = default;

// Only the glyph name is stored here; the bitmap is built on the first Draw after UseGlyph has set
// the image name.
void TiPlotToolBarButton::Setup(TiPlotToolBarButtonType kind, std::string hint, int groupIndex,
                                std::string glyph) {
    kind_ = kind;
    hint_ = std::move(hint);
    SetGroupIndex(groupIndex);
    glyph_ = std::move(glyph);
}

// The small set uses a "SMALL" prefix, so "ZOOM" becomes "SMALLZOOM". Resetting the index to -1
// makes the next Draw fetch the glyph again from the cleared list. An empty glyph name leaves no
// image.
void TiPlotToolBarButton::UseGlyph(bool small) {
    imageName_ = glyph_.empty() ? std::string() : (small ? "SMALL" : "") + glyph_;
    imageIndex_ = -1;
}

// Spacers paint nothing, and the background colour is ignored because the strip behind the button
// is already filled.
void TiPlotToolBarButton::Draw(TCanvas& canvas, TColor backGroundColor) {
    (void)backGroundColor;
    if (style_ == iptbbsSpacer)
        return;
    // Lazy load: the index stays -1 until the first paint after UseGlyph, and an empty name never
    // loads.
    if (imageIndex_ == -1 && !imageName_.empty())
        imageIndex_ = toolBar_->AddGlyph(imageName_);
    const TImageList& images = toolBar_->ImageList();
    const TRect r = DrawRect();
    // Centres the glyph in the button: with a 30-pixel button and 24-pixel glyphs, gx is r.Left +
    // 15 - 12, that is r.Left + 3.
    int gx = r.Left + Width() / 2 - images.Width() / 2;
    int gy = r.Top + Height() / 2 - images.Height() / 2;
    // A button counts as pressed while the mouse is held on it or while it is latched down by a
    // group or toggle.
    const bool pressed = MouseIsDown() || Down();
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(PressedFill);
    // Raised buttons are always bevelled, style 0 when pressed and 1 otherwise. A pressed one is
    // filled first and its glyph moves one pixel right and down.
    if (!flat_) {
        if (pressed) {
            canvas.FillRect(r);
            korvan::plot::DrawBevel(canvas, r, 0);
            ++gx;
            ++gy;
        } else {
            korvan::plot::DrawBevel(canvas, r, 1);
        }
    } else {
        // Flat buttons show the pressed fill only when the mouse is not over them, and draw edges
        // only when enabled: lowered when pressed, raised while hovered.
        if (pressed && !mouseOver_)
            canvas.FillRect(r);
        if (Enabled()) {
            if (pressed) {
                ++gx;
                ++gy;
                DrawFlatEdge(canvas, true);
            } else if (mouseOver_) {
                DrawFlatEdge(canvas, false);
            }
        }
    }
    // Buttons without a glyph keep index -1 and draw no image; the enabled flag decides how the
    // image list renders the glyph.
    if (imageIndex_ >= 0)
        images.Draw(canvas, gx, gy, imageIndex_, Enabled());
}

// Right and bottom are pulled in by one pixel so both polylines stay inside the rectangle. Lowered
// edges swap the colours, putting shadow on the top and left.
void TiPlotToolBarButton::DrawFlatEdge(TCanvas& canvas, bool lowered) const {
    const TRect r = DrawRect();
    const int left = r.Left, top = r.Top, right = r.Right - 1, bottom = r.Bottom - 1;
    canvas.Pen().SetStyle(psSolid);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(lowered ? clBtnShadow : clBtnHighlight);
    canvas.Polyline({{left, bottom}, {left, top}, {right, top}});
    canvas.Pen().SetColor(lowered ? clBtnHighlight : clBtnShadow);
    canvas.Polyline({{right, top}, {right, bottom}, {left, bottom}});
}

void TiPlotToolBarButton::iMouseMove(TiHintData& hintData, TShiftState shift, int x, int y, int screenX,
                                     int screenY, bool dblClickActive) {
    TiPlotButton::iMouseMove(hintData, shift, x, y, screenX, screenY, dblClickActive);
    // Hover is recorded for every button, but only flat buttons repaint on it, because only their
    // look depends on hover.
    mouseOver_ = true;
    if (flat_)
        DoChange();
}

// Clears hover and always repaints, so a flat button drops its hover edge.
void TiPlotToolBarButton::DoMouseNotOver() {
    mouseOver_ = false;
    DoChange();
}

// Spacers show no hint. The hint sits 3 pixels below the button and is 4 pixels larger than the
// translated text in each direction. Without a plot its size is 4 by 4.
void TiPlotToolBarButton::DoMouseHint(TiPlotMouseData& mouseData, TiHintData& hintData) {
    (void)mouseData;
    if (style_ == iptbbsSpacer)
        return;
    hintData.Text = GetTranslation(hint_);
    hintData.Top = DrawRect().Bottom + 3;
    hintData.Left = DrawRect().Left;
    auto* plot = dynamic_cast<TiPlotComponent*>(Owner());
    const TSize extent = plot ? plot->PlotTextExtent(hintData.Text) : TSize{};
    hintData.Width = extent.cx + 4;
    hintData.Height = extent.cy + 4;
    // The plot may rewrite the text here, after the size was already measured from the
    // untranslated-by-plot text.
    if (plot)
        plot->DoToolBarCustomizeHint(toolBar_, hintData.Text);
}

// ---------------------------------------------------------------- toolbar

const TClassInfo& TiPlotToolBar::StaticClassInfo() {
    using T = TiPlotToolBar;
    // Built once and published with the listed defaults; ZoomInOutFactor has no default.
    static const TClassInfo info =
        ClassBuilder<T>("TiPlotToolBar", &TiPlotLayoutObject::StaticClassInfo())
            .Property("ShowResumeButton", &T::ShowResumeButton, &T::SetShowResumeButton)
            .Default(true)
            .Property("ShowPauseButton", &T::ShowPauseButton, &T::SetShowPauseButton)
            .Default(true)
            .Property("ShowAxesModeButtons", &T::ShowAxesModeButtons, &T::SetShowAxesModeButtons)
            .Default(true)
            .Property("ShowZoomInOutButtons", &T::ShowZoomInOutButtons, &T::SetShowZoomInOutButtons)
            .Default(true)
            .Property("ShowSelectButton", &T::ShowSelectButton, &T::SetShowSelectButton)
            .Default(false)
            .Property("ShowZoomBoxButton", &T::ShowZoomBoxButton, &T::SetShowZoomBoxButton)
            .Default(true)
            .Property("ShowCursorButton", &T::ShowCursorButton, &T::SetShowCursorButton)
            .Default(true)
            .Property("ShowEditButton", &T::ShowEditButton, &T::SetShowEditButton)
            .Default(true)
            .Property("ShowCopyButton", &T::ShowCopyButton, &T::SetShowCopyButton)
            .Default(true)
            .Property("ShowSaveButton", &T::ShowSaveButton, &T::SetShowSaveButton)
            .Default(true)
            .Property("ShowPrintButton", &T::ShowPrintButton, &T::SetShowPrintButton)
            .Default(true)
            .Property("ShowPreviewButton", &T::ShowPreviewButton, &T::SetShowPreviewButton)
            .Default(false)
            .Property("ZoomInOutFactor", &T::ZoomInOutFactor, &T::SetZoomInOutFactor)
            .Property("FlatBorder", &T::FlatBorder, &T::SetFlatBorder)
            .Default(false)
            .Property("FlatButtons", &T::FlatButtons, &T::SetFlatButtons)
            .Default(false)
            .Property("SmallButtons", &T::SmallButtons, &T::SetSmallButtons)
            .Default(false)
            .Build();
    return info;
}

// The image list starts at large glyph size, and ApplyGlyphSet at the end sets the size that
// matches smallButtons_.
TiPlotToolBar::TiPlotToolBar(TComponent* owner, TNotifyEvent onChange, TNotifyEvent onInsert,
                             TNotifyEvent onRemove, TNotifyEvent onRename)
    : TiPlotLayoutObject(owner, std::move(onChange), std::move(onInsert), std::move(onRemove),
                         std::move(onRename)),
      imageList_(std::make_unique<TImageList>(LargeGlyph, LargeGlyph)) {
    SetHorizontal(true);
    using T = TiPlotToolBar;
    // Group 0 means no group. Both axes-mode buttons use 2 so they release each other, select and
    // zoom box share -1, and cursor is alone in -2.
    resume_ = AddButton(iptbbtResume, "Resume All (Tracking)", "AUTO", 0, &T::DoButtonClickResume);
    pause_ = AddButton(iptbbtPause, "Pause All (Tracking)", "PAUSE", 0, &T::DoButtonClickPause);
    resumePauseSpacer_ = AddEntry(iptbbsSpacer);
    scrollMode_ =
        AddButton(iptbbtScrollAxesMode, "Scroll (Axes)", "SCROLL", 2, &T::DoButtonClickScrollAxesMode);
    zoomMode_ = AddButton(iptbbtZoomAxesMode, "Zoom (Axes)", "ZOOM", 2, &T::DoButtonClickZoomAxesMode);
    axesModeSpacer_ = AddEntry(iptbbsSpacer);
    zoomOut_ = AddButton(iptbbtZoomOut, "Zoom Out All Axes", "ZOOMOUT", 0, &T::DoButtonClickZoomOut);
    zoomIn_ = AddButton(iptbbtZoomIn, "Zoom In All Axes", "ZOOMIN", 0, &T::DoButtonClickZoomIn);
    zoomSpacer_ = AddEntry(iptbbsSpacer);
    select_ = AddButton(iptbbtSelect, "Select", "SELECT", -1, &T::DoButtonClickSelect);
    zoomBox_ = AddButton(iptbbtZoomBox, "Zoom Box", "SCROLLBOX", -1, &T::DoButtonClickZoomBox);
    cursor_ = AddButton(iptbbtCursor, "Cursor", "CURSOR", -2, &T::DoButtonClickCursor);
    zoomBoxCursorSpacer_ = AddEntry(iptbbsSpacer);
    edit_ = AddButton(iptbbtEdit, "Properties", "PROPERTIES", 0, &T::DoButtonClickEdit);
    editSpacer_ = AddEntry(iptbbsSpacer);
    copy_ = AddButton(iptbbtCopy, "Copy to Clipboard", "COPY", 0, &T::DoButtonClickCopy);
    save_ = AddButton(iptbbtSave, "Save to File", "SAVE", 0, &T::DoButtonClickSave);
    print_ = AddButton(iptbbtPrint, "Print", "PRINTER", 0, &T::DoButtonClickPrint);
    preview_ = AddButton(iptbbtPreview, "Preview", "PREVIEW", 0, &T::DoButtonClickPreview);
    // Scroll mode starts out selected as the axes mode.
    scrollMode_->SetDown(true);
    // These handlers run on every change of the down state, whether it comes from a click or from
    // SetDown, so plot state follows the buttons.
    cursor_->OnDownChange = [this](TObject*) { CursorDownChanged(); };
    select_->OnDownChange = [this](TObject*) { SelectDownChanged(); };
    // Hidden by default, matching the false defaults of ShowSelectButton and ShowPreviewButton.
    select_->SetVisible(false);
    preview_->SetVisible(false);
    ApplyGlyphSet();
}

TiPlotToolBar::~TiPlotToolBar() = default;

// Wires a new button to the toolbar. A group click releases the other buttons of its group, a
// click runs the given member action, and changes and invalidations are passed on as the toolbar's
// own.
TiPlotToolBarButton* TiPlotToolBar::AddButton(TiPlotToolBarButtonType kind, const char* hint,
                                              const char* glyph, int groupIndex,
                                              void (TiPlotToolBar::*action)()) {
    TiPlotToolBarButton* button = AddEntry(iptbbsButton);
    button->Setup(kind, hint, groupIndex, glyph);
    button->OnInvalidate = [this](TObject*) { DoInvalidateNow(); };
    button->OnGroupClick = [this, button](TObject*) { ReleaseGroup(button); };
    button->OnClick = [this, action](TObject*) { (this->*action)(); };
    button->OnChange = [this](TObject*) { DoChange(); };
    return button;
}

TiPlotToolBarButton* TiPlotToolBar::AddEntry(TiPlotToolBarButtonStyle style) {
    // buttons_ owns each entry and buttonPtrs_ holds the same pointers in the same order for
    // iteration. The entry's component owner is the toolbar's owner, not the toolbar.
    buttons_.emplace_back(new TiPlotToolBarButton(Owner(), this, style));
    buttonPtrs_.push_back(buttons_.back().get());
    return buttonPtrs_.back();
}

// Spacers are skipped, and the first button of the kind wins; the result is nullptr when none
// matches.
TiPlotToolBarButton* TiPlotToolBar::Button(TiPlotToolBarButtonType kind) const {
    for (TiPlotToolBarButton* button : buttonPtrs_)
        if (button->Style() == iptbbsButton && button->Kind() == kind)
            return button;
    return nullptr;
}

TiPlotComponent* TiPlotToolBar::Plot() const {
    return dynamic_cast<TiPlotComponent*>(Owner());
}

// Only visibility changes here; the spacer between the two buttons is corrected on the next Draw.
void TiPlotToolBar::SetShowAxesModeButtons(bool value) {
    scrollMode_->SetVisible(value);
    zoomMode_->SetVisible(value);
}

void TiPlotToolBar::SetShowZoomInOutButtons(bool value) {
    zoomIn_->SetVisible(value);
    zoomOut_->SetVisible(value);
}

void TiPlotToolBar::SetZoomInOutFactor(double value) {
    // Values below 1 become 1, for example 0.5 is stored as 1.0, which makes zoom in and zoom out
    // leave linear axes unchanged.
    SetDoubleProperty(value < 1.0 ? 1.0 : value, zoomInOutFactor_, &TiPlotObject::DoChange);
}

void TiPlotToolBar::SetFlatButtons(bool value) {
    if (value == flatButtons_)
        return;
    flatButtons_ = value;
    // Every entry gets the flag, spacers included, so buttons shown later already match.
    for (TiPlotToolBarButton* button : buttonPtrs_)
        button->SetFlat(value);
    DoChange();
}

void TiPlotToolBar::SetSmallButtons(bool value) {
    if (value == smallButtons_)
        return;
    smallButtons_ = value;
    ApplyGlyphSet();
    DoChange();
}

// Clearing the list invalidates every stored glyph index, which is why each button first resets
// its index to -1 through UseGlyph and reloads on its next Draw.
void TiPlotToolBar::ApplyGlyphSet() {
    for (TiPlotToolBarButton* button : buttonPtrs_)
        button->UseGlyph(smallButtons_);
    imageList_->Clear();
    const int size = smallButtons_ ? SmallGlyph : LargeGlyph;
    imageList_->SetSize(size, size);
}

int TiPlotToolBar::AddGlyph(const std::string& name) {
    // The glyph is rendered at the list's current width, with clTeal as the mask colour.
    return imageList_->AddMasked(korvan::plot::ToolBarGlyph(name, imageList_->Width()), clTeal);
}

int TiPlotToolBar::GetRequiredWidth(TCanvas& canvas) {
    (void)canvas;
    // Strip thickness: 30 + 2 * 3 = 36 pixels for large buttons and 22 + 6 = 28 for small ones.
    // The canvas is not needed.
    return (smallButtons_ ? SmallButton : LargeButton) + 2 * StripMargin;
}

// ---------------------------------------------------------------- painting

void TiPlotToolBar::UpdateSpacersAndTracking() {
    // Spacers have no change notice: showing one repaints nothing.
    resumePauseSpacer_->SetVisible(resume_->Visible() || pause_->Visible());
    axesModeSpacer_->SetVisible(scrollMode_->Visible() || zoomMode_->Visible());
    zoomSpacer_->SetVisible(zoomOut_->Visible() || zoomIn_->Visible());
    zoomBoxCursorSpacer_->SetVisible(zoomBox_->Visible() || cursor_->Visible());
    // The edit spacer follows only the edit button; the copy-to-preview group ends the row and has
    // no spacer after it.
    editSpacer_->SetVisible(edit_->Visible());
    // Each axis sets exactly one flag, so with mixed axes both resume and pause are enabled. With
    // no plot or no axes, both are disabled.
    bool anyTracking = false, anyPaused = false;
    if (TiPlotComponent* plot = Plot()) {
        for (int i = 0; i < plot->XAxisCount(); ++i)
            (plot->XAxis(i)->TrackingEnabled() ? anyTracking : anyPaused) = true;
        for (int i = 0; i < plot->YAxisCount(); ++i)
            (plot->YAxis(i)->TrackingEnabled() ? anyTracking : anyPaused) = true;
    }
    resume_->SetEnabled(anyPaused);
    pause_->SetEnabled(anyTracking);
}

void TiPlotToolBar::Draw(TCanvas& canvas, TColor backGroundColor) {
    // A hidden toolbar returns before layout, so its buttons keep their previous rectangles.
    if (!Visible())
        return;
    const int size = smallButtons_ ? SmallButton : LargeButton;
    UpdateSpacersAndTracking();
    const TRect r = DrawRect();
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(clBtnFace);
    canvas.Pen().SetWidth(1);
    // The fill reaches one pixel past the right edge of the draw rectangle.
    canvas.FillRect(TRect{r.Left, r.Top, r.Right + 1, r.Bottom});
    if (!flatBorder_)
        korvan::plot::DrawBevel(canvas, r, 1);
    // One row from the left, also on a vertical strip.
    int x = r.Left + StripMargin;
    // Buttons always run in a single row from the left. With large buttons and r.Left 0, the first
    // button spans x 3 to 33 and a following spacer spans 33 to 43.
    const int top = r.Top + StripMargin;
    for (TiPlotToolBarButton* button : buttonPtrs_) {
        // Hidden entries take no space and keep whatever rectangle they had before, which is why
        // hit testing also checks Visible.
        if (!button->Visible())
            continue;
        const int w = button->Style() == iptbbsSpacer ? SpacerWidth : size;
        // The stored rectangle is what hit testing and hint placement use until the next paint.
        button->SetDrawRect(TRect{x, top, x + w, top + size});
        button->Draw(canvas, backGroundColor);
        x += w;
    }
}

// ---------------------------------------------------------------- mouse

TiPlotObject* TiPlotToolBar::GetMouseOverObject(int x, int y) {
    // The base result is computed first and returned only when no visible button contains the
    // point. Rectangles are half open, so x equal to Right misses.
    TiPlotObject* result = TiPlotLayoutObject::GetMouseOverObject(x, y);
    for (TiPlotToolBarButton* button : buttonPtrs_) {
        const TRect r = button->DrawRect();
        if (button->Visible() && x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) {
            SetMouseOverObject(button);
            return button;
        }
    }
    return result;
}

void TiPlotToolBar::NotifySetFocus(TObject* sender) {
    TiPlotLayoutObject::NotifySetFocus(sender);
    korvan::plot::YieldSelectionTo(*this, sender);
}

void TiPlotToolBar::PreparePopupMenu(TPopupMenu* popupMenu) {
    TiPlotLayoutObject::PreparePopupMenu(popupMenu);
    // Adds the edit item after the base items.
    AddEditMenuItem(popupMenu);
}

namespace korvan::plot {

// Returns null for an owner that is not a plot, an index outside 0 to ToolBarCount - 1, or an
// object at that index that is not a toolbar.
TiPlotToolBar* ToolBarOf(TComponent* owner, int index) {
    auto* plot = dynamic_cast<TiPlotComponent*>(owner);
    if (!plot || index < 0 || index >= plot->ToolBarCount())
        return nullptr;
    return dynamic_cast<TiPlotToolBar*>(plot->KindObject(kind::ToolBar, index));
}

} // namespace korvan::plot
