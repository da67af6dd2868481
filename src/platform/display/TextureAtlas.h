#pragma once
// Named regions of one texture, from a region list document:
//
//   <TextureAtlas imagePath="Game.png">
//     <SubTexture name="a/b" x="0" y="0" width="58" height="72"/>
//     <SubTexture name="c" x="60" y="0" width="20" height="20"
//                 frameX="-2" frameY="-1" frameWidth="24" frameHeight="22"/>
//   </TextureAtlas>
//
// Coordinates are pixels of the atlas image; the frame attributes describe
// a region whose transparent margin the packer trimmed away (see Texture).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.h"
#include "platform/xml/XmlElement.h"

namespace platform {

class TextureAtlas {
public:
    explicit TextureAtlas(std::shared_ptr<const Texture> texture);
    // Throws std::invalid_argument for a null texture, a region without a
    // name, a coordinate that is not a number, a rotated region (the packer
    // never rotates) or a region outside the texture.
    TextureAtlas(std::shared_ptr<const Texture> texture, const XmlElement& regionList);

    // In pixels of the atlas image, like the document; replaces a region of
    // the same name.
    void addRegion(const std::string& name, const Rectangle& pixels, std::optional<Rectangle> framePixels = std::nullopt);
    void removeRegion(const std::string& name);

    // nullptr when the atlas has no region of that name.
    std::shared_ptr<const Texture> getTexture(std::string_view name) const;
    // The regions whose names begin with prefix, in name order.
    std::vector<std::shared_ptr<const Texture>> getTextures(std::string_view prefix = "") const;
    std::vector<std::string> getNames(std::string_view prefix = "") const;

    const std::shared_ptr<const Texture>& texture() const { return _texture; }

private:
    std::shared_ptr<const Texture> _texture;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> _regions;
};

}  // namespace platform
