/*
 * Checks the geometry of display objects: how position, pivot, scale and rotation make one matrix,
 * and how bounds and points pass between the spaces of a display tree. Pictures of known size are
 * placed in containers, and the expected rectangles follow by hand from those numbers. A null
 * target space means the outermost one, with the object's own and all its parents' transformations
 * applied.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "DisplayFixtures.h"
#include "platform/display/Container.h"
#include "platform/display/Picture.h"

using namespace platform;

namespace {

// Compares with a small tolerance, since rotation by a multiple of pi does not give exact doubles.
void expectRect(const Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

}  // namespace

TEST(TransformTest, PositionPivotScaleAndRotationComposeAboutThePivot) {
    auto p = std::make_shared<Picture>(test::solidTexture(40, 20));
    p->setPosition(100, 50);
    p->setPivotX(20);
    p->setPivotY(10);
    p->setScale(2);
    // The pivot lands on the position; the picture grows around it.
    Point pivot = p->transformationMatrix().transform(20, 10);
    EXPECT_NEAR(pivot.x, 100, 1e-9);
    EXPECT_NEAR(pivot.y, 50, 1e-9);
    // The top left corner lies (-20, -10) from the pivot, doubled to (-40, -20), so it lands at
    // (60, 30).
    expectRect(p->getBounds(nullptr), 60, 30, 80, 40);

    p->setRotation(std::numbers::pi / 2);  // a quarter turn clockwise on screen
    // With y pointing down, a clockwise quarter turn takes (x, y) to (-y, x): the scaled offset
    // (-40, -20) becomes (20, -40), and adding the position gives (120, 10).
    Point corner = p->transformationMatrix().transform(0, 0);
    EXPECT_NEAR(corner.x, 120, 1e-9);
    EXPECT_NEAR(corner.y, 10, 1e-9);
    expectRect(p->getBounds(nullptr), 80, 10, 40, 80);
}

TEST(TransformTest, BoundsInAnySpaceAndPointConversionsRoundTrip) {
    auto outer = std::make_shared<Container>();
    auto inner = std::make_shared<Container>();
    auto pic = std::make_shared<Picture>(test::solidTexture(10, 10));
    outer->addChild(inner);
    inner->addChild(pic);
    outer->setPosition(100, 0);
    outer->setScale(2);
    inner->setPosition(5, 5);
    pic->setPosition(1, 2);

    expectRect(pic->getBounds(inner.get()), 1, 2, 10, 10);
    expectRect(pic->getBounds(outer.get()), 6, 7, 10, 10);
    // Through outer's scale and position: 100 + 2 × 6 = 112 and 2 × 7 = 14, with the size doubled
    // too.
    expectRect(pic->getBounds(nullptr), 112, 14, 20, 20);
    // From a sibling branch: through the common root and back.
    auto other = std::make_shared<Container>();
    outer->addChild(other);
    other->setPosition(-6, -7);
    // Both branches hang below outer, so its scale cancels out and only the offsets remain: 6 + 6
    // = 12 and 7 + 7 = 14.
    expectRect(pic->getBounds(other.get()), 12, 14, 10, 10);
    expectRect(pic->getBounds(pic.get()), 0, 0, 10, 10);

    // (3, 4) is (4, 6) in inner and (9, 11) in outer, which makes 100 + 18 = 118 and 22.
    Point g = pic->localToGlobal({3, 4});
    EXPECT_NEAR(g.x, 118, 1e-9);
    EXPECT_NEAR(g.y, 22, 1e-9);
    Point back = pic->globalToLocal(g);
    EXPECT_NEAR(back.x, 3, 1e-9);
    EXPECT_NEAR(back.y, 4, 1e-9);
}

TEST(TransformTest, ContainerBoundsUniteChildrenHiddenOnesIncluded) {
    auto c = std::make_shared<Container>();
    c->setPosition(10, 10);
    expectRect(c->getBounds(nullptr), 10, 10, 0, 0);  // empty: its origin

    auto a = std::make_shared<Picture>(test::solidTexture(10, 10));
    auto b = std::make_shared<Picture>(test::solidTexture(10, 10));
    b->setPosition(90, 40);
    b->setVisible(false);
    c->addChild(a);
    c->addChild(b);
    // The hidden picture ends at (90 + 10, 40 + 10), which stretches the union to 100 x 50.
    expectRect(c->getBounds(nullptr), 10, 10, 100, 50);
    EXPECT_DOUBLE_EQ(c->width(), 100);

    c->setScale(0.5);
    EXPECT_DOUBLE_EQ(c->width(), 50);
    EXPECT_DOUBLE_EQ(c->height(), 25);
}

TEST(TransformTest, SettingWidthOrHeightScalesToThatSize) {
    auto pic = std::make_shared<Picture>(test::solidTexture(58, 72));
    pic->setScaleX(3);  // the earlier scale does not matter
    pic->setWidth(116);
    pic->setHeight(36);
    EXPECT_DOUBLE_EQ(pic->scaleX(), 2);
    EXPECT_DOUBLE_EQ(pic->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(pic->width(), 116);
    // A later scale replaces what the size implied.
    pic->setScale(1);
    EXPECT_DOUBLE_EQ(pic->width(), 58);

    // Scaling something without size does nothing.
    auto empty = std::make_shared<Container>();
    // A width of zero has no factor that would turn it into 100, so the scale has to stay as it
    // was.
    empty->setWidth(100);
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
}

TEST(TransformTest, MirroringKeepsBoundsPositive) {
    auto pic = std::make_shared<Picture>(test::solidTexture(40, 30));
    pic->setScaleX(-1);
    pic->setX(100);
    // Mirroring moves the span 0 to 40 to -40 to 0, and x = 100 then shifts it to 60 to 100.
    expectRect(pic->getBounds(nullptr), 60, 0, 40, 30);
    EXPECT_DOUBLE_EQ(pic->width(), 40);
}
