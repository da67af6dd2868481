#include "platform/sdl/PngFile.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace platform {

void writePngFile(const Image& image, const std::filesystem::path& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        throw std::runtime_error("cannot write an empty or malformed image to " + path.string());
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace platform
