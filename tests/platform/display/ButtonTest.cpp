/*
 * Sends touches through a stage to a textured button and checks when it triggers, what it draws
 * and how its size follows its texture. Taps are counted by a listener on the stage, so a counted
 * tap has also bubbled up from the button. Drawing is read from a recording renderer rather than
 * from pixels. A test places its button first, then touches the stage, then looks at the count,
 * the pressed flag or the recorded draw.
 */
#include <gtest/gtest.h>

#include "DisplayFixtures.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"

using namespace platform;
using test::touchAt;

namespace {

// Both textures are 100 by 50 and the button sits at (100, 100), so it covers x 100 to 200 and y
// 100 to 150.
struct ButtonTest : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 400);
    std::shared_ptr<const Texture> up = test::solidTexture(100, 50);
    std::shared_ptr<const Texture> down = test::solidTexture(100, 50);
    test::RecordingRenderer renderer;
    int triggered = 0;

    std::shared_ptr<Button> place(std::shared_ptr<Button> b) {
        b->setPosition(100, 100);
        stage->addChild(b);
        // Heard by the stage: the tap bubbles.
        stage->addEventListener(Event::TRIGGERED, [this](Event&) { ++triggered; });
        return b;
    }
    // Renders a new frame and takes the bounds of its first draw, which is the button's picture
    // because nothing else is on the stage. It relies on the recorder starting its list again with
    // each frame.
    Rectangle drawnBody() {
        stage->render(renderer);
        return test::drawBounds(renderer.draws.at(0));
    }
};

}  // namespace

TEST_F(ButtonTest, ATouchEndingOverTheButtonTriggersIt) {
    auto b = place(std::make_shared<Button>(up, "Play", down));
    stage->touch(touchAt(TouchPhase::Began, 150, 120));
    EXPECT_TRUE(b->pressed());
    stage->touch(touchAt(TouchPhase::Moved, 160, 130));
    stage->touch(touchAt(TouchPhase::Ended, 160, 130));
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(b->pressed());
}

TEST_F(ButtonTest, ATouchLeavingTheButtonDoesNotTriggerIt) {
    auto b = place(std::make_shared<Button>(up, "", down));
    stage->touch(touchAt(TouchPhase::Began, 150, 120));
    stage->touch(touchAt(TouchPhase::Moved, 300, 300));
    EXPECT_FALSE(b->pressed());  // looks released while the finger is away
    stage->touch(touchAt(TouchPhase::Moved, 150, 120));
    EXPECT_TRUE(b->pressed());
    stage->touch(touchAt(TouchPhase::Moved, 300, 300));
    stage->touch(touchAt(TouchPhase::Ended, 300, 300));
    EXPECT_EQ(triggered, 0);
}

TEST_F(ButtonTest, PressedItShowsItsDownTexture) {
    auto b = place(std::make_shared<Button>(up, "", down));
    stage->touch(touchAt(TouchPhase::Began, 150, 120));
    stage->render(renderer);
    // The two textures have the same size, so the bounds could not tell them apart; the image
    // behind the draw does.
    EXPECT_EQ(renderer.textures.at(renderer.draws.at(0).texture), down->base()->image());
    EXPECT_EQ(drawnBody(), (Rectangle{100, 100, 100, 50}));
}

TEST_F(ButtonTest, WithoutADownTextureItShrinksAboutItsCentreButKeepsItsArea) {
    auto b = place(std::make_shared<Button>(up));
    stage->touch(touchAt(TouchPhase::Began, 198, 148));
    // The picture shrinks to 0.9 about the centre (150, 125): 90 wide from 150 - 45 = 105, and 45
    // high from 125 - 22.5 = 102.5. It ends at x 195 and y 147.5, short of the touch at (198,
    // 148).
    EXPECT_EQ(drawnBody(), (Rectangle{105, 102.5, 90, 45}));
    EXPECT_DOUBLE_EQ(b->width(), 100);
    // The corner is outside the shrunk picture but still on the button.
    stage->touch(touchAt(TouchPhase::Ended, 198, 148));
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(drawnBody(), (Rectangle{100, 100, 100, 50}));
}

TEST_F(ButtonTest, ScaleAndSizeFollowTheUpTexture) {
    auto b = place(std::make_shared<Button>(up));
    b->setWidth(200);
    // Setting a width changes the scale: 200 over the texture's 100 gives 2.
    EXPECT_DOUBLE_EQ(b->scaleX(), 2);
    b->setScaleX(1.5);
    EXPECT_DOUBLE_EQ(b->width(), 150);
    b->setUpState(test::solidTexture(40, 40));
    // The scale of 1.5 survives the new texture, so the width becomes 40 × 1.5 = 60. The label's
    // own width is in unscaled units and stays at 40.
    EXPECT_DOUBLE_EQ(b->width(), 60);
    EXPECT_DOUBLE_EQ(b->textField().width(), 40);
}

TEST_F(ButtonTest, ADisabledButtonIgnoresTouchesButStillCoversWhatIsBeneath) {
    auto b = place(std::make_shared<Button>(up));
    b->setEnabled(false);
    test::tap(*stage, 150, 120);
    EXPECT_EQ(triggered, 0);
    // Disabled, the button remains the hit target, so objects below it get no touch.
    EXPECT_EQ(stage->hitTest({150, 120}), b.get());
    b->setEnabled(true);
    test::tap(*stage, 150, 120);
    EXPECT_EQ(triggered, 1);
}

TEST_F(ButtonTest, TheLabelTakesTheFontSettings) {
    auto b = place(std::make_shared<Button>(up, "Go"));
    b->setFontName("StickRice");
    b->setFontSize(30);
    b->setFontColor(Color::rgb(0xF3D99A));
    b->setFontBold(true);
    const TextField& label = b->textField();
    // The text given to the constructor survives the later font changes.
    EXPECT_EQ(label.text(), "Go");
    EXPECT_EQ(label.fontName(), "StickRice");
    EXPECT_DOUBLE_EQ(label.fontSize(), 30);
    EXPECT_EQ(label.color(), Color::rgb(0xF3D99A));
    EXPECT_TRUE(label.bold());
    EXPECT_EQ(label.hAlign(), HAlign::Center);
}

TEST_F(ButtonTest, ACancelledTouchIsNoTapAndTheNextTouchPressesAgain) {
    auto b = place(std::make_shared<Button>(up, "", down));
    stage->touch(touchAt(TouchPhase::Began, 150, 120));
    stage->touch(touchAt(TouchPhase::Began, 160, 120, 2));  // a second finger is ignored
    stage->touch(touchAt(TouchPhase::Cancelled, 150, 120));
    EXPECT_FALSE(b->pressed());
    EXPECT_EQ(triggered, 0);
    // Not left following the lost touch: the next one is a tap again.
    stage->touch(touchAt(TouchPhase::Began, 150, 120, 3));
    // Touch 2 has not ended at this point, and it still does not keep touch 3 from pressing the
    // button.
    EXPECT_TRUE(b->pressed());
    stage->touch(touchAt(TouchPhase::Ended, 150, 120, 3));
    EXPECT_EQ(triggered, 1);
}
