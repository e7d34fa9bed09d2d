/*
 * Registers the axis' published properties, implements the range setters, and looks up the axes it
 * refers to. SetMin and SetSpan clamp the value, store it and call DoChange. Unless
 * blockMinSpanEvents_ is set, they then report the change to the axis host, which is found from
 * the owner and cached in axisHost_. SetMinSpan runs both setters with host events blocked and
 * afterwards sends a single set of events for the pair. The cartesian and align reference axes are
 * looked up by name through the host and cached; the cache is cleared when the name changes or
 * when the referenced axis is removed. DefineProperties adds streaming for an older span name and
 * for zero values that the published writer would leave out.
 */
#include "controls/plot/axes/PlotAxis.h"

#include "controls/plot/axes/AxisHost.h"
#include "platform/forms/Filer.h"
#include "platform/forms/GraphicsProperties.h"

#include <algorithm>
#include <cmath>

using korvan::forms::ClassBuilder;

namespace {

// Not a number is taken as the lower end: a clamp never lets NaN through.
double Clamped(double value, double low, double high) {
    // Example: Clamped(NaN, 1e-300, 1e300) gives 1e-300, so a span read or set as NaN becomes the
    // smallest span rather than NaN.
    if (!(value >= low))
        return low;
    // Positive infinity lands on high, for example 1e300 for a span.
    return value > high ? high : value;
}

} // namespace

