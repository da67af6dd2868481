"""Button icons as vector paths, drawn into a square of side `size` centred
on (cx, cy). Each function leaves the path filled or stroked in the current
source colour; `draw_icon` sets the colour and adds a soft drop shadow."""

import math

import cairo

from draw import (canvas, circle, dimensions, paint_image, rgb, rounded_rect, shadowed,
                  star_path, to_image)


def _stroke(ctx, width):
    ctx.set_line_width(width)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()


def _arrow_head(ctx, x, y, angle, size):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    ctx.move_to(size * 0.9, 0)
    ctx.line_to(-size * 0.45, -size * 0.75)
    ctx.line_to(-size * 0.45, size * 0.75)
    ctx.close_path()
    ctx.fill()
    ctx.restore()


def play(ctx, s):
    ctx.move_to(-0.26 * s, -0.36 * s)
    ctx.line_to(0.38 * s, 0)
    ctx.line_to(-0.26 * s, 0.36 * s)
    ctx.close_path()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(0.08 * s)
    ctx.stroke_preserve()
    ctx.fill()


def pause(ctx, s):
    for x in (-0.2, 0.08):
        rounded_rect(ctx, x * s, -0.32 * s, 0.14 * s, 0.64 * s, 0.05 * s)
    ctx.fill()


def restart(ctx, s):
    r = 0.3 * s
    a0, a1 = -0.35 * math.pi, 1.3 * math.pi
    ctx.arc(0, 0, r, a0, a1)
    _stroke(ctx, 0.11 * s)
    x, y = r * math.cos(a0), r * math.sin(a0)
    _arrow_head(ctx, x, y, a0 + math.pi / 2, 0.16 * s)


def undo(ctx, s):
    ctx.move_to(-0.18 * s, -0.12 * s)
    ctx.line_to(0.12 * s, -0.12 * s)
    ctx.curve_to(0.45 * s, -0.12 * s, 0.45 * s, 0.32 * s, 0.12 * s, 0.32 * s)
    ctx.line_to(-0.12 * s, 0.32 * s)
    _stroke(ctx, 0.11 * s)
    _arrow_head(ctx, -0.2 * s, -0.12 * s, math.pi, 0.17 * s)


def hint(ctx, s):
    # Light bulb.
    ctx.arc(0, -0.1 * s, 0.24 * s, math.pi * 0.8, math.pi * 2.2)
    ctx.line_to(0.1 * s, 0.2 * s)
    ctx.line_to(-0.1 * s, 0.2 * s)
    ctx.close_path()
    ctx.fill()
    for y in (0.26, 0.35):
        rounded_rect(ctx, -0.11 * s, y * s, 0.22 * s, 0.06 * s, 0.03 * s)
    ctx.fill()
    # Rays.
    for a in (-2.4, -1.57, -0.74):
        ctx.move_to(0.33 * s * math.cos(a), -0.1 * s + 0.33 * s * math.sin(a))
        ctx.line_to(0.43 * s * math.cos(a), -0.1 * s + 0.43 * s * math.sin(a))
    _stroke(ctx, 0.06 * s)


def shuffle(ctx, s):
    ctx.move_to(-0.36 * s, 0.2 * s)
    ctx.curve_to(-0.05 * s, 0.2 * s, 0.0 * s, -0.2 * s, 0.26 * s, -0.2 * s)
    ctx.move_to(-0.36 * s, -0.2 * s)
    ctx.curve_to(-0.05 * s, -0.2 * s, 0.0 * s, 0.2 * s, 0.26 * s, 0.2 * s)
    _stroke(ctx, 0.09 * s)
    _arrow_head(ctx, 0.28 * s, -0.2 * s, 0, 0.14 * s)
    _arrow_head(ctx, 0.28 * s, 0.2 * s, 0, 0.14 * s)


def achievements(ctx, s):
    # Trophy.
    ctx.move_to(-0.22 * s, -0.32 * s)
    ctx.line_to(0.22 * s, -0.32 * s)
    ctx.curve_to(0.22 * s, 0.0, 0.12 * s, 0.1 * s, 0.0, 0.1 * s)
    ctx.curve_to(-0.12 * s, 0.1 * s, -0.22 * s, 0.0, -0.22 * s, -0.32 * s)
    ctx.close_path()
    ctx.fill()
    for side in (-1, 1):
        ctx.arc(side * 0.22 * s, -0.16 * s, 0.1 * s,
                -math.pi / 2 if side > 0 else math.pi / 2,
                math.pi / 2 if side > 0 else 1.5 * math.pi)
        _stroke(ctx, 0.06 * s)
    ctx.rectangle(-0.05 * s, 0.08 * s, 0.1 * s, 0.14 * s)
    ctx.fill()
    rounded_rect(ctx, -0.2 * s, 0.22 * s, 0.4 * s, 0.1 * s, 0.03 * s)
    ctx.fill()


