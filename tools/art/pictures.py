"""Pictures of the help pages, built from the real tile art so that the help
shows exactly what the board shows."""

import math

from PIL import Image

from draw import (LATIN_BOLD, canvas, circle, linear, paint_image, px, radial, rgb, shadowed,
                  text_path, to_image)
from icons import draw_icon
import tiles
import ui


def _tile(face, look="normal", scale=1.0):
    image = tiles.body(look)
    if face:
        image = Image.alpha_composite(image, tiles.face(face))
    if scale != 1.0:
        image = image.resize((px(tiles.W * scale), px(tiles.H * scale)),
                             Image.LANCZOS)
    return image


def _badge(ctx, cx, cy, ok, r=13.0):
    """A check (free, matches) or a cross (blocked): shape and colour both
    tell them apart."""
    circle(ctx, cx, cy + 1, r)
    ctx.set_source_rgba(*rgb(0x140402, 0.45))
    ctx.fill()
    circle(ctx, cx, cy, r)
    ctx.set_source_rgba(*rgb(ui.JADE if ok else 0xA52520))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(0xFFF4DC))
    ctx.set_line_width(1.8)
    ctx.stroke()
    draw_icon(ctx, "yes" if ok else "no", cx, cy, r * 1.7, 0xFFF4DC, shadow=0)


def _finish(surface):
    return shadowed(to_image(surface), 0, 2, 2.0, 0x140402, 0.35)


def free_tiles():
    """A row of four tiles with one on top, placed as the board places them:
    the ends of the row and the top tile are free, the tiles between are
    blocked (neighbours on both sides, or a tile on them)."""
    w, h = 360, 190
    surface, ctx = canvas(w, h)
    x0, y0 = 62, 66
    row = [(5, "normal"), (14, "disabled"), (23, "disabled"), (30, "normal")]
    for i, (f, look) in enumerate(row):
        paint_image(ctx, _tile(f, look), x0 + i * 54, y0)
    # One layer up, between the second and the third tile.
    top_x, top_y = x0 + 81 - 4, y0 - 5
    paint_image(ctx, _tile(33, "normal"), top_x, top_y)
    below = y0 + 72 + 18
    for i, ok in enumerate((True, False, False, True)):
        _badge(ctx, x0 + i * 54 + 27, below, ok)
    _badge(ctx, top_x + 27, top_y - 20, True)
    return _finish(surface)


def matching_pair():
    w, h = 300, 150
    surface, ctx = canvas(w, h)
    paint_image(ctx, _tile(28, "selected"), 62, 38)
    paint_image(ctx, _tile(28, "selected"), 180, 38)
    ctx.move_to(126, 74)
    ctx.line_to(174, 74)
    ctx.set_source_rgba(*rgb(ui.GOLD))
    ctx.set_line_width(3)
    ctx.set_dash([6, 5])
    ctx.stroke()
    ctx.set_dash([])
    _badge(ctx, 150, 74, True, 15)
    return _finish(surface)


def _family(first):
    w, h = 330, 120
    surface, ctx = canvas(w, h)
    x = 14
    for i in range(4):
        paint_image(ctx, _tile(first + i), x, 22)
        x += 58
        if i < 3:
            text_path(ctx, "=", x + 11, 58, LATIN_BOLD, 26)
            ctx.set_source_rgba(*rgb(ui.TEXT_GOLD))
            ctx.fill()
            x += 22
    return _finish(surface)


def flowers():
    return _family(35)


def seasons():
    return _family(39)


def _watch(ctx, cx, cy, r, label):
    ui.gold_ring(ctx, cx, cy, r, 4.0)
    circle(ctx, cx, cy, r - 5)
    ctx.set_source(radial(cx, cy - r * 0.4, 2, r, [(0, 0xFFF8E6), (1, 0xE8D6AE)]))
    ctx.fill()
    for k in range(12):
        a = k * math.pi / 6
        ctx.move_to(cx + (r - 9) * math.cos(a), cy + (r - 9) * math.sin(a))
        ctx.line_to(cx + (r - 14 if k % 3 == 0 else r - 11) * math.cos(a),
                    cy + (r - 14 if k % 3 == 0 else r - 11) * math.sin(a))
    ctx.set_source_rgba(*rgb(0x5A3A22))
    ctx.set_line_width(2)
    ctx.stroke()
    if label:
        text_path(ctx, label, cx, cy + 2, LATIN_BOLD, r * 0.5)
        ctx.set_source_rgba(*rgb(ui.LACQUER))
        ctx.fill()


def race():
    w, h = 240, 170
    surface, ctx = canvas(w, h)
    cx, cy, r = 104, 92, 62
    ctx.rectangle(cx - 10, cy - r - 14, 20, 14)
    ctx.set_source(linear(0, cy - r - 14, 0, cy - r, [(0, ui.GOLD_LIGHT), (1, ui.GOLD_DARK)]))
    ctx.fill()
    _watch(ctx, cx, cy, r, "5:00")
    # Arrow down: the clock counts down.
    ctx.move_to(200, 52)
    ctx.line_to(200, 112)
    ctx.set_source_rgba(*rgb(ui.TEXT_GOLD))
    ctx.set_line_width(7)
    ctx.stroke()
    ctx.move_to(184, 104)
    ctx.line_to(200, 128)
    ctx.line_to(216, 104)
    ctx.close_path()
    ctx.fill()
    return _finish(surface)


def chase():
    w, h = 240, 170
    surface, ctx = canvas(w, h)
    _watch(ctx, 74, 92, 56, "20s")
    # A pair of tiles coming back, with a curved arrow.
    paint_image(ctx, _tile(22, "normal", 0.8), 146, 80)
    paint_image(ctx, _tile(22, "normal", 0.8), 186, 80)
    ctx.new_sub_path()
    ctx.arc(175, 78, 40, math.pi * 1.1, math.pi * 1.85)
    ctx.set_source_rgba(*rgb(ui.TEXT_GOLD))
    ctx.set_line_width(5)
    ctx.stroke()
    a = math.pi * 1.85
    ex, ey = 175 + 40 * math.cos(a), 78 + 40 * math.sin(a)
    ctx.move_to(ex + 9, ey - 6)
    ctx.line_to(ex + 4, ey + 14)
    ctx.line_to(ex - 10, ey + 1)
    ctx.close_path()
    ctx.fill()
    return _finish(surface)


def memory():
    w, h = 300, 150
    surface, ctx = canvas(w, h)
    x0 = 34
    for i in range(4):
        if i == 2:
            paint_image(ctx, _tile(19, "selected"), x0 + i * 58, 30)
        else:
            paint_image(ctx, _tile(None, "normal"), x0 + i * 58, 40)
    draw_icon(ctx, "eye", x0 + 2 * 58 + 27, 130, 30, ui.TEXT_GOLD, shadow=0.4)
    return _finish(surface)


def stars():
    w, h = 300, 110
    surface, ctx = canvas(w, h)
    small, big = ui.star(80, 77, True), ui.star(96, 92, True)
    paint_image(ctx, small, 26, 24)
    paint_image(ctx, big, 102, 8)
    paint_image(ctx, small, 194, 24)
    return to_image(surface)
