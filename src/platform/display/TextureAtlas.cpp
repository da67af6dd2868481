/*
 * Each region is a sub-texture of the one atlas texture, kept in a map ordered by name so that a
 * prefix search is a walk over neighbouring entries. The region list is fed through addRegion,
 * which converts atlas pixels to the units Texture::fromTexture expects. Lookups hand out shared
 * pointers, so a texture someone holds outlives its removal here.
 */
#include "platform/display/TextureAtlas.h"

#include <stdexcept>

namespace platform {

TextureAtlas::TextureAtlas(std::shared_ptr<const Texture> texture) : _texture(std::move(texture)) {
    if (!_texture) throw std::invalid_argument("A texture atlas needs a texture");
}

TextureAtlas::TextureAtlas(std::shared_ptr<const Texture> texture, const XmlElement& regionList)
    : TextureAtlas(std::move(texture)) {
    for (const XmlElement& sub : regionList.children("SubTexture")) {
        std::string name = sub.attribute("name");
        if (name.empty()) throw std::invalid_argument("Atlas region without a name: " + sub.outerXml());
        if (sub.attribute("rotated") == "true") throw std::invalid_argument("Rotated atlas region: " + name);
        Rectangle pixels{sub.numberAttribute("x"), sub.numberAttribute("y"), sub.numberAttribute("width"),
                         sub.numberAttribute("height")};
        std::optional<Rectangle> frame;
        double fw = sub.numberAttribute("frameWidth"), fh = sub.numberAttribute("frameHeight");
        // Without two positive frame sizes the region counts as untrimmed, and the frame offsets
        // are not read.
        if (fw > 0 && fh > 0) frame = Rectangle{sub.numberAttribute("frameX"), sub.numberAttribute("frameY"), fw, fh};
        addRegion(name, pixels, frame);
    }
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& pixels, std::optional<Rectangle> framePixels) {
    double s = _texture->scale();
    // At scale 2, pixel 60 becomes unit 30 here and fromTexture turns it back into 60.
    Rectangle units{pixels.x / s, pixels.y / s, pixels.width / s, pixels.height / s};
    std::optional<Rectangle> frame;
    if (framePixels) frame = Rectangle{framePixels->x / s, framePixels->y / s, framePixels->width / s, framePixels->height / s};
    try {
        // The right side is evaluated before the map entry is made, so a refused region leaves no
        // empty entry and keeps an earlier one of that name.
        _regions[name] = Texture::fromTexture(_texture, units, frame);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("Atlas region outside the atlas texture: " + name);
    }
}

void TextureAtlas::removeRegion(const std::string& name) { _regions.erase(name); }

std::shared_ptr<const Texture> TextureAtlas::getTexture(std::string_view name) const {
    auto it = _regions.find(name);
    return it == _regions.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<const Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<std::shared_ptr<const Texture>> out;
    // Names sharing a prefix are contiguous: among a, b/1, b/2 and c, the prefix b/ starts at b/1
    // and stops at c. An empty prefix matches every name.
    for (auto it = _regions.lower_bound(prefix); it != _regions.end() && it->first.starts_with(prefix); ++it) {
        out.push_back(it->second);
    }
    return out;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto it = _regions.lower_bound(prefix); it != _regions.end() && it->first.starts_with(prefix); ++it) {
        out.push_back(it->first);
    }
    return out;
}

}  // namespace platform
