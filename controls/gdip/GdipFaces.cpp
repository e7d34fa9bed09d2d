/*
 * Draws button faces with GDI+: rounded-rectangle and pointer outlines as paths, two-tone gradient
 * fills and one-pixel strokes. DrawMirrorGradient splits the face at its middle row, fills the
 * lower half with the mirror colours and the upper half with the main colours through
 * FillHalfGradient, then strokes the light outline and the border through DrawMirrorBorders. A
 * colour equal to clNone counts as unset: a face lacking any of its four fill colours gets no
 * fill, and an unset light or border colour is not stroked.
 */
#include "controls/gdip/GdipFaces.h"

#include "controls/gdip/GDIPColors.h"

#include <algorithm>

namespace korvan::gdip {

namespace {

using Gdiplus::PointF;
using Gdiplus::RectF;

// A colour as an opaque GDI+ colour (alpha 255).
Gdiplus::Color ToGdipColor(TColor c) {
    return Gdiplus::Color(ColorToOpaqueARGB(c));
}

// clNone marks a colour that is not to be drawn; the mirror drawing tests each colour with this
// before use.
bool Set(TColor c) {
    return c != clNone;
}

} // namespace

// Traces clockwise from the top-left corner, with each corner a 90-degree arc inside a square of
// side 2a joined by the straight sides. Example: w=40, h=10, a=8 gives a=min(8,20,5)=5, so the
// arcs are 10 across and the top edge runs from x+5 to x+35.
Gdiplus::GraphicsPath BuildRoundedRectPath(float x, float y, float w, float h, float a) {
    Gdiplus::GraphicsPath path(Gdiplus::FillModeAlternate);
    // Corners never take more than half the shorter side.
    a = std::min({a, w / 2, h / 2});
    // A zero or negative radius, or a side of zero, falls back to a plain rectangle.
    if (a <= 0) {
        path.AddRectangle(RectF{x, y, w, h});
        return path;
    }
    const float d = 2 * a;
    path.AddArc(x, y, d, d, 180, 90);
    path.AddLine(x + a, y, x + w - a, y);
    path.AddArc(x + w - d, y, d, d, 270, 90);
    path.AddLine(x + w, y + a, x + w, y + h - a);
    path.AddArc(x + w - d, y + h - d, d, d, 0, 90);
    path.AddLine(x + w - a, y + h, x + a, y + h);
    path.AddArc(x, y + h - d, d, d, 90, 90);
    path.AddLine(x, y + h - a, x, y + a);
    // Closing joins the left edge back to the first arc, so the outline has no gap.
    path.CloseFigure();
    return path;
}

// A fresh path is built on each call and stroked with a one-pixel pen.
void StrokeRoundedRect(Gdiplus::Graphics& g, float x, float y, float w, float h, float radius, TColor color) {
    const Gdiplus::Pen pen(ToGdipColor(color), 1.0f);
    g.DrawPath(pen, BuildRoundedRectPath(x, y, w, h, radius));
}

// Lists the body's corners and inserts a tip between the pair of corners of the side that carries
// it. Horizontally, tip1 sits on the top edge and tip2 on the bottom; vertically, tip1 sits on the
// left edge and tip2 on the right. With neither tick mark the path is the plain body rectangle.
Gdiplus::GraphicsPath BuildPointerPath(const TRect& body, TPoint tip1, TPoint tip2, TTickMark tickPos,
                                       bool vertical) {
    const bool first = tickPos == tmTopLeft || tickPos == tmBoth;
    const bool second = tickPos == tmBottomRight || tickPos == tmBoth;
    const auto pt = [](int x, int y) { return PointF{float(x), float(y)}; };
    std::vector<PointF> pts;
    if (!vertical) {
        pts.push_back(pt(body.Left, body.Bottom));
        pts.push_back(pt(body.Left, body.Top));
        if (first)
            pts.push_back(pt(tip1.X, tip1.Y));
        pts.push_back(pt(body.Right, body.Top));
        pts.push_back(pt(body.Right, body.Bottom));
        if (second)
            pts.push_back(pt(tip2.X, tip2.Y));
    } else {
        pts.push_back(pt(body.Right, body.Bottom));
        pts.push_back(pt(body.Left, body.Bottom));
        if (first)
            pts.push_back(pt(tip1.X, tip1.Y));
        pts.push_back(pt(body.Left, body.Top));
        pts.push_back(pt(body.Right, body.Top));
        if (second)
            pts.push_back(pt(tip2.X, tip2.Y));
    }
    Gdiplus::GraphicsPath path(Gdiplus::FillModeAlternate);
    path.AddPolygon(pts);
    return path;
}

// Halves that are empty or inverted draw nothing. For a radial fill the half is first painted in
// the edge colour, then overdrawn by a path-gradient ellipse the size of the half. In the outer
// case colour b is at the centre and a at the rim; in the inner case a is at the centre and b at
// the rim.
void FillHalfGradient(Gdiplus::Graphics& g, const RectF& half, TColor a, bool outer, TGDIPGradient kind,
                      TColor b) {
    const float w = half.Width, h = half.Height;
    if (w <= 0 || h <= 0)
        return;
    if (kind == ggRadial) {
        g.FillRectangle(Gdiplus::SolidBrush(ToGdipColor(outer ? a : b)), half);
        Gdiplus::GraphicsPath ellipse;
        if (outer)
            ellipse.AddEllipse(half.X, half.Y - float(int(h) / 2) + 2, w, h);
        else
            ellipse.AddEllipse(half.X, half.Y, w, h);
        Gdiplus::PathGradientBrush brush(ellipse);
        // Integer halving truncates: w=21 puts the centre 10 pixels in, on the top edge for the
        // outer half and on the bottom edge for the inner one.
        brush.SetCenterPoint(PointF{half.X + float(int(w) / 2), outer ? half.Y : half.Y + h});
        brush.SetCenterColor(ToGdipColor(outer ? b : a));
        brush.SetSurroundColors({ToGdipColor(outer ? a : b)});
        g.FillRectangle(brush, half);
        return;
    }
    // Every non-radial kind other than vertical and forward diagonal falls to the backward
    // diagonal.
    const Gdiplus::LinearGradientMode mode = kind == ggVertical ? Gdiplus::LinearGradientModeVertical
                                             : kind == ggDiagonalForward
                                                 ? Gdiplus::LinearGradientModeForwardDiagonal
                                                 : Gdiplus::LinearGradientModeBackwardDiagonal;
    g.FillRectangle(Gdiplus::LinearGradientBrush(half, ToGdipColor(a), ToGdipColor(b), mode), half);
}

// The round outlines use a square whose side is the face's height when vertical and its width
// otherwise, centred across the face. Example: a horizontal 30x10 face gives a 30x30 square
// starting 10 pixels above the face.
void DrawMirrorBorders(Gdiplus::Graphics& g, const TRect& r, TTrackButtonShape shape, bool vertical,
                       TColor border, TColor light) {
    const float x = float(r.Left), y = float(r.Top), w = float(r.Width()), h = float(r.Height());
    const float side = vertical ? h : w;
    // The round outlines sit on a square centred across the face.
    const float sx = vertical ? x + (w - side) / 2 : x;
    const float sy = vertical ? y : y + (h - side) / 2;
    if (Set(light)) {
        if (shape == bsRound)
            StrokeRoundedRect(g, sx, sy, side, side, float(int(side) / 2), light);
        else
            g.DrawRectangle(Gdiplus::Pen(ToGdipColor(light)), RectF{x, y, w, h});
    }
    if (Set(border)) {
        // Only bsRectangle gets a square border; every other shape gets the rounded outline one
        // pixel inside the light one. The light outline, by contrast, is round only for bsRound.
        if (shape == bsRectangle)
            g.DrawRectangle(Gdiplus::Pen(ToGdipColor(border)), RectF{x, y, w, h});
        else
            StrokeRoundedRect(g, sx + 1, sy + 1, side - 2, side - 2, float(int(side - 2) / 2), border);
    }
}

// The halves overlap on two rows around mid: for Top=0 and Height=20, mid=10, the lower half
// covers rows 9 to 20 and the upper half rows 0 to 10. The upper half is filled second, so its
// colours win on the shared rows.
void DrawMirrorGradient(Gdiplus::Graphics& g, const TRect& r, bool vertical, const MirrorFace& face,
                        TTrackButtonShape shape) {
    // Anti-aliasing is set on the caller's Graphics and left on afterwards.
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    if (Set(face.Color) && Set(face.ColorTo) && Set(face.Mirror) && Set(face.MirrorTo)) {
        const int mid = r.Top + r.Height() / 2;
        const RectF lower{float(r.Left), float(mid - 1), float(r.Width()), float(r.Bottom - (mid - 1))};
        const RectF upper{float(r.Left), float(r.Top), float(r.Width()), float(mid + 1 - r.Top)};
        FillHalfGradient(g, lower, face.MirrorTo, false, face.MirrorKind, face.Mirror);
        FillHalfGradient(g, upper, face.Color, true, face.Kind, face.ColorTo);
    }
    DrawMirrorBorders(g, r, shape, vertical, face.Border, face.Light);
}

} // namespace korvan::gdip
