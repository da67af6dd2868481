/*
 * Checks which object a stage reports under a point as child order, visibility, touchability and
 * transforms change. Every test starts from a fresh 200 by 200 stage holding a layer with two
 * overlapping 50 by 50 pictures, then alters that scene and probes it again. The probes go through
 * the stage's hitTest, so their points are in stage coordinates.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "DisplayFixtures.h"
#include "platform/display/Container.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {

struct HitTestTest : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 200);
    std::shared_ptr<Container> layer = std::make_shared<Container>();
    std::shared_ptr<Picture> bottom = std::make_shared<Picture>(test::solidTexture(50, 50));
    std::shared_ptr<Picture> top = std::make_shared<Picture>(test::solidTexture(50, 50));

    void SetUp() override {
        stage->addChild(layer);
        layer->addChild(bottom);
        layer->addChild(top);
        top->setPosition(25, 25);
    }
    DisplayObject* at(double x, double y) { return stage->hitTest({x, y}); }
};

}  // namespace

TEST_F(HitTestTest, TheTopmostChildUnderThePointWins) {
    EXPECT_EQ(at(10, 10), bottom.get());
    EXPECT_EQ(at(30, 30), top.get());
    // Index 0 puts top beneath bottom, so bottom wins the shared square from 25 to 50, while (70,
    // 70) lies in top alone.
    layer->setChildIndex(*top, 0);
    EXPECT_EQ(at(30, 30), bottom.get());
    EXPECT_EQ(at(70, 70), top.get());
    // Nothing there: the stage itself.
    EXPECT_EQ(at(150, 150), stage.get());
}

TEST_F(HitTestTest, InvisibleAndUntouchableObjectsLetTouchesThrough) {
    top->setVisible(false);
    EXPECT_EQ(at(30, 30), bottom.get());
    top->setVisible(true);
    top->setTouchable(false);
    EXPECT_EQ(at(30, 30), bottom.get());
    // Transparent is not invisible: a clear cover still blocks.
    top->setTouchable(true);
    top->setAlpha(0);
    EXPECT_EQ(at(30, 30), top.get());
}

TEST_F(HitTestTest, AnUntouchableContainerHidesItsWholeSubtree) {
    auto cover = std::make_shared<Container>();
    auto button = std::make_shared<Picture>(test::solidTexture(200, 200));
    cover->addChild(button);
    stage->addChild(cover);
    EXPECT_EQ(at(30, 30), button.get());
    cover->setTouchable(false);
    EXPECT_EQ(at(30, 30), top.get());
    cover->setTouchable(true);
    cover->setVisible(false);
    EXPECT_EQ(at(30, 30), top.get());
}

TEST_F(HitTestTest, TransformsAreHonoured) {
    layer->setPosition(100, 100);
    layer->setScale(0.5);
    top->setRotation(std::numbers::pi / 4);
    // The layer maps a local value p to 100 + p / 2, so this is local (10, 10), inside bottom. The
    // turned top spreads downwards from its corner at (25, 25) and stays clear of it.
    EXPECT_EQ(at(105, 105), bottom.get());
    EXPECT_EQ(at(95, 95), stage.get());
    // Squashed to nothing: never hit.
    bottom->setScaleX(0);
    EXPECT_EQ(at(105, 105), stage.get());
}
