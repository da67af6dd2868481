// The in-game button bar: what each button does to the board, the clock and
// the popups, the bar without game-services support, and the popups' sound
// button pairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardRun.h"
#include "mahjong/controller/GameSmallButtonsController.h"
#include "mahjong/model/MahjongLevels.h"

namespace {

using Queue = std::vector<std::string>;

// These six buttons are measured before and after init() in the two layout tests. The achievements
// button is left out because it is the one that is hidden or kept, not moved.
const char* const SHIFTED[] = {"smallRestartButton",  "smallPauseButton",   "smallUndoButton",
                               "smallNextStepButton", "smallShuffleButton", "smallInfoButton"};

// The order of the members matters: bar is constructed from publisher and from parts of b, so both
// have to be initialised first, and bar is destroyed before them. publisher is the shared
// instance, so what a test registers there does not go away with the fixture.
struct Bar : ::testing::Test {
    test::BoardRun b;
    fw::AchievementPublisher& publisher = fw::AchievementPublisher::getInstance();
    mj::GameSmallButtonsController bar{publisher, b.sound, b.timer, b.game, b.info, b.screens.main, b.screens.popups};

    void tap(const std::string& button) { b.screens.main.tap(button); }
    double x(const char* button) const { return b.screens.main.x(button); }
};

TEST_F(Bar, WithoutGameServicesTheAchievementsButtonGoesAndTheOthersMoveRight) {
    // The laid-out positions have to be read before init(), since init() is what moves the
    // buttons.
    std::vector<double> before;
    for (const char* button : SHIFTED) before.push_back(x(button));
    publisher.setIsSupported(false);
    bar.init();
    EXPECT_FALSE(b.screens.main.isVisible("smallAchievementsButton"));
    // Every button moves by the same 28, so the gaps between them stay as they were.
    for (std::size_t i = 0; i < std::size(SHIFTED); ++i) EXPECT_EQ(x(SHIFTED[i]), before[i] + 28) << SHIFTED[i];
}

TEST_F(Bar, WithGameServicesTheBarStaysAsLaidOut) {
    std::vector<double> before;
    for (const char* button : SHIFTED) before.push_back(x(button));
    publisher.setIsSupported(true);
    bar.init();
    EXPECT_TRUE(b.screens.main.isVisible("smallAchievementsButton"));
    for (std::size_t i = 0; i < std::size(SHIFTED); ++i) EXPECT_EQ(x(SHIFTED[i]), before[i]) << SHIFTED[i];
}

TEST_F(Bar, HintUndoAndShuffleActOnTheBoardWithTheirPenalties) {
    b.game.startLevel(0);
    tap("smallNextStepButton");
    EXPECT_EQ(b.timer.totalSeconds(), 10);

    // The faces come from a deal, so the test asks the helper for a matching pair instead of
    // naming ids. Removing that pair gives the undo button something to put back.
    const auto pair = mj::MahjongBoardHelper().nextPossibleMove(b.game.board().enabledTiles());
    b.tap(pair.tile1.text());
    b.tap(pair.tile2.text());
    ASSERT_EQ(b.game.board().history().size(), 1u);
    tap("smallUndoButton");
    EXPECT_TRUE(b.game.board().history().empty());

    tap("smallShuffleButton");
    // The hint cost 10 seconds and the shuffle 20, while the undo added nothing: 10 + 0 + 20 = 30.
    EXPECT_EQ(b.timer.totalSeconds(), 30);
    EXPECT_FALSE(b.game.board().levelCompletedWithoutShuffle());
}

TEST_F(Bar, AHintWithNoMoveLeftChangesNeitherBoardNorClock) {
    // Both tiles are free but carry faces 1 and 2, which do not match, so there is no pair to show
    // and no penalty to charge.
    b.play({{"AB..AB", "CD..CD"}}, {1, 2});
    tap("smallNextStepButton");
    EXPECT_EQ(b.timer.totalSeconds(), 0);
    EXPECT_FALSE(b.tile("T1P0,0,0")->isHint());
}

TEST_F(Bar, RestartStartsTheSameLevelAfreshWithTheClockAtZero) {
    b.game.startLevel(7);
    b.run.seconds(12);
    // With 12 seconds played and 20 for the shuffle, the clock and the shuffle flag are both away
    // from their starting values, so the checks below can tell a restart from no change.
    tap("smallShuffleButton");
    // Keeps its own copy of the tile's pointer, because the restart replaces the entries of the
    // view's map.
    const auto oldTile = b.game.view().tiles().begin()->second;
    tap("smallRestartButton");
    EXPECT_EQ(b.game.currentLevel(), 7);
    EXPECT_EQ(b.screens.main.text("timer"), "00:00");
    EXPECT_EQ(b.timer.totalSeconds(), 0);
    EXPECT_TRUE(b.timer.running());
    EXPECT_TRUE(b.game.board().levelCompletedWithoutShuffle());
    EXPECT_TRUE(b.game.board().levelCompletedWithoutUndo());
    EXPECT_EQ(b.board().numChildren(), mj::MahjongLevels::LEVELS("NORMAL")[7].totalNumberOfTiles);
    EXPECT_EQ(oldTile->parent(), nullptr) << "the old board is gone";
    EXPECT_TRUE(b.screens.boardShown());
    EXPECT_TRUE(b.screens.barShown());
}

TEST_F(Bar, PauseQueuesItsPopupWithTheSoundPairInLineAndLeavesTheGame) {
    b.game.startLevel(0);
    // One change of the setting turns the sound off, so the popup has to come up with its off pair
    // showing.
    b.sound.changeSoundSettings();
    ASSERT_TRUE(b.sound.isSoundOff());
    tap("smallPauseButton");
    EXPECT_EQ(b.screens.popups.queue(), Queue{"gamePausedPopup"});
    EXPECT_FALSE(b.screens.popups.isVisible("gamePausedPopupSoundOnButtons"));
    EXPECT_TRUE(b.screens.popups.isVisible("gamePausedPopupSoundOffButtons"));
    EXPECT_FALSE(b.screens.popups.hasComponent("noMoreMovesSoundOnButtons")) << "never built: skipped";
    EXPECT_FALSE(b.screens.boardShown());
    EXPECT_FALSE(b.screens.barShown());
    EXPECT_FALSE(b.timer.running());
}

TEST_F(Bar, SoundPairsFollowTheSettingInEveryBuiltPopup) {
    b.screens.popups.addPopupToQueue("levelCompleted");
    b.screens.popups.addPopupToQueue("noMoreTime");
    // Each round changes the setting when it differs from the wanted one, so the loop does not
    // depend on the state the test starts in. The second round shows that the pairs also switch
    // back.
    for (bool off : {true, false}) {
        if (b.sound.isSoundOff() != off) b.sound.changeSoundSettings();
        bar.changeSoundButtonsStates();
        for (const char* popup : {"levelCompleted", "noMoreTime"}) {
            const std::string name = popup;
            EXPECT_EQ(b.screens.popups.isVisible(name + "SoundOnButtons"), !off) << popup;
            EXPECT_EQ(b.screens.popups.isVisible(name + "SoundOffButtons"), off) << popup;
        }
    }
}

TEST_F(Bar, InfoOpensTheModesHelpAndClosingReturnsToPlay) {
    b.run.setMode("RACE");
    b.game.startLevel(0);
    b.run.seconds(3);
    tap("smallInfoButton");
    EXPECT_EQ(b.screens.popups.queue(), Queue{"raceModeInfoPopupPage1"});
    EXPECT_FALSE(b.screens.boardShown());
    EXPECT_FALSE(b.timer.running());
    // Closing the help has to resume the level, not restart it: the clock runs again and still
    // reads the 3 seconds played before.
    b.screens.popups.tap("raceModeInfoPopupPage1CloseButtons");
    EXPECT_TRUE(b.screens.boardShown());
    EXPECT_TRUE(b.screens.barShown());
    EXPECT_TRUE(b.timer.running());
    EXPECT_EQ(b.timer.totalSeconds(), 3);
}

TEST_F(Bar, TheAchievementsButtonShowsTheGameServicesView) {
    // Counts the requests for the view. publish() has to be overridden too, but nothing here
    // depends on it.
    struct Handler : fw::AchievementHandler {
        int displays = 0;
        void publish(const std::string&) override {}
        void displayAchievements() override { ++displays; }
    } handler;
    publisher.addAchievementsHandler(handler);
    tap("smallAchievementsButton");
    EXPECT_EQ(handler.displays, 1);
    // The handler lives on this test's stack, so it has to leave the shared publisher before the
    // test returns.
    publisher.removeAchievementsHandler(handler);
}

}  // namespace
