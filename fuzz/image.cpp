// Fuzzes the image decoder with any bytes. A decoded image must be as large
// as it says and within the bounds; errors the decoder raises are not findings.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>

#include "platform/render/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        platform::Image image = platform::decodeImage(std::span<const std::uint8_t>(data, size));
        if (image.width <= 0 || image.height <= 0 || image.width > platform::MAX_IMAGE_SIDE ||
            image.height > platform::MAX_IMAGE_SIDE ||
            image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
            std::abort();
        }
        // Encoding back must work for anything that decoded.
        (void)platform::encodePng(image);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
