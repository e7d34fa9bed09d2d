// How the track bar paints: background, groove, ticks, label, rating
// images and the focus frame (thumb and step-button faces are in
// TrackBarFaces.cpp).

#include "controls/gdip/TrackBar.h"
#include "controls/gdip/TrackBarDrawing.h"
#include "platform/text/IntText.h"
#include "platform/text/Rounding.h"

using namespace korvan::gdip;

namespace {

// Paints the whole track bar in layers, each drawn over the one before. Paint fills the client
// area with Color() unless the control is transparent, then draws the background picture or
// gradient with its border. In rating mode it draws only the rating images; otherwise it draws the
// label, the slider groove, the tick marks, the thumb, the step buttons and, when focused, a focus
// frame. Each step picks its colours and pictures by Enabled(), and any rectangle getter that
// returns kMissing means that part has no room and is skipped.
const TRect kMissing{-1, -1, -1, -1};

// clNone means "no colour set"; callers skip any fill or frame whose colour fails this test.
bool Set(TColor c) {
    return c != clNone;
}

// Both colours: a banded gradient; one: a solid fill with the one set.
void FillPair(TCanvas& canvas, TColor first, TColor second, TGradientDirection direction, const TRect& r,
              int steps) {
    // With neither colour set nothing is painted, so whatever lies beneath, such as the parent
    // fill or a picture, stays visible.
    if (Set(first) && Set(second)) {
        FillDirectedGradient(canvas, first, second, direction, r, steps);
    } else if (Set(first) || Set(second)) {
        canvas.Brush().SetStyle(bsSolid);
        canvas.Brush().SetColor(Set(first) ? first : second);
        canvas.FillRect(r);
    }
}

void Outline(TCanvas& canvas, const TRect& r, TColor color) {
    // The pen and brush settings stay on the canvas afterwards; a clear brush keeps the inside of
    // the rectangle unpainted.
    canvas.Pen().SetStyle(psSolid);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(color);
    canvas.Brush().SetStyle(bsClear);
    canvas.Rectangle(r);
}

} // namespace

// Later steps paint over earlier ones, so the focus frame comes last. In rating mode the method
// returns after the rating images, so no label, groove, ticks, thumb, buttons or focus frame are
// drawn.
void TCustomTrackBar::Paint() {
    TCanvas& c = Canvas();
    // This plain fill covers any area that a background picture drawn at its natural size leaves
    // bare.
    if (!transparent_) {
        c.Brush().SetStyle(bsSolid);
        c.Brush().SetColor(Color());
        c.FillRect(ClientRect());
    }
    PaintBackground();
    if (RatingMode()) {
        PaintRating();
        return;
    }
    PaintTrackLabel();
    PaintSlider();
    PaintTicks();
    PaintThumb();
    PaintButtons();
    // The frame runs to Width()-1 and Height()-1, so it spans the last column and row of the
    // control.
    if (showFocus_ && Focused())
        DrawFocusFrame(c, Rect(0, 0, Width() - 1, Height() - 1), clBlack);
}

void TCustomTrackBar::PaintBackground() {
    TCanvas& c = Canvas();
    const bool enabled = Enabled();
    // The disabled picture is used only when the control is disabled and that picture has content;
    // otherwise the normal picture is used.
    TGDIPPicture& picture = enabled || backGroundDisabled_->Empty() ? *backGround_ : *backGroundDisabled_;
    const TColor first = enabled ? Color() : colorDisabled_;
    const TColor second = enabled ? colorTo_ : colorDisabledTo_;
    const TColor frame = enabled ? borderColor_ : borderColorDisabled_;
    // A picture takes precedence over the colours. A transparent control with no picture gets no
    // fill here, only the border.
    if (!picture.Empty()) {
        if (backGroundStretched_)
            DrawPictureStretched(c, picture, ClientRect());
        else
            DrawPictureAt(c, picture, 0, 0);
    } else if (!transparent_) {
        // The gradient is painted in 80 bands across the client area.
        FillPair(c, first, second, direction_, ClientRect(), 80);
    }
    // The border is drawn over the picture or the fill, and it is drawn even on a transparent
    // control.
    if (Set(frame) && kBorderWidth >= 1)
        Outline(c, ClientRect(), frame);
}

