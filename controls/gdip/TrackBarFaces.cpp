// The thumb and step-button faces: the picture of the state, or the drawn
// shapes (pointer, rectangles, round, line, pointers and triangles) and
// the round or square button faces with their plus and minus glyphs.

#include "controls/gdip/GdipFaces.h"
#include "controls/gdip/TrackBar.h"
#include "controls/gdip/TrackBarDrawing.h"

#include <vector>

using namespace korvan::gdip;

namespace {

// A colour equal to clNone counts as unset, and every optional thumb or button colour is tested
// through this before it is painted.
bool Set(TColor c) {
    return c != clNone;
}

// The colours of one state of a thumb.
struct ThumbColors {
    TColor Border, Color, ColorTo, Mirror, MirrorTo;
};

// Picks the band direction for FillDirectedGradient. A radial gradient gives horizontal bands, and
// a forward diagonal gives horizontal in-out bands. Any other kind falls past the switch to
// vertical bands.
TGradientDirection BandDirection(TGDIPGradient g) {
    switch (g) {
    case ggRadial:
        return gdHorizontal;
    case ggDiagonalForward:
        return gdHorizontalInOut;
    case ggVertical:
    case ggDiagonalBackward:
        break;
    }
    return gdVertical;
}

// Moves every point toward the centre of the points by `by` pixels.
std::vector<TPoint> Inset(const std::vector<TPoint>& pts, int by) {
    // The centre is the integer mean of the points, truncated by the division. The caller must
    // pass at least one point. For example, the triangle (0,10),(0,0),(10,5) has its centre at
    // (3,5), and an inset of 1 gives (1,9),(1,1),(9,5). A coordinate equal to the centre's does
    // not move on that axis.
    long long cx = 0, cy = 0;
    for (const TPoint& p : pts) {
        cx += p.X;
        cy += p.Y;
    }
    cx /= static_cast<long long>(pts.size());
    cy /= static_cast<long long>(pts.size());
    std::vector<TPoint> out;
    for (const TPoint& p : pts) {
        const int dx = p.X > cx ? -by : p.X < cx ? by : 0;
        const int dy = p.Y > cy ? -by : p.Y < cy ? by : 0;
        out.push_back(Point(p.X + dx, p.Y + dy));
    }
    return out;
}

// Closes the shape by repeating the first point at the end, so pts must not be empty. The clear
// brush means only the one-pixel outline is drawn.
void PolyOutline(TCanvas& c, const std::vector<TPoint>& pts, TColor color) {
    c.Pen().SetColor(color);
    c.Pen().SetStyle(psSolid);
    c.Pen().SetWidth(1);
    c.Brush().SetStyle(bsClear);
    std::vector<TPoint> closed = pts;
    closed.push_back(pts.front());
    c.Polyline(closed);
}

void Line(TCanvas& c, int x1, int y1, int x2, int y2, TColor color) {
    c.Pen().SetColor(color);
    c.Pen().SetStyle(psSolid);
    c.Pen().SetWidth(1);
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// The polygons of the triangle and pointer thumbs by kind: 0 to 3 point
// right, left, up and down; 4 and 5 both ways across a vertical and a
// horizontal bar.
std::vector<TPoint> TrianglePolygon(int kind, const TRect& r) {
    // hw and hh are half the width and half the height, rounded down. For example, r=(0,0,12,20)
    // and kind 0 give (0,20),(0,0),(12,10). Any kind outside 0 to 3 gives the four-point diamond,
    // so 4 and 5 draw the same shape.
    const int L = r.Left, T = r.Top, R = r.Right, B = r.Bottom;
    const int hw = (R - L) / 2, hh = (B - T) / 2;
    switch (kind) {
    case 0:
        return {Point(L, B), Point(L, T), Point(R, T + hh)};
    case 1:
        return {Point(L, T + hh), Point(R, T), Point(R, B)};
    case 2:
        return {Point(L, B), Point(L + hw, T), Point(R, B)};
    case 3:
        return {Point(L, T), Point(R, T), Point(L + hw, B)};
    default:
        return {Point(L, T + hh), Point(L + hw, T), Point(R, T + hh), Point(L + hw, B)};
    }
}

// Pointer B mirrors pointer A: `leftUp` picks B.
std::vector<TPoint> PointerPolygon(bool leftUp, int kind, const TRect& r) {
    // For kinds 0 and 1, B swaps to A's other kind: B's kind 0 is A's kind 1. Kinds 2, 3 and 5
    // build their own mirrored point lists below, and kind 4 is the same for A and B.
    if (leftUp && kind <= 1)
        return PointerPolygon(false, 1 - kind, r);
    const int L = r.Left, T = r.Top, R = r.Right, B = r.Bottom;
    const int hw = (R - L) / 2, hh = (B - T) / 2;
    switch (kind) {
    // Kind 0 slants the bottom-left corner and kind 1 the bottom-right. Kind 4 slants both bottom
    // corners, so it narrows toward the bottom edge.
    case 0:
        return {Point(L, T), Point(R, T), Point(R, B), Point(L + hh, B)};
    case 1:
        return {Point(L, T), Point(R, T), Point(R - hh, B), Point(L, B)};
    // Kinds 2, 3 and 5 slant a left corner for A and a right corner for B. Kind 2 slants a top
    // corner, kind 3 a bottom corner, and kind 5 both, with the offset taken from the half-width.
    case 2:
        return !leftUp ? std::vector<TPoint>{Point(L, T + hw), Point(R, T), Point(R, B), Point(L, B)}
                       : std::vector<TPoint>{Point(L, T), Point(R, T + hw), Point(R, B), Point(L, B)};
    case 3:
        return !leftUp ? std::vector<TPoint>{Point(L, T), Point(R, T), Point(R, B), Point(L, B - hw)}
                       : std::vector<TPoint>{Point(L, T), Point(R, T), Point(R, B - hw), Point(L, B)};
    case 4:
        return {Point(L, T), Point(R, T), Point(R - hh, B), Point(L + hh, B)};
    default:
        return !leftUp ? std::vector<TPoint>{Point(L, T + hw), Point(R, T), Point(R, B), Point(L, B - hw)}
                       : std::vector<TPoint>{Point(L, T), Point(R, T + hw), Point(R, B - hw), Point(L, B)};
    }
}

// What a polygon thumb is painted with.
struct PolygonThumbLook {
    // Vertical picks the direction of the grip line. Direction and Steps go straight to
    // FillDirectedGradient.
    TColor Border, Color, ColorTo;
    TGradientDirection Direction;
    int Steps;
    bool Vertical;
};

// The banded fill clipped to the polygon, white highlight lines (the
// outline and two pixels inside), the border one pixel inside, and a
// short grip across the middle.
void PaintPolygonThumb(TCanvas& c, const TRect& r, const std::vector<TPoint>& pts,
                       const PolygonThumbLook& look) {
    // The clip keeps the gradient, which is filled across all of r, inside the polygon. The clip
    // is dropped before the outlines are drawn, so they are not cut by it.
    const int saved = c.SaveDC();
    c.SelectClipRegion(korvan::gfx::Region::FromPolygon(pts, ALTERNATE));
    FillDirectedGradient(c, look.Color, look.ColorTo, look.Direction, r, look.Steps);
    c.RestoreDC(saved);
    // Points on r's right or bottom edge are pulled back one pixel, so each outline falls on r's
    // last column and row, not outside them.
    std::vector<TPoint> inner = pts;
    for (auto& p : inner) {
        p.X = std::min(p.X, r.Right - 1);
        p.Y = std::min(p.Y, r.Bottom - 1);
    }
    PolyOutline(c, inner, clWhite);
    // The white lines are always drawn, but the border line between them only when a border colour
    // is set.
    if (Set(look.Border))
        PolyOutline(c, Inset(inner, 1), look.Border);
    PolyOutline(c, Inset(inner, 2), clWhite);
    // The grip is a short line in the border colour with a white line one pixel beside it. On a
    // vertical bar it runs across at mid-height; otherwise it runs down at mid-width.
    const int cx = r.Left + r.Width() / 2, cy = r.Top + r.Height() / 2;
    if (look.Vertical) {
        Line(c, cx - 2, cy, cx + 3, cy, look.Border);
        Line(c, cx - 2, cy + 1, cx + 3, cy + 1, clWhite);
    } else {
        Line(c, cx, cy - 2, cx, cy + 3, look.Border);
        Line(c, cx + 1, cy - 2, cx + 1, cy + 3, clWhite);
    }
}

void DrawTriangleThumb(TCanvas& c, const TRect& r, int kind, const PolygonThumbLook& look) {
    PaintPolygonThumb(c, r, TrianglePolygon(kind, r), look);
}

void DrawPointerThumbA(TCanvas& c, const TRect& r, int kind, const PolygonThumbLook& look) {
    PaintPolygonThumb(c, r, PointerPolygon(false, kind, r), look);
}

void DrawPointerThumbB(TCanvas& c, const TRect& r, int kind, const PolygonThumbLook& look) {
    PaintPolygonThumb(c, r, PointerPolygon(true, kind, r), look);
}

} // namespace

void TCustomTrackBar::PaintThumb() {
    // Draws with the thumb's live state: the current position and the pressed and hover flags.
    DrawThumb(*thumb_, GetThumbRect(), position_, thumbDown_, thumbHot_);
}

void TCustomTrackBar::DrawThumb(const TTrackBarThumb& th, const TRect& r, int position, bool down, bool hot) {
    // Nothing is drawn in rating mode, for a thumb size below 1, or at min or max when
    // ShowAtMinMax is off.
    if (RatingMode() || th.Size() < 1 || (!th.ShowAtMinMax() && (position == min_ || position == max_)))
        return;
    TCanvas& c = Canvas();
    const bool vertical = orientation_ == trVertical;

    TGDIPPicture* picture = th.Picture();
    ThumbColors col{th.BorderColor(), th.Color(), th.ColorTo(), th.ColorMirror(), th.ColorMirrorTo()};
    // The pressed state wins over hover, and a disabled control overrides both. A state picture is
    // used only when it is not empty, or the normal picture stays. The colours always switch to
    // the state's set.
    if (down) {
        if (!th.PictureDown()->Empty())
            picture = th.PictureDown();
        col = {th.BorderColorDown(), th.ColorDown(), th.ColorDownTo(), th.ColorMirrorDown(),
               th.ColorMirrorDownTo()};
    } else if (hot) {
        if (!th.PictureHot()->Empty())
            picture = th.PictureHot();
        col = {th.BorderColorHot(), th.ColorHot(), th.ColorHotTo(), th.ColorMirrorHot(),
               th.ColorMirrorHotTo()};
    }
    if (!Enabled()) {
        if (!th.PictureDisabled()->Empty())
            picture = th.PictureDisabled();
        col = {th.BorderColorDisabled(), th.ColorDisabled(), th.ColorDisabledTo(), th.ColorMirrorDisabled(),
               th.ColorMirrorDisabledTo()};
    }
    // Any non-empty picture replaces the drawn shape completely. It is placed at r's top-left
    // corner.
    if (!picture->Empty()) {
        DrawPictureAt(c, *picture, r.Left, r.Top);
        return;
    }

    const TGradientDirection direction = BandDirection(th.Gradient());
    const int steps = th.Steps();
    // The tick-mark position decides which sides of a pointer thumb get a tip, and which polygon
    // kind the triangle and pointer shapes use.
    const TTickMark ticks = tickMark_->Position();
    const int w = r.Width(), h = r.Height();
    // Border and light stay unset here, and only the round shape fills them in. This face goes to
    // DrawMirrorGradient only when all four fill colours are set.
    const MirrorFace face{col.Color, col.ColorTo, col.Mirror,    col.MirrorTo,
                          clNone,    clNone,      th.Gradient(), th.GradientMirror()};

    // The fill of the first four shapes, given as a GDI region and a GDI+ path.
    const auto fill = [&](const korvan::gfx::Region& region, const Gdiplus::GraphicsPath& path,
                          const TRect& mirrorRect, const MirrorFace& mirrorFace, TTrackButtonShape outline) {
        // There are four cases. With both main colours and both mirror colours set, a GDI+ mirror
        // gradient is drawn, clipped to the path. With only both main colours, banded fill is
        // clipped to the region. With only Color, a solid fill is used. With Color unset, nothing
        // is filled. RestoreDC drops the clip again.
        const int saved = c.SaveDC();
        if (Set(col.Color) && Set(col.ColorTo)) {
            if (Set(col.Mirror) && Set(col.MirrorTo)) {
                Gdiplus::Graphics g(c);
                g.SetClip(path);
                DrawMirrorGradient(g, mirrorRect, vertical, mirrorFace, outline);
            } else {
                c.SelectClipRegion(region);
                FillDirectedGradient(c, col.Color, col.ColorTo, direction, r, steps);
            }
        } else if (Set(col.Color)) {
            c.SelectClipRegion(region);
            c.Brush().SetStyle(bsSolid);
            c.Brush().SetColor(col.Color);
            c.FillRect(r);
        }
        c.RestoreDC(saved);
    };

    switch (th.Shape()) {
    // The body is r with a strip of width d cut off on each side that gets a tip. The outline runs
    // around the body and passes through each tip.
    case tsPointer: {
        TRect body = r;
        TPoint tip1, tip2;
        std::vector<TPoint> outline;
        const bool first = ticks == tmTopLeft || ticks == tmBoth;
        const bool second = ticks == tmBottomRight || ticks == tmBoth;
        if (vertical) {
            // On a vertical bar the tips point left and right. For example, r=(0,0,20,10) with
            // ticks on both sides gives d=5 and body (5,0,15,10). The outline is then
            // (15,10),(5,10),(0,5),(5,0),(15,0),(20,5).
            const int d = h / 2;
            if (first)
                body.Left = r.Left + d;
            if (second)
                body.Right = r.Right - d;
            tip1 = Point(r.Left, r.Top + d);
            tip2 = Point(r.Right, r.Bottom - d);
            outline = {Point(body.Right, body.Bottom), Point(body.Left, body.Bottom)};
            if (first)
                outline.push_back(tip1);
            outline.push_back(Point(body.Left, body.Top));
            outline.push_back(Point(body.Right, body.Top));
            if (second)
                outline.push_back(tip2);
        } else {
            // On a horizontal bar, d is half the width. The tips sit at mid-width on the top and
            // bottom edges.
            const int d = w / 2;
            if (first)
                body.Top = r.Top + d;
            if (second)
                body.Bottom = r.Bottom - d;
            tip1 = Point(r.Left + d, r.Top);
            tip2 = Point(r.Left + d, r.Bottom);
            outline = {Point(body.Left, body.Bottom), Point(body.Left, body.Top)};
            if (first)
                outline.push_back(tip1);
            outline.push_back(Point(body.Right, body.Top));
            outline.push_back(Point(body.Right, body.Bottom));
            if (second)
                outline.push_back(tip2);
        }
        fill(korvan::gfx::Region::FromPolygon(outline), BuildPointerPath(body, tip1, tip2, ticks, vertical),
             r, face, bsRectangle);
        // This uses the same white, border, white triple outline as the polygon thumbs. Here all
        // three lines are skipped when no border colour is set.
        if (Set(col.Border)) {
            std::vector<TPoint> inner = outline;
            for (auto& p : inner) {
                p.X = std::min(p.X, r.Right - 1);
                p.Y = std::min(p.Y, r.Bottom - 1);
            }
            PolyOutline(c, inner, clWhite);
            PolyOutline(c, Inset(inner, 1), col.Border);
            PolyOutline(c, Inset(inner, 2), clWhite);
        }
        if (vertical) {
            // For example, w=20 gives len=7 and x=r.Left+7, so the grip runs from Left+7 to
            // Left+14 across the middle row.
            const int len = w / 2 - 3;
            const int x = r.Left + (w + 1 - len) / 2;
            Line(c, x, r.Top + h / 2, x + len, r.Top + h / 2, col.Border);
        } else {
            const int len = h / 2 - 2;
            const int y = r.Top + (h - len) / 2;
            Line(c, r.Left + w / 2, y, r.Left + w / 2, y + len, col.Border);
        }
        break;
    }
    case tsRectangle:
    case tsRoundRect: {
        // Both shapes share one path, with corner radius 1 for the rectangle and 8 for the rounded
        // one. The mirror gradient gets r less its last column and row.
        const int radius = th.Shape() == tsRectangle ? 1 : 8;
        const TRect less = Rect(r.Left, r.Top, r.Right - 1, r.Bottom - 1);
        fill(korvan::gfx::Region::FromRoundRect(r, radius, radius),
             BuildRoundedRectPath(float(r.Left), float(r.Top), float(w), float(h), float(radius)), less, face,
             bsRectangle);
        // The outline is white on r's edge, then the border colour one pixel in. The plain
        // rectangle also gets a white rectangle two pixels in.
        if (Set(col.Border)) {
            c.Brush().SetStyle(bsClear);
            c.Pen().SetStyle(psSolid);
            c.Pen().SetColor(clWhite);
            c.RoundRect(r.Left, r.Top, r.Right, r.Bottom, radius, radius);
            c.Pen().SetColor(col.Border);
            c.RoundRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1, radius, radius);
            if (th.Shape() == tsRectangle) {
                c.Pen().SetColor(clWhite);
                c.Rectangle(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2);
            }
        }
        if (vertical) {
            const int len = w / 2 - 2;
            Line(c, r.Left + (w - len) / 2, r.Top + h / 2, r.Left + (w - len) / 2 + len, r.Top + h / 2,
                 col.Border);
        } else {
            const int len = h / 2 - 2;
            Line(c, r.Left + w / 2, r.Top + (h - len) / 2, r.Left + w / 2, r.Top + (h - len) / 2 + len,
                 col.Border);
        }
        break;
    }
    case tsRound: {
        // A radius of half the thumb size turns the rounded rectangle into a round face. This is
        // the only shape that passes a border and a white light to the mirror gradient. A small
        // filled dot in the border colour marks the centre.
        const int radius = th.Size() / 2;
        MirrorFace round = face;
        round.Border = col.Border;
        round.Light = clWhite;
        fill(korvan::gfx::Region::FromRoundRect(r, radius, radius),
             BuildRoundedRectPath(float(r.Left), float(r.Top), float(w), float(h), float(radius)), r, round,
             bsRound);
        const int cx = r.Left + w / 2 + 1, cy = r.Top + h / 2 + 1;
        c.Brush().SetStyle(bsSolid);
        c.Brush().SetColor(col.Border);
        c.Pen().SetColor(col.Border);
        c.RoundRect(cx - 2, cy - 2, cx + 2, cy + 2, 5, 5);
        break;
    }
    case tsLine: {
        // Four one-pixel lines sit at m-1, m, m+1 and m+2. Their colours are ColorTo, Color, then
        // two mixes of Color with white. On a vertical bar they run across the full width of r.
        const int m = vertical ? r.Top + h / 2 : r.Left + w / 2;
        const TColor shades[] = {col.ColorTo, col.Color, MixColors(col.Color, clWhite, 60),
                                 MixColors(col.Color, clWhite, 10)};
        for (int i = 0; i < 4; ++i) {
            const int at = m - 1 + i;
            if (vertical)
                Line(c, r.Left, at, r.Right, at, shades[i]);
            else
                Line(c, at, r.Top, at, r.Bottom, shades[i]);
        }
        break;
    }
    case tsPointerLeftUp:
    case tsPointerRightUp:
    case tsTriangle:
    case tsTriangleLeft:
    case tsTriangleRight: {
        // The left and right triangles have fixed kinds per orientation. The plain triangle and
        // both pointers follow the ticks: top-left gives 0 or 2, bottom-right gives 1 or 3, and
        // anything else the two-sided kind 4 or 5.
        int kind = 0;
        if (th.Shape() == tsTriangleLeft)
            kind = vertical ? 2 : 0;
        else if (th.Shape() == tsTriangleRight)
            kind = vertical ? 3 : 1;
        else if (vertical)
            kind = ticks == tmTopLeft ? 0 : ticks == tmBottomRight ? 1 : 4;
        else
            kind = ticks == tmTopLeft ? 2 : ticks == tmBottomRight ? 3 : 5;
        const PolygonThumbLook look{col.Border, col.Color, col.ColorTo, direction, steps, vertical};
        // The right-up pointer draws variant A and the left-up pointer draws the mirrored B. Every
        // triangle shape shares TrianglePolygon.
        if (th.Shape() == tsPointerRightUp)
            DrawPointerThumbA(c, r, kind, look);
        else if (th.Shape() == tsPointerLeftUp)
            DrawPointerThumbB(c, r, kind, look);
        else
            DrawTriangleThumb(c, r, kind, look);
        break;
    }
    }
}

