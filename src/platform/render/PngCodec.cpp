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
#define STBI_MAX_DIMENSIONS platform::MAX_IMAGE_SIDE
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

// Walks the chunks before stb reads them, refusing what would make it
// allocate far more than the data can fill: a chunk that claims to run past
// the end of the data (stb reserves its claimed length first), and pixels
// that deflate could not have packed into the data present (it packs at most
// 1032 bytes into one). An empty image-data chunk is refused too: stb copies
// it to a buffer it has not made yet (a null pointer).
void checkChunks(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < sizeof SIGNATURE || std::memcmp(bytes.data(), SIGNATURE, sizeof SIGNATURE) != 0) {
        fail("not a PNG image");
    }
    std::uint64_t width = 0, height = 0, imageData = 0;
    std::size_t at = sizeof SIGNATURE;
    while (bytes.size() - at >= 8) {
        const std::uint32_t length = bigEndian(bytes.data() + at);
        const std::uint8_t* type = bytes.data() + at + 4;
        if (length > bytes.size() - at - 8) fail("a chunk runs past the end of the data");
        if (std::memcmp(type, "IHDR", 4) == 0 && length >= 8) {
            width = bigEndian(type + 4);
            height = bigEndian(type + 8);
        }
        if (std::memcmp(type, "IDAT", 4) == 0) {
            if (length == 0) fail("an empty image data chunk");
            imageData += length;
        }
        if (std::memcmp(type, "IEND", 4) == 0) break;
        at += 8 + std::size_t(length) + 4;  // length, type, data, check sum
        if (at > bytes.size()) break;
    }
    // The fewest bytes a row can take: one bit a pixel, and its filter byte.
    if (width <= std::uint64_t(MAX_IMAGE_SIDE) && height <= std::uint64_t(MAX_IMAGE_SIDE) &&
        height * (1 + (width + 7) / 8) > 1032 * imageData + 1032) {
        fail("too little image data for " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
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
    // stb refuses more than MAX_IMAGE_SIDE pixels a side while reading the
    // header, before it allocates anything: a few bytes can claim billions.
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<stbi_uc, FreePixels> pixels(stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4));
    if (!pixels) fail(stbi_failure_reason() ? stbi_failure_reason() : "damaged PNG data");
    if (w <= 0 || h <= 0 || w > MAX_IMAGE_SIDE || h > MAX_IMAGE_SIDE) fail("the image has no size it may have");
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
