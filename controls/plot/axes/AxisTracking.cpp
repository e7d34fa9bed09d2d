// How an axis moves or stretches its range by itself as data arrives, snaps
// it to whole tick increments, and fits it to its channels.

#include "controls/plot/axes/AxisHost.h"
#include "controls/plot/axes/PlotAxis.h"
#include "platform/text/Exception.h"

#include <cmath>

// With restoreValuesOnResume_ set, turning tracking off saves the range and label length, and
// turning it on restores them. DoChange runs after either change.
void TiPlotAxis::SetTrackingEnabled(bool value) {
    if (value == trackingEnabled_)
        return;
    trackingEnabled_ = value;
    if (restoreValuesOnResume_) {
        if (value) {
            SetMinSpan(previousMin_, previousSpan_);
            labelsMinLength_ = previousLabelsMinLength_;
        } else {
            UpdateResumeValues();
        }
    }
    DoChange();
}

void TiPlotAxis::UpdateResumeValues() {
    previousMin_ = min_;
    previousSpan_ = span_;
    previousLabelsMinLength_ = labelsMinLength_;
}

void TiPlotAxis::SetMode(TiPlotAxisMode value) {
    if (value == mode_)
        return;
    mode_ = value;
    DoChange();
}

// True only when no span minimum or margin is set and the style scrolls, or scales or expands with
// the minimum increment style. TrackNewValue then stops after moving the range. The flag reflects
// the settings as they are at the time of the call.
void TiPlotAxis::UpdateTrackingKeepsInRange() {
    bool keeps = false;
    if (trackingSpanMinimum_ == 0 && trackingMinMargin_ == 0 && trackingMaxMargin_ == 0) {
        switch (trackingStyle_) {
        case iptsScrollSmooth:
        case iptsScrollPage:
            keeps = true;
            break;
        case iptsScaleMinMax:
        case iptsScaleMax:
        case iptsScaleMin:
        case iptsExpandMinMax:
            keeps = trackingIncrementStyle_ == iptisMinimum;
            break;
        case iptsExpandCollapse:
        case iptsExpandCollapseFast:
            break;
        }
    }
    trackingKeepsInRange_ = keeps;
}

// Only the span moves, as on an axis that stretches with its data at every
// point: the steps of SetMinSpan without their bookkeeping for moving both.
void TiPlotAxis::StretchSpan(double newSpan) {
    const double oldSpan = span_;
    // NaN and values below 1e-300 become 1e-300, and values above 1e300 become 1e300.
    // DoAxisSpanChange fires only for a real change, but DoAxisMinSpanChange fires each time, with
    // the same old and new min.
    const double value = !(newSpan >= 1e-300) ? 1e-300 : newSpan > 1e300 ? 1e300 : newSpan;
    if (value != span_) {
        span_ = value;
        DoChange();
    }
    IiPlotAxisHost* host = AxisHost();
    if (!host || blockMinSpanEvents_)
        return;
    if (span_ != oldSpan)
        host->DoAxisSpanChange(this, span_, oldSpan);
    host->DoAxisMinSpanChange(this, min_, min_, span_, oldSpan);
}

