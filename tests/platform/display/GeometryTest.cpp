// What the image objects send to the renderer: positions in stage units and
// texture coordinates over the base texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

#include "DisplayFixtures.h"
#include "platform/display/Picture.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TiledImage.h"

using namespace platform;

namespace {

struct GeometryTest : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 400);
    test::RecordingRenderer renderer;

    // The size check does not end the test, but at(0) throws if nothing was drawn. The result
    // refers into the renderer's list, so read it before rendering again.
    const test::RecordingRenderer::Draw& drawOnly() {
        stage->render(renderer);
        EXPECT_EQ(renderer.draws.size(), 1u);
        return renderer.draws.at(0);
    }
    // The distinct x (or y) positions of a draw's vertices, rounded to 1e-3.
    static std::vector<double> edges(const test::RecordingRenderer::Draw& d, bool xs) {
        std::set<long> s;
        for (const auto& v : d.vertices) s.insert(std::lround((xs ? v.x : v.y) * 1000));
        std::vector<double> out;
        for (long e : s) out.push_back(e / 1000.0);
        return out;
    }
};

}  // namespace

TEST_F(GeometryTest, APictureIsOneQuadOfItsRegionThroughTheTreesTransformAndAlpha) {
    auto atlas = test::solidTexture(100, 50);
    auto region = Texture::fromTexture(atlas, {20, 10, 40, 20});
    auto parent = std::make_shared<Container>();
    parent->setPosition(100, 100);
    parent->setAlpha(0.5);
    auto pic = std::make_shared<Picture>(region);
    pic->setPosition(10, 0);
    pic->setScale(2);
    pic->setAlpha(0.5);
    pic->setColor(Color{255, 0, 0, 255});
    parent->addChild(pic);
    stage->addChild(parent);

    const auto& d = drawOnly();
    EXPECT_EQ(d.indices.size(), 6u);
    // The left edge is 100 + 10 = 110, and the 40 by 20 region doubles to 80 by 40. The picture's
    // scale does not touch its own position.
    EXPECT_EQ(test::drawBounds(d), (Rectangle{110, 100, 80, 40}));
    const Vertex& first = d.vertices[0];
    // Texture coordinates are fractions of the whole atlas, not of the region: 20 / 100 and 10 /
    // 50 are both 0.2. At the opposite corner, 60 / 100 and 30 / 50 are both 0.6.
    EXPECT_FLOAT_EQ(first.u, 0.2f);
    EXPECT_FLOAT_EQ(first.v, 0.2f);
    EXPECT_FLOAT_EQ(d.vertices[2].u, 0.6f);
    EXPECT_FLOAT_EQ(d.vertices[2].v, 0.6f);
    EXPECT_EQ(first.color.r, 255);
    EXPECT_EQ(first.color.g, 0);
    EXPECT_EQ(first.color.a, 64);  // 255 × 0.5 × 0.5
}

TEST_F(GeometryTest, ATrimmedRegionDrawsWhereItsPixelsSatAndKeepsItsFullSize) {
    auto atlas = test::solidTexture(64, 64);
    // 20×10 pixels kept of a 30×16 picture, 4 from its left and 2 from its top.
    auto trimmed = Texture::fromTexture(atlas, {0, 0, 20, 10}, Rectangle{-4, -2, 30, 16});
    auto pic = std::make_shared<Picture>(trimmed);
    EXPECT_DOUBLE_EQ(pic->width(), 30);
    EXPECT_DOUBLE_EQ(pic->height(), 16);
    pic->setScale(2);
    stage->addChild(pic);
    // The offset of (4, 2) is scaled along with the pixels: it becomes (8, 4), and 20 by 10
    // becomes 40 by 20. The cut-away margin counts for the size but is not drawn.
    EXPECT_EQ(test::drawBounds(drawOnly()), (Rectangle{8, 4, 40, 20}));
}

TEST_F(GeometryTest, TextureScaleTurnsPixelsIntoUnits) {
    auto hiRes = test::solidTexture(116, 144, {}, 2);
    auto pic = std::make_shared<Picture>(hiRes);
    // Two pixels make one unit, so 116 by 144 pixels measure 58 by 72.
    EXPECT_DOUBLE_EQ(pic->width(), 58);
    EXPECT_DOUBLE_EQ(pic->height(), 72);
    auto half = Texture::fromTexture(hiRes, {0, 0, 29, 36});  // units of the parent
    EXPECT_DOUBLE_EQ(half->width(), 29);
    // A region inherits the scale of its parent, so 29 by 36 units cover 58 by 72 pixels.
    EXPECT_EQ(half->pixelRegion(), (Rectangle{0, 0, 58, 72}));
}