const TClassInfo& TiPlotAxis::StaticClassInfo() {
    using A = TiPlotAxis;
    using namespace korvan::plot;
    // Built once, on the first call, and shared by every axis. The Default values mirror the
    // member initialisers, except TrackingEnabled and RestoreValuesOnResume, which the constructor
    // raises to true to match.
    static const TClassInfo info =
        ClassBuilder<A>("TiPlotAxis", &TiPlotLayoutObject::StaticClassInfo())
            .Property("Min", &A::Min, &A::SetMin)
            .Property("Span", &A::Span, &A::SetSpan)
            .Property("ReverseScale", &A::ReverseScale, &A::SetReverseScale)
            .Default(false)
            .Enum("ScaleType", &A::ScaleType, &A::SetScaleType, ScaleTypeNames(), "TiPlotScaleType")
            .Default(ipstLinear)
            .Property("DesiredStart", &A::DesiredStart, &A::SetDesiredStart)
            .Property("DesiredIncrement", &A::DesiredIncrement, &A::SetDesiredIncrement)
            .Property("InnerMargin", &A::InnerMargin, &A::SetInnerMargin)
            .Default(5)
            .Property("OuterMargin", &A::OuterMargin, &A::SetOuterMargin)
            .Default(5)
            .Property("MajorLength", &A::MajorLength, &A::SetMajorLength)
            .Default(7)
            .Property("MinorLength", &A::MinorLength, &A::SetMinorLength)
            .Default(3)
            .Property("MinorCount", &A::MinorCount, &A::SetMinorCount)
            .Default(1)
            .Property("ScaleLineShow", &A::ScaleLineShow, &A::SetScaleLineShow)
            .Default(true)
            .Property("ScaleLinesShow", &A::ScaleLinesShow, &A::SetScaleLinesShow)
            .Default(true)
            .Property("ScaleLinesColor", &A::ScaleLinesColor, &A::SetScaleLinesColor)
            .Default(clWhite)
            .Property("StackingEndsMargin", &A::StackingEndsMargin, &A::SetStackingEndsMargin)
            .Property("GridLinesVisible", &A::GridLinesVisible, &A::SetGridLinesVisible)
            .Default(true)
            .Property("ForceStacking", &A::ForceStacking, &A::SetForceStacking)
            .Default(false)
            .Property("LabelsVisible", &A::LabelsVisible, &A::SetLabelsVisible)
            .Default(true)
            .Property("LabelsMargin", &A::LabelsMargin, &A::SetLabelsMargin)
            .Property("LabelsFont", &A::LabelsFont, &A::SetLabelsFont)
            .Property("LabelSeparation", &A::LabelSeparation, &A::SetLabelSeparation)
            .Enum("LabelsRotation", &A::LabelsRotation, &A::SetLabelsRotation, RotationAngleNames(),
                  "TiRotationAngle")
            .Default(ira000)
            .Property("LabelsPrecision", &A::LabelsPrecision, &A::SetLabelsPrecision)
            .Default(3)
            .Enum("LabelsPrecisionStyle", &A::LabelsPrecisionStyle, &A::SetLabelsPrecisionStyle,
                  PrecisionStyleNames(), "TiPrecisionStyle")
            .Default(ipsSignificantDigits)
            .Enum("LabelsFormatStyle", &A::LabelsFormatStyle, &A::SetLabelsFormatStyle, TextFormatNames(),
                  "TiPlotTextFormat")
            .Default(iptfValue)
            .Property("DateTimeFormat", &A::DateTimeFormat, &A::SetDateTimeFormat)
            .Property("LabelsMinLength", &A::LabelsMinLength, &A::SetLabelsMinLength)
            .Property("LabelsMinLengthAutoAdjust", &A::LabelsMinLengthAutoAdjust,
                      &A::SetLabelsMinLengthAutoAdjust)
            .Default(false)
            .Property("Title", &A::Title, &A::SetTitle)
            .Property("TitleShow", &A::TitleShow, &A::SetTitleShow)
            .Default(false)
            .Property("TitleMargin", &A::TitleMargin, &A::SetTitleMargin)
            .Property("TitleFont", &A::TitleFont, &A::SetTitleFont)
            .Property("TitleRotated", &A::TitleRotated, &A::SetTitleRotated)
            .Default(false)
            .Property("CursorUseDefaultFormat", &A::CursorUseDefaultFormat, &A::SetCursorUseDefaultFormat)
            .Default(true)
            .Enum("CursorFormatStyle", &A::CursorFormatStyle, &A::SetCursorFormatStyle, TextFormatNames(),
                  "TiPlotTextFormat")
            .Default(iptfValue)
            .Property("CursorDateTimeFormat", &A::CursorDateTimeFormat, &A::SetCursorDateTimeFormat)
            .Enum("CursorPrecisionStyle", &A::CursorPrecisionStyle, &A::SetCursorPrecisionStyle,
                  PrecisionStyleNames(), "TiPrecisionStyle")
            .Default(ipsSignificantDigits)
            .Property("CursorPrecision", &A::CursorPrecision, &A::SetCursorPrecision)
            .Default(3)
            .Property("CursorMinLength", &A::CursorMinLength, &A::SetCursorMinLength)
            .Property("CursorMinLengthAutoAdjust", &A::CursorMinLengthAutoAdjust,
                      &A::SetCursorMinLengthAutoAdjust)
            .Default(false)
            .Property("LegendUseDefaultFormat", &A::LegendUseDefaultFormat, &A::SetLegendUseDefaultFormat)
            .Default(true)
            .Enum("LegendFormatStyle", &A::LegendFormatStyle, &A::SetLegendFormatStyle, TextFormatNames(),
                  "TiPlotTextFormat")
            .Default(iptfValue)
            .Property("LegendDateTimeFormat", &A::LegendDateTimeFormat, &A::SetLegendDateTimeFormat)
            .Enum("LegendPrecisionStyle", &A::LegendPrecisionStyle, &A::SetLegendPrecisionStyle,
                  PrecisionStyleNames(), "TiPrecisionStyle")
            .Default(ipsSignificantDigits)
            .Property("LegendPrecision", &A::LegendPrecision, &A::SetLegendPrecision)
            .Default(3)
            .Property("LegendMinLength", &A::LegendMinLength, &A::SetLegendMinLength)
            .Property("LegendMinLengthAutoAdjust", &A::LegendMinLengthAutoAdjust,
                      &A::SetLegendMinLengthAutoAdjust)
            .Default(false)
            .Property("CursorScaler", &A::CursorScaler, &A::SetCursorScaler)
            .Enum("CartesianStyle", &A::CartesianStyle, &A::SetCartesianStyle, CartesianStyleNames(),
                  "TiPlotCartesianStyle")
            .Default(ipcsNone)
            .Property("CartesianChildRefAxisName", &A::CartesianChildRefAxisName,
                      &A::SetCartesianChildRefAxisName)
            .Property("CartesianChildRefValue", &A::CartesianChildRefValue, &A::SetCartesianChildRefValue)
            .Property("AlignRefAxisName", &A::AlignRefAxisName, &A::SetAlignRefAxisName)
            .Property("TrackingEnabled", &A::TrackingEnabled, &A::SetTrackingEnabled)
            .Default(true)
            .Enum("TrackingStyle", &A::TrackingStyle, &A::SetTrackingStyle, TrackingStyleNames(),
                  "TiPlotTrackingStyle")
            .Enum("TrackingIncrementStyle", &A::TrackingIncrementStyle, &A::SetTrackingIncrementStyle,
                  TrackingIncrementStyleNames(), "TiPlotTrackingIncrementStyle")
            .Default(iptisMinimum)
            .Enum("TrackingAlignFirstStyle", &A::TrackingAlignFirstStyle, &A::SetTrackingAlignFirstStyle,
                  AlignFirstStyleNames(), "TiPlotAlignFirstStyle")
            .Property("TrackingScrollCompressMax", &A::TrackingScrollCompressMax,
                      &A::SetTrackingScrollCompressMax)
            .Property("TrackingSpanMinimum", &A::TrackingSpanMinimum, &A::SetTrackingSpanMinimum)
            .Property("TrackingMaxMargin", &A::TrackingMaxMargin, &A::SetTrackingMaxMargin)
            .Property("TrackingMinMargin", &A::TrackingMinMargin, &A::SetTrackingMinMargin)
            .Property("RestoreValuesOnResume", &A::RestoreValuesOnResume, &A::SetRestoreValuesOnResume)
            .Default(true)
            .Property("MasterUIInput", &A::MasterUIInput, &A::SetMasterUIInput)
            .Default(false)
            .Property("ScrollMinMaxEnabled", &A::ScrollMinMaxEnabled, &A::SetScrollMinMaxEnabled)
            .Default(false)
            .Property("ScrollMin", &A::ScrollMin, &A::SetScrollMin)
            .Property("ScrollMax", &A::ScrollMax, &A::SetScrollMax)
            .Build();
    return info;
}

