/*
 * Checks how a texture atlas hands out named regions listed in XML. Each test builds an atlas from
 * a generated texture and a parsed document, then looks at the sub-textures it returns: their
 * pixel rectangles, their size in units and their order by name. The last test passes lists that
 * the constructor has to refuse.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "DisplayFixtures.h"
#include "platform/display/TextureAtlas.h"
#include "platform/xml/XmlDocument.h"

using namespace platform;

namespace {

// The numbered tiles stand out of name order here, so a sorted result can't come from document
// order.
const char* REGIONS = R"(<TextureAtlas imagePath="Game.png">
  <SubTexture name="game/tile/pattern_2" x="0" y="0" width="58" height="72"/>
  <SubTexture name="game/tile/pattern_10" x="60" y="0" width="58" height="72"/>
  <SubTexture name="game/tile/pattern_1" x="120" y="0" width="58" height="72"/>
  <SubTexture name="general/star" x="0" y="80" width="20" height="10" frameX="-2" frameY="-1" frameWidth="24" frameHeight="12"/>
</TextureAtlas>)";

}  // namespace

TEST(TextureAtlasTest, RegionsByNameAndByPrefixInNameOrder) {
    TextureAtlas atlas(test::solidTexture(256, 128), XmlDocument::parse(REGIONS).root());
    auto tile = atlas.getTexture("game/tile/pattern_10");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->pixelRegion(), (Rectangle{60, 0, 58, 72}));
    EXPECT_EQ(tile->base(), atlas.texture()->base());  // no pixels of its own
    EXPECT_EQ(atlas.getTexture("game/tile/pattern_3"), nullptr);

    // Names sort as plain text: "pattern_10" comes before "pattern_2" because '1' is less than
    // '2'.
    EXPECT_EQ(atlas.getNames("game/tile/"),
              (std::vector<std::string>{"game/tile/pattern_1", "game/tile/pattern_10", "game/tile/pattern_2"}));
    auto frames = atlas.getTextures("game/tile/");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1], tile);
    EXPECT_TRUE(atlas.getTextures("nothing").empty());
    EXPECT_EQ(atlas.getTextures().size(), 4u);

    auto star = atlas.getTexture("general/star");
    EXPECT_DOUBLE_EQ(star->width(), 24);
    // The frame begins 2 left of and 1 above the pixels, so the 20 x 10 content sits at (2, 1)
    // inside the 24 x 12 frame.
    EXPECT_EQ(star->contentRectangle(), (Rectangle{2, 1, 20, 10}));
}

TEST(TextureAtlasTest, AnAtlasAtScaleTwoGivesRegionsInUnits) {
    TextureAtlas atlas(test::solidTexture(256, 128, {}, 2), XmlDocument::parse(REGIONS).root());
    auto tile = atlas.getTexture("game/tile/pattern_1");
    // At scale 2 the 58 pixels are 29 units wide, while pixelRegion stays in pixels.
    EXPECT_DOUBLE_EQ(tile->width(), 29);
    EXPECT_EQ(tile->pixelRegion(), (Rectangle{120, 0, 58, 72}));
}

TEST(TextureAtlasTest, BrokenRegionListsAreRefused) {
    auto texture = test::solidTexture(64, 64);
    // In order: no name, an x that is no number, a region ending at 60 + 10 = 70 in a texture 64
    // wide, and a rotated region.
    const char* broken[] = {
        R"(<TextureAtlas><SubTexture x="0" y="0" width="1" height="1"/></TextureAtlas>)",
        R"(<TextureAtlas><SubTexture name="a" x="zero" y="0" width="1" height="1"/></TextureAtlas>)",
        R"(<TextureAtlas><SubTexture name="a" x="60" y="0" width="10" height="1"/></TextureAtlas>)",
        R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="1" height="1" rotated="true"/></TextureAtlas>)",
    };
    for (const char* doc : broken) {
        EXPECT_THROW(TextureAtlas(texture, XmlDocument::parse(doc).root()), std::invalid_argument) << doc;
    }
    EXPECT_THROW(TextureAtlas(nullptr), std::invalid_argument);
}
