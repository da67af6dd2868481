"""Buttons, panels, stars, level buttons, the popup frame, banners.

The look: red lacquer with gold rims and ivory icons on a warm dark ground.
A pressed button is the same art, darker, pushed down 2 units, its shadow
gone, so up and down textures have the same size.
"""

import math

import cairo

from draw import (LATIN_BOLD, canvas, circle, darken, linear, px, radial, rgb,
                  rounded_rect, shadowed, star_path, text_path, to_image)
from icons import draw_icon

IVORY = 0xFFF4DC
GOLD_LIGHT = 0xFBE3A0
GOLD = 0xE0B050
GOLD_DARK = 0x9A6A1C
LACQUER = 0x9E2B25
LACQUER_LIGHT = 0xC9473A
LACQUER_DARK = 0x6A1612
JADE = 0x2F7A62
JADE_LIGHT = 0x46A585
JADE_DARK = 0x184A3A
PANEL = 0x21150F
TEXT_GOLD = 0xF3D99A

FILLS = {
    "lacquer": (LACQUER_LIGHT, LACQUER, LACQUER_DARK),
    "jade": (JADE_LIGHT, JADE, JADE_DARK),
    "deep": (0xB0302A, 0x7E1B17, 0x4E0E0B),
}


def _pressed(image, shift=2):
    """The down look of a button image: darker and pushed down shift units."""
    shift = px(shift)
    out = darken(image, 0.82)
    moved = out.crop((0, 0, out.width, out.height - shift))
    result = out.copy()
    result.paste((0, 0, 0, 0), (0, 0, out.width, out.height))
    result.paste(moved, (0, shift))
    return result


def gold_ring(ctx, cx, cy, r, width):
    circle(ctx, cx, cy, r)
    ctx.set_source(linear(cx, cy - r, cx, cy + r, [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]))
    ctx.fill()
    circle(ctx, cx, cy, r - width)
    ctx.set_source(linear(cx, cy - r, cx, cy + r, [(0, GOLD_DARK), (1, GOLD_LIGHT)]))
    ctx.fill()


def round_button(size, icon, fill="lacquer"):
    """Round lacquer button with a gold rim; returns (up, down) images."""
    light, mid, dark = FILLS[fill]
    surface, ctx = canvas(size, size)
    cx = size / 2.0
    r = size / 2.0 - max(2.0, size * 0.05)
    cy = r + 1.0
    rim = max(2.5, size * 0.06)
    gold_ring(ctx, cx, cy, r, rim)
    inner = r - rim - 1.0
    circle(ctx, cx, cy, inner)
    ctx.set_source(radial(cx, cy - inner * 0.35, inner * 0.1, inner * 1.15,
                          [(0, light), (0.6, mid), (1, dark)]))
    ctx.fill()
    # Gloss on the upper half.
    ctx.save()
    circle(ctx, cx, cy, inner)
    ctx.clip()
    ctx.scale(1.0, 0.62)
    circle(ctx, cx, (cy - inner * 0.42) / 0.62, inner * 0.78)
    ctx.restore()
    ctx.set_source(linear(0, cy - inner, 0, cy, [(0, 0xFFFFFF, 0.32), (1, 0xFFFFFF, 0.0)]))
    ctx.fill()
    draw_icon(ctx, icon, cx, cy, inner * 1.32, IVORY, shadow=0.5)
    image = to_image(surface)
    up = shadowed(image, 0, max(1, int(size * 0.03)), size * 0.03, 0x1A0804, 0.55)
    return up, _pressed(image)


