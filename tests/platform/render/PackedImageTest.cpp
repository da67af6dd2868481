// The forms of pictures the game takes without a PNG decoder: the packed art
// of the build, and the note of a picture the web page holds decoded.

#include "platform/render/PackedImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/render/PngCodec.h"

namespace {

std::vector<std::uint8_t> pageNote(std::vector<std::uint32_t> fields) {
    std::vector<std::uint8_t> out = {'M', 'J', 'P', 'G'};
    for (std::uint32_t v : fields) {
        for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
    }
    return out;
}

TEST(PackedImage, PackedPixelsComeBackBled) {
    platform::Image image(3, 2);
    image.setPixel(0, 0, platform::Color{255, 0, 0, 255});
    image.setPixel(2, 1, platform::Color{10, 20, 30, 40});
    const auto packed = platform::packImage(image);
    ASSERT_TRUE(platform::isPackedImage(packed));
    const platform::Image back = platform::decodeImage(packed);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, image.rgba);
    EXPECT_TRUE(back.edgesBled) << "the build bleeds what it packs";
    EXPECT_EQ(back.pagePicture, 0);
}

TEST(PackedImage, APageNoteHasItsSizeAndNumberAndNoPixels) {
    const auto bytes = pageNote({4096, 3528, 7});
    ASSERT_TRUE(platform::isPageNote(bytes));
    EXPECT_FALSE(platform::isPackedImage(bytes));
    EXPECT_THROW(platform::decodeImage(bytes), std::runtime_error) << "the decoder gives pixels or nothing";
    const platform::Image note = platform::readPageNote(bytes);
    EXPECT_EQ(note.width, 4096);
    EXPECT_EQ(note.height, 3528);
    EXPECT_EQ(note.pagePicture, 7);
    EXPECT_TRUE(note.rgba.empty()) << "an atlas's pixels are not copied into the program";
    EXPECT_TRUE(note.wellFormed());
    EXPECT_FALSE(platform::Image(2, 2).rgba.empty());
}

TEST(PackedImage, BadPageNotesAreRefused) {
    const std::vector<std::vector<std::uint8_t>> bad = {
        pageNote({16, 16, 0}),         // no picture
        pageNote({16, 16}),            // cut short
        pageNote({16, 16, 1, 1}),      // too long
        pageNote({0, 16, 1}),          // no width
        pageNote({9000, 16, 1}),       // wider than any image may be
    };
    for (const auto& bytes : bad) EXPECT_THROW(platform::readPageNote(bytes), std::runtime_error);
    EXPECT_THROW(platform::readPageNote(platform::packImage(platform::Image(1, 1))), std::runtime_error);
}

}  // namespace
