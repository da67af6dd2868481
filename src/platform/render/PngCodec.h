#pragma once
// PNG to and from platform::Image, in memory: the embedded art is decoded
// from bytes compiled into the game, and headless screenshots are encoded
// for writing. Only PNG decodes, up to MAX_IMAGE_SIDE pixels a side; the
// result is always straight RGBA.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Image.h"

namespace platform {

// Twice the largest atlas the game ships, each way.
constexpr int MAX_IMAGE_SIDE = 8192;

// Throws std::runtime_error("Cannot decode image: <reason>") for data that
// is not a PNG, is damaged, or is larger than the bounds above.
Image decodeImage(std::span<const std::uint8_t> bytes);

// Throws std::invalid_argument for an empty image or one whose pixel buffer
// does not match its size.
std::vector<std::uint8_t> encodePng(const Image& image);

}  // namespace platform