// min, span and max are read once, so every case works from the range as it was before this value.
// The very first value only aligns the range, by the first-alignment style, and returns.
void TiPlotAxis::TrackNewValue(double value) {
    const double min = min_, span = span_, max = Max();
    if (!firstAlignDone_) {
        firstAlignDone_ = true;
        switch (trackingAlignFirstStyle_) {
        case ipafsMin:
            SetMinSpan(value, span);
            break;
        case ipafsMax:
            SetMinSpan(value - span, span);
            break;
        case ipafsAuto:
            if (value < min || value > max)
                SetMinSpan(value, span);
            break;
        case ipafsNone:
            break;
        }
        return;
    }
    bool snap = true;
    switch (trackingStyle_) {
    case iptsScaleMinMax:
        // A value past the end of a linear axis stretches the span alone.
        if (min + span < value && value - min != span && scaleType_ == ipstLinear && min >= -1e300 &&
            min <= 1e300)
            StretchSpan(value - min);
        else
            SetMinSpan(value < min ? value : min, min + span < value ? value - min : span);
        break;
    case iptsScaleMax:
        // For example, max 10 and value 12 widen the span by 2.
        if (value > max)
            SetMinSpan(min, value - max + span);
        break;
    case iptsScaleMin:
        if (value < min)
            SetMinSpan(value, max - value);
        break;
    case iptsScrollSmooth:
    case iptsScrollPage: {
        snap = false;
        const bool beyond = min + span < value;
        double newSpan = span;
        // The cut compares the old span, not newSpan, so the range is cut back only once it
        // already exceeds the maximum.
        if (beyond && trackingScrollCompressMax_ != 0) {
            // The range stretches to take in new values until its span
            // passes the maximum; then it is cut back and scrolls.
            if (value - min > span)
                newSpan = value - min;
            if (span > trackingScrollCompressMax_)
                newSpan = trackingScrollCompressMax_;
        }
        double newMin = min;
        // Smooth scrolling puts the value at the far end, while paging jumps a whole span. For
        // example, min 0, span 10 and value 12 give min 2 when smooth and min 10 when paging.
        if (trackingStyle_ == iptsScrollSmooth) {
            if (beyond)
                newMin = value - newSpan;
            else if (value < min)
                newMin = value;
        } else {
            if (beyond)
                newMin = min + newSpan;
            else if (value < min)
                newMin = min - newSpan;
        }
        SetMinSpan(newMin, newSpan);
        break;
    }
    case iptsExpandCollapse:
        ZoomToFit();
        break;
    case iptsExpandCollapseFast:
        ZoomToFitFast();
        break;
    case iptsExpandMinMax: {
        double newSpan = value > max ? span + (value - max) : span;
        double newMin = min;
        // A value below min grows the span by its distance below, counted from the old span.
        if (value < min) {
            newSpan = min - value + span;
            newMin = value;
        }
        SetMinSpan(newMin, newSpan);
        break;
    }
    }
    // Settings that leave a range as it is leave nothing to snap or widen.
    if (trackingKeepsInRange_)
        return;
    if (snap && trackingIncrementStyle_ != iptisMinimum)
        AlignToTrackingIncrement();
    if (trackingSpanMinimum_ != 0 && span_ < trackingSpanMinimum_)
        SetMinSpan(Mid() - trackingSpanMinimum_ / 2, trackingSpanMinimum_);
    // For example, min 0, margin 5 and value 3 move min to -2, with the span kept.
    if (trackingMinMargin_ != 0 && min_ + trackingMinMargin_ > value)
        SetMinSpan(value - trackingMinMargin_, span_);
    if (trackingMaxMargin_ != 0 && value > Max() - trackingMaxMargin_)
        SetMinSpan(min_, value - (Max() - trackingMaxMargin_) + span_);
}

// Rounds max up and min down to whole multiples of the increment. For example, increment 5, min 3
// and max 17 become 0 and 20; min -3 becomes -5.
void TiPlotAxis::AlignToTrackingIncrement() {
    if (trackingIncrementStyle_ == iptisMinimum)
        return;
    const double increment = trackingIncrementStyle_ == iptisMajor ? majorIncrement_ : minorIncrement_;
    // Before the first tick calculation there is no increment to snap to.
    if (!(increment > 0) || !std::isfinite(increment))
        return;
    const double max = Max();
    double newMax = max;
    if (std::trunc(max / increment) != max / increment) {
        newMax = increment * std::trunc(max / increment);
        if (newMax < max)
            newMax += increment;
    }
    double newMin = min_;
    if (std::trunc(min_ / increment) != min_ / increment) {
        newMin = increment * std::trunc(min_ / increment);
        if (newMin > min_)
            newMin -= increment;
    }
    if (newMin != min_ || newMax != max)
        SetMinSpan(newMin, newMax - newMin);
}

void TiPlotAxis::ZoomToFit() {
    FitTo(false);
}

