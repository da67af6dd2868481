// The two forms of pixels the game takes without a PNG decoder: the packed
// art of the build, and the plain pixels the web page hands over.

#include "platform/render/PackedImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/render/PngCodec.h"

namespace {

platform::Image sample() {
    platform::Image image(3, 2);
    image.setPixel(0, 0, platform::Color{255, 0, 0, 255});
    image.setPixel(2, 1, platform::Color{10, 20, 30, 40});
    return image;
}

// "MJRW", width, height (little-endian), then the pixels.
std::vector<std::uint8_t> plain(const platform::Image& image) {
    std::vector<std::uint8_t> out = {'M', 'J', 'R', 'W'};
    for (int v : {image.width, image.height}) {
        for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
    }
    out.insert(out.end(), image.rgba.begin(), image.rgba.end());
    return out;
}

TEST(PackedImage, BothFormsGiveThePixelsBackAndSayWhetherTheEdgesAreBled) {
    const platform::Image image = sample();
    const auto packed = platform::packImage(image);
    const auto handed = plain(image);
    for (const auto& [bytes, bled] : {std::pair{packed, true}, std::pair{handed, false}}) {
        ASSERT_TRUE(platform::isPackedImage(bytes));
        const platform::Image back = platform::decodeImage(bytes);
        EXPECT_EQ(back.width, 3);
        EXPECT_EQ(back.height, 2);
        EXPECT_EQ(back.rgba, image.rgba);
        // Plain pixels come from a browser's decoder, not from the build:
        // the upload still has to bleed their edges.
        EXPECT_EQ(back.edgesBled, bled);
    }
}

TEST(PackedImage, PlainPixelsOfTheWrongLengthOrSizeAreRefused) {
    const platform::Image image = sample();
    auto longer = plain(image), shorter = plain(image), zeroWide = plain(image);
    longer.push_back(0);
    shorter.pop_back();
    zeroWide[4] = 0;
    for (const auto& bytes : {longer, shorter, zeroWide}) {
        EXPECT_THROW(platform::decodeImage(bytes), std::runtime_error);
    }
}

}  // namespace
