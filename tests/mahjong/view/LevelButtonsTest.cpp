/*
 * Drives a single level button through its setters and reads the result back from its children:
 * face, number, stars and best time line. The fixture puts the button on a stage at (100, 100) and
 * gives it its textures before a test body runs. Taps enter as touches on the stage and are
 * counted by a listener there, so they pass through the stage's own hit testing and event
 * bubbling.
 */
#include "mahjong/view/components/LevelButtons.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/display/DisplayFixtures.h"
#include "platform/display/Stage.h"

namespace {

struct LevelButtonsTest : ::testing::Test {
    // Textures are compared by pointer, so the plain and the locked face can share a size and
    // still be told apart.
    std::shared_ptr<const platform::Texture> face = test::solidTexture(93, 93);
    std::shared_ptr<const platform::Texture> locked = test::solidTexture(93, 93);
    // The two star sizes differ so that a star's width shows which texture it took.
    std::shared_ptr<const platform::Texture> emptyStar = test::solidTexture(30, 30);
    std::shared_ptr<const platform::Texture> fullStar = test::solidTexture(36, 36);
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1024, 768);
    std::shared_ptr<mj::LevelButtons> button = std::make_shared<mj::LevelButtons>();
    int taps = 0;

    LevelButtonsTest() {
        button->setPosition(100, 100);
        stage->addChild(button);
        // The event bubbles up from the button to the stage; the target check keeps out triggers
        // from anything else.
        stage->addEventListener(platform::Event::TRIGGERED, [this](platform::Event& e) {
            if (e.target() == button.get()) ++taps;
        });
        button->setTextures(face, emptyStar, fullStar, locked);
    }

    // What each star shows, from first to third, with a null pointer for a hidden one. Star
    // numbers start at 1.
    std::vector<const platform::Texture*> stars() const {
        std::vector<const platform::Texture*> out;
        for (int i = 1; i <= 3; ++i) {
            out.push_back(button->star(i)->visible() ? button->star(i)->texture().get() : nullptr);
        }
        return out;
    }
};

TEST_F(LevelButtonsTest, ChildrenInDrawingOrderAtTheirPlaces) {
    // The face, the two text fields and the three stars.
    ASSERT_EQ(button->numChildren(), 6);
    EXPECT_EQ(button->getChildAt(0).get(), button->image().get());
    EXPECT_EQ(button->getChildAt(1).get(), button->textField().get());
    EXPECT_EQ(button->getChildAt(2).get(), button->recordTextField().get());
    EXPECT_EQ(button->image()->x(), 12);
    EXPECT_EQ(button->recordTextField()->x(), -40);
    EXPECT_EQ(button->recordTextField()->y(), 110);
    EXPECT_EQ(button->recordTextField()->text(), "Your best:");
    EXPECT_EQ(button->star(2)->x(), 38);
    EXPECT_EQ(button->star(3)->x(), 76);
    EXPECT_EQ(button->star(1)->y(), 100);
    EXPECT_EQ(button->textField()->fontName(), "StickRice");
    EXPECT_EQ(button->textField()->fontSize(), 50);

    button->setTextures(face, emptyStar, fullStar, locked);
    EXPECT_EQ(button->numChildren(), 6) << "the children are made once";
}

TEST_F(LevelButtonsTest, AFreeLevelShowsItsNumberOnTheFace) {
    button->setLevel(397);
    button->setLocked(false);
    EXPECT_EQ(button->textField()->text(), "397");
    EXPECT_TRUE(button->textField()->visible());
    EXPECT_EQ(button->image()->texture(), face);
}

TEST_F(LevelButtonsTest, ALockedSlotShowsTheLockedFaceAndIgnoresTaps) {
    button->setLocked(true);
    EXPECT_EQ(button->image()->texture(), locked);
    EXPECT_FALSE(button->textField()->visible());
    // The face starts 12 to the right of the button and is 93 wide, so it spans x 112 to 205 and
    // this point would hit it.
    test::tap(*stage, 150, 150);
    EXPECT_EQ(taps, 0);
}

TEST_F(LevelButtonsTest, StarsByReward) {
    const platform::Texture* full = fullStar.get();
    const platform::Texture* empty = emptyStar.get();
    struct Case {
        double reward;
        std::vector<const platform::Texture*> shown;
    };
    // Rewards 1 to 3 fill that many stars from the left; -1 and 0 hide all three instead of
    // showing them empty.
    for (const Case& c : {Case{1, {full, empty, empty}}, Case{2, {full, full, empty}}, Case{3, {full, full, full}},
                          Case{-1, {nullptr, nullptr, nullptr}}, Case{0, {nullptr, nullptr, nullptr}}}) {
        button->setReward(c.reward);
        EXPECT_EQ(stars(), c.shown) << c.reward;
    }
    // The loop ended with hidden stars, so a known reward is set first; 7 must then leave those
    // two full stars as they are.
    button->setReward(2);
    button->setReward(7);
    EXPECT_EQ(stars(), (std::vector<const platform::Texture*>{full, full, empty})) << "other values change nothing";
    EXPECT_EQ(button->star(1)->width(), 36) << "a star shows at its texture's size";
}

TEST_F(LevelButtonsTest, BestTimeLine) {
    // Seconds are shown as minutes and seconds, both with two digits: 95 is 1 minute 35. Zero or
    // less means no record, and the line is hidden.
    button->setRecord(95);
    EXPECT_TRUE(button->recordTextField()->visible());
    EXPECT_EQ(button->recordTextField()->text(), "Your best: 01:35");
    button->setRecord(30);
    EXPECT_EQ(button->recordTextField()->text(), "Your best: 00:30");
    button->setRecord(0);
    EXPECT_FALSE(button->recordTextField()->visible());
    button->setRecord(-1);
    EXPECT_FALSE(button->recordTextField()->visible());
}

TEST_F(LevelButtonsTest, ATouchThatBeganOnTheButtonTapsWhereverItEnds) {
    button->setLocked(false);
    // The touch begins inside the button and ends far outside it, and still counts as one tap.
    stage->touch(test::touchAt(platform::TouchPhase::Began, 150, 150));
    stage->touch(test::touchAt(platform::TouchPhase::Moved, 900, 700));
    stage->touch(test::touchAt(platform::TouchPhase::Ended, 900, 700));
    EXPECT_EQ(taps, 1);

    // One that began elsewhere does not.
    stage->touch(test::touchAt(platform::TouchPhase::Began, 900, 700));
    stage->touch(test::touchAt(platform::TouchPhase::Ended, 150, 150));
    EXPECT_EQ(taps, 1);
}

}  // namespace