def info(ctx, s):
    circle(ctx, 0, -0.25 * s, 0.075 * s)
    ctx.fill()
    ctx.move_to(-0.1 * s, -0.08 * s)
    ctx.line_to(0.04 * s, -0.08 * s)
    ctx.line_to(0.04 * s, 0.26 * s)
    ctx.move_to(-0.1 * s, 0.28 * s)
    ctx.line_to(0.16 * s, 0.28 * s)
    _stroke(ctx, 0.11 * s)


def menu(ctx, s):
    for row in range(2):
        for col in range(3):
            rounded_rect(ctx, (-0.33 + col * 0.24) * s, (-0.22 + row * 0.26) * s,
                         0.18 * s, 0.2 * s, 0.04 * s)
    ctx.fill()


def _speaker(ctx, s):
    ctx.move_to(-0.34 * s, -0.1 * s)
    ctx.line_to(-0.2 * s, -0.1 * s)
    ctx.line_to(0.0, -0.28 * s)
    ctx.line_to(0.0, 0.28 * s)
    ctx.line_to(-0.2 * s, 0.1 * s)
    ctx.line_to(-0.34 * s, 0.1 * s)
    ctx.close_path()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(0.05 * s)
    ctx.stroke_preserve()
    ctx.fill()


def soundOn(ctx, s):
    _speaker(ctx, s)
    for r in (0.14, 0.27):
        ctx.new_sub_path()
        ctx.arc(0.02 * s, 0, r * s, -0.28 * math.pi, 0.28 * math.pi)
        _stroke(ctx, 0.07 * s)


def soundOff(ctx, s):
    _speaker(ctx, s)
    ctx.move_to(0.12 * s, -0.13 * s)
    ctx.line_to(0.36 * s, 0.13 * s)
    ctx.move_to(0.36 * s, -0.13 * s)
    ctx.line_to(0.12 * s, 0.13 * s)
    _stroke(ctx, 0.08 * s)


def nextLevel(ctx, s):
    ctx.save()
    ctx.translate(-0.06 * s, 0)
    ctx.move_to(-0.22 * s, -0.3 * s)
    ctx.line_to(0.24 * s, 0)
    ctx.line_to(-0.22 * s, 0.3 * s)
    ctx.close_path()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(0.07 * s)
    ctx.stroke_preserve()
    ctx.fill()
    ctx.restore()
    rounded_rect(ctx, 0.22 * s, -0.3 * s, 0.1 * s, 0.6 * s, 0.04 * s)
    ctx.fill()


def yes(ctx, s):
    ctx.move_to(-0.3 * s, 0.02 * s)
    ctx.line_to(-0.08 * s, 0.24 * s)
    ctx.line_to(0.32 * s, -0.22 * s)
    _stroke(ctx, 0.13 * s)


def no(ctx, s):
    d = 0.24 * s
    ctx.move_to(-d, -d)
    ctx.line_to(d, d)
    ctx.move_to(d, -d)
    ctx.line_to(-d, d)
    _stroke(ctx, 0.13 * s)


def close(ctx, s):
    d = 0.22 * s
    ctx.move_to(-d, -d)
    ctx.line_to(d, d)
    ctx.move_to(d, -d)
    ctx.line_to(-d, d)
    _stroke(ctx, 0.1 * s)


def previous(ctx, s):
    ctx.move_to(0.1 * s, -0.26 * s)
    ctx.line_to(-0.14 * s, 0)
    ctx.line_to(0.1 * s, 0.26 * s)
    _stroke(ctx, 0.13 * s)


def next(ctx, s):  # noqa: A001 - the icon's name
    ctx.move_to(-0.1 * s, -0.26 * s)
    ctx.line_to(0.14 * s, 0)
    ctx.line_to(-0.1 * s, 0.26 * s)
    _stroke(ctx, 0.13 * s)


def back(ctx, s):
    ctx.move_to(0.28 * s, 0.26 * s)
    ctx.line_to(0.28 * s, 0.04 * s)
    ctx.curve_to(0.28 * s, -0.14 * s, 0.16 * s, -0.14 * s, 0.0, -0.14 * s)
    ctx.line_to(-0.14 * s, -0.14 * s)
    _stroke(ctx, 0.11 * s)
    _arrow_head(ctx, -0.18 * s, -0.14 * s, math.pi, 0.17 * s)


def basics(ctx, s):
    # An open book.
    for side in (-1, 1):
        ctx.move_to(0, -0.18 * s)
        ctx.curve_to(side * 0.12 * s, -0.26 * s, side * 0.26 * s, -0.26 * s, side * 0.36 * s, -0.22 * s)
        ctx.line_to(side * 0.36 * s, 0.22 * s)
        ctx.curve_to(side * 0.26 * s, 0.18 * s, side * 0.12 * s, 0.18 * s, 0, 0.26 * s)
        ctx.close_path()
    ctx.fill()


