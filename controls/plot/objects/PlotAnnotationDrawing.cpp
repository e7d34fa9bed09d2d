// How each annotation style is placed and painted, and the rectangles it
// leaves for hit tests and resizing.

#include "controls/plot/axes/PixelRounding.h"
#include "controls/plot/axes/XYAxes.h"
#include "controls/plot/channels/PlotChannelCustom.h"
#include "controls/plot/core/LineGeometry.h"
#include "controls/plot/core/PackDrawing.h"
#include "controls/plot/objects/ImageListHost.h"
#include "controls/plot/objects/OverlayHost.h"
#include "controls/plot/objects/OverlaySupport.h"
#include "controls/plot/objects/PlotAnnotation.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ImageList.h"

#include <algorithm>

using korvan::plot::SaturatedRound;

namespace {

// True only when the two rectangles share some area, so an annotation lying wholly outside the
// data view is neither painted nor made hittable.
bool Meets(const TRect& rect, const TRect& dataView) {
    return !IntersectRect(rect, dataView).IsEmpty();
}

} // namespace

// Each of the four measures comes either from the data view or from the chosen channel's axes.
// Drawing needs a valid data view only when some measure uses it, and a channel with axes only
// when some measure uses a channel.
bool TiPlotAnnotation::CanDraw(TRect& dataView) {
    bool anyView = false, anyChannel = false;
    // The conditional picks which of the two flags this measure sets.
    for (Axis which : {PositionX, PositionY, SizeX, SizeY})
        (UsesChannel(which) ? anyChannel : anyView) = true;
    const korvan::plot::DataViewGeometry view(Owner());
    if (!view.Valid()) {
        // Without a data view nothing tells where the plot's inside is.
        if (anyView)
            return false;
    }
    // The rectangle is handed out even when the view is not valid but every measure follows the
    // channel.
    dataView = view.Rect();
    if (anyChannel) {
        TiPlotChannelCustom* channel = Channel();
        if (!channel || !channel->HasAxes())
            return false;
    }
    return true;
}

void TiPlotAnnotation::ApplyShapePen(TCanvas& canvas, TColor backGroundColor) {
    canvas.Pen().SetColor(penColor_);
    canvas.Pen().SetWidth(penWidth_);
    canvas.Pen().SetStyle(penStyle_);
    canvas.Brush().SetColor(brushColor_);
    canvas.Brush().SetStyle(brushStyle_);
    canvas.SetBkColor(backGroundColor);
}

// Lines keep the shape pen but paint the brush in the background colour instead of brushColor_.
void TiPlotAnnotation::ApplyLinePen(TCanvas& canvas, TColor backGroundColor) {
    ApplyShapePen(canvas, backGroundColor);
    canvas.Brush().SetColor(backGroundColor);
}

// Each handle is a 6 by 6 square centred on a corner (top-left, top-right, bottom-left,
// bottom-right) and cut to the data view. A corner at (100, 50) gives {97, 47, 103, 53}, and a
// corner outside the view leaves an empty handle.
void TiPlotAnnotation::SetSizeHandles(const TRect& rect, const TRect& dataView) {
    const TPoint corners[4] = {
        {rect.Left, rect.Top}, {rect.Right, rect.Top}, {rect.Left, rect.Bottom}, {rect.Right, rect.Bottom}};
    for (std::size_t i = 0; i < 4; ++i)
        sizeRects_[i] = IntersectRect(
            TRect{corners[i].X - 3, corners[i].Y - 3, corners[i].X + 3, corners[i].Y + 3}, dataView);
}

// Handles are inverted on screen rather than painted, so each shows against any colour, and empty
// handles are skipped. The pen and brush are left changed for whatever is drawn next.
void TiPlotAnnotation::DrawFocusMark(TCanvas& canvas) {
    if (!UserSelected() || !showFocusRect_)
        return;
    if (canvas.Pen().Style() == psSolid)
        canvas.Brush().SetColor(canvas.Pen().Color());
    canvas.Brush().SetStyle(bsSolid);
    canvas.Pen().SetStyle(psSolid);
    for (const TRect& handle : sizeRects_)
        if (!handle.IsEmpty())
            canvas.PatBlt(handle.Left, handle.Top, handle.Width(), handle.Height(), DSTINVERT);
}

