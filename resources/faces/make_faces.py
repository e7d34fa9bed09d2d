#!/usr/bin/python3
"""Makes the main window's button faces and small pictures as PNG files
beside this script.

Each bitmap-button style has an up face and a down face of the size its
buttons have on the form, so that a button draws its face unstretched and a
button that is down looks plainly different from one that is up: the up face
is a raised dark bar, the down face a sunken one with a lit strip along its
bottom. Corners are drawn in the buttons' transparent colour (olive) so the
panel behind shows through. delay-marker.png is the Delay page's marker icon,
drawn on olive as well: an image takes its bottom-left pixel as see-through.

thumb-*.png are the faders' caps (normal, under the mouse, pressed, and
disabled: flat and dim, its line barely lit), drawn
across a vertical fader's track: a dark cap with a lit line at its middle
that marks the value. Their corners are transparent.

base-*.png are the window's background pictures behind the pages. They are
stretched over their images, which grow with the window. A left picture is
a narrow strip whose colour changes from top to bottom only; the right
piece beside it keeps its width and continues the left picture row by row,
each row darkening outwards from the left picture's colour of that row, so
no seam shows where a wide window lays the background bare between the
centred parameter group and the right edge.

dialog-*.png and icon-*.png are the secondary windows' pictures: the
bitmap buttons' up, hot (under the mouse) and down faces, light so that the
buttons' black captions read on them, with olive corners; the background
strip stretched over a whole window, light from top to bottom; and the
message boxes' icons at the left of their frames, drawn on olive, which an
image leaves see-through; dialog-column-head.png is the strip stretched
behind each column title of the link window's dark grids, lit at the top.

Run it from anywhere after changing a style; it rewrites its outputs. It
needs python3-pil.
"""

import os

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))

# The colour bitmap buttons leave undrawn.
KEY = (128, 128, 0)

# name: (width, height, lit strip colour of the down face)
STYLES = {
    "page": (36, 32, (60, 230, 60)),
    "band": (24, 22, (255, 200, 40)),
    "toggle": (70, 22, (255, 140, 40)),
    "toggle-narrow": (56, 22, (255, 140, 40)),
    "route": (40, 24, (60, 200, 255)),
    "wide": (60, 30, (60, 230, 60)),
    "link": (60, 32, (60, 230, 60)),
}


