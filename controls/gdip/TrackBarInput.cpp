// The track bar's input: keys, wheel, presses on the thumb, the track and
// the step buttons, dragging, hover, the auto-repeat and the drag hint.

#include "controls/gdip/TrackBar.h"

#include "platform/forms/Screen.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/text/IntText.h"
#include "platform/text/Rounding.h"

#include <cmath>
#include <tuple>

// ---------------------------------------------------------------- keys

bool TCustomTrackBar::WantSpecialKey(std::uint16_t key) const {
    // Only the four arrow keys are claimed, so the control receives them in KeyDown.
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

void TCustomTrackBar::KeyDown(std::uint16_t& key, TShiftState shift) {
    TCustomControl::KeyDown(key, shift);
    // Any key pressed with Shift held is ignored after the base handler runs.
    if (shift & ssShift)
        return;
    const bool vertical = orientation_ == trVertical;
    switch (key) {
    case VK_PRIOR:
        SetPosition(position_ + pageSize_);
        break;
    case VK_NEXT:
        SetPosition(position_ - pageSize_);
        break;
    case VK_HOME:
        // Home and End are swapped on a vertical bar, where the maximum sits at the top. Page Up
        // always adds a page and Page Down always subtracts one.
        SetPosition(vertical ? GetMaxPosition() : GetMinPosition());
        break;
    case VK_END:
        SetPosition(vertical ? GetMinPosition() : GetMaxPosition());
        break;
    case VK_UP:
    // The arrows step by one only while inside the range.
    case VK_RIGHT:
        if (position_ < max_)
            SetPosition(position_ + 1);
        break;
    case VK_DOWN:
    case VK_LEFT:
        if (position_ > min_)
            SetPosition(position_ - 1);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- wheel

bool TCustomTrackBar::DoMouseWheelDown(TShiftState shift, TPoint mousePos) {
    // The base handler's result is discarded. Each wheel notch moves one unit inside the range and
    // always reports the wheel as handled.
    TCustomControl::DoMouseWheelDown(shift, mousePos);
    if (position_ > min_)
        SetPosition(position_ - 1);
    return true;
}

bool TCustomTrackBar::DoMouseWheelUp(TShiftState shift, TPoint mousePos) {
    TCustomControl::DoMouseWheelUp(shift, mousePos);
    if (position_ < max_)
        SetPosition(position_ + 1);
    return true;
}

// ---------------------------------------------------------------- value at a pointer

int TCustomTrackBar::ValueAtOffset(int offset) const {
    // Maps an offset from 0 to Travel onto min to max, rounded. For example, travel 200 over 0..10
    // with offset 55 gives 2.75, which rounds to 3. The upper clamp bound is never below min_. A
    // result that IsValidPosition rejects, or a zero travel, keeps the current position.
    const int travel = Travel();
    if (travel <= 0)
        return position_;
    auto v = Round(double(offset) / travel * (double(max_) - min_) + min_);
    v = std::clamp<std::int64_t>(v, min_, std::max(min_, max_));
    return IsValidPosition(int(v)) ? int(v) : position_;
}

void TCustomTrackBar::ClickToMove(int x, int y) {
    if (Travel() <= 0)
        return;
    const TRect a = GetTrackArea();
    // A vertical bar measures upward from the track bottom less the thumb length. A horizontal bar
    // measures from the track's left edge less PointerOffset.
    const int offset =
        orientation_ == trVertical ? a.Bottom - GetThumbLength() - y : x - a.Left - PointerOffset();
    SetPosition(ValueAtOffset(offset));
}

void TCustomTrackBar::DragTo(int x, int y) {
    if (Travel() <= 0)
        return;
    const TRect a = GetTrackArea();
    const int w = GetThumbLength();
    // The grab offsets stored by MouseDown keep the thumb centre at the same place under the
    // pointer.
    const int offset = orientation_ == trVertical ? a.Bottom - w + w / 2 - y + thumbCenterOffsetY_
                                                  : x - a.Left - thumbCenterOffsetX_ - w / 2;
    const int v = ValueAtOffset(offset);
    // The hint is shown only when the value changes and differs from the last hinted value.
    // Clearing sliderButtonDown_ stops any paging once a drag moves.
    if (v != position_ && trackHint_ && v != hintTickIndex_)
        ShowTrackHint(v);
    sliderButtonDown_ = false;
    SetPosition(v);
}

// ---------------------------------------------------------------- paging

void TCustomTrackBar::PageTowardPress() {
    const int travel = Travel();
    if (travel <= 0)
        return;
    const TRect a = GetTrackArea();
    // s is pixels per unit, and done is the thumb's pixel offset. For example, travel 200 over
    // 0..10 gives s=20, so position 3 sits 60 pixels in. A press at x=150 with the track left at 0
    // is then 90 pixels away, giving direction +1.
    const double s = max_ == min_ ? 0.0 : double(travel) / (double(max_) - min_);
    const int done = int(Round((double(position_) - min_) * s));
    int direction = 0;
    int distance = 0;
    if (orientation_ == trVertical) {
        const int p = a.Bottom - done; // the thumb's bottom edge
        const int y0 = sliderDownPt_.Y;
        const int t = p > y0 ? y0 : y0 + PointerOffset();
        distance = std::abs(t - p);
        // On a vertical bar a press above the thumb's bottom edge means up, toward the maximum. On
        // a horizontal bar a press left of the thumb means down.
        direction = p > y0 ? 1 : -1;
    } else {
        const int p = a.Left + done; // the thumb's left edge
        const int x0 = sliderDownPt_.X;
        const int t = p > x0 ? x0 - PointerOffset() : x0;
        distance = std::abs(t - p);
        direction = p > x0 ? -1 : 1;
    }
    // A press within one unit's width of the thumb edge pages nothing.
    if (distance < s)
        return;
    // The first page of a press fixes the way; once the thumb has passed
    // the pointer the held press is done.
    // A thumb held at the end of the range is done as well: its first page
    // reports the request once, as a key would, and the repeats send
    // nothing more.
    if (pageDirection_ == 0)
        pageDirection_ = direction;
    else if (direction != pageDirection_ || position_ == (direction > 0 ? max_ : min_))
        return;
    SetPosition(position_ + direction * pageSize_);
}

// ---------------------------------------------------------------- repeat

void TCustomTrackBar::StartRepeatTimer() {
    if (!repeatTimer_) {
        // The timer is made on first use with no owner, and each tick calls RepeatTimerTick. Each
        // start restarts it with the initial pause, at least 1 ms.
        repeatTimer_ = std::make_unique<TTimer>(nullptr);
        repeatTimer_->SetEnabled(false);
        repeatTimer_->SetOnTimer([this](TObject*) { RepeatTimerTick(); });
    }
    repeatTimer_->SetEnabled(false);
    repeatTimer_->SetInterval(unsigned(std::max(1, buttons_->InitRepeatPause())));
    repeatTimer_->SetEnabled(true);
}

void TCustomTrackBar::RepeatTimerTick() {
    if (!repeatTimer_) // no press has started one yet
        return;
    try {
        // After the first tick the interval becomes the repeat pause. When the button is no longer
        // held the tick returns and leaves the timer running; MouseUp or CancelPress stops it.
        repeatTimer_->SetInterval(unsigned(std::max(1, buttons_->RepeatPause())));
        if (!leftButtonHeld_)
            return;
        // Paging wins over the min button, and the min button over the max. With no press active
        // the timer turns itself off.
        if (sliderButtonDown_)
            PageTowardPress();
        else if (minButtonDown_)
            StepDown();
        else if (maxButtonDown_)
            StepUp();
        else
            repeatTimer_->SetEnabled(false);
    } catch (...) {
        // The timer is disabled before the exception propagates, so a failing step does not keep
        // repeating.
        repeatTimer_->SetEnabled(false);
        throw;
    }
}

// ---------------------------------------------------------------- mouse

void TCustomTrackBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft)
        leftButtonHeld_ = true;
    TCustomControl::MouseDown(button, shift, x, y);
    if (!Focused() && CanFocus())
        SetFocus();
    const TPoint pt = Point(x, y);
    const TRect hitArea = GetTrackArea().Inflate(4, 4);
    const bool onMin = buttons_->Visible() && GetMinButtonRect().Contains(pt);
    const bool onMax = buttons_->Visible() && GetMaxButtonRect().Contains(pt);
    const bool rating = RatingMode();
    const bool onThumb = GetThumbRect().Contains(pt);

    // A left press anywhere off the thumb and off both buttons jumps the thumb there, unless the
    // click mode is mcStep. mcMoveSlide then carries on as a drag.
    if (!rating && !onThumb && button == mbLeft && moveOnClick_ != mcStep && !onMin && !onMax) {
        ClickToMove(x, y);
        if (moveOnClick_ == mcMoveSlide) {
            thumbDown_ = true;
            sliding_ = true;
        }
        return;
    }
    if (button != mbLeft || rating)
        return;
    if (onThumb && CanDragThumb()) {
        sliding_ = true;
        thumbDown_ = true;
        const TRect thumb = GetThumbRect();
        // Stores how far the press is from the thumb centre, for DragTo to subtract later.
        thumbCenterOffsetX_ = x - thumb.Left - (thumb.Right - thumb.Left) / 2;
        thumbCenterOffsetY_ = y - thumb.Top - (thumb.Bottom - thumb.Top) / 2;
        InvalidateThumb();
        return;
    }
    // The track area plus 4 pixels around it accepts paging presses. The first page happens at
    // once, and the repeat timer takes over after that.
    if (hitArea.Contains(pt) && CanPageOnClick()) {
        sliderButtonDown_ = true;
        sliderDownPt_ = pt;
        pageDirection_ = 0;
        PageTowardPress();
        StartRepeatTimer();
        return;
    }
    if (!buttons_->Visible())
        return;
    // A button press only marks the button down and arms the repeat. The single step happens in
    // MouseUp, on release over the button.
    if (onMin && !minButtonDown_) {
        minButtonDown_ = true;
        InvalidateRect(GetMinButtonRect());
        if (buttons_->RepeatClick())
            StartRepeatTimer();
    }
    if (onMax && !maxButtonDown_) {
        maxButtonDown_ = true;
        InvalidateRect(GetMaxButtonRect());
        if (buttons_->RepeatClick())
            StartRepeatTimer();
    }
}

void TCustomTrackBar::MouseMove(TShiftState shift, int x, int y) {
    TCustomControl::MouseMove(shift, x, y);
    if (RatingMode())
        return;
    if (sliding_)
        DragTo(x, y);
    else
        TrackHover(x, y);
}

void TCustomTrackBar::TrackHover(int x, int y) {
    const TPoint pt = Point(x, y);
    if (buttons_->Visible()) {
        // Leaving a button clears both its hover and pressed flags. A press dragged off a button
        // is therefore cancelled and does not step on release.
        const auto hover = [this, pt](const TRect& r, bool& hot, bool& down) {
            if (r.Contains(pt)) {
                if (!hot) {
                    hot = true;
                    InvalidateRect(r);
                }
            } else if (hot || down) {
                hot = false;
                down = false;
                InvalidateRect(r);
            }
        };
        hover(GetMinButtonRect(), minButtonHot_, minButtonDown_);
        hover(GetMaxButtonRect(), maxButtonHot_, maxButtonDown_);
    }
    // The thumb shows hover only when it can be dragged.
    if (GetThumbRect().Contains(pt) && CanDragThumb()) {
        if (!thumbHot_) {
            thumbHot_ = true;
            InvalidateThumb();
        }
    } else if (thumbHot_) {
        thumbHot_ = false;
        thumbDown_ = false;
        InvalidateThumb();
    }
}

void TCustomTrackBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // Repeating and paging stop on any button release, not only the left one.
    if (repeatTimer_)
        repeatTimer_->SetEnabled(false);
    sliderButtonDown_ = false;
    pageDirection_ = 0;
    if (button == mbLeft)
        leftButtonHeld_ = false;
    const TPoint pt = Point(x, y);
    if (RatingMode()) {
        if (button == mbLeft) {
            const int v = RatingValueAt(x, y);
            const TRect first = GetRatingRect(min_ + 1);
            // In rating mode the value under the pointer is set. A release up to 4 pixels left of
            // the first rating cell sets min_.
            if (v >= 0)
                SetPosition(v);
            else if (x >= first.Left - 4 && x < first.Left && y >= first.Top && y < first.Bottom)
                SetPosition(min_);
        }
    } else if (button == mbLeft) {
        HideTrackHint();
        sliding_ = false;
        if (thumbDown_) {
            thumbDown_ = false;
            if (!GetThumbRect().Contains(pt))
                thumbHot_ = false;
            InvalidateThumb();
        }
        if (buttons_->Visible()) {
            if (GetMinButtonRect().Contains(pt) && minButtonDown_) {
                minButtonDown_ = false;
                InvalidateRect(GetMinButtonRect());
                StepDown();
            }
            if (GetMaxButtonRect().Contains(pt) && maxButtonDown_) {
                maxButtonDown_ = false;
                InvalidateRect(GetMaxButtonRect());
                StepUp();
            }
        }
    }
    // The base handler runs after the state is updated.
    TCustomControl::MouseUp(button, shift, x, y);
}