// Measures the text with the annotation's font, swaps width and height for quarter-turn rotations,
// grows both by `grow` on each side and centres the box on the anchor. Alignment then pushes it
// off the anchor by half its size plus a margin counted in "A" extents. Example: 40 by 12 text at
// (200, 100) is {180, 94, 220, 106}; left alignment with margin 0.5 and an "A" 8 wide shifts it by
// 4 + 20 = 24.
TRect TiPlotAnnotation::AnchoredTextRect(TCanvas& canvas, int px, int py, int grow) {
    canvas.Font().Assign(*font_);
    int tw = korvan::plot::MultiLineTextWidth(canvas, text_);
    int th = korvan::plot::GetTextHeight(canvas, text_);
    const TSize a = canvas.TextExtent("A");
    // Only the anchor is swapped here; the alignment shifts below stay on screen axes.
    if (XYAxesReversed())
        std::swap(px, py);
    if (textRotation_ == ira090 || textRotation_ == ira270)
        std::swap(tw, th);
    tw += 2 * grow;
    th += 2 * grow;
    TRect r{px - tw / 2, py - th / 2, px - tw / 2 + tw, py - th / 2 + th};
    const int dx = SaturatedRound(a.cx * textHorzMargin_) + tw / 2;
    const int dy = SaturatedRound(a.cy * textVertMargin_) + th / 2;
    if (textHorzAlignment_ == iahLeft)
        r = r.Offset(dx, 0);
    else if (textHorzAlignment_ == iahRight)
        r = r.Offset(-dx, 0);
    if (textVertAlignment_ == iavTop)
        r = r.Offset(0, dy);
    else if (textVertAlignment_ == iavBottom)
        r = r.Offset(0, -dy);
    return r;
}

// A clear brush leaves the background showing behind the letters. The covered rectangle the helper
// reports is not used.
void TiPlotAnnotation::DrawText(TCanvas& canvas, const TRect& rect) {
    canvas.Brush().SetStyle(bsClear);
    TRect covered;
    korvan::plot::DrawRotatedText(canvas, text_, rect, font_->Color(), true, textLineAlignment_,
                                  textRotation_, covered);
}

// showing_ is cleared first and set again only by a style that actually drew. So an annotation
// that is hidden, cannot be placed, or lies outside the view keeps a stale click rectangle from
// counting.
void TiPlotAnnotation::Draw(TCanvas& canvas, TColor backGroundColor) {
    showing_ = false;
    if (!Visible())
        return;
    TRect dataView;
    if (!CanDraw(dataView))
        return;
    // Every anchor and size in pixels is worked out once here, whichever style uses it. hw and hh
    // are half the width and height.
    const int px = PositionXToPixels(x_), py = PositionYToPixels(y_);
    const int px2 = PositionXToPixels(x2_), py2 = PositionYToPixels(y2_);
    const int hw = SizeXToPixels(width_) / 2, hh = SizeYToPixels(height_) / 2;
    const bool rev = XYAxesReversed();

    // Clipping follows clipToAxes_ or, for a channel-referenced annotation, the host's setting. It
    // takes effect only for a named channel with axes, narrowing the canvas clip to that channel's
    // axis ranges.
    bool clip = clipToAxes_;
    if (!clip && reference_ == iprtChannel)
        if (IiPlotOverlayHost* host = korvan::plot::OverlayHostOf(Owner()))
            clip = host->ClipAnnotationsToAxes();
    // Axes to clip to are known only through the channel.
    if (TiPlotChannelCustom* channel = clip && !channelName_.empty() ? Channel() : nullptr;
        channel && channel->HasAxes())
        canvas.IntersectClipRect(
            korvan::plot::GetXYRect(rev, channel->XAxis()->MinPixels(), channel->YAxis()->MinPixels(),
                                    channel->XAxis()->MaxPixels(), channel->YAxis()->MaxPixels()));

    // The width_ by height_ box centred on the anchor, used by the Rectangle, Ellipse2 and
    // TextRectangle styles. Rectangle2 and Ellipse instead span from (x_, y_) to (x2_, y2_).
    const TRect centred = korvan::plot::GetXYRect(rev, px - hw, py - hh, px + hw, py + hh);
    switch (style_) {
    case ipasText: {
        const TRect r = AnchoredTextRect(canvas, px, py, 0);
        if (!Meets(r, dataView))
            return;
        DrawText(canvas, r);
        showing_ = true;
        // The click rectangle is the whole text box, not just its part inside the data view.
        clickRect_ = r;
        return;
    }
    case ipasTextBox: {
        // The frame grows by outerMargin_ on every side, and the text is drawn in the frame shrunk
        // back by the same amount.
        const TRect box = AnchoredTextRect(canvas, px, py, outerMargin_);
        if (!Meets(box, dataView))
            return;
        ApplyShapePen(canvas, backGroundColor);
        canvas.Rectangle(box);
        DrawText(canvas, box.Inflate(-outerMargin_, -outerMargin_));
        showing_ = true;
        clickRect_ = box;
        return;
    }
    case ipasLine:
    case ipasLineX:
    case ipasLineY:
        DrawLineStyle(canvas, px, py, px2, py2, dataView, backGroundColor);
        return;
    case ipasRectangle:
    case ipasEllipse2:
        DrawShape(canvas, centred, dataView, backGroundColor);
        return;
    case ipasRectangle2:
    case ipasEllipse:
        DrawShape(canvas, korvan::plot::GetXYRect(rev, px, py, px2, py2), dataView, backGroundColor);
        return;
    case ipasTextRectangle:
        DrawTextRectangle(canvas, centred, dataView, backGroundColor);
        return;
    case ipasImage:
        DrawImage(canvas, px, py, dataView);
        return;
    case ipasPolygon:
        DrawPolygon(canvas, dataView, backGroundColor);
        return;
    }
}

