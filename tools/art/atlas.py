"""Packing images into one page; the page's region list (an XML document:
a <TextureAtlas imagePath="..."> root holding one
<SubTexture name x y width height> element per packed image, in page
pixels); the contact sheet."""

from xml.sax.saxutils import quoteattr

from PIL import Image, ImageDraw, ImageFont


class PackError(Exception):
    pass


def skyline_pack(sizes, width, height):
    """Places rectangles (w, h) in a width x height page, bottom-left
    skyline rule, tallest first; returns one (x, y) per size, in input order.
    Deterministic: ties are broken by input order."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    skyline = [(0, 0, width)]  # segments (x, y, length)
    places = [None] * len(sizes)
    for i in order:
        w, h = sizes[i]
        best = None
        for start in range(len(skyline)):
            x = skyline[start][0]
            if x + w > width:
                break
            # The rectangle rests on the highest segment it spans.
            y, span, k = 0, 0, start
            while span < w:
                if k >= len(skyline):
                    y = None
                    break
                y = max(y, skyline[k][1])
                span += skyline[k][2]
                k += 1
            if y is None or y + h > height:
                continue
            score = (y + h, x)
            if best is None or score < best[0]:
                best = (score, start, x, y)
        if best is None:
            raise PackError("does not fit: %d x %d in %d x %d" % (w, h, width, height))
        _, start, x, y = best
        places[i] = (x, y)
        # Raise the skyline under the new rectangle.
        new = []
        for sx, sy, sl in skyline:
            end = sx + sl
            if end <= x or sx >= x + w:
                new.append((sx, sy, sl))
                continue
            if sx < x:
                new.append((sx, sy, x - sx))
            if end > x + w:
                new.append((x + w, sy, end - (x + w)))
        new.append((x, y + h, w))
        new.sort()
        merged = []
        for seg in new:
            if merged and merged[-1][1] == seg[1] and merged[-1][0] + merged[-1][2] == seg[0]:
                merged[-1] = (merged[-1][0], seg[1], merged[-1][2] + seg[2])
            else:
                merged.append(seg)
        skyline = merged
    return places


def _extruded(image, border):
    """image with its edge pixels repeated `border` times outwards, so that
    filtering at a region's edge samples the region's own colours."""
    w, h = image.size
    out = Image.new("RGBA", (w + 2 * border, h + 2 * border), (0, 0, 0, 0))
    out.paste(image, (border, border))
    for k in range(border):
        out.paste(image.crop((0, 0, w, 1)), (border, k))
        out.paste(image.crop((0, h - 1, w, h)), (border, border + h + k))
    for k in range(border):
        out.paste(out.crop((border, 0, border + 1, h + 2 * border)), (k, 0))
        out.paste(out.crop((border + w - 1, 0, border + w, h + 2 * border)), (border + w + k, 0))
    return out


def build(regions, width=2048, heights=(1024, 2048), border=1, gap=1, trim=False, first=None, alone=None):
    """regions: ordered list of (name, image). Returns (page image, [(name,
    x, y, w, h)], split, band) on the smallest page height that holds
    everything; trim cuts the page down to the rows in use (a multiple of 4).
    first(name) picks the regions packed into the page's top rows, above all
    the others: split is the first row below them (a multiple of 4; 0
    without first), so that the page can be cut there into the pictures of a
    first screen and of the rest. alone(name) picks those of them packed
    into the rows above the first screen's others, sharing them with no
    other region: band is the first row below them (0 without alone)."""
    pad = border + gap
    sizes = [(im.width + 2 * pad, im.height + 2 * pad) for _, im in regions]
    # 0: alone, 1: the first screen's others, 2: the rest; packed in turn, each below the one before.
    group = [0 if alone and alone(name) else 1 if first and first(name) else 2 for name, _ in regions]
    groups = [[i for i, g in enumerate(group) if g == k] for k in range(3)]
    for height in heights:
        try:
            places = [None] * len(regions)
            cuts = [0]
            for group in groups:
                for i, (x, y) in zip(group, skyline_pack([sizes[i] for i in group], width, height - cuts[-1])):
                    places[i] = (x, y + cuts[-1])
                cuts.append(max([(places[i][1] + sizes[i][1] + 3) // 4 * 4 for i in group], default=cuts[-1]))
            band, split = cuts[1], cuts[2]
            break
        except PackError:
            continue
    else:
        raise PackError("the atlas does not fit in %d x %d" % (width, heights[-1]))
    if trim:
        used = max(y + h for (_, h), (_, y) in zip(sizes, places))
        height = min(height, (used + 3) // 4 * 4)
    page = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    table = []
    for (name, image), (x, y) in zip(regions, places):
        page.paste(_extruded(image, border), (x + gap, y + gap))
        table.append((name, x + pad, y + pad, image.width, image.height))
    return page, table, split, band


def build_scaled(regions, table, size, split, band, factor, border):
    """The page build() made for `table` on a page of `size` (cut at
    `split` and `band`), again from regions drawn `factor` times as large: each at
    `factor` times its place, on a page `factor` times the size, so that a
    region lies at the same share of both pages and a renderer may draw
    from either page with the same texture coordinates. Returns (page
    image, table, split, band) as build() does."""
    width, height = size
    page = Image.new("RGBA", (width * factor, height * factor), (0, 0, 0, 0))
    out = []
    for (name, image), (known, x, y, w, h) in zip(regions, table):
        if name != known or image.size != (w * factor, h * factor):
            raise PackError("%s is not %d times %s" % (name, factor, known))
        page.paste(_extruded(image, border), (x * factor - border, y * factor - border))
        out.append((name, x * factor, y * factor, image.width, image.height))
    return page, out, split * factor, band * factor


def region_list(image_path, table):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<TextureAtlas imagePath=%s>" % quoteattr(image_path)]
    for name, x, y, w, h in table:
        lines.append('    <SubTexture name=%s x="%d" y="%d" width="%d" height="%d"/>'
                     % (quoteattr(name), x, y, w, h))
    lines.append("</TextureAtlas>")
    return "\n".join(lines) + "\n"


def contact_sheet(regions, label_font, underlay=None, columns=8, cell=(240, 200),
                  background=(58, 30, 20)):
    """Every region scaled into a labelled cell, for review. underlay(name)
    may give an image to show beneath a region (the tile body under a face)."""
    rows = (len(regions) + columns - 1) // columns
    cw, ch = cell
    sheet = Image.new("RGBA", (columns * cw, rows * ch), background + (255,))
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(label_font, 11)
    for i, (name, image) in enumerate(regions):
        x, y = (i % columns) * cw, (i // columns) * ch
        below = underlay(name) if underlay else None
        if below is not None:
            image = Image.alpha_composite(below, image)
        draw.rectangle((x + 2, y + 2, x + cw - 3, y + ch - 3), outline=(110, 70, 45, 255))
        box_w, box_h = cw - 16, ch - 46
        scale = min(1.0, box_w / image.width, box_h / image.height)
        if image.width < box_w / 2 and image.height < box_h / 2:
            scale = min(2.0, box_w / image.width, box_h / image.height)
        shown = image.resize((max(1, int(image.width * scale)), max(1, int(image.height * scale))),
                             Image.LANCZOS)
        sheet.alpha_composite(shown, (x + (cw - shown.width) // 2, y + 8 + (box_h - shown.height) // 2))
        short = name.replace("game/screens/", "").replace("game/", "")
        draw.text((x + 8, y + ch - 34), short[-38:], font=font, fill=(246, 226, 190, 255))
        draw.text((x + 8, y + ch - 19), "%d x %d" % image.size, font=font, fill=(200, 170, 130, 255))
    return sheet
