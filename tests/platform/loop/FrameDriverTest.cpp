/*
 * Drives a frame loop by a virtual clock and counts how often the scene is advanced and drawn. The
 * driver ticks while the scene changes, goes idle once it is still, and wakes on a change notice
 * or a redraw request. Time moves only through the clock's advance, so the frame counts follow
 * from the milliseconds passed.
 */
#include "platform/loop/FrameDriver.h"

#include <gtest/gtest.h>

#include "platform/time/VirtualClock.h"
#include "support/QuadScene.h"
#include "support/RecordingRenderer.h"

namespace {

// The driver is declared last because it is built from the renderer and the clock; it is also
// destroyed first, before the scene it was given.
struct FrameDriverTest : ::testing::Test {
    std::shared_ptr<platform::VirtualClock> clock = std::make_shared<platform::VirtualClock>();
    test::RecordingRenderer renderer;
    test::QuadScene scene;
    platform::FrameDriver frames{renderer, clock};

    void SetUp() override {
        frames.setScene(&scene);
        frames.start();
    }
};

TEST_F(FrameDriverTest, AStillSceneIsDrawnOnceAndThenCostsNothing) {
    clock->advance(1000.0 / 60);
    EXPECT_EQ(scene.renders, 1);
    clock->advance(1000.0 / 60);  // nothing changed: no draw, and ticking stops
    EXPECT_EQ(scene.renders, 1);
    EXPECT_FALSE(frames.ticking());
    clock->advance(60'000);
    // One advance led to the draw and one found nothing new; the idle minute added none.
    EXPECT_EQ(scene.advances.size(), 2u);
    EXPECT_EQ(scene.renders, 1);
}

TEST_F(FrameDriverTest, ASceneThatKnowsItIsStillStopsFramesRightAfterDrawing) {
    scene.knowsWhenStill = true;
    clock->advance(1000.0 / 60);
    EXPECT_EQ(scene.renders, 1);
    EXPECT_FALSE(frames.ticking()) << "no frame only to find nothing changed";
    scene.animateFor = 100;
    scene.dirty = true;
    frames.sceneMayHaveChanged();
    clock->advance(1000);
    // 100 ms hold six frames of 16.67 ms, on top of the first draw; the tolerance covers the frame
    // at the boundary.
    EXPECT_NEAR(scene.renders, 1 + 6, 1) << "an animation still runs its frames";
    EXPECT_FALSE(frames.ticking());
}

TEST_F(FrameDriverTest, AnimationRunsAtSixtyFramesPerSecondThenGoesIdle) {
    scene.animateFor = 500;
    clock->advance(1000);
    EXPECT_NEAR(scene.renders, 30, 1);
    for (size_t i = 0; i < 30; ++i) EXPECT_NEAR(scene.advances[i], 1000.0 / 60, 1e-9);
    EXPECT_FALSE(frames.ticking());
}

TEST_F(FrameDriverTest, AChangeWhileIdleResumesWithoutAJump) {
    clock->advance(100);
    ASSERT_FALSE(frames.ticking());
    clock->advance(10'000);
    scene.dirty = true;  // a touch or a timer changed something
    frames.sceneMayHaveChanged();
    clock->advance(1000.0 / 60);
    EXPECT_EQ(scene.renders, 2);
    // The ten idle seconds are not handed to the scene: the first step after waking is one
    // ordinary frame.
    EXPECT_NEAR(scene.advances.back(), 1000.0 / 60, 1e-9);
}

TEST_F(FrameDriverTest, StoppedFramesNeitherAdvanceNorDraw) {
    frames.stop();
    scene.animateFor = 1000;
    // A change notice must not restart a stopped driver; only start() does.
    frames.sceneMayHaveChanged();
    clock->advance(1000);
    EXPECT_TRUE(scene.advances.empty());
    EXPECT_EQ(scene.renders, 0);
    frames.start();
    clock->advance(1000.0 / 60);
    EXPECT_EQ(scene.renders, 1);
}

TEST_F(FrameDriverTest, ARequestedRedrawDrawsAnUnchangedScene) {
    clock->advance(100);
    frames.requestRedraw();  // the window was exposed
    clock->advance(100);
    // The first draw fell in the first 100 ms, so the second one comes from the request.
    EXPECT_EQ(scene.renders, 2);
    EXPECT_EQ(frames.framesRendered(), 2);
}

TEST_F(FrameDriverTest, WithoutDrawingFramesStillAdvanceTheScene) {
    frames.setDrawing(false);
    scene.animateFor = 100;
    clock->advance(1000);
    EXPECT_EQ(scene.renders, 0);
    EXPECT_EQ(scene.advances.size(), 60u);  // the undrawn scene never settles
}

}  // namespace