// drawRect_ keeps the full shape while clickRect_ keeps only its visible part, so a shape partly
// out of view is hit only where it can be seen.
void TiPlotAnnotation::DrawShape(TCanvas& canvas, const TRect& rect, const TRect& dataView,
                                 TColor backGroundColor) {
    if (!Meets(rect, dataView))
        return;
    ApplyShapePen(canvas, backGroundColor);
    if (style_ == ipasEllipse || style_ == ipasEllipse2)
        canvas.Ellipse(rect);
    else
        canvas.Rectangle(rect);
    showing_ = true;
    drawRect_ = rect;
    clickRect_ = IntersectRect(rect, dataView);
    SetSizeHandles(rect, dataView);
    DrawFocusMark(canvas);
}

// The font is set before the visibility test, so the canvas carries it either way. Text is placed
// by alignment with margins in widths of "0" and heights of "A". For centred alignment, the text
// rectangle stays as large as the frame on that axis.
void TiPlotAnnotation::DrawTextRectangle(TCanvas& canvas, const TRect& rect, const TRect& dataView,
                                         TColor backGroundColor) {
    canvas.Font().Assign(*font_);
    if (!Meets(rect, dataView))
        return;
    ApplyShapePen(canvas, backGroundColor);
    canvas.Rectangle(rect);
    SetSizeHandles(rect, dataView);
    // The focus mark is drawn before the text, so the handles never invert the letters.
    DrawFocusMark(canvas);
    int tw = korvan::plot::MultiLineTextWidth(canvas, text_);
    int th = korvan::plot::GetTextHeight(canvas, text_);
    if (textRotation_ == ira090 || textRotation_ == ira270)
        std::swap(tw, th);
    const int mx = SaturatedRound(canvas.TextWidth("0") * textHorzMargin_);
    const int my = SaturatedRound(canvas.TextHeight("A") * textVertMargin_);
    TRect text = rect;
    if (textHorzAlignment_ == iahLeft) {
        text.Left = rect.Left + mx;
        text.Right = text.Left + tw;
    } else if (textHorzAlignment_ == iahRight) {
        text.Right = rect.Right - mx;
        text.Left = text.Right - tw;
    }
    if (textVertAlignment_ == iavTop) {
        text.Top = rect.Top + my;
        text.Bottom = text.Top + th;
    } else if (textVertAlignment_ == iavBottom) {
        text.Bottom = rect.Bottom - my;
        text.Top = text.Bottom - th;
    }
    DrawText(canvas, text);
    showing_ = true;
    drawRect_ = rect;
    clickRect_ = IntersectRect(rect, dataView);
}