// ---------------------------------------------------------------- step buttons

namespace {

struct ButtonLook {
    MirrorFace Face;
    TGDIPPicture* Picture;
};

// The pressed state wins over hover, and hover over normal. There are no disabled colours here.
// isMin chooses between the min and max picture sets. Both gradient kinds are copied in after the
// state colours.
ButtonLook ButtonState(const TTrackBarButtons& b, bool down, bool hot, bool isMin) {
    ButtonLook look{};
    if (down) {
        look.Face = {b.ColorDown(), b.ColorDownTo(), b.ColorMirrorDown(), b.ColorMirrorDownTo(),
                     b.BorderColorDown()};
        look.Picture = isMin ? b.MinPictureDown() : b.MaxPictureDown();
    } else if (hot) {
        look.Face = {b.ColorHot(), b.ColorHotTo(), b.ColorMirrorHot(), b.ColorMirrorHotTo(),
                     b.BorderColorHot()};
        look.Picture = isMin ? b.MinPictureHot() : b.MaxPictureHot();
    } else {
        look.Face = {b.Color(), b.ColorTo(), b.ColorMirror(), b.ColorMirrorTo(), b.BorderColor()};
        look.Picture = isMin ? b.MinPicture() : b.MaxPicture();
    }
    look.Face.Kind = b.Gradient();
    look.Face.MirrorKind = b.GradientMirror();
    return look;
}

// The bars of a glyph: outlined in the face colour, their insides in the
// border colour (all outlines first, so a plus sign's bars join).
void GlyphBars(TCanvas& c, const std::vector<TRect>& bars, TColor outline, TColor inside) {
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(outline);
    for (const TRect& bar : bars)
        c.FillRect(bar);
    c.Brush().SetColor(inside);
    // Shrinking each bar by one pixel on every side leaves a one-pixel rim in the outline colour.
    // A four-pixel-thick bar therefore has a two-pixel-thick inside.
    for (const TRect& bar : bars)
        c.FillRect(bar.Inflate(-1, -1));
}

} // namespace