void TCustomTrackBar::PaintSlider() {
    const TRect s = GetSliderRect();
    // Nothing is drawn in rating mode, for a zero or negative groove size, for a hidden groove, or
    // when GetSliderRect finds no room.
    if (RatingMode() || slider_->Size() <= 0 || !slider_->Visible() || s == kMissing)
        return;
    TCanvas& c = Canvas();
    const TTrackBarSlider& sl = *slider_;
    const bool enabled = Enabled();
    TGDIPPicture& picture = enabled || sl.PictureDisabled()->Empty() ? *sl.Picture() : *sl.PictureDisabled();
    // Unlike the main picture, the completed picture has no fallback: a disabled control always
    // uses PictureCompletedDisabled, and drawPart draws nothing if that picture is empty.
    TGDIPPicture& completedPicture = enabled ? *sl.PictureCompleted() : *sl.PictureCompletedDisabled();
    const TColor frame = enabled ? sl.BorderColor() : sl.BorderColorDisabled();
    const TColor first = enabled ? sl.Color() : sl.ColorDisabled();
    const TColor second = enabled ? sl.ColorTo() : sl.ColorDisabledTo();
    const TColor done = enabled ? sl.ColorCompleted() : sl.ColorCompletedDisabled();
    const TColor doneTo = enabled ? sl.ColorCompletedTo() : sl.ColorCompletedDisabledTo();

    // Split at the thumb's centre: Min's end is the completed part.
    TRect completed = kMissing, remaining = s;
    // Example, horizontal: thumb.Left 40 and thumb width 20 give a centre of 50, so completed
    // spans s.Left..50 and remaining spans 49..s.Right, overlapping by one pixel. Vertical bars
    // put Min at the bottom, so completed runs from the centre down. The thumb's Width() gives its
    // extent along the track in both orientations.
    if (sl.HasCompletedLook()) {
        const TRect thumb = GetThumbRect();
        if (orientation_ == trHorizontal) {
            const int centre = thumb.Left + thumb_->Width() / 2;
            completed = Rect(s.Left, s.Top, centre, s.Bottom);
            remaining = Rect(centre - 1, s.Top, s.Right, s.Bottom);
        } else {
            const int centre = thumb.Top + thumb_->Width() / 2;
            completed = Rect(s.Left, centre, s.Right, s.Bottom);
            remaining = Rect(s.Left, s.Top, s.Right, centre + 1);
        }
        // At the ends the whole groove takes a single look, with no sliver left over from the
        // thumb-centre split.
        if (position_ <= min_)
            completed = kMissing, remaining = s;
        else if (position_ >= max_)
            completed = s, remaining = kMissing;
    }

    // SaveDC/RestoreDC bracket the rounded clip so that it does not cut the frame drawn below or
    // any later painting.
    const int saved = c.SaveDC();
    // The rounded clip applies only to colour fills; pictures are drawn without it.
    if (sl.Rounded() && picture.Empty())
        c.SelectClipRegion(korvan::gfx::Region::FromRoundRect(s, 7, 7));
    if (picture.Empty()) {
        if (completed != kMissing)
            FillPair(c, done, doneTo, sl.Direction(), completed, sl.Steps());
        if (remaining != kMissing)
            FillPair(c, first, second, sl.Direction(), remaining, sl.Steps());
    } else {
        // A stretched picture fills its own part. Otherwise the picture is drawn at the groove's
        // origin and clipped to the part, so the completed and remaining pictures line up as one
        // image cut at the thumb. A part whose Left or Right is at or before x = 0 is not drawn
        // unless stretched.
        const auto drawPart = [&](TGDIPPicture& part, const TRect& r) {
            if (part.Empty() || r == kMissing)
                return;
            if (sl.PictureStretched()) {
                DrawPictureStretched(c, part, r);
            } else if (r.Left > 0 && r.Right > 0) {
                const int inner = c.SaveDC();
                c.IntersectClipRect(r);
                DrawPictureAt(c, part, s.Left, s.Top);
                c.RestoreDC(inner);
            }
        };
        if (sl.HasCompletedLook())
            drawPart(completedPicture, completed);
        // Remaining is drawn after completed, so the shared overlap pixel takes the remaining
        // look.
        drawPart(picture, remaining);
    }
    c.RestoreDC(saved);

    if (!Set(frame))
        return;
    c.Brush().SetStyle(bsClear);
    c.Pen().SetStyle(psSolid);
    c.Pen().SetWidth(1);
    // A rounded frame uses the same 7 by 7 corners as the clip. Border3D adds a white rounded
    // rectangle one pixel inside it. A square 3D frame pairs the frame colour with a mix of it
    // toward white.
    if (sl.Rounded()) {
        c.Pen().SetColor(frame);
        c.RoundRect(s.Left, s.Top, s.Right, s.Bottom, 7, 7);
        if (sl.Border3D()) {
            c.Pen().SetColor(clWhite);
            c.RoundRect(s.Left + 1, s.Top + 1, s.Right - 1, s.Bottom - 1, 7, 7);
        }
    } else if (sl.Border3D()) {
        DrawTwoToneFrame(c, s, true, frame, MixColors(frame, clWhite, 10));
    } else {
        Outline(c, s, frame);
    }
}

