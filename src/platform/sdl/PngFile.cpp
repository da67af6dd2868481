/*
 * Encodes the whole image before opening the file, so an invalid image throws without truncating
 * what was there.
 */
#include "platform/sdl/PngFile.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include "platform/render/PngCodec.h"

namespace platform {

void writePngFile(const Image& image, const std::filesystem::path& path) {
    std::vector<std::uint8_t> png = encodePng(image);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes, so the one check below covers opening, writing and flushing.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace platform
