#include "framework/assets/TextureUtility.h"

#include <stdexcept>

#include "platform/render/PngCodec.h"

namespace fw {

std::shared_ptr<platform::Texture> TextureUtility::createAndScaleTexture(const TextureSource& definition,
                                                                         double scaleFactor) {
    const TextureContent content = definition ? definition() : TextureContent{};
    if (const auto* bitmap = std::get_if<std::shared_ptr<const platform::Image>>(&content); bitmap && *bitmap) {
        return platform::Texture::fromImage(*bitmap, scaleFactor);
    }
    if (const auto* compressed = std::get_if<CompressedTextureBytes>(&content)) {
        auto image = std::make_shared<const platform::Image>(platform::decodeImage(compressed->bytes));
        return platform::Texture::fromImage(std::move(image), scaleFactor);
    }
    throw std::runtime_error("Cannot create texture");
}

}  // namespace fw