def pill(look):
    """Skins of the scalable text button, 120 x 60, nine-slice (30, 20, 60, 20)."""
    w, h, r = 120, 60, 17.0
    fill = {"up": "lacquer", "down": "lacquer", "selected": "jade"}[look]
    light, mid, dark = FILLS[fill]
    surface, ctx = canvas(w, h)
    x0, y0, bw, bh = 2.0, 2.0, w - 4.0, h - 6.0
    rounded_rect(ctx, x0, y0, bw, bh, r)
    ctx.set_source(linear(0, y0, 0, y0 + bh, [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]))
    ctx.fill()
    rounded_rect(ctx, x0 + 3, y0 + 3, bw - 6, bh - 6, r - 3)
    ctx.set_source(linear(0, y0, 0, y0 + bh, [(0, light), (0.55, mid), (1, dark)]))
    ctx.fill()
    rounded_rect(ctx, x0 + 5, y0 + 4, bw - 10, bh * 0.42, r - 5)
    ctx.set_source(linear(0, y0, 0, y0 + bh * 0.45, [(0, 0xFFFFFF, 0.28), (1, 0xFFFFFF, 0.0)]))
    ctx.fill()
    image = to_image(surface)
    if look == "down":
        return _pressed(image)
    return shadowed(image, 0, 2, 1.6, 0x1A0804, 0.55)


def mode_button(name, caption, icon):
    """420 x 104 mode button with its icon and name drawn in."""
    w, h = 420, 104
    surface, ctx = canvas(w, h)
    x0, y0, bw, bh, r = 3.0, 2.0, w - 6.0, h - 8.0, 24.0
    rounded_rect(ctx, x0, y0, bw, bh, r)
    ctx.set_source(linear(0, y0, 0, y0 + bh, [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]))
    ctx.fill()
    rounded_rect(ctx, x0 + 3.5, y0 + 3.5, bw - 7, bh - 7, r - 3.5)
    ctx.set_source(linear(0, y0, 0, y0 + bh, [(0, LACQUER_LIGHT), (0.55, LACQUER),
                                              (1, LACQUER_DARK)]))
    ctx.fill()
    # Faint lattice on the lacquer.
    ctx.save()
    rounded_rect(ctx, x0 + 3.5, y0 + 3.5, bw - 7, bh - 7, r - 3.5)
    ctx.clip()
    ctx.set_source_rgba(*rgb(0xFFFFFF, 0.05))
    ctx.set_line_width(1.0)
    for k in range(-8, 40):
        ctx.move_to(k * 14, 0)
        ctx.line_to(k * 14 + h, h)
        ctx.move_to(k * 14 + h, 0)
        ctx.line_to(k * 14, h)
    ctx.stroke()
    rounded_rect(ctx, x0 + 6, y0 + 5, bw - 12, bh * 0.4, r - 6)
    ctx.set_source(linear(0, y0, 0, y0 + bh * 0.45, [(0, 0xFFFFFF, 0.22), (1, 0xFFFFFF, 0.0)]))
    ctx.fill()
    ctx.restore()
    # Medallion with the mode's mark.
    mcx, mcy, mr = 62.0, y0 + bh / 2.0, 33.0
    gold_ring(ctx, mcx, mcy, mr, 3.0)
    circle(ctx, mcx, mcy, mr - 4.0)
    ctx.set_source(radial(mcx, mcy - 8, 4, mr, [(0, 0xFFF8E6), (1, 0xEAD9B4)]))
    ctx.fill()
    draw_icon(ctx, icon, mcx, mcy, 40, LACQUER, shadow=0.2)
    # Name and caption.
    tx = 116.0
    text_path(ctx, name, tx + 1, y0 + 38 + 2, LATIN_BOLD, 36, align="left", ink=False)
    ctx.set_source_rgba(*rgb(0x2A0805, 0.55))
    ctx.fill()
    text_path(ctx, name, tx, y0 + 38, LATIN_BOLD, 36, align="left", ink=False)
    ctx.set_source(linear(0, y0 + 20, 0, y0 + 56, [(0, 0xFFF6D8), (1, TEXT_GOLD)]))
    ctx.fill()
    text_path(ctx, caption, tx + 1, y0 + 70, LATIN_BOLD, 17, bold=False, align="left", ink=False)
    ctx.set_source_rgba(*rgb(0xFBE6C0, 0.9))
    ctx.fill()
    image = to_image(surface)
    up = shadowed(image, 0, 3, 2.5, 0x1A0804, 0.55)
    return up, _pressed(image, 3)