void TCustomTrackBar::PaintMinButton() {
    // Both step buttons are hidden in rating mode and when the buttons are not visible.
    if (RatingMode() || !buttons_->Visible())
        return;
    const TTrackBarButtons& b = *buttons_;
    const ButtonLook look = ButtonState(b, minButtonDown_, minButtonHot_, true);
    TCanvas& c = Canvas();
    const TRect r = GetMinButtonRect();
    const bool vertical = orientation_ == trVertical;
    // A state picture replaces the drawn face. On a horizontal bar it is clipped to the button
    // rectangle; on a vertical bar it is drawn unclipped from r's top-left.
    if (!look.Picture->Empty()) {
        if (vertical) {
            DrawPictureAt(c, *look.Picture, r.Left, r.Top);
        } else {
            const int saved = c.SaveDC();
            c.IntersectClipRect(r);
            DrawPictureAt(c, *look.Picture, r.Left, r.Top);
            c.RestoreDC(saved);
        }
        return;
    }
    PaintStepButtonFace(r, look.Face, false);
}

void TCustomTrackBar::PaintMaxButton() {
    if (RatingMode() || !buttons_->Visible())
        return;
    const TTrackBarButtons& b = *buttons_;
    const ButtonLook look = ButtonState(b, maxButtonDown_, maxButtonHot_, false);
    TCanvas& c = Canvas();
    const TRect r = GetMaxButtonRect();
    const bool vertical = orientation_ == trVertical;
    if (!look.Picture->Empty()) {
        if (vertical) {
            int y = r.Top;
            // The image sizes are fetched before Height is read. A picture taller than the button
            // size is placed up from r's bottom edge, not down from its top.
            look.Picture->GetImageSizes();
            if (look.Picture->Height() > b.Size())
                y = r.Bottom - look.Picture->Width();
            DrawPictureAt(c, *look.Picture, r.Left, y);
        } else {
            const int saved = c.SaveDC();
            c.IntersectClipRect(r);
            DrawPictureAt(c, *look.Picture, r.Left, r.Top);
            c.RestoreDC(saved);
        }
        return;
    }
    PaintStepButtonFace(r, look.Face, true);
}

