/*
 * Drives a toggle button on a stage and checks which skin and icon it shows and which events it
 * sends. Touches enter through the stage, so hit testing and the button's own touch handling both
 * take part. The fixture's listeners write taps and changes into one log, which makes their order
 * testable. Looks are compared by pointer, so two looks can be told apart only if they are
 * separate pictures. A separate test covers a screen that takes its size from the stage.
 */
#include <gtest/gtest.h>

#include "../display/DisplayFixtures.h"
#include "platform/controls/Screen.h"
#include "platform/controls/ToggleButton.h"
#include "platform/display/Picture.h"

using namespace platform;
using test::touchAt;

namespace {

std::shared_ptr<Picture> pic(double w = 58, double h = 72) {
    return std::make_shared<Picture>(test::solidTexture(int(w), int(h)));
}

// With the 58 by 72 skins the button covers x 100 to 158 and y 100 to 172, so a touch at (110,
// 110) is on it and one at (300, 300) is off it.
struct ToggleButtonTest : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 400);
    std::shared_ptr<ToggleButton> button = std::make_shared<ToggleButton>();
    std::shared_ptr<Picture> normal = pic(), disabled = pic(), selected = pic(), face = pic();
    std::vector<std::string> log;

    void SetUp() override {
        stage->addChild(button);
        button->setPosition(100, 100);
        button->addEventListener(Event::TRIGGERED, [this](Event&) {
            // The selection is read when the tap is heard, so the entry tells whether the flip had
            // already happened.
            log.push_back(std::string("tap:") + (button->isSelected() ? "on" : "off"));
        });
        button->addEventListener(Event::CHANGE, [this](Event&) { log.push_back("change"); });
    }
    // The tile's look: selected shows the selected skin in every state.
    void tileSkins() {
        for (ButtonState s : {ButtonState::Up, ButtonState::Down, ButtonState::Hover}) {
            button->setSkin(s, false, normal);
            button->setSkin(s, true, selected);
        }
        button->setSkin(ButtonState::Disabled, false, disabled);
        button->setSkin(ButtonState::Disabled, true, selected);
        button->setDefaultIcon(face);
    }
};

}  // namespace

TEST_F(ToggleButtonTest, SkinFollowsStateAndSelection) {
    tileSkins();
    EXPECT_EQ(button->currentSkin(), normal);
    // The skin is a real child of the button, not just a value the getter reports.
    EXPECT_EQ(button->getChildAt(0), normal);
    stage->touch(touchAt(TouchPhase::Began, 110, 110));
    EXPECT_EQ(button->currentState(), ButtonState::Down);
    EXPECT_EQ(button->currentSkin(), normal);
    // The finger is still down here, so the Down state has to switch to its selected skin at once.
    button->setSelected(true);
    EXPECT_EQ(button->currentSkin(), selected);
    // Disabling wins over the press in progress: the touch has not ended, yet the state is no
    // longer Down.
    button->setEnabled(false);
    EXPECT_EQ(button->currentState(), ButtonState::Disabled);
    EXPECT_EQ(button->currentSkin(), selected);
    button->setSelected(false);
    EXPECT_EQ(button->currentSkin(), disabled);
    // The skin stays at the bottom, the icon on top.
    EXPECT_EQ(button->numChildren(), 2);
    EXPECT_EQ(button->getChildAt(1), face);
}

TEST_F(ToggleButtonTest, IconsCanBeAbsentForSomeStates) {
    tileSkins();
    // The memory look: the face only while selected.
    for (ButtonState s : {ButtonState::Up, ButtonState::Down, ButtonState::Hover, ButtonState::Disabled}) {
        // A null set for a state counts as a choice. It must hide the default icon from tileSkins,
        // which would show if null were treated as a missing look.
        button->setIcon(s, false, nullptr);
        button->setIcon(s, true, face);
    }
    EXPECT_EQ(button->currentIcon(), nullptr);
    // Only the skin is left, so an absent icon takes no place in the child list.
    EXPECT_EQ(button->numChildren(), 1);
    button->setSelected(true);
    EXPECT_EQ(button->currentIcon(), face);
    EXPECT_EQ(face->parent(), button.get());
}

TEST_F(ToggleButtonTest, AToggleFlipsBeforeItAnnouncesTheTap) {
    tileSkins();
    button->setIsToggle(true);
    test::tap(*stage, 110, 110);
    test::tap(*stage, 110, 110);
    // Two taps take the selection from off to on and back. Each tap entry already carries the new
    // value, so a TRIGGERED listener can rely on isSelected().
    EXPECT_EQ(log, (std::vector<std::string>{"change", "tap:on", "change", "tap:off"}));
}