void TiPlotAxis::ZoomToFitFast() {
    FitTo(true);
}

// Uses the lowest low and the highest high over all ranges the host returns. Without a host, with
// no ranges, or with equal bounds, the range is left as it is. The span minimum is skipped on the
// fast path, and the margins widen the range on both sides.
void TiPlotAxis::FitTo(bool fast) {
    IiPlotAxisHost* host = AxisHost();
    if (!host)
        return;
    double hi = -1e300, lo = 1e300;
    for (const auto& [low, high] : host->AxisChannelRanges(this, fast)) {
        if (high > hi)
            hi = high;
        if (low < lo)
            lo = low;
    }
    if (!(hi > -1e300 && lo < 1e300 && hi != lo))
        return;
    double span = hi - lo;
    if (!fast && trackingSpanMinimum_ != 0 && span < trackingSpanMinimum_)
        span = trackingSpanMinimum_;
    SetMinSpan(lo - trackingMinMargin_, span + trackingMaxMargin_ + trackingMinMargin_);
}

// A linear axis scales its span about the centre, so factor 2 doubles it. A log axis divides min
// by 10 to the factor and multiplies the span by the same amount.
void TiPlotAxis::Zoom(double factor) {
    if (scaleType_ == ipstLinear) {
        if (!(factor > 0))
            throw Exception("Linear Scale Zoom Factor must be Greater than Zero");
        const double span = span_ * factor;
        SetMinSpan((Max() + min_) / 2 - span / 2, span);
        return;
    }
    const double k = std::pow(10.0, factor);
    SetMinSpan(min_ / k, span_ * k);
}

void TiPlotAxis::ZoomToRect(const TRect& rect) {
    // The rectangle's start edge is its left or bottom, swapped when reversed, so newMin comes
    // from the end nearer min_.
    int a = Horizontal() ? rect.Left : rect.Bottom;
    int b = Horizontal() ? rect.Right : rect.Top;
    if (reverseScale_)
        std::swap(a, b);
    const double newMin = PixelsToPosition(a);
    SetMinSpan(newMin, PixelsToPosition(b) - newMin);
}

// A linear axis shifts by fraction of the old span, then clamps to the scroll limits using the
// current span. A log axis shifts by a fraction of its decades, keeping their count; for example,
// 1 to 100 with fraction 0.5 becomes 10 to 1000.
void TiPlotAxis::ScrollByFraction(double oldMin, double oldSpan, double oldMax, double fraction) {
    if (scaleType_ == ipstLinear) {
        double newMin = oldMin + fraction * oldSpan;
        if (scrollMinMaxEnabled_) {
            if (!(newMin > scrollMin_))
                newMin = scrollMin_;
            else if (newMin + span_ >= scrollMax_)
                newMin = scrollMax_ - span_;
        }
        SetMinSpan(newMin, span_);
        return;
    }
    const double decades = std::log10(oldMax) - std::log10(oldMin);
    const double k = std::pow(10.0, fraction * decades);
    double newMin = oldMin * k, newMax = oldMax * k;
    if (scrollMinMaxEnabled_) {
        if (!(newMin > scrollMin_)) {
            newMin = scrollMin_;
            newMax = std::pow(10.0, decades) * scrollMin_;
        } else if (newMin + span_ >= scrollMax_) {
            newMax = scrollMax_;
            newMin = scrollMax_ / std::pow(10.0, decades);
        }
    }
    SetMinSpan(newMin, newMax - newMin);
}

// k is 10 to the factor. A linear axis divides the span by k about the current centre, so factor 1
// gives a tenth of the span. A log axis multiplies min by k and divides the span by k.
void TiPlotAxis::ZoomByFactor(double oldMin, double oldSpan, double oldMax, double factor) {
    (void)oldMax;
    const double k = std::pow(10.0, factor);
    if (scaleType_ == ipstLinear) {
        const double span = oldSpan / k;
        SetMinSpan((Max() + min_) / 2 - span / 2, span);
        return;
    }
    SetMinSpan(oldMin * k, oldSpan / k);
}