// The face is drawn through GDI+ inside its own block, so that drawing is finished before the
// canvas paints the glyph. The light colour is always derived from the border colour.
void TCustomTrackBar::PaintStepButtonFace(const TRect& r, const MirrorFace& colours, bool plus) {
    TCanvas& c = Canvas();
    const TTrackBarButtons& b = *buttons_;
    const bool vertical = orientation_ == trVertical;
    const int size = b.Size();
    MirrorFace face = colours;
    face.Light = MixColors(face.Border, clWhite, 30);
    TRect square = r;
    {
        Gdiplus::Graphics g(c);
        // A round button uses a square of side size, centred across the bar inside r. It is
        // clipped to a rounded rectangle of radius size/2, so the face comes out round.
        if (b.Shape() == bsRound) {
            if (vertical) {
                square.Left = r.Left + (r.Width() - size) / 2;
                square.Right = square.Left + size;
            } else {
                square.Top = r.Top + (r.Height() - size) / 2;
                square.Bottom = square.Top + size;
            }
            g.SetClip(BuildRoundedRectPath(float(square.Left), float(square.Top), float(square.Width()),
                                           float(square.Height()), float(size / 2)));
        }
        DrawMirrorGradient(g, square, vertical, face, b.Shape());
    }
    // The glyph: a minus bar, or a plus sign, centred in the face.
    int len = (size / 2 - 4) + 4;
    // len works out to size/2, and a plus sign forces it even so its bars cross evenly. For
    // example, size 15 gives len 7, and a plus uses 8, so the across bar is (cx-4, cy-2, cx+4,
    // cy+2). Each bar is four pixels thick.
    if (plus && len % 2)
        ++len;
    const int cx = square.Left + square.Width() / 2, cy = square.Top + square.Height() / 2;
    const TRect across = Rect(cx - len / 2, cy - 2, cx - len / 2 + len, cy + 2);
    const TRect upright = Rect(cx - 2, cy - len / 2, cx + 2, cy - len / 2 + len);
    // A minus glyph on a vertical bar with RotateText set uses the upright bar in place of the
    // across one.
    if (plus)
        GlyphBars(c, {across, upright}, face.Color, face.Border);
    else
        GlyphBars(c, {vertical && b.RotateText() ? upright : across}, face.Color, face.Border);
}