// Only the tsAuto style draws ticks here. Value i is drawn at offset o = (i - min_) * k, where k
// spreads the range over the track length minus the thumb width. Example: track 200 wide, thumb
// 20, so length is 180; with min_ 0 and last 9, k is 20 and tick 3 sits at 60.
void TCustomTrackBar::PaintTicks() {
    const TTrackBarTick& tm = *tickMark_;
    if (RatingMode() || tm.Size() <= 0 || tm.Style() != tsAuto)
        return;
    TCanvas& c = Canvas();
    const bool horizontal = orientation_ == trHorizontal;
    TRect r1 = GetTopLeftTickRect();
    TRect r2 = GetBottomRightTickRect();
    const TRect used = tm.Position() == tmTopLeft ? r1 : r2;
    // Example: Width 300, Height 40, horizontal, used.Left 10 gives b = (300 - 20) / 2 = 140. With
    // no OnDrawTick, no tick text and max_ above 140, ticks stop at 140, and the spacing k is
    // computed from that capped last value.
    const int b = (std::max(Width(), Height()) - 2 * (horizontal ? used.Left : used.Top)) / 2;
    const int last = OnDrawTick || tm.ShowText() || max_ <= b ? max_ : b;
    const TRect a = GetTrackArea();
    const int length = (horizontal ? a.Width() : a.Height()) - thumb_->Width();
    // When last equals min_, k is 0 and every tick falls at offset 0, which avoids a division by
    // zero.
    const double k = last == min_ ? 0.0 : double(length) / (double(last) - min_);
    // The full rows are kept before the text band is removed, because text is placed against the
    // full rows' outer edges.
    const TRect r1Full = r1, r2Full = r2;
    // A band of textHeight_ is taken from each row's outer edge, so the tick lines start beyond
    // the text.
    if (tm.ShowText()) {
        const int t = textHeight_;
        if (r1 != kMissing)
            (horizontal ? r1.Top : r1.Left) += t;
        if (r2 != kMissing)
            (horizontal ? r2.Bottom : r2.Right) -= t;
    }
    const bool enabled = Enabled();
    const bool images = tickImages_ && tickImages_->Count() > 0;

    int lastOffset = 0;
    bool first = true;
    for (int i = min_; i <= last; ++i) {
        const int o = int(Trunc((double(i) - min_) * k));
        // Without OnDrawTick, a tick less than 2 pixels past the last drawn one is skipped.
        // Example: with k = 0.5, offsets 0,0,1,1,2 draw only the first and the last. The first
        // tick is always drawn, and a handler receives every value.
        if (!OnDrawTick && !first && o < lastOffset + 2)
            continue;
        first = false;
        lastOffset = o;
        for (int row = 0; row < 2; ++row) {
            const TRect& r = row == 0 ? r1 : r2;
            const TRect& full = row == 0 ? r1Full : r2Full;
            if (r == kMissing)
                continue;
            const TTickMark side = row == 0 ? tmTopLeft : tmBottomRight;
            // Vertical offsets are measured up from the bottom, so Min lies at the bottom,
            // matching the completed part of the groove.
            const int along = horizontal ? r.Left + o : r.Bottom - o;
            // The anchor: the row's edge away from the groove.
            const int anchor = row == 0 ? (horizontal ? r.Top : r.Left) : (horizontal ? r.Bottom : r.Right);
            bool draw = true;
            int len = tm.Size();
            TColor color = enabled ? tm.Color() : tm.ColorDisabled();
            TColor textColor = tm.Font()->Color();
            std::string text;
            if (tm.ShowText()) {
                text = IntToStr(i);
                if (OnGetTickMarkText)
                    OnGetTickMarkText(this, i, text);
            }
            if (OnDrawTick) {
                // In either row the handler gets the tick's top or left end: the anchor for row 0,
                // and anchor minus the tick size for row 1.
                const int nearEnd = row == 0 ? anchor : anchor - tm.Size();
                const TPoint location = horizontal ? Point(along, nearEnd) : Point(nearEnd, along);
                // The handler may change len, color, textColor and text. Clearing draw skips both
                // the tick and its text, because the continue below comes before the text code.
                OnDrawTick(this, c, location, i, side, len, color, textColor, text, draw);
            }
            c.Pen().SetColor(color);
            c.Pen().SetStyle(psSolid);
            c.Pen().SetWidth(1);
            if (!draw)
                continue;
            // Row 0 lines grow down or right from its outer edge, and row 1 lines grow up or left.
            const int dir = row == 0 ? 1 : -1; // toward the groove
            if (!images) {
                const auto line = [&](int at, TColor col) {
                    c.Pen().SetColor(col);
                    if (horizontal) {
                        c.MoveTo(at, anchor);
                        c.LineTo(at, anchor + dir * len);
                    } else {
                        c.MoveTo(anchor, at);
                        c.LineTo(anchor + dir * len, at);
                    }
                };
                line(along, color);
                // The lighter second line lies one pixel to the right in a horizontal bar and one
                // pixel above in a vertical one.
                if (tm.Line3D())
                    line(horizontal ? along + 1 : along - 1, MixColors(color, clWhite, 10));
            } else {
                // ShowImageAtThumbOnly limits images to the value equal to position_. A step n
                // above 1 keeps only multiples of n, for example 0, 5, 10 for n = 5. The value
                // doubles as the image index when it is in range; otherwise image 0 is used, so
                // with 3 images value 7 shows image 0.
                const bool atThumb = !tm.ShowImageAtThumbOnly() || i == position_;
                const bool atStep = tm.ShowImageAtSteps() <= 1 || i % tm.ShowImageAtSteps() == 0;
                if (atThumb && atStep) {
                    const int index = i >= 0 && i < tickImages_->Count() ? i : 0;
                    const int w = tickImages_->Width(), h = tickImages_->Height();
                    // The image is centred on the tick along the track. Row 0 images start at the
                    // anchor and row 1 images end at it.
                    const int x = horizontal ? along - w / 2 : (row == 0 ? anchor : anchor - w);
                    const int y = horizontal ? (row == 0 ? anchor : anchor - h) : along - h / 2;
                    tickImages_->Draw(c, x, y, index, enabled);
                }
            }
            // Text appears only when ShowText is on and the text is non-empty, so
            // OnGetTickMarkText or OnDrawTick can hide a label by clearing it.
            if (!tm.ShowText() || text.empty())
                continue;
            c.SetBkMode(TRANSPARENT);
            c.Font().Assign(*tm.Font());
            c.Font().SetColor(textColor);
            const int tw = c.TextWidth(text);
            if (horizontal) {
                // Horizontal text is centred on the tick: in the top row it sits inside the
                // removed text band, and in the bottom row it sits below the shortened row.
                const int y = row == 0 ? full.Top + kTickTextOffset : r.Bottom + kTickTextOffset;
                c.TextOut(along - tw / 2, y, text);
            } else if (tm.RotateFontVert()) {
                // The two rows turn their text in opposite directions. The orientation is reset to
                // 0 afterwards so later text on the canvas is not rotated.
                c.Font().SetOrientation(row == 0 ? 900 : 2700);
                if (row == 0)
                    c.TextOut(full.Left + kTickTextOffset, along + tw / 2, text);
                else
                    c.TextOut(full.Right, along - tw / 2, text);
                c.Font().SetOrientation(0);
            } else {
                // Unrotated vertical text is centred on the tick. In row 0 it ends kTickTextOffset
                // before r.Left; in row 1 it starts after a full tick length.
                const int y = along - textHeight_ / 2;
                if (row == 0)
                    c.TextOut(r.Left - kTickTextOffset - tw, y, text);
                else
                    c.TextOut(r.Left + tm.Size() + kTickTextOffset, y, text);
            }
        }
    }
}

