#pragma once
// Writing an image as a PNG file, for headless screenshots.

#include <filesystem>

#include "platform/render/Image.h"

namespace platform {

// Throws std::invalid_argument for an empty or malformed image,
// std::runtime_error when the file cannot be written (a FIFO, a device or
// a folder under the name: it never blocks).
void writePngFile(const Image& image, const std::filesystem::path& path);

}  // namespace platform