def blend(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def face(width, height, down, lit):
    image = Image.new("RGB", (width, height), KEY)
    draw = ImageDraw.Draw(image)
    top, bottom = ((40, 40, 40), (24, 24, 24)) if down else ((112, 112, 112), (58, 58, 58))
    for y in range(1, height - 1):
        draw.line([(1, y), (width - 2, y)], fill=blend(top, bottom, y / max(1, height - 3)))
    edge = (8, 8, 8)
    draw.line([(1, 0), (width - 2, 0)], fill=edge)
    draw.line([(1, height - 1), (width - 2, height - 1)], fill=edge)
    draw.line([(0, 1), (0, height - 2)], fill=edge)
    draw.line([(width - 1, 1), (width - 1, height - 2)], fill=edge)
    if down:
        # Sunken: shadow along the top and left, the lit strip at the bottom.
        draw.line([(1, 1), (width - 2, 1)], fill=(0, 0, 0))
        draw.line([(1, 1), (1, height - 2)], fill=(0, 0, 0))
        draw.rectangle([(3, height - 4), (width - 4, height - 3)], fill=lit)
    else:
        # Raised: highlight along the top and left, shade along the bottom.
        draw.line([(1, 1), (width - 2, 1)], fill=(160, 160, 160))
        draw.line([(1, 1), (1, height - 2)], fill=(136, 136, 136))
        draw.line([(1, height - 2), (width - 2, height - 2)], fill=(36, 36, 36))
        draw.line([(width - 2, 1), (width - 2, height - 2)], fill=(44, 44, 44))
    return image


def delay_marker():
    # A loudspeaker sounding to the right; the rest is see-through.
    image = Image.new("RGB", (30, 30), KEY)
    draw = ImageDraw.Draw(image)
    draw.rectangle([(5, 11), (11, 18)], fill=(200, 200, 200))
    draw.polygon([(11, 11), (19, 4), (19, 25), (11, 18)], fill=(150, 150, 150))
    for r, shade in ((5, (255, 200, 40)), (9, (200, 150, 30))):
        draw.arc([(19 - r, 15 - r), (19 + r, 15 + r)], -45, 45, fill=shade, width=2)
    return image


def thumb(state):
    # 22 across the track, 11 along it; the rest see-through (alpha).
    width, height = 22, 11
    image = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    body = {"normal": ((150, 150, 150), (70, 70, 70)),
            "hot": ((185, 185, 185), (95, 95, 95)),
            "down": ((110, 110, 110), (50, 50, 50)),
            "disabled": ((120, 120, 120), (100, 100, 100))}[state]
    for y in range(1, height - 1):
        draw.line([(1, y), (width - 2, y)], fill=blend(body[0], body[1], y / (height - 3)) + (255,))
    edge = (12, 12, 12, 255)
    draw.line([(1, 0), (width - 2, 0)], fill=edge)
    draw.line([(1, height - 1), (width - 2, height - 1)], fill=edge)
    draw.line([(0, 1), (0, height - 2)], fill=edge)
    draw.line([(width - 1, 1), (width - 1, height - 2)], fill=edge)
    mark = {"down": (255, 200, 40, 255), "disabled": (150, 150, 150, 255)}.get(state, (245, 245, 245, 255))
    draw.line([(3, height // 2), (width - 4, height // 2)], fill=mark)
    return image


def base(width, height, start, end, across):
    # A plain shade from `start` to `end`: down the strip, or across it.
    image = Image.new("RGB", (width, height))
    draw = ImageDraw.Draw(image)
    steps = width if across else height
    for i in range(steps):
        colour = blend(start, end, i / max(1, steps - 1))
        if across:
            draw.line([(i, 0), (i, height - 1)], fill=colour)
        else:
            draw.line([(0, i), (width - 1, i)], fill=colour)
    return image


# name: (width, height, start colour, end colour, shaded across)
BASES = {
    # Behind the curve groups and behind the parameter groups: the page
    # colour, a little lighter at the top.
    "base-left-up": (8, 256, (84, 84, 84), (66, 66, 66), False),
    "base-left-down": (8, 256, (76, 76, 76), (52, 52, 52), False),
    # Behind each output column of the routing page: lighter under its
    # title, darkening down its four input rows.
    "base-matrix-column": (8, 269, (66, 66, 66), (38, 38, 38), False),
}

# The right edge beside each left picture: 35 wide, as many rows as its left
# picture (both are stretched to the same height), darkening outwards to
# this share of the row's colour.
RIGHT_EDGES = {"base-right-up": "base-left-up", "base-right-down": "base-left-down"}
RIGHT_EDGE_WIDTH = 35
RIGHT_EDGE_DARKEST = 0.45


def right_edge(left):
    _, height, start, end, _ = BASES[left]
    image = Image.new("RGB", (RIGHT_EDGE_WIDTH, height))
    for y in range(height):
        row = blend(start, end, y / max(1, height - 1))
        darkest = tuple(int(round(c * RIGHT_EDGE_DARKEST)) for c in row)
        for x in range(RIGHT_EDGE_WIDTH):
            image.putpixel((x, y), blend(row, darkest, x / (RIGHT_EDGE_WIDTH - 1)))
    return image


# The dialogs' button faces: (top, bottom, border) colours per state.
DIALOG_BUTTON = (97, 30)
DIALOG_FACES = {
    "up": ((250, 250, 250), (200, 204, 210), (90, 96, 106)),
    "hot": ((255, 255, 255), (212, 224, 240), (40, 100, 180)),
    "down": ((184, 188, 196), (224, 226, 230), (60, 66, 76)),
}


def dialog_button(state):
    width, height = DIALOG_BUTTON
    top, bottom, border = DIALOG_FACES[state]
    image = Image.new("RGB", (width, height), KEY)
    draw = ImageDraw.Draw(image)
    for y in range(1, height - 1):
        draw.line([(1, y), (width - 2, y)], fill=blend(top, bottom, y / max(1, height - 3)))
    draw.line([(1, 0), (width - 2, 0)], fill=border)
    draw.line([(1, height - 1), (width - 2, height - 1)], fill=border)
    draw.line([(0, 1), (0, height - 2)], fill=border)
    draw.line([(width - 1, 1), (width - 1, height - 2)], fill=border)
    if state == "down":
        # Sunken: a shadow along the top and left.
        draw.line([(1, 1), (width - 2, 1)], fill=(120, 124, 132))
        draw.line([(1, 1), (1, height - 2)], fill=(120, 124, 132))
    else:
        # Raised: lit along the top and left, shaded along the bottom.
        draw.line([(1, 1), (width - 2, 1)], fill=(255, 255, 255))
        draw.line([(1, 1), (1, height - 2)], fill=(255, 255, 255))
        draw.line([(1, height - 2), (width - 2, height - 2)], fill=(150, 154, 162))
        draw.line([(width - 2, 1), (width - 2, height - 2)], fill=(150, 154, 162))
    return image


def icon(kind):
    # 73 x 65, a shaded disc with its sign; the rest see-through.
    width, height = 73, 65
    image = Image.new("RGB", (width, height), KEY)
    draw = ImageDraw.Draw(image)
    cx, cy, r = 36, 32, 28
    outer, inner = ((20, 70, 150), (70, 140, 220)) if kind == "info" else ((20, 110, 60), (80, 180, 110))
    for i in range(r, 0, -1):
        draw.ellipse([(cx - i, cy - i), (cx + i, cy + i)], fill=blend(inner, outer, i / r))
    white = (255, 255, 255)
    if kind == "info":
        draw.ellipse([(cx - 4, 12), (cx + 4, 20)], fill=white)
        draw.rectangle([(cx - 4, 25), (cx + 4, 50)], fill=white)
        draw.rectangle([(cx - 8, 25), (cx + 4, 28)], fill=white)
        draw.rectangle([(cx - 8, 47), (cx + 8, 50)], fill=white)
    else:
        # A question mark: the hook, its stem and the dot.
        draw.arc([(cx - 11, 11), (cx + 11, 33)], 180, 360, fill=white, width=6)
        draw.arc([(cx - 11, 11), (cx + 11, 33)], 0, 80, fill=white, width=6)
        draw.rectangle([(cx - 3, 31), (cx + 3, 41)], fill=white)
        draw.ellipse([(cx - 4, 45), (cx + 4, 53)], fill=white)
    return image


def main():
    for name, (width, height, lit) in STYLES.items():
        face(width, height, False, lit).save(os.path.join(HERE, f"{name}-up.png"), optimize=True)
        face(width, height, True, lit).save(os.path.join(HERE, f"{name}-down.png"), optimize=True)
    delay_marker().save(os.path.join(HERE, "delay-marker.png"), optimize=True)
    for state in ("normal", "hot", "down", "disabled"):
        thumb(state).save(os.path.join(HERE, f"thumb-{state}.png"), optimize=True)
    for name, (width, height, start, end, across) in BASES.items():
        base(width, height, start, end, across).save(os.path.join(HERE, f"{name}.png"), optimize=True)
    for name, left in RIGHT_EDGES.items():
        right_edge(left).save(os.path.join(HERE, f"{name}.png"), optimize=True)
    for state in DIALOG_FACES:
        dialog_button(state).save(os.path.join(HERE, f"dialog-button-{state}.png"), optimize=True)
    dialog_base = base(8, 256, (240, 242, 246), (192, 198, 210), False)
    dialog_base.save(os.path.join(HERE, "dialog-base.png"), optimize=True)
    column_head = base(8, 20, (118, 118, 118), (50, 50, 50), False)
    column_head.save(os.path.join(HERE, "dialog-column-head.png"), optimize=True)
    for kind in ("info", "question"):
        icon(kind).save(os.path.join(HERE, f"icon-{kind}.png"), optimize=True)


if __name__ == "__main__":
    main()
