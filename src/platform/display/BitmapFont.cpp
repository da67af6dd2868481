/*
 * Turns a descriptor into glyphs looked up by character code, each with its region of the page
 * texture, its offsets and its kerning. The descriptor constructor reads the header first, then
 * the characters and last the kerning pairs, through the same addChar and addKerning that code
 * building a font by hand calls. Codes and metrics pass through two helpers that refuse bad
 * values, and metrics come out divided by the texture's scale.
 */
#include "platform/display/BitmapFont.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

namespace {

// A character code of the descriptor: a whole number that Unicode has room for.
int codeAttribute(const XmlElement& element, std::string_view name) {
    const double code = element.numberAttribute(name);
    // Written as a negated test so that NaN, which fails every comparison, is refused too. It must
    // come before the cast, since converting NaN or a number too large for int is undefined.
    if (!(code >= 0 && code <= 0x10FFFF && code == std::floor(code))) {
        throw std::invalid_argument("Bitmap font " + element.tag() + " " + std::string(name) +
                                    " is not a character code: " + element.attribute(name));
    }
    return static_cast<int>(code);
}

// Every metric ends up in vertex positions; NaN or infinity would spread there.
double metricAttribute(const XmlElement& element, std::string_view name, double scale) {
    // A width of 40 pixels on a page of scale 2 becomes 20 units.
    const double value = element.numberAttribute(name) / scale;
    if (!std::isfinite(value)) {
        throw std::invalid_argument("Bitmap font " + element.tag() + " " + std::string(name) +
                                    " is not a finite number: " + element.attribute(name));
    }
    return value;
}

}  // namespace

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
    _size = std::abs(metricAttribute(info, "size", s));
    if (!(_size > 0 && _size <= MAX_SIZE)) {
        throw std::invalid_argument("A bitmap font's size must be positive and at most " +
                                    std::to_string(int(MAX_SIZE)));
    }
    _lineHeight = metricAttribute(common, "lineHeight", s);
    _baseline = metricAttribute(common, "base", s);

    for (const XmlElement& c : descriptor.child("chars").children("char")) {
        if (c.numberAttribute("page") != 0) throw std::invalid_argument("Bitmap fonts of more than one page are not supported");
        BitmapChar glyph;
        glyph.id = codeAttribute(c, "id");
        Rectangle region{metricAttribute(c, "x", s), metricAttribute(c, "y", s), metricAttribute(c, "width", s),
                         metricAttribute(c, "height", s)};
        glyph.xOffset = metricAttribute(c, "xoffset", s);
        glyph.yOffset = metricAttribute(c, "yoffset", s);
        glyph.xAdvance = metricAttribute(c, "xadvance", s);
        glyph.width = region.width;
        glyph.height = region.height;
        // A glyph without area, such as a space, keeps a null texture but is still added, because
        // its advance moves the pen.
        if (region.width > 0 && region.height > 0) {
            try {
                glyph.texture = Texture::fromTexture(texture, region);
            } catch (const std::invalid_argument&) {
                throw std::invalid_argument("Bitmap font glyph " + std::to_string(glyph.id) + " lies outside its page");
            }
        }
        addChar(std::move(glyph));
    }
    // Kerning comes after the characters because addKerning drops a pair whose first glyph is not
    // in the font yet.
    for (const XmlElement& k : descriptor.child("kernings").children("kerning")) {
        addKerning(codeAttribute(k, "first"), codeAttribute(k, "second"), metricAttribute(k, "amount", s));
    }
}

void BitmapFont::addChar(BitmapChar glyph) {
    int id = glyph.id;
    // A second glyph with the same id replaces the first, along with the kerning that one had
    // gathered.
    _chars[id] = std::move(glyph);
}

void BitmapFont::addKerning(int first, int second, double amount) {
    auto it = _chars.find(first);
    if (it != _chars.end()) it->second.kerning[second] = amount;
}

// The pointer leads into a map node, so it stays valid while other glyphs are added, but not
// beyond the font's own life.
const BitmapChar* BitmapFont::getChar(int id) const {
    auto it = _chars.find(id);
    return it == _chars.end() ? nullptr : &it->second;
}

}  // namespace platform
