#!/usr/bin/python3
"""Makes the editor's program icon beside this script: korvan-editor.svg for
desktops that scale it, and korvan-editor-<N>.png at the sizes of the icon
theme's fixed-size folders.

The picture is the editor in small: a dark tile in the colour of the main
window's top strip, three fader tracks with their light caps at different
heights, and an orange response curve across them, the colour of the lit
strip of a pressed page button. Both outputs come from the one list of
shapes below, on a 256 by 256 grid, so they always show the same picture.

Run it from anywhere after changing a shape; it rewrites its outputs. It
needs nothing but python3 (the PNG files are written with zlib).
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
NAME = "korvan-editor"
GRID = 256
SIZES = (16, 24, 32, 48, 64, 128, 256)

TILE = (0x30, 0x30, 0x30)
TILE_EDGE = (0x5C, 0x5C, 0x5C)
TRACK = (0x12, 0x12, 0x12)
CAP = (0xDC, 0xDC, 0xDC)
CAP_LINE = (0x40, 0x40, 0x40)
CURVE = (0xFF, 0x8C, 0x28)


def curve_points():
    """The response curve: a boost in the lows and a cut in the highs."""
    points = []
    for i in range(33):
        x = 34 + i * (222 - 34) / 32
        y = 132 - 46 * math.exp(-(((x - 92) / 34) ** 2)) + 30 * math.exp(-(((x - 182) / 26) ** 2))
        points.append((round(x, 2), round(y, 2)))
    return points


# Shapes in painting order:
#   ("rect", x, y, w, h, radius, colour)
#   ("line", points, width, colour)  - round ends and joins
SHAPES = [("rect", 12, 12, 232, 232, 44, TILE_EDGE), ("rect", 20, 20, 216, 216, 38, TILE)]
for centre, cap in ((64, 168), (128, 92), (192, 140)):
    SHAPES.append(("rect", centre - 7, 52, 14, 152, 7, TRACK))
    SHAPES.append(("rect", centre - 26, cap - 12, 52, 24, 6, CAP))
    SHAPES.append(("rect", centre - 20, cap - 2, 40, 4, 2, CAP_LINE))
SHAPES.append(("line", curve_points(), 12, CURVE))


def hex_colour(colour):
    return "#%02x%02x%02x" % colour


def svg_text():
    lines = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
        % (GRID, GRID, GRID, GRID)
    ]
    for shape in SHAPES:
        if shape[0] == "rect":
            _, x, y, w, h, r, colour = shape
            lines.append(
                '  <rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>'
                % (x, y, w, h, r, hex_colour(colour))
            )
        else:
            _, points, width, colour = shape
            path = " ".join("%g,%g" % p for p in points)
            lines.append(
                '  <polyline points="%s" fill="none" stroke="%s" stroke-width="%g" '
                'stroke-linecap="round" stroke-linejoin="round"/>' % (path, hex_colour(colour), width)
            )
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def rect_distance(px, py, x, y, w, h, r):
    """Signed distance from a point to a rounded rectangle (inside < 0)."""
    cx, cy = x + w / 2, y + h / 2
    qx = abs(px - cx) - (w / 2 - r)
    qy = abs(py - cy) - (h / 2 - r)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def segment_distance(px, py, a, b):
    ax, ay = a
    dx, dy = b[0] - ax, b[1] - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def distance(shape, px, py):
    if shape[0] == "rect":
        _, x, y, w, h, r, _ = shape
        return rect_distance(px, py, x, y, w, h, r)
    _, points, width, _ = shape
    return min(segment_distance(px, py, points[i], points[i + 1]) for i in range(len(points) - 1)) - width / 2


def bounds(shape):
    if shape[0] == "rect":
        _, x, y, w, h, _, _ = shape
        return x, y, x + w, y + h
    _, points, width, _ = shape
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs) - width, min(ys) - width, max(xs) + width, max(ys) + width


def render(size):
    """RGBA rows; each shape's edge is smoothed over one pixel."""
    scale = size / GRID
    pixels = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]
    for shape in SHAPES:
        colour = shape[-1]
        left, top, right, bottom = bounds(shape)
        for row in range(max(0, int(top * scale) - 1), min(size, int(bottom * scale) + 2)):
            for col in range(max(0, int(left * scale) - 1), min(size, int(right * scale) + 2)):
                d = distance(shape, (col + 0.5) / scale, (row + 0.5) / scale) * scale
                cover = max(0.0, min(1.0, 0.5 - d))
                if cover == 0.0:
                    continue
                r, g, b, a = pixels[row][col]
                out = cover + a * (1 - cover)
                mix = [(c / 255 * cover + p * a * (1 - cover)) / out for c, p in zip(colour, (r, g, b))]
                pixels[row][col] = (mix[0], mix[1], mix[2], out)
    return pixels


def png_bytes(pixels):
    size = len(pixels)
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw.extend(round(v * 255) for v in (r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        + chunk(b"IEND", b"")
    )


def main():
    with open(os.path.join(HERE, NAME + ".svg"), "w", encoding="ascii") as out:
        out.write(svg_text())
    for size in SIZES:
        with open(os.path.join(HERE, "%s-%d.png" % (NAME, size)), "wb") as out:
            out.write(png_bytes(render(size)))


if __name__ == "__main__":
    main()
