// The buttons of the outcome popups and of the pause popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunningGame.h"
#include "framework/storage/DefaultLocalStorage.h"

namespace {

using test::RunningGame;
using Popups = std::vector<std::string>;

// The level index counts from 0, so index 0 is Level 1, and the time is in seconds. The command
// goes straight to the engine, so no level has to be played.
void record(RunningGame& game, int levelIndex, double seconds) {
    game.engine().process(fw::GameCommand("levelCompleted", {{"levelIndex", levelIndex}, {"totalTime", seconds}}));
}

// The board opens an outcome popup with the clock stopped; the tests open
// it the same way when reaching it by play would take long.
void open(RunningGame& game, const std::string& popup) {
    game.controllers().mahjongGameTimerController().stop();
    game.views().mahjongGamePopups().addPopupToQueue(popup);
}

// An id holds both the face and the place of a tile, so two lists compare equal only if the same
// faces lie in the same places and order.
std::vector<std::string> tileIds(RunningGame& game) {
    std::vector<std::string> ids;
    const auto state = game.run("state");
    for (const auto& tile : state["tiles"]) ids.push_back(tile["id"]);
    return ids;
}

TEST(OutcomePopups, GivingUpShowsTheFailedPopupWithTheBestTime) {
    RunningGame game;
    game.startLevel("normalModeButton");
    // The record has to exist before the failed popup opens. 150 seconds are 2 x 60 + 30, shown as
    // 02:30.
    record(game, 0, 150);
    open(game, "noMoreMoves");
    game.run("tap noMoreMovesNoButton");
    EXPECT_EQ(game.popups(), Popups{"levelFailedPopup"});
    EXPECT_TRUE(game.visible("levelFailedPopupTextField"));
    EXPECT_EQ(game.text("levelFailedPopupTextField"), "Your best time is 02:30");
    // Moving from one outcome popup to the next must not start the clock again.
    EXPECT_FALSE(game.controllers().mahjongGameTimerController().running());
}

TEST(OutcomePopups, GivingUpWithoutARecordHidesTheBestTime) {
    RunningGame game;
    game.startLevel("normalModeButton");
    // This test's data folder holds no record, so the text field is hidden instead of showing an
    // empty time.
    open(game, "noMoreMoves");
    game.run("tap noMoreMovesNoButton");
    EXPECT_EQ(game.popups(), Popups{"levelFailedPopup"});
    EXPECT_FALSE(game.visible("levelFailedPopupTextField"));
}

TEST(OutcomePopups, ShufflingAddsThePenaltyAndTheClockRunsOn) {
    RunningGame game;
    game.startLevel("normalModeButton");
    game.run("advance 5000");
    const auto before = tileIds(game);
    open(game, "noMoreMoves");
    game.run("tap noMoreMovesYesButton");
    EXPECT_TRUE(game.popups().empty());
    // No pair was played, so the number of tiles must stay the same while the faces change places.
    EXPECT_EQ(tileIds(game).size(), before.size());
    EXPECT_NE(tileIds(game), before) << "the tiles are dealt again";
    // Reaching 00:26 also shows that the shuffle started the clock again, since open had stopped
    // it.
    game.run("advance 1000");
    EXPECT_EQ(game.text("timer"), "00:26") << "5 seconds, the 20-second penalty, one more second";
    // A shuffle taken from the popup counts like any other, so the level no longer qualifies as
    // completed without one.
    EXPECT_FALSE(game.board().board().levelCompletedWithoutShuffle());
}

TEST(OutcomePopups, RestartStartsTheSameLevelAfresh) {
    RunningGame game;
    game.startLevel("normalModeButton", "levelButton2");
    // A played pair and 7 seconds on the clock give the restart something to undo; otherwise the
    // zero history and timer below would prove nothing.
    ASSERT_TRUE(game.playPair());
    game.run("advance 7000");
    open(game, "levelFailedPopup");
    game.run("tap levelFailedPopupRestartButtons");
    const auto state = game.run("state");
    EXPECT_TRUE(game.popups().empty());
    // A restart must keep the chosen level and not fall back to the first one.
    EXPECT_EQ(state["title"], "Level 2");
    EXPECT_EQ(state["timer"], "00:00");
    EXPECT_EQ(state["history"], 0);
    EXPECT_TRUE(state["board"]);
    EXPECT_TRUE(state["buttons"]);
    game.run("advance 1000");
    EXPECT_EQ(game.text("timer"), "00:01") << "the clock runs from 0";
}

TEST(OutcomePopups, BackToMenuShowsThePageTheLevelWasChosenFrom) {
    RunningGame game;
    // The taps are written out because startLevel can't turn pages. With six slots to a page, the
    // second slot of page 2 is 6 + 2 = Level 8.
    game.run("tap raceModeButton");
    game.run("tap nextPageButton");
    game.run("tap levelButton2");
    game.run("tap buttonInfoPopupPlayButton");
    EXPECT_EQ(game.run("state")["title"], "Level 8");
    // A race starts with 300 seconds, so 301 seconds run the clock out and the game itself opens
    // the popup.
    game.run("advance 301000");
    EXPECT_EQ(game.popups(), Popups{"noMoreTime"});
    game.run("tap noMoreTimeBackToMenuButtons");
    const auto state = game.run("state");
    EXPECT_EQ(state["screen"], "levelScreen");
    EXPECT_TRUE(state["popups"].empty());
    EXPECT_TRUE(state["tiles"].empty()) << "the board is cleared";
    EXPECT_TRUE(state["board"]) << "and ready for the next level";
    // Page 2 begins with level 7; a 1 here would mean that the level screen had gone back to its
    // first page.
    EXPECT_EQ(game.text("levelButton1/levelNumber"), "7");
}

TEST(OutcomePopups, ASoundButtonTogglesTheSettingAndShowsItsPair) {
    RunningGame game;
    game.startLevel("normalModeButton");
    open(game, "levelCompleted");
    EXPECT_TRUE(game.visible("levelCompletedSoundOnButtons"));
    // A tap on one button of the pair hides it and shows the other, so the next tap needs the
    // other name.
    game.run("tap levelCompletedSoundOnButtons");
    EXPECT_EQ(game.run("state")["sound"], "OFF");
    // The setting is checked in storage as well as in the running state, because the next start
    // reads it from there.
    EXPECT_EQ(fw::DefaultLocalStorage::getInstance().read("soundSetting"), fw::Value("OFF"));
    EXPECT_FALSE(game.visible("levelCompletedSoundOnButtons"));
    EXPECT_TRUE(game.visible("levelCompletedSoundOffButtons"));
    game.run("tap levelCompletedSoundOffButtons");
    EXPECT_EQ(game.run("state")["sound"], "ON");
    EXPECT_TRUE(game.visible("levelCompletedSoundOnButtons"));
}

TEST(OutcomePopups, APopupOpensWithTheSoundButtonOfTheSetting) {
    RunningGame game;
    game.startLevel("normalModeButton");
    // The sound is switched off through the pause popup, so the failed popup has to take the
    // setting when it opens and not keep the button it was built with.
    game.run("tap smallPauseButton");
    game.run("tap gamePausedPopupSoundOnButtons");
    game.run("tap gamePausedPopupPlayButtons");
    ASSERT_EQ(game.run("state")["sound"], "OFF");
    open(game, "levelFailedPopup");
    EXPECT_FALSE(game.visible("levelFailedPopupSoundOnButtons"));
    EXPECT_TRUE(game.visible("levelFailedPopupSoundOffButtons"));
}

TEST(OutcomePopups, InfoOpensTheModesHelpAboveThePopup) {
    RunningGame game;
    game.startLevel("chaseModeButton");
    open(game, "levelFailedPopup");
    game.run("tap levelFailedPopupInfoButtons");
    // The list runs from the bottom popup to the topmost, so the help comes last and closing it
    // uncovers the failed popup.
    EXPECT_EQ(game.popups(), (Popups{"levelFailedPopup", "chaseModeInfoPopupPage1"}));
    game.run("tap chaseModeInfoPopupPage1CloseButtons");
    EXPECT_EQ(game.popups(), Popups{"levelFailedPopup"});
    EXPECT_FALSE(game.controllers().mahjongGameTimerController().running()) << "closing the help keeps the clock";
}

TEST(OutcomePopups, ACompletedLevelLeadsToTheNextOne) {
    RunningGame game;
    game.startLevel("normalModeButton");
    game.playToTheEnd();
    ASSERT_EQ(game.popups(), Popups{"levelCompleted"});
    // Nothing was recorded before in this data folder, so the first completion has to be a new
    // record.
    EXPECT_TRUE(game.visible("levelCompletedNewRecord"));
    EXPECT_FALSE(game.visible("levelCompletedNotNewRecord"));
    EXPECT_FALSE(game.run("state")["buttons"]);
    game.run("tap levelCompletedNextLevelButtons");
    const auto state = game.run("state");
    EXPECT_TRUE(state["popups"].empty());
    EXPECT_EQ(state["title"], "Level 2");
    // The state's level counts from 0 while the title counts from 1: 1 goes with Level 2.
    EXPECT_EQ(state["level"], 1);
    EXPECT_TRUE(state["buttons"]);
    EXPECT_FALSE(state["tiles"].empty());
}

TEST(PausePopup, ResumingGoesOnWithTheClock) {
    RunningGame game;
    game.startLevel("raceModeButton");
    // 300 seconds less 130 leave 170, which is 02:50.
    game.run("advance 130000");
    EXPECT_EQ(game.text("timer"), "02:50");
    game.run("tap smallPauseButton");
    auto state = game.run("state");
    EXPECT_EQ(state["popups"], Popups{"gamePausedPopup"});
    EXPECT_FALSE(state["board"]);
    EXPECT_FALSE(state["buttons"]);
    // Time goes on for the driver, but the paused clock must not move, nor catch up after
    // resuming: one second later it shows 169 seconds, 02:49.
    game.run("advance 30000");
    EXPECT_EQ(game.text("timer"), "02:50");
    game.run("tap gamePausedPopupPlayButtons");
    state = game.run("state");
    EXPECT_TRUE(state["popups"].empty());
    EXPECT_TRUE(state["board"]);
    EXPECT_TRUE(state["buttons"]);
    game.run("advance 1000");
    EXPECT_EQ(game.text("timer"), "02:49");
}

TEST(PausePopup, HelpFromThePauseReturnsToThePause) {
    RunningGame game;
    game.startLevel("normalModeButton");
    game.run("tap smallPauseButton");
    game.run("tap gamePausedPopupInfoButtons");
    EXPECT_EQ(game.popups(), (Popups{"gamePausedPopup", "normalModeInfoPopupPage1"}));
    // Next swaps the help page for the following one and does not stack it, since a single close
    // on page 2 leads straight back to the pause popup.
    game.run("tap normalModeInfoPopupPage1NextButton");
    game.run("tap normalModeInfoPopupPage2CloseButtons");
    const auto state = game.run("state");
    EXPECT_EQ(state["popups"], Popups{"gamePausedPopup"});
    // Closing the help must not be taken for resuming: the board stays disabled and the clock
    // stopped until the pause popup itself is left.
    EXPECT_FALSE(state["board"]);
    EXPECT_FALSE(game.controllers().mahjongGameTimerController().running());
}

TEST(PausePopup, SoundTwiceLeavesTheSettingAsItWas) {
    RunningGame game;
    game.startLevel("normalModeButton");
    game.run("tap smallPauseButton");
    // Each tap goes to the button shown at that moment, so the second tap also proves that the off
    // button works.
    game.run("tap gamePausedPopupSoundOnButtons");
    EXPECT_TRUE(game.visible("gamePausedPopupSoundOffButtons"));
    game.run("tap gamePausedPopupSoundOffButtons");
    EXPECT_EQ(game.run("state")["sound"], "ON");
    EXPECT_TRUE(game.visible("gamePausedPopupSoundOnButtons"));
    EXPECT_FALSE(game.visible("gamePausedPopupSoundOffButtons"));
}

TEST(PausePopup, RestartAndBackToMenuLeaveThePausedLevel) {
    RunningGame game;
    game.startLevel("normalModeButton");
    // Puts an entry into the history, which the restart has to clear.
    ASSERT_TRUE(game.playPair());
    game.run("tap smallPauseButton");
    game.run("tap gamePausedPopupRestartButtons");
    auto state = game.run("state");
    EXPECT_TRUE(state["popups"].empty());
    EXPECT_EQ(state["history"], 0);
    EXPECT_TRUE(state["board"]);
    EXPECT_TRUE(game.controllers().mahjongGameTimerController().running());

    // Pausing a second time works only because the restart gave the buttons back; the way to the
    // menu is then tried from the restarted level.
    game.run("tap smallPauseButton");
    game.run("tap gamePausedPopupBackToMenuButtons");
    state = game.run("state");
    EXPECT_EQ(state["screen"], "levelScreen");
    EXPECT_TRUE(state["popups"].empty());
    EXPECT_TRUE(state["tiles"].empty());
}

}  // namespace