// Both fonts are created here and owned by the axis through unique_ptr. The font getters hand out
// borrowed pointers to them.
TiPlotAxis::TiPlotAxis(TComponent* owner, TNotifyEvent onChange, TNotifyEvent onInsert, TNotifyEvent onRemove,
                       TNotifyEvent onRename)
    : TiPlotLayoutObject(owner, std::move(onChange), std::move(onInsert), std::move(onRemove),
                         std::move(onRename)),
      labelsFont_(std::make_unique<TFont>()), titleFont_(std::make_unique<TFont>()) {
    // The labels font keeps its own defaults apart from the colour; the title font is set to
    // Arial, 10 point, bold, white.
    labelsFont_->SetColor(clWhite);
    titleFont_->SetName("Arial");
    titleFont_->SetSize(10);
    titleFont_->SetStyle(fsBold);
    titleFont_->SetColor(clWhite);
    // Editing either font from outside raises the axis' own change notification. The lambdas
    // capture this, and the fonts are owned by the axis and destroyed with it.
    labelsFont_->OnChange = [this] { DoChange(); };
    titleFont_->OnChange = [this] { DoChange(); };
    // On before resume values exist: nothing to restore.
    SetTrackingEnabled(true);
    // Written directly, after SetTrackingEnabled, so the switch-on above runs while this flag is
    // still false. It brings the object in line with the Default(true) registered above.
    restoreValuesOnResume_ = true;
}

// The two fonts are freed by their unique_ptr members.
TiPlotAxis::~TiPlotAxis() = default;

// The owner never changes: once found, the host is kept, so that tracking
// a new value does not pay for the lookup.
IiPlotAxisHost* TiPlotAxis::FindAxisHost() const {
    // AxisHostOf may give null. axisHost_ then stays null, and the next AxisHost call searches
    // again; it is mutable so that this const lookup can cache.
    axisHost_ = korvan::plot::AxisHostOf(Owner());
    return axisHost_;
}

// ---------------------------------------------------------------- Min and Span