def star(w, h, full):
    surface, ctx = canvas(w, h)
    cx, cy = w / 2.0, h / 2.0 + h * 0.03
    outer = min(w, h) / 2.0 - max(1.5, w * 0.05)
    inner = outer * 0.47
    star_path(ctx, cx, cy, outer, inner, roundness=0.22)
    if full:
        ctx.set_source(linear(0, cy - outer, 0, cy + outer,
                              [(0, 0xFFF1A8), (0.45, 0xF5C542), (1, 0xC98412)]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(0x8A5A0C))
        ctx.set_line_width(max(1.0, w * 0.03))
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke()
        # Facets: light on the upper left arms.
        star_path(ctx, cx - outer * 0.05, cy - outer * 0.08, outer * 0.6, inner * 0.6, roundness=0.3)
        ctx.set_source_rgba(*rgb(0xFFFFFF, 0.28))
        ctx.fill()
    else:
        ctx.set_source_rgba(*rgb(0x2A1A10, 0.55))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(0xC9A060, 0.85))
        ctx.set_line_width(max(1.0, w * 0.035))
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke()
    image = to_image(surface)
    if full:
        image = shadowed(image, 0, max(1, int(h * 0.03)), max(1.0, w * 0.025), 0x1A0804, 0.5)
    return image


def level_button(locked):
    """93 x 93 level button face; the level number is drawn over it by text."""
    s = 93
    surface, ctx = canvas(s, s)
    x0, y0, bw, bh, r = 3.0, 2.0, s - 6.0, s - 7.0, 20.0
    rounded_rect(ctx, x0, y0, bw, bh, r)
    if locked:
        ctx.set_source(linear(0, y0, 0, y0 + bh, [(0, 0xA89C88), (1, 0x5E5447)]))
    else:
        ctx.set_source(linear(0, y0, 0, y0 + bh, [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]))
    ctx.fill()
    rounded_rect(ctx, x0 + 4, y0 + 4, bw - 8, bh - 8, r - 4)
    if locked:
        ctx.set_source(radial(s / 2, y0 + 20, 5, s * 0.8, [(0, 0x5A4E44), (1, 0x2E2620)]))
    else:
        ctx.set_source(radial(s / 2, y0 + 20, 5, s * 0.8, [(0, 0xB23A30), (0.6, 0x8A211C),
                                                            (1, 0x5A120E)]))
    ctx.fill()
    # Inner thin gold line and a gloss.
    rounded_rect(ctx, x0 + 8.5, y0 + 8.5, bw - 17, bh - 17, r - 8)
    ctx.set_source_rgba(*rgb(0xE8C070 if not locked else 0x9A8E7C, 0.55))
    ctx.set_line_width(1.2)
    ctx.stroke()
    rounded_rect(ctx, x0 + 6, y0 + 6, bw - 12, bh * 0.38, r - 6)
    ctx.set_source(linear(0, y0, 0, y0 + bh * 0.45, [(0, 0xFFFFFF, 0.2), (1, 0xFFFFFF, 0.0)]))
    ctx.fill()
    if locked:
        draw_icon(ctx, "padlock", s / 2, y0 + bh / 2 + 1, 44, 0xC8B89A, shadow=0.5)
    image = to_image(surface)
    return shadowed(image, 0, 3, 2.0, 0x1A0804, 0.55)


# ---------------------------------------------------------------- popups

BAND = 14          # thickness of the popup frame band (mh)
PIECE = 24         # length of one edge piece (mw)
CORNER = 40        # corner piece side (cw = ch)


def _band(ctx, x, y, length):
    """The frame band lying along the top edge from (x, y), symmetric top to
    bottom so that every side of the frame can reuse it."""
    ctx.rectangle(x, y, length, BAND)
    ctx.set_source(linear(0, y, 0, y + BAND, [(0, GOLD_DARK), (0.18, GOLD), (0.5, GOLD_LIGHT),
                                              (0.82, GOLD), (1, GOLD_DARK)]))
    ctx.fill()
    for yy in (y + 0.5, y + BAND - 0.5):
        ctx.move_to(x, yy)
        ctx.line_to(x + length, yy)
    ctx.set_source_rgba(*rgb(0x4A2A08, 0.9))
    ctx.set_line_width(1.0)
    ctx.stroke()
    for yy in (y + 3.5, y + BAND - 3.5):
        ctx.move_to(x, yy)
        ctx.line_to(x + length, yy)
    ctx.set_source_rgba(*rgb(0x6A4210, 0.7))
    ctx.set_line_width(0.8)
    ctx.stroke()


