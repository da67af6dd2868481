"""The bitmap font "StickRice": AngelCode BMFont XML and one 512 x 384 page.

Glyphs are white with a one-unit dark edge, so that a text field's colour
tints them and they still read on light art. The header values are fixed by
the game (face, size 80, lineHeight 74, base 60); the pixel size of the
rendered glyphs is chosen so that every glyph of codes 32-126 sits inside the
74-unit line around that baseline and the page holds all of them.
"""

from xml.sax.saxutils import quoteattr

from PIL import Image, ImageDraw, ImageFont

from atlas import skyline_pack

FACE = "StickRice"
SIZE = 80
LINE_HEIGHT = 74
BASE = 60
PAGE_W, PAGE_H = 512, 384
PAGE_FILE = "StickRice.png"
FIRST, LAST = 32, 126
SOURCE = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
PIXEL_SIZE = 58
EDGE = 1
EDGE_COLOUR = (42, 16, 8, 235)
GAP = 2


def build():
    font = ImageFont.truetype(SOURCE, PIXEL_SIZE)
    glyphs = []
    for code in range(FIRST, LAST + 1):
        ch = chr(code)
        advance = int(round(font.getlength(ch)))
        if ch == " ":
            # Nothing to draw; a one-unit empty cell keeps simple readers happy.
            glyphs.append(dict(id=code, image=Image.new("RGBA", (1, 1), (0, 0, 0, 0)),
                               xoffset=0, yoffset=0, xadvance=advance))
            continue
        x0, y0, x1, y1 = font.getbbox(ch, anchor="ls", stroke_width=EDGE)
        image = Image.new("RGBA", (x1 - x0, y1 - y0), (0, 0, 0, 0))
        ImageDraw.Draw(image).text((-x0, -y0), ch, font=font, anchor="ls",
                                   fill=(255, 255, 255, 255), stroke_width=EDGE,
                                   stroke_fill=EDGE_COLOUR)
        yoffset = BASE + y0
        if yoffset < 0 or BASE + y1 - EDGE > LINE_HEIGHT:
            raise ValueError("glyph %r leaves the line" % ch)
        glyphs.append(dict(id=code, image=image, xoffset=x0, yoffset=yoffset, xadvance=advance))
    places = skyline_pack([(g["image"].width + GAP, g["image"].height + GAP) for g in glyphs],
                          PAGE_W, PAGE_H)
    page = Image.new("RGBA", (PAGE_W, PAGE_H), (0, 0, 0, 0))
    for g, (x, y) in zip(glyphs, places):
        page.paste(g["image"], (x, y))
        g["x"], g["y"] = x, y
    return page, descriptor(glyphs)


def descriptor(glyphs):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<font>",
             '  <info face=%s size="%d" bold="1" italic="0" charset="" unicode="1" stretchH="100"'
             ' smooth="1" aa="1" padding="0,0,0,0" spacing="%d,%d" outline="%d"/>'
             % (quoteattr(FACE), SIZE, GAP, GAP, EDGE),
             '  <common lineHeight="%d" base="%d" scaleW="%d" scaleH="%d" pages="1" packed="0"/>'
             % (LINE_HEIGHT, BASE, PAGE_W, PAGE_H),
             "  <pages>",
             '    <page id="0" file=%s/>' % quoteattr(PAGE_FILE),
             "  </pages>",
             '  <chars count="%d">' % len(glyphs)]
    for g in glyphs:
        lines.append('    <char id="%d" x="%d" y="%d" width="%d" height="%d" xoffset="%d"'
                     ' yoffset="%d" xadvance="%d" page="0" chnl="15"/>'
                     % (g["id"], g["x"], g["y"], g["image"].width, g["image"].height,
                        g["xoffset"], g["yoffset"], g["xadvance"]))
    lines.append("  </chars>")
    lines.append("</font>")
    return "\n".join(lines) + "\n"