void TiPlotAxis::SetMin(double value) {
    // Example: SetMin(1e301) stores 1e300, and SetMin(NaN) stores -1e300.
    value = Clamped(value, -1e300, 1e300);
    // Comparing after the clamp means a repeated out-of-range value, or one that clamps to the
    // current min, sends nothing.
    if (value == min_)
        return;
    const double oldMin = min_;
    min_ = value;
    // DoChange runs even while events are blocked; only the host's min and span events are held
    // back.
    DoChange();
    if (blockMinSpanEvents_)
        return;
    // The old span is passed as both new and old span, because only the min moved.
    if (IiPlotAxisHost* host = AxisHost()) {
        host->DoAxisMinChange(this, min_, oldMin);
        host->DoAxisMinSpanChange(this, min_, oldMin, span_, span_);
    }
}

void TiPlotAxis::SetSpan(double value) {
    // The span never reaches zero, a negative value or NaN, so dividing by it stays finite.
    // Example: SetSpan(0) stores 1e-300, which also sends PositionToPixels down its non-linear
    // path.
    value = Clamped(value, 1e-300, 1e300);
    if (value == span_)
        return;
    const double oldSpan = span_;
    span_ = value;
    DoChange();
    if (blockMinSpanEvents_)
        return;
    if (IiPlotAxisHost* host = AxisHost()) {
        host->DoAxisSpanChange(this, span_, oldSpan);
        // The min is passed as both new and old min.
        host->DoAxisMinSpanChange(this, min_, min_, span_, oldSpan);
    }
}

void TiPlotAxis::SetMinSpan(double newMin, double newSpan) {
    // A log10 axis takes 1.0 for a min or span that is zero, negative or NaN. Example: (-5, 0)
    // becomes (1, 1).
    if (scaleType_ == ipstLog10) {
        if (!(newMin > 0))
            newMin = 1.0;
        if (!(newSpan > 0))
            newSpan = 1.0;
    }
    // The check is on the raw values, before clamping; a value that later clamps to the held one
    // passes and then changes nothing.
    if (newMin == min_ && newSpan == span_)
        return;
    // Only the span moves, so StretchSpan takes over. This happens only when min_ already lies
    // inside SetMin's clamp; otherwise the path below lets SetMin pull it back in.
    if (newMin == min_ && Clamped(min_, -1e300, 1e300) == min_) {
        StretchSpan(newSpan);
        return;
    }
    // Kept so that the events after both steps report the range as it was before the call.
    const double oldMin = min_, oldSpan = span_;
    // Blocked from outside, the events stay blocked after the two steps.
    const bool blocked = blockMinSpanEvents_;
    // Sets the flag for its lifetime and restores the previous value on scope exit, even if a
    // setter throws. Inside it the setters still call DoChange but send no host events.
    struct Block {
        bool& flag;
        bool was;
        explicit Block(bool& f) : flag(f), was(f) { flag = true; }
        ~Block() { flag = was; }
    };
    {
        // A setter given the value it holds (and would keep through its
        // clamp) does nothing: tracking mostly moves one of the two.
        Block block(blockMinSpanEvents_);
        if (newMin != min_ || Clamped(min_, -1e300, 1e300) != min_)
            SetMin(newMin);
        if (newSpan != span_ || Clamped(span_, 1e-300, 1e300) != span_)
            SetSpan(newSpan);
    }
    // Runs after Block has restored the flag.
    IiPlotAxisHost* host = AxisHost();
    if (!host || blocked)
        return;
    // Example: from min 0 and span 100, SetMinSpan(1e301, 100) stores a min of 1e300. The host
    // then hears a min change and the pair change, but no span change.
    if (min_ != oldMin)
        host->DoAxisMinChange(this, min_, oldMin);
    if (span_ != oldSpan)
        host->DoAxisSpanChange(this, span_, oldSpan);
    // Sent once for the pair, after the single-part events.
    host->DoAxisMinSpanChange(this, min_, oldMin, span_, oldSpan);
}

void TiPlotAxis::SetScaleType(TiPlotScaleType value) {
    if (value == scaleType_)
        return;
    scaleType_ = value;
    // A log scale cannot start at or below zero.
    if (value == ipstLog10 && !(min_ > 0))
        min_ = 1.0;
    DoChange();
}

