// The mode and level screens, and how each component routes taps.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "RunningGame.h"
#include "framework/view/component/ButtonWithScalableBackground.h"
#include "mahjong/model/domain/MahjongStars.h"
#include "mahjong/view/components/LevelButtons.h"
#include "support/FailsWith.h"

namespace {

using test::RunningGame;

// Records a best time the way a completed level does.
void record(RunningGame& game, int levelIndex, double seconds) {
    // Goes to the engine as a command, with no level played. The index counts from 0, so index 0
    // is level 1. A page already on screen has to be shown again before the tests look for the
    // record on it.
    game.engine().process(fw::GameCommand("levelCompleted", {{"levelIndex", levelIndex}, {"totalTime", seconds}}));
}

TEST(ModeChoice, AModeButtonStoresTheModeAndShowsItsFirstPage) {
    RunningGame game;
    EXPECT_EQ(game.run("tap raceModeButton")["hit"], "raceModeButton");
    const auto state = game.run("state");
    EXPECT_EQ(state["mode"], "RACE");
    EXPECT_EQ(state["screen"], "levelScreen");
    EXPECT_FALSE(game.visible("previousPageButton"));
    EXPECT_TRUE(game.visible("nextPageButton"));
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(game.text("levelButton" + std::to_string(i) + "/levelNumber"), std::to_string(i));
}

TEST(ModeChoice, EachModeShowsPageOneWithItsOwnRecords) {
    RunningGame game;
    game.run("tap normalModeButton");
    record(game, 0, 95);
    // Turning the page and coming back fills the slots anew, now with the record: 95 seconds read
    // as 01:35.
    game.run("tap nextPageButton");
    game.run("tap previousPageButton");
    EXPECT_EQ(game.text("levelButton1/bestTime"), "Your best: 01:35");

    game.run("tap nextPageButton");
    // A page holds six levels, so the first slot of page 2 is level 7.
    EXPECT_EQ(game.text("levelButton1/levelNumber"), "7");
    // Leaves from page 2 on purpose: a page number carried over into CHASE would show 7 in the
    // first slot instead of 1.
    game.run("tap backToModesButton");
    EXPECT_EQ(game.run("state")["screen"], "modeScreen");
    game.run("tap chaseModeButton");
    EXPECT_EQ(game.text("levelButton1/levelNumber"), "1") << "page 1 again, whatever was shown last";
    EXPECT_FALSE(game.visible("levelButton1/bestTime")) << "chase keeps records of its own";
}

TEST(LevelChoice, ThePageSaysWhichModeAndWhereInItThePlayerIs) {
    RunningGame game;
    game.run("tap raceModeButton");
    EXPECT_EQ(game.text("levelScreenModeName"), "RACE");
    // 400 levels at six to a page fill 66 pages with 396 of them; the remaining four make page 67.
    EXPECT_EQ(game.text("levelScreenPage"), "page 1 / 67");
    game.run("tap nextPageButton");
    EXPECT_EQ(game.text("levelScreenPage"), "page 2 / 67");
    game.run("tap levelButton1");
    // The first level started on an installation opens the tutorial, which has to go before the
    // pause button can be tapped.
    if (!game.popups().empty()) game.run("tap buttonInfoPopupPlayButton");
    game.run("tap smallPauseButton");
    game.run("tap gamePausedPopupBackToMenuButtons");
    EXPECT_EQ(game.text("levelScreenPage"), "page 2 / 67") << "back from a level, on the page it was chosen from";
    game.run("tap backToModesButton");
    // RACE was left on page 2, so page 1 here shows that choosing a mode starts from the
    // beginning.
    game.run("tap memoryModeButton");
    EXPECT_EQ(game.text("levelScreenModeName"), "MEMORY");
    EXPECT_EQ(game.text("levelScreenPage"), "page 1 / 67");
}

TEST(LevelChoice, TenPagesAtATimeAndToTheFirstUnfinishedLevel) {
    RunningGame game;
    game.run("tap chaseModeButton");
    // Indices 0 to 13 are levels 1 to 14. Twelve of them fill pages 1 and 2 and two more take the
    // first slots of page 3, which puts level 15, the first without a record, in slot 3.
    for (int level = 0; level < 14; ++level) record(game, level, 60);
    game.run("tap nextPageButton");
    game.run("tap previousPageButton");  // the page again, with the records
    EXPECT_FALSE(game.visible("tenPagesBackButton")) << "nowhere back from page 1";
    EXPECT_TRUE(game.visible("firstUnfinishedButton"));

    game.run("tap firstUnfinishedButton");
    EXPECT_EQ(game.text("levelScreenPage"), "page 3 / 67") << "level 15 is the first without a record";
    EXPECT_EQ(game.text("levelButton3/levelNumber"), "15");
    EXPECT_FALSE(game.visible("firstUnfinishedButton")) << "already on its page";

    // (page, button) -> page: ten at a time, as far as the mode goes.
    struct Jump {
        const char* button;
        const char* page;
    };
    // The order matters, as each jump begins where the last one ended: from page 3 to 13, 23, 13
    // and 3, and then to page 1, because ten back from 3 would lie before the first page.
    for (const Jump& jump : {Jump{"tenPagesOnButton", "page 13 / 67"}, Jump{"tenPagesOnButton", "page 23 / 67"},
                             Jump{"tenPagesBackButton", "page 13 / 67"}, Jump{"tenPagesBackButton", "page 3 / 67"},
                             Jump{"tenPagesBackButton", "page 1 / 67"}}) {
        game.run(std::string("tap ") + jump.button);
        EXPECT_EQ(game.text("levelScreenPage"), jump.page) << jump.button;
    }
    // From page 1 six jumps reach page 61; the seventh stops at 67 because 71 does not exist.
    for (int i = 0; i < 7; ++i) game.run("tap tenPagesOnButton");
    EXPECT_EQ(game.text("levelScreenPage"), "page 67 / 67");
    EXPECT_FALSE(game.visible("tenPagesOnButton")) << "nowhere on from the last page";
    // On offer again, since the first unfinished level is still on page 3 and not here.
    EXPECT_TRUE(game.visible("firstUnfinishedButton"));
}

TEST(LevelChoice, TheLastPageLocksTheSlotsBeyondTheCatalogue) {
    RunningGame game;
    game.run("tap memoryModeButton");
    // Asks the controller for the last page directly instead of turning 66 pages by taps.
    game.controllers().chooseLevelController().getLevel(67);
    EXPECT_TRUE(game.visible("previousPageButton"));
    EXPECT_FALSE(game.visible("nextPageButton"));
    EXPECT_EQ(game.text("levelButton1/levelNumber"), "397");
    EXPECT_EQ(game.text("levelButton4/levelNumber"), "400");

    auto& levels = game.views().mahjongLevelsComponent();
    // Levels 397 to 400 take slots 1 to 4; slots 5 and 6 would be 401 and 402, which the mode does
    // not have.
    for (const char* slot : {"levelButton5", "levelButton6"}) {
        auto button = levels.component<mj::LevelButtons>(slot);
        // Must be an ASSERT, because the pointer is used on the next lines.
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->locked());
        EXPECT_EQ(button->image()->texture(), levels.texture("game/screens/levelScreen/LevelButtonLocked"));
        EXPECT_FALSE(game.visible(std::string(slot) + "/levelNumber"));
        EXPECT_FALSE(game.visible(std::string(slot) + "/star1"));
        EXPECT_FALSE(game.visible(std::string(slot) + "/bestTime"));
    }
    game.run("tap levelButton5");
    EXPECT_EQ(game.run("state")["screen"], "levelScreen") << "a locked slot takes no tap";

