#include "framework/assets/TextureUtility.h"

#include <stdexcept>

#include "platform/render/PngCodec.h"

namespace fw {

namespace {

std::shared_ptr<const platform::Image> imageOf(const TextureContent& content) {
    if (const auto* bitmap = std::get_if<std::shared_ptr<const platform::Image>>(&content); bitmap && *bitmap) {
        return *bitmap;
    }
    if (const auto* compressed = std::get_if<CompressedTextureBytes>(&content)) {
        return std::make_shared<const platform::Image>(platform::decodeImage(compressed->bytes));
    }
    throw std::runtime_error("Cannot create texture");
}

}  // namespace

std::shared_ptr<platform::Texture> TextureUtility::createAndScaleTexture(const TextureSource& definition,
                                                                         double scaleFactor) {
    auto image = imageOf(definition ? definition() : TextureContent{});
    // The catalogue's sources read embedded bytes: asking again makes the
    // same picture, so the pixels need not outlive their upload.
    return platform::Texture::fromImage(std::move(image), scaleFactor, [definition] { return imageOf(definition()); });
}

}  // namespace fw