// The checks run in this order: above 1e300 is capped first. NaN fails both comparisons and
// becomes 0, and so does any negative value, for example -5.
void TiPlotAxis::SetDesiredIncrement(double value) {
    if (value > 1e300)
        value = 1e300;
    if (!(value >= 0))
        value = 0;
    SetDoubleProperty(value, desiredIncrement_, &TiPlotObject::DoChange);
}

// ---------------------------------------------------------------- other setters

void TiPlotAxis::SetLabelsFont(TFont* value) {
    // A null font is ignored. The axis keeps its own font object, so the change hook set in the
    // constructor stays attached.
    if (value)
        labelsFont_->Assign(*value);
}

void TiPlotAxis::SetTitleFont(TFont* value) {
    if (value)
        titleFont_->Assign(*value);
}

// Skips an equal value; otherwise it stores the value and raises the axis' change notification,
// the same as the typed Set...Property helpers.
template <class E> static void StoreEnum(TiPlotAxis& axis, E value, E& field) {
    if (value == field)
        return;
    field = value;
    axis.DoChange();
}

void TiPlotAxis::SetLabelsRotation(TiRotationAngle value) {
    StoreEnum(*this, value, labelsRotation_);
}
void TiPlotAxis::SetLabelsPrecisionStyle(TiPrecisionStyle value) {
    StoreEnum(*this, value, labels_.PrecisionStyle);
}
void TiPlotAxis::SetLabelsFormatStyle(TiPlotTextFormat value) {
    StoreEnum(*this, value, labels_.Style);
}
void TiPlotAxis::SetCursorFormatStyle(TiPlotTextFormat value) {
    StoreEnum(*this, value, cursor_.Format.Style);
}
void TiPlotAxis::SetCursorPrecisionStyle(TiPrecisionStyle value) {
    StoreEnum(*this, value, cursor_.Format.PrecisionStyle);
}
void TiPlotAxis::SetLegendFormatStyle(TiPlotTextFormat value) {
    StoreEnum(*this, value, legend_.Format.Style);
}
void TiPlotAxis::SetLegendPrecisionStyle(TiPrecisionStyle value) {
    StoreEnum(*this, value, legend_.Format.PrecisionStyle);
}
void TiPlotAxis::SetCartesianStyle(TiPlotCartesianStyle value) {
    StoreEnum(*this, value, cartesianStyle_);
}
void TiPlotAxis::SetTrackingStyle(TiPlotTrackingStyle value) {
    StoreEnum(*this, value, trackingStyle_);
    // Recomputed even when the style is unchanged. NewTrackingData reads the cached result for
    // every point instead of weighing the settings each time.
    UpdateTrackingKeepsInRange();
}
void TiPlotAxis::SetTrackingIncrementStyle(TiPlotTrackingIncrementStyle value) {
    StoreEnum(*this, value, trackingIncrementStyle_);
    UpdateTrackingKeepsInRange();
}
void TiPlotAxis::SetTrackingAlignFirstStyle(TiPlotAlignFirstStyle value) {
    StoreEnum(*this, value, trackingAlignFirstStyle_);
}

// The flag is raised even when the text equals the stored one, so writing the same text still
// counts as a customisation.
void TiPlotAxis::SetCustomizeLabelEventText(const std::string& value) {
    customizeLabelEventText_ = value;
    customizeLabelEventModified_ = true;
}

// ---------------------------------------------------------------- reference axes

void TiPlotAxis::SetCartesianChildRefAxisName(const std::string& value) {
    // The cache is dropped before the name is stored, so the next GetCartesianRefAxis searches by
    // the new name.
    cartesianRefAxis_ = nullptr;
    cartesianRefLooked_ = false;
    SetStringProperty(value, cartesianChildRefAxisName_, &TiPlotObject::DoChange);
}

void TiPlotAxis::SetAlignRefAxisName(const std::string& value) {
    alignRefAxis_ = nullptr;
    alignRefLooked_ = false;
    SetStringProperty(value, alignRefAxisName_, &TiPlotObject::DoChange);
}

