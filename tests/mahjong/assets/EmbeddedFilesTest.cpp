// The shipped art, font and sounds as the binary holds them: the region list
// has every region the code and the layout document ask for, the tiles have
// the sizes the board geometry assumes, and the font descriptor carries the
// header the text fields rely on.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "mahjong/assets/EmbeddedFiles.h"

namespace {

// Reads the embedded bytes without the registry or an image or sound decoder and checks them
// against each other and against fixed sizes. Image sizes and sound lengths come from header
// fields, regions and glyphs from parsed XML. The GameAtlas fixture turns the 1x atlas into a map
// from region name to rectangle, which its tests hold against the names in use, the page, the 2x
// atlas and the layout document.
struct Size {
    int width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// The four bytes from at must exist; nothing is checked here. Each high byte is widened before its
// shift, because a plain byte promotes to signed int and 0x80 << 24 would not fit. The bytes 00 00
// 04 00 give 1024.
std::uint32_t bigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

std::uint64_t littleEndian(std::span<const std::uint8_t> b, std::size_t at, int count) {
    std::uint64_t v = 0;
    // Starts at the highest byte, so each step moves the earlier ones up: 00 04 00 00 gives 1024.
    // A count of up to 8 fits the result.
    for (int i = count - 1; i >= 0; --i) v = v << 8 | b[at + i];
    return v;
}

// The size an embedded image declares: a packed image in its header, a PNG
// in its header chunk.
Size pngSize(std::span<const std::uint8_t> png) {
    static constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The size test comes first so that a shorter span is never read: 4 bytes of mark, then width
    // and height of 4 bytes each.
    if (png.size() >= 12 && std::string_view(reinterpret_cast<const char*>(png.data()), 4) == "MJPK") {
        return {int(littleEndian(png, 4, 4)), int(littleEndian(png, 8, 4))};
    }
    // The 24 bytes are the 8-byte signature, the chunk's length and type, then width and height.
    // Testing the size first keeps the two comparisons after it inside the span.
    if (png.size() < 24 || !std::equal(std::begin(signature), std::end(signature), png.begin()) ||
        std::string_view(reinterpret_cast<const char*>(png.data()) + 12, 4) != "IHDR") {
        ADD_FAILURE() << "not a PNG";
        // ADD_FAILURE does not leave the function, so a zero size is returned, which equals none
        // of the expected sizes.
        return {};
    }
    return {int(bigEndian32(png, 16)), int(bigEndian32(png, 20))};
}

pugi::xml_document parse(std::span<const std::uint8_t> bytes) {
    pugi::xml_document doc;
    // load_buffer parses a copy, so the embedded bytes stay unchanged. A failed parse is reported
    // but the document is still returned; lookups for what it lacks give empty nodes.
    const auto result = doc.load_buffer(bytes.data(), bytes.size());
    EXPECT_TRUE(result) << result.description();
    return doc;
}

struct Region {
    int x, y, width, height;
};

std::map<std::string, Region> regions(const pugi::xml_document& doc) {
    std::map<std::string, Region> out;
    for (auto sub : doc.child("TextureAtlas").children("SubTexture")) {
        // emplace keeps the first entry when a name comes again and returns false, which exposes
        // the duplicate. A missing number reads as 0, so a region without a width fails the later
        // check for positive sizes.
        const bool fresh = out.emplace(sub.attribute("name").as_string(),
                                       Region{sub.attribute("x").as_int(), sub.attribute("y").as_int(),
                                              sub.attribute("width").as_int(), sub.attribute("height").as_int()})
                               .second;
        EXPECT_TRUE(fresh) << "region listed twice: " << sub.attribute("name").as_string();
    }
    return out;
}

class GameAtlas : public ::testing::Test {
protected:
    // Must stay above atlas, whose initialiser reads it: members are initialised in the order of
    // declaration.
    pugi::xml_document doc = parse(mj::embedded::GameAtlasXml());
    std::map<std::string, Region> atlas = regions(doc);
};

TEST_F(GameAtlas, HoldsEveryRegionTheCodeNamesWithItsSize) {
    const std::string tiles = "game/screens/mainScreen/mahjong/";
    std::map<std::string, Size> wanted = {
        {"game/bg/MahjongBackground", {1820, 768}},
        {"general/blackTexture", {18, 18}},
        {"game/popup/popupBGCorner", {40, 40}},
        {"game/popup/popupBGMiddlePart", {24, 14}},
        {"game/screens/levelScreen/LevelButton", {93, 93}},
        {"game/screens/levelScreen/LevelButtonLocked", {93, 93}},
        {"game/screens/levelScreen/Star-Empty", {36, 36}},
        {"game/screens/levelScreen/Star-Full", {36, 36}},
        {"game/popups/levelCompleted/starEmpty", {96, 92}},
        {"game/popups/levelCompleted/starFull", {96, 92}},
        {tiles + "state_normal", {58, 72}},
        {tiles + "state_disabled", {58, 72}},
        {tiles + "state_selected", {58, 72}},
    };
    // Faces count from 1 without leading zeros and have the size of the tile bodies, so both can
    // be placed at the same position.
    for (int face = 1; face <= 42; ++face) wanted[tiles + "pattern_" + std::to_string(face)] = {58, 72};

    for (const auto& [name, size] : wanted) {
        const auto found = atlas.find(name);
        ASSERT_NE(found, atlas.end()) << "missing region " << name;
        EXPECT_EQ((Size{found->second.width, found->second.height}), size) << name;
    }
    // The neighbours of the range and a zero-padded name must be absent, since a lookup by the
    // pattern_ prefix would pick them up as extra faces.
    EXPECT_EQ(atlas.count(tiles + "pattern_0"), 0u);
    EXPECT_EQ(atlas.count(tiles + "pattern_43"), 0u);
    EXPECT_EQ(atlas.count(tiles + "pattern_01"), 0u);
}

TEST_F(GameAtlas, RegionsLieInsideOnePageWithoutOverlapping) {
    EXPECT_STREQ(doc.child("TextureAtlas").attribute("imagePath").as_string(), "Game.png");
    const Size page = pngSize(mj::embedded::GameAtlasTexture());
    EXPECT_LE(page.width, 2048);
    EXPECT_LE(page.height, 2048);
    for (const auto& [name, r] : atlas) {
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= page.width &&
                    r.y + r.height <= page.height)
            << name;
    }
    for (auto a = atlas.begin(); a != atlas.end(); ++a) {
        // Starting after a compares each pair once and never a region with itself.
        for (auto b = std::next(a); b != atlas.end(); ++b) {
            const Region &p = a->second, &q = b->second;
            // Two rectangles are apart when one ends at or before the start of the other on either
            // axis. Touching is allowed: a region at x 0 with width 58 may have a neighbour at x
            // 58, but not at 57.
            const bool apart = p.x + p.width <= q.x || q.x + q.width <= p.x || p.y + p.height <= q.y ||
                               q.y + q.height <= p.y;
            EXPECT_TRUE(apart) << a->first << " overlaps " << b->first;
        }
    }
}

TEST_F(GameAtlas, TheTwoXAtlasListsEveryRegionAtTwiceItsPlaceAndSizeOnItsPage) {
    const pugi::xml_document doc2x = parse(mj::embedded::GameAtlasXml2x());
    EXPECT_STREQ(doc2x.child("TextureAtlas").attribute("imagePath").as_string(), "Game-2x.png");
    const auto atlas2x = regions(doc2x);
    const Size page = pngSize(mj::embedded::GameAtlasTexture2x());
    EXPECT_EQ(page.width, 4096);
    EXPECT_LE(page.height, 4096);
    // Together with the lookup of each 1x name below, equal counts rule out extra regions in the
    // 2x atlas.
    EXPECT_EQ(atlas2x.size(), atlas.size());
    for (const auto& [name, r] : atlas) {
        const auto found = atlas2x.find(name);
        ASSERT_NE(found, atlas2x.end()) << "missing from the 2x atlas: " << name;
        const Region& d = found->second;
        EXPECT_TRUE(d.x == 2 * r.x && d.y == 2 * r.y && d.width == 2 * r.width && d.height == 2 * r.height) << name;
        // Only the bottom edge needs a test: the 1x regions end within a page at most 2048 wide,
        // so doubled they end by 4096, this page's width.
        EXPECT_LE(d.y + d.height, page.height) << name;
    }
}

TEST_F(GameAtlas, HoldsEveryTextureTheLayoutDocumentNames) {
    const pugi::xml_document layout = parse(mj::embedded::GameXml());
    std::set<std::string> images, prefixes;
    for (auto node : layout.select_nodes("//*[@imageName]")) images.insert(node.node().attribute("imageName").as_string());
    for (auto node : layout.select_nodes("//*[@prefixName]")) prefixes.insert(node.node().attribute("prefixName").as_string());
    for (const auto& name : images) EXPECT_EQ(atlas.count(name), 1u) << "the layout names a missing region: " << name;
    for (const auto& prefix : prefixes) {
        // Names sharing a prefix stand together in the sorted map, and lower_bound gives the first
        // name not less than the prefix. If that one does not start with it, none does.
        const auto first = atlas.lower_bound(prefix);
        EXPECT_TRUE(first != atlas.end() && first->first.starts_with(prefix)) << "no frames for prefix " << prefix;
    }
}

TEST(StickRiceFont, DescriptorHasTheFixedHeaderAndAGlyphForEveryPrintableAsciiCode) {
    const pugi::xml_document doc = parse(mj::embedded::StickRiceXml());
    const auto font = doc.child("font");
    EXPECT_STREQ(font.child("info").attribute("face").as_string(), "StickRice");
    EXPECT_EQ(font.child("info").attribute("size").as_int(), 80);
    EXPECT_EQ(font.child("common").attribute("lineHeight").as_int(), 74);
    EXPECT_EQ(font.child("common").attribute("base").as_int(), 60);
    EXPECT_EQ(font.child("common").attribute("scaleW").as_int(), 512);
    EXPECT_EQ(font.child("common").attribute("scaleH").as_int(), 384);
    EXPECT_EQ(font.child("common").attribute("pages").as_int(), 1);
    const auto pages = font.child("pages");
    EXPECT_EQ(std::distance(pages.children("page").begin(), pages.children("page").end()), 1);
    EXPECT_STREQ(pages.child("page").attribute("file").as_string(), "StickRice.png");
    EXPECT_EQ(pngSize(mj::embedded::StickRiceTexture()), (Size{512, 384}));

    const auto chars = font.child("chars");
    EXPECT_EQ(chars.attribute("count").as_int(), 95);
    std::set<int> codes;
    for (auto c : chars.children("char")) {
        const int id = c.attribute("id").as_int();
        EXPECT_TRUE(codes.insert(id).second) << "glyph listed twice: " << id;
        // A glyph's rectangle has to end within the 512 by 384 page, or its picture would be cut
        // from outside the image.
        EXPECT_LE(c.attribute("x").as_int() + c.attribute("width").as_int(), 512) << id;
        EXPECT_LE(c.attribute("y").as_int() + c.attribute("height").as_int(), 384) << id;
        // Without an advance, the next character would be drawn on top of this one.
        EXPECT_GT(c.attribute("xadvance").as_int(), 0) << id;
    }
    // 95 distinct codes with 32 as the lowest and 126 as the highest leave no gap, because 126 -
    // 32 + 1 = 95.
    ASSERT_EQ(codes.size(), 95u);
    EXPECT_EQ(*codes.begin(), 32);
    EXPECT_EQ(*codes.rbegin(), 126);
}

TEST(StandAloneImages, HaveTheirSizes) {
    EXPECT_EQ(pngSize(mj::embedded::BlackTexture()), (Size{18, 18}));
    EXPECT_EQ(pngSize(mj::embedded::Loading()), (Size{1024, 768}));
    EXPECT_EQ(pngSize(mj::embedded::LauncherIcon()), (Size{96, 96}));
}

// Seconds of an Ogg Vorbis stream: the last page's granule position (its
// sample count) over the rate of the identification header.
double oggVorbisSeconds(std::span<const std::uint8_t> ogg) {
    const std::string_view text(reinterpret_cast<const char*>(ogg.data()), ogg.size());
    // The hex escape ends before the v, which is not a hex digit, so this is the byte 1 followed
    // by the word.
    const auto id = text.find("\x01vorbis");
    const auto last = text.rfind("OggS");
    // Returning 0 for anything unrecognised makes the caller's minimum length fail.
    if (!text.starts_with("OggS") || id == std::string_view::npos || last == std::string_view::npos) return 0;
    // The rate follows 7 bytes of packet type and name, 4 of version and 1 of channel count, hence
    // offset 12.
    const auto rate = littleEndian(ogg, id + 12, 4);
    // The granule position starts after the 4-byte mark, a version byte and a flag byte. A
    // position of 2646000 at a rate of 44100 gives 60 seconds.
    return rate ? double(littleEndian(ogg, last + 6, 8)) / double(rate) : 0;
}

TEST(Sounds, MusicIsAnOggVorbisOfAMinuteOrMoreAndTheClickIsAShortWave) {
    EXPECT_GE(oggVorbisSeconds(mj::embedded::GameMusicSound()), 60.0);

    const auto wav = mj::embedded::ClickSFX();
    // Guards the reads below, the furthest of which ends at byte 31.
    ASSERT_GE(wav.size(), 44u);
    const std::string_view head(reinterpret_cast<const char*>(wav.data()), 12);
    EXPECT_EQ(head.substr(0, 4), "RIFF");
    EXPECT_EQ(head.substr(8, 4), "WAVE");
    const auto bytesPerSecond = littleEndian(wav, 28, 4);
    ASSERT_GT(bytesPerSecond, 0u);
    // The size includes the header, so the length comes out slightly too long, never too short. At
    // 88200 bytes per second the file must stay under 26460 bytes.
    EXPECT_LT(double(wav.size()) / double(bytesPerSecond), 0.3);
}

}  // namespace
