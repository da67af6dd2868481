#include "platform/render/PngCodec.h"

#include "platform/render/PackedImage.h"

// Debian's libstb carries the implementations; defining STB_IMAGE_IMPLEMENTATION
// here as well would put a second copy of every function in the program.
#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {

Image decodeImage(std::span<const std::uint8_t> bytes) {
    if (isPackedImage(bytes)) return unpackImage(bytes);
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        throw std::runtime_error("Cannot decode image: no data");
    }
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) throw std::runtime_error(std::string("Cannot decode image: ") + stbi_failure_reason());
    Image image(w, h);
    std::memcpy(image.rgba.data(), pixels, image.rgba.size());
    stbi_image_free(pixels);
    return image;
}

std::vector<std::uint8_t> encodePng(const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        throw std::invalid_argument("Cannot encode an empty or malformed image");
    }
    std::vector<std::uint8_t> out;
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
        auto* p = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), p, p + size);
    };
    if (!stbi_write_png_to_func(append, &out, image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        throw std::runtime_error("Cannot encode image as PNG");
    }
    return out;
}

}  // namespace platform