TEST_F(ToggleButtonTest, ReleaseOutsideTriggersOnlyWhenAskedTo) {
    tileSkins();
    stage->touch(touchAt(TouchPhase::Began, 110, 110));
    stage->touch(touchAt(TouchPhase::Moved, 300, 300));
    // The press look ends as soon as the finger leaves, before the touch itself does.
    EXPECT_EQ(button->currentState(), ButtonState::Up);
    stage->touch(touchAt(TouchPhase::Ended, 300, 300));
    EXPECT_TRUE(log.empty());

    button->setTriggersWhenReleasedOutside(true);
    stage->touch(touchAt(TouchPhase::Began, 110, 110));
    // The button is no toggle here, so the outside release logs a tap with the selection still off
    // and no change entry.
    stage->touch(touchAt(TouchPhase::Ended, 300, 300));
    EXPECT_EQ(log, (std::vector<std::string>{"tap:off"}));
}

TEST_F(ToggleButtonTest, ADisabledButtonTakesNoTapsButCoversWhatIsBeneath) {
    tileSkins();
    button->setIsToggle(true);
    button->setEnabled(false);
    test::tap(*stage, 110, 110);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(button->isSelected());
    // The disabled button is still the hit target, so the touch does not fall through to the stage
    // behind it.
    EXPECT_EQ(stage->hitTest({110, 110}), button.get());
    button->setEnabled(true);
    EXPECT_EQ(button->currentState(), ButtonState::Up);
}

TEST_F(ToggleButtonTest, MissingLooksFallBackToSelectedDefaultThenUnselectedThenDefault) {
    auto base = pic(), sel = pic(), down = pic();
    button->setDefaultSkin(base);
    EXPECT_EQ(button->currentSkin(), base);
    button->setSkin(ButtonState::Down, false, down);
    stage->touch(touchAt(TouchPhase::Began, 110, 110));
    button->setSelected(true);
    EXPECT_EQ(button->currentSkin(), down);  // no selected look: the state's unselected one
    button->setDefaultSelectedSkin(sel);
    // The general selected look now beats the one for Down unselected. For a selected button the
    // selection matters more than the exact state.
    EXPECT_EQ(button->currentSkin(), sel);
    stage->touch(touchAt(TouchPhase::Ended, 110, 110));
    EXPECT_EQ(button->currentSkin(), sel);
    button->setSelected(false);
    // Up has no look of its own, selected or not, so the last fallback is the default skin.
    EXPECT_EQ(button->currentSkin(), base);
}

TEST_F(ToggleButtonTest, TheIconIsCentredOnTheSkinAndStaysOnTop) {
    button->setDefaultSkin(pic(100, 40));
    auto icon = pic(20, 10);
    button->setDefaultIcon(icon);
    // Half the space left over on each side: (100 - 20) / 2 = 40 across and (40 - 10) / 2 = 15
    // down.
    EXPECT_DOUBLE_EQ(icon->x(), 40);
    EXPECT_DOUBLE_EQ(icon->y(), 15);
    EXPECT_DOUBLE_EQ(button->width(), 100);
}

TEST(ScreenTest, FollowsTheStageSize) {
    auto stage = std::make_shared<Stage>(1024, 768);
    auto screen = std::make_shared<Screen>();
    // A screen that has never been on a stage has no size to report.
    EXPECT_DOUBLE_EQ(screen->screenWidth(), 0);
    stage->addChild(screen);
    EXPECT_DOUBLE_EQ(screen->screenWidth(), 1024);
    EXPECT_DOUBLE_EQ(screen->screenHeight(), 768);
    int resized = 0;
    screen->addEventListener(Event::RESIZE, [&](Event&) { ++resized; });
    stage->setSize(1920, 1080);
    EXPECT_DOUBLE_EQ(screen->screenWidth(), 1920);
    EXPECT_EQ(resized, 1);
    // Leaving the stage ends the following but keeps the last size: the change to 800 by 600
    // alters nothing and sends no RESIZE.
    screen->removeFromParent();
    stage->setSize(800, 600);
    EXPECT_DOUBLE_EQ(screen->screenWidth(), 1920);
    EXPECT_EQ(resized, 1);
}

TEST_F(ToggleButtonTest, ACancelledTouchIsNoTapEvenWhereReleasesOutsideCount) {
    tileSkins();
    button->setIsToggle(true);
    button->setTriggersWhenReleasedOutside(true);
    stage->touch(touchAt(TouchPhase::Began, 110, 110));
    EXPECT_EQ(button->currentState(), ButtonState::Down);
    // The cancel comes at a point over the button with outside releases allowed, so only the phase
    // keeps it from being a tap.
    stage->touch(touchAt(TouchPhase::Cancelled, 110, 110));
    EXPECT_EQ(button->currentState(), ButtonState::Up);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(button->isSelected());

    // A touch with the new id 2 is accepted, which shows that the button no longer waits for touch
    // 1.
    stage->touch(touchAt(TouchPhase::Began, 110, 110, 2));
    stage->touch(touchAt(TouchPhase::Ended, 110, 110, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"change", "tap:on"}));
}