    // Back to page 66 the slots are levels again.
    game.run("tap previousPageButton");
    // The same six buttons serve each page, so the lock set on page 67 has to be undone here. The
    // last slot of page 66 is level 66 * 6 = 396.
    EXPECT_FALSE(levels.component<mj::LevelButtons>("levelButton5")->locked());
    EXPECT_EQ(game.text("levelButton6/levelNumber"), "396");
}

TEST(LevelChoice, TheControllersReachLevelButtonsByNameAndNothingElseAsOne) {
    RunningGame game;
    game.run("tap normalModeButton");
    auto& levels = game.views().mahjongLevelsComponent();
    mj::LayoutComponentAccess& access = levels;
    const mj::LevelButtonAccess* third = levels.component<mj::LevelButtons>("levelButton3").get();
    // Compared by address: the interface must hand out the very button that is on the screen,
    // since a change made to a copy would not be seen.
    EXPECT_EQ(&access.levelButton("levelButton3"), third);
    // Two different errors are told apart: a component that exists but is no level button gives
    // invalid_argument, while a name without any component, such as a seventh slot, gives
    // out_of_range.
    EXPECT_TRUE(test::failsWith<std::invalid_argument>([&] { access.levelButton("nextPageButton"); },
                                                       "nextPageButton is not a level button"));
    EXPECT_THROW(access.levelButton("levelButton7"), std::out_of_range);
}

TEST(LevelChoice, ARecordedLevelShowsItsStarsAndBestTime) {
    RunningGame game;
    game.run("tap normalModeButton");
    // Indices 1 and 2 land in slots 2 and 3, and slot 1 is left without a record for contrast. The
    // expected star counts come from MahjongStars, so the test holds no time limits of its own.
    record(game, 1, 30);
    record(game, 2, 100000);
    game.controllers().chooseLevelController().getLevel(1);

    auto& levels = game.views().mahjongLevelsComponent();
    const auto full = levels.texture("game/screens/levelScreen/Star-Full");
    const auto empty = levels.texture("game/screens/levelScreen/Star-Empty");
    // Returns how many stars are full and checks on the way that all three are visible and show
    // one of the two textures; an unearned star is drawn empty, not hidden.
    const auto stars = [&](const char* slot) {
        auto button = levels.component<mj::LevelButtons>(slot);
        int count = 0;
        for (int i = 1; i <= 3; ++i) {
            EXPECT_TRUE(button->star(i)->visible());
            EXPECT_TRUE(button->star(i)->texture() == full || button->star(i)->texture() == empty);
            count += button->star(i)->texture() == full;
        }
        return count;
    };
    EXPECT_EQ(game.text("levelButton2/bestTime"), "Your best: 00:30");
    EXPECT_EQ(stars("levelButton2"), mj::MahjongStars::forTime("NORMAL", 30));
    EXPECT_EQ(stars("levelButton3"), mj::MahjongStars::forTime("NORMAL", 100000));
    EXPECT_FALSE(game.visible("levelButton1/star1")) << "a level without a record shows no stars";
    EXPECT_FALSE(game.visible("levelButton1/bestTime"));
}

