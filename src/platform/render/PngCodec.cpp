#include "platform/render/PngCodec.h"

// The decoder is compiled here, for PNG alone and with file-scope linkage,
// rather than taken from Debian's libstb: that one reads every format stb
// knows (its JPEG path reads out of bounds on bad input), and a private
// copy is also instrumented when the project is built with sanitizers or
// for fuzzing. The encoder is libstb's.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 8192
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wpedantic"
#include <stb_image.h>
#pragma GCC diagnostic pop
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

[[noreturn]] void fail(const std::string& reason) { throw std::runtime_error("Cannot decode image: " + reason); }

std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Walks the chunks stb will read. An empty image-data chunk is refused
// here: stb copies it to a buffer it has not made yet (a null pointer).
void checkChunks(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < sizeof SIGNATURE || std::memcmp(bytes.data(), SIGNATURE, sizeof SIGNATURE) != 0) {
        fail("not a PNG image");
    }
    std::size_t at = sizeof SIGNATURE;
    while (bytes.size() - at >= 8) {
        const std::uint32_t length = bigEndian(bytes.data() + at);
        if (length == 0 && std::memcmp(bytes.data() + at + 4, "IDAT", 4) == 0) fail("an empty image data chunk");
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return;
        if (length > bytes.size() - at - 8) return;  // truncated: stb reports it
        at += 8 + std::size_t(length) + 4;           // length, type, data, check sum
        if (at > bytes.size()) return;
    }
}

struct FreePixels {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

Image decodeImage(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) fail("no data");
    const int length = static_cast<int>(bytes.size());
    checkChunks(bytes);
    // The header alone first: a few bytes can claim billions of pixels.
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels)) fail("not a PNG image");
    if (w <= 0 || h <= 0) fail("the image has no pixels");
    if (w > MAX_IMAGE_SIDE || h > MAX_IMAGE_SIDE || static_cast<long long>(w) * h > MAX_IMAGE_PIXELS) {
        fail(std::to_string(w) + " x " + std::to_string(h) + " pixels is more than an image may have");
    }
    int dw = 0, dh = 0;
    std::unique_ptr<stbi_uc, FreePixels> pixels(stbi_load_from_memory(bytes.data(), length, &dw, &dh, &channels, 4));
    if (!pixels) fail(stbi_failure_reason() ? stbi_failure_reason() : "damaged PNG data");
    if (dw != w || dh != h) fail("the image's size changed while decoding");
    Image image(w, h);
    std::memcpy(image.rgba.data(), pixels.get(), image.rgba.size());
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
