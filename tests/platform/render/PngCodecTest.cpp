#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/render/PngCodec.h"

using namespace platform;

TEST(PngCodecTest, EncodedPixelsDecodeUnchanged) {
    Image image(3, 2);
    image.setPixel(0, 0, Color{255, 0, 0, 255});
    image.setPixel(2, 1, Color{10, 20, 30, 40});
    std::vector<std::uint8_t> png = encodePng(image);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    Image back = decodeImage(png);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, image.rgba);
}

TEST(PngCodecTest, BadInputIsRefused) {
    const std::uint8_t garbage[] = {1, 2, 3, 4, 5};
    EXPECT_THROW(decodeImage(garbage), std::runtime_error);
    EXPECT_THROW(decodeImage({}), std::runtime_error);
    Image empty;
    EXPECT_THROW(encodePng(empty), std::invalid_argument);
    Image broken(2, 2);
    broken.rgba.pop_back();
    EXPECT_THROW(encodePng(broken), std::invalid_argument);
}