// LineX is a vertical line at the anchor's X across the whole data view, and LineY a horizontal
// one at its Y; each gets a click band 10 pixels wide. The free Line style joins the two anchors.
void TiPlotAnnotation::DrawLineStyle(TCanvas& canvas, int px, int py, int px2, int py2, const TRect& dataView,
                                     TColor backGroundColor) {
    using korvan::plot::GetXYPoint;
    using korvan::plot::GetXYRect;
    const bool rev = XYAxesReversed();
    TPoint p1, p2;
    TRect click{};
    if (style_ == ipasLine) {
        p1 = GetXYPoint(rev, px, py);
        p2 = GetXYPoint(rev, px2, py2);
    } else if (style_ == ipasLineX) {
        // The ends are given in unswapped coordinates. With reversed axes GetXYPoint swaps them,
        // so the span comes from the view's right and left edges instead of top and bottom.
        const int t = rev ? dataView.Right : dataView.Top, b = rev ? dataView.Left : dataView.Bottom;
        p1 = GetXYPoint(rev, px, t);
        p2 = GetXYPoint(rev, px, b);
        click = GetXYRect(rev, px - 5, t, px + 5, b);
    } else {
        const int r = rev ? dataView.Top : dataView.Right, l = rev ? dataView.Bottom : dataView.Left;
        p1 = GetXYPoint(rev, r, py);
        p2 = GetXYPoint(rev, l, py);
        click = GetXYRect(rev, r, py - 5, l, py + 5);
    }
    // A line that never crosses the data view is not drawn and leaves showing_ false.
    if (!korvan::plot::LineIntersectsRect(p1, p2, dataView))
        return;
    ApplyLinePen(canvas, backGroundColor);
    canvas.MoveTo(p1.X, p1.Y);
    canvas.LineTo(p2.X, p2.Y);
    // A free line has no grip: it is never hit.
    if (style_ == ipasLine)
        return;
    showing_ = true;
    clickRect_ = click;
}

// An own picture, when set and not empty, wins over the host's image lists. Either way it is
// centred on the anchor and dropped when wholly outside the view.
void TiPlotAnnotation::DrawImage(TCanvas& canvas, int px, int py, const TRect& dataView) {
    const TPoint a = korvan::plot::GetXYPoint(XYAxesReversed(), px, py);
    // A picture of w x h centred on the anchor.
    auto centred = [&](int w, int h) {
        return TRect{a.X - w / 2, a.Y - h / 2, a.X - w / 2 + w, a.Y - h / 2 + h};
    };
    TRect r{};
    if (image_ && !image_->Empty()) {
        r = centred(image_->Width(), image_->Height());
        if (!Meets(r, dataView))
            return;
        const bool transparent = image_->Transparent();
        // The transparent colour is taken from the bottom-left pixel. The transparency flag read
        // beforehand is set again afterwards, so it ends as it was.
        image_->SetTransparentColor(image_->Canvas().Pixel(0, image_->Height() - 1));
        image_->SetTransparent(transparent);
        canvas.Draw(r.Left, r.Top, *image_);
    } else {
        const IiPlotImageListHost* host = korvan::plot::ImageListHostOf(Owner());
        // Image list indexes 0 and 1 are used as given; any other value asks for list 2. Without a
        // host or list, nothing is drawn.
        const TImageList* list =
            host ? host->PlotImageList(imageListIndex_ == 0 || imageListIndex_ == 1 ? imageListIndex_ : 2)
                 : nullptr;
        if (!list)
            return;
        r = centred(list->Width(), list->Height());
        if (!Meets(r, dataView))
            return;
        list->Draw(canvas, r.Left, r.Top, imageIndex_, Enabled());
    }
    showing_ = true;
    clickRect_ = r;
}

// Fewer than two points draw nothing. The bounding box's right and bottom lie one past the largest
// coordinates, so points in a single column still give a box with width: (10, 20) and (30, 5) give
// {10, 5, 31, 21}.
void TiPlotAnnotation::DrawPolygon(TCanvas& canvas, const TRect& dataView, TColor backGroundColor) {
    if (polyPoints_.size() < 2)
        return;
    std::vector<TPoint> points;
    for (const TiPlotAnnotationPoint& p : polyPoints_)
        points.push_back(
            korvan::plot::GetXYPoint(XYAxesReversed(), PositionXToPixels(p.X), PositionYToPixels(p.Y)));
    TRect box{points[0].X, points[0].Y, points[0].X, points[0].Y};
    for (const TPoint& p : points)
        box = TRect{std::min(box.Left, p.X), std::min(box.Top, p.Y), std::max(box.Right, p.X + 1),
                    std::max(box.Bottom, p.Y + 1)};
    if (!Meets(box, dataView))
        return;
    ApplyShapePen(canvas, backGroundColor);
    // Winding fill paints every area the outline encloses, including where it crosses itself.
    canvas.SetPolyFillMode(WINDING);
    canvas.Polygon(points);
    showing_ = true;
    drawRect_ = box;
    clickRect_ = IntersectRect(box, dataView);
    SetSizeHandles(box, dataView);
    DrawFocusMark(canvas);
}
