"""The background, the title, the start-up image and the launcher icons."""

import math
import random

import cairo
from PIL import Image, ImageChops

from draw import (CJK, LATIN_BOLD, canvas, circle, dimensions, linear, paint_image, px, radial,
                  rgb, rounded_rect, shadowed, text_path, to_image)
import tiles

BG_W, BG_H = 1820, 768


def _waves(width, height, radius=30.0):
    """An alpha mask of overlapping wave scales (concentric half circles);
    each row hides the lines of the row above where it overlaps them."""
    surface, ctx = canvas(width, height)
    step_x, step_y = radius * 2.0, radius * 0.5
    rows = int(height / step_y) + 3
    cols = int(width / step_x) + 3
    for row in range(rows):
        y = row * step_y
        offset = radius if row % 2 else 0.0
        for col in range(-1, cols):
            x = col * step_x + offset
            circle(ctx, x, y, radius)
            ctx.set_operator(cairo.OPERATOR_CLEAR)
            ctx.fill_preserve()
            ctx.set_operator(cairo.OPERATOR_OVER)
            ctx.set_source_rgba(1, 1, 1, 1)
            ctx.set_line_width(1.4)
            ctx.stroke()
            for r in (radius * 0.76, radius * 0.52, radius * 0.28):
                circle(ctx, x, y, r)
                ctx.stroke()
    return surface


def _smooth(ctx, points):
    """A smooth curve through points (midpoint quadratic splines)."""
    ctx.move_to(*points[0])
    for i in range(1, len(points) - 1):
        (x0, y0), (x1, y1) = points[i], points[i + 1]
        mx, my = (x0 + x1) / 2.0, (y0 + y1) / 2.0
        cx0, cy0 = ctx.get_current_point()
        ctx.curve_to(cx0 + (x0 - cx0) * 2 / 3, cy0 + (y0 - cy0) * 2 / 3,
                     mx + (x0 - mx) * 2 / 3, my + (y0 - my) * 2 / 3, mx, my)
    ctx.line_to(*points[-1])


def _branch(ctx, rng, x, y, angle, length, width, depth, blossoms):
    """A plum branch: a gently wavering curve that forks; blossoms along it
    and at the tips."""
    segments = 5
    points = [(x, y)]
    tip_x, tip_y = x, y
    for i in range(segments):
        angle += rng.uniform(-0.28, 0.28)
        tip_x += math.cos(angle) * length / segments
        tip_y += math.sin(angle) * length / segments
        points.append((tip_x, tip_y))
    for k in range(3):
        # Taper: three strokes along shorter and shorter spans.
        span = points[: len(points) - k] if k else points
        _smooth(ctx, span)
        ctx.set_line_width(width * (1.0 - 0.28 * k))
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke()
    for bx, by in points[2:]:
        if rng.random() < 0.6:
            blossoms.append((bx + rng.uniform(-5, 5), by + rng.uniform(-5, 5)))
    blossoms.append((tip_x, tip_y))
    if depth > 1:
        for at, turn in ((2, -0.6), (3, 0.55), (4, -0.4)):
            if rng.random() < 0.75:
                bx, by = points[at]
                _branch(ctx, rng, bx, by, angle + turn + rng.uniform(-0.2, 0.2),
                        length * rng.uniform(0.4, 0.6), width * 0.55, depth - 1, blossoms)


def _blossom(ctx, x, y, r, alpha):
    for k in range(5):
        a = -math.pi / 2 + k * 2 * math.pi / 5
        circle(ctx, x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.5)
    ctx.set_source_rgba(*rgb(0xF2A6B4, alpha))
    ctx.fill()
    circle(ctx, x, y, r * 0.24)
    ctx.set_source_rgba(*rgb(0xF6D27A, min(1.0, alpha * 1.3)))
    ctx.fill()


def _plum(ctx, seed, x, y, angle, scale):
    rng = random.Random(seed)
    blossoms = []
    ctx.set_source_rgba(*rgb(0x1A0603, 0.55))
    _branch(ctx, rng, x, y, angle, 380 * scale, 12 * scale, 3, blossoms)
    for bx, by in blossoms:
        _blossom(ctx, bx, by, rng.uniform(8, 12) * scale, 0.3)


def background(width=BG_W, height=BG_H, ornaments=True):
    surface, ctx = canvas(width, height)
    cx, cy = width / 2.0, height * 0.46
    ctx.set_source(radial(cx, cy, 0, math.hypot(width * 0.55, height * 0.75),
                          [(0, 0x923F26), (0.35, 0x74291A), (0.75, 0x471710), (1, 0x260A06)]))
    ctx.paint()
    # Wave scales, faint, fading toward the edges.
    mask = _waves(width, height)
    ctx.save()
    ctx.set_source_rgba(*rgb(0xF6C98A, 0.055))
    ctx.mask_surface(mask, 0, 0)
    ctx.restore()
    if ornaments:
        # Plum branches reach in from the outer corners; the middle 1024
        # units, where the board and the menus lie, stay quiet.
        side = max(0.0, (width - 1024) / 2.0)
        reach = min(1.0, 0.35 + side / 400.0)
        _plum(ctx, 7, -30, height * 0.12, 0.18, reach)
        _plum(ctx, 12, width + 30, height * 0.88, math.pi + 0.2, reach)
    # Warm light in the middle, darker rim.
    ctx.save()
    ctx.scale(1.0, height / float(width) * 1.6)
    ctx.set_source(radial(cx, cy / (height / float(width) * 1.6), 0, width * 0.62,
                          [(0, 0xFFC080, 0.10), (0.5, 0xFFC080, 0.03), (1, 0x000000, 0.0)]))
    ctx.paint()
    ctx.restore()
    ctx.set_source(radial(cx, cy, min(width, height) * 0.45, math.hypot(width, height) * 0.6,
                          [(0, 0x000000, 0.0), (1, 0x000000, 0.45)]))
    ctx.paint()
    image = to_image(surface).convert("RGB")
    return _dither(image)


