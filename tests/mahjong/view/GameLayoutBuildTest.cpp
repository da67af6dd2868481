// Builds the game's own layout document with the game's own art and
// components, headless: every component, then every popup in turn. A missing
// texture, name or class fails here rather than in front of a player; texts
// that would be cut off or shrunk past reading fail too.
#include <gtest/gtest.h>

#include <functional>

#include "GameLayoutScreens.h"
#include "platform/display/Picture.h"
#include "platform/display/TextField.h"

using test::LaidOutScreens;

namespace {

// Calls f for every object in the tree below root.
void forEach(const platform::DisplayObject& root, const std::function<void(const platform::DisplayObject&)>& f) {
    f(root);
    if (auto* c = dynamic_cast<const platform::Container*>(&root)) {
        for (const auto& child : c->children()) forEach(*child, f);
    }
}

// Text that fits its box at a size that still reads on a phone.
void expectTextsFit(const platform::DisplayObject& root, const std::string& where) {
    forEach(root, [&](const platform::DisplayObject& o) {
        auto* field = dynamic_cast<const platform::TextField*>(&o);
        if (!field || field->text().empty()) return;
        SCOPED_TRACE(where + ": \"" + field->text() + "\"");
        platform::Rectangle glyphs = field->textBounds();
        EXPECT_GE(glyphs.x, -1);
        EXPECT_GE(glyphs.y, -1);
        EXPECT_LE(glyphs.right(), field->width() + 1);
        EXPECT_LE(glyphs.bottom(), field->height() + 1);
        EXPECT_GE(field->renderedFontSize(), 20) << "shrunk too far to read";
    });
}

void expectWithinDesign(const platform::Rectangle& r, const std::string& what) {
    EXPECT_GE(r.x, -0.01) << what;
    EXPECT_GE(r.y, -0.01) << what;
    EXPECT_LE(r.right(), 1024.01) << what;
    EXPECT_LE(r.bottom(), 768.01) << what;
}

}  // namespace

TEST(GameLayoutBuild, EveryComponentBuildsScalesAndCentresOnAWideScreen) {
    LaidOutScreens screens(1920, 1080);
    const std::vector<std::shared_ptr<mj::MahjongScreenComponent>> all = {screens.modeScreen, screens.levelScreen,
                                                                          screens.gameScreen, screens.gamePopups};
    for (const auto& c : all) {
        SCOPED_TRACE(c->componentName());
        EXPECT_DOUBLE_EQ(c->scaleX(), 1.40625);
        EXPECT_DOUBLE_EQ(c->x(), 240);
        // Everything but the background lies within the design.
        for (const auto& child : c->children()) {
            if (child == c->component("Background") || child == c->component("LevelsBackground") ||
                child == c->component("MainBackground")) {
                continue;
            }
            expectWithinDesign(child->getBounds(c.get()), child->name());
        }
        expectTextsFit(*c, c->componentName());
    }
    // The background is centred on the middle of the design.
    auto background = screens.gameScreen->component<platform::Picture>("MainBackground");
    EXPECT_DOUBLE_EQ(background->x() + background->width() / 2, 512);
    EXPECT_DOUBLE_EQ(background->height(), 768);
    // Only the controls the document marks dynamic are in the registry, and
    // the small buttons stand in one row of the bar.
    EXPECT_NE(screens.gameScreen->component("smallAchievementsButton"), nullptr);
    EXPECT_EQ(screens.modeScreen->component("levelCompleted"), nullptr) << "popups are built when queued";
}

TEST(GameLayoutBuild, EveryPopupOpensOverTheCoverAndClosesAgain) {
    LaidOutScreens screens(1920, 1080);
    auto& popups = *screens.gamePopups;
    const int base = popups.numChildren();
    for (const std::string& name : test::popupNames(screens.definition)) {
        SCOPED_TRACE(name);
        popups.addPopupToQueue(name);
        auto popup = popups.component(name);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->visible());
        EXPECT_TRUE(popups.hasBlackCover());
        expectWithinDesign(popup->getBounds(&popups), name);
        expectTextsFit(*popup, name);
        popups.removePopupFromQueue(name);
        EXPECT_EQ(popups.component(name), nullptr);
        EXPECT_FALSE(popups.hasBlackCover());
        EXPECT_EQ(popups.numChildren(), base);
    }
    // The controllers' names inside the popups resolve once a popup is open.
    popups.addPopupToQueue("levelCompleted");
    for (const char* name : {"levelCompletedTimeTextField", "levelCompletedBestTimeTextField", "levelCompletedNewRecord",
                             "levelCompletedNotNewRecord", "levelCompletedStar1", "levelCompletedStar3",
                             "levelCompletedSoundOffButtons", "levelCompletedNextLevelButtons"}) {
        EXPECT_NE(popups.component(name), nullptr) << name;
    }
    popups.updateTexture("levelCompletedStar2", "game/popups/levelCompleted/starFull");
    popups.addPopupToQueue("normalModeInfoPopupPage1");
    EXPECT_FALSE(popups.component("levelCompleted")->visible());
    popups.removePopupFromQueue("normalModeInfoPopupPage1");
    EXPECT_TRUE(popups.component("levelCompleted")->visible());
}
