"""Drawing helpers shared by the art modules: cairo surfaces, shapes, text,
soft shadows, and the conversions between cairo and Pillow images.

Everything here is deterministic: no clocks, no unseeded randomness.
"""

import math

import cairo
from PIL import Image, ImageFilter

LATIN_BOLD = "Comfortaa"
LATIN_SHARP = "DejaVu Sans"  # the corner indices: clearest at 11 px
CJK = "Noto Serif CJK JP"

# Pixels per design unit of what is being drawn: 1 for the art of ordinary
# screens, 2 for the high-density atlas. Sizes and positions in the art
# modules are in units; only this module turns them into pixels, so the 2x
# art is the same drawing rendered at twice the size, not an enlargement.
SCALE = 1


def set_scale(scale):
    global SCALE
    SCALE = scale


def px(units):
    """A length in units as whole pixels at the scale being drawn."""
    return int(round(units * SCALE))


def dimensions(image):
    """An image's (width, height) in units."""
    return image.width / SCALE, image.height / SCALE


def rgb(value, alpha=1.0):
    """0xRRGGBB to a cairo colour tuple."""
    return ((value >> 16) & 255) / 255.0, ((value >> 8) & 255) / 255.0, (value & 255) / 255.0, alpha


def mix(a, b, t):
    """Blend two 0xRRGGBB colours; t = 0 gives a."""
    out = 0
    for shift in (16, 8, 0):
        ca, cb = (a >> shift) & 255, (b >> shift) & 255
        out |= int(round(ca + (cb - ca) * t)) << shift
    return out


def _scaled(surface):
    # Cairo then takes every coordinate, and every surface painted from, in
    # units.
    if SCALE != 1:
        surface.set_device_scale(SCALE, SCALE)
    return surface


def canvas(width, height):
    """A transparent surface of width x height units, and its context."""
    surface = _scaled(cairo.ImageSurface(cairo.FORMAT_ARGB32, px(width), px(height)))
    ctx = cairo.Context(surface)
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    return surface, ctx


def to_image(surface):
    surface.flush()
    w, h = surface.get_width(), surface.get_height()
    return Image.frombuffer("RGBA", (w, h), bytes(surface.get_data()), "raw", "BGRa",
                            surface.get_stride(), 1).copy()


def from_image(image):
    """A cairo surface holding a copy of a Pillow RGBA image."""
    image = image.convert("RGBA")
    w, h = image.size
    data = bytearray(image.tobytes("raw", "BGRa"))
    return _scaled(cairo.ImageSurface.create_for_data(data, cairo.FORMAT_ARGB32, w, h, w * 4))


def paint_image(ctx, image, x=0, y=0, alpha=1.0):
    ctx.save()
    ctx.set_source_surface(from_image(image), x, y)
    ctx.paint_with_alpha(alpha)
    ctx.restore()


def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2.0, h / 2.0)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.close_path()


def star_path(ctx, cx, cy, outer, inner, points=5, rotation=-math.pi / 2, roundness=0.0):
    """A star; roundness > 0 softens the tips with curves."""
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = rotation + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    if roundness <= 0:
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.close_path()
        return
    n = len(pts)
    # Start half-way along the first edge, then round each corner.
    def lerp(p, q, t):
        return p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t
    ctx.move_to(*lerp(pts[0], pts[1], 0.5))
    for i in range(1, n + 1):
        p, c, q = pts[i - 1], pts[i % n], pts[(i + 1) % n]
        t = roundness if i % 2 == 0 else roundness * 0.5
        a = lerp(c, p, t)
        b = lerp(c, q, t)
        ctx.line_to(*a)
        ctx.curve_to(c[0], c[1], c[0], c[1], *b)
    ctx.close_path()


def linear(x0, y0, x1, y1, stops):
    """stops: list of (offset, 0xRRGGBB) or (offset, 0xRRGGBB, alpha)."""
    g = cairo.LinearGradient(x0, y0, x1, y1)
    for stop in stops:
        g.add_color_stop_rgba(stop[0], *rgb(stop[1], stop[2] if len(stop) > 2 else 1.0))
    return g


def radial(cx, cy, r0, r1, stops, fx=None, fy=None):
    g = cairo.RadialGradient(cx if fx is None else fx, cy if fy is None else fy, r0, cx, cy, r1)
    for stop in stops:
        g.add_color_stop_rgba(stop[0], *rgb(stop[1], stop[2] if len(stop) > 2 else 1.0))
    return g


def font(ctx, family, size, bold=True):
    ctx.select_font_face(family, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    options = cairo.FontOptions()
    options.set_antialias(cairo.ANTIALIAS_GRAY)
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    ctx.set_font_options(options)


def text_path(ctx, text, cx, cy, family, size, bold=True, align="center", ink=True):
    """Adds the outline of text to the path, its ink box centred on (cx, cy)
    (align "left" puts the box's left edge at cx). ink=False centres the
    baseline box instead, so that strings of different letters line up."""
    font(ctx, family, size, bold)
    xb, yb, w, h, xa, _ = ctx.text_extents(text)
    if not ink:
        ascent, descent = ctx.font_extents()[:2]
        yb, h = -ascent * 0.8, ascent * 0.8
        xb, w = 0, xa
    x = cx - xb - (w / 2.0 if align == "center" else 0.0)
    y = cy - yb - h / 2.0
    ctx.move_to(x, y)
    ctx.text_path(text)
    return w, h


def shadowed(image, dx=0, dy=2, blur=2.0, colour=0x000000, opacity=0.45, grow=0):
    """image with a soft shadow of its own shape beneath it, same size; the
    offset, blur and growth are in units."""
    alpha = image.getchannel("A")
    if grow:
        alpha = alpha.filter(ImageFilter.MaxFilter(px(grow) * 2 + 1))
    shadow_alpha = Image.new("L", image.size, 0)
    shadow_alpha.paste(alpha, (px(dx), px(dy)))
    if blur > 0:
        shadow_alpha = shadow_alpha.filter(ImageFilter.GaussianBlur(blur * SCALE))
    shadow_alpha = shadow_alpha.point(lambda v: int(v * opacity))
    r, g, b = (colour >> 16) & 255, (colour >> 8) & 255, colour & 255
    shadow = Image.new("RGBA", image.size, (r, g, b, 0))
    shadow.putalpha(shadow_alpha)
    return Image.alpha_composite(shadow, image)


def darken(image, factor):
    """Scales the colour channels, keeps the alpha."""
    r, g, b, a = image.split()
    r, g, b = (c.point(lambda v: int(v * factor)) for c in (r, g, b))
    return Image.merge("RGBA", (r, g, b, a))
