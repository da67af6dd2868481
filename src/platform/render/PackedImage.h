#pragma once
// The embedded art's form: RGBA as the renderer takes it (straight alpha,
// transparent edges already bled), compressed with LZ4 at build time, so
// that start-up copies pixels instead of decoding PNG (a 2048 × 2048 atlas
// unpacks in a few milliseconds instead of about eighty).
//
// Layout: "MJPK", width and height (32-bit little-endian), the LZ4 block.
//
// The web page keeps the pictures the browser decoded and hands over only a
// note of the same header: "MJPG", width, height, the picture's number (all
// 32-bit little-endian). It reads as an Image of that size with no pixels
// (Image::pagePicture), which a renderer takes from the page; decodeImage
// refuses it, as it gives pixels.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Image.h"

namespace platform {

std::vector<std::uint8_t> packImage(const Image& image);
// Throws std::runtime_error("Cannot decode image: <reason>") for bytes that
// are not a whole packed image.
Image unpackImage(std::span<const std::uint8_t> bytes);
// Whether the bytes are a packed image (else PNG or another stb format).
bool isPackedImage(std::span<const std::uint8_t> bytes);

bool isPageNote(std::span<const std::uint8_t> bytes);
// Throws std::runtime_error("Cannot decode image: <reason>") for bytes that
// are not a whole note.
Image readPageNote(std::span<const std::uint8_t> bytes);

}  // namespace platform
