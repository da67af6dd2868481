#pragma once
// What producing a catalogue image gives: a decoded bitmap, or a block of
// bytes in the platform's compressed texture format (an encoded image file,
// decoded when the texture is made). Nothing at all is a source that failed
// to produce, which TextureUtility refuses with "Cannot create texture".

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <variant>

#include "platform/render/Image.h"

namespace fw {

struct CompressedTextureBytes {
    std::span<const std::uint8_t> bytes;  // must outlive the texture made from it
};

using TextureContent = std::variant<std::monostate, std::shared_ptr<const platform::Image>, CompressedTextureBytes>;

// Produces the content afresh on every call, so a catalogue holds no decoded
// pixels until a texture is made.
using TextureSource = std::function<TextureContent()>;

}  // namespace fw
