// The track bar's value, properties, parts and lifecycle.

#include "controls/gdip/TrackBar.h"

#include "controls/gdip/ControlVersion.h"
#include "controls/gdip/TrackBarDrawing.h"
#include "platform/forms/GraphicsProperties.h"
#include "platform/text/Format.h"

namespace {

using korvan::forms::ClassBuilder;

// The gradient direction names as a vector, so the Direction property below can list them as its
// enum names.
const std::vector<std::string> kDirectionNames{std::begin(korvan::gdip::kGradientDirectionNames),
                                               std::end(korvan::gdip::kGradientDirectionNames)};

} // namespace

// Built once, on the first call, by the function-local static; it registers the class under
// TCustomControl and adds no properties of its own.
const TClassInfo& TCustomTrackBar::StaticClassInfo() {
    static const TClassInfo info =
        ClassBuilder<TCustomTrackBar>("TCustomTrackBar", &TCustomControl::StaticClassInfo()).Build();
    return info;
}

const TClassInfo& TAdvTrackBar::StaticClassInfo() {
    using T = TAdvTrackBar;
    // Each Default, TypeName or Stored call applies to the Property or Enum just before it. The
    // defaults match the field initialisers in the header (Max 10, Min 0, PageSize 1, Transparent
    // true, colours clNone), so change both together. Version is not stored, so its fixed text is
    // never written out.
    static const TClassInfo info =
        ClassBuilder<T>("TAdvTrackBar", &TCustomTrackBar::StaticClassInfo())
            .Creator()
            .Property("BackGround", &T::BackGround, &T::SetBackGround)
            .Property("BackGroundStretched", &T::BackGroundStretched, &T::SetBackGroundStretched)
            .Default(false)
            .Property("BackGroundDisabled", &T::BackGroundDisabled, &T::SetBackGroundDisabled)
            .Property("BorderColor", &T::BorderColor, &T::SetBorderColor)
            .TypeName("TColor")
            .Default(clNone)
            .Property("BorderColorDisabled", &T::BorderColorDisabled, &T::SetBorderColorDisabled)
            .TypeName("TColor")
            .Default(clNone)
            .Property("Buttons", &T::Buttons, &T::SetButtons)
            .Property("ColorTo", &T::ColorTo, &T::SetColorTo)
            .TypeName("TColor")
            .Default(clNone)
            .Property("ColorDisabled", &T::ColorDisabled, &T::SetColorDisabled)
            .TypeName("TColor")
            .Default(clNone)
            .Property("ColorDisabledTo", &T::ColorDisabledTo, &T::SetColorDisabledTo)
            .TypeName("TColor")
            .Default(clNone)
            .Enum("Direction", &T::Direction, &T::SetDirection, kDirectionNames, "TGradientDirection")
            .Default(gdHorizontal)
            .Property("Max", &T::Max, &T::SetMax)
            .Default(10)
            .Property("Min", &T::Min, &T::SetMin)
            .Default(0)
            .Enum("MoveOnClick", &T::MoveOnClick, &T::SetMoveOnClick, {"mcStep", "mcMove", "mcMoveSlide"},
                  "TMoveOnClick")
            .Default(mcStep)
            .Enum("Orientation", &T::Orientation, &T::SetOrientation, {"trHorizontal", "trVertical"},
                  "TTrackBarOrientation")
            .Default(trHorizontal)
            .Property("PageSize", &T::PageSize, &T::SetPageSize)
            .Default(1)
            .Property("Position", &T::Position, &T::SetPosition)
            .Default(0)
            .Property("RateActive", &T::RateActive, &T::SetRateActive)
            .Property("RateInActive", &T::RateInActive, &T::SetRateInActive)
            .Property("ShowFocus", &T::ShowFocus, &T::SetShowFocus)
            .Default(false)
            .Property("Slider", &T::Slider, &T::SetSlider)
            .Property("Thumb", &T::Thumb, &T::SetThumb)
            .Property("TickImages", &T::TickImages, &T::SetTickImages)
            .Property("TickMark", &T::TickMark, &T::SetTickMark)
            .Property("TrackHint", &T::TrackHint, &T::SetTrackHint)
            .Default(false)
            .Property("TrackLabel", &T::TrackLabel, &T::SetTrackLabel)
            .Property("Transparent", &T::Transparent, &T::SetTransparent)
            .Default(true)
            .Property("Version", &T::Version, &T::SetVersion)
            .Stored(false)
            .Build();
    return info;
}

