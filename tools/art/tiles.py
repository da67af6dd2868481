"""Tile bodies (58 x 72) and the 42 faces.

Geometry the board relies on: a body's top surface is the rounded rectangle
(0, 0)-(54, 67); the remaining 4 units on the right and 5 at the bottom are the
tile's thickness, which the next tile to the right or below covers, and which
shows beneath the right and bottom edges of a tile one layer up (each layer is
drawn 4 units left and 5 units up). Faces are drawn over the body at the same
origin and keep inside (3, 3)-(51, 64).
"""

import math

import cairo

from draw import (CJK, LATIN_SHARP, canvas, circle, font, linear, mix, radial, rgb,
                  rounded_rect, star_path, text_path, to_image)

W, H = 58, 72
TOP_W, TOP_H = 54, 67
DEPTH_X, DEPTH_Y = 4, 5
RADIUS = 6.5

INK = 0x2B1A10       # corner indices
NAVY = 0x1B2A4E      # numerals, winds
BLUE = 0x1D56A8
GREEN = 0x1E7B4C
RED = 0xC4302B
PINK = 0xD9557A
GOLD = 0xC98A1A

BODY_LOOKS = {
    # top surface light/dark, edge line, ivory layer, back layer
    "normal": dict(top=(0xFFFBF1, 0xF1E6CF), rim=0x9C8A6A, layer=(0xEDE2CA, 0xD9CCAE),
                   back=(0x2F8A6A, 0x164634), highlight=0.9, shade=0.22),
    "disabled": dict(top=(0xD8CDB8, 0xC4B79D), rim=0x857458, layer=(0xC2B59A, 0xAC9E82),
                     back=(0x24684F, 0x103327), highlight=0.3, shade=0.3),
    "selected": dict(top=(0xFFF0BC, 0xF8CF6A), rim=0xB07A18, layer=(0xF3D58E, 0xDDB260),
                     back=(0x2F8A6A, 0x164634), highlight=0.95, shade=0.18, ring=0xE08A12),
    # The hint: a cool sea-green, far from the selection's gold.
    "hint": dict(top=(0xE6FBF6, 0x9EE6D6), rim=0x1C7F74, layer=(0xB9EBDF, 0x86D2C2),
                 back=(0x2F8A6A, 0x164634), highlight=0.95, shade=0.18, ring=0x10A59C),
}


