#pragma once
// Measures that tell a drawing made at a large size from a small picture
// blown up: a line's edge that steps every pixel or only every few, the
// width of a line across, and how many of a text's edge pixels stand alone
// (an enlarged picture repeats every pixel into a block, so none does).

#include <QImage>
#include <QRect>
#include <algorithm>
#include <functional>

namespace korvan::testing {

using PixelTest = std::function<bool(QRgb)>;

inline PixelTest IsColour(QRgb colour) {
    return [colour](QRgb p) { return (p & 0xFFFFFF) == (colour & 0xFFFFFF); };
}

// Along the columns of `area`, the top edge of the pixels that pass: the
// longest run of neighbouring columns whose edge stays on one row. A line
// drawn at the page's resolution with a slope of about a half moves its
// edge every column or two; a picture enlarged n times keeps it for n.
inline int LongestFlatEdge(const QImage& image, const QRect& area, const PixelTest& on) {
    int longest = 0, run = 0, previous = -1;
    for (int x = area.left(); x <= area.right(); ++x) {
        int edge = -1;
        for (int y = area.top(); y <= area.bottom() && edge < 0; ++y)
            if (on(image.pixel(x, y)))
                edge = y;
        if (edge < 0) {
            run = 0;
            previous = -1;
            continue;
        }
        run = edge == previous ? run + 1 : 1;
        previous = edge;
        longest = std::max(longest, run);
    }
    return longest;
}

// The number of passing pixels next to one another on row y, going left
// from x (where the first passes).
inline int RunLeftwards(const QImage& image, int x, int y, const PixelTest& on) {
    int n = 0;
    while (x - n >= 0 && on(image.pixel(x - n, y)))
        ++n;
    return n;
}

// Of the pixels in `area` that are neither background nor ink (a text's
// smoothed edge), the share that differ from both their left and right
// neighbours.
inline double LoneEdgeShare(const QImage& image, const QRect& area, QRgb background, QRgb ink) {
    int edge = 0, alone = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left() + 1; x < area.right(); ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            if (p == (background & 0xFFFFFF) || p == (ink & 0xFFFFFF))
                continue;
            ++edge;
            if (p != (image.pixel(x - 1, y) & 0xFFFFFF) && p != (image.pixel(x + 1, y) & 0xFFFFFF))
                ++alone;
        }
    return edge == 0 ? 0.0 : double(alone) / edge;
}

} // namespace korvan::testing
