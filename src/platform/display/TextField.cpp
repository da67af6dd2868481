/*
 * Draws text in a box from a cached layout. Setters that move glyphs go through changed(), which
 * drops the layout; those that only alter the look just ask for a redraw. layout() rebuilds the
 * glyph positions on demand, for render() as well as for the measuring getters, so several changes
 * in a row cost one rebuild.
 */
#include "platform/display/TextField.h"

#include <algorithm>

#include "platform/display/FontRegistry.h"
#include "platform/display/Painter.h"

namespace platform {

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize, Color color,
                     bool bold)
    : SizedDisplayObject(width, height),
      _text(std::move(text)),
      _fontName(std::move(fontName)),
      _fontSize(fontSize),
      _color(color),
      _bold(bold) {}

// Also called by sizeChanged(), because wrapping and alignment depend on the box.
void TextField::changed() {
    _layoutValid = false;
    setRequiresRedraw();
}

void TextField::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    changed();
}

void TextField::setFontName(std::string name) {
    if (name == _fontName) return;
    _fontName = std::move(name);
    changed();
}

void TextField::setFontSize(double size) {
    if (size == _fontSize) return;
    _fontSize = size;
    changed();
}

void TextField::setColor(Color color) {
    if (color == _color) return;
    _color = color;
    setRequiresRedraw();
}

void TextField::setBold(bool bold) {
    if (bold == _bold) return;
    _bold = bold;
    // Bold is a second pass in render() and does not enter the layout, so textBounds() stays the
    // same.
    setRequiresRedraw();
}

void TextField::setBorder(bool border) {
    if (border == _border) return;
    _border = border;
    setRequiresRedraw();
}

void TextField::setAutoScale(bool autoScale) {
    if (autoScale == _autoScale) return;
    _autoScale = autoScale;
    changed();
}

void TextField::setHAlign(HAlign align) {
    if (align == _hAlign) return;
    _hAlign = align;
    changed();
}

void TextField::setVAlign(VAlign align) {
    if (align == _vAlign) return;
    _vAlign = align;
    changed();
}

std::shared_ptr<const BitmapFont> TextField::font() const {
    auto registered = FontRegistry::instance().getFont(_fontName);
    return registered ? registered : BitmapFont::builtIn();
}

const TextLayoutResult& TextField::layout() const {
    std::uint64_t generation = FontRegistry::instance().generation();
    // A changed registry generation means the name may now lead to another font, so the layout is
    // rebuilt even though no setter ran.
    if (!_layoutValid || generation != _fontGeneration) {
        // Kept in the field because the placed glyphs point into the font, which must live as long
        // as the layout.
        _font = font();
        _fontGeneration = generation;
        _layout = TextLayout::arrange(*_font, _text, _w, _h, _fontSize, _hAlign, _vAlign, _autoScale);
        _layoutValid = true;
    }
    return _layout;
}

Rectangle TextField::textBounds() const { return layout().bounds; }
double TextField::renderedFontSize() const { return layout().fontSize; }

void TextField::render(Painter& painter) const {
    const TextLayoutResult& l = layout();
    // The second pass of bold moves by a 25th of the size, at least a hair.
    double boldShift = std::max(0.5, l.fontSize / 25);
    // The first pass draws in place, the second to the right: 0.96 at size 24, and 0.5 at size 10,
    // where a 25th would be 0.4.
    for (int pass = 0; pass < (_bold ? 2 : 1); ++pass) {
        double dx = pass * boldShift;
        for (const PlacedGlyph& p : l.glyphs) {
            const BitmapChar& g = *p.glyph;
            painter.drawTexture(*g.texture, {p.x + dx, p.y, g.width * l.scale, g.height * l.scale}, _color);
        }
    }
    if (_border) {
        // The side strips start at 1 and are 2 shorter than the box, so the corners are not
        // painted twice, which would show in a translucent colour.
        painter.fillRectangle({0, 0, _w, 1}, _color);
        painter.fillRectangle({0, _h - 1, _w, 1}, _color);
        painter.fillRectangle({0, 1, 1, _h - 2}, _color);
        painter.fillRectangle({_w - 1, 1, 1, _h - 2}, _color);
    }
}

}  // namespace platform