void TCustomTrackBar::PaintTrackLabel() {
    if (!trackLabel_->Visible())
        return;
    TCanvas& c = Canvas();
    std::string text;
    GetTrackLabelText(text);
    c.Font().Assign(*trackLabel_->Font());
    c.SetBkMode(TRANSPARENT);
    // Horizontal labels are aligned left for both left positions, right for both right positions
    // and centred otherwise. They are vertically centred when AtTop is set and bottom-aligned when
    // it is not.
    if (orientation_ == trHorizontal) {
        TRect r = GetTrackLabelRect(false);
        const TLabelPosition pos = trackLabel_->Position();
        unsigned flags = DT_SINGLELINE;
        if (pos == lpTopLeft || pos == lpBottomLeft)
            flags |= DT_LEFT;
        else if (pos == lpTopRight || pos == lpBottomRight)
            flags |= DT_RIGHT;
        else
            flags |= DT_CENTER;
        flags |= trackLabel_->AtTop() ? DT_VCENTER : DT_BOTTOM;
        c.DrawText(text, r, flags);
    } else {
        // A vertical label is drawn rotated, starting 3 pixels inside the box's left edge at its
        // top.
        const TRect r = GetTrackLabelRect(true);
        c.Font().SetOrientation(900);
        c.TextOut(r.Left + 3, r.Top, text);
        c.Font().SetOrientation(0);
    }
}

