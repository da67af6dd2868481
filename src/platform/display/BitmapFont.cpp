#include "platform/display/BitmapFont.h"

#include <cmath>
#include <stdexcept>

namespace platform {

BitmapFont::BitmapFont(std::string name, double size, double lineHeight, double baseline)
    : _name(std::move(name)), _size(size), _lineHeight(lineHeight), _baseline(baseline) {
    if (!(_size > 0)) throw std::invalid_argument("A bitmap font's size must be positive");
}

BitmapFont::BitmapFont(std::shared_ptr<const Texture> texture, const XmlElement& descriptor)
    : _size(1), _lineHeight(0), _baseline(0) {
    if (!texture) throw std::invalid_argument("A bitmap font needs a texture");
    XmlElement info = descriptor.child("info"), common = descriptor.child("common");
    if (!info || !common) throw std::invalid_argument("A bitmap font descriptor needs <info> and <common>");
    double s = texture->scale();
    _name = info.attribute("face");
    // Negative when the tool matched glyph heights instead of cell heights.
    _size = std::abs(info.numberAttribute("size")) / s;
    if (!(_size > 0)) throw std::invalid_argument("A bitmap font's size must be positive");
    _lineHeight = common.numberAttribute("lineHeight") / s;
    _baseline = common.numberAttribute("base") / s;

    for (const XmlElement& c : descriptor.child("chars").children("char")) {
        if (c.numberAttribute("page") != 0) throw std::invalid_argument("Bitmap fonts of more than one page are not supported");
        BitmapChar glyph;
        glyph.id = static_cast<int>(c.numberAttribute("id"));
        Rectangle region{c.numberAttribute("x") / s, c.numberAttribute("y") / s, c.numberAttribute("width") / s,
                         c.numberAttribute("height") / s};
        glyph.xOffset = c.numberAttribute("xoffset") / s;
        glyph.yOffset = c.numberAttribute("yoffset") / s;
        glyph.xAdvance = c.numberAttribute("xadvance") / s;
        glyph.width = region.width;
        glyph.height = region.height;
        if (region.width > 0 && region.height > 0) {
            try {
                glyph.texture = Texture::fromTexture(texture, region);
            } catch (const std::invalid_argument&) {
                throw std::invalid_argument("Bitmap font glyph " + std::to_string(glyph.id) + " lies outside its page");
            }
        }
        addChar(std::move(glyph));
    }
    for (const XmlElement& k : descriptor.child("kernings").children("kerning")) {
        addKerning(static_cast<int>(k.numberAttribute("first")), static_cast<int>(k.numberAttribute("second")),
                   k.numberAttribute("amount") / s);
    }
}

void BitmapFont::addChar(BitmapChar glyph) {
    int id = glyph.id;
    _chars[id] = std::move(glyph);
}

void BitmapFont::addKerning(int first, int second, double amount) {
    auto it = _chars.find(first);
    if (it != _chars.end()) it->second.kerning[second] = amount;
}

const BitmapChar* BitmapFont::getChar(int id) const {
    auto it = _chars.find(id);
    return it == _chars.end() ? nullptr : &it->second;
}

}  // namespace platform