TEST_F(GeometryTest, NineSliceKeepsCornersAndStretchesEdgesAndCentre) {
    // An 18×18 texture with the centre rectangle (8, 8, 2, 2).
    auto nine = std::make_shared<Scale9Image>(test::solidTexture(18, 18), Rectangle{8, 8, 2, 2});
    nine->setSize(100, 50);
    nine->setPosition(10, 20);
    stage->addChild(nine);
    EXPECT_DOUBLE_EQ(nine->width(), 100);
    EXPECT_DOUBLE_EQ(nine->scaleX(), 1);  // a size, not a scale

    const auto& d = drawOnly();
    // Nine cells of two triangles each.
    EXPECT_EQ(d.indices.size(), 9u * 6);
    // The side columns stay 8 wide and the centre takes the other 100 - 16 = 84, which gives 10,
    // 18, 102 and 110.
    EXPECT_EQ(edges(d, true), (std::vector<double>{10, 18, 102, 110}));
    // In the same way the middle row is 50 - 16 = 34 high, from 28 to 62.
    EXPECT_EQ(edges(d, false), (std::vector<double>{20, 28, 62, 70}));
    // Texture side: the grid lines, whatever the size.
    std::set<float> us;
    for (const auto& v : d.vertices) us.insert(v.u);
    // The centre column still samples only 2 of the 18 pixels, however wide it is drawn.
    EXPECT_EQ(us, (std::set<float>{0.f, 8.f / 18, 10.f / 18, 1.f}));
}

TEST_F(GeometryTest, NineSliceSmallerThanItsCornersShrinksThemInProportion) {
    auto nine = std::make_shared<Scale9Image>(test::solidTexture(18, 18), Rectangle{8, 8, 2, 2});
    nine->setSize(8, 18);  // corners of 8 + 8 squeezed into 8
    stage->addChild(nine);
    const auto& d = drawOnly();
    // Both corners shrink by 8 / 16, so each is 4 wide and they meet at 4. The height is the
    // texture's own 18, so all three rows remain.
    EXPECT_EQ(edges(d, true), (std::vector<double>{0, 4, 8}));
    // The squeezed-out centre column is not drawn: 2 columns × 3 rows.
    EXPECT_EQ(d.indices.size(), 6u * 6);
}

TEST_F(GeometryTest, NineSliceRejectsAGridOutsideItsTexture) {
    // The grid would end at 8 + 12 = 20, beyond the 18 pixels of the texture.
    EXPECT_THROW(Scale9Image(test::solidTexture(18, 18), Rectangle{8, 8, 12, 2}), std::invalid_argument);
    EXPECT_THROW(Scale9Image(nullptr, Rectangle{0, 0, 1, 1}), std::invalid_argument);
}

TEST_F(GeometryTest, TiledImageRefusesAnInfiniteSizeWhichWouldTileForEver) {
    auto tiled = std::make_shared<TiledImage>(test::solidTexture(20, 10));
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(tiled->setSize(inf, 10), std::invalid_argument);
    // NaN compares false with every number, so a plain upper limit would not catch it.
    EXPECT_THROW(tiled->setHeight(std::nan("")), std::invalid_argument);
    // A new tiled image has the size of one tile, here 20 wide.
    EXPECT_DOUBLE_EQ(tiled->width(), 20) << "the size is unchanged";
}

TEST_F(GeometryTest, TiledImageRepeatsFromTheTopLeftAndCutsTheLastTiles) {
    auto atlas = test::solidTexture(100, 100);
    auto tile = Texture::fromTexture(atlas, {0, 0, 20, 10});
    auto tiled = std::make_shared<TiledImage>(tile);
    tiled->setSize(50, 15);  // 3 columns (the last half), 2 rows (the last half)
    stage->addChild(tiled);
    const auto& d = drawOnly();
    EXPECT_EQ(d.indices.size(), 6u * 6);
    // The third column would reach 60 but is cut at the image's edge at 50.
    EXPECT_EQ(edges(d, true), (std::vector<double>{0, 20, 40, 50}));
    EXPECT_EQ(edges(d, false), (std::vector<double>{0, 10, 15}));
    // A cut tile shows the matching part of the texture.
    float maxU = 0, maxV = 0;
    for (const auto& v : d.vertices) {
        // Only vertices on the outer right and bottom edges count, because these belong to the cut
        // tiles. The exact comparison works as 50 and 15 have exact float values.
        if (v.x == 50) maxU = std::max(maxU, v.u);
        if (v.y == 15) maxV = std::max(maxV, v.v);
    }
    // An uncut tile would end at 20 / 100 = 0.2, so a squeezed tile would fail here.
    EXPECT_FLOAT_EQ(maxU, 0.1f);   // 10 of the tile's 20 pixels, over 100
    EXPECT_FLOAT_EQ(maxV, 0.05f);  // 5 of 10, over 100
}

TEST_F(GeometryTest, HiddenAndTransparentObjectsAreNotDrawn) {
    auto a = std::make_shared<Picture>(test::solidTexture(10, 10));
    auto b = std::make_shared<Picture>(test::solidTexture(10, 10));
    a->setVisible(false);
    b->setAlpha(0);
    stage->addChild(a);
    stage->addChild(b);
    stage->render(renderer);
    EXPECT_TRUE(renderer.draws.empty());
    // The frame itself still takes place; it just contains no draws.
    EXPECT_EQ(renderer.frames, 1);
}