// The label's whole band: its text may be wider than the narrowed box
// once the value changed, and a rotated text starts at the box's edge.
void TCustomTrackBar::InvalidateTrackLabel() {
    if (!trackLabel_->Visible())
        return;
    const TRect r = GetTrackLabelRect(false);
    // Example: a horizontal label box spanning x 10..60 is invalidated from 5 to 65; a vertical
    // box is invalidated as it is.
    InvalidateRect(orientation_ == trHorizontal ? r.Inflate(5, 0) : r);
}

void TCustomTrackBar::InvalidateThumb() {
    // Example: a thumb rect of (10,5,30,25) invalidates (9,4,31,26).
    InvalidateRect(GetThumbRect().Inflate(1, 1));
}

void TCustomTrackBar::PaintRating() {
    TCanvas& c = Canvas();
    // Each value from min_+1 to max_ gets one image, active up to position_. Example: min_ 0, max_
    // 5, position_ 3 gives three active and two inactive images. kMissing ends the row, and rects
    // at or before the left or top edge are skipped.
    for (int v = min_ + 1; v <= max_; ++v) {
        const TRect r = GetRatingRect(v);
        if (r == kMissing)
            break;
        if (r.Left <= 0 || r.Bottom <= 0)
            continue;
        DrawPictureAt(c, v <= position_ ? *rateActive_ : *rateInActive_, r.Left, r.Top);
    }
}

void TCustomTrackBar::PaintButtons() {
    // The step buttons are drawn only when visible, the Min button first.
    if (!buttons_->Visible())
        return;
    PaintMinButton();
    PaintMaxButton();
}