TCustomTrackBar::TCustomTrackBar(TComponent* owner) : TCustomControl(owner) {
    // Assigned, not combined with the base style; csOpaque is absent because Transparent starts
    // true.
    controlStyle_ = csCaptureMouse | csClickEvents | csSetCaption;
    SetBounds(0, 0, 150, 26);
    SetTabStop(true);
    SetColor(clNone);
    // TrackHint starts as the control's ShowHint value, not as the published default false.
    trackHint_ = ShowHint();
    const auto repaintAll = [this] { Invalidate(); };
    // The four pictures share one handler that repaints the whole control; the destructor clears
    // these handlers again.
    for (auto* held : {&backGround_, &backGroundDisabled_, &rateActive_, &rateInActive_}) {
        *held = std::make_unique<TGDIPPicture>();
        (*held)->OnChange = repaintAll;
    }
    thumb_ = std::make_unique<TTrackBarThumb>();
    tickMark_ = std::make_unique<TTrackBarTick>();
    slider_ = CreateSlider();
    buttons_ = std::make_unique<TTrackBarButtons>();
    trackLabel_ = std::make_unique<TTrackBarLabel>();
    thumb_->SetAdvTrackBar(this);
    slider_->SetAdvTrackBar(this);
    buttons_->SetAdvTrackBar(this);
    // A change in any of these four parts repaints everything. The tick part goes through
    // TickFontChanged instead, so the tick text height is also recomputed.
    for (TTrackBarPart* part : std::initializer_list<TTrackBarPart*>{thumb_.get(), slider_.get(),
                                                                     buttons_.get(), trackLabel_.get()})
        part->OnChange = [this](TObject*) { PartChanged(); };
    tickMark_->OnChange = [this](TObject*) { TickFontChanged(); };
}

TCustomTrackBar::~TCustomTrackBar() {
    // The timer goes first, so no repeat tick can reach the control while its parts are being torn
    // down.
    repeatTimer_.reset();
    // The handlers are cleared so that parts changing during member destruction do not call back
    // into this object.
    for (TTrackBarPart* part : std::initializer_list<TTrackBarPart*>{
             thumb_.get(), slider_.get(), buttons_.get(), trackLabel_.get(), tickMark_.get()})
        part->OnChange = nullptr;
    for (auto* held : {&backGround_, &backGroundDisabled_, &rateActive_, &rateInActive_})
        (*held)->OnChange = nullptr;
}

std::unique_ptr<TTrackBarSlider> TCustomTrackBar::CreateSlider() {
    return std::make_unique<TTrackBarSlider>();
}

// ---------------------------------------------------------------- value

void TCustomTrackBar::SetPosition(int value) {
    // The request is compared before it is clamped: a request past either
    // end at that end still reports a change.
    if (value == position_)
        return;
    // Example: Min 0, Max 10, Position 10, request 12. It differs from 10, is clamped to 10, and
    // still repaints and raises OnChange.
    if (value < min_)
        value = min_;
    else if (value > max_)
        value = max_;
    const int oldPosition = position_;
    // Taken before position_ changes, because GetThumbRect places the thumb from the current
    // position.
    const TRect oldThumb = GetThumbRect();
    position_ = value;
    InvalidatePositionChange(oldPosition, oldThumb);
    InvalidateTrackLabel();
    NotifyChange();
}

// Only what a value change moves goes to the screen again: both thumb
// places (or the rating images between the two values), the groove when it
// shows a completed part, and the tick strips when images show at the
// thumb only.
void TCustomTrackBar::InvalidatePositionChange(int oldPosition, const TRect& oldThumb) {
    // In rating mode, each value from the old to the new position, both included, is repainted.
    // For 2 to 5 these are 2, 3, 4 and 5. Min itself has no image and is skipped. A rectangle
    // whose Left and Top are both negative is a missing one.
    if (RatingMode()) {
        const int step = position_ >= oldPosition ? 1 : -1;
        // When both positions are equal (a clamped request), the loop runs once and stops at that
        // value.
        for (int v = oldPosition;; v += step) {
            if (v > min_ && v <= max_)
                if (const TRect r = GetRatingRect(v); r.Left >= 0 || r.Top >= 0)
                    InvalidateRect(r);
            if (v == position_)
                break;
        }
        return;
    }
    const TRect newThumb = GetThumbRect();
    // Each thumb place is grown by one pixel on every side. With images shown at the thumb only,
    // the tick strip across the whole track area at that place is also repainted.
    for (const TRect& thumb : {oldThumb.Inflate(1, 1), newThumb.Inflate(1, 1)}) {
        InvalidateRect(thumb);
        if (tickMark_->ShowImageAtThumbOnly()) {
            const TRect area = GetTrackArea();
            InvalidateRect(orientation_ == trHorizontal
                               ? Rect(thumb.Left, area.Top, thumb.Right, area.Bottom)
                               : Rect(area.Left, thumb.Top, area.Right, thumb.Bottom));
        }
    }
    // A completed look depends on the position, so the whole groove is repainted.
    if (slider_->HasCompletedLook())
        InvalidateRect(GetSliderRect());
}

void TCustomTrackBar::NotifyChange() {
    if (OnChange)
        OnChange(this);
}

void TCustomTrackBar::SetMin(int value) {
    if (value == min_)
        return;
    min_ = value;
    // Raising Min above the position moves the position up through SetPosition, which raises
    // OnChange. Min is not checked against Max.
    if (position_ < min_)
        SetPosition(min_);
    Invalidate();
}

