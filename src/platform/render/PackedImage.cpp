/*
 * Converts images to and from an LZ4 block behind a small header, and reads the page's notes,
 * which have a similar header but a picture number in place of pixels. The two kinds are told
 * apart by their first four bytes. Both readers check the size fields before building an Image
 * from them, so a damaged header is refused before it can ask for a huge buffer.
 */
#include "platform/render/PackedImage.h"

#include "platform/render/PngCodec.h"

#include <lz4.h>
#include <lz4hc.h>

#include <cstring>
#include <limits>
#include <stdexcept>

namespace platform {

namespace {

constexpr char MAGIC[4] = {'M', 'J', 'P', 'K'};
constexpr char NOTE[4] = {'M', 'J', 'P', 'G'};
// Four bytes of magic, then width and height at offsets 4 and 8. A note has its picture number at
// 12, making 16 bytes.
constexpr size_t HEADER = 12;

// Lowest byte first whatever the machine's own order: 2048 is written as 0, 8, 0, 0. getU32() is
// its inverse.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

std::uint32_t getU32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

}  // namespace

bool isPackedImage(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= HEADER && std::memcmp(bytes.data(), MAGIC, 4) == 0;
}

// Looks at the magic alone, so a note cut short is still known as one and readPageNote() reports
// the error.
bool isPageNote(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), NOTE, 4) == 0;
}

Image readPageNote(std::span<const std::uint8_t> bytes) {
    if (!isPageNote(bytes) || bytes.size() != HEADER + 4) throw std::runtime_error("Cannot decode image: not a page note");
    const std::uint32_t w = getU32(bytes.data() + 4), h = getU32(bytes.data() + 8), picture = getU32(bytes.data() + 12);
    // Compared while unsigned, so the casts to int below cannot turn negative.
    if (w == 0 || h == 0 || w > std::uint32_t(MAX_IMAGE_SIDE) || h > std::uint32_t(MAX_IMAGE_SIDE)) {
        throw std::runtime_error("Cannot decode image: bad size");
    }
    if (picture == 0 || picture > std::uint32_t(std::numeric_limits<int>::max())) {
        throw std::runtime_error("Cannot decode image: no picture of the page");
    }
    Image image;
    image.width = int(w);
    image.height = int(h);
    image.pagePicture = int(picture);
    return image;
}

std::vector<std::uint8_t> packImage(const Image& image) {
    // LZ4 takes its sizes as int, hence the upper limit on the pixel bytes.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != size_t(image.width) * image.height * 4 ||
        image.rgba.size() > size_t(std::numeric_limits<int>::max())) {
        throw std::invalid_argument("cannot pack an image of that size");
    }
    std::vector<std::uint8_t> out(MAGIC, MAGIC + 4);
    putU32(out, std::uint32_t(image.width));
    putU32(out, std::uint32_t(image.height));
    const int source = int(image.rgba.size());
    // Room for the worst case, as incompressible pixels can grow; the spare bytes are cut off once
    // the packed size is known.
    out.resize(HEADER + size_t(LZ4_compressBound(source)));
    const int packed = LZ4_compress_HC(reinterpret_cast<const char*>(image.rgba.data()),
                                       reinterpret_cast<char*>(out.data() + HEADER), source,
                                       int(out.size() - HEADER), LZ4HC_CLEVEL_MAX);
    if (packed <= 0) throw std::runtime_error("cannot compress the image");
    out.resize(HEADER + size_t(packed));
    return out;
}

Image unpackImage(std::span<const std::uint8_t> bytes) {
    if (!isPackedImage(bytes)) throw std::runtime_error("Cannot decode image: not a packed image");
    const std::uint32_t w = getU32(bytes.data() + 4), h = getU32(bytes.data() + 8);
    if (w == 0 || h == 0 || w > std::uint32_t(MAX_IMAGE_SIDE) || h > std::uint32_t(MAX_IMAGE_SIDE) ||
        bytes.size() - HEADER > size_t(std::numeric_limits<int>::max())) {
        throw std::runtime_error("Cannot decode image: bad size");
    }
    Image image{int(w), int(h)};
    const int got = LZ4_decompress_safe(reinterpret_cast<const char*>(bytes.data() + HEADER),
                                        reinterpret_cast<char*>(image.rgba.data()), int(bytes.size() - HEADER),
                                        int(image.rgba.size()));
    // LZ4 returns a negative number for malformed data and the bytes written otherwise, so this
    // catches both damage and a block too short for the stated size.
    if (got != int(image.rgba.size())) throw std::runtime_error("Cannot decode image: damaged pixels");
    // The header does not store this flag: pixels are to be bled before they are packed.
    image.edgesBled = true;
    return image;
}

}  // namespace platform
