/*
 * Checks that encoded images decode to the same pixels and that unsound input is refused with a
 * clear error. Bad bytes make the decoder throw std::runtime_error, while a malformed image makes
 * the encoder throw std::invalid_argument. The helpers put small PNGs together chunk by chunk, so
 * that each case breaks one rule and can be matched with its exact message.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/render/PngCodec.h"

using namespace platform;

TEST(PngCodecTest, EncodedPixelsDecodeUnchanged) {
    Image image(3, 2);
    image.setPixel(0, 0, Color{255, 0, 0, 255});
    image.setPixel(2, 1, Color{10, 20, 30, 40});
    std::vector<std::uint8_t> png = encodePng(image);
    // More than 8 bytes, because the PNG signature alone takes 8; its second byte is the letter P.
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
    // A 2 x 2 image needs 2 × 2 × 4 = 16 bytes, and this leaves 15.
    broken.rgba.pop_back();
    EXPECT_THROW(encodePng(broken), std::invalid_argument);
}

namespace {

// A PNG made of the signature and the given chunks (check sums left zero:
// the decoder does not verify them).
std::vector<std::uint8_t> png(std::initializer_list<std::pair<const char*, std::vector<std::uint8_t>>> chunks) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const auto& [type, data] : chunks) {
        const auto n = static_cast<std::uint32_t>(data.size());
        // PNG stores numbers with the highest byte first. The length counts the data alone,
        // without the type or the check sum.
        for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(n >> shift));
        // A type is exactly four characters; the string's closing zero is not copied.
        out.insert(out.end(), type, type + 4);
        out.insert(out.end(), data.begin(), data.end());
        out.insert(out.end(), 4, 0);
    }
    return out;
}

// Builds the 13 data bytes of an IHDR chunk: two sides of four bytes each and five bytes of
// format.
std::vector<std::uint8_t> header(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> h;
    for (std::uint32_t v : {width, height}) {
        for (int shift : {24, 16, 8, 0}) h.push_back(static_cast<std::uint8_t>(v >> shift));
    }
    h.insert(h.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    return h;
}

}  // namespace

TEST(PngCodecTest, OnlySoundPngsOfBoundedSizeDecode) {
    const std::vector<std::uint8_t> zlibEmpty = {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    // The order of the decoder's checks shows in the messages. The huge image has no data chunk at
    // all and is still called too large, so its size is judged first. The 8192 x 8192 one passes
    // that check and fails because its few data bytes could not hold so many pixels.
    const Case cases[] = {
        {"no height", png({{"IHDR", header(1, 0)}, {"IDAT", zlibEmpty}, {"IEND", {}}}),
         "Cannot decode image: 0-pixel image"},
        {"a huge size in a few bytes", png({{"IHDR", header(32775, 7688)}, {"IEND", {}}}),
         "Cannot decode image: too large"},
        {"an empty first data chunk", png({{"IHDR", header(1, 1)}, {"IDAT", {}}, {"IEND", {}}}),
         "Cannot decode image: an empty image data chunk"},
        {"a chunk longer than the data", [&] {
             auto bytes = png({{"IHDR", header(1, 1)}, {"IDAT", zlibEmpty}});
             // Skips the 8 signature bytes and the 25 of the header chunk (4 length, 4 type, 13
             // data, 4 check sum); index 3 from there is the low byte of the next chunk's length.
             bytes[8 + 25 + 3] = 0x7F;  // the data chunk claims 127 bytes
             return bytes;
         }(),
         "Cannot decode image: a chunk runs past the end of the data"},
        {"more pixels than the data can hold", png({{"IHDR", header(8192, 8192)}, {"IDAT", zlibEmpty}, {"IEND", {}}}),
         "Cannot decode image: too little image data for 8192 x 8192 pixels"},
        {"a JPEG", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x01, 0x00, 0x00, 0x01},
         "Cannot decode image: not a PNG image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            decodeImage(c.bytes);
            // Reached only if nothing was thrown, so a case that decodes fails instead of passing
            // unnoticed.
            ADD_FAILURE() << "decoded";
        } catch (const std::runtime_error& e) {
            // Compares the whole text: a refusal for some other reason fails the case too.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // The largest side still decodes.
    Image wide(MAX_IMAGE_SIDE, 1);
    // The limit is inclusive: a side of exactly MAX_IMAGE_SIDE must survive both encoding and
    // decoding.
    EXPECT_EQ(decodeImage(encodePng(wide)).width, MAX_IMAGE_SIDE);
}