void TCustomTrackBar::SetMax(int value) {
    if (value == max_)
        return;
    max_ = value;
    // Lowering Max below the position pulls the position down the same way.
    if (max_ < position_)
        SetPosition(max_);
    Invalidate();
}

void TCustomTrackBar::SetOrientation(TTrackBarOrientation value) {
    if (value == orientation_)
        return;
    orientation_ = value;
    // While loading, the width and height read from the form are kept as they are.
    if (!HasState(csLoading))
        SetBounds(Left(), Top(), Height(), Width());
    Invalidate();
}

void TCustomTrackBar::StepDown() {
    // Only the position is checked, not the step size. From position 1 with Step 5 the request is
    // -4, which SetPosition clamps to 0.
    if (position_ > min_)
        SetPosition(position_ - buttons_->Step());
}

void TCustomTrackBar::StepUp() {
    if (position_ < max_)
        SetPosition(position_ + buttons_->Step());
}

// The base bar accepts every pointer shape unchanged.
bool TCustomTrackBar::CanSetThumbPointer(TTrackBarThumb* /*thumb*/, TThumbPointer& /*value*/) {
    return true;
}

void TCustomTrackBar::GetTrackLabelText(std::string& text) const {
    // The position is formatted through the label's format string first; a handler may then
    // replace the text.
    text = Format(trackLabel_->Format(), {position_});
    if (OnGetTrackLabelText)
        OnGetTrackLabelText(const_cast<TCustomTrackBar*>(this), position_, text);
}

std::string TCustomTrackBar::Version() const {
    return korvan::gdip::VersionText(korvan::gdip::PackVersion(1, 6, 3, 0));
}

// ---------------------------------------------------------------- look

void TCustomTrackBar::SetTransparent(bool value) {
    transparent_ = value;
    // Transparent clears csOpaque so whatever lies behind shows through; opaque sets it.
    controlStyle_ = value ? (controlStyle_ & ~csOpaque) : (controlStyle_ | csOpaque);
    Invalidate();
}

void TCustomTrackBar::SetColorTo(TColor value) {
    colorTo_ = value;
    Invalidate();
}

void TCustomTrackBar::SetBorderColor(TColor value) {
    borderColor_ = value;
    Invalidate();
}

void TCustomTrackBar::SetDirection(TGradientDirection value) {
    direction_ = value;
    Invalidate();
}

void TCustomTrackBar::SetBackGround(TGDIPPicture* value) {
    // No repaint is requested here. The owned picture's OnChange handler, set in the constructor,
    // is what repaints.
    backGround_->Assign(static_cast<TPersistent*>(value));
}

void TCustomTrackBar::SetBackGroundDisabled(TGDIPPicture* value) {
    backGroundDisabled_->Assign(static_cast<TPersistent*>(value));
}

void TCustomTrackBar::SetBackGroundStretched(bool value) {
    backGroundStretched_ = value;
    Invalidate();
}

void TCustomTrackBar::SetRateActive(TGDIPPicture* value) {
    rateActive_->Assign(static_cast<TPersistent*>(value));
}

void TCustomTrackBar::SetRateInActive(TGDIPPicture* value) {
    rateInActive_->Assign(static_cast<TPersistent*>(value));
}

void TCustomTrackBar::SetTickImages(TCustomImageList* value) {
    // Registration on the old list is dropped only when the list actually changes, so setting the
    // same list again keeps its notification.
    if (tickImages_ && tickImages_ != value)
        tickImages_->RemoveFreeNotification(this);
    tickImages_ = value;
    if (value)
        value->FreeNotification(this);
    Invalidate();
}

void TCustomTrackBar::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    // During the control's own destruction the pointer is left alone and nothing is repainted.
    if (operation == opRemove && component == tickImages_ && !(ComponentState() & csDestroying)) {
        tickImages_ = nullptr;
        Invalidate();
    }
}

void TCustomTrackBar::PartChanged() {
    Invalidate();
}

void TCustomTrackBar::TickFontChanged() {
    // The text height is the height of "gh" (a letter above and one below the line) plus the
    // offset on both sides. A 13-pixel glyph height gives 13 + 4 = 17.
    textHeight_ = korvan::gdip::TextSize(*tickMark_->Font(), "gh").cy + 2 * kTickTextOffset;
    Invalidate();
}

// ---------------------------------------------------------------- lifecycle

void TCustomTrackBar::Loaded() {
    TCustomControl::Loaded();
    // Recomputed after loading, because the font and pictures read from the form did not run
    // through the usual change path.
    TickFontChanged();
    buttons_->PicturesChanged();
    thumb_->PicturesChanged();
}

void TCustomTrackBar::EnabledChanged() {
    TCustomControl::EnabledChanged();
    // A disabled control hears no release, so a held press is ended here.
    if (!Enabled())
        CancelPress();
    Invalidate();
}

void TCustomTrackBar::DoEnter() {
    // Repainted so the focus frame can follow the focus.
    TCustomControl::DoEnter();
    Invalidate();
}

void TCustomTrackBar::DoExit() {
    TCustomControl::DoExit();
    Invalidate();
}