def _diamond(ctx, cx, cy, r, colour):
    ctx.move_to(cx, cy - r)
    ctx.line_to(cx + r, cy)
    ctx.line_to(cx, cy + r)
    ctx.line_to(cx - r, cy)
    ctx.close_path()
    ctx.set_source_rgba(*rgb(colour))
    ctx.fill()


def popup_edge():
    surface, ctx = canvas(PIECE, BAND)
    _band(ctx, 0, 0, PIECE)
    _diamond(ctx, PIECE / 2.0, BAND / 2.0, 3.0, LACQUER_DARK)
    _diamond(ctx, PIECE / 2.0, BAND / 2.0, 1.4, GOLD_LIGHT)
    return to_image(surface)


def popup_corner():
    surface, ctx = canvas(CORNER, CORNER)
    _band(ctx, 0, 0, CORNER)
    ctx.save()
    # The left band is the top band turned a quarter turn.
    ctx.translate(BAND, 0)
    ctx.rotate(math.pi / 2)
    ctx.rectangle(0, 0, CORNER, BAND)
    ctx.clip()
    _band(ctx, 0, 0, CORNER)
    ctx.restore()
    # Corner block and knot.
    ctx.rectangle(0, 0, BAND, BAND)
    ctx.set_source(linear(0, 0, BAND, BAND, [(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    ctx.fill()
    _diamond(ctx, BAND / 2.0, BAND / 2.0, 5.0, LACQUER_DARK)
    _diamond(ctx, BAND / 2.0, BAND / 2.0, 2.4, GOLD_LIGHT)
    k = BAND + 8.0
    ctx.save()
    ctx.translate(k, k)
    ctx.rotate(math.pi / 4)
    rounded_rect(ctx, -6, -6, 12, 12, 2)
    ctx.restore()
    ctx.set_source(linear(k - 6, k - 6, k + 6, k + 6, [(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    ctx.fill()
    circle(ctx, k, k, 2.6)
    ctx.set_source_rgba(*rgb(LACQUER_DARK))
    ctx.fill()
    # A thin inner line joining the knot to the bands.
    ctx.move_to(BAND + 0.8, CORNER)
    ctx.line_to(BAND + 0.8, BAND + 0.8)
    ctx.line_to(CORNER, BAND + 0.8)
    ctx.set_source_rgba(*rgb(GOLD, 0.6))
    ctx.set_line_width(1.0)
    ctx.stroke()
    return to_image(surface)


def black_texture():
    """general/blackTexture: the opaque dark panel and cover, 18 x 18."""
    surface, ctx = canvas(18, 18)
    ctx.set_source_rgba(*rgb(PANEL))
    ctx.paint()
    return to_image(surface)


def debug_outline():
    """The stand-alone BlackTexture: a dark two-unit outline, transparent
    inside, with a light inner line so it shows on dark art too."""
    surface, ctx = canvas(18, 18)
    ctx.rectangle(1, 1, 16, 16)
    ctx.set_source_rgba(*rgb(0x000000))
    ctx.set_line_width(2.0)
    ctx.stroke()
    ctx.rectangle(2.5, 2.5, 13, 13)
    ctx.set_source_rgba(*rgb(0xFFFFFF, 0.8))
    ctx.set_line_width(1.0)
    ctx.stroke()
    return to_image(surface)


def ribbon():
    w, h = 480, 86
    surface, ctx = canvas(w, h)
    top, bottom = 8.0, 70.0
    # Tails behind the band.
    for side in (-1, 1):
        ctx.save()
        if side > 0:
            ctx.translate(w, 0)
            ctx.scale(-1, 1)
        ctx.move_to(4, top + 14)
        ctx.line_to(66, top + 14)
        ctx.line_to(66, bottom + 12)
        ctx.line_to(4, bottom + 12)
        ctx.line_to(22, (top + 14 + bottom + 12) / 2)
        ctx.close_path()
        ctx.set_source(linear(0, top, 0, bottom + 12, [(0, 0x8A231E), (1, 0x561210)]))
        ctx.fill()
        ctx.move_to(48, bottom)
        ctx.line_to(66, bottom + 12)
        ctx.line_to(66, bottom)
        ctx.close_path()
        ctx.set_source_rgba(*rgb(0x360A08))
        ctx.fill()
        ctx.restore()
    # Band.
    ctx.rectangle(48, top, w - 96, bottom - top)
    ctx.set_source(linear(0, top, 0, bottom, [(0, 0xC5443A), (0.5, 0xA22C26), (1, 0x7A1C18)]))
    ctx.fill()
    for y in (top + 4.5, bottom - 4.5):
        ctx.move_to(48, y)
        ctx.line_to(w - 48, y)
    ctx.set_source_rgba(*rgb(GOLD))
    ctx.set_line_width(2.0)
    ctx.stroke()
    ctx.rectangle(48, top, w - 96, (bottom - top) * 0.45)
    ctx.set_source(linear(0, top, 0, top + 30, [(0, 0xFFFFFF, 0.18), (1, 0xFFFFFF, 0.0)]))
    ctx.fill()
    return shadowed(to_image(surface), 0, 3, 2.5, 0x140604, 0.5)


def dark_panel(ctx, w, h, radius, rim_alpha):
    """The translucent dark panel with a thin gold rim that plaques and
    switches sit on, inset 1.5 units from the w x h box."""
    rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, radius)
    ctx.set_source_rgba(*rgb(0x120A06, 0.55))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(GOLD, rim_alpha))
    ctx.set_line_width(1.5)
    ctx.stroke()


def plaque():
    w, h = 60, 48
    surface, ctx = canvas(w, h)
    dark_panel(ctx, w, h, 14, 0.7)
    return to_image(surface)


def timer_panel():
    w, h = 176, 52
    surface, ctx = canvas(w, h)
    rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, 16)
    ctx.set_source_rgba(*rgb(0x120A06, 0.6))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(GOLD, 0.75))
    ctx.set_line_width(1.5)
    ctx.stroke()
    draw_icon(ctx, "clock", 26, h / 2.0, 30, TEXT_GOLD, shadow=0.4)
    return to_image(surface)


def divider():
    w, h = 320, 16
    surface, ctx = canvas(w, h)
    cy = h / 2.0
    ctx.move_to(6, cy)
    ctx.line_to(w - 6, cy)
    ctx.set_source(linear(0, 0, w, 0, [(0, GOLD, 0.0), (0.3, GOLD, 1.0), (0.7, GOLD, 1.0),
                                       (1, GOLD, 0.0)]))
    ctx.set_line_width(1.5)
    ctx.stroke()
    _diamond(ctx, w / 2.0, cy, 6.5, GOLD)
    _diamond(ctx, w / 2.0, cy, 3.0, LACQUER_DARK)
    for dx in (-18, 18):
        _diamond(ctx, w / 2.0 + dx, cy, 3.0, GOLD)
    return to_image(surface)


def panel_glow():
    w, h = 512, 320
    surface, ctx = canvas(w, h)
    ctx.save()
    ctx.scale(1.0, h / float(w))
    circle(ctx, w / 2.0, w / 2.0, w / 2.0)
    ctx.set_source(radial(w / 2.0, w / 2.0, 0, w / 2.0,
                          [(0, 0xE8A04A, 0.22), (0.55, 0xC0703A, 0.09), (1, 0x8A3A20, 0.0)]))
    ctx.fill()
    ctx.restore()
    return to_image(surface)


def new_record():
    w, h = 220, 84
    surface, ctx = canvas(w, h)
    # Rosette behind the left end.
    cx, cy = 44.0, h / 2.0
    star_path(ctx, cx, cy, 38, 31, points=16, rotation=0)
    ctx.set_source(linear(0, cy - 38, 0, cy + 38, [(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    ctx.fill()
    # Banner.
    rounded_rect(ctx, 40, cy - 22, w - 46, 44, 12)
    ctx.set_source(linear(0, cy - 22, 0, cy + 22, [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]))
    ctx.fill()
    rounded_rect(ctx, 43, cy - 19, w - 52, 38, 10)
    ctx.set_source(linear(0, cy - 19, 0, cy + 19, [(0, 0xC5443A), (1, 0x7A1C18)]))
    ctx.fill()
    circle(ctx, cx, cy, 28)
    ctx.set_source(radial(cx, cy - 8, 3, 30, [(0, 0xC5443A), (1, 0x7A1C18)]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(GOLD_LIGHT))
    ctx.set_line_width(2.0)
    ctx.stroke()
    star_path(ctx, cx, cy + 1, 17, 8, roundness=0.2)
    ctx.set_source(linear(0, cy - 17, 0, cy + 17, [(0, 0xFFF1A8), (1, 0xE0A020)]))
    ctx.fill()
    text_path(ctx, "New record!", 136, cy, LATIN_BOLD, 19)
    ctx.set_source_rgba(*rgb(0xFFF1C8))
    ctx.fill()
    return shadowed(to_image(surface), 0, 3, 2.0, 0x140604, 0.5)


def mode_icon(icon):
    """72 x 72 mode mark on an ivory medallion (help pages, headers)."""
    s = 72
    surface, ctx = canvas(s, s)
    c = s / 2.0
    gold_ring(ctx, c, c - 1, 33, 3.0)
    circle(ctx, c, c - 1, 29)
    ctx.set_source(radial(c, c - 9, 4, 32, [(0, 0xFFF8E6), (1, 0xEAD9B4)]))
    ctx.fill()
    draw_icon(ctx, icon, c, c - 1, 40, LACQUER, shadow=0.2)
    return shadowed(to_image(surface), 0, 2, 1.5, 0x140604, 0.5)


def deal_switch(on):
    """360 x 64 switch of the mode screen's winnable-deals setting, its track
    jade with the knob right when on; returns (up, down) images."""
    w, h = 360, 64
    surface, ctx = canvas(w, h)
    dark_panel(ctx, w, h - 4, 20, 0.75)
    # The track, its gold rim and the knob.
    tx, ty, tw, th = 18.0, 15.0, 66.0, 28.0
    cy = ty + th / 2.0
    rounded_rect(ctx, tx, ty, tw, th, th / 2.0)
    ctx.set_source(linear(0, ty, 0, ty + th, [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]))
    ctx.fill()
    light, mid, dark = FILLS["jade" if on else "deep"]
    rounded_rect(ctx, tx + 2.5, ty + 2.5, tw - 5, th - 5, th / 2.0 - 2.5)
    ctx.set_source(linear(0, ty, 0, ty + th, [(0, dark), (0.6, mid), (1, light)]))
    ctx.fill()
    knob = tx + tw - th / 2.0 if on else tx + th / 2.0
    gold_ring(ctx, knob, cy, th / 2.0 + 1.5, 2.5)
    circle(ctx, knob, cy, th / 2.0 - 2.0)
    ctx.set_source(radial(knob, cy - 4, 2, th / 2.0, [(0, 0xFFF8E6), (1, 0xEAD9B4)]))
    ctx.fill()
    # Name and caption.
    x = 104.0
    text_path(ctx, "Winnable deals", x, 22, LATIN_BOLD, 22, align="left", ink=False)
    ctx.set_source(linear(0, 10, 0, 34, [(0, 0xFFF6D8), (1, TEXT_GOLD)]))
    ctx.fill()
    text_path(ctx, "Every board can be cleared" if on else "Boards dealt at random", x, 44, LATIN_BOLD, 15,
              bold=False, align="left", ink=False)
    ctx.set_source_rgba(*rgb(0xFBE6C0, 0.85))
    ctx.fill()
    image = to_image(surface)
    return shadowed(image, 0, 3, 2.5, 0x1A0804, 0.55), _pressed(image, 3)
