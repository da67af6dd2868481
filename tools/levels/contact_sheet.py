"""Draws layouts as the game stacks them (each layer 4 units left and 5 up,
tiles 58 x 72 on a 54 x 67 step), layers shaded from dark to light, in a grid
of numbered thumbnails. Needs Debian's python3-cairo (run with /usr/bin/python3).
"""

import cairo

TILE_W, TILE_H = 58.0, 72.0
STEP_X, STEP_Y = 27.0, 33.5
LIFT_X, LIFT_Y = 4.0, 5.0

# Layer colours, bottom first: a warm ramp so height reads at a glance.
SHADES = [(0.55, 0.36, 0.22), (0.72, 0.50, 0.28), (0.86, 0.66, 0.35), (0.95, 0.80, 0.48),
          (0.98, 0.90, 0.65), (1.0, 0.96, 0.82), (1.0, 1.0, 0.95), (0.9, 1.0, 1.0)]


def draw_layout(ctx, layout, x, y, w, h):
    rows, cols = layout.box()
    width = cols * STEP_X + TILE_W - 2 * STEP_X + LIFT_X * len(layout.layers)
    height = rows * STEP_Y + TILE_H - 2 * STEP_Y + LIFT_Y * len(layout.layers)
    scale = min(w / width, h / height)
    ox = x + (w - width * scale) / 2 + LIFT_X * len(layout.layers) * scale
    oy = y + (h - height * scale) / 2 + LIFT_Y * len(layout.layers) * scale
    for l, layer in enumerate(layout.layers):
        shade = SHADES[min(l, len(SHADES) - 1)]
        for r, c in sorted(layer):
            tx = ox + (c * STEP_X - l * LIFT_X) * scale
            ty = oy + (r * STEP_Y - l * LIFT_Y) * scale
            ctx.rectangle(tx, ty, TILE_W * scale, TILE_H * scale)
            ctx.set_source_rgb(*shade)
            ctx.fill_preserve()
            ctx.set_source_rgb(0.15, 0.1, 0.05)
            ctx.set_line_width(max(0.6, scale * 2.5))
            ctx.stroke()


def render(path, entries, columns=10, cell_w=300, cell_h=230):
    """entries: (caption, layout) pairs, drawn left to right, top to bottom."""
    rows = (len(entries) + columns - 1) // columns
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, columns * cell_w, rows * cell_h)
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(0.16, 0.32, 0.26)
    ctx.paint()
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(15)
    for i, (caption, layout) in enumerate(entries):
        x, y = (i % columns) * cell_w, (i // columns) * cell_h
        draw_layout(ctx, layout, x + 8, y + 24, cell_w - 16, cell_h - 32)
        ctx.set_source_rgb(1, 1, 1)
        ctx.move_to(x + 8, y + 17)
        ctx.show_text(caption)
    surface.write_to_png(path)
