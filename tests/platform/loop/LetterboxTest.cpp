#include "platform/loop/Letterbox.h"

#include <gtest/gtest.h>

namespace {

using platform::Letterbox;

struct FitCase {
    int windowWidth, windowHeight;
    double scale, offsetX, offsetY;
};

TEST(LetterboxTest, FitsTheStageUniformlyAndCentred) {
    // A 960 × 640 stage (3:2) in windows of every shape.
    const FitCase cases[] = {
        {960, 640, 1.0, 0, 0},        // as started
        {1920, 1280, 2.0, 0, 0},      // same shape, larger
        {1920, 1080, 1.6875, 150, 0}, // wider: bars left and right
        {960, 1000, 1.0, 0, 180},     // taller: bars above and below
        {480, 480, 0.5, 0, 80},       // smaller
        {1001, 640, 1.0, 20, 0},      // odd spare width: whole-pixel offset
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight));
        Letterbox box = Letterbox::fit(960, 640, c.windowWidth, c.windowHeight);
        EXPECT_DOUBLE_EQ(box.scale, c.scale);
        EXPECT_DOUBLE_EQ(box.offsetX, c.offsetX);
        EXPECT_DOUBLE_EQ(box.offsetY, c.offsetY);
        EXPECT_LE(box.offsetX * 2 + box.windowWidth(), c.windowWidth + 1e-9);
        EXPECT_LE(box.offsetY * 2 + box.windowHeight(), c.windowHeight + 1e-9);
    }
}

TEST(LetterboxTest, WindowAndStageCoordinatesRoundTrip) {
    Letterbox box = Letterbox::fit(960, 640, 1920, 1080);
    // The stage's corners land on the bars' inner edges.
    EXPECT_DOUBLE_EQ(box.toWindowX(0), 150);
    EXPECT_DOUBLE_EQ(box.toWindowX(960), 1770);
    EXPECT_DOUBLE_EQ(box.toWindowY(640), 1080);
    EXPECT_DOUBLE_EQ(box.toStageX(960), 480);  // the window's centre is the stage's
    EXPECT_DOUBLE_EQ(box.toStageY(540), 320);
    EXPECT_DOUBLE_EQ(box.toStageX(box.toWindowX(123.5)), 123.5);
    EXPECT_LT(box.toStageX(100), 0);  // in the left bar: outside the stage
}

TEST(LetterboxTest, AMinimisedWindowKeepsTheMathsFinite) {
    Letterbox box = Letterbox::fit(960, 640, 0, 0);
    EXPECT_EQ(box.scale, 1);
    EXPECT_EQ(box.toStageX(10), 10);
}

}  // namespace