def body(look):
    p = BODY_LOOKS[look]
    surface, ctx = canvas(W, H)
    # Thickness: the top outline swept from the back (+4, +5) to the front.
    steps = 12
    for i in range(steps + 1):
        t = 1.0 - i / steps  # 1 at the back, 0 at the top
        ox, oy = DEPTH_X * t, DEPTH_Y * t
        if t > 0.4:
            colour = mix(p["back"][0], p["back"][1], (t - 0.4) / 0.6)
        else:
            colour = mix(p["layer"][0], p["layer"][1], t / 0.4)
        rounded_rect(ctx, ox + 0.25, oy + 0.25, TOP_W - 0.5, TOP_H - 0.5, RADIUS)
        ctx.set_source_rgba(*rgb(colour))
        ctx.fill()
    # Crisp outer edge of the whole block, so neighbouring stacks separate.
    rounded_rect(ctx, DEPTH_X + 0.5, DEPTH_Y + 0.5, TOP_W - 1, TOP_H - 1, RADIUS)
    ctx.set_source_rgba(*rgb(0x0A1E17, 0.7))
    ctx.set_line_width(1.0)
    ctx.stroke()

    # Top surface.
    rounded_rect(ctx, 0.5, 0.5, TOP_W - 1, TOP_H - 1, RADIUS)
    ctx.set_source(linear(0, 0, TOP_W * 0.6, TOP_H, [(0, p["top"][0]), (1, p["top"][1])]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(p["rim"], 0.9))
    ctx.set_line_width(1.0)
    ctx.stroke()
    # Soft bevel: light from the top left, shade toward the bottom right.
    ctx.save()
    rounded_rect(ctx, 0.5, 0.5, TOP_W - 1, TOP_H - 1, RADIUS)
    ctx.clip()
    rounded_rect(ctx, 1.6, 1.6, TOP_W - 3.2, TOP_H - 3.2, RADIUS - 1)
    ctx.set_line_width(1.6)
    ctx.set_source(linear(0, 0, TOP_W, TOP_H, [(0, 0xFFFFFF, p["highlight"]),
                                               (0.5, 0xFFFFFF, 0.0),
                                               (0.52, 0x6B4E2A, 0.0),
                                               (1, 0x6B4E2A, p["shade"])]))
    ctx.stroke()
    ctx.restore()
    if "ring" in p:
        rounded_rect(ctx, 2.2, 2.2, TOP_W - 4.4, TOP_H - 4.4, RADIUS - 1.5)
        ctx.set_source_rgba(*rgb(p["ring"], 0.85))
        ctx.set_line_width(2.0)
        ctx.stroke()
    return to_image(surface)


# ---------------------------------------------------------------- faces

def _index(ctx, label):
    """The small high-contrast corner index at the top left of a face: dark
    letters with a thin ivory halo, their ink box's top-left at (4.2, 3)."""
    font(ctx, LATIN_SHARP, 11.5 if len(label) == 1 else 9.5, True)
    x_bearing, y_bearing = ctx.text_extents(label)[:2]
    ctx.move_to(4.2 - x_bearing, 3.0 - y_bearing)
    ctx.text_path(label)
    ctx.set_source_rgba(*rgb(0xFFFBF0, 0.9))
    ctx.set_line_width(2.2)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.fill()


def _mark(ctx, kind):
    """Family mark in the corner for flowers and seasons (no number: the
    members of a family match each other)."""
    cx, cy = 9.5, 9.0
    if kind == "flower":
        for i in range(5):
            a = -math.pi / 2 + i * 2 * math.pi / 5
            circle(ctx, cx + 3.0 * math.cos(a), cy + 3.0 * math.sin(a), 2.4)
        ctx.set_source_rgba(*rgb(INK))
        ctx.fill()
        circle(ctx, cx, cy, 1.3)
        ctx.set_source_rgba(*rgb(0xFFF4D0))
        ctx.fill()
    else:
        ctx.move_to(cx, cy - 5.5)
        ctx.line_to(cx + 4.5, cy)
        ctx.line_to(cx, cy + 5.5)
        ctx.line_to(cx - 4.5, cy)
        ctx.close_path()
        ctx.set_source_rgba(*rgb(INK))
        ctx.fill()
        circle(ctx, cx, cy, 1.5)
        ctx.set_source_rgba(*rgb(0xFFF4D0))
        ctx.fill()


# Picture area below and beside the index.
AREA_X0, AREA_Y0, AREA_X1, AREA_Y1 = 5.0, 13.0, 50.0, 63.5


def _dot(ctx, cx, cy, r, colour):
    """A circle of the dots suit: coloured ring, ivory gap, patterned core."""
    circle(ctx, cx, cy + 0.6, r)
    ctx.set_source_rgba(*rgb(0x3A2A10, 0.18))
    ctx.fill()
    circle(ctx, cx, cy, r)
    ctx.set_source(radial(cx - r * 0.3, cy - r * 0.3, 0, r * 1.3,
                          [(0, mix(colour, 0xFFFFFF, 0.25)), (1, mix(colour, 0x000000, 0.2))]))
    ctx.fill()
    circle(ctx, cx, cy, r * 0.68)
    ctx.set_source_rgba(*rgb(0xFFF8E8))
    ctx.fill()
    circle(ctx, cx, cy, r * 0.46)
    ctx.set_source_rgba(*rgb(colour))
    ctx.fill()
    circle(ctx, cx, cy, r * 0.16)
    ctx.set_source_rgba(*rgb(0xFFF8E8))
    ctx.fill()


def _big_dot(ctx):
    cx, cy, r = 27.5, 38.5, 19.0
    circle(ctx, cx, cy + 0.8, r)
    ctx.set_source_rgba(*rgb(0x3A2A10, 0.18))
    ctx.fill()
    circle(ctx, cx, cy, r)
    ctx.set_source_rgba(*rgb(GREEN))
    ctx.fill()
    circle(ctx, cx, cy, r - 2.4)
    ctx.set_source_rgba(*rgb(0xFFF8E8))
    ctx.fill()
    # Petal ring.
    for i in range(12):
        a = i * math.pi / 6
        circle(ctx, cx + 12.2 * math.cos(a), cy + 12.2 * math.sin(a), 2.6)
    ctx.set_source_rgba(*rgb(BLUE))
    ctx.fill()
    circle(ctx, cx, cy, 8.4)
    ctx.set_source(radial(cx - 2, cy - 2, 0, 10, [(0, 0xE8524A), (1, 0xA41F1B)]))
    ctx.fill()
    circle(ctx, cx, cy, 5.0)
    ctx.set_source_rgba(*rgb(0xFFF8E8))
    ctx.fill()
    star_path(ctx, cx, cy, 4.0, 1.8, points=6, rotation=0)
    ctx.set_source_rgba(*rgb(RED))
    ctx.fill()


def _grid(cols, rows, x0=AREA_X0, y0=AREA_Y0, x1=AREA_X1, y1=AREA_Y1):
    xs = [x0 + (x1 - x0) * (i + 0.5) / cols for i in range(cols)]
    ys = [y0 + (y1 - y0) * (j + 0.5) / rows for j in range(rows)]
    return xs, ys


def dots(ctx, n):
    if n == 1:
        _big_dot(ctx)
        return
    B, G, R = BLUE, GREEN, RED
    cx = (AREA_X0 + AREA_X1) / 2
    layouts = {
        2: [(cx, 25.5, G), (cx, 51.0, B)],
        3: [(15.0, 21.5, B), (cx, 38.3, R), (40.0, 55.0, G)],
        4: [(16.0, 26.0, B), (39.0, 26.0, G), (16.0, 51.0, G), (39.0, 51.0, B)],
        5: [(14.5, 23.0, B), (40.5, 23.0, G), (cx, 38.3, R), (14.5, 54.0, G), (40.5, 54.0, B)],
        6: [(17.0, 21.0, G), (38.0, 21.0, G), (17.0, 38.5, R), (38.0, 38.5, R),
            (17.0, 56.0, R), (38.0, 56.0, R)],
        7: [(13.5, 17.5, G), (cx, 23.5, G), (41.5, 29.5, G),
            (17.0, 42.5, R), (38.0, 42.5, R), (17.0, 57.0, R), (38.0, 57.0, R)],
        8: [(x, y, B) for y in (18.5, 31.5, 44.5, 57.5) for x in (17.0, 38.0)],
        9: [(x, y, c) for y, c in ((21.0, B), (38.5, R), (56.0, G)) for x in (12.8, cx, 42.2)],
    }
    radius = {2: 10.5, 3: 8.6, 4: 9.6, 5: 8.2, 6: 7.8, 7: 6.9, 8: 6.2, 9: 7.0}[n]
    for x, y, c in layouts[n]:
        _dot(ctx, x, y, radius, c)


def _stick(ctx, cx, cy, length, colour, angle=0.0, width=6.6):
    """One bamboo stick: a rounded cane with two nodes."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    half = length / 2
    rounded_rect(ctx, -width / 2 + 0.5, -half + 0.7, width, length, width / 2)
    ctx.set_source_rgba(*rgb(0x1E2A10, 0.2))
    ctx.fill()
    rounded_rect(ctx, -width / 2, -half, width, length, width / 2)
    ctx.set_source(linear(-width / 2, 0, width / 2, 0,
                          [(0, mix(colour, 0xFFFFFF, 0.35)), (0.45, colour),
                           (1, mix(colour, 0x000000, 0.35))]))
    ctx.fill()
    for y in (-half * 0.32, half * 0.32):
        ctx.move_to(-width / 2 - 0.4, y)
        ctx.line_to(width / 2 + 0.4, y)
    ctx.move_to(0, -half + 2.0)
    ctx.line_to(0, -half * 0.32 - 1.5)
    ctx.move_to(0, half - 2.0)
    ctx.line_to(0, half * 0.32 + 1.5)
    ctx.set_source_rgba(*rgb(0xFFF8E8, 0.85))
    ctx.set_line_width(1.1)
    ctx.stroke()
    ctx.restore()


def _bird(ctx):
    """One of bamboo: a small bird on a cane."""
    ctx.save()
    # Cane under the bird.
    _stick(ctx, 30.0, 50.5, 22.0, GREEN, angle=0.0, width=4.6)
    # Tail feathers.
    for i, (a, c) in enumerate(((-0.55, GREEN), (-0.25, BLUE), (0.05, GREEN))):
        ctx.save()
        ctx.translate(22.0, 37.0)
        ctx.rotate(math.pi * 0.78 + a)
        ctx.move_to(0, 0)
        ctx.curve_to(4, -3, 16, -3, 19, 0)
        ctx.curve_to(16, 3, 4, 3, 0, 0)
        ctx.set_source_rgba(*rgb(c))
        ctx.fill()
        circle(ctx, 16.0, 0, 1.6)
        ctx.set_source_rgba(*rgb(RED))
        ctx.fill()
        ctx.restore()
    # Body.
    ctx.move_to(18.0, 38.0)
    ctx.curve_to(20.0, 28.0, 33.0, 24.0, 39.0, 27.5)
    ctx.curve_to(42.0, 31.0, 40.0, 40.0, 31.0, 43.0)
    ctx.curve_to(25.0, 45.0, 19.0, 43.0, 18.0, 38.0)
    ctx.close_path()
    ctx.set_source(linear(20, 26, 38, 44, [(0, 0xE0473F), (1, 0x9E1F1A)]))
    ctx.fill()
    # Wing.
    ctx.move_to(22.5, 35.5)
    ctx.curve_to(26.0, 30.0, 32.0, 30.0, 35.0, 32.5)
    ctx.curve_to(31.0, 38.0, 26.0, 39.0, 22.5, 35.5)
    ctx.close_path()
    ctx.set_source_rgba(*rgb(GREEN))
    ctx.fill()
    # Head and beak.
    circle(ctx, 40.0, 24.0, 5.2)
    ctx.set_source_rgba(*rgb(BLUE))
    ctx.fill()
    ctx.move_to(44.5, 22.5)
    ctx.line_to(49.5, 24.6)
    ctx.line_to(44.5, 26.0)
    ctx.close_path()
    ctx.set_source_rgba(*rgb(GOLD))
    ctx.fill()
    circle(ctx, 41.2, 23.0, 1.3)
    ctx.set_source_rgba(*rgb(0xFFF8E8))
    ctx.fill()
    circle(ctx, 41.4, 23.0, 0.6)
    ctx.set_source_rgba(*rgb(0x111111))
    ctx.fill()
    # Crest.
    for dx in (-2.5, 0.0, 2.5):
        ctx.move_to(40.0 + dx * 0.4, 19.5)
        ctx.line_to(40.0 + dx, 15.5)
    ctx.set_source_rgba(*rgb(RED))
    ctx.set_line_width(1.3)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.stroke()
    ctx.restore()


def bamboo(ctx, n):
    if n == 1:
        _bird(ctx)
        return
    G, R = GREEN, RED
    cx = (AREA_X0 + AREA_X1) / 2
    L = 23.0
    if n == 2:
        sticks = [(cx, 25.5, G), (cx, 51.5, G)]
    elif n == 3:
        sticks = [(cx, 25.5, G), (17.5, 51.5, G), (37.5, 51.5, G)]
    elif n == 4:
        sticks = [(17.5, 25.5, G), (37.5, 25.5, G), (17.5, 51.5, G), (37.5, 51.5, G)]
    elif n == 5:
        sticks = [(13.0, 25.5, G), (42.0, 25.5, G), (cx, 38.5, R), (13.0, 51.5, G), (42.0, 51.5, G)]
    elif n == 6:
        sticks = [(x, y, G) for y in (25.5, 51.5) for x in (13.0, cx, 42.0)]
    elif n == 7:
        L = 15.5
        sticks = [(cx, 21.0, R)] + [(x, y, G) for y in (38.8, 56.0) for x in (13.0, cx, 42.0)]
    elif n == 9:
        sticks = [(x, y, R if x == cx else G) for y in (21.5, 38.5, 55.5)
                  for x in (12.5, cx, 42.5)]
        L = 15.0
    if n == 8:
        # Two rows: a cane at each side and a pair leaning together between.
        for y, lean in ((25.5, 1), (51.5, -1)):
            _stick(ctx, 9.5, y, 22.0, G, width=5.8)
            _stick(ctx, 45.5, y, 22.0, G, width=5.8)
            _stick(ctx, 21.0, y, 22.5, G, angle=lean * 0.40, width=5.8)
            _stick(ctx, 34.0, y, 22.5, G, angle=-lean * 0.40, width=5.8)
        return
    for x, y, c in sticks:
        _stick(ctx, x, y, L, c)


NUMERALS = "一二三四五六七八九"


def _glyph(ctx, text, cx, cy, size, colour, family=CJK, shadow=True):
    if shadow:
        text_path(ctx, text, cx + 0.5, cy + 0.7, family, size)
        ctx.set_source_rgba(*rgb(0x3A2A10, 0.18))
        ctx.fill()
    text_path(ctx, text, cx, cy, family, size)
    ctx.set_source_rgba(*rgb(colour))
    ctx.fill()


def characters(ctx, n):
    numeral = NUMERALS[n - 1]
    size = {1: 32, 2: 27, 3: 26}.get(n, 23)
    cy = {1: 25.0, 2: 24.5, 3: 24.5}.get(n, 24.5)
    _glyph(ctx, numeral, 28.5, cy, size, NAVY)
    _glyph(ctx, "萬", 27.5, 51.0, 26, RED)


WINDS = [("東", "E"), ("南", "S"), ("西", "W"), ("北", "N")]


def wind(ctx, i):
    _glyph(ctx, WINDS[i][0], 28.5, 39.0, 34, NAVY)


def dragon(ctx, i):
    if i == 0:
        _glyph(ctx, "中", 28.5, 39.0, 38, RED)
    elif i == 1:
        _glyph(ctx, "發", 28.5, 39.0, 34, GREEN)
    else:
        # The white dragon: a blue double frame.
        x0, y0, x1, y1 = 10.0, 16.0, 47.0, 61.0
        rounded_rect(ctx, x0, y0, x1 - x0, y1 - y0, 3.0)
        ctx.set_source_rgba(*rgb(BLUE))
        ctx.set_line_width(3.2)
        ctx.stroke()
        rounded_rect(ctx, x0 + 5.0, y0 + 5.0, x1 - x0 - 10.0, y1 - y0 - 10.0, 2.0)
        ctx.set_line_width(1.6)
        ctx.stroke()
        for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
            ctx.rectangle(x - 2.6, y - 2.6, 5.2, 5.2)
        ctx.fill()


def _medallion(ctx, kind):
    """The shared frame of a family: a round frame for flowers, a diamond for
    seasons; only its picture changes within the family."""
    cx, cy = 28.0, 38.5
    if kind == "flower":
        circle(ctx, cx, cy, 21.5)
        ctx.set_source(radial(cx, cy - 4, 2, 22, [(0, 0xFFF9EC), (1, 0xF9E3D6)]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(0xB0344F))
        ctx.set_line_width(1.8)
        ctx.stroke()
        circle(ctx, cx, cy, 19.2)
        ctx.set_line_width(0.8)
        ctx.stroke()
    else:
        r = 23.5
        ctx.move_to(cx, cy - r)
        ctx.line_to(cx + r, cy)
        ctx.line_to(cx, cy + r)
        ctx.line_to(cx - r, cy)
        ctx.close_path()
        ctx.set_source(radial(cx, cy - 4, 2, 22, [(0, 0xF4FAFF), (1, 0xDDEBF2)]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(0x21587A))
        ctx.set_line_width(1.8)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke()
        r2 = r - 3.2
        ctx.move_to(cx, cy - r2)
        ctx.line_to(cx + r2, cy)
        ctx.line_to(cx, cy + r2)
        ctx.line_to(cx - r2, cy)
        ctx.close_path()
        ctx.set_line_width(0.8)
        ctx.stroke()
    return cx, cy


def _petals(ctx, cx, cy, count, length, width, colour, inner=0.0, rotation=0.0, tip=0.5):
    for i in range(count):
        a = rotation + i * 2 * math.pi / count
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(a)
        ctx.move_to(inner, 0)
        ctx.curve_to(inner + length * 0.3, -width, inner + length * tip, -width,
                     inner + length, 0)
        ctx.curve_to(inner + length * tip, width, inner + length * 0.3, width, inner, 0)
        ctx.close_path()
        ctx.restore()
    ctx.set_source_rgba(*rgb(colour))
    ctx.fill()


def _leaf(ctx, x, y, angle, length, width, colour=GREEN):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    ctx.move_to(0, 0)
    ctx.curve_to(length * 0.3, -width, length * 0.7, -width, length, 0)
    ctx.curve_to(length * 0.7, width, length * 0.3, width, 0, 0)
    ctx.close_path()
    ctx.set_source_rgba(*rgb(colour))
    ctx.fill()
    ctx.move_to(1, 0)
    ctx.line_to(length - 1.5, 0)
    ctx.set_source_rgba(*rgb(0xFFFFFF, 0.45))
    ctx.set_line_width(0.7)
    ctx.stroke()
    ctx.restore()


def flower(ctx, i):
    cx, cy = _medallion(ctx, "flower")
    if i == 0:  # plum blossom on a branch
        ctx.move_to(12.0, 55.0)
        ctx.curve_to(20.0, 48.0, 26.0, 44.0, 40.0, 24.0)
        ctx.set_source_rgba(*rgb(0x5A3A22))
        ctx.set_line_width(2.4)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke()
        for (x, y, s) in ((29.0, 37.0, 1.0), (40.0, 25.0, 0.7), (18.5, 50.0, 0.65)):
            for k in range(5):
                a = -math.pi / 2 + k * 2 * math.pi / 5
                circle(ctx, x + 4.4 * s * math.cos(a), y + 4.4 * s * math.sin(a), 3.6 * s)
            ctx.set_source_rgba(*rgb(PINK))
            ctx.fill()
            circle(ctx, x, y, 2.0 * s)
            ctx.set_source_rgba(*rgb(GOLD))
            ctx.fill()
    elif i == 1:  # orchid
        _leaf(ctx, 28.0, 56.0, -2.2, 20.0, 2.6)
        _leaf(ctx, 28.0, 56.0, -0.9, 20.0, 2.6)
        _petals(ctx, cx, cy - 3.0, 5, 13.0, 4.6, 0x8E4FB5, rotation=-math.pi / 2)
        _petals(ctx, cx, cy - 3.0, 5, 8.0, 2.4, 0xC9A0E0, rotation=-math.pi / 2)
        circle(ctx, cx, cy - 3.0, 2.4)
        ctx.set_source_rgba(*rgb(GOLD))
        ctx.fill()
    elif i == 2:  # chrysanthemum
        _leaf(ctx, cx, cy + 6, 2.2, 15.0, 3.4)
        _leaf(ctx, cx, cy + 6, 0.9, 15.0, 3.4)
        _petals(ctx, cx, cy - 2, 18, 14.5, 1.8, 0xD98A12)
        _petals(ctx, cx, cy - 2, 12, 9.5, 1.8, 0xF2B632, rotation=0.13)
        circle(ctx, cx, cy - 2, 3.4)
        ctx.set_source_rgba(*rgb(0xA4561A))
        ctx.fill()
    else:  # lotus
        ctx.move_to(14.0, 52.0)
        ctx.curve_to(20.0, 58.0, 36.0, 58.0, 42.0, 52.0)
        ctx.curve_to(36.0, 55.0, 20.0, 55.0, 14.0, 52.0)
        ctx.set_source_rgba(*rgb(GREEN))
        ctx.fill()
        for k, (a, l, c) in enumerate(((-2.5, 16.0, 0xE88AA6), (-0.64, 16.0, 0xE88AA6),
                                       (-2.0, 19.0, PINK), (-1.14, 19.0, PINK),
                                       (-1.57, 21.0, 0xC23B62))):
            ctx.save()
            ctx.translate(cx, 51.0)
            ctx.rotate(a)
            ctx.move_to(0, 0)
            ctx.curve_to(l * 0.35, -5.5, l * 0.8, -3.5, l, 0)
            ctx.curve_to(l * 0.8, 3.5, l * 0.35, 5.5, 0, 0)
            ctx.close_path()
            ctx.set_source_rgba(*rgb(c))
            ctx.fill()
            ctx.restore()


def season(ctx, i):
    cx, cy = _medallion(ctx, "season")
    if i == 0:  # spring: a sprouting shoot
        ctx.move_to(cx, cy + 14)
        ctx.curve_to(cx, cy + 6, cx - 1, cy - 2, cx + 1, cy - 10)
        ctx.set_source_rgba(*rgb(0x2E7D32))
        ctx.set_line_width(2.2)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke()
        _leaf(ctx, cx, cy + 3, -2.6, 12.0, 4.0, 0x43A047)
        _leaf(ctx, cx, cy - 2, -0.5, 12.0, 4.0, 0x43A047)
        _leaf(ctx, cx + 1, cy - 9, -1.9, 8.0, 3.0, 0x7CB342)
        circle(ctx, cx + 1, cy - 12, 3.0)
        ctx.set_source_rgba(*rgb(PINK))
        ctx.fill()
    elif i == 1:  # summer: the sun
        star_path(ctx, cx, cy, 15.5, 9.5, points=12, rotation=0)
        ctx.set_source_rgba(*rgb(0xF0A020))
        ctx.fill()
        circle(ctx, cx, cy, 8.6)
        ctx.set_source(radial(cx - 2, cy - 2, 0, 9, [(0, 0xFFE07A), (1, 0xE8731C)]))
        ctx.fill()
    elif i == 2:  # autumn: a maple leaf
        ctx.save()
        ctx.translate(cx, cy + 1)
        pts = [(0, -15), (3, -8), (8, -10), (6, -4), (14, -5), (10, 0), (13, 3), (5, 4),
               (6, 10), (1, 7), (0, 14), (-1, 7), (-6, 10), (-5, 4), (-13, 3), (-10, 0),
               (-14, -5), (-6, -4), (-8, -10), (-3, -8)]
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.close_path()
        ctx.set_source(linear(0, -15, 0, 14, [(0, 0xE65A1E), (1, 0xB22A14)]))
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.fill_preserve()
        ctx.set_line_width(1.0)
        ctx.stroke()
        ctx.move_to(0, 14)
        ctx.line_to(0, -10)
        ctx.set_source_rgba(*rgb(0xFFE2B0, 0.8))
        ctx.set_line_width(0.8)
        ctx.stroke()
        ctx.restore()
    else:  # winter: a snowflake
        ctx.save()
        ctx.translate(cx, cy)
        ctx.set_source_rgba(*rgb(0x2D6FA8))
        ctx.set_line_width(2.2)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        for k in range(6):
            ctx.save()
            ctx.rotate(k * math.pi / 3)
            ctx.move_to(0, 0)
            ctx.line_to(0, -14)
            ctx.move_to(0, -8)
            ctx.line_to(-4, -11.5)
            ctx.move_to(0, -8)
            ctx.line_to(4, -11.5)
            ctx.stroke()
            ctx.restore()
        circle(ctx, 0, 0, 2.6)
        ctx.fill()
        ctx.restore()


DRAGON_INDEX = ["R", "G", "Wh"]


def face(number):
    """Face picture number 1..42, same size and origin as the body."""
    surface, ctx = canvas(W, H)
    if number <= 9:
        dots(ctx, number)
        _index(ctx, str(number))
    elif number <= 18:
        bamboo(ctx, number - 9)
        _index(ctx, str(number - 9))
    elif number <= 27:
        characters(ctx, number - 18)
        _index(ctx, str(number - 18))
    elif number <= 31:
        wind(ctx, number - 28)
        _index(ctx, WINDS[number - 28][1])
    elif number <= 34:
        dragon(ctx, number - 32)
        _index(ctx, DRAGON_INDEX[number - 32])
    elif number <= 38:
        flower(ctx, number - 35)
        _mark(ctx, "flower")
    else:
        season(ctx, number - 39)
        _mark(ctx, "season")
    return to_image(surface)