TiPlotAxis* TiPlotAxis::GetCartesianRefAxis() {
    if (!cartesianRefLooked_) {
        // Without a host nothing is cached and the lookup is retried on the next call.
        if (IiPlotAxisHost* host = AxisHost()) {
            // The reference stands across this axis.
            cartesianRefAxis_ = LayoutRole() == TiLayoutRole::XAxis
                                    ? host->GetYAxisByName(cartesianChildRefAxisName_)
                                    : host->GetXAxisByName(cartesianChildRefAxisName_);
            // Marked as looked up only on a hit. A name that is not found is searched again on
            // each call, so an axis given that name later is found.
            cartesianRefLooked_ = cartesianRefAxis_ != nullptr;
        }
    }
    return cartesianRefAxis_;
}

TiPlotAxis* TiPlotAxis::GetAlignRefAxis() {
    if (!alignRefLooked_) {
        if (IiPlotAxisHost* host = AxisHost()) {
            // Unlike the cartesian reference, the align reference is searched among axes of the
            // same direction as this one.
            alignRefAxis_ = LayoutRole() == TiLayoutRole::XAxis ? host->GetXAxisByName(alignRefAxisName_)
                                                                : host->GetYAxisByName(alignRefAxisName_);
            alignRefLooked_ = alignRefAxis_ != nullptr;
        }
    }
    return alignRefAxis_;
}

// ---------------------------------------------------------------- notifications

void TiPlotAxis::NotifyRemove(TObject* sender) {
    TiPlotLayoutObject::NotifyRemove(sender);
    // Drops the cached pointer to a removed axis; the next Get call looks it up by name again.
    if (sender && sender == cartesianRefAxis_) {
        cartesianRefAxis_ = nullptr;
        cartesianRefLooked_ = false;
    }
    if (sender && sender == alignRefAxis_) {
        alignRefAxis_ = nullptr;
        alignRefLooked_ = false;
    }
}

void TiPlotAxis::NotifyRename(TObject* sender) {
    TiPlotLayoutObject::NotifyRename(sender);
    // Keeps the stored name in step with the referenced axis' new name, so the reference still
    // resolves after the rename.
    if (sender && sender == cartesianRefAxis_)
        cartesianChildRefAxisName_ = cartesianRefAxis_->Name();
}

void TiPlotAxis::NotifySetFocus(TObject* sender) {
    TiPlotLayoutObject::NotifySetFocus(sender);
    auto* other = dynamic_cast<TiPlotObject*>(sender);
    // Focus moving to this axis itself, to something that is not a plot object, or to an object
    // that is not selected, leaves this axis' selection alone.
    if (!other || other == this || !other->UserSelected())
        return;
    // Axes are selected together with Shift or Ctrl held.
    if (dynamic_cast<TiPlotAxis*>(other) && (ShiftState() & (ssShift | ssCtrl)))
        return;
    // Any other selected plot object takes the selection away from this axis.
    SetUserSelected(false);
}

// ---------------------------------------------------------------- streaming

void TiPlotAxis::DefineProperties(TFiler& filer) {
    TiPlotLayoutObject::DefineProperties(filer);
    // Older names of Span. Held to the span's range: a stream cannot make
    // the axis divide by zero.
    auto readSpan = [this](TReader& reader) { span_ = Clamped(reader.ReadFloat(), 1e-300, 1e300); };
    // Read-only entries: they write span_ directly while loading, with no DoChange and no host
    // events, and nothing is written under these names.
    filer.DefineProperty("Span_2", readSpan, nullptr, false);
    filer.DefineProperty("Span", readSpan, nullptr, false);
    // A zero is left out by the published writer but differs from the
    // construction default: it is written here so that it survives.
    filer.DefineProperty(
        "LabelSeparation", [this](TReader& reader) { labelSeparation_ = reader.ReadFloat(); },
        [this](TWriter& writer) { writer.WriteFloat(labelSeparation_); }, labelSeparation_ == 0.0);
    // Handled in the same way as LabelSeparation: this definition writes the value only when it is
    // zero, since construction gives 0.25.
    filer.DefineProperty(
        "TitleMargin", [this](TReader& reader) { titleMargin_ = reader.ReadFloat(); },
        [this](TWriter& writer) { writer.WriteFloat(titleMargin_); }, titleMargin_ == 0.0);
}
