#pragma once
// Makes one texture from a catalogue image source.

#include <memory>

#include "framework/assets/TextureSource.h"
#include "platform/display/Texture.h"

namespace fw {

class TextureUtility {
public:
    // Produces the source's content: a decoded bitmap becomes a texture at
    // scaleFactor; a block of compressed bytes is decoded and becomes one at
    // scaleFactor; anything else throws "Cannot create texture".
    static std::shared_ptr<platform::Texture> createAndScaleTexture(const TextureSource& definition,
                                                                    double scaleFactor);
};

}  // namespace fw