def star(ctx, s):
    star_path(ctx, 0, 0.02 * s, 0.42 * s, 0.19 * s, roundness=0.25)
    ctx.fill()


def stopwatch(ctx, s):
    circle(ctx, 0, 0.06 * s, 0.32 * s)
    _stroke(ctx, 0.09 * s)
    rounded_rect(ctx, -0.08 * s, -0.42 * s, 0.16 * s, 0.1 * s, 0.03 * s)
    ctx.fill()
    ctx.move_to(0, -0.3 * s)
    ctx.line_to(0, -0.24 * s)
    ctx.move_to(0, 0.06 * s)
    ctx.line_to(0.13 * s, -0.09 * s)
    _stroke(ctx, 0.07 * s)


def chase(ctx, s):
    circle(ctx, 0, 0, 0.2 * s)
    _stroke(ctx, 0.07 * s)
    ctx.move_to(0, -0.1 * s)
    ctx.line_to(0, 0)
    ctx.line_to(0.08 * s, 0.05 * s)
    _stroke(ctx, 0.05 * s)
    a0, a1 = 0.15 * math.pi, 1.75 * math.pi
    ctx.new_sub_path()
    ctx.arc(0, 0, 0.37 * s, a0, a1)
    _stroke(ctx, 0.07 * s)
    _arrow_head(ctx, 0.37 * s * math.cos(a1), 0.37 * s * math.sin(a1), a1 + math.pi / 2, 0.12 * s)


def eye(ctx, s):
    ctx.move_to(-0.42 * s, 0)
    ctx.curve_to(-0.2 * s, -0.3 * s, 0.2 * s, -0.3 * s, 0.42 * s, 0)
    ctx.curve_to(0.2 * s, 0.3 * s, -0.2 * s, 0.3 * s, -0.42 * s, 0)
    ctx.close_path()
    _stroke(ctx, 0.07 * s)
    circle(ctx, 0, 0, 0.13 * s)
    ctx.fill()


def tiles(ctx, s):
    # Three tiles: two side by side and one on top, each with a dot.
    w, h = 0.36 * s, 0.46 * s
    for x, y in ((-0.38, -0.02), (0.02, -0.02), (-0.18, -0.44)):
        x, y = x * s, y * s
        ctx.save()
        ctx.set_operator(cairo.OPERATOR_CLEAR)
        rounded_rect(ctx, x - 0.04 * s, y - 0.04 * s, w + 0.08 * s, h + 0.08 * s, 0.08 * s)
        ctx.fill()
        ctx.restore()
        rounded_rect(ctx, x, y, w, h, 0.05 * s)
        rounded_rect(ctx, x + 0.05 * s, y + 0.05 * s, w - 0.1 * s, h - 0.1 * s, 0.02 * s)
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        ctx.fill()
        circle(ctx, x + w / 2, y + h / 2, 0.055 * s)
        ctx.fill()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)


def clock(ctx, s):
    circle(ctx, 0, 0, 0.36 * s)
    _stroke(ctx, 0.09 * s)
    ctx.move_to(0, -0.2 * s)
    ctx.line_to(0, 0)
    ctx.line_to(0.14 * s, 0.1 * s)
    _stroke(ctx, 0.08 * s)


def padlock(ctx, s):
    ctx.new_sub_path()
    ctx.arc(0, -0.08 * s, 0.17 * s, math.pi, 2 * math.pi)
    ctx.line_to(0.17 * s, 0.02 * s)
    ctx.move_to(-0.17 * s, 0.02 * s)
    ctx.line_to(-0.17 * s, -0.08 * s)
    _stroke(ctx, 0.08 * s)
    rounded_rect(ctx, -0.26 * s, -0.02 * s, 0.52 * s, 0.4 * s, 0.07 * s)
    ctx.fill()


ICONS = {fn.__name__: fn for fn in (
    play, pause, restart, undo, hint, shuffle, achievements, info, menu, soundOn, soundOff,
    nextLevel, yes, no, close, previous, next, back, basics, star, stopwatch, chase, eye, tiles,
    clock, padlock)}


def icon_image(name, size, colour, box=None):
    """The icon alone on a transparent square of side box (default 1.25 size)."""
    box = box or int(math.ceil(size * 1.25))
    surface, ctx = canvas(box, box)
    ctx.translate(box / 2.0, box / 2.0)
    ctx.set_source_rgba(*rgb(colour))
    ICONS[name](ctx, size)
    return to_image(surface)


def draw_icon(ctx, name, cx, cy, size, colour, shadow=0.35):
    """Draws icon `name` centred on (cx, cy) in colour, over a soft shadow."""
    image = icon_image(name, size, colour)
    if shadow > 0:
        image = shadowed(image, 0, max(1, int(round(size * 0.04))), max(0.8, size * 0.03),
                         0x2A0A05, shadow)
    w, h = dimensions(image)
    paint_image(ctx, image, cx - w / 2.0, cy - h / 2.0)
