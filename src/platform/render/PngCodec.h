#pragma once
// PNG to and from platform::Image, in memory: the embedded art is decoded
// from bytes compiled into the game, and headless screenshots are encoded
// for writing. Any format stb can read (PNG, JPEG, BMP, TGA) decodes; the
// result is always straight RGBA. Packed images (PackedImage.h) unpack.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Image.h"

namespace platform {

// Throws std::runtime_error("Cannot decode image: <reason>").
Image decodeImage(std::span<const std::uint8_t> bytes);

// Throws std::invalid_argument for an empty image or one whose pixel buffer
// does not match its size.
std::vector<std::uint8_t> encodePng(const Image& image);

}  // namespace platform