def _dither(image):
    """Breaks up the bands of the smooth gradients with a fixed ordered
    pattern: half the pixels of each 4 x 4 Bayer cell one step lighter."""
    bayer = [0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5]
    w, h = image.size
    noise = Image.new("L", (w, h))
    noise.putdata([bayer[(y % 4) * 4 + (x % 4)] >> 3 for y in range(h) for x in range(w)])
    return Image.merge("RGB", [ImageChops.add(c, noise) for c in image.split()])


def title():
    """The game's title for the mode screen, 620 x 200."""
    w, h = 620, 200
    surface, ctx = canvas(w, h)
    word = "Mahjong"
    size = 118
    cy = 86
    # Thick dark outline, then the gold letters with a light top edge.
    text_path(ctx, word, w / 2.0, cy, LATIN_BOLD, size)
    ctx.set_source_rgba(*rgb(0x3A0C08))
    ctx.set_line_width(14)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(0xB8862A))
    ctx.set_line_width(6)
    ctx.stroke_preserve()
    ctx.set_source(linear(0, cy - 50, 0, cy + 50, [(0, 0xFFF6CF), (0.45, 0xF6D47A),
                                                   (0.55, 0xE6B246), (1, 0xB87A1E)]))
    ctx.fill()
    # Subtitle between two rules.
    sub = "S O L I T A I R E"
    text_path(ctx, sub, w / 2.0, 170, LATIN_BOLD, 24)
    ctx.set_source_rgba(*rgb(0x2A0805, 0.6))
    ctx.set_line_width(4)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(0xFFF1D0))
    ctx.fill()
    for x0, x1 in ((90, 190), (430, 530)):
        ctx.move_to(x0, 170)
        ctx.line_to(x1, 170)
    ctx.set_source(linear(90, 0, 530, 0, [(0, 0xE0B050, 0.0), (0.2, 0xE0B050, 1.0),
                                          (0.8, 0xE0B050, 1.0), (1, 0xE0B050, 0.0)]))
    ctx.set_line_width(2)
    ctx.stroke()
    return shadowed(to_image(surface), 0, 5, 4.0, 0x140402, 0.6)


def loading():
    """The start-up image, 1024 x 768 (4:3): background, title, a tile stack."""
    w, h = 1024, 768
    image = background(w, h, ornaments=True).convert("RGBA")
    surface, ctx = canvas(w, h)
    paint_image(ctx, image, 0, 0)
    t = title()
    paint_image(ctx, t, (w - dimensions(t)[0]) / 2.0, 190)
    # The three dragons below the title.
    body = tiles.body("normal")
    for i, f in enumerate((32, 33, 34)):
        tile = Image.alpha_composite(body, tiles.face(f))
        tile = tile.resize((tile.width * 3 // 2, tile.height * 3 // 2), Image.LANCZOS)
        tile = shadowed(_pad(tile, 10), 3, 6, 4.0, 0x140402, 0.55)
        paint_image(ctx, tile, w / 2.0 - 43 - 81 + i * 81 - 10, 420 - 10)
    text_path(ctx, "Loading…", w / 2.0, 620, LATIN_BOLD, 28)
    ctx.set_source_rgba(*rgb(0xF3D99A, 0.9))
    ctx.fill()
    return to_image(surface).convert("RGB")


def _pad(image, n):
    """image with n transparent units around it."""
    n = px(n)
    out = Image.new("RGBA", (image.width + 2 * n, image.height + 2 * n), (0, 0, 0, 0))
    out.paste(image, (n, n))
    return out


def launcher_icon(size):
    """Square launcher icon: a red-dragon tile on a lacquer tile ground."""
    surface, ctx = canvas(size, size)
    s = size / 512.0
    rounded_rect(ctx, 0, 0, size, size, 96 * s)
    ctx.set_source(radial(size / 2, size * 0.35, 0, size * 0.8,
                          [(0, 0xC5443A), (0.6, 0x8A211C), (1, 0x4E0E0B)]))
    ctx.fill()
    rounded_rect(ctx, 14 * s, 14 * s, size - 28 * s, size - 28 * s, 84 * s)
    ctx.set_source_rgba(*rgb(0xE0B050, 0.9))
    ctx.set_line_width(max(1.0, 10 * s))
    ctx.stroke()
    # The tile, drawn large: jade back, ivory front, red 中.
    tx, ty, tw, th = 128 * s, 84 * s, 232 * s, 300 * s
    d = 26 * s
    for i in range(12, -1, -1):
        t = i / 12.0
        rounded_rect(ctx, tx + d * t, ty + d * 1.2 * t, tw, th, 30 * s)
        ctx.set_source_rgba(*rgb(0x1F5E48 if t > 0.45 else 0xD9CCAE))
        ctx.fill()
    rounded_rect(ctx, tx, ty, tw, th, 30 * s)
    ctx.set_source(linear(tx, ty, tx + tw * 0.6, ty + th, [(0, 0xFFFBF1), (1, 0xEBDDBF)]))
    ctx.fill()
    text_path(ctx, "中", tx + tw / 2.0, ty + th / 2.0, CJK, 210 * s)
    ctx.set_source_rgba(*rgb(0xC4302B))
    ctx.fill()
    return to_image(surface)