TEST(LevelChoice, ALevelButtonStartsItsLevelOnTheGameScreen) {
    RunningGame game;
    game.run("tap normalModeButton");
    // The hit names the innermost object touched, here the number on top of the button, and the
    // tap must still reach the button and start its level.
    EXPECT_EQ(game.run("tap levelButton3")["hit"], "levelNumber") << "the number lies over the face";
    const auto state = game.run("state");
    EXPECT_EQ(state["screen"], "gameScreen");
    EXPECT_EQ(state["title"], "Level 3");
    // Counted from 0, while the title and the button name count from 1: levelButton3 is level 2
    // here.
    EXPECT_EQ(state["level"], 2);
    EXPECT_FALSE(state["tiles"].empty());
}

// A scalable button put on a screen under a name with a listener: whether
// a tap on it reaches the listener is the screen's rule.
bool routesScalableButtons(RunningGame& game, mj::MahjongScreenComponent& screen) {
    // Needed only for a texture to draw the button with, whichever screen is being tested.
    auto& levels = game.views().mahjongLevelsComponent();
    auto skin = levels.texture("general/blackTexture");
    auto button =
        std::make_shared<fw::ButtonWithScalableBackground>("Try", 100, 50, skin, skin, platform::Rectangle{8, 8, 2, 2});
    button->setName("tryButton");
    screen.addChild(button);
    bool called = false;
    screen.registerClickListener("tryButton", [&called] { called = true; });
    // Triggers the button directly instead of tapping a position, so nothing that lies over it on
    // the screen can change the result.
    button->dispatchEventWith(platform::Event::TRIGGERED, true);
    // The listener refers to a local variable, so the button must leave the screen before this
    // function returns.
    button->removeFromParent(true);
    return called;
}

TEST(TapRouting, EachScreenRoutesItsOwnKindsOfControl) {
    RunningGame game;
    auto& views = game.views();
    // The mode screen is the exception: a listener registered for a scalable button there is not
    // called, while the other three call it.
    EXPECT_FALSE(routesScalableButtons(game, views.mahjongModesComponent()));
    EXPECT_TRUE(routesScalableButtons(game, views.mahjongLevelsComponent()));
    EXPECT_TRUE(routesScalableButtons(game, views.mahjongMainComponent()));
    EXPECT_TRUE(routesScalableButtons(game, views.mahjongGamePopups()));
}

TEST(TapRouting, AnUnregisteredPopupButtonClosesTheTopmostPopup) {
    RunningGame game;
    game.startLevel("normalModeButton");
    auto& popups = game.views().mahjongGamePopups();
    // Both popups are open at once and the one added last lies on top, so the order of these two
    // calls decides which of them the first tap closes.
    popups.addPopupToQueue("gamePausedPopup");
    popups.addPopupToQueue("normalModeInfoPopupPage1");
    // With no listener left for the button, the tap falls back to closing a popup. Just one may
    // go, so the pause popup beneath has to stay open and visible.
    popups.removeClickListener("normalModeInfoPopupPage1NextButton");
    game.run("tap normalModeInfoPopupPage1NextButton");
    EXPECT_EQ(game.popups(), std::vector<std::string>{"gamePausedPopup"});
    EXPECT_TRUE(game.visible("gamePausedPopup"));

    // The same fallback on the last open popup: with none left, the cover has to go as well, or it
    // would keep blocking the game screen.
    popups.removeClickListener("gamePausedPopupPlayButtons");
    game.run("tap gamePausedPopupPlayButtons");
    EXPECT_TRUE(game.popups().empty());
    EXPECT_FALSE(popups.hasBlackCover());
}

TEST(TapRouting, TheCoverBlocksTheScreenBeneath) {
    RunningGame game;
    game.startLevel("normalModeButton");
    game.run("tap smallPauseButton");
    EXPECT_EQ(game.popups(), std::vector<std::string>{"gamePausedPopup"});
    // The title stays on screen, under the cover.
    const auto titleHit = game.run("tap gameScreenTitle")["hit"];
    EXPECT_EQ(titleHit, "gamePopups") << "the touch lands on the cover";
    // A touch on the cover is swallowed: it neither reaches the title nor closes the popup.
    EXPECT_EQ(game.popups(), std::vector<std::string>{"gamePausedPopup"});
}

}  // namespace