// Clears every press, drag and paging flag and hides the hint. Hover flags are kept, and nothing
// is invalidated here.
void TCustomTrackBar::CancelPress() {
    if (repeatTimer_)
        repeatTimer_->SetEnabled(false);
    leftButtonHeld_ = false;
    sliderButtonDown_ = false;
    pageDirection_ = 0;
    sliding_ = false;
    thumbDown_ = false;
    minButtonDown_ = false;
    maxButtonDown_ = false;
    HideTrackHint();
}

void TCustomTrackBar::MouseLeave() {
    TCustomControl::MouseLeave();
    for (auto [hot, down, button] : {std::tuple{&minButtonHot_, &minButtonDown_, GetMinButtonRect()},
                                     std::tuple{&maxButtonHot_, &maxButtonDown_, GetMaxButtonRect()}}) {
        if (*hot || *down) {
            *hot = false;
            *down = false;
            InvalidateRect(button);
        }
    }
    // A thumb being dragged keeps its pressed look when the pointer leaves the control.
    if ((thumbHot_ || thumbDown_) && !sliding_) {
        thumbHot_ = false;
        thumbDown_ = false;
        InvalidateThumb();
    }
}

int TCustomTrackBar::RatingValueAt(int x, int y) const {
    // Scans values from min+1 up. A rectangle with negative left and top ends the scan, and -1
    // means no cell is under the point.
    for (int v = min_ + 1; v <= max_; ++v) {
        const TRect r = GetRatingRect(v);
        if (r.Left < 0 && r.Top < 0)
            break;
        if (r.Contains(Point(x, y)))
            return v;
    }
    return -1;
}

// ---------------------------------------------------------------- drag hint

void TCustomTrackBar::ShowTrackHint(int value) {
    // Recording the value lets DragTo skip re-showing the same hint. OnGetTrackHint may replace
    // the text.
    hintTickIndex_ = value;
    std::string text = IntToStr(value);
    if (OnGetTrackHint)
        OnGetTrackHint(this, value, text);
    if (!hintWindow_)
        hintWindow_ = std::make_unique<TTrackHintWindow>(nullptr);
    hintWindow_->SetColor(clInfoBk);
    const TPoint cursor = korvan::forms::CursorPos();
    // The hint is sized with 100 passed as the width limit to CalcHintRect. It is placed 10 pixels
    // right of the screen cursor.
    const TRect r = hintWindow_->CalcHintRect(100, text).Offset(cursor.X + 10, cursor.Y);
    hintWindow_->ActivateHint(r, text);
    trackHintShow_ = true;
}

void TCustomTrackBar::HideTrackHint() {
    // Does nothing unless a hint is showing.
    if (!trackHintShow_)
        return;
    if (hintWindow_)
        hintWindow_->ReleaseHint();
    trackHintShow_ = false;
}
