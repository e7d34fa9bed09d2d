/*
 * Draws the pack's frame styles on a canvas and returns the rectangle left inside what was drawn,
 * so callers can chain frames from the outside in. DrawSidesLines is the building block: it draws
 * the top and left sides in one colour and the right and bottom sides in another, then steps each
 * selected side in by one pixel. The bevel, 3-D, button and etched frames are stacked calls of it.
 * DrawFrameStyle picks system colours for each style, DrawColorFrameStyle derives shades from a
 * face colour, and DrawPanelFrame layers an outer frame, a border band and an inner frame. The
 * line routines leave the canvas pen colour changed. DrawDropDownArrow restores the brush colour
 * it changes.
 */
#include "controls/panels/FrameDrawing.h"

#include "controls/panels/ColorShading.h"
#include "controls/panels/PackText.h"

#include <algorithm>
#include <limits>

namespace {

// Each call starts afresh with MoveTo, so lines drawn one after another need not share endpoints;
// the current pen colour and width apply.
void Line(TCanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// The two colour pairs of an etched frame (a = top-left, b = bottom-right).
TRect DrawEtched(TCanvas& c, TRect r, TColor a, TColor b, TSides sides) {
    // Lone pixels at the corners and line ends are set first, in a or b depending on which
    // neighbouring sides are drawn. For example, with top drawn and right not, the top-right pixel
    // (Right-1, Top) takes the top colour a.
    const bool left = sides & sdLeft, top = sides & sdTop, right = sides & sdRight, bottom = sides & sdBottom;
    if (right)
        c.SetPixel(r.Right - 1, r.Top, b);
    if (top && !right)
        c.SetPixel(r.Right - 1, r.Top, a);
    if (bottom)
        c.SetPixel(r.Left, r.Bottom - 1, b);
    if (left && !bottom)
        c.SetPixel(r.Left, r.Bottom - 1, a);
    if (top && !left)
        c.SetPixel(r.Left, r.Top + 1, b);
    if (left && !top)
        c.SetPixel(r.Left + 1, r.Top, b);
    if (bottom && !right)
        c.SetPixel(r.Right - 1, r.Bottom - 2, a);
    if (right && !bottom)
        c.SetPixel(r.Right - 2, r.Bottom - 1, a);
    // The b ring, shifted one pixel right and down, goes under the a ring. Top and left then show
    // a outside b, and bottom and right show b outside a, giving an etched line two pixels wide.
    // The rectangles these calls return are dropped, and the sides are moved in by two below
    // instead.
    DrawSidesLines(c, {r.Left + 1, r.Top + 1, r.Right, r.Bottom}, b, b, sides);
    DrawSidesLines(c, {r.Left, r.Top, r.Right - 1, r.Bottom - 1}, a, a, sides);
    if (left)
        r.Left += 2;
    if (top)
        r.Top += 2;
    if (right)
        r.Right -= 2;
    if (bottom)
        r.Bottom -= 2;
    return r;
}

TRect Shrink(TRect r, int n) {
    return r.Inflate(-n, -n);
}

} // namespace

// Right and bottom lines sit on the last pixel inside r (Right-1, Bottom-1), and they are drawn
// after top and left, so they cover the shared corners. clNone skips drawing a pair but not its
// shrinking. For example, {0,0,10,10} with all sides selected returns {1,1,9,9}.
TRect DrawSidesLines(TCanvas& c, TRect r, TColor topLeft, TColor bottomRight, TSides sides) {
    if (topLeft != clNone) {
        c.Pen().SetColor(topLeft);
        if (sides & sdLeft)
            Line(c, r.Left, r.Top, r.Left, r.Bottom);
        if (sides & sdTop)
            Line(c, r.Left, r.Top, r.Right, r.Top);
    }
    if (bottomRight != clNone) {
        c.Pen().SetColor(bottomRight);
        if (sides & sdRight)
            Line(c, r.Right - 1, r.Top, r.Right - 1, r.Bottom);
        if (sides & sdBottom)
            Line(c, r.Left, r.Bottom - 1, r.Right, r.Bottom - 1);
    }
    if (sides & sdLeft)
        ++r.Left;
    if (sides & sdTop)
        ++r.Top;
    if (sides & sdRight)
        --r.Right;
    if (sides & sdBottom)
        --r.Bottom;
    return r;
}

// Moves the selected sides in by count without drawing anything, and a negative count moves them
// out. The sums are done in long long and clamped to the int range, so a huge count pins an edge
// at the int limit instead of overflowing. Nothing keeps Left at or below Right.
TRect ShrinkSides(TRect r, int count, TSides sides) {
    const auto move = [](int v, long long by) {
        return int(
            std::clamp<long long>(v + by, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    if (sides & sdLeft)
        r.Left = move(r.Left, count);
    if (sides & sdTop)
        r.Top = move(r.Top, count);
    if (sides & sdRight)
        r.Right = move(r.Right, -(long long)count);
    if (sides & sdBottom)
        r.Bottom = move(r.Bottom, -(long long)count);
    return r;
}

// For a positive count, the selected sides always end count pixels in: rings that are not drawn
// are made up by ShrinkSides. A count of zero or less returns r unchanged. The pen width is forced
// to 1 for every ring.
TRect DrawSidesBevel(TCanvas& c, TRect r, TColor topLeft, TColor bottomRight, int count, TSides sides) {
    c.Pen().SetWidth(1);
    // Rings stop where the rectangle has no room left, and where they have
    // passed beyond the clip box: ring i lies i pixels in from each drawn
    // side, so past the farthest clip edge nothing more shows. A band wider
    // than the control (or one whose sides never meet) costs no more than
    // the pixels it can reach.
    const TRect clip = c.ClipRect();
    // reach is the largest distance, over the selected sides, from that side to the far clip edge.
    // For example, with only the left side at r.Left = 10 and clip.Right = 50, reach is 40, so a
    // count of 1000 draws at most 40 rings. With no side selected, reach stays 0 and nothing is
    // drawn.
    long long reach = 0;
    if (sides & sdLeft)
        reach = std::max(reach, (long long)clip.Right - r.Left);
    if (sides & sdTop)
        reach = std::max(reach, (long long)clip.Bottom - r.Top);
    if (sides & sdRight)
        reach = std::max(reach, (long long)r.Right - clip.Left);
    if (sides & sdBottom)
        reach = std::max(reach, (long long)r.Bottom - clip.Top);
    const int visible = int(std::min<long long>(count, reach));
    int i = 0;
    for (; i < visible && r.Width() > 0 && r.Height() > 0; ++i)
        r = DrawSidesLines(c, r, topLeft, bottomRight, sides);
    // For example, count 5 with only 2 rings drawn shrinks by the remaining 3 without drawing, so
    // the inner rectangle is the same whether or not rings were cut short.
    return i < count ? ShrinkSides(r, count - i, sides) : r;
}

// Two rings, each one pixel: lowered puts shadow over highlight outside and dark shadow over light
// inside, and raised swaps each pair. The result lies two pixels in on each drawn side.
TRect DrawCtl3DFrame(TCanvas& c, TRect r, bool lowered, TSides sides) {
    if (lowered) {
        r = DrawSidesLines(c, r, clBtnShadow, clBtnHighlight, sides);
        return DrawSidesLines(c, r, cl3DDkShadow, cl3DLight, sides);
    }
    r = DrawSidesLines(c, r, cl3DLight, cl3DDkShadow, sides);
    return DrawSidesLines(c, r, clBtnHighlight, clBtnShadow, sides);
}

// A pressed button gets a text-coloured outer ring and a shadow inner ring, the same on all sides.
// A raised one gets highlight against dark shadow outside and light against shadow inside.
TRect DrawButtonFrame(TCanvas& c, TRect r, bool down, TSides sides) {
    if (down) {
        r = DrawSidesLines(c, r, clBtnText, clBtnText, sides);
        return DrawSidesLines(c, r, clBtnShadow, clBtnShadow, sides);
    }
    r = DrawSidesLines(c, r, clBtnHighlight, cl3DDkShadow, sides);
    return DrawSidesLines(c, r, cl3DLight, clBtnShadow, sides);
}

// Follows DrawButtonFrame's two-ring layout, with shades of face from DarkerColor and LighterColor
// in place of system colours. The outer ring uses the larger amounts.
TRect DrawColorButtonFrame(TCanvas& c, TRect r, TColor face, bool down, TSides sides) {
    if (down) {
        r = DrawSidesLines(c, r, DarkerColor(face, 100), DarkerColor(face, 100), sides);
        return DrawSidesLines(c, r, DarkerColor(face, 50), DarkerColor(face, 50), sides);
    }
    r = DrawSidesLines(c, r, LighterColor(face, 100), DarkerColor(face, 100), sides);
    return DrawSidesLines(c, r, LighterColor(face, 40), DarkerColor(face, 50), sides);
}

// fsFlat, fsStatus and fsPopup draw one ring, and the other drawing styles draw two. fsNone, and
// any value the switch does not name, return r untouched.
TRect DrawFrameStyle(TCanvas& c, TRect r, TFrameStyleEx style, TSides sides) {
    switch (style) {
    case fsNone:
        return r;
    case fsFlat:
        return DrawSidesLines(c, r, cl3DDkShadow, cl3DDkShadow, sides);
    case fsGroove:
        return DrawEtched(c, r, clBtnShadow, clBtnHighlight, sides);
    case fsBump:
        return DrawEtched(c, r, clBtnHighlight, clBtnShadow, sides);
    case fsLowered:
        return DrawCtl3DFrame(c, r, true, sides);
    case fsButtonDown:
        return DrawButtonFrame(c, r, true, sides);
    case fsRaised:
        return DrawCtl3DFrame(c, r, false, sides);
    case fsButtonUp:
        return DrawButtonFrame(c, r, false, sides);
    case fsStatus:
        return DrawSidesLines(c, r, clBtnShadow, clBtnHighlight, sides);
    case fsPopup:
        return DrawSidesLines(c, r, clBtnHighlight, clBtnShadow, sides);
    case fsFlatBold:
        return DrawSidesBevel(c, r, clBtnShadow, clBtnShadow, 2, sides);
    case fsFlatRounded:
        // This style has no system colours of its own: it is shaded from
        // the button face exactly as the face-colour variant shades it.
        return DrawColorFrameStyle(c, r, clBtnFace, fsFlatRounded, sides);
    }
    return r;
}

// All four shades are computed before the switch, even for fsNone. Here fsFlatRounded shares the
// bump's etched frame, so the rounded style drawn through DrawFrameStyle comes out etched in
// shades of the button face.
TRect DrawColorFrameStyle(TCanvas& c, TRect r, TColor face, TFrameStyleEx style, TSides sides) {
    const TColor d50 = DarkerColor(face, 50), d100 = DarkerColor(face, 100);
    const TColor l50 = LighterColor(face, 50), l100 = LighterColor(face, 100);
    switch (style) {
    case fsNone:
        return r;
    case fsFlat:
        return DrawSidesLines(c, r, d50, d50, sides);
    case fsGroove:
        return DrawEtched(c, r, d50, l100, sides);
    case fsBump:
    case fsFlatRounded:
        return DrawEtched(c, r, l100, d50, sides);
    case fsLowered:
        r = DrawSidesLines(c, r, d50, l100, sides);
        return DrawSidesLines(c, r, d100, l50, sides);
    case fsRaised:
        r = DrawSidesLines(c, r, l50, d100, sides);
        return DrawSidesLines(c, r, l100, d50, sides);
    case fsButtonDown:
        return DrawColorButtonFrame(c, r, face, true, sides);
    case fsButtonUp:
        return DrawColorButtonFrame(c, r, face, false, sides);
    case fsStatus:
        return DrawSidesLines(c, r, d50, l100, sides);
    case fsPopup:
        return DrawSidesLines(c, r, l100, d50, sides);
    case fsFlatBold:
        return DrawSidesBevel(c, r, d50, d50, 2, sides);
    }
    return r;
}

TRect DrawFlatFrame(TCanvas& c, TRect r, TColor color) {
    return DrawSidesLines(c, r, color, color, sdAllSides);
}

// Every other pixel is set in black, starting one past each corner. For example, with Top 0 and
// Bottom 6 the side columns get y = 1, 3 and 5. The result is r shrunk by one on all sides
// whatever its size.
TRect DrawDottedFrame(TCanvas& c, TRect r) {
    for (int y = r.Top + 1; y < r.Bottom; y += 2) {
        c.SetPixel(r.Left, y, clBlack);
        c.SetPixel(r.Right - 1, y, clBlack);
    }
    for (int x = r.Left + 1; x < r.Right; x += 2) {
        c.SetPixel(x, r.Top, clBlack);
        c.SetPixel(x, r.Bottom - 1, clBlack);
    }
    return Shrink(r, 1);
}

// Straight runs start two pixels from a corner only where the crossing side is drawn. Each corner
// where two drawn sides meet is bridged by a single diagonal pixel one step in, which gives a
// rounded look.
TRect DrawRoundedFlatFrame(TCanvas& c, TRect r, TColor color, TSides sides) {
    const bool left = sides & sdLeft, top = sides & sdTop, right = sides & sdRight, bottom = sides & sdBottom;
    const int y0 = top ? r.Top + 2 : r.Top, y1 = bottom ? r.Bottom - 2 : r.Bottom;
    const int x0 = left ? r.Left + 2 : r.Left, x1 = right ? r.Right - 2 : r.Right;
    c.Pen().SetColor(color);
    if (left)
        Line(c, r.Left, y0, r.Left, y1);
    if (top)
        Line(c, x0, r.Top, x1, r.Top);
    if (right)
        Line(c, r.Right - 1, y0, r.Right - 1, y1);
    if (bottom)
        Line(c, x0, r.Bottom - 1, x1, r.Bottom - 1);
    if (left && top)
        c.SetPixel(r.Left + 1, r.Top + 1, color);
    if (top && right)
        c.SetPixel(r.Right - 2, r.Top + 1, color);
    if (right && bottom)
        c.SetPixel(r.Right - 2, r.Bottom - 2, color);
    if (left && bottom)
        c.SetPixel(r.Left + 1, r.Bottom - 2, color);
    // The result lies two pixels in on each drawn side, although the lines are one pixel wide; the
    // second row holds only the corner dots.
    return {x0, y0, x1, y1};
}

// Draws the outer style, then borderWidth rings in borderColor, then the inner style, each
// starting from the rectangle the previous step left. m, flatColor adjusted by flatAdjustment, is
// the line colour of the flat and rounded styles.
TRect DrawPanelFrame(TCanvas& c, TRect r, TFrameStyleEx outer, bool roundedInner, bool transparent,
                     TColor parentColor, TColor color, int flatAdjustment, TColor flatColor,
                     TColor borderShadow, TColor borderHighlight, TColor borderColor, int bevelWidth,
                     TSides sides, int borderWidth, TFrameStyleEx inner) {
    const TColor m = AdjustedColor(flatColor, flatAdjustment);
    TRect out = r;
    // The styles the outer and the inner frame draw alike.
    auto drawStyle = [&](TFrameStyleEx style) {
        switch (style) {
        case fsFlat:
            return DrawSidesLines(c, out, m, m, sides);
        case fsFlatBold:
            return DrawSidesBevel(c, out, m, m, 2, sides);
        case fsStatus:
            return DrawSidesBevel(c, out, borderShadow, borderHighlight, bevelWidth, sides);
        case fsPopup:
            return DrawSidesBevel(c, out, borderHighlight, borderShadow, bevelWidth, sides);
        default:
            return DrawFrameStyle(c, out, style, sides);
        }
    };
    // For a rounded outer frame, the two outer rings are filled first: parent colour outside, then
    // the border or control colour. This fills the cut corners, and the rounded frame is then
    // drawn over them from the same starting rectangle, leaving out two pixels in.
    if (outer == fsFlatRounded) {
        const bool bordered = borderWidth > 0 || inner != fsNone;
        if (!transparent) {
            const TRect ring = DrawSidesLines(c, out, parentColor, parentColor, sides);
            const TColor second = bordered ? borderColor : color;
            DrawSidesLines(c, ring, second, second, sides);
        } else if (bordered) {
            // The clNone call draws nothing and only steps the rectangle in, so the border colour
            // lands on the second ring as it does in the opaque case.
            DrawSidesLines(c, DrawSidesLines(c, out, clNone, clNone, sides), borderColor, borderColor, sides);
        }
        out = DrawRoundedFlatFrame(c, out, m, sides);
    } else {
        out = drawStyle(outer);
    }
    if (borderWidth > 0)
        out = DrawSidesBevel(c, out, borderColor, borderColor, borderWidth, sides);
    // The four lines always frame all sides, whatever sides holds. Each stops one pixel short of
    // the corners, so the corner pixels stay undrawn.
    if (inner == fsFlat && roundedInner) {
        c.Pen().SetColor(m);
        Line(c, out.Left, out.Top + 1, out.Left, out.Bottom - 1);
        Line(c, out.Left + 1, out.Top, out.Right - 1, out.Top);
        Line(c, out.Right - 1, out.Top + 1, out.Right - 1, out.Bottom - 1);
        Line(c, out.Left + 1, out.Bottom - 1, out.Right - 1, out.Bottom - 1);
        out = Shrink(out, 1);
    } else if (inner == fsFlatRounded) {
        const TRect start = out;
        out = DrawSidesLines(c, out, borderColor, borderColor, sides);
        if (!transparent)
            out = DrawSidesLines(c, out, color, color, sides);
        DrawRoundedFlatFrame(c, start, m, sides);
    } else {
        out = drawStyle(inner);
    }
    return out;
}

// Look 1 fills a six-point chevron, looks 0 and 2 fill a triangle, and any other look draws
// nothing. On Windows 7 or later the look is forced to 2. The fill falls back to cl3DDkShadow when
// the usual colour is close to the background it is compared with.
void DrawDropDownArrow(TCanvas& c, TRect r, int look, bool enabled) {
    if (IsWindowsVersionOrLater(7))
        look = 2;
    const TColor savedBrush = c.Brush().Color();
    TColor fill = clBtnShadow;
    if (enabled) {
        if (look == 1)
            fill = ColorsAreClose(clBtnText, clWindow) ? cl3DDkShadow : clBtnText;
        else
            fill = ColorsAreClose(savedBrush, clBlack) ? cl3DDkShadow : clBlack;
    }
    c.Brush().SetColor(fill);
    c.Pen().SetStyle(psClear);
    const int cx = r.Left + (r.Right - r.Left) / 2;
    // With an even height the centre row moves up one; for example, Top 0 and Bottom 16 give cy =
    // 7.
    int cy = r.Top + (r.Bottom - r.Top) / 2;
    if ((r.Bottom - r.Top) % 2 == 0)
        --cy;
    if (look == 1)
        c.Polygon({{cx, cy + 4},
                   {cx - 4, cy - 1},
                   {cx - 3, cy - 3},
                   {cx, cy + 1},
                   {cx + 3, cy - 3},
                   {cx + 5, cy - 1}});
    else if (look == 0 || look == 2)
        c.Polygon({{cx, cy + 2}, {cx - 3, cy - 2}, {cx + 4, cy - 2}});
    // The pen style is set to psSolid, not back to whatever it was before.
    c.Pen().SetStyle(psSolid);
    c.Brush().SetColor(savedBrush);
}
